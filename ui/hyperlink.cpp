#include "ui/hyperlink.h"

#include <string>

#include "ui/control_font.h"
#include "ui/screen_colours.h"

namespace {

constexpr wchar_t kOriginalProc[] = L"_Hyperlink_Original_Proc_";
constexpr wchar_t kColor[] = L"_Hyperlink_Color_";
constexpr wchar_t kLink[] = L"_Hyperlink_Link_";

WNDPROC OriginalProc(HWND window) { return reinterpret_cast<WNDPROC>(GetPropW(window, kOriginalProc)); }

// Installs proc unless it is installed already: hooking a window twice would
// make the hook its own previous procedure and call itself without end.
void Subclass(HWND window, WNDPROC proc) {
    const LONG_PTR current = GetWindowLongPtrW(window, GWLP_WNDPROC);
    if (current == reinterpret_cast<LONG_PTR>(proc)) {
        return;
    }
    SetPropW(window, kOriginalProc, reinterpret_cast<HANDLE>(current));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

void Unsubclass(HWND window, WNDPROC previous) {
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropW(window, kOriginalProc);
}

}  // namespace

void SetTextColorProperty(HWND control, COLORREF colour) {
    SetPropW(control, kColor, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(colour)));
}

COLORREF TextColorProperty(HWND control) {
    return static_cast<COLORREF>(reinterpret_cast<UINT_PTR>(GetPropW(control, kColor)));
}

BOOL MakeHyperlink(HWND control, COLORREF colour, bool italic) {
    if (HWND parent = GetParent(control)) {
        Subclass(parent, HyperlinkParentProc);
    }
    SetWindowLongPtrW(control, GWL_STYLE, GetWindowLongPtrW(control, GWL_STYLE) | SS_NOTIFY | WS_TABSTOP);
    SetPropW(control, kLink, reinterpret_cast<HANDLE>(1));
    Subclass(control, HyperlinkProc);
    SetItalicFont(control, italic);
    SetTextColorProperty(control, colour);
    return TRUE;
}

bool IsHyperlink(HWND control) { return GetPropW(control, kLink) != nullptr; }

namespace {

bool IsActivationKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

// Around the text only, as the system draws it around a check box's text.
void DrawFocus(HWND control) {
    HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), length + 1)));
    RECT area;
    GetClientRect(control, &area);
    RECT needed = area;
    DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    needed.right = needed.right < area.right ? needed.right : area.right;
    needed.bottom = needed.bottom < area.bottom ? needed.bottom : area.bottom;
    DrawFocusRect(dc, &needed);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
}

}  // namespace

LRESULT CALLBACK HyperlinkParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC previous = OriginalProc(window);
    switch (message) {
        case WM_CTLCOLORSTATIC: {
            // The dialog picks the brush; the hook only adds the text colour.
            // Black is the value of no property at all: the screens' own text colour.
            COLORREF colour = TextColorProperty(reinterpret_cast<HWND>(lParam));
            colour = colour == RGB(0, 0, 0) ? TextColour() : colour;
            const LRESULT brush = CallWindowProcW(previous, window, message, wParam, lParam);
            SetTextColor(reinterpret_cast<HDC>(wParam), colour);
            return brush;
        }
        case WM_DESTROY:
            Unsubclass(window, previous);
            break;
        default:
            break;
    }
    return CallWindowProcW(previous, window, message, wParam, lParam);
}

LRESULT CALLBACK HyperlinkProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC previous = OriginalProc(control);
    switch (message) {
        case WM_SETCURSOR: {
            HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
            SetCursor(hand ? hand : LoadCursorW(nullptr, IDC_ARROW));
            return TRUE;
        }
        case WM_GETDLGCODE:
            // Enter and Space are the link's, not the default button's.
            if (lParam && IsActivationKey(reinterpret_cast<const MSG*>(lParam)->wParam) &&
                reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN) {
                return CallWindowProcW(previous, control, message, wParam, lParam) | DLGC_WANTMESSAGE;
            }
            break;
        case WM_KEYDOWN:
            if (IsActivationKey(wParam)) {
                SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), STN_CLICKED),
                             reinterpret_cast<LPARAM>(control));
                return 0;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(control, nullptr, TRUE);
            break;
        case WM_PAINT: {
            const LRESULT result = CallWindowProcW(previous, control, message, wParam, lParam);
            if (GetFocus() == control) {
                DrawFocus(control);
            }
            return result;
        }
        case WM_DESTROY:
            Unsubclass(control, previous);
            RemovePropW(control, kColor);
            RemovePropW(control, kLink);
            break;
        default:
            break;
    }
    return CallWindowProcW(previous, control, message, wParam, lParam);
}
