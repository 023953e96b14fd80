#include "ui/right_to_left.h"

#include "app/localizer.h"

void ApplyReadingDirection() {
    SetProcessDefaultLayout(Localizer::Instance().CurrentIsRightToLeft() ? LAYOUT_RTL : 0);
}

void KeepPicturesUnmirrored(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const LONG_PTR exStyle = GetWindowLongPtrW(control, GWL_EXSTYLE);
        const DWORD type = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE)) & SS_TYPEMASK;
        wchar_t kind[16] = {};
        GetClassNameW(control, kind, 16);
        if ((exStyle & WS_EX_LAYOUTRTL) != 0 && _wcsicmp(kind, L"Static") == 0 && type == SS_BITMAP) {
            SetWindowLongPtrW(control, GWL_EXSTYLE, exStyle & ~WS_EX_LAYOUTRTL);
            InvalidateRect(control, nullptr, TRUE);
        }
    }
}

void LetLongWordsWrap(HWND dialog) {
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        const DWORD type = static_cast<DWORD>(style) & SS_TYPEMASK;
        wchar_t kind[16] = {};
        GetClassNameW(control, kind, 16);
        if (_wcsicmp(kind, L"Static") == 0 && (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT)) {
            SetWindowLongPtrW(control, GWL_STYLE, style | SS_EDITCONTROL);
        }
    }
}

UINT MessageBoxReadingOrder() {
    return Localizer::Instance().CurrentIsRightToLeft() ? MB_RTLREADING | MB_RIGHT : 0;
}
