// A download with other addresses of the same file: a series that fails
// because its server did not serve goes on at the next address before the
// user is asked, and a busy server's Retry-After stretches the pause.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "common/time_limits.h"
#include "engine/run_values.h"
#include "files/download_retries.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/net/user_actions.h"
#include "tests/support/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Installs `others` as the other addresses of `first` while it lives.
class ScopedOtherAddresses {
public:
    ScopedOtherAddresses(const std::wstring& first, std::vector<std::wstring> others) {
        SetOtherAddresses([first, others](const std::wstring& url) {
            return url == first ? others : std::vector<std::wstring>();
        });
    }
    ~ScopedOtherAddresses() { SetOtherAddresses(nullptr); }
    ScopedOtherAddresses(const ScopedOtherAddresses&) = delete;
    ScopedOtherAddresses& operator=(const ScopedOtherAddresses&) = delete;
};

struct OtherAddresses : testing::Test {
    TempDir dir{L"addr"};
    CMainProgress progress;
    ProgressLevel& level = progress.action;
    std::wstring first = NetServiceBase() + UniquePath(L"first/package.zip");
    std::wstring second = NetServiceBase() + UniquePath(L"second/package.zip");
    ScopedTimeLimitForTests pause{TimeLimit::RetryPause, std::chrono::milliseconds(50)};
    ScopedTimeLimitForTests silence{TimeLimit::DownloadSilence, std::chrono::milliseconds(1500)};

    std::wstring PathOf(const std::wstring& url) const { return url.substr(NetServiceBase().size()); }
    int32_t Download(const std::wstring& url, const std::wstring& sha256, int32_t& attempts) {
        const int32_t result =
            DownloadWithRetries(url, dir / L"package.zip", level, AttemptCounting{true, L"zz"}, sha256);
        attempts = AttemptCounters()[2].load();
        return result;
    }
};

TEST_F(OtherAddresses, WhereTheSeriesGoesOn) {
    struct Case {
        const char* name;
        std::wstring firstRoute;  // empty: nothing listens at the first address
        int32_t result;
        int32_t attempts;
        int asked;  // Retry/Cancel questions
        size_t secondAnswers;
    };
    const Case cases[] = {
        {"refused_connection", L"", RESULT_SUCCESS, 4, 0, 1},
        {"server_error", L"size=10&status=500", RESULT_SUCCESS, 4, 0, 1},
        {"busy_without_retry_after", L"size=10&busy=9", RESULT_SUCCESS, 4, 0, 1},
        {"silent_server", L"size=300000&stall=30&stall_after=0", RESULT_SUCCESS, 4, 0, 1},
        // The file is missing there: another address has no better answer.
        {"not_found", L"size=10&status=404", RESULT_DOWNLOAD_REFUSED, 3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring firstUrl = c.firstRoute.empty() ? ClosedPortUrl(UniquePath(Utf8ToWide(c.name))) : first + L"." + Utf8ToWide(c.name);
        if (!c.firstRoute.empty()) {
            DefineRoute(NetServiceBase(), PathOf(firstUrl), c.firstRoute);
        }
        const std::wstring secondUrl = second + L"." + Utf8ToWide(c.name);
        const std::wstring sha256 = DefineRoute(NetServiceBase(), PathOf(secondUrl), L"size=200000");
        ScopedOtherAddresses others(firstUrl, {secondUrl});
        ScriptedQuestion question({RetryAnswer::Cancel});
        int32_t attempts = 0;
        EXPECT_EQ(Download(firstUrl, sha256, attempts), c.result);
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(question.Asked(), c.asked);
        EXPECT_EQ(RouteAnswers(NetServiceBase(), PathOf(secondUrl)).size(), c.secondAnswers);
    }
}

TEST_F(OtherAddresses, EveryAddressFailsThenTheUserIsAsked) {
    DefineRoute(NetServiceBase(), PathOf(first), L"size=10&status=503");
    DefineRoute(NetServiceBase(), PathOf(second), L"size=10&status=502");
    ScopedOtherAddresses others(first, {second});
    ScriptedQuestion question({RetryAnswer::Cancel});
    int32_t attempts = 0;
    EXPECT_EQ(Download(first, L"", attempts), RESULT_DOWNLOAD_REFUSED);
    EXPECT_EQ(attempts, 6);
    EXPECT_EQ(question.Asked(), 1);
}

// The bytes kept at the first address continue at the second only when its
// answer carries the same validator; else the file starts over there.
TEST_F(OtherAddresses, KeptBytesAtAnotherAddress) {
    struct Case {
        const char* name;
        std::wstring secondRoute;
        int secondStatus;
    };
    const Case cases[] = {
        {"same_file", L"size=300000", 206},
        {"another_version", L"size=300000&seed=7", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring firstUrl = first + L"." + Utf8ToWide(c.name);
        const std::wstring secondUrl = second + L"." + Utf8ToWide(c.name);
        // Every answer at the first address stops after 50000 bytes: three
        // attempts keep half the file.
        DefineRoute(NetServiceBase(), PathOf(firstUrl), L"size=300000&stall=30&stall_after=50000");
        const std::wstring sha256 = DefineRoute(NetServiceBase(), PathOf(secondUrl), c.secondRoute);
        ScopedOtherAddresses others(firstUrl, {secondUrl});
        ScriptedQuestion question({RetryAnswer::Cancel});
        int32_t attempts = 0;
        EXPECT_EQ(Download(firstUrl, sha256, attempts), RESULT_SUCCESS);
        const std::vector<RouteAnswer> answers = RouteAnswers(NetServiceBase(), PathOf(secondUrl));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].status, c.secondStatus);
        EXPECT_EQ(answers[0].range, "bytes=150000-");
        EXPECT_NE(answers[0].ifRange, "-");
    }
}

