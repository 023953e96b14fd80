// Every screen template in the states its screen shows it, dressed with the
// screens' fonts and colours: each text fits its control, and a picture of
// each goes to the build's screenshot folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <oleacc.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/localizer.h"
#include "common/text_conversion.h"
#include "resources/resource_ids.h"
#include "tests/ui/ui_test_support.h"
#include "tools/gui-driver/gui_driver.h"
#include "ui/hyperlink.h"
#include "ui/right_to_left.h"
#include "ui/screen_colours.h"
#include "ui/screen_registerer.h"

namespace {

class DressedScreen : public ScreenBase {
public:
    DressedScreen(MainWindow& owner, int dialogId, Look look) : ScreenBase(owner, dialogId, "test"), look_(look) {}
    void OnInit(HWND dialog) override {
        const HBRUSH brush = CreateSolidBrush(ScreenColour());
        SetBackground(brush);
        SetControlBrush(IDC_FINISH_REBOOT_NOW, brush);
        SetControlBrush(IDC_FINISH_REBOOT_LATER, brush);
        DressScreen(dialog, DialogId(), look_);
    }

private:
    Look look_;
};

class DressedScreenRegisterer : public ScreenRegistererBase {
public:
    DressedScreenRegisterer(int dialogId, Look look) : dialogId_(dialogId), look_(look) {}
    std::unique_ptr<ScreenBase> Create(MainWindow& owner) const override {
        return std::make_unique<DressedScreen>(owner, dialogId_, look_);
    }

private:
    int dialogId_;
    Look look_;
};

struct LookCase {
    const wchar_t* name;
    int dialog;
    Look look;
};

const LookCase kLooks[] = {
    {L"title", IDD_TITLE, Look::TitleFreshAdministrator},
    {L"title_user_two_installations", IDD_TITLE, Look::TitleUserTwoCopies},
    {L"install_progress", IDD_INSTALL_PROGRESS, Look::Plain},
    {L"finish_reboot", IDD_FINISH_REBOOT, Look::Plain},
    {L"uninstall", IDD_UNINSTALL, Look::Plain},
    {L"uninstall_not_administrator", IDD_UNINSTALL, Look::UninstallNotAdministrator},
    {L"uninstall_done", IDD_UNINSTALL, Look::UninstallDone},
};


// A control's text measured with the control's font, as the control lays
// it out: wrapped statics by the words, buttons on one line.
struct TextRoom {
    bool measured = false;
    int neededWidth = 0;
    int neededHeight = 0;
    int lineHeight = 0;
    int roomWidth = 0;   // without what the control keeps for itself (a check box's box)
    int roomHeight = 0;
};

TextRoom MeasureText(HWND control) {
    TextRoom measure;
    const std::wstring text = ReadText(control);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
    const std::wstring kind = ClassOf(control);
    RECT room;
    GetClientRect(control, &room);
    UINT format = DT_CALCRECT;
    int reserved = 0;
    if (kind == L"Static") {
        const DWORD type = style & SS_TYPEMASK;
        if (text.empty() || (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT)) {
            return measure;
        }
        // The static control wraps a word longer than its line as an edit control does.
        format |= DT_WORDBREAK | ((style & SS_EDITCONTROL) != 0 ? DT_EDITCONTROL : 0);
    } else if (kind == L"Button") {
        const DWORD type = style & BS_TYPEMASK;
        const bool check = type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
                           type == BS_RADIOBUTTON;
        reserved = check ? GetSystemMetrics(SM_CXMENUCHECK) + 4 : 2 * GetSystemMetrics(SM_CXEDGE) + 4;
        format |= DT_SINGLELINE;
    } else {
        return measure;
    }
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, room.right - reserved, 0};
    DrawTextW(dc, text.c_str(), -1, &needed, format);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    measure.measured = true;
    measure.neededWidth = needed.right;
    measure.neededHeight = needed.bottom;
    measure.lineHeight = metrics.tmHeight;
    measure.roomWidth = room.right - reserved;
    measure.roomHeight = room.bottom;
    return measure;
}

std::string Describe(HWND control) {
    return "control " + std::to_string(GetDlgCtrlID(control)) + " \"" + WideToUtf8(ReadText(control)) + "\"";
}

// How much room the control's text needs beyond the room it has; empty when it fits.
std::string Overflow(HWND control) {
    const TextRoom m = MeasureText(control);
    if (!m.measured || (m.neededWidth <= m.roomWidth && m.neededHeight <= m.roomHeight)) {
        return std::string();
    }
    return Describe(control) + " needs " + std::to_string(m.neededWidth) + " x " + std::to_string(m.neededHeight) +
           " pixels, has " + std::to_string(m.roomWidth) + " x " + std::to_string(m.roomHeight);
}

