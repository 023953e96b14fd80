// A user without administrator rights, for real: every case runs as the
// unprivileged account in a prefix whose machine-wide folders and keys are
// closed to it (tests/standard-user/limited-machine), with wizard_test_host
// saying "standard user" where Wine's token says administrator and
// recording the elevation prompts, which the user declines. An
// administrator's turn (for an installation for all users) hands the
// machine-wide folders and keys over for a while. After each case the
// machine is compared with a picture taken before it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/destination_choice.h"
#include "app/installer_state_loading.h"
#include "app/script_context.h"
#include "app/silent_run.h"
#include "common/text_conversion.h"
#include "files/path_functions.h"
#include "resources/resource_ids.h"
#include "system/registry_access.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/product/installed_product.h"
#include "tests/support/machine_snapshot.h"
#include "tests/support/test_support.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

constexpr DWORD kWaitMs = 15000;
constexpr DWORD kRunMs = 180000;
const wchar_t kHttpCommandKey[] = L"Software\\Classes\\http\\shell\\open\\command";
const wchar_t kShellExtensionKey[] = L"Software\\ZanvoSoft\\DemoShellExtension";
const wchar_t kSessionManagerKey[] = L"System\\CurrentControlSet\\Control\\Session Manager";

std::wstring Program(const wchar_t* name) { return ProgramFolder() + L"\\" + name; }
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }
std::wstring Environment(const wchar_t* name) {
    wchar_t value[1024] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length < 1024 ? std::wstring(value, length) : std::wstring();
}
std::vector<std::string> FileLines(const std::wstring& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(path));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.empty() || line.back() != '\r' ? line : line.substr(0, line.size() - 1));
    }
    return lines;
}

// Who may change the machine-wide folders and keys: limited-machine carries
// out the request, since only root can hand the folders over.
bool SetMachineFor(const std::string& who) {
    const std::wstring request = Environment(L"ZANVO_MACHINE_REQUEST");
    const std::wstring state = Environment(L"ZANVO_MACHINE_STATE");
    if (request.empty() || state.empty()) {
        return false;
    }
    // Renamed into place, so that the request is never read half-written.
    WriteFileBytes(request + L".part", who);
    MoveFileExW((request + L".part").c_str(), request.c_str(), MOVEFILE_REPLACE_EXISTING);
    return WaitUntil([&] { return !PathExists(request) && ReadFileBytes(state) == who + "\n"; }, 120000);
}

// An administrator at the machine for the object's lifetime: the machine's
// folders and keys open, and this process's programs say "administrator".
class AdministratorTurn {
public:
    AdministratorTurn() {
        opened_ = SetMachineFor("administrator");
        SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", nullptr);
    }
    ~AdministratorTurn() {
        SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", L"0");
        EXPECT_TRUE(SetMachineFor("standard user")) << "the machine was not closed again";
    }
    AdministratorTurn(const AdministratorTurn&) = delete;
    AdministratorTurn& operator=(const AdministratorTurn&) = delete;
    bool Opened() const { return opened_; }

private:
    bool opened_ = false;
};

std::wstring UserDestination() { return ProductFolderIn(LocalAppDataFolder()); }
std::wstring UserDesktopLink() { return Global(L"USER_DESKTOP") + L"\\Zanvo Archiver.lnk"; }
std::wstring UserMenuFolder() { return Global(L"USER_START_MENU_PROGRAMS") + L"\\Zanvo Archiver"; }
std::wstring UserProfile() { return Global(L"USERPROFILE"); }

