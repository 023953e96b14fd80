#include "ui/main_window.h"

#include <commctrl.h>

#include "common/text_conversion.h"
#include "resources/resource_ids.h"
#include "ui/dialog_text.h"
#include "ui/right_to_left.h"
#include "ui/screen_base.h"
#include "ui/screen_registerer.h"
#include "ui/tray_icon.h"
#include "ui/window_messages.h"

namespace {

// Set in a key message's data while Alt is held.
constexpr LPARAM kAltHeld = LPARAM{1} << 29;

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

BOOL CALLBACK CheckDefaultButton(HWND window, LPARAM found) {
    // EnumChildWindows visits every descendant, each parent before its children.
    if (!IsWindowEnabled(window) || !IsWindowVisible(window)) {
        return TRUE;
    }
    if ((GetWindowLongPtrW(window, GWL_STYLE) & 0xF) == BS_DEFPUSHBUTTON) {
        *reinterpret_cast<int*>(found) = GetDlgCtrlID(window);
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int FindDefaultButton(HWND root) {
    int found = 0;
    EnumChildWindows(root, CheckDefaultButton, reinterpret_cast<LPARAM>(&found));
    return found;
}

MainWindow::MainWindow(HINSTANCE instance) : instance_(instance) {
    // The screens hold progress bars, which live in the common controls.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    // The object travels with the creation, so that WM_INITDIALOG finds it.
    CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_MAIN), nullptr, DialogProc, reinterpret_cast<LPARAM>(this));
    const HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_PRODUCT));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

