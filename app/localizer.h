#pragma once
// Every text the wizard shows comes from built-in string tables, one per
// language, keyed by the short identifiers ("IDC_BUTTON_NEXT") that the dialog
// templates carry as control texts.
#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/language.h"

class Localizer {
public:
    // The process-wide localizer with the built-in languages, English first.
    static Localizer& Instance();

    // An empty localizer: no languages, so every lookup finds nothing.
    Localizer() = default;

    // Appends a language; the first one added becomes the current language.
    void AddLanguage(const Language& language);

    // Makes the language at that index the current one; other indexes change nothing.
    void SetCurrentLanguage(int32_t index);
    // The index of the language with that code ("pt_br", "PT-BR": letter case
    // and "-" for "_" do not matter), or -1.
    int32_t FindLanguage(std::wstring_view isoCode) const;
    // Arabic and Persian are written from right to left.
    bool CurrentIsRightToLeft() const;

    // The current language's text for the key (exact, case-sensitive; the
    // first pair wins), else the first language's (English), or null: a
    // table that lacks a key shows English rather than the bare key.
    const wchar_t* Lookup(std::wstring_view key) const;

    // The language code of the language at that index, "" for no language.
    const char* LanguageCode(int32_t index) const;

    int32_t CurrentLanguage() const { return currentLanguage_; }
    const std::vector<const Language*>& Languages() const { return languages_; }

    // Replaces the text of every descendant window of the dialog whose text
    // is a key by that key's text; other texts stay as they are.
    void TranslateControls(HWND dialog) const;

private:
    int32_t currentLanguage_ = -1;
    std::vector<const Language*> languages_;  // not owned
};