TEST_F(OtherAddresses, RetryAfterOfABusyServer) {
    struct Case {
        const char* name;
        std::wstring route;
        std::chrono::milliseconds longest;
        double atLeast;
        double below;
    };
    const Case cases[] = {
        {"asked_for_two_seconds", L"size=1000&busy=1:2", std::chrono::seconds(60), 1.9, 3.5},
        {"an_hour_within_the_longest_wait", L"size=1000&busy=1:3600", std::chrono::milliseconds(1500), 1.4, 3.0},
        {"a_date_is_not_read", L"size=1000&busy=1:Wed,%2021%20Oct%202037%2007:28:00%20GMT", std::chrono::seconds(60),
         0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTimeLimitForTests longest(TimeLimit::RetryAfterLongest, c.longest);
        const std::wstring url = first + L"." + Utf8ToWide(c.name);
        const std::wstring sha256 = DefineRoute(NetServiceBase(), PathOf(url), c.route);
        int32_t attempts = 0;
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(Download(url, sha256, attempts), RESULT_SUCCESS);
        const double seconds = SecondsSince(start);
        EXPECT_EQ(attempts, 2);
        EXPECT_GE(seconds, c.atLeast);
        EXPECT_LT(seconds, c.below);
    }
}

TEST(ServiceAddresses, SameFileElsewhere) {
    const std::vector<std::wstring> further = {L"https://mirror.zanvo.com", L"http://10.0.0.5:8080"};
    const std::wstring base = L"http://download.zanvo.com";
    EXPECT_EQ(SameFileElsewhere(base + L"/smart-download/1/main.zip?x=1", base, further),
              (std::vector<std::wstring>{L"https://mirror.zanvo.com/smart-download/1/main.zip?x=1",
                                         L"http://10.0.0.5:8080/smart-download/1/main.zip?x=1"}));
    EXPECT_EQ(SameFileElsewhere(L"HTTP://Download.Zanvo.com/a", base, further).size(), 2u);
    for (const wchar_t* other : {L"http://download.zanvo.com.evil/a", L"http://other.com/a", L"http://download.zanvo.com"}) {
        EXPECT_TRUE(SameFileElsewhere(other, base, further).empty()) << other;
    }
    EXPECT_TRUE(SameFileElsewhere(base + L"/a", base, {}).empty());
}

}  // namespace