MainWindow::~MainWindow() {
    // The current screen stays: the process ends right after, and a running
    // uninstall must not be waited for by the screen's destructor.
    static_cast<void>(currentScreen_.release());
    if (window_) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void MainWindow::OnCommand(uint16_t) {}
void MainWindow::OnEditChange(uint16_t) {}
void MainWindow::OnTimer(uintptr_t) {}
void MainWindow::OnClose() {}
void MainWindow::OnAbort(bool, bool, const char*, const char*) {}

void MainWindow::RunMessageLoop() {
    // The wizard comes to the front at start and then behaves like any window.
    ShowWindow(window_, SW_SHOWNORMAL);
    SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    SetTimer(window_, TIMER_TOPMOST, TIMER_TOPMOST_PERIOD_MS, nullptr);
    bool topmost = true;
    MSG message;
    while (!quit_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
        RouteKeyToFocus(message);
        if (TranslateWizardKey(message)) {
            continue;
        }
        if (message.message == WM_TIMER && topmost) {
            topmost = false;
            // Only the z-order changes: a wizard already hidden to the tray stays hidden.
            SetWindowPos(window_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
            KillTimer(window_, TIMER_TOPMOST);
        }
        if (!IsDialogMessageW(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    ShowWindow(window_, SW_HIDE);
}

// A key that came while no visible, enabled control of the screen had the
// focus (none at all, when the window gets it as a system key, or one that
// was hidden or disabled in the meantime) goes to the control the screen
// gives the focus now, in the form it would have had there.
void MainWindow::RouteKeyToFocus(MSG& message) const {
    if (!IsKeyMessage(message.message) || !currentScreen_ ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd)) || !currentScreen_->SettleFocus()) {
        return;
    }
    message.hwnd = GetFocus();
    const bool systemKey = (message.lParam & kAltHeld) != 0 || message.wParam == VK_MENU || message.wParam == VK_F10;
    if (!systemKey && message.message == WM_SYSKEYDOWN) {
        message.message = WM_KEYDOWN;
    } else if (!systemKey && message.message == WM_SYSKEYUP) {
        message.message = WM_KEYUP;
    }
}

// Enter presses the current screen's default button wherever the focus is;
// Escape is the close box.
bool MainWindow::TranslateWizardKey(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    if (message.wParam == VK_RETURN) {
        // A control that takes Enter itself (the licence link) keeps it.
        MSG copy = message;
        if (message.hwnd && (SendMessageW(message.hwnd, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&copy)) &
                             DLGC_WANTMESSAGE) != 0) {
            return false;
        }
        const int id = FindDefaultButton(window_);
        if (id == 0 || !currentScreen_) {
            return false;
        }
        PostMessageW(currentScreen_->Window(), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    } else if (message.wParam == VK_ESCAPE) {
        PostMessageW(window_, WM_CLOSE, 0, 0);
    } else {
        return false;
    }
    DispatchMessageW(&message);
    return true;
}

void MainWindow::ShowScreen(const ScreenRegistererBase& registerer) {
    currentScreen_.reset();
    currentScreen_ = registerer.Create(*this);
    if (currentScreen_) {
        currentScreen_->CreateDialogWindow(instance_, window_);
        // The old screen took the focus with it, and what the new one made
        // (the progress screen's browser) may have taken it since.
        currentScreen_->FocusDefaultControl();
    }
}

void MainWindow::PostSwitchScreen(const ScreenRegistererBase& registerer) const {
    PostMessageW(window_, WM_SWITCH_SCREEN, reinterpret_cast<WPARAM>(&registerer), 0);
}

void MainWindow::Abort(bool forced) {
    if (trayMode_) {
        HideToTray();
        return;
    }
    if (forced) {
        quit_ = true;
        return;
    }
    const bool confirmed = !confirmAbort_ || MessageBoxW(window_, LookupText(L"ABORT_CONFIRMATION"),
                                                         LookupText(L"APPLICATION_NAME"),
                                                         MB_YESNO | MB_ICONWARNING | MessageBoxReadingOrder()) == IDYES;
    if (!confirmed) {
        return;
    }
    const std::string detail = WideToAnsi(cancelDetail_);
    OnAbort(false, confirmAbort_, currentScreen_ ? currentScreen_->ScreenCode().c_str() : nullptr, detail.c_str());
    // A screen that refuses keeps the program running and handles the quit itself.
    if (!currentScreen_ || currentScreen_->CanClose()) {
        quit_ = true;
    }
}

void MainWindow::HideToTray() {
    TrayIcon::Instance().AddIcon(window_);
    ShowWindow(window_, SW_HIDE);
}

void MainWindow::RestoreFromTray() {
    TrayIcon::Instance().RemoveIcon();
    ShowWindow(window_, SW_SHOWNORMAL);
}

// Tab, the arrows and the mnemonics move the focus through the screen's own
// dialog, which keeps its default button drawn as the default while the
// focus is on a control that is not a push button. This window's dialog
// manager knows no default button of its own and would clear the screen's
// as soon as the focus left it, and Enter would then press nothing.
bool MainWindow::MoveFocusInScreen(WPARAM wParam, LPARAM lParam) const {
    if (!currentScreen_ || !currentScreen_->Window()) {
        return false;
    }
    HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(window_, GetFocus(), wParam != 0);
    if (!target) {
        return false;
    }
    SendMessageW(currentScreen_->Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    return true;
}

INT_PTR CALLBACK MainWindow::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<MainWindow*>(lParam);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        self->window_ = dialog;
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    return self ? self->HandleMessage(message, wParam, lParam) : FALSE;
}

INT_PTR MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            SetWindowTextW(window_, LookupText(L"APPLICATION_NAME"));
            TranslateDialog(window_);
            return FALSE;
        case WM_CLOSE:
            if (trayMode_) {
                HideToTray();
            } else {
                OnClose();
                Abort(false);
            }
            return TRUE;  // the dialog's default would post a Cancel command as well
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED && trayMode_) {
                HideToTray();
            }
            return FALSE;
        case WM_COMMAND:
            if (HIWORD(wParam) == 0) {
                OnCommand(LOWORD(wParam));
            } else if (HIWORD(wParam) == EN_CHANGE) {
                OnEditChange(LOWORD(wParam));
            }
            return FALSE;
        case WM_TIMER:
            OnTimer(wParam);
            return FALSE;
        case WM_TRAY_NOTIFY:
            RestoreFromTray();
            return FALSE;
        case WM_SWITCH_SCREEN:
            ShowScreen(*reinterpret_cast<const ScreenRegistererBase*>(wParam));
            return FALSE;
        case WM_NEXTDLGCTL:
            return MoveFocusInScreen(wParam, lParam);
        case WM_DPICHANGED: {
            // Moved to a monitor of another scale: the size the system suggests for it.
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                         suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
            return FALSE;
        }
        default:
            return FALSE;
    }
}
