#include "ui/control_font.h"

LOGFONTW ControlFont(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
}

void SetControlFont(HWND control, const LOGFONTW& font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&font)), FALSE);
}

namespace {

// How a control's own font was made from the font it had, in per mille and flags.
constexpr wchar_t kScale[] = L"_Font_Scale_";
constexpr wchar_t kWeight[] = L"_Font_Weight_";
constexpr wchar_t kItalic[] = L"_Font_Italic_";

void Remember(HWND control, const wchar_t* name, INT_PTR value) {
    SetPropW(control, name, reinterpret_cast<HANDLE>(value));
}

INT_PTR Recalled(HWND control, const wchar_t* name) { return reinterpret_cast<INT_PTR>(GetPropW(control, name)); }

}  // namespace

void CreateScaledFont(HWND control, float scale, bool bold) {
    LOGFONTW font = ControlFont(control);
    font.lfHeight = static_cast<LONG>(static_cast<float>(font.lfHeight) * scale);
    font.lfItalic = 0;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    SetControlFont(control, font);
    Remember(control, kScale, static_cast<INT_PTR>(scale * 1000.0f + 0.5f));
    Remember(control, kWeight, font.lfWeight);
}

void SetItalicFont(HWND control, bool italic) {
    LOGFONTW font = ControlFont(control);
    font.lfItalic = italic ? TRUE : FALSE;
    font.lfUnderline = FALSE;
    SetControlFont(control, font);
    Remember(control, kItalic, italic ? 2 : 1);
}

void RemakeControlFonts(HWND dialog) {
    LOGFONTW base = ControlFont(dialog);
    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const INT_PTR scale = Recalled(control, kScale);
        const INT_PTR italic = Recalled(control, kItalic);
        if (scale == 0 && italic == 0) {
            continue;
        }
        LOGFONTW font = base;
        if (scale != 0) {
            font.lfHeight = static_cast<LONG>(static_cast<float>(base.lfHeight) * static_cast<float>(scale) / 1000.0f);
            font.lfWeight = static_cast<LONG>(Recalled(control, kWeight));
        }
        font.lfItalic = italic == 2 ? TRUE : FALSE;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&font)), TRUE);
    }
}