BOOL CALLBACK CollectOverflow(HWND control, LPARAM found) {
    if (IsWindowVisible(control)) {
        const std::string overflow = Overflow(control);
        if (!overflow.empty()) {
            *reinterpret_cast<std::string*>(found) += overflow + "\n";
        }
    }
    return TRUE;
}

std::string OverflowIn(HWND dialog) {
    std::string found;
    EnumChildWindows(dialog, CollectOverflow, reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(ScreenLooks, EveryTextFitsItsControlAndEveryScreenIsPictured) {
    for (const LookCase& c : kLooks) {
        const std::string name = WideToUtf8(c.name);
        MainWindow window(GetModuleHandleW(nullptr));
        window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
        ASSERT_NE(window.CurrentScreen()->Window(), nullptr) << name;
        ShowWindow(window.Window(), SW_SHOWNORMAL);
        EXPECT_EQ(OverflowIn(window.CurrentScreen()->Window()), "") << name;
        EXPECT_FALSE(TakeScreenshot(std::wstring(L"look_") + c.name, window.Window()).empty()) << name;
    }
}

// The licence dialog's own procedure paints its header white; the stand-in
// here does the same for the picture.
INT_PTR CALLBACK LicenceProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC && GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_LICENSE_HEADER) {
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    }
    return FALSE;
}

TEST(ScreenLooks, LicenceDialogOverTheTitleScreen) {
    MainWindow window(GetModuleHandleW(nullptr));
    window.ShowScreen(DressedScreenRegisterer(IDD_TITLE, Look::TitleFreshAdministrator));
    ShowWindow(window.Window(), SW_SHOWNORMAL);
    HWND licence = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_LICENSE),
                                      window.CurrentScreen()->Window(), LicenceProc, 0);
    ASSERT_NE(licence, nullptr);
    DressScreen(licence, IDD_LICENSE, Look::Plain);
    ShowWindow(licence, SW_SHOW);
    EXPECT_EQ(OverflowIn(licence), "");
    EXPECT_FALSE(TakeScreenshot(L"look_licence", licence).empty());
    DestroyWindow(licence);
}

// Each language's worst fit on a screen: the least room left (pixels,
// negative when the text does not fit) and where.
struct Fit {
    int margin = 1 << 20;
    std::string where;
};

// Pixels to spare: beside a text of one line, below a wrapped one;
// negative when it does not fit.
int Margin(const TextRoom& m) {
    const int width = m.roomWidth - m.neededWidth;
    const int height = m.roomHeight - m.neededHeight;
    if (width < 0 || height < 0) {
        return width < height ? width : height;
    }
    return m.neededHeight <= m.lineHeight ? width : height;
}

BOOL CALLBACK FindTightest(HWND control, LPARAM param) {
    Fit& fit = *reinterpret_cast<Fit*>(param);
    if (!IsWindowVisible(control) || ReadText(control).empty()) {
        return TRUE;
    }
    const TextRoom measure = MeasureText(control);
    if (measure.measured && Margin(measure) < fit.margin) {
        fit.margin = Margin(measure);
        fit.where = Describe(control);
    }
    return TRUE;
}

class ShownLanguage {
public:
    explicit ShownLanguage(int32_t index) { Localizer::Instance().SetCurrentLanguage(index); }
    ~ShownLanguage() { Localizer::Instance().SetCurrentLanguage(0); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;
};

// A picture of the screen in that language.
void PictureIn(const LookCase& c, int32_t language, const std::wstring& name) {
    const ShownLanguage shown(language);
    MainWindow window(GetModuleHandleW(nullptr));
    window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
    ShowWindow(window.Window(), SW_SHOWNORMAL);
    UpdateWindow(window.Window());
    EXPECT_FALSE(TakeScreenshot(name, window.Window()).empty()) << WideToUtf8(name);
}

int Scale() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi * 100 / 96;
}

