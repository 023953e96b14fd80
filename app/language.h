#pragma once
// One language of the wizard: its string table, keyed by the short
// identifiers ("IDC_BUTTON_NEXT") that the dialog templates carry as control
// texts, and what a language list would show.
#include <cstdint>

struct StringPair {
    const wchar_t* key;
    const wchar_t* text;
};

// One language: its table and the data a language list would show.
struct Language {
    const StringPair* strings;
    int32_t stringCount;
    int32_t flagBitmapId;  // 16 x 12 flag bitmap resource
    const wchar_t* nativeName;
    const char* isoCode;
};
