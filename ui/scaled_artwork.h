#pragma once
// The templates name the pictures drawn for 100 %; the resources hold each
// drawn again for 125, 150 and 200 %. A screen shows the one drawn for its
// window's scale (never a stretched one), again whenever the scale changes.
#include <windows.h>

// The resource of that picture drawn for the scale nearest below the DPI
// (96 is 100 %); the id itself for 100 % and for ids without scaled copies.
int ArtworkForDpi(int bitmapId, UINT dpi);

// Gives every picture of the dialog its copy for the DPI.
void ShowArtworkAtDpi(HWND dialog, UINT dpi);

// The DPI the window is shown at.
UINT WindowDpi(HWND window);
