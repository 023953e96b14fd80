#pragma once
// The processor width of a Windows program or library, read from its header:
// a library can only be loaded, and so registered, by a process of its width.
#include <string>

// 32 or 64; 0 when the file cannot be read or is no Windows image.
int ImageWidth(const std::wstring& path);
