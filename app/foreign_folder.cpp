#include "app/foreign_folder.h"

#include <windows.h>

#include "app/installer_state.h"
#include "app/script_context.h"
#include "app/unfinished_uninstall.h"
#include "common/result_codes.h"
#include "files/folder_entries.h"
#include "files/path_functions.h"
#include "system/registry_access.h"

namespace {

bool IsEmptyFolder(const std::wstring& folder) {
    bool empty = true;
    ForEachFolderEntry(folder, [&](const WIN32_FIND_DATAW&) {
        empty = false;
        return RESULT_GENERAL_ERROR;  // one entry is enough
    });
    return empty;
}

bool HoldsFile(const std::wstring& folder, const wchar_t* name) {
    return GetFileAttributesW((EnsureTrailingSeparator(folder) + name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsProductFolder(const std::wstring& folder) {
    const std::wstring known[] = {
        RegistryReadString(HKEY_LOCAL_MACHINE, kProductRegistryKey, L"Install_Dir"),
        RegistryReadString(HKEY_CURRENT_USER, kProductRegistryKey, L"Install_Dir"),
        // An installation or an uninstallation that did not end.
        FolderRemovedBy(DefaultScriptPaths().undo),
        FolderRemovedBy(UnfinishedUninstallDocument()),
    };
    for (const std::wstring& productFolder : known) {
        if (!productFolder.empty() && IsSamePath(productFolder, folder)) {
            return true;
        }
    }
    // An installation whose record is gone.
    return HoldsFile(folder, L"ZanvoManager.exe") || HoldsFile(folder, L"uninstall.xml");
}

}  // namespace

std::wstring ForeignFolderReason(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return {};
    }
    const std::wstring instead = L"; pass a new or empty folder, for example /dir=" + ProductFolderIn(folder);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return L"it names a file, which the installation would replace" + instead;
    }
    if (IsEmptyFolder(folder) || IsProductFolder(folder)) {
        return {};
    }
    return L"the folder holds other files, which undoing or removing the installation would delete with it" +
           instead;
}
