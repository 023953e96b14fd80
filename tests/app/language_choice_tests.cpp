// Which language the wizard shows, and what a table that lacks a key shows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/language_choice.h"
#include "app/localizer.h"
#include "app/script_context.h"
#include "common/text_conversion.h"

namespace {

constexpr LANGID Id(WORD primary, WORD sub) { return MAKELANGID(primary, sub); }

struct ChoiceCase {
    const char* name;
    const wchar_t* requested;
    LANGID userInterface;
    LANGID locale;
    const char* shown;
};

const ChoiceCase kChoices[] = {
    {"japanese_interface", L"", Id(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), Id(LANG_ENGLISH, SUBLANG_ENGLISH_US), "ja"},
    {"arabic_interface", L"", Id(LANG_ARABIC, SUBLANG_ARABIC_EGYPT), Id(LANG_ARABIC, SUBLANG_ARABIC_EGYPT), "ar"},
    {"persian_interface", L"", Id(LANG_PERSIAN, SUBLANG_PERSIAN_IRAN), Id(LANG_ENGLISH, SUBLANG_ENGLISH_US), "fa"},
    {"austrian_german", L"", Id(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN), Id(LANG_GERMAN, SUBLANG_GERMAN), "de"},
    {"brazilian_portuguese", L"", Id(LANG_PORTUGUESE, SUBLANG_PORTUGUESE_BRAZILIAN), 0, "pt_br"},
    {"portuguese_of_portugal", L"", Id(LANG_PORTUGUESE, SUBLANG_PORTUGUESE), 0, "pt_br"},
    {"traditional_chinese", L"", Id(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), 0, "zh"},
    // The interface wins over the locale while the program carries it.
    {"english_interface_japanese_locale", L"", Id(LANG_ENGLISH, SUBLANG_ENGLISH_UK),
     Id(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), "en"},
    {"unknown_interface_french_locale", L"", Id(LANG_SWAHILI, SUBLANG_SWAHILI_KENYA), Id(LANG_FRENCH, SUBLANG_FRENCH),
     "fr"},
    {"nothing_matches", L"", Id(LANG_SWAHILI, SUBLANG_SWAHILI_KENYA), Id(LANG_DUTCH, SUBLANG_DUTCH), "en"},
    {"requested_over_interface", L"ar", Id(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), 0, "ar"},
    {"requested_in_other_spelling", L"PT-br", Id(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), 0, "pt_br"},
    {"requested_unknown", L"xx", Id(LANG_KOREAN, SUBLANG_KOREAN), 0, "ko"},
};

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, ShowsTheUsersLanguage) {
    const ChoiceCase& c = GetParam();
    const Localizer& localizer = Localizer::Instance();
    const int32_t index = ChooseLanguage(localizer, c.requested, c.userInterface, c.locale);
    EXPECT_STREQ(localizer.LanguageCode(index), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Wizard, LanguageChoice, testing::ValuesIn(kChoices),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// Restores English for the cases after it.
class ShownLanguage {
public:
    explicit ShownLanguage(const wchar_t* code) {
        Localizer::Instance().SetCurrentLanguage(Localizer::Instance().FindLanguage(code));
    }
    ~ShownLanguage() { Localizer::Instance().SetCurrentLanguage(0); }
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;
};

TEST(LanguageChoice, TheLanguageParameterAndReadingDirectionFollowTheLanguageShown) {
    for (const auto* code : {L"ja", L"ar", L"fa", L"de", L"en"}) {
        const ShownLanguage shown(code);
        EXPECT_EQ(WideToUtf8(CurrentScriptContext().language), WideToUtf8(code));
        const bool rightToLeft = std::wstring(code) == L"ar" || std::wstring(code) == L"fa";
        EXPECT_EQ(Localizer::Instance().CurrentIsRightToLeft(), rightToLeft) << WideToUtf8(code);
    }
}

TEST(LanguageChoice, AKeyTheShownTableLacksReadsInEnglish) {
    const StringPair englishPairs[] = {{L"IDC_A", L"first"}, {L"IDC_B", L"English only"}};
    const StringPair otherPairs[] = {{L"IDC_A", L"zweite"}};
    const Language english = {englishPairs, 2, 1, L"English", "en"};
    const Language other = {otherPairs, 1, 2, L"Other", "xx"};
    Localizer localizer;
    localizer.AddLanguage(english);
    localizer.AddLanguage(other);
    localizer.SetCurrentLanguage(1);
    EXPECT_STREQ(localizer.Lookup(L"IDC_A"), L"zweite");
    EXPECT_STREQ(localizer.Lookup(L"IDC_B"), L"English only");
    EXPECT_EQ(localizer.Lookup(L"IDC_C"), nullptr);
    // An index that names no language changes nothing.
    localizer.SetCurrentLanguage(2);
    localizer.SetCurrentLanguage(-1);
    EXPECT_EQ(localizer.CurrentLanguage(), 1);
}

}  // namespace
