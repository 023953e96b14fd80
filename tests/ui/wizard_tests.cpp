// The real wizard driven the way a person drives it: installer.exe (and, where
// Wine cannot be a standard user or answer a prompt, wizard_test_host, the
// same program with those seams) against the local vendor service, in this
// prefix, with the demo product.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/destination_choice.h"
#include "app/installer_state_loading.h"
#include "common/text_conversion.h"
#include "files/download_retries.h"
#include "resources/resource_ids.h"
#include "system/registry_access.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"
#include "tests/ui/wizard_machine.h"
#include "tools/gui-driver/gui_driver.h"
#include "ui/title_screen.h"

namespace {

constexpr DWORD kWaitMs = 15000;
constexpr DWORD kInstallMs = 120000;
const wchar_t kQuitQuestion[] = L"Are you sure you want to quit Zanvo Archiver Setup?";

std::wstring InstallerProgram() { return Program(L"installer.exe"); }
std::wstring TestHost() { return Program(L"wizard_test_host.exe"); }

// One run of the wizard; ended by force if it is still running at the end.
class Wizard {
public:
    explicit Wizard(const std::wstring& program, const std::wstring& arguments = std::wstring())
        : process_(Quoted(program) + (arguments.empty() ? L"" : L" " + arguments)) {
        main_ = WaitForTopWindow(process_.Id(), L"#32770", L"Zanvo Archiver", kWaitMs);
    }
    HWND Main() const { return main_; }
    DWORD Id() const { return process_.Id(); }
    HWND Control(int id) const { return FindControl(main_, id); }
    HWND WaitForControl(int id, DWORD timeoutMs = kWaitMs) const {
        HWND control = nullptr;
        WaitUntil(
            [&] {
                control = FindControl(main_, id);
                return control && IsWindowVisible(control);
            },
            timeoutMs);
        return control;
    }
    bool Checked(int id) const { return SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    bool Shown(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
    void Click(int id) const { ClickButton(Control(id)); }
    void Close() const { ClickCloseBox(main_); }
    bool Visible() const { return IsWindowVisible(main_) != FALSE; }
    bool Ends(DWORD timeoutMs, DWORD* code = nullptr) const { return process_.WaitForExit(timeoutMs, code); }
    bool Running() const { return process_.Running(); }

private:
    DrivenProcess process_;
    HWND main_ = nullptr;
};

class WizardTest : public WizardMachineTest {
protected:
    // Install pressed on the title screen; true once the wizard ended after
    // starting the product.
    static bool InstallThroughWizard(const Wizard& wizard) {
        wizard.Click(IDC_TITLE_NEXT);
        DWORD code = 1;
        return wizard.Ends(kInstallMs, &code) && code == 0 &&
               WaitUntil([] { return ProductStartedWithWelcome(); }, kWaitMs);
    }

    static std::wstring UninstallArguments(const std::wstring& extra) {
        return Quoted(DefaultMachineDestination() + L"\\uninstall.xml") + extra;
    }
    static std::wstring InstalledInstaller() { return DefaultMachineDestination() + L"\\installer.exe"; }
};

// The title screen in the states an existing installation and the user's
// rights put it in.
struct TitleCase {
    const char* name;
    bool admin;
    bool machineInstallation;  // the all-users folder is recorded
    bool userInstallation;     // a per-user folder is recorded
    int checkedRadio;
    bool radiosEnabled[3];
    bool integrationChecked;
    bool integrationEnabled;
    std::set<int> notices;  // of 1094, 1098, 1100 and 1102 (first lines of the pairs)
    const char* chooseText;  // "machine" or "" for the template's
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

const TitleCase kTitleCases[] = {
    {"title", true, false, false, IDC_TITLE_RADIO_PROGRAM_FILES, {true, false, true}, true, true,
     {IDC_TITLE_SETUP_WIZARD_0}, ""},
    {"title_update", true, true, false, IDC_TITLE_RADIO_CHOOSE, {false, false, false}, true, true,
     {IDC_TITLE_SETUP_WIZARD_0}, "machine"},
    {"title_admin_two_installations", true, true, true, IDC_TITLE_RADIO_CHOOSE, {false, false, false}, true, true,
     {IDC_TITLE_RED_TWO_COPIES_0}, "machine"},
    // An administrator moves a per-user installation to Program Files.
    {"title_admin_replaces_user_installation", true, false, true, IDC_TITLE_RADIO_CHOOSE, {false, false, false},
     true, true, {IDC_TITLE_SETUP_WIZARD_0}, "machine"},
};

class TitleStates : public WizardTest, public testing::WithParamInterface<TitleCase> {};

std::wstring UserDestination() { return LocalAppDataFolder() + L"\\Zanvo Archiver"; }

TEST_P(TitleStates, ShowTheDestinationOptionsAndNotices) {
    const TitleCase& c = GetParam();
    const std::wstring product = L"HKEY_LOCAL_MACHINE\\" + std::wstring(kProductRegistryKey);
    if (c.machineInstallation) {
        const std::wstring folder = DefaultMachineDestination();
        RegistryWriteValue(product, L"Install_Dir", REG_SZ, folder.c_str(),
                           static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    if (c.userInstallation) {
        const std::wstring folder = UserDestination();
        RegistryWriteValue(L"HKEY_CURRENT_USER\\" + std::wstring(kProductRegistryKey), L"Install_Dir", REG_SZ,
                           folder.c_str(), static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", c.admin ? L"1" : L"0");
    const Wizard wizard(TestHost());
    ASSERT_NE(wizard.Main(), nullptr);
    ASSERT_NE(wizard.WaitForControl(IDC_TITLE_NEXT), nullptr);

    const int radios[3] = {IDC_TITLE_RADIO_PROGRAM_FILES, IDC_TITLE_RADIO_APPDATA, IDC_TITLE_RADIO_CHOOSE};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(wizard.Checked(radios[i]), radios[i] == c.checkedRadio) << radios[i];
        EXPECT_EQ(wizard.Enabled(radios[i]), c.radiosEnabled[i]) << radios[i];
    }
    EXPECT_EQ(ReadText(wizard.Control(IDC_TITLE_RADIO_PROGRAM_FILES)), ProgramFilesFolder() + L"\\Zanvo Archiver");
    EXPECT_EQ(ReadText(wizard.Control(IDC_TITLE_RADIO_APPDATA)), UserDestination());
    const std::string choose = c.chooseText;
    if (choose == "machine") {
        EXPECT_EQ(ReadText(wizard.Control(IDC_TITLE_RADIO_CHOOSE)), DefaultMachineDestination());
    }
    for (int id : {IDC_TITLE_CHECK_EXTENSIONS, IDC_TITLE_CHECK_ASSOCIATIONS}) {
        EXPECT_EQ(wizard.Checked(id), c.integrationChecked) << id;
        EXPECT_EQ(wizard.Enabled(id), c.integrationEnabled) << id;
    }
    EXPECT_TRUE(wizard.Checked(IDC_TITLE_CHECK_STATS));
    const int pairs[4][2] = {{IDC_TITLE_RED_NOT_ADMIN, IDC_TITLE_RED_NOT_ADMIN2},
                             {IDC_TITLE_RED_LOCAL_INST_0, IDC_TITLE_RED_LOCAL_INST_1},
                             {IDC_TITLE_RED_TWO_COPIES_0, IDC_TITLE_RED_TWO_COPIES_1},
                             {IDC_TITLE_SETUP_WIZARD_0, IDC_TITLE_SETUP_WIZARD_1}};
    for (const auto& pair : pairs) {
        const bool expected = c.notices.count(pair[0]) != 0;
        EXPECT_EQ(wizard.Shown(pair[0]), expected) << pair[0];
        EXPECT_EQ(wizard.Shown(pair[1]), expected) << pair[1];
    }
    EXPECT_FALSE(TakeScreenshot(Utf8ToWide(c.name), wizard.Main()).empty());
}

INSTANTIATE_TEST_SUITE_P(Wizard, TitleStates, testing::ValuesIn(kTitleCases),
                         [](const testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST_F(WizardTest, AConfirmedQuitOnTheTitleScreenSendsTheCancelReport) {
    const Wizard wizard(InstallerProgram());
    ASSERT_NE(wizard.WaitForControl(IDC_TITLE_NEXT), nullptr);
    EXPECT_TRUE(WaitUntil([] { return HasProductRequest("/inst_launch?build_id=100&channel_id=925759&uid="); }, kWaitMs));

    PressKey(wizard.Control(IDC_TITLE_NEXT), VK_ESCAPE);
    MessageBoxInfo question = WaitForMessageBox(wizard.Id(), kWaitMs);
    EXPECT_EQ(question.text, kQuitQuestion);
    ASSERT_TRUE(AnswerMessageBox(question, IDNO));
    EXPECT_TRUE(wizard.Running());
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));

    wizard.Close();
    question = WaitForMessageBox(wizard.Id(), kWaitMs);
    EXPECT_EQ(question.text, kQuitQuestion);
    ASSERT_TRUE(AnswerMessageBox(question, IDYES));
    DWORD code = 1;
    EXPECT_TRUE(wizard.Ends(kWaitMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(HasProductRequest("/inst_cancel?build_id=100&channel_id=925759&uid=", "&usage=titli&extradata=D"))
        << Joined(ProductRequests());
    EXPECT_FALSE(PathExists(DefaultMachineDestination()));
}

TEST_F(WizardTest, TheLicenceOpensFromTheTitleScreenAndCannotBeEdited) {
    const Wizard wizard(InstallerProgram());
    ASSERT_NE(wizard.WaitForControl(IDC_TITLE_LICENSE_LINK), nullptr);
    ClickControl(wizard.Control(IDC_TITLE_LICENSE_LINK));
    HWND licence = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            HWND found = WaitForTopWindow(wizard.Id(), L"#32770", L"Zanvo Archiver", 0);
            licence = found != wizard.Main() && found && FindControl(found, IDC_LICENSE_TEXT) ? found : nullptr;
            return licence != nullptr;
        },
        kWaitMs));
    const HWND text = FindControl(licence, IDC_LICENSE_TEXT);
    const std::wstring licenceText = ReadText(text);
    EXPECT_NE(licenceText.find(L"Kelvarion Ltd"), std::wstring::npos);
    EXPECT_NE(licenceText.find(L"Redistribution and use"), std::wstring::npos);
    EXPECT_FALSE(TakeScreenshot(L"licence", licence).empty());
    ClickControl(text);
    TypeText(text, L"typed");
    EXPECT_EQ(ReadText(text), licenceText);
    ClickButton(FindControl(licence, IDC_LICENSE_CANCEL));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(licence); }, kWaitMs));
    EXPECT_TRUE(wizard.Running());
}

TEST_F(WizardTest, InstallsInTheBackgroundStartsTheProductAndUninstallsWithoutAsking) {
    const MachineSnapshot before = ProductPicture();
    // The main package arrives slowly, so that the progress screen is seen.
    const std::wstring hash = DefineRoute(ServiceBaseUrl(), Utf8ToWide(kPackages[2]),
                                          L"package=main_zanvo.zip&drip=65536:400");
    ASSERT_EQ(hash.size(), 64u);
    const Wizard wizard(InstallerProgram());
    ASSERT_NE(wizard.WaitForControl(IDC_TITLE_NEXT), nullptr);
    wizard.Click(IDC_TITLE_NEXT);
    ASSERT_NE(wizard.WaitForControl(IDC_PROGRESS_BACKGROUND), nullptr);
    EXPECT_TRUE(WaitUntil([] { return HasProductRequest(kPackages[2]); }, kWaitMs));
    EXPECT_FALSE(TakeScreenshot(L"install_progress", wizard.Main()).empty());

    // While it installs, closing only hides the wizard to the tray, without a
    // question; a press on the icon brings it back. So does Background.
    for (const bool background : {false, true}) {
        if (background) {
            wizard.Click(IDC_PROGRESS_BACKGROUND);
        } else {
            wizard.Close();
        }
        EXPECT_TRUE(WaitUntil([&] { return !wizard.Visible(); }, kWaitMs)) << background;
        EXPECT_EQ(WaitForMessageBox(wizard.Id(), 0).window, nullptr);
        ASSERT_NE(WaitForTopWindow(wizard.Id(), L"TA_TrayNotifyWindow", nullptr, kWaitMs, true), nullptr);
        ASSERT_TRUE(ClickTrayIcon());
        EXPECT_TRUE(WaitUntil([&] { return wizard.Visible(); }, kWaitMs)) << background;
    }

    DWORD code = 1;
    ASSERT_TRUE(wizard.Ends(kInstallMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(WaitUntil([] { return ProductStartedWithWelcome(); }, kWaitMs)) << ReadFileBytes(ProductLog());
    EXPECT_TRUE(HasProductRequest("/inst_start?"));
    EXPECT_TRUE(HasProductRequest("/inst_complete?"));
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));
    CloseProduct();

    // The uninstall entry's command with "/noask": no click, and the
    // support page opens at the end.
    const Wizard uninstaller(InstalledInstaller(), UninstallArguments(L" /noask"));
    ASSERT_NE(uninstaller.WaitForControl(IDC_UNINSTALL_OK, kInstallMs), nullptr);
    EXPECT_EQ(ReadText(uninstaller.Control(IDC_UNINSTALL_DONE_TEXT)), L"Zanvo Archiver has been successfully uninstalled.");
    EXPECT_TRUE(WaitUntil([&] { return !Urls().empty(); }, kWaitMs));
    EXPECT_EQ(Urls(), std::vector<std::string>{WideToUtf8(ServiceBaseUrl()) + "/support.jsp?src=uninstall"});
    uninstaller.Click(IDC_UNINSTALL_OK);
    EXPECT_TRUE(uninstaller.Ends(kWaitMs, &code));
    EXPECT_TRUE(WaitUntilGone(DefaultMachineDestination(), 30000));
    const std::vector<std::wstring> left = UnexpectedDifferences(before, ProductPicture());
    EXPECT_TRUE(left.empty()) << WideToUtf8(SnapshotText(left));
}

TEST_F(WizardTest, UninstallAsksFirstAndOpensNoPageWhenTheBoxIsCleared) {
    // Both runs write the log they are asked for.
    const std::wstring log = folder_ / L"setup log.txt";
    const std::wstring logArgument = L" /log=" + Quoted(log);
    {
        const Wizard wizard(InstallerProgram(), logArgument);
        ASSERT_NE(wizard.WaitForControl(IDC_TITLE_NEXT), nullptr);
        ASSERT_TRUE(InstallThroughWizard(wizard));
        CloseProduct();
    }
    const std::string installLog = ReadFileBytes(log);
    for (const char* line : {"install document: ", "status: action:", "install result: 0 (success)"}) {
        EXPECT_NE(installLog.find(line), std::string::npos) << line << "\n" << installLog;
    }
    EXPECT_EQ(installLog.find("undo result"), std::string::npos) << installLog;
    const Wizard uninstaller(InstalledInstaller(), UninstallArguments(logArgument));
    ASSERT_NE(uninstaller.WaitForControl(IDC_UNINSTALL_START), nullptr);
    EXPECT_TRUE(uninstaller.Checked(IDC_UNINSTALL_LEAVE_MESSAGE));
    EXPECT_FALSE(uninstaller.Shown(IDC_UNINSTALL_RED_NOT_ADMIN));
    EXPECT_FALSE(uninstaller.Shown(IDC_UNINSTALL_OK));
    EXPECT_FALSE(TakeScreenshot(L"uninstall", uninstaller.Main()).empty());
    // Nothing happens until the button is pressed.
    EXPECT_FALSE(WaitUntil([] { return !PathExists(DefaultMachineDestination() + L"\\ZanvoManager.exe"); }, 1000));

    uninstaller.Click(IDC_UNINSTALL_LEAVE_MESSAGE);
    EXPECT_TRUE(WaitUntil([&] { return !uninstaller.Checked(IDC_UNINSTALL_LEAVE_MESSAGE); }, kWaitMs));
    uninstaller.Click(IDC_UNINSTALL_START);
    ASSERT_NE(uninstaller.WaitForControl(IDC_UNINSTALL_OK, kInstallMs), nullptr);
    EXPECT_FALSE(uninstaller.Shown(IDC_UNINSTALL_START));
    EXPECT_FALSE(TakeScreenshot(L"uninstall_done", uninstaller.Main()).empty());
    // Enter reaches OK, the only default button left.
    PressKey(uninstaller.Control(IDC_UNINSTALL_OK), VK_RETURN);
    EXPECT_TRUE(uninstaller.Ends(kWaitMs));
    EXPECT_TRUE(WaitUntilGone(DefaultMachineDestination(), 30000));
    EXPECT_TRUE(Urls().empty());
    EXPECT_NE(ReadFileBytes(log).find("uninstall result: 0 (success)"), std::string::npos) << ReadFileBytes(log);
}

TEST_F(WizardTest, TheHelpBoxListsTheSwitchesAndNothingElseHappens) {
    const DrivenProcess process(Quoted(InstallerProgram()) + L" /?");
    const MessageBoxInfo box = WaitForMessageBox(process.Id(), kWaitMs);
    EXPECT_EQ(box.caption, L"Zanvo Archiver Setup");
    for (const wchar_t* word : {L"/silent", L"/allusers", L"/currentuser", L"/dir=FOLDER", L"/noext", L"/noassoc",
                                L"/nostats", L"/log=FILE", L"3010"}) {
        EXPECT_NE(box.text.find(word), std::wstring::npos) << WideToUtf8(word);
    }
    EXPECT_FALSE(TakeScreenshot(L"help", box.window).empty());
    ASSERT_TRUE(AnswerMessageBox(box, IDOK));
    DWORD code = 1;
    EXPECT_TRUE(process.WaitForExit(kWaitMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(HasProductRequest("/inst_launch"));
}

// Install pressed while the main package is refused: the connection question
// is answered Cancel, the error is shown with the name of the run's log, the
// undo document runs and the wizard ends.
void InstallWithTheMainPackageRefused() {
    Route(kPackages[2], L"status=404&text=not%20here");
    const Wizard wizard(InstallerProgram());
    ASSERT_NE(wizard.WaitForControl(IDC_TITLE_NEXT), nullptr);
    wizard.Click(IDC_TITLE_NEXT);

    const MessageBoxInfo question = WaitForMessageBox(wizard.Id(), kInstallMs);
    EXPECT_EQ(question.text, kConnectionQuestionText);
    ASSERT_TRUE(AnswerMessageBox(question, IDCANCEL));
    const MessageBoxInfo error = WaitForMessageBox(wizard.Id(), kInstallMs);
    EXPECT_EQ(error.caption, L"Error");
    const size_t named = error.text.find(L"\n\n");
    ASSERT_NE(named, std::wstring::npos) << WideToUtf8(error.text);
    EXPECT_EQ(error.text.substr(0, named), L"server refused the download");
    const std::wstring log = error.text.substr(named + 2);
    EXPECT_TRUE(std::regex_match(WideToUtf8(log),
                                 std::regex(R"(.*\\Zanvo Archiver Setup \d{4}-\d\d-\d\d \d\d-\d\d-\d\d( \(\d+\))?\.log)")))
        << WideToUtf8(log);
    EXPECT_NE(ReadFileBytes(log).find("; result -8 (server refused the download)"), std::string::npos) << ReadFileBytes(log);
    EXPECT_FALSE(TakeScreenshot(L"error_names_the_log", error.window).empty());
    ASSERT_TRUE(AnswerMessageBox(error, IDOK));

    DWORD code = 1;
    ASSERT_TRUE(wizard.Ends(kInstallMs, &code));
    EXPECT_EQ(code, 0u);
}

TEST_F(WizardTest, AFailedDownloadShowsTheErrorRollsBackAndQuits) {
    const MachineSnapshot before = ProductPicture();
    ASSERT_NO_FATAL_FAILURE(InstallWithTheMainPackageRefused());
    EXPECT_FALSE(ProductStartedWithWelcome());
    EXPECT_TRUE(HasProductRequest("/inst_cancel?", "&usage=inpri&extradata=cntni")) << Joined(ProductRequests());
    const std::vector<std::wstring> left = UnexpectedDifferences(before, ProductPicture());
    EXPECT_TRUE(left.empty()) << WideToUtf8(SnapshotText(left));
}

// An update whose download fails is undone, and the installation it was to
// replace is back as it was, byte for byte.
TEST_F(WizardTest, AFailedUpdateLeavesThePreviousInstallationAsItWas) {
    ASSERT_EQ(RunToEnd(InstallerProgram(), L"/silent"), 0);
    const MachineSnapshot previous = ProductPicture(true);
    ASSERT_NO_FATAL_FAILURE(InstallWithTheMainPackageRefused());
    EXPECT_FALSE(ProductStartedWithWelcome());
    const std::vector<std::wstring> changed = previous.DifferencesTo(ProductPicture(true));
    EXPECT_TRUE(changed.empty()) << WideToUtf8(SnapshotText(changed));
}

// An installation that must finish at the next restart (a file in the
// destination is in use) ends on the finish screen.
struct FinishCase {
    const char* name;
    int choice;  // the radio button pressed before Finish; 0: the window is closed instead
    bool restart;
};

void PrintTo(const FinishCase& c, std::ostream* out) { *out << c.name; }

const FinishCase kFinishCases[] = {
    {"reboot_now", IDC_FINISH_REBOOT_NOW, true},
    {"reboot_later", IDC_FINISH_REBOOT_LATER, false},
    {"closed", 0, false},
};

class FinishScreen : public WizardTest, public testing::WithParamInterface<FinishCase> {};

TEST_P(FinishScreen, EndsTheProgramAndRestartsOnlyWhenAsked) {
    const FinishCase& c = GetParam();
    std::unique_ptr<RunningProgram> inUse = HoldInstallerCopyInUse(DefaultMachineDestination());

    const Wizard wizard(TestHost());
    ASSERT_NE(wizard.WaitForControl(IDC_TITLE_NEXT), nullptr);
    wizard.Click(IDC_TITLE_NEXT);
    ASSERT_TRUE(WaitUntil([&] { return FindControl(wizard.Main(), IDC_FINISH_INSTRUCTIONS) || !wizard.Running(); },
                          kInstallMs));
    ASSERT_TRUE(wizard.Running()) << "the installation ended without the finish screen";
    // The screen's controls exist before it has set them up.
    EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(IDC_FINISH_REBOOT_NOW); }, kWaitMs));
    if (c.restart) {
        EXPECT_FALSE(TakeScreenshot(L"finish_reboot", wizard.Main()).empty());
    }
    if (c.choice) {
        wizard.Click(c.choice);
        EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(c.choice); }, kWaitMs));
        wizard.Click(IDC_FINISH_BUTTON);
    } else {
        wizard.Close();
    }
    DWORD code = 1;
    EXPECT_TRUE(wizard.Ends(kWaitMs, &code)) << "no question on the finish screen";
    EXPECT_EQ(code, 0u);
    inUse.reset();
    const std::vector<std::string> events = Events();
    const bool restarted = std::find(events.begin(), events.end(), "restart 18") != events.end();
    EXPECT_EQ(restarted, c.restart);
    EXPECT_FALSE(ProductStartedWithWelcome());
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));
}

INSTANTIATE_TEST_SUITE_P(Wizard, FinishScreen, testing::ValuesIn(kFinishCases),
                         [](const testing::TestParamInfo<FinishCase>& info) { return std::string(info.param.name); });

}  // namespace
