// The real wizard under a person's keyboard and mouse: every screen's keys,
// where the focus is after each step, and what the screen answers. Keys go
// through the system's input queue to whatever has the focus and clicks land
// at a control's place on the screen (gui_driver.h); nothing is posted to a
// control. Each step is pictured as screenshots/keys_*.png.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/installer_state_loading.h"
#include "common/text_conversion.h"
#include "resources/resource_ids.h"
#include "system/registry_access.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"
#include "tests/ui/wizard_machine.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

constexpr DWORD kWaitMs = 15000;
constexpr DWORD kInstallMs = 120000;
// How long a key that must change nothing is watched.
constexpr DWORD kQuietMs = 1500;
const wchar_t kQuitQuestion[] = L"Are you sure you want to quit Zanvo Archiver Setup?";

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One run of the wizard (wizard_test_host, installer.exe with the seams) as a
// person sees it: the focused control, what is shown, and their keys.
class KeyedWizard {
public:
    explicit KeyedWizard(const std::wstring& arguments = std::wstring())
        : process_(Quoted(Program(L"wizard_test_host.exe")) + (arguments.empty() ? L"" : L" " + arguments)) {
        main_ = WaitForTopWindow(process_.Id(), L"#32770", L"Zanvo Archiver", kWaitMs);
    }

    HWND Main() const { return main_; }
    DWORD Id() const { return process_.Id(); }
    HWND Control(int id) const { return FindControl(main_, id); }
    bool Shown(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
    bool Enabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
    bool Checked(int id) const { return IsDlgButtonChecked(GetParent(Control(id)), id) == BST_CHECKED; }
    bool Visible() const { return IsWindowVisible(main_) != FALSE; }
    bool WaitShown(int id, DWORD timeoutMs = kWaitMs) const {
        return WaitUntil([&] { return Control(id) && Shown(id); }, timeoutMs);
    }
    int Focus() const { return FocusedId(main_); }
    // True once the control has the focus; the last focus goes to the failure message.
    testing::AssertionResult FocusComesTo(int id) const {
        if (WaitUntil([&] { return Focus() == id; }, kWaitMs)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "the focus is on " << Focus() << ", not on " << id;
    }

    void Press(UINT key) const { PressKey(main_, key); }
    void Press(const std::vector<UINT>& keys) const { PressKeys(main_, keys); }
    bool Ends(DWORD timeoutMs, DWORD* code = nullptr) const { return process_.WaitForExit(timeoutMs, code); }
    testing::AssertionResult EndsWithZero(DWORD timeoutMs = kWaitMs) const {
        DWORD code = 1;
        if (!Ends(timeoutMs, &code)) {
            return testing::AssertionFailure() << "still running, the focus on " << Focus();
        }
        return code == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << "exit code " << code;
    }
    // The quit question, answered with a key on the keyboard.
    testing::AssertionResult AnswerQuitQuestion(UINT key) const {
        const MessageBoxInfo question = Question();
        if (!question.window || question.text != kQuitQuestion) {
            return testing::AssertionFailure() << "no quit question but \"" << WideToUtf8(question.text) << "\"";
        }
        PressKey(question.window, key);
        if (!WaitUntil([&] { return !IsWindow(question.window); }, kWaitMs)) {
            return testing::AssertionFailure() << "the question stayed";
        }
        return testing::AssertionSuccess();
    }
    bool Running() const { return process_.Running(); }
    // The quit question, or a box with a null window when none came.
    MessageBoxInfo Question(DWORD timeoutMs = kWaitMs) const { return WaitForMessageBox(process_.Id(), timeoutMs); }
    void Picture(const std::string& name) const {
        EXPECT_FALSE(TakeScreenshot(L"keys_" + Utf8ToWide(name), main_).empty()) << name;
    }

private:
    DrivenProcess process_;
    HWND main_ = nullptr;
};

// A key in a message box goes to the box, which is in front.
void PressInBox(const MessageBoxInfo& box, UINT key) { PressKey(box.window, key); }

class KeyboardTest : public WizardMachineTest {};

// ---------------------------------------------------------------- title screen

// A standard user's title screen is in standard_user_tests, on his own machine.
struct TabCase {
    const char* name;
    bool machineInstallation;  // an update: the destination is fixed
    std::vector<int> forward;  // where each Tab from Install takes the focus
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

const TabCase kTabCases[] = {
    {"administrator",
     false,
     {IDC_TITLE_LICENSE_LINK, IDC_TITLE_RADIO_PROGRAM_FILES, IDC_TITLE_CHECK_EXTENSIONS, IDC_TITLE_CHECK_ASSOCIATIONS,
      IDC_TITLE_CHECK_STATS, IDC_TITLE_NEXT}},
    {"update", true,
     {IDC_TITLE_LICENSE_LINK, IDC_TITLE_CHECK_EXTENSIONS, IDC_TITLE_CHECK_ASSOCIATIONS, IDC_TITLE_CHECK_STATS,
      IDC_TITLE_NEXT}},
};

class TitleTabOrder : public KeyboardTest, public testing::WithParamInterface<TabCase> {};

TEST_P(TitleTabOrder, StartsOnInstallAndGoesRoundTheEnabledControls) {
    const TabCase& c = GetParam();
    if (c.machineInstallation) {
        const std::wstring folder = DefaultMachineDestination();
        RegistryWriteValue(L"HKEY_LOCAL_MACHINE\\" + std::wstring(kProductRegistryKey), L"Install_Dir", REG_SZ,
                           folder.c_str(), static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_TITLE_NEXT));
    EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_TITLE_NEXT)));
    wizard.Picture(std::string("title_") + c.name);