// Every registered language, whatever its table holds (a missing key reads
// in English), on every screen at the display's scale: each text fits. The
// tightest fit per screen is printed and its picture taken.
TEST(ScreenLooks, EveryLanguageFitsEveryScreen) {
    const int scale = Scale();
    const auto& languages = Localizer::Instance().Languages();
    for (const LookCase& c : kLooks) {
        Fit tightest;
        int32_t tightestLanguage = 0;
        for (int32_t i = 0; i < static_cast<int32_t>(languages.size()); ++i) {
            const ShownLanguage shown(i);
            MainWindow window(GetModuleHandleW(nullptr));
            window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
            ASSERT_NE(window.CurrentScreen()->Window(), nullptr);
            // Only what is visible is measured.
            ShowWindow(window.Window(), SW_SHOWNA);
            EXPECT_EQ(OverflowIn(window.CurrentScreen()->Window()), "")
                << WideToUtf8(c.name) << " in " << languages[i]->isoCode << " at " << scale << " %";
            Fit fit;
            EnumChildWindows(window.CurrentScreen()->Window(), FindTightest, reinterpret_cast<LPARAM>(&fit));
            if (fit.margin < tightest.margin) {
                tightest = fit;
                tightestLanguage = i;
            }
        }
        std::printf("fit %d%% %-28s worst margin %4d px in %-5s %s\n", scale, WideToUtf8(c.name).c_str(),
                    tightest.margin, languages[tightestLanguage]->isoCode, tightest.where.c_str());
        PictureIn(c, tightestLanguage, L"fit_" + std::to_wstring(scale) + L"_" + c.name + L"_" +
                                          Utf8ToWide(languages[tightestLanguage]->isoCode));
    }
    // The README's Japanese title screen.
    PictureIn(kLooks[0], Localizer::Instance().FindLanguage(L"ja"), L"ja_" + std::to_wstring(scale) + L"_title");
}

// Arabic screens mirrored, and every screen in the system's colours while
// high contrast is on (a dark scheme set for the picture).
TEST(ScreenLooks, MirroredForArabicAndInSystemColoursForHighContrast) {
    {
        const ShownLanguage arabic(Localizer::Instance().FindLanguage(L"ar"));
        SetProcessDefaultLayout(LAYOUT_RTL);
        for (const LookCase& c : kLooks) {
            MainWindow window(GetModuleHandleW(nullptr));
            window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
            HWND screen = window.CurrentScreen()->Window();
            EXPECT_NE(GetWindowLongPtrW(window.Window(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
            EXPECT_NE(GetWindowLongPtrW(screen, GWL_EXSTYLE) & WS_EX_LAYOUTRTL, 0);
            ShowWindow(window.Window(), SW_SHOWNORMAL);
            UpdateWindow(window.Window());
            EXPECT_FALSE(TakeScreenshot(std::wstring(L"rtl_") + c.name, window.Window()).empty());
        }
        SetProcessDefaultLayout(0);
    }
    const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HOTLIGHT, COLOR_BTNFACE, COLOR_BTNTEXT};
    COLORREF saved[std::size(elements)];
    const COLORREF dark[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 0), RGB(0, 0, 0), RGB(255, 255, 255)};
    for (size_t i = 0; i < std::size(elements); ++i) {
        saved[i] = GetSysColor(elements[i]);
    }
    SetSysColors(static_cast<int>(std::size(elements)), elements, dark);
    SetHighContrastForTests(true);
    for (const LookCase& c : kLooks) {
        MainWindow window(GetModuleHandleW(nullptr));
        window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
        ShowWindow(window.Window(), SW_SHOWNORMAL);
        UpdateWindow(window.Window());
        HWND screen = window.CurrentScreen()->Window();
        // The background is the system's window colour, not the screens' own grey.
        HDC dc = GetDC(screen);
        EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0)) << WideToUtf8(c.name);
        ReleaseDC(screen, dc);
        EXPECT_FALSE(TakeScreenshot(std::wstring(L"contrast_") + c.name, window.Window()).empty());
    }
    SetHighContrastForTests(false);
    SetSysColors(static_cast<int>(std::size(elements)), elements, saved);
}

// What a screen reader asks of each control, through the system's
// accessibility interfaces.
struct Reading {
    std::wstring name;
    long role = 0;
    std::wstring value;
    long state = 0;
};

Reading Read(HWND control) {
    Reading reading;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&object)))) {
        return reading;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK && text) {
        reading.name = text;
    }
    SysFreeString(text);
    text = nullptr;
    if (object->get_accValue(self, &text) == S_OK && text) {
        reading.value = text;
    }
    SysFreeString(text);
    VARIANT result{};
    if (object->get_accRole(self, &result) == S_OK && result.vt == VT_I4) {
        reading.role = result.lVal;
    }
    VariantClear(&result);
    if (object->get_accState(self, &result) == S_OK && result.vt == VT_I4) {
        reading.state = result.lVal;
    }
    object->Release();
    return reading;
}

struct ReadingCase {
    int dialog;
    Look look;
    int control;
    long role;
    const wchar_t* name;
    const wchar_t* value;
};

