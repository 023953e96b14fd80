#pragma once
// What a screen reader learns about the screens' controls. The system's own
// description of a plain static or progress control says little (a picture
// has no name, a link reads as text, a bar has no value), so every control
// of a screen answers WM_GETOBJECT with the system's object and a name, role
// and value of its own on top.
#include <windows.h>

#include <oleacc.h>

#include <string>

// Every direct child of the dialog answers accessibility queries. Controls
// without a text of their own (pictures, bars) are named with
// SetAccessibleName first or afterwards.
void ExposeToScreenReaders(HWND dialog);

// The maker's logo is read by the maker's name.
inline constexpr wchar_t kMakerName[] = L"Kelvarion";

// The name a control without text is read by; the text must outlive it.
void SetAccessibleName(HWND control, const wchar_t* name);

// What the control reports: its text without mnemonic marks (or its given
// name), and its role and value by its class and style.
std::wstring AccessibleName(HWND control);
long AccessibleRole(HWND control);
std::wstring AccessibleValue(HWND control);
