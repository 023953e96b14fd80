// The time limits a test shortens, in its own process and for the programs
// it starts.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "common/time_limits.h"

namespace {

using std::chrono::milliseconds;

std::wstring HandedToChildren() {
    wchar_t value[512] = {};
    const DWORD length = GetEnvironmentVariableW(kTestTimeLimitsVariable, value, 512);
    return std::wstring(value, length < 512 ? length : 0);
}

TEST(TimeLimits, RealLengths) {
    EXPECT_EQ(LimitOf(TimeLimit::DownloadSilence), std::chrono::seconds(20));
    EXPECT_EQ(LimitOf(TimeLimit::RetryPause), std::chrono::seconds(1));
    EXPECT_EQ(LimitOf(TimeLimit::ReportExchange), std::chrono::seconds(10));
    EXPECT_EQ(LimitOf(TimeLimit::ProcessEnd), std::chrono::seconds(3));
    EXPECT_EQ(HandedToChildren(), L"");
}

TEST(TimeLimits, AScopedLimitHoldsForTheProcessAndItsChildrenWhileItLives) {
    {
        const ScopedTimeLimitForTests silence(TimeLimit::DownloadSilence, milliseconds(2000));
        EXPECT_EQ(LimitOf(TimeLimit::DownloadSilence), milliseconds(2000));
        EXPECT_EQ(HandedToChildren(), L"download_silence=2000");
        {
            const ScopedTimeLimitForTests pause(TimeLimit::RetryPause, milliseconds(50));
            EXPECT_EQ(HandedToChildren(), L"download_silence=2000,retry_pause=50");
        }
        EXPECT_EQ(LimitOf(TimeLimit::RetryPause), std::chrono::seconds(1));
        EXPECT_EQ(HandedToChildren(), L"download_silence=2000");
    }
    EXPECT_EQ(LimitOf(TimeLimit::DownloadSilence), std::chrono::seconds(20));
    EXPECT_EQ(HandedToChildren(), L"");
}

// What a started program makes of the variable: only well-formed lengths of
// known limits count.
TEST(TimeLimits, TheEnvironmentTable) {
    struct Case {
        const char* name;
        const wchar_t* text;
        milliseconds silence;
        milliseconds pause;
    };
    const milliseconds realSilence = std::chrono::seconds(20);
    const milliseconds realPause = std::chrono::seconds(1);
    const Case cases[] = {
        {"two_limits", L"download_silence=2000,retry_pause=50", milliseconds(2000), milliseconds(50)},
        {"unknown_name", L"coffee_break=5,retry_pause=70", realSilence, milliseconds(70)},
        {"not_a_number", L"download_silence=2s,retry_pause=", realSilence, realPause},
        {"negative", L"download_silence=-5", realSilence, realPause},
        {"no_equals", L"download_silence", realSilence, realPause},
        {"empty", L"", realSilence, realPause},
    };
    for (const Case& c : cases) {
        // Scoped limits at their real lengths restore them after each case.
        const ScopedTimeLimitForTests silence(TimeLimit::DownloadSilence, realSilence);
        const ScopedTimeLimitForTests pause(TimeLimit::RetryPause, realPause);
        SetEnvironmentVariableW(kTestTimeLimitsVariable, c.text);
        ApplyTimeLimitsFromEnvironment();
        EXPECT_EQ(LimitOf(TimeLimit::DownloadSilence), c.silence) << c.name;
        EXPECT_EQ(LimitOf(TimeLimit::RetryPause), c.pause) << c.name;
    }
    SetEnvironmentVariableW(kTestTimeLimitsVariable, nullptr);
}

}  // namespace