    std::vector<int> passed;
    const std::vector<int> last(c.forward.begin(), c.forward.end() - 1);
    EXPECT_TRUE(TabTo(wizard.Control(last.back()), &passed)) << "passed " << testing::PrintToString(passed);
    EXPECT_EQ(passed, last);
    wizard.Picture(std::string("title_") + c.name + "_tab_last");
    passed.clear();
    EXPECT_TRUE(TabTo(wizard.Control(IDC_TITLE_NEXT), &passed));
    EXPECT_EQ(passed, std::vector<int>{IDC_TITLE_NEXT});
    // Shift+Tab walks the same way back.
    passed.clear();
    EXPECT_TRUE(TabTo(wizard.Control(c.forward.front()), &passed, true));
    std::vector<int> backward(c.forward.rbegin() + 1, c.forward.rend());
    EXPECT_EQ(passed, backward);
    // The default button stays the default wherever the focus went.
    EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_TITLE_NEXT)));
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleTabOrder, testing::ValuesIn(kTabCases),
                         [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, SpaceTogglesTheFocusedCheckBoxAndNothingElse) {
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    for (int id : {IDC_TITLE_CHECK_STATS, IDC_TITLE_CHECK_EXTENSIONS, IDC_TITLE_CHECK_ASSOCIATIONS}) {
        ASSERT_TRUE(TabTo(wizard.Control(id))) << id;
        ASSERT_TRUE(wizard.Checked(id)) << id;
        wizard.Press(VK_SPACE);
        EXPECT_TRUE(WaitUntil([&] { return !wizard.Checked(id); }, kWaitMs)) << id;
        EXPECT_EQ(wizard.Focus(), id);
    }
    wizard.Picture("title_boxes_cleared");
    wizard.Press(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(IDC_TITLE_CHECK_ASSOCIATIONS); }, kWaitMs));
    EXPECT_FALSE(wizard.Checked(IDC_TITLE_CHECK_STATS));
    EXPECT_FALSE(wizard.Checked(IDC_TITLE_CHECK_EXTENSIONS));
    EXPECT_TRUE(wizard.Checked(IDC_TITLE_RADIO_PROGRAM_FILES));
    EXPECT_TRUE(wizard.Running());
}

