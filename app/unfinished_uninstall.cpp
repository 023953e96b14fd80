#include "app/unfinished_uninstall.h"

#include <windows.h>

#include "app/install_log.h"
#include "app/previous_installation.h"
#include "app/script_document.h"
#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "files/path_functions.h"

namespace {

// Not named like the documents of an installation, which the uninstall
// document deletes from the temporary folder.
const wchar_t kCopyName[] = L"zanvo_unfinished_uninstall.xml";

std::wstring CopyPath() { return TemporaryFolder() + kCopyName; }

int32_t RecordUninstallStart(const std::wstring& document) {
    // Copied under another name and then renamed, so that a process ended
    // half way never leaves a part of a document to run.
    const std::wstring copy = CopyPath();
    const std::wstring written = copy + L".new";
    if (!CopyFileW(document.c_str(), written.c_str(), FALSE) ||
        !MoveFileExW(written.c_str(), copy.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const int32_t error = LastErrorResult();
        DeleteFileW(written.c_str());
        return error;
    }
    return RESULT_SUCCESS;
}

}  // namespace

std::wstring StartUninstallation(const std::wstring& document) {
    InstallLog& log = GetInstallLog();
    std::wstring run = UnfinishedUninstallDocument();
    if (!run.empty()) {
        log.Write(L"an uninstallation of Zanvo Archiver did not end; it runs again: " + run);
    } else {
        run = document;
        log.Write(L"uninstall document: " + run);
        RecordUninstallStart(run);
    }
    DiscardPreservedInstallationOf(FolderRemovedBy(run));
    return run;
}

void ClearUnfinishedUninstall() { DeleteFileW(CopyPath().c_str()); }

std::wstring UnfinishedUninstallDocument() {
    const std::wstring copy = CopyPath();
    return GetFileAttributesW(copy.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : copy;
}

std::wstring FolderRemovedBy(const std::wstring& document) {
    tinyxml2::XMLDocument doc;
    if (!ReadScriptFile(document, doc)) {
        return {};
    }
    const tinyxml2::XMLElement* params = doc.FirstChildElement("install");
    params = params ? params->FirstChildElement("params") : nullptr;
    const tinyxml2::XMLElement* folder = params ? params->FirstChildElement("INST_PATH") : nullptr;
    return folder && folder->GetText() ? Utf8ToWide(folder->GetText()) : std::wstring();
}
