#include "ui/installer_entry.h"

#include <thread>

#include "app/foreign_folder.h"
#include "app/install_log.h"
#include "app/installer_state_loading.h"
#include "app/installer_switches.h"
#include "app/language_choice.h"
#include "app/previous_installation.h"
#include "app/silent_run.h"
#include "app/unfinished_uninstall.h"
#include "files/download_retries.h"
#include "files/folder_operations.h"
#include "files/proxy_credentials.h"
#include "files/own_paths.h"
#include "system/com_apartment.h"
#include "system/elevation.h"
#include "system/service_url.h"
#include "system/statistics.h"
#include "ui/installer_main_window.h"
#include "ui/proxy_credential_dialog.h"
#include "ui/right_to_left.h"
#include "ui/screen_registerer.h"
#include "ui/title_screen.h"
#include "ui/uninstall_progress_screen.h"

namespace {

const wchar_t kSetupTitle[] = L"Zanvo Archiver Setup";

}  // namespace

int RunInstaller(HINSTANCE instance) {
    const InstallerSwitches switches = ParseInstallerSwitches(GetCommandLineW());
    // Before any text is shown and before any script is written with its LANGUAGE.
    SelectUserLanguage(switches.language);
    ApplyReadingDirection();
    if (switches.help) {
        MessageBoxW(nullptr, kSwitchesHelpText, kSetupTitle, MB_OK | MB_ICONINFORMATION);
        return kExitSuccess;
    }
    ConnectDownloadReports();
    // Every run leaves a log: support has nothing else to read.
    OpenInstallLog(switches.logFile);
    SetOtherAddresses(OtherServiceAddresses);
    InstallLog& log = GetInstallLog();
    const bool uninstall = IsUninstallCommandLine(GetCommandLineW());
    log.Write(std::wstring(L"Zanvo Archiver Setup: ") + (uninstall ? L"uninstall" : L"install") +
              (switches.silent ? L", silent" : L"") + L", command line: " + GetCommandLineW());
    if (switches.silent) {
        if (!switches.badArgument.empty()) {
            log.Write(L"bad argument: " + switches.badArgument);
            return kExitBadArguments;
        }
        if (const std::wstring reason = ForeignFolderReason(switches.destination); !reason.empty()) {
            log.Write(L"bad argument: /dir=" + switches.destination + L": " + reason);
            return kExitBadArguments;
        }
        // Nobody could answer an elevation prompt: the run keeps the rights it has.
        StartComForThread();
        return uninstall ? RunSilentUninstall(UninstallScriptArgument(GetCommandLineW())) : RunSilentInstall(switches);
    }
    SetProxyCredentialQuestion(AskProxyCredentials);
    // Goes on with the rights it has when the user declines. Removing a copy
    // whose folder this user may change (his own per-user installation)
    // needs no rights, so he is not asked for any.
    if (!uninstall || !IsFolderWritable(GetOwnModuleFolder())) {
        EnsureElevated();
    }
    StartComForThread();
    // Before anything else, what an earlier run left half done: an
    // uninstallation that did not end is finished on the uninstall screen,
    // an update that did not end is undone.
    const bool finishing = !uninstall && !UnfinishedUninstallDocument().empty();
    if (!uninstall && !finishing) {
        RecoverInterruptedUpdate();
        std::thread([] {
            GetInstallerState();
            SendLaunchReport();
        }).detach();
    }
    InstallerMainWindow window(instance);
    window.PostSwitchScreen(uninstall || finishing ? RegistererOf<UninstallProgressScreen>()
                                                   : RegistererOf<TitleScreen>());
    window.RunMessageLoop();
    return 0;
}
