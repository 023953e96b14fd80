#pragma once
// Pictures kept in the program as zlib-compressed bitmap files (RCDATA): the
// larger scales' artwork, which uncompressed made up half of the installer.
#include <windows.h>

// A DIB section of the picture, or null when the resource is missing or
// does not hold a whole 24-bit bitmap file.
HBITMAP LoadPackedBitmap(HINSTANCE instance, int id);