// What lies outside the user's own profile and HKCU: the drive but the
// profile, the machine's software keys in the shipped program's view, and
// the session manager's keys (the machine's environment, the operations
// left for the next restart). A standard user's run must change none of it.
MachineSnapshot MachineWidePicture() {
    std::vector<std::wstring> folders;
    const std::wstring drive = Environment(L"SystemDrive") + L"\\";
    WIN32_FIND_DATAW entry;
    for (const std::wstring& parent : {drive, drive + L"users\\"}) {
        HANDLE find = FindFirstFileW((parent + L"*").c_str(), &entry);
        if (find == INVALID_HANDLE_VALUE) {
            continue;
        }
        do {
            const std::wstring path = parent + entry.cFileName;
            const std::wstring name = entry.cFileName;
            if (name != L"." && name != L".." && !EqualsNoCase(path, drive + L"users") &&
                !EqualsNoCase(path, UserProfile())) {
                folders.push_back(path);
            }
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    return MachineSnapshot::Take(folders, {{HKEY_LOCAL_MACHINE, L"Software"}, {HKEY_LOCAL_MACHINE, kSessionManagerKey}});
}

// The product's places in the user's profile and HKCU, the documents an
// installation leaves in the temporary folder while it runs, and what an
// update keeps beside the installation; with `contents` the files' bytes
// count too.
MachineSnapshot UserProductPicture(bool contents = false) {
    const ScriptPaths documents = DefaultScriptPaths();
    const std::wstring temp = FolderPart(documents.install) + L"\\";
    return MachineSnapshot::Take({UserDestination(), UserDesktopLink(), UserMenuFolder(), documents.install,
                                  documents.uninstall, documents.undo, temp + L"cleaner.bat",
                                  UserDestination() + L".before-update", temp + L"zanvo_previous_installation.xml",
                                  temp + L"zanvo_unfinished_uninstall.xml"},
                                 {{HKEY_CURRENT_USER, L"Software\\ZanvoSoft"}, {HKEY_CURRENT_USER, kUninstallSubkey}},
                                 contents);
}

struct Pictures {
    MachineSnapshot machine = MachineWidePicture();
    MachineSnapshot user = UserProductPicture();
};

std::string Text(const std::vector<std::wstring>& lines) { return WideToUtf8(SnapshotText(lines)); }

class StandardUser : public testing::Test {
protected:
    static void SetUpTestSuite() {
        originalPath_ = ReadMachinePath();
        // The support page opens in a stand-in browser that writes the address down.
        const AdministratorTurn administrator;
        originalBrowser_ = ValueText(HKEY_LOCAL_MACHINE, kHttpCommandKey, L"");
        SetBrowser(Quoted(Program(L"url_recorder.exe")) + L" \"%1\"");
    }
    static void TearDownTestSuite() {
        const AdministratorTurn administrator;
        SetBrowser(originalBrowser_);
    }
    static void SetBrowser(const std::wstring& command) {
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, kHttpCommandKey, nullptr, REG_SZ, command.c_str(),
                        static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }

    void SetUp() override {
        ASSERT_FALSE(Environment(L"ZANVO_MACHINE_REQUEST").empty()) << "run through limited-machine";
        // The machine really is closed to this account.
        ASSERT_FALSE(IsFolderWritableForTest(ProgramFilesFolder()));
        ASSERT_EQ(RegistryWriteValue(L"HKEY_LOCAL_MACHINE\\Software\\ZanvoSoft", L"probe", REG_SZ, L"", 2),
                  ERROR_ACCESS_DENIED);
        ResetService(ServiceBaseUrl());
        log_ = folder_ / L"setup.log";
        events_ = folder_ / L"events.log";
        urls_ = folder_ / L"urls.log";
        SetEnvironmentVariableW(L"ZANVO_TEST_EVENTS", events_.c_str());
        SetEnvironmentVariableW(L"ZANVO_TEST_URLS", urls_.c_str());
        SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", L"0");
    }

    void TearDown() override {
        const ScriptPaths documents = DefaultScriptPaths();
        for (const std::wstring& document : {documents.install, documents.uninstall, documents.undo}) {
            EXPECT_FALSE(PathExists(document)) << "left in the temporary folder: " << WideToUtf8(document);
            RemoveTreeForTest(document);
        }
        CloseProduct();
        ResetService(ServiceBaseUrl());
        RemoveTreeForTest(UserDestination());
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\ZanvoSoft");
        RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallSubkey);
        RemoveTreeForTest(UserDesktopLink());
        RemoveTreeForTest(UserMenuFolder());
        if (PathExists(DefaultMachineDestination()) ||
            !ValueText(HKEY_LOCAL_MACHINE, kProductRegistryKey, L"Install_dir").empty() ||
            !ValueText(HKEY_LOCAL_MACHINE, kUninstallSubkey, L"DisplayName").empty()) {
            const AdministratorTurn administrator;
            CleanProductFromMachine(originalPath_);
        }
    }

    static bool IsFolderWritableForTest(const std::wstring& folder) {
        const std::wstring probe = folder + L"\\standard_user_probe";
        if (!CreateDirectoryW(probe.c_str(), nullptr)) {
            return false;
        }
        RemoveDirectoryW(probe.c_str());
        return true;
    }

    // Runs a program, or a command line as it is written, to its end; its
    // exit code, or -1 when it did not end.
    static int Run(const std::wstring& program, const std::wstring& arguments) {
        return Run(Quoted(program) + L" " + arguments);
    }
    static int Run(const std::wstring& commandLine) {
        const DrivenProcess process(commandLine);
        DWORD code = 0;
        return process.WaitForExit(kRunMs, &code) ? static_cast<int>(code) : -1;
    }
    int SilentInstall(const wchar_t* program = L"wizard_test_host.exe") const {
        return Run(Program(program), L"/silent /log=" + Quoted(log_));
    }
    int SilentUninstall(const std::wstring& destination) const {
        return Run(destination + L"\\installer.exe",
                   Quoted(destination + L"\\uninstall.xml") + L" /silent /log=" + Quoted(log_));
    }
    // The administrator's installation for all users. Its installed copy is
    // wizard_test_host, so that the standard user's runs of it say
    // "standard user" too: under Wine the shipped program always finds
    // itself an administrator.
    int InstallForAllUsers() const {
        const AdministratorTurn administrator;
        EXPECT_TRUE(administrator.Opened());
        return SilentInstall();
    }

    static bool ProductStartedWithWelcome(const std::wstring& destination) {
        const std::vector<std::string> lines = FileLines(destination + L"\\ZanvoManager.log");
        return std::find(lines.begin(), lines.end(), "started: /welcome") != lines.end();
    }
    // The demo product's window, which the wizard leaves open after starting it.
    static void CloseProduct() {
        HWND product = WaitForTopWindow(0, L"ZanvoManagerDemo", nullptr, 0, true);
        if (product) {
            // The product is not under test: closed the sure way, even while its window is still hidden.
            PostMessageW(product, WM_CLOSE, 0, 0);
            WaitUntil([] { return !WaitForTopWindow(0, L"ZanvoManagerDemo", nullptr, 0, true); }, kWaitMs);
        }
    }

    std::vector<std::string> Events() const { return FileLines(events_); }
    std::string Log() const { return ReadFileBytes(log_); }
    bool LogHas(const std::string& text) const { return Log().find(text) != std::string::npos; }

    // Nothing outside the profile and HKCU changed since the picture.
    static void ExpectMachineUnchanged(const Pictures& before, const char* when) {
        const std::vector<std::wstring> changed = before.machine.DifferencesTo(MachineWidePicture());
        EXPECT_TRUE(changed.empty()) << when << ", outside the profile:\n" << Text(changed);
    }
    // Nothing of the product left anywhere.
    static void ExpectNothingLeft(const Pictures& before) {
        ExpectMachineUnchanged(before, "after the uninstall");
        const std::vector<std::wstring> left = UnexpectedDifferences(before.user, UserProductPicture());
        EXPECT_TRUE(left.empty()) << "left in the profile:\n" << Text(left);
    }

    static std::wstring originalPath_;
    static std::wstring originalBrowser_;
    TempDir folder_{L"standard"};
    std::wstring log_;
    std::wstring events_;
    std::wstring urls_;
};

std::wstring StandardUser::originalPath_;
std::wstring StandardUser::originalBrowser_;

// The wizard's main window of a started program.
class WizardWindow {
public:
    explicit WizardWindow(const std::wstring& commandLine) : process_(commandLine) {
        main_ = WaitForTopWindow(process_.Id(), L"#32770", L"Zanvo Archiver", kWaitMs);
    }
    HWND Main() const { return main_; }
    DWORD Id() const { return process_.Id(); }
    // A control once it is shown, or null.
    HWND Shown(int id, DWORD timeoutMs = kWaitMs) const {
        HWND control = nullptr;
        WaitUntil([&] { return (control = FindControl(main_, id)) && IsWindowVisible(control); }, timeoutMs);
        return control;
    }
    bool IsShown(int id) const { return IsWindowVisible(FindControl(main_, id)) != FALSE; }
    bool Checked(int id) const { return SendMessageW(FindControl(main_, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(FindControl(main_, id)) != FALSE; }
    void Click(int id) const { ClickButton(FindControl(main_, id)); }
    bool Ends(DWORD timeoutMs, DWORD* code = nullptr) const { return process_.WaitForExit(timeoutMs, code); }
    bool Running() const { return process_.Running(); }

private:
    DrivenProcess process_;
    HWND main_ = nullptr;
};

// The unattended installation for the user himself, on a clean machine, and
// its unattended uninstall: neither asks for rights nor fails for want of
// them, the machine outside the profile stays as it was, and nothing of the
// product is left at the end.
TEST_F(StandardUser, InstallsSilentlyForHimselfAndUninstallsLeavingNothing) {
    const Pictures before;
    ASSERT_EQ(SilentInstall(), kExitSuccess) << Log();
    const std::wstring destination = UserDestination();
    EXPECT_TRUE(PathExists(destination + L"\\ZanvoManager.exe"));
    EXPECT_TRUE(PathExists(destination + L"\\installer.exe"));
    EXPECT_TRUE(PathExists(UserMenuFolder() + L"\\Zanvo Archiver.lnk"));
    EXPECT_EQ(ValueText(HKEY_CURRENT_USER, kProductRegistryKey, L"Install_dir"), destination);
    EXPECT_EQ(ValueType(HKEY_CURRENT_USER, kShellExtensionKey, L"ZanvoShellext64.dll"), static_cast<DWORD>(REG_NONE));
    // The machine Path cannot take the folder; that fails nothing.
    EXPECT_EQ(ReadMachinePath(), originalPath_);
    EXPECT_TRUE(LogHas("install result: 0 (success)")) << Log();
    EXPECT_FALSE(LogHas("undo result")) << Log();
    EXPECT_TRUE(HasProductRequest("/inst_complete?"));
    EXPECT_EQ(Events(), std::vector<std::string>{}) << "asked for rights";
    ExpectMachineUnchanged(before, "after the installation");

    RemoveTreeForTest(log_);
    EXPECT_EQ(SilentUninstall(destination), kExitSuccess) << Log();
    EXPECT_TRUE(WaitUntilGone(destination, 30000));
    EXPECT_TRUE(LogHas("uninstall result: 0 (success)")) << Log();
    EXPECT_EQ(Events(), std::vector<std::string>{}) << "asked for rights";
    ExpectNothingLeft(before);
}

// His installation is in his own list of installed programs, also when he
// asks for an installation for himself alone; the entry's quiet uninstall
// command, run as it is written, removes it with exit code 0 and without
// asking for rights, and nothing is left.
class StandardUserScope : public StandardUser, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(StandardUserScope, ListsHisInstallationAndItsQuietUninstallRemovesIt) {
    const Pictures before;
    ASSERT_EQ(Run(Program(L"wizard_test_host.exe"), std::wstring(L"/silent ") + GetParam() + L" /log=" + Quoted(log_)),
              kExitSuccess)
        << Log();
    EXPECT_EQ(UninstallEntryText(HKEY_CURRENT_USER), ExpectedUninstallEntryText(UserDestination()));
    EXPECT_EQ(UninstallEntryText(HKEY_LOCAL_MACHINE), "");
    EXPECT_EQ(Events(), std::vector<std::string>{}) << "asked for rights";
    ExpectMachineUnchanged(before, "after the installation");

    const std::wstring quiet = ValueText(HKEY_CURRENT_USER, kUninstallSubkey, L"QuietUninstallString");
    EXPECT_EQ(Run(quiet), kExitSuccess) << WideToUtf8(quiet);
    EXPECT_TRUE(WaitUntilGone(UserDestination(), 30000));
    EXPECT_EQ(Events(), std::vector<std::string>{}) << "asked for rights";
    ExpectNothingLeft(before);
}

INSTANTIATE_TEST_SUITE_P(StandardUser, StandardUserScope, testing::Values(L"", L"/currentuser"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return std::string(*info.param ? "current_user" : "by_rights");
                         });

// An installation for all users without the rights asks for them; refused,
// the run ends as cancelled, says why in the log, and nothing changes.
TEST_F(StandardUser, AllUsersAsksForRightsAndARefusalCancels) {
    const Pictures before;
    EXPECT_EQ(Run(Program(L"wizard_test_host.exe"), L"/silent /allusers /log=" + Quoted(log_)), kExitCancelled) << Log();
    EXPECT_EQ(Events(), std::vector<std::string>{"elevate \"/log=" + WideToUtf8(log_) + "\""});
    EXPECT_TRUE(LogHas("not installed: the administrator rights an installation for all users needs were not given"))
        << Log();
    EXPECT_TRUE(LogHas("exit code: 1602")) << Log();
    ExpectNothingLeft(before);
}

// The user's own installation updated by himself: it needs no rights either.
TEST_F(StandardUser, UpdatesHisOwnInstallation) {
    const Pictures before;
    ASSERT_EQ(SilentInstall(), kExitSuccess) << Log();
    ResetService(ServiceBaseUrl());
    RemoveTreeForTest(log_);
    const Pictures installed;
    ASSERT_EQ(SilentInstall(), kExitSuccess) << Log();
    EXPECT_TRUE(LogHas("destination: " + WideToUtf8(UserDestination()))) << Log();
    EXPECT_TRUE(HasProductRequest("/upd_complete?")) << Joined(ProductRequests());
    EXPECT_EQ(Events(), std::vector<std::string>{});
    ExpectMachineUnchanged(installed, "after the update");
    const std::vector<std::wstring> changed = installed.user.DifferencesTo(UserProductPicture());
    EXPECT_TRUE(changed.empty()) << "the update changed in the profile:\n" << Text(changed);
    EXPECT_EQ(SilentUninstall(UserDestination()), kExitSuccess) << Log();
    EXPECT_TRUE(WaitUntilGone(UserDestination(), 30000));
    ExpectNothingLeft(before);
}

// His failed update is undone and his installation is back as it was, byte
// for byte, kept meanwhile in his profile: nothing outside it changes.
TEST_F(StandardUser, AFailedUpdateLeavesHisInstallationAsItWas) {
    const Pictures before;
    ASSERT_EQ(SilentInstall(), kExitSuccess) << Log();
    ResetService(ServiceBaseUrl());
    RemoveTreeForTest(log_);
    const Pictures installed;
    const MachineSnapshot previous = UserProductPicture(true);
    Route(kPackages[2], L"status=404&text=gone");
    EXPECT_EQ(SilentInstall(), kExitFailed) << Log();
    EXPECT_TRUE(LogHas("the previous installation is back in place")) << Log();
    ExpectMachineUnchanged(installed, "after the failed update");
    const std::vector<std::wstring> changed = previous.DifferencesTo(UserProductPicture(true));
    EXPECT_TRUE(changed.empty()) << "the failed update changed in the profile:\n" << Text(changed);
    ResetService(ServiceBaseUrl());
    EXPECT_EQ(SilentUninstall(UserDestination()), kExitSuccess) << Log();
    EXPECT_TRUE(WaitUntilGone(UserDestination(), 30000));
    ExpectNothingLeft(before);
}

// A failed per-user installation is taken back by its undo document, which
// also tries the machine-wide rows and is refused there without harm.
TEST_F(StandardUser, AFailedInstallationIsTakenBackLeavingNothing) {
    const Pictures before;
    Route(kPackages[2], L"status=404&text=gone");
    EXPECT_EQ(SilentInstall(), kExitFailed);
    EXPECT_TRUE(LogHas("install result: -8 (server refused the download)")) << Log();
    EXPECT_TRUE(LogHas("undo result: 0 (success)")) << Log();
    ExpectNothingLeft(before);
}

// The title screen on a machine whose Program Files take no files from this
// user: the per-user folder is chosen, shell integration is offered only
// with rights, and the notice says why.
struct TitleCase {
    const char* name;
    bool machineInstallation;  // an installation for all users is recorded
    bool userInstallation;     // a per-user one too
    int checkedRadio;
    bool radiosEnabled[3];
    bool integrationEnabled;
    int notice;  // the first line of the visible pair besides the not-administrator notice
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

const TitleCase kTitleCases[] = {
    {"standard_user_title", false, false, IDC_TITLE_RADIO_APPDATA, {true, true, true}, true, IDC_TITLE_SETUP_WIZARD_0},
    // The user's own copy lies under the profiles: no shell integration.
    {"standard_user_update", false, true, IDC_TITLE_RADIO_CHOOSE, {false, false, false}, false,
     IDC_TITLE_SETUP_WIZARD_0},
    {"standard_user_two_installations", true, true, IDC_TITLE_RADIO_CHOOSE, {false, false, false}, false,
     IDC_TITLE_RED_LOCAL_INST_0},
};

class StandardUserTitle : public StandardUser, public testing::WithParamInterface<TitleCase> {};

TEST_P(StandardUserTitle, ChoosesThePerUserFolderAndSaysWhy) {
    const TitleCase& c = GetParam();
    if (c.machineInstallation) {
        const AdministratorTurn administrator;
        const std::wstring folder = DefaultMachineDestination();
        ASSERT_EQ(RegistryWriteValue(L"HKEY_LOCAL_MACHINE\\" + std::wstring(kProductRegistryKey), L"Install_dir", REG_SZ,
                                     folder.c_str(), static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
    if (c.userInstallation) {
        const std::wstring folder = UserDestination();
        RegistryWriteValue(L"HKEY_CURRENT_USER\\" + std::wstring(kProductRegistryKey), L"Install_dir", REG_SZ,
                           folder.c_str(), static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    const WizardWindow wizard(Quoted(Program(L"wizard_test_host.exe")));
    ASSERT_NE(wizard.Shown(IDC_TITLE_NEXT), nullptr);
    const int radios[3] = {IDC_TITLE_RADIO_PROGRAM_FILES, IDC_TITLE_RADIO_APPDATA, IDC_TITLE_RADIO_CHOOSE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wizard.Checked(radios[i]), radios[i] == c.checkedRadio) << radios[i];
        EXPECT_EQ(wizard.Enabled(radios[i]), c.radiosEnabled[i]) << radios[i];
    }
    EXPECT_EQ(ReadText(FindControl(wizard.Main(), IDC_TITLE_RADIO_APPDATA)), UserDestination());
    for (int id : {IDC_TITLE_CHECK_EXTENSIONS, IDC_TITLE_CHECK_ASSOCIATIONS}) {
        EXPECT_FALSE(wizard.Checked(id)) << id;
        EXPECT_EQ(wizard.Enabled(id), c.integrationEnabled) << id;
    }
    EXPECT_TRUE(wizard.Checked(IDC_TITLE_CHECK_STATS));
    for (int id : {IDC_TITLE_RED_NOT_ADMIN, IDC_TITLE_RED_NOT_ADMIN2}) {
        EXPECT_TRUE(wizard.IsShown(id)) << id;
    }
    for (int id : {IDC_TITLE_RED_LOCAL_INST_0, IDC_TITLE_RED_TWO_COPIES_0, IDC_TITLE_SETUP_WIZARD_0}) {
        EXPECT_EQ(wizard.IsShown(id), id == c.notice) << id;
        EXPECT_EQ(wizard.IsShown(id + 1), id == c.notice) << id + 1;
    }
    EXPECT_FALSE(TakeScreenshot(Utf8ToWide(c.name), wizard.Main()).empty());
}

INSTANTIATE_TEST_SUITE_P(Wizard, StandardUserTitle, testing::ValuesIn(kTitleCases),
                         [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

// The wizard for the user himself: Install puts the product in the per-user
// folder and starts it, without asking for rights beyond the start-up's
// request, which the user declined; the uninstall screen of the installed
// copy takes it all away again.
TEST_F(StandardUser, TheWizardInstallsForHimselfStartsTheProductAndUninstalls) {
    const Pictures before;
    const std::wstring destination = UserDestination();
    {
        const WizardWindow wizard(Quoted(Program(L"wizard_test_host.exe")));
        ASSERT_NE(wizard.Shown(IDC_TITLE_NEXT), nullptr);
        ASSERT_TRUE(wizard.Checked(IDC_TITLE_RADIO_APPDATA));
        wizard.Click(IDC_TITLE_NEXT);
        MessageBoxInfo box;
        ASSERT_TRUE(WaitUntil([&] { return !wizard.Running() || (box = WaitForMessageBox(wizard.Id(), 0)).window; },
                              kRunMs))
            << "the installation did not end";
        ASSERT_EQ(box.window, nullptr) << "the wizard says: " << WideToUtf8(box.text);
        DWORD code = 1;
        EXPECT_TRUE(wizard.Ends(0, &code));
        EXPECT_EQ(code, 0u);
    }
    EXPECT_TRUE(WaitUntil([&] { return ProductStartedWithWelcome(destination); }, kWaitMs))
        << ReadFileBytes(destination + L"\\ZanvoManager.log");
    EXPECT_TRUE(HasProductRequest("/inst_complete?"));
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));
    EXPECT_EQ(Events(), std::vector<std::string>{"elevate "});
    EXPECT_EQ(ReadMachinePath(), originalPath_);
    ExpectMachineUnchanged(before, "after the installation");
    CloseProduct();

    const WizardWindow uninstaller(Quoted(destination + L"\\installer.exe") + L" " +
                                   Quoted(destination + L"\\uninstall.xml"));
    ASSERT_NE(uninstaller.Shown(IDC_UNINSTALL_START), nullptr);
    // His own copy: no notice of missing rights.
    EXPECT_FALSE(uninstaller.IsShown(IDC_UNINSTALL_RED_NOT_ADMIN));
    EXPECT_FALSE(TakeScreenshot(L"standard_user_uninstall", uninstaller.Main()).empty());
    uninstaller.Click(IDC_UNINSTALL_START);
    ASSERT_NE(uninstaller.Shown(IDC_UNINSTALL_OK, kRunMs), nullptr) << "the uninstall did not end";
    EXPECT_EQ(ReadText(FindControl(uninstaller.Main(), IDC_UNINSTALL_DONE_TEXT)),
              L"Zanvo Archiver has been successfully uninstalled.");
    uninstaller.Click(IDC_UNINSTALL_OK);
    EXPECT_TRUE(uninstaller.Ends(kWaitMs));
    EXPECT_TRUE(WaitUntilGone(destination, 30000));
    // The installer's start-up asked; removing his own copy needs no rights.
    EXPECT_EQ(Events(), std::vector<std::string>{"elevate "});
    ExpectNothingLeft(before);
}

// Shell integration needs rights: the box asks for them, and the user's
// refusal leaves it cleared and the screen as it was.
TEST_F(StandardUser, AsksForRightsForShellIntegrationAndKeepsTheBoxClearedWhenRefused) {
    const Pictures before;
    const WizardWindow wizard(Quoted(Program(L"wizard_test_host.exe")));
    ASSERT_NE(wizard.Shown(IDC_TITLE_CHECK_EXTENSIONS), nullptr);
    ASSERT_FALSE(wizard.Checked(IDC_TITLE_CHECK_EXTENSIONS));
    wizard.Click(IDC_TITLE_CHECK_EXTENSIONS);
    // The start-up's own request comes first; the box's carries its bits:
    // shell extensions (now checked) and statistics.
    EXPECT_TRUE(WaitUntil([&] { return Events().size() >= 2; }, kWaitMs));
    EXPECT_EQ(Events(), (std::vector<std::string>{"elevate ", "elevate -nostat /opt_check 5"}));
    EXPECT_TRUE(WaitUntil([&] { return !wizard.Checked(IDC_TITLE_CHECK_EXTENSIONS); }, kWaitMs));
    EXPECT_TRUE(wizard.Checked(IDC_TITLE_RADIO_APPDATA));
    EXPECT_TRUE(wizard.Enabled(IDC_TITLE_NEXT));
    EXPECT_TRUE(wizard.Running());
    ExpectMachineUnchanged(before, "after the refusal");
}

// The same with the keyboard: Tab from Install comes to the licence link, his
// destination and the box, Space on the box asks for rights, and the refused box keeps the
// focus, so that the next keys go on from there.
TEST_F(StandardUser, TheKeyboardAsksForRightsTooAndKeepsTheFocus) {
    const WizardWindow wizard(Quoted(Program(L"wizard_test_host.exe")));
    ASSERT_NE(wizard.Shown(IDC_TITLE_NEXT), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return FocusedId(wizard.Main()) == IDC_TITLE_NEXT; }, kWaitMs));
    std::vector<int> passed;
    ASSERT_TRUE(TabTo(FindControl(wizard.Main(), IDC_TITLE_CHECK_EXTENSIONS), &passed));
    EXPECT_EQ(passed,
              (std::vector<int>{IDC_TITLE_LICENSE_LINK, IDC_TITLE_RADIO_APPDATA, IDC_TITLE_CHECK_EXTENSIONS}));
    PressKey(wizard.Main(), VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return Events().size() >= 2; }, kWaitMs));
    EXPECT_EQ(Events(), (std::vector<std::string>{"elevate ", "elevate -nostat /opt_check 5"}));
    EXPECT_TRUE(WaitUntil([&] { return !wizard.Checked(IDC_TITLE_CHECK_EXTENSIONS); }, kWaitMs));
    EXPECT_TRUE(WaitUntil([&] { return FocusedId(wizard.Main()) == IDC_TITLE_CHECK_EXTENSIONS; }, kWaitMs));
    PressKey(wizard.Main(), VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusedId(wizard.Main()) == IDC_TITLE_CHECK_ASSOCIATIONS; }, kWaitMs));
    EXPECT_TRUE(IsDefaultButton(FindControl(wizard.Main(), IDC_TITLE_NEXT)));
    EXPECT_FALSE(TakeScreenshot(L"standard_user_keys", wizard.Main()).empty());
}

// An installation for all users can be neither updated nor removed by a
// standard user: the unattended runs end with 1603 and say why, the screens
// ask for rights and stay where they are when they are refused; the
// installation is left as it was.
enum class Refused { SilentUpdate, TitleScreen, SilentUninstall, UninstallScreen };

struct RefusalCase {
    const char* name;
    Refused run;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusedForAllUsers : public StandardUser, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedForAllUsers, LeavesTheInstallationAsItWas) {
    const RefusalCase& c = GetParam();
    ASSERT_EQ(InstallForAllUsers(), kExitSuccess) << Log();
    const std::wstring destination = DefaultMachineDestination();
    ASSERT_TRUE(PathExists(destination + L"\\ZanvoManager.exe"));
    RemoveTreeForTest(log_);
    ResetService(ServiceBaseUrl());
    const Pictures installed;

    switch (c.run) {
        case Refused::SilentUpdate:
            EXPECT_EQ(SilentInstall(), kExitFailed);
            EXPECT_TRUE(LogHas("not installed: updating the installation in " + WideToUtf8(destination))) << Log();
            EXPECT_EQ(Events(), std::vector<std::string>{});
            break;
        case Refused::TitleScreen: {
            const WizardWindow wizard(Quoted(Program(L"wizard_test_host.exe")));
            ASSERT_NE(wizard.Shown(IDC_TITLE_NEXT), nullptr);
            EXPECT_TRUE(wizard.Checked(IDC_TITLE_RADIO_CHOOSE));
            EXPECT_EQ(ReadText(FindControl(wizard.Main(), IDC_TITLE_RADIO_CHOOSE)), destination);
            wizard.Click(IDC_TITLE_NEXT);
            EXPECT_TRUE(WaitUntil([&] { return Events().size() >= 2; }, kWaitMs));
            EXPECT_EQ(Events(), (std::vector<std::string>{"elevate ", "elevate /opt_check 4"}));
            // Still the title screen: nothing was started.
            EXPECT_TRUE(wizard.Running());
            EXPECT_NE(wizard.Shown(IDC_TITLE_NEXT, 0), nullptr);
            EXPECT_EQ(FindControl(wizard.Main(), IDC_PROGRESS_BACKGROUND), nullptr);
            break;
        }
        case Refused::SilentUninstall:
            EXPECT_EQ(SilentUninstall(destination), kExitFailed);
            EXPECT_TRUE(LogHas("not uninstalled: removing " + WideToUtf8(destination) + " needs administrator rights"))
                << Log();
            EXPECT_EQ(Events(), std::vector<std::string>{});
            break;
        case Refused::UninstallScreen: {
            const WizardWindow uninstaller(Quoted(destination + L"\\installer.exe") + L" " +
                                           Quoted(destination + L"\\uninstall.xml"));
            ASSERT_NE(uninstaller.Shown(IDC_UNINSTALL_START), nullptr);
            EXPECT_TRUE(uninstaller.IsShown(IDC_UNINSTALL_RED_NOT_ADMIN));
            uninstaller.Click(IDC_UNINSTALL_START);
            // The start-up's request, then the button's.
            EXPECT_TRUE(WaitUntil([&] { return Events().size() >= 2; }, kWaitMs));
            EXPECT_EQ(Events(), (std::vector<std::string>{"elevate ", "elevate "}));
            EXPECT_TRUE(uninstaller.Running());
            EXPECT_TRUE(uninstaller.IsShown(IDC_UNINSTALL_START));
            EXPECT_FALSE(uninstaller.IsShown(IDC_UNINSTALL_OK));
            break;
        }
    }
    EXPECT_FALSE(HasProductRequest("/upd_start"));
    EXPECT_FALSE(HasProductRequest("/uninstall"));
    ExpectMachineUnchanged(installed, "after the refusal");
    const std::vector<std::wstring> changed = installed.user.DifferencesTo(UserProductPicture());
    EXPECT_TRUE(changed.empty()) << "in the profile:\n" << Text(changed);
}

const RefusalCase kRefusalCases[] = {
    {"silent_update", Refused::SilentUpdate},
    {"title_screen", Refused::TitleScreen},
    {"silent_uninstall", Refused::SilentUninstall},
    {"uninstall_screen", Refused::UninstallScreen},
};

INSTANTIATE_TEST_SUITE_P(StandardUser, RefusedForAllUsers, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// The user's own installation, then an administrator's for all users: the
// administrator's run removes the per-user copy with the rows of that copy's
// uninstall document, without a window or a question, and ends; removing the
// installation for all users then leaves nothing of either. The copy's
// installer.exe lies where the user can write: a program planted there in its
// place is never started with the administrator's rights.
TEST_F(StandardUser, AnAdministratorsInstallationReplacesThePerUserOne) {
    const Pictures before;
    ASSERT_EQ(SilentInstall(), kExitSuccess) << Log();
    const std::wstring userDestination = UserDestination();
    ASSERT_TRUE(PathExists(userDestination + L"\\installer.exe"));
    // It writes its first argument to the file that collects opened pages.
    ASSERT_TRUE(CopyFileW(Program(L"url_recorder.exe").c_str(), (userDestination + L"\\installer.exe").c_str(), FALSE));
    const std::wstring machineDestination = DefaultMachineDestination();
    {
        const AdministratorTurn administrator;
        ASSERT_TRUE(administrator.Opened());
        RemoveTreeForTest(log_);
        EXPECT_EQ(SilentInstall(L"installer.exe"), kExitSuccess) << Log();
        EXPECT_TRUE(LogHas("destination: " + WideToUtf8(machineDestination))) << Log();
        EXPECT_TRUE(WaitUntilGone(userDestination, 30000)) << "the per-user copy is still there";
        EXPECT_TRUE(PathExists(machineDestination + L"\\ZanvoManager.exe"));
        EXPECT_EQ(ValueText(HKEY_LOCAL_MACHINE, kProductRegistryKey, L"Install_dir"), machineDestination);
        EXPECT_EQ(ValueText(HKEY_CURRENT_USER, kProductRegistryKey, L"Install_dir"), L"");
        EXPECT_EQ(ValueText(HKEY_CURRENT_USER, kProductRegistryKey, L"LocaleISO"), L"en");
        EXPECT_FALSE(PathExists(UserMenuFolder()));
        EXPECT_TRUE(PathExists(Global(L"ALL_USERS_START_MENU_PROGRAMS") + L"\\Zanvo Archiver\\Zanvo Archiver.lnk"));
        // The per-user uninstaller reported itself.
        EXPECT_TRUE(HasProductRequest("/uninstall?")) << Joined(ProductRequests());
        EXPECT_TRUE(FileLines(urls_).empty())
            << "the program in the user's folder was started, or the support page opened: " << Joined(FileLines(urls_));

        RemoveTreeForTest(log_);
        EXPECT_EQ(SilentUninstall(machineDestination), kExitSuccess) << Log();
        EXPECT_TRUE(WaitUntilGone(machineDestination, 30000));
    }
    std::vector<std::wstring> machineLeft = UnexpectedDifferences(before.machine, MachineWidePicture());
    // The demo's stand-in for the runtime installer logs its start beside
    // itself; the real one leaves nothing there.
    machineLeft.erase(std::remove_if(machineLeft.begin(), machineLeft.end(),
                                     [](const std::wstring& line) {
                                         return line.find(L" file " + VcredistPath() + L".log ") != std::wstring::npos;
                                     }),
                      machineLeft.end());
    EXPECT_TRUE(machineLeft.empty()) << "outside the profile:\n" << Text(machineLeft);
    const std::vector<std::wstring> userLeft = UnexpectedDifferences(before.user, UserProductPicture());
    EXPECT_TRUE(userLeft.empty()) << "in the profile:\n" << Text(userLeft);
}

}  // namespace
