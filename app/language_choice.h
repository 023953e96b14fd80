#pragma once
// Which language the wizard shows: the one the command line names, else the
// language of the user's interface, else that of the user's locale, else
// English.
#include <windows.h>

#include <cstdint>
#include <string_view>

class Localizer;

// The registered code for a Windows language ("ja" for any Japanese, "pt_br"
// for any Portuguese), or "" when none of the built-in languages is it.
const char* LanguageCodeFor(LANGID language);

// The index of the language to show; `requested` is the /lang= code, empty
// when none was given (an unknown one counts as none).
int32_t ChooseLanguage(const Localizer& localizer, std::wstring_view requested, LANGID userInterface,
                       LANGID locale);

// Chooses for this user and makes it the process-wide localizer's current
// language, which the screens and the LANGUAGE parameter then follow.
void SelectUserLanguage(std::wstring_view requested);
