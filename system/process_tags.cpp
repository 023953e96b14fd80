#include "system/process_tags.h"

#include <cwchar>

#include "files/image_width.h"
#include "files/path_functions.h"
#include "system/process_kill.h"
#include "system/program_launch.h"

namespace {

constexpr int32_t kDefaultKillTimeoutMs = 5000;
const wchar_t kRegistrationProgram[] = L"regsvr32.exe";

int32_t ReadNumber(const CiString& text) { return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10)); }

}  // namespace

void CExecHandler::Process() {
    const CiString path = AttributeSlot(L"path");
    const CiString param = AttributeSlot(L"param");
    if (path.empty()) {
        return;
    }
    const int32_t timeoutMs = ReadNumber(AttributeSlot(L"timeout"));
    const bool hidden = AttributeSlot(L"hidden") == L"true";
    progress->action.Describe(ACTION_LAUNCH, {AsView(path), AsView(param)});
    result = RunProgram(ToWide(path), ToWide(param), timeoutMs, hidden, true);
}

void CRegdllHandler::Process() {
    const CiString path = AttributeSlot(L"path");
    const CiString param = AttributeSlot(L"param");
    if (path.empty()) {
        return;
    }
    std::wstring arguments = L"/s";
    if (!param.empty()) {
        arguments += L' ';
        arguments += AsView(param);
    }
    arguments += L" \"";
    arguments += AsView(path);
    arguments += L'"';
    progress->action.Describe(ACTION_LAUNCH, {kRegistrationProgram, arguments});
    // By its full path: a program of that name beside the installer (a
    // downloads folder) or in the current folder must never run, least of
    // all with administrator rights. The library's own width chooses which:
    // a 64-bit extension is loaded only by the 64-bit program.
    const std::wstring library = ToWide(path);
    const int width = ImageWidth(library);
    const std::wstring folder = width != 0 ? SystemProgramFolderOfWidth(width) : SystemProgramFolder();
    // A registration program of the other width starts in the library's
    // folder: the 64-bit one would find no Sysnative, which only 32-bit
    // programs see, to start in.
    const bool otherWidth = width != 0 && width != kProgramWidth;
    result = RunProgram(folder + L"\\" + kRegistrationProgram, arguments, kWaitForever, false, true,
                        otherWidth ? FolderPart(FullPath(library)) : std::wstring());
}

void CKillprocessHandler::Process() {
    const CiString name = AttributeSlot(L"name");
    if (name.empty()) {
        return;
    }
    const CiString type = AttributeSlot(L"type");
    const bool askFirst = type.empty() || type == L"msg";
    int32_t timeoutMs = ReadNumber(AttributeSlot(L"timeout"));
    if (timeoutMs == 0) {
        timeoutMs = kDefaultKillTimeoutMs;
    }
    progress->action.Describe(ACTION_TERMINATE, {AsView(name)});
    result = KillProcessesByName(ToWide(name), askFirst, timeoutMs);
}
