#include "app/silent_run.h"

#include <windows.h>

#include <thread>

#include "app/action_tags.h"
#include "app/destination_choice.h"
#include "app/install_log.h"
#include "app/installer_state_loading.h"
#include "app/previous_installation.h"
#include "app/script_context.h"
#include "app/unfinished_uninstall.h"
#include "common/result_codes.h"
#include "engine/followed_run.h"
#include "engine/status_line.h"
#include "engine/xml_processor.h"
#include "files/download_retries.h"
#include "files/folder_operations.h"
#include "files/own_paths.h"
#include "files/path_functions.h"
#include "system/elevation.h"
#include "system/platform_facts.h"
#include "system/statistics.h"

namespace {

constexpr int kPollMs = 200;

struct RunOutcome {
    int32_t result = 0;
    bool failed = false;
    bool rebootNeeded = false;
};

// One document on a fresh processor, its status lines written to the log.
RunOutcome RunDocument(const std::wstring& path, const wchar_t* run) {
    InstallLog& log = GetInstallLog();
    CXMLProcessor processor(ActionTags());
    RunOutcome outcome;
    outcome.result = RunFollowingStatus(
        processor, [&] { return processor.LoadFileAndRun(path); }, kPollMs,
        [&](const std::wstring& line) { log.WriteStatus(line); });
    const std::wstring status = processor.GetStatusLine();
    log.WriteStatus(status);
    log.WriteResult(run, outcome.result);
    const StatusFields fields = ParseStatusLine(status);
    outcome.failed = !GetStatusField(fields, L"error").empty() ||
                     (outcome.result != RESULT_SUCCESS && outcome.result != RESULT_REBOOT_PENDING);
    outcome.rebootNeeded = GetStatusField(fields, L"reboot") == L"true" || outcome.result == RESULT_REBOOT_PENDING;
    return outcome;
}

int ExitCodeOf(const RunOutcome& outcome) {
    if (outcome.result == RESULT_ABORTED) {
        return kExitCancelled;
    }
    if (outcome.failed) {
        return kExitFailed;
    }
    return outcome.rebootNeeded ? kExitRestartNeeded : kExitSuccess;
}

// A folder that does not exist yet is created below its nearest existing
// parent, so that one must take files.
bool CanWriteBelow(std::wstring folder) {
    while (!folder.empty()) {
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && IsFolderWritable(folder);
        }
        const std::wstring parent = FolderPart(folder);
        if (parent.size() >= folder.size()) {
            break;
        }
        folder = parent;
    }
    return false;
}

int Refuse(const std::wstring& reason) {
    GetInstallLog().Write(L"not installed: " + reason);
    return kExitFailed;
}

// The title screen's choices for these rights, then the switches. An empty
// text when they can be carried out, else why not.
std::wstring ChooseForSilentInstall(InstallerState& state, bool admin, const InstallerSwitches& switches) {
    if (switches.scope == InstallScope::CurrentUser && state.isUpdate && state.userInstallDir.empty()) {
        return L"Zanvo Archiver is installed for all users in " + state.machineInstallDir +
               L"; /currentuser installs for this user only and leaves that installation alone";
    }
    const bool underProfiles = SettleDestinationForRights(state, admin);
    const std::wstring parent = admin ? ProgramFilesFolder() : LocalAppDataFolder();
    if (!state.isUpdate && !parent.empty()) {
        // A standard user owns a per-user installation only.
        state.machineInstallDir = ProductFolderIn(parent);
    }
    if (!switches.destination.empty()) {
        if (state.isUpdate && !EqualsNoCase(switches.destination, Destination(state, admin))) {
            return L"Zanvo Archiver is installed in " + Destination(state, admin) +
                   L"; an update cannot move it to " + switches.destination;
        }
        state.machineInstallDir = switches.destination;
    }
    const bool integration = admin && !underProfiles;
    state.shellExtensionsOption = integration && !switches.noExtensions;
    state.associationsOption = integration && !switches.noAssociations;
    state.statisticsAgreement = !switches.noStatistics;

    const std::wstring destination = Destination(state, admin);
    if (!admin && UpdateNeedsAdministrator(state)) {
        return L"updating the installation in " + destination + L" needs administrator rights";
    }
    if (!CanWriteBelow(destination)) {
        return L"no rights to write to " + destination;
    }
    return std::wstring();
}

// An uninstallation that did not end is run again to its end; true when
// there was one. `ownFolderRemoved`: it removed the folder this program runs
// from, so nothing more may run from it.
bool FinishUnfinishedUninstall(int& exitCode, bool& ownFolderRemoved) {
    if (UnfinishedUninstallDocument().empty()) {
        return false;
    }
    const std::wstring document = StartUninstallation(std::wstring());
    const std::wstring folder = FolderRemovedBy(document);
    exitCode = ExitCodeOf(RunDocument(document, L"uninstall"));
    ClearUnfinishedUninstall();
    ownFolderRemoved = !folder.empty() && HoldsOwnFolder(folder);
    return true;
}

