#include "app/language_choice.h"

#include "app/localizer.h"
#include "common/text_conversion.h"

namespace {

struct LanguageCode {
    WORD primary;
    const char* isoCode;
};

// Primary languages only: every Spanish is "es", every Chinese "zh".
constexpr LanguageCode kLanguageCodes[] = {
    {LANG_ENGLISH, "en"},    {LANG_INDONESIAN, "in"}, {LANG_ARABIC, "ar"},   {LANG_PORTUGUESE, "pt_br"},
    {LANG_THAI, "th"},       {LANG_PERSIAN, "fa"},    {LANG_SPANISH, "es"},  {LANG_MALAY, "ms"},
    {LANG_TURKISH, "tr"},    {LANG_ITALIAN, "it"},    {LANG_JAPANESE, "ja"}, {LANG_POLISH, "pl"},
    {LANG_GERMAN, "de"},     {LANG_KOREAN, "ko"},     {LANG_RUSSIAN, "ru"},  {LANG_FRENCH, "fr"},
    {LANG_CHINESE, "zh"},    {LANG_VIETNAMESE, "vi"},
};

int32_t FindFor(const Localizer& localizer, LANGID language) {
    const std::string_view code = LanguageCodeFor(language);
    return code.empty() ? -1 : localizer.FindLanguage(Utf8ToWide(code));
}

}  // namespace

const char* LanguageCodeFor(LANGID language) {
    for (const LanguageCode& entry : kLanguageCodes) {
        if (entry.primary == PRIMARYLANGID(language)) {
            return entry.isoCode;
        }
    }
    return "";
}

int32_t ChooseLanguage(const Localizer& localizer, std::wstring_view requested, LANGID userInterface,
                       LANGID locale) {
    for (int32_t found : {requested.empty() ? -1 : localizer.FindLanguage(requested),
                          FindFor(localizer, userInterface), FindFor(localizer, locale)}) {
        if (found >= 0) {
            return found;
        }
    }
    return 0;
}

void SelectUserLanguage(std::wstring_view requested) {
    Localizer& localizer = Localizer::Instance();
    localizer.SetCurrentLanguage(
        ChooseLanguage(localizer, requested, GetUserDefaultUILanguage(), LANGIDFROMLCID(GetUserDefaultLCID())));
}
