#include "app/silent_run.h"

#include <windows.h>

#include <thread>

#include "app/destination_choice.h"
#include "app/install_log.h"
#include "app/installer_state_loading.h"
#include "app/script_context.h"
#include "common/result_codes.h"
#include "engine/followed_run.h"
#include "engine/status_line.h"
#include "engine/xml_processor.h"
#include "files/download_retries.h"
#include "files/folder_operations.h"
#include "files/own_paths.h"
#include "files/path_functions.h"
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
    CXMLProcessor processor;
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

}  // namespace

int RunSilentInstall(const InstallerSwitches& switches) {
    InstallLog& log = GetInstallLog();
    InstallerState& state = GetInstallerState();
    const bool admin = IsUserAdmin();
    // As the wizard does at its start, whatever the statistics box says.
    std::thread launchReport(SendLaunchReport);
    const std::wstring refusal = ChooseForSilentInstall(state, admin, switches);
    int exitCode = kExitFailed;
    if (!refusal.empty()) {
        exitCode = Refuse(refusal);
    } else {
        log.Write(L"destination: " + Destination(state, admin));
        // Nobody is there to answer: the first failed series ends the download.
        SetRetryQuestion([] { return RetryAnswer::Cancel; });
        const ScriptPaths paths = DefaultScriptPaths();
        log.WriteDocuments(paths);
        const int32_t written = WriteBuiltinScripts(paths, state);
        if (written != 0) {
            exitCode = Refuse(L"the documents could not be written: " + ErrorText(written));
        } else {
            const RunOutcome install = RunDocument(paths.install, L"install");
            exitCode = ExitCodeOf(install);
            if (install.failed) {
                RunDocument(paths.undo, L"undo");
            }
        }
    }
    launchReport.join();
    log.Write(L"exit code: " + std::to_wstring(exitCode));
    return exitCode;
}

int RunSilentUninstall(const std::wstring& script) {
    InstallLog& log = GetInstallLog();
    log.Write(L"uninstall document: " + script);
    int exitCode = kExitFailed;
    if (!IsUserAdmin() && !IsFolderWritable(GetOwnModuleFolder())) {
        log.Write(L"not uninstalled: removing " + GetOwnModuleFolder() + L" needs administrator rights");
    } else {
        exitCode = ExitCodeOf(RunDocument(script, L"uninstall"));
    }
    log.Write(L"exit code: " + std::to_wstring(exitCode));
    return exitCode;
}