TEST_F(KeyboardTest, ArrowsInTheDestinationsSkipTheDisabledOneAndThePickerCancelsWithEscape) {
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    ASSERT_TRUE(TabTo(wizard.Control(IDC_TITLE_RADIO_PROGRAM_FILES)));
    ASSERT_FALSE(wizard.Enabled(IDC_TITLE_RADIO_APPDATA));
    wizard.Press(VK_DOWN);
    // "Select another folder..." opens the folder picker at once.
    HWND picker = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
            picker = GetLastActivePopup(wizard.Main());
            return picker && picker != wizard.Main() && IsWindowVisible(picker);
        },
        kWaitMs));
    EXPECT_FALSE(TakeScreenshot(L"keys_title_folder_picker", picker).empty());
    PressKey(picker, VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(picker) || !IsWindowVisible(picker); }, kWaitMs));
    EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(IDC_TITLE_RADIO_PROGRAM_FILES); }, kWaitMs));
    EXPECT_FALSE(wizard.Checked(IDC_TITLE_RADIO_CHOOSE));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_TITLE_RADIO_PROGRAM_FILES));
    wizard.Picture("title_picker_cancelled");
}

// The licence: opened with the mouse or from the keyboard (Tab to the link,
// then Enter or Space), closed with each key a person may use, and the focus
// is back where it was afterwards.
struct LicenceCase {
    const char* name;
    std::vector<UINT> keys;  // empty: the close box
    UINT opening = 0;        // 0: a click on the link
};

TEST_F(KeyboardTest, TheLicenceClosesWithEveryKeyAndGivesTheFocusBack) {
    const LicenceCase cases[] = {
        {"escape", {VK_ESCAPE}},   {"enter", {VK_RETURN}}, {"space", {VK_SPACE}},
        {"alt_c", {VK_MENU, 'C'}}, {"c", {'C'}},           {"close_box", {}},
        {"opened_with_enter", {VK_ESCAPE}, VK_RETURN},     {"opened_with_space", {VK_ESCAPE}, VK_SPACE},
    };
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_LICENSE_LINK));
    for (const LicenceCase& c : cases) {
        const int home = c.opening ? IDC_TITLE_LICENSE_LINK : IDC_TITLE_NEXT;
        if (c.opening) {
            // Round the screen with Tab until the link has the focus.
            for (int tab = 0; tab < 8 && wizard.Focus() != IDC_TITLE_LICENSE_LINK; ++tab) {
                const int before = wizard.Focus();
                wizard.Press(VK_TAB);
                WaitUntil([&] { return wizard.Focus() != before; }, kWaitMs);
            }
            ASSERT_TRUE(wizard.FocusComesTo(IDC_TITLE_LICENSE_LINK)) << c.name;
            wizard.Picture(std::string("title_link_focused"));
            wizard.Press(c.opening);
        } else {
            ClickControl(wizard.Control(IDC_TITLE_LICENSE_LINK));
        }
        HWND licence = nullptr;
        ASSERT_TRUE(WaitUntil(
            [&] {
                HWND popup = GetLastActivePopup(wizard.Main());
                licence = popup != wizard.Main() && popup && FindControl(popup, IDC_LICENSE_TEXT) ? popup : nullptr;
                return licence != nullptr;
            },
            kWaitMs))
            << c.name;
        EXPECT_TRUE(WaitUntil([&] { return FocusedId(licence) == IDC_LICENSE_CANCEL; }, kWaitMs))
            << c.name << ": focus on " << FocusedId(licence);
        if (c.keys.empty()) {
            EXPECT_FALSE(TakeScreenshot(L"keys_licence", licence).empty());
            EXPECT_TRUE(ClickCloseBox(licence));
        } else {
            PressKeys(licence, c.keys);
        }
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(licence); }, kWaitMs)) << c.name;
        EXPECT_TRUE(wizard.FocusComesTo(home)) << c.name;
    }
    EXPECT_TRUE(wizard.Running());
}

