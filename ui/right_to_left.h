#pragma once
// Arabic and Persian screens are mirrored as a whole: the process lays out
// every new window from right to left, so controls, alignment and the
// progress bars' filling follow. Pictures and the logo's lettering must not
// turn round with them.
#include <windows.h>

// Lays out the process's windows from right to left when the language shown is written so.
void ApplyReadingDirection();

// The dialog's pictures keep their place in the mirrored layout but draw
// their bitmaps as they are.
void KeepPicturesUnmirrored(HWND dialog);

// A word longer than its line (a script written without spaces, Thai)
// wraps within the word instead of running past the control's edge.
void LetLongWordsWrap(HWND dialog);

// What a message box needs to read from right to left (0 otherwise).
UINT MessageBoxReadingOrder();
