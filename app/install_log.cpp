#include "app/install_log.h"

#include <windows.h>

#include <cwchar>

#include "app/script_inputs.h"
#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "common/unique_handle.h"

namespace {

std::wstring LocalTimestamp() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[32] = {};
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u.%03u", now.wYear, now.wMonth, now.wDay, now.wHour,
             now.wMinute, now.wSecond, now.wMilliseconds);
    return text;
}

// One entry, one line: the elevated copy's "/env" argument holds line breaks.
std::wstring OneLine(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    return text;
}

// The own texts leave success and a pending restart empty; a log reader
// wants them spelt out.
std::wstring ResultDescription(int32_t result) {
    if (result == RESULT_SUCCESS) {
        return L"success";
    }
    if (result == RESULT_REBOOT_PENDING) {
        return L"success, a restart is needed";
    }
    std::wstring text = ErrorText(result);
    // System messages end in a line break.
    text.erase(text.find_last_not_of(L" \r\n") + 1);
    return text;
}

}  // namespace

void InstallLog::Open(const std::wstring& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    path_ = path;
}

void InstallLog::Write(const std::wstring& text) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (path_.empty()) {
        return;
    }
    const UniqueHandle file = AdoptFileHandle(CreateFileW(path_.c_str(), FILE_APPEND_DATA,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return;
    }
    const std::string line = WideToUtf8(LocalTimestamp() + L" " + OneLine(text)) + "\r\n";
    DWORD written = 0;
    WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void InstallLog::WriteStatus(const std::wstring& statusLine) {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (path_.empty() || statusLine == lastStatus_) {
            return;
        }
        lastStatus_ = statusLine;
    }
    Write(L"status: " + statusLine);
}

void InstallLog::WriteResult(const wchar_t* run, int32_t result) {
    Write(std::wstring(run) + L" result: " + std::to_wstring(result) + L" (" + ResultDescription(result) + L")");
}

void InstallLog::WriteDocuments(const ScriptPaths& paths) {
    Write(L"install document: " + paths.install);
    Write(L"uninstall document: " + paths.uninstall);
    Write(L"undo document: " + paths.undo);
}

InstallLog& GetInstallLog() {
    static InstallLog log;
    return log;
}