TEST_F(KeyboardTest, EscapeAndTheCloseBoxAskAndTheQuestionAnswersKeys) {
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    EXPECT_TRUE(WaitUntil([] { return HasProductRequest("/inst_launch?"); }, kWaitMs));
    ASSERT_TRUE(TabTo(wizard.Control(IDC_TITLE_CHECK_ASSOCIATIONS)));

    wizard.Press(VK_ESCAPE);
    MessageBoxInfo question = wizard.Question();
    ASSERT_NE(question.window, nullptr);
    EXPECT_EQ(question.text, kQuitQuestion);
    EXPECT_FALSE(TakeScreenshot(L"keys_title_quit_question", question.window).empty());
    // Escape on the question never quits (Windows ignores it in a Yes/No
    // box, Wine's box takes it for No); N is No.
    PressInBox(question, VK_ESCAPE);
    EXPECT_FALSE(WaitUntil([&] { return !wizard.Running(); }, kQuietMs));
    if (IsWindow(question.window)) {
        PressInBox(question, 'N');
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question.window); }, kWaitMs));
    }
    EXPECT_TRUE(wizard.FocusComesTo(IDC_TITLE_CHECK_ASSOCIATIONS));
    wizard.Press(VK_ESCAPE);
    EXPECT_TRUE(wizard.AnswerQuitQuestion('N'));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_TITLE_CHECK_ASSOCIATIONS));
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));

    ASSERT_TRUE(ClickCloseBox(wizard.Main()));
    // Yes is the question's default button.
    EXPECT_TRUE(wizard.AnswerQuitQuestion(VK_RETURN));
    EXPECT_TRUE(wizard.EndsWithZero());
    EXPECT_TRUE(HasProductRequest("/inst_cancel?", "&usage=titli")) << Joined(ProductRequests());
}

// Enter presses Install from whichever control the focus is on; the progress
// screen then holds the focus on its Background button.
class TitleEnter : public KeyboardTest, public testing::WithParamInterface<int> {};

TEST_P(TitleEnter, StartsTheInstallationFromAnyControl) {
    const int control = GetParam();
    // The packages come slowly: the progress screen stays while it is looked at.
    for (const char* package : kPackages) {
        Route(package, L"size=1048576&drip=4096:500");
    }
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    ASSERT_TRUE(TabTo(wizard.Control(control)));
    wizard.Press(VK_RETURN);
    ASSERT_TRUE(wizard.WaitShown(IDC_PROGRESS_BACKGROUND)) << "Enter on " << control;
    EXPECT_TRUE(wizard.FocusComesTo(IDC_PROGRESS_BACKGROUND));
    if (control == IDC_TITLE_NEXT) {
        wizard.Picture("progress_focus");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, TitleEnter,
                         testing::Values(IDC_TITLE_NEXT, IDC_TITLE_RADIO_PROGRAM_FILES, IDC_TITLE_CHECK_EXTENSIONS,
                                         IDC_TITLE_CHECK_ASSOCIATIONS, IDC_TITLE_CHECK_STATS));

// ------------------------------------------------------------- progress screen

TEST_F(KeyboardTest, TheProgressScreenHidesToTheTrayForEveryQuitAndIgnoresEnter) {
    // The main package takes half a minute: long enough for every way of hiding.
    Route(kPackages[2], L"package=main_zanvo.zip&drip=16384:400");
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    wizard.Press(VK_RETURN);
    ASSERT_TRUE(wizard.WaitShown(IDC_PROGRESS_BACKGROUND));
    ASSERT_TRUE(wizard.FocusComesTo(IDC_PROGRESS_BACKGROUND));
    EXPECT_TRUE(WaitUntil([] { return HasProductRequest(kPackages[2]); }, kInstallMs));
    wizard.Picture("progress");

    // Enter finds the progress bar first, whose command the screen ignores.
    wizard.Press(VK_RETURN);
    EXPECT_FALSE(WaitUntil([&] { return !wizard.Visible() || wizard.Question(0).window; }, kQuietMs));
    EXPECT_EQ(wizard.Focus(), IDC_PROGRESS_BACKGROUND);

    struct Hide {
        const char* name;
        std::function<void()> act;
    };
    const Hide hides[] = {
        {"escape", [&] { wizard.Press(VK_ESCAPE); }},
        {"space on Background", [&] { wizard.Press(VK_SPACE); }},
        {"close box", [&] { EXPECT_TRUE(ClickCloseBox(wizard.Main())); }},
        {"minimise box", [&] { EXPECT_TRUE(ClickMinimizeBox(wizard.Main())); }},
        {"click on Background", [&] { ClickButton(wizard.Control(IDC_PROGRESS_BACKGROUND)); }},
    };
    for (const Hide& hide : hides) {
        hide.act();
        EXPECT_TRUE(WaitUntil([&] { return !wizard.Visible(); }, kWaitMs)) << hide.name;
        EXPECT_EQ(wizard.Question(0).window, nullptr) << hide.name;
        // A press on the icon in the notification area brings it back.
        ASSERT_TRUE(ClickTrayIcon()) << hide.name;
        EXPECT_TRUE(WaitUntil([&] { return wizard.Visible() && !IsIconic(wizard.Main()); }, kWaitMs)) << hide.name;
        EXPECT_TRUE(wizard.FocusComesTo(IDC_PROGRESS_BACKGROUND)) << hide.name;
    }
    ASSERT_TRUE(wizard.EndsWithZero(kInstallMs));
    EXPECT_TRUE(WaitUntil([] { return ProductStartedWithWelcome(); }, kWaitMs));
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));
}

