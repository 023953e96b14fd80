#include "ui/screen_colours.h"

namespace {

int& HighContrastOverride() {
    static int state = -1;  // -1: ask the system
    return state;
}

}  // namespace

bool HighContrastOn() {
    if (HighContrastOverride() >= 0) {
        return HighContrastOverride() == 1;
    }
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

void SetHighContrastForTests(bool on) { HighContrastOverride() = on ? 1 : 0; }

COLORREF ScreenColour() { return HighContrastOn() ? GetSysColor(COLOR_WINDOW) : RGB(243, 243, 245); }
COLORREF TextColour() { return HighContrastOn() ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0); }
COLORREF LinkColour() { return HighContrastOn() ? GetSysColor(COLOR_HOTLIGHT) : RGB(44, 44, 88); }
// High contrast schemes have no red; the notice stands out by its bold font.
COLORREF NoticeColour() { return HighContrastOn() ? GetSysColor(COLOR_WINDOWTEXT) : RGB(255, 0, 0); }
COLORREF HeaderColour() { return HighContrastOn() ? GetSysColor(COLOR_WINDOW) : RGB(255, 255, 255); }