const ReadingCase kReadings[] = {
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_NEXT, ROLE_SYSTEM_PUSHBUTTON, L"Install >", nullptr},
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_LICENSE_LINK, ROLE_SYSTEM_LINK, L"License Agreement", nullptr},
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_CHECK_STATS, ROLE_SYSTEM_CHECKBUTTON,
     L"I agree to send statistical data to make Zanvo better", nullptr},
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_RADIO_CHOOSE, ROLE_SYSTEM_RADIOBUTTON,
     L"Select another folder...", nullptr},
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_PICTURE, ROLE_SYSTEM_GRAPHIC, L"Zanvo Archiver", nullptr},
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_LOGO, ROLE_SYSTEM_GRAPHIC, L"Kelvarion", nullptr},
    {IDD_TITLE, Look::TitleFreshAdministrator, IDC_TITLE_SLOGAN, ROLE_SYSTEM_STATICTEXT,
     L"Most friendly and simple software to open and create archives", nullptr},
    {IDD_INSTALL_PROGRESS, Look::Plain, IDC_PROGRESS_BAR1, ROLE_SYSTEM_PROGRESSBAR, L"Overall progress", L"40%"},
    {IDD_INSTALL_PROGRESS, Look::Plain, IDC_PROGRESS_BAR2, ROLE_SYSTEM_PROGRESSBAR, L"Installing Zanvo Archiver",
     L"75%"},
    {IDD_INSTALL_PROGRESS, Look::Plain, IDC_PROGRESS_BACKGROUND, ROLE_SYSTEM_PUSHBUTTON, L"Background", nullptr},
    {IDD_FINISH_REBOOT, Look::Plain, IDC_FINISH_BUTTON, ROLE_SYSTEM_PUSHBUTTON, L"Finish", nullptr},
    {IDD_FINISH_REBOOT, Look::Plain, IDC_FINISH_REBOOT_NOW, ROLE_SYSTEM_RADIOBUTTON, L"Reboot now", nullptr},
    {IDD_UNINSTALL, Look::Plain, IDC_UNINSTALL_START, ROLE_SYSTEM_PUSHBUTTON, L"Uninstall", nullptr},
    {IDD_UNINSTALL, Look::Plain, IDC_UNINSTALL_LEAVE_MESSAGE, ROLE_SYSTEM_CHECKBUTTON, L"I want to leave a message",
     nullptr},
};

TEST(ScreenReaders, ControlsAreReadByNameRoleAndTheBarsByValue) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    for (const ReadingCase& c : kReadings) {
        MainWindow window(GetModuleHandleW(nullptr));
        window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
        const Reading reading = Read(GetDlgItem(window.CurrentScreen()->Window(), c.control));
        SCOPED_TRACE("control " + std::to_string(c.control));
        EXPECT_EQ(reading.role, c.role);
        EXPECT_EQ(WideToUtf8(reading.name), WideToUtf8(c.name));
        if (c.value) {
            EXPECT_EQ(WideToUtf8(reading.value), WideToUtf8(c.value));
        }
    }
    // The state a check box reads as follows its check mark.
    MainWindow window(GetModuleHandleW(nullptr));
    window.ShowScreen(DressedScreenRegisterer(IDD_TITLE, Look::TitleFreshAdministrator));
    HWND stats = GetDlgItem(window.CurrentScreen()->Window(), IDC_TITLE_CHECK_STATS);
    for (const bool checked : {true, false}) {
        SendMessageW(stats, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        EXPECT_EQ((Read(stats).state & STATE_SYSTEM_CHECKED) != 0, checked);
    }
    CoUninitialize();
}

// Every control of every screen in every look has a role of its own and,
// unless it is a dividing line, a name.
TEST(ScreenReaders, EveryControlOfEveryScreenHasANameAndARole) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    for (const LookCase& c : kLooks) {
        MainWindow window(GetModuleHandleW(nullptr));
        window.ShowScreen(DressedScreenRegisterer(c.dialog, c.look));
        HWND screen = window.CurrentScreen()->Window();
        for (HWND control = GetWindow(screen, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            if (!IsWindowVisible(control)) {
                continue;
            }
            const Reading reading = Read(control);
            SCOPED_TRACE(WideToUtf8(c.name) + " control " + std::to_string(GetDlgCtrlID(control)));
            EXPECT_NE(reading.role, 0);
            EXPECT_NE(reading.role, ROLE_SYSTEM_CLIENT);
            if (reading.role != ROLE_SYSTEM_SEPARATOR) {
                EXPECT_FALSE(reading.name.empty());
            }
        }
    }
    CoUninitialize();
}

}  // namespace