TEST_F(KeyboardTest, AFailedDownloadIsAnsweredWithKeysAndRolledBack) {
    Route(kPackages[2], L"status=404&text=not%20here");
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    wizard.Press(VK_RETURN);
    // Retry or Cancel: Escape is Cancel.
    const MessageBoxInfo question = wizard.Question(kInstallMs);
    ASSERT_NE(question.window, nullptr);
    PressInBox(question, VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(question.window); }, kWaitMs));
    const MessageBoxInfo error = wizard.Question(kInstallMs);
    ASSERT_NE(error.window, nullptr);
    EXPECT_EQ(error.caption, L"Error");
    PressInBox(error, VK_RETURN);
    ASSERT_TRUE(wizard.EndsWithZero(kInstallMs));
    EXPECT_TRUE(HasProductRequest("/inst_cancel?", "&usage=inpri&extradata=cntni")) << Joined(ProductRequests());
    EXPECT_FALSE(PathExists(DefaultMachineDestination() + L"\\ZanvoManager.exe"));
}

// --------------------------------------------------------------- finish screen

struct FinishKeyCase {
    const char* name;
    bool later;              // Tab to the choices and Down to "later" first
    std::vector<UINT> keys;  // what ends the screen
    bool restart;
};

void PrintTo(const FinishKeyCase& c, std::ostream* out) { *out << c.name; }

const FinishKeyCase kFinishKeyCases[] = {
    {"enter_reboot_now", false, {VK_RETURN}, true},
    {"enter_reboot_later", true, {VK_RETURN}, false},
    {"alt_f", false, {VK_MENU, 'F'}, true},
    {"escape", false, {VK_ESCAPE}, false},
};

class FinishKeys : public KeyboardTest, public testing::WithParamInterface<FinishKeyCase> {};

TEST_P(FinishKeys, EndTheProgramAndRestartOnlyWhenChosen) {
    const FinishKeyCase& c = GetParam();
    std::unique_ptr<RunningProgram> inUse = HoldInstallerCopyInUse(DefaultMachineDestination());
    const KeyedWizard wizard;
    ASSERT_TRUE(wizard.WaitShown(IDC_TITLE_NEXT));
    wizard.Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return wizard.Control(IDC_FINISH_INSTRUCTIONS) || !wizard.Running(); }, kInstallMs));
    ASSERT_TRUE(wizard.Running()) << "the installation ended without the finish screen";
    EXPECT_TRUE(wizard.FocusComesTo(IDC_FINISH_BUTTON));
    EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_FINISH_BUTTON)));
    if (c.later) {
        ASSERT_TRUE(TabTo(wizard.Control(IDC_FINISH_REBOOT_NOW)));
        wizard.Press(VK_DOWN);
        EXPECT_TRUE(WaitUntil([&] { return wizard.Checked(IDC_FINISH_REBOOT_LATER); }, kWaitMs));
        EXPECT_FALSE(wizard.Checked(IDC_FINISH_REBOOT_NOW));
        EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_FINISH_BUTTON)));
    }
    wizard.Picture(std::string("finish_") + c.name);
    wizard.Press(c.keys);
    EXPECT_TRUE(wizard.EndsWithZero()) << "no question on the finish screen";
    inUse.reset();
    EXPECT_EQ(Contains(Events(), "restart 18"), c.restart);
    EXPECT_FALSE(HasProductRequest("/inst_cancel"));
}

