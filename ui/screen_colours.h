#pragma once
// The colours the screens paint with: their own light scheme, or the
// system's colours while high contrast is on.
#include <windows.h>

bool HighContrastOn();
// Tests stand in for the setting, which the test system cannot switch.
void SetHighContrastForTests(bool on);

COLORREF ScreenColour();
COLORREF TextColour();
COLORREF LinkColour();
COLORREF NoticeColour();
// The licence dialog's header strip.
COLORREF HeaderColour();
