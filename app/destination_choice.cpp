#include "app/destination_choice.h"

#include <windows.h>

#include <shlobj.h>

#include "app/installer_state_loading.h"
#include "common/text_conversion.h"
#include "engine/global_params.h"
#include "files/folder_operations.h"
#include "files/path_functions.h"

namespace {

std::wstring SpecialFolder(int csidl) {
    wchar_t folder[1024] = {};
    if (!SHGetSpecialFolderPathW(nullptr, folder, csidl, FALSE)) {
        return std::wstring();
    }
    return folder;
}

std::wstring Global(const wchar_t* name) { return ToWide(GetGlobalParam(name)); }

bool UpdatesBelowProgramFiles(const InstallerState& state) {
    const std::wstring destination = Destination(state, false);
    for (const wchar_t* name : {L"ProgramFiles", L"ProgramFiles(x86)"}) {
        const std::wstring folder = Global(name);
        if (!folder.empty() && StartsWithNoCase(folder, destination)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::wstring ProgramFilesFolder() {
#if defined(_WIN64)
    return SpecialFolder(CSIDL_PROGRAM_FILESX86);
#else
    return SpecialFolder(CSIDL_PROGRAM_FILES);
#endif
}

std::wstring LocalAppDataFolder() { return SpecialFolder(CSIDL_LOCAL_APPDATA); }

bool SettleDestinationForRights(InstallerState& state, bool admin) {
    const std::wstring profilesRoot = FolderPart(Global(L"USERPROFILE"));
    const bool underProfiles = state.isUpdate && IsUnderProfiles(Destination(state, admin), profilesRoot);
    if (admin && underProfiles &&
        (state.machineInstallDir.empty() || state.userInstallDir.empty() ||
         EqualsNoCase(state.userInstallDir, state.machineInstallDir))) {
        state.machineInstallDir = DefaultMachineDestination();
        state.replaceUserInstall = true;
        return false;
    }
    return underProfiles;
}

bool UpdateNeedsAdministrator(const InstallerState& state) {
    if (!state.isUpdate) {
        return false;
    }
    return UpdatesBelowProgramFiles(state) ||
           (!state.machineInstallDir.empty() && !state.userInstallDir.empty() &&
            !IsFolderWritable(Destination(state, false)));
}