INSTANTIATE_TEST_SUITE_P(Keys, FinishKeys, testing::ValuesIn(kFinishKeyCases),
                         [](const testing::TestParamInfo<FinishKeyCase>& info) {
                             return std::string(info.param.name);
                         });

// ------------------------------------------------------------ uninstall screen

// An uninstall document of the test's own: empty (done at once) or one slow
// download from the local service, so that the run can be watched.
class UninstallRun {
public:
    UninstallRun(const TempDir& folder, int slowSeconds) : script_(folder / L"uninstall.xml") {
        std::string xml;
        if (slowSeconds > 0) {
            const std::wstring path = L"/keys-slow-" + std::to_wstring(GetTickCount64()) + L".bin";
            Route(WideToUtf8(path).c_str(),
                  (L"size=" + std::to_wstring(slowSeconds * 4 * 1024) + L"&drip=1024:250").c_str());
            xml = "<install><package name='p'><downloadfile src='" + WideToUtf8(ServiceBaseUrl() + path) + "' dst='" +
                  WideToUtf8(folder / L"slow.bin") + "'/></package></install>";
        }
        WriteFileBytes(script_, xml);
    }
    std::wstring Arguments() const { return Quoted(script_); }

private:
    std::wstring script_;
};

struct UninstallKeyCase {
    const char* name;
    bool clearBoxFirst;          // Tab to the check box and Space it off
    UINT start;                  // the key that starts the run
    std::vector<UINT> end;       // the keys that end the program after Done
    bool askedAtEnd;             // the end keys raise the quit question, answered Yes with Enter
};

void PrintTo(const UninstallKeyCase& c, std::ostream* out) { *out << c.name; }

const UninstallKeyCase kUninstallKeyCases[] = {
    {"enter_enter", false, VK_RETURN, {VK_RETURN}, false},
    {"space_space", false, VK_SPACE, {VK_SPACE}, false},
    {"box_cleared_enter_escape", true, VK_RETURN, {VK_ESCAPE}, true},
};

class UninstallKeys : public KeyboardTest, public testing::WithParamInterface<UninstallKeyCase> {};

TEST_P(UninstallKeys, StartOnUninstallAndEndOnOk) {
    const UninstallKeyCase& c = GetParam();
    const UninstallRun run(folder_, 0);
    const KeyedWizard wizard(run.Arguments());
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_START));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_START));
    EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_UNINSTALL_START)));
    EXPECT_FALSE(IsDefaultButton(wizard.Control(IDC_UNINSTALL_OK)));
    if (c.clearBoxFirst) {
        ASSERT_TRUE(TabTo(wizard.Control(IDC_UNINSTALL_LEAVE_MESSAGE)));
        wizard.Press(VK_SPACE);
        EXPECT_TRUE(WaitUntil([&] { return !wizard.Checked(IDC_UNINSTALL_LEAVE_MESSAGE); }, kWaitMs));
        EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_UNINSTALL_START)));
    }
    wizard.Picture(std::string("uninstall_") + c.name);
    wizard.Press(c.start);
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_OK)) << "the run did not start or end";
    EXPECT_FALSE(wizard.Shown(IDC_UNINSTALL_START));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_OK));
    EXPECT_TRUE(IsDefaultButton(wizard.Control(IDC_UNINSTALL_OK)));
    wizard.Picture(std::string("uninstall_") + c.name + "_done");
    wizard.Press(c.end);
    if (c.askedAtEnd) {
        EXPECT_TRUE(wizard.AnswerQuitQuestion(VK_RETURN));
    }
    EXPECT_TRUE(wizard.EndsWithZero());
    EXPECT_EQ(Urls().empty(), c.clearBoxFirst) << testing::PrintToString(Urls());
}