// The install document with the undo document after a failure; an update
// keeps the installation it replaces until it has succeeded.
int InstallWithRollback(const InstallerState& state, bool admin, const ScriptPaths& paths) {
    InstallLog& log = GetInstallLog();
    const bool update = state.isUpdate;
    if (update) {
        const int32_t preserved = PreserveInstallation(PartsOfInstallation(state, admin), paths.undo);
        if (preserved != RESULT_SUCCESS) {
            DeleteScriptFiles(paths);
            return Refuse(L"the installation in " + Destination(state, admin) + L" could not be kept for the "
                          L"time of the update: " + ErrorText(preserved));
        }
        log.Write(L"the installation in " + Destination(state, admin) + L" is kept until the update has succeeded");
    }
    const RunOutcome install = RunDocument(paths.install, L"install");
    if (install.failed) {
        RunDocument(paths.undo, L"undo");
        if (update) {
            PutBackPreservedInstallation();
        }
    } else if (update) {
        DiscardPreservedInstallation();
    }
    return ExitCodeOf(install);
}

// An installation for all users by a process without the rights: a copy
// with them does it, and this process ends with its exit code. Returns
// only when there is no such copy.
int InstallForAllUsersWithRights() {
    InstallLog& log = GetInstallLog();
    log.Write(L"an installation for all users needs administrator rights: asking for them");
    AwaitElevatedCopy();
    // The copy writes to this run's log.
    const int32_t answer = EnsureElevated(L"\"/log=" + log.Path() + L"\"");
    log.Write(L"not installed: the administrator rights an installation for all users needs were not given: " +
              ErrorText(answer));
    const int exitCode = answer == ERROR_CANCELLED ? kExitCancelled : kExitFailed;
    log.Write(L"exit code: " + std::to_wstring(exitCode));
    return exitCode;
}

// The installation with the rights the process has.
int InstallInScope(const InstallerSwitches& switches) {
    InstallLog& log = GetInstallLog();
    int exitCode = kExitFailed;
    // Before anything else, what an earlier run left half done.
    bool ownFolderRemoved = false;
    if (FinishUnfinishedUninstall(exitCode, ownFolderRemoved) && ownFolderRemoved) {
        log.Write(L"this copy of the installer was in the removed folder; nothing more runs from it");
        log.Write(L"exit code: " + std::to_wstring(exitCode));
        return exitCode;
    }
    RecoverInterruptedUpdate();
    InstallerState& state = GetInstallerState();
    const bool admin = IsUserAdmin();
    // As the wizard does at its start, whatever the statistics box says.
    std::thread launchReport(SendLaunchReport);
    const std::wstring refusal = ChooseForSilentInstall(state, admin, switches);
    exitCode = kExitFailed;
    if (!refusal.empty()) {
        exitCode = Refuse(refusal);
    } else {
        log.Write(L"destination: " + Destination(state, admin) + (admin ? L" (for all users)" : L" (for this user)"));
        // Nobody is there to answer: the first failed series ends the download.
        SetRetryQuestion([] { return RetryAnswer::Cancel; });
        const ScriptPaths paths = DefaultScriptPaths();
        log.WriteDocuments(paths);
        const int32_t written = WriteBuiltinScripts(paths, state);
        if (written != 0) {
            exitCode = Refuse(L"the documents could not be written: " + ErrorText(written));
        } else {
            exitCode = InstallWithRollback(state, admin, paths);
        }
    }
    launchReport.join();
    log.Write(L"exit code: " + std::to_wstring(exitCode));
    return exitCode;
}

}  // namespace

int RunSilentInstall(const InstallerSwitches& switches) {
    if (switches.scope == InstallScope::AllUsers && !IsUserAdmin()) {
        return InstallForAllUsersWithRights();
    }
    PlatformFacts facts = CurrentPlatformFacts();
    if (switches.scope == InstallScope::CurrentUser) {
        facts.userIsAdmin = false;
    }
    const ScopedPlatformFacts scope(facts);
    return InstallInScope(switches);
}

int RunSilentUninstall(const std::wstring& script) {
    InstallLog& log = GetInstallLog();
    int exitCode = kExitFailed;
    if (!IsUserAdmin() && !IsFolderWritable(GetOwnModuleFolder())) {
        log.Write(L"uninstall document: " + script);
        log.Write(L"not uninstalled: removing " + GetOwnModuleFolder() + L" needs administrator rights");
    } else {
        exitCode = ExitCodeOf(RunDocument(StartUninstallation(script), L"uninstall"));
        ClearUnfinishedUninstall();
    }
    log.Write(L"exit code: " + std::to_wstring(exitCode));
    return exitCode;
}
