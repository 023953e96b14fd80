#include "ui/screen_base.h"

#include "ui/accessible_control.h"
#include "ui/dialog_text.h"
#include "ui/control_font.h"
#include "ui/right_to_left.h"
#include "ui/scaled_artwork.h"
#include "ui/screen_colours.h"

int32_t NextButtonId = -1;
int32_t BackButtonId = -1;
int32_t CancelButtonId = -1;

void ShowControls(HWND dialog, std::initializer_list<int> ids, bool visible) {
    for (int id : ids) {
        ShowWindow(GetDlgItem(dialog, id), visible ? SW_SHOW : SW_HIDE);
    }
}

ScreenBase::ScreenBase(MainWindow& owner, int32_t dialogId, const char* screenCode)
    : owner_(owner), dialogId_(dialogId), screenCode_(screenCode ? screenCode : "") {}

ScreenBase::~ScreenBase() {
    if (window_) {
        // The dialog must not reach this half-destroyed object while it goes.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void ScreenBase::OnInit(HWND) {}
void ScreenBase::OnNext() {}
void ScreenBase::OnBack() {}
void ScreenBase::OnCancel() {}
void ScreenBase::OnCommand(uint16_t) {}
void ScreenBase::OnEditChange(uint16_t) {}
void ScreenBase::OnTimer(uintptr_t) {}
void ScreenBase::OnShow(bool) {}
void ScreenBase::OnThemeChanged() {}
int ScreenBase::OnDrawItem(const DRAWITEMSTRUCT*) { return 0; }
bool ScreenBase::CanClose() { return true; }

void ScreenBase::SetControlBrush(int32_t id, HBRUSH brush) {
    if (!FindControlBrush(id, nullptr)) {
        controlBrushes_.emplace_back(id, brush);
    }
}

bool ScreenBase::FindControlBrush(int32_t id, HBRUSH* out) const {
    for (const auto& [controlId, brush] : controlBrushes_) {
        if (controlId == id) {
            if (out) {
                *out = brush;
            }
            return true;
        }
    }
    return false;
}

void ScreenBase::CreateDialogWindow(HINSTANCE instance, HWND parent) {
    if (window_) {
        return;
    }
    window_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(dialogId_), parent, DialogProc,
                                 reinterpret_cast<LPARAM>(this));
}

namespace {

// WM_DPICHANGED_AFTERPARENT of Windows 10 1703, which the program's build
// target (Windows 7) does not name.
constexpr UINT kDpiChangedAfterParent = 0x02E3;

// A control a person can work with from the keyboard: one that Tab stops
// at, or a radio button of a group. The dialog manager may leave the focus
// on a static picture or line once every such control went.
bool TakesKeys(HWND control) {
    return IsWindowVisible(control) && IsWindowEnabled(control) &&
           ((GetWindowLongPtrW(control, GWL_STYLE) & WS_TABSTOP) != 0 ||
            (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0);
}

}  // namespace

bool ScreenBase::HasUsableFocus() const {
    HWND focus = GetFocus();
    if (!focus || focus == window_ || !IsChild(window_, focus)) {
        return false;
    }
    // A window inside a control (the page in the browser host) is that control's business.
    return GetParent(focus) == window_ ? TakesKeys(focus) : IsWindowVisible(focus) && IsWindowEnabled(focus);
}

HWND ScreenBase::FocusHome() const {
    const LRESULT defaultId = SendMessageW(window_, DM_GETDEFID, 0, 0);
    if (HIWORD(defaultId) == DC_HASDEFID) {
        HWND button = GetDlgItem(window_, LOWORD(defaultId));
        if (button && TakesKeys(button)) {
            return button;
        }
    }
    HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
    return first && IsChild(window_, first) && TakesKeys(first) ? first : nullptr;
}

bool ScreenBase::FocusDefaultControl() {
    HWND home = window_ && GetActiveWindow() == GetParent(window_) ? FocusHome() : nullptr;
    if (!home) {
        return false;
    }
    // Through the dialog manager, which also draws a focused push button as
    // the default one and the others as plain ones.
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(home), TRUE);
    return true;
}

bool ScreenBase::SettleFocus() { return !HasUsableFocus() && FocusDefaultControl(); }

INT_PTR CALLBACK ScreenBase::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* screen = reinterpret_cast<ScreenBase*>(lParam);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        // Known before CreateDialogParamW returns, so OnInit can use it.
        screen->window_ = dialog;
        TranslateDialog(dialog);
        screen->OnInit(dialog);
        ExposeToScreenReaders(dialog);
        KeepPicturesUnmirrored(dialog);
        LetLongWordsWrap(dialog);
        ShowArtworkAtDpi(dialog, WindowDpi(dialog));
        return FALSE;
    }
    auto* screen = reinterpret_cast<ScreenBase*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    if (!screen) {
        return FALSE;
    }
    switch (message) {
        case WM_ERASEBKGND: {
            if (!screen->background_) {
                return FALSE;
            }
            RECT area;
            GetClientRect(dialog, &area);
            FillRect(reinterpret_cast<HDC>(wParam), &area, screen->background_);
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        case WM_SHOWWINDOW:
            screen->OnShow(wParam == TRUE);
            return FALSE;
        case WM_DRAWITEM:
            return lParam ? screen->OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) : FALSE;
        case WM_COMMAND:
            return screen->HandleCommand(wParam);
        case WM_TIMER:
            screen->OnTimer(wParam);
            return FALSE;
        case WM_CTLCOLORSTATIC:
            return screen->HandleStaticColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_THEMECHANGED:
            screen->OnThemeChanged();
            return FALSE;
        case kDpiChangedAfterParent:
            // The dialog manager has laid out the controls at the new DPI
            // with its own font; the pictures and the screens' fonts follow.
            ShowArtworkAtDpi(dialog, WindowDpi(dialog));
            RemakeControlFonts(dialog);
            InvalidateRect(dialog, nullptr, TRUE);
            return FALSE;
        default:
            return FALSE;
    }
}

INT_PTR ScreenBase::HandleCommand(WPARAM wParam) {
    const uint16_t id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (code == 0) {
        if (id == NextButtonId) {
            OnNext();
        } else if (id == BackButtonId) {
            OnBack();
        } else if (id == CancelButtonId) {
            OnCancel();
        } else {
            OnCommand(id);
        }
    } else if (code == EN_CHANGE) {
        OnEditChange(id);
    }
    return FALSE;
}

// Check boxes and radio buttons ask here too, so registered brushes colour them.
INT_PTR ScreenBase::HandleStaticColor(HDC dc, HWND control) {
    HBRUSH brush = nullptr;
    // Texts keep the screen's colours whatever their brush (a static's
    // opaque text would otherwise stand on the system's white).
    SetTextColor(dc, TextColour());
    SetBkColor(dc, ScreenColour());
    if (FindControlBrush(GetDlgCtrlID(control), &brush)) {
        return reinterpret_cast<INT_PTR>(brush == kScreenBackgroundBrush ? background_ : brush);
    }
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(background_ ? background_ : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
}