INSTANTIATE_TEST_SUITE_P(Keys, UninstallKeys, testing::ValuesIn(kUninstallKeyCases),
                         [](const testing::TestParamInfo<UninstallKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KeyboardTest, UninstallAnswersEscapeBeforeDuringAndAfterTheRun) {
    const UninstallRun run(folder_, 6);
    const KeyedWizard wizard(run.Arguments());
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_START));
    ASSERT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_START));

    // Before: asked, and No leaves everything as it was.
    wizard.Press(VK_ESCAPE);
    EXPECT_TRUE(wizard.AnswerQuitQuestion('N'));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_START));

    // During: the disabled Uninstall gives the focus to the check box; Enter
    // has no enabled default button to press; Space still works the box.
    wizard.Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !wizard.Enabled(IDC_UNINSTALL_START); }, kWaitMs));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_LEAVE_MESSAGE));
    wizard.Picture("uninstall_running");
    wizard.Press(VK_RETURN);
    EXPECT_FALSE(WaitUntil([&] { return wizard.Shown(IDC_UNINSTALL_OK) || wizard.Question(0).window; }, kQuietMs));
    wizard.Press(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return !wizard.Checked(IDC_UNINSTALL_LEAVE_MESSAGE); }, kWaitMs));
    wizard.Press(VK_ESCAPE);
    EXPECT_TRUE(wizard.AnswerQuitQuestion('N'));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_LEAVE_MESSAGE));

    // After: asked again; Yes ends the program.
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_OK, kInstallMs));
    EXPECT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_OK));
    wizard.Press(VK_ESCAPE);
    EXPECT_TRUE(wizard.AnswerQuitQuestion('Y'));
    EXPECT_TRUE(wizard.EndsWithZero());
    EXPECT_TRUE(Urls().empty());
}

// The run ends while the person works in another window: the wizard may not
// take the focus then, and the control that had it is hidden. The first key
// on the wizard's return must still reach OK.
TEST_F(KeyboardTest, AnUninstallThatEndsInTheBackgroundAnswersTheFirstKeyOnItsReturn) {
    const UninstallRun run(folder_, 4);
    const KeyedWizard wizard(run.Arguments());
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_START));
    wizard.Press(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return !wizard.Enabled(IDC_UNINSTALL_START); }, kWaitMs));
    ASSERT_TRUE(wizard.FocusComesTo(IDC_UNINSTALL_LEAVE_MESSAGE));

    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> other(
        CreateWindowExW(0, L"STATIC", L"Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 200, nullptr,
                        nullptr, nullptr, nullptr),
        &DestroyWindow);
    ASSERT_TRUE(BringToFront(other.get()));
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_OK, kInstallMs));
    EXPECT_EQ(wizard.Focus(), 0) << "the wizard took the focus from the window in front";

    wizard.Press(VK_SPACE);
    EXPECT_TRUE(wizard.EndsWithZero());
}

TEST_F(KeyboardTest, AQuitConfirmedWhileTheUninstallRunsEndsAtOnce) {
    const UninstallRun run(folder_, 120);
    const KeyedWizard wizard(run.Arguments());
    ASSERT_TRUE(wizard.WaitShown(IDC_UNINSTALL_START));
    wizard.Press(VK_SPACE);
    ASSERT_TRUE(WaitUntil([&] { return !wizard.Enabled(IDC_UNINSTALL_START); }, kWaitMs));
    wizard.Press(VK_ESCAPE);
    EXPECT_TRUE(wizard.AnswerQuitQuestion(VK_RETURN));
    EXPECT_TRUE(wizard.EndsWithZero());
}

}  // namespace
