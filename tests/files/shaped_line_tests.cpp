// Downloads on real lines: slow, slowing down, stopping. These cases run in
// their own ctest entry (net_line_tests), inside a private network namespace
// where the local vendor service shapes the loopback with tc
// (tests/net/on-shaped-line); loopback packets are cut to 1500 bytes there,
// as on a real line.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "common/result_codes.h"
#include "common/time_limits.h"
#include "files/downloader.h"
#include "files/downloader_exchange.h"
#include "tests/net/service_client.h"
#include "tests/support/test_support.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct ShapedLine : testing::Test {
    void SetUp() override { ShapeLine(NetServiceBase(), L"none"); }
    void TearDown() override { ShapeLine(NetServiceBase(), L"none"); }

    TempDir dir{L"line"};
    CMainProgress progress;
    ProgressLevel& level = progress.action;
};

TEST_F(ShapedLine, SlowLineCompletes) {
    ShapeLine(NetServiceBase(), L"256kbit");
    const std::wstring path = UniquePath(L"pkg.zip");
    const int64_t size = 160000;
    DefineRoute(NetServiceBase(), path, L"size=" + std::to_wstring(size));
    const std::wstring dst = dir / L"pkg.zip";
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path), RESULT_SUCCESS);
    // The line is really that slow: 256 kbit/s is 32,000 bytes a second.
    EXPECT_GE(SecondsSince(start), 0.9 * size / 32000.0);
    EXPECT_EQ(ReadFileBytes(dst).size(), static_cast<size_t>(size));
    EXPECT_EQ(level.Done(), size);
}

// After fast reads the blocks asked for had grown to 1 MiB, and a read
// returned only once its block was full: on the slow line that took longer
// than the silence limit while bytes kept arriving, and every attempt failed
// with "no Internet connection".
TEST_F(ShapedLine, LineThatDropsFromFastToSlowCompletes) {
    const ScopedTimeLimitForTests limit(TimeLimit::DownloadSilence, std::chrono::seconds(5));
    const std::wstring path = UniquePath(L"pkg.zip");
    const int64_t fast = 3 << 20;
    // The rest takes about 7.5 s at 128 kbit/s (16,000 bytes a second).
    const int64_t size = fast + 120000;
    DefineRoute(NetServiceBase(), path,
                L"size=" + std::to_wstring(size) + L"&line_after=" + std::to_wstring(fast) + L":128kbit");
    const std::wstring dst = dir / L"pkg.zip";
    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dst).size(), static_cast<size_t>(size));
    EXPECT_EQ(level.Done(), size);
}

// The line stops entirely after some of the body: the attempt ends after
// the silence limit, and the next one, once the line is back, asks for the
// rest.
TEST_F(ShapedLine, StoppedLineEndsTheAttemptAfterTheSilenceLimitAndTheNextResumes) {
    const ScopedTimeLimitForTests limit(TimeLimit::DownloadSilence, std::chrono::seconds(8));
    const std::wstring path = UniquePath(L"pkg.zip");
    const int64_t size = 400000;
    // Back after 12 s: some seconds after the first attempt gave up, some
    // before the second one would.
    DefineRoute(NetServiceBase(), path, L"size=" + std::to_wstring(size) + L"&line_after=100000:stop:12");
    const std::wstring dst = dir / L"pkg.zip";
    PartialDownload partial;
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path, L"", &partial), RESULT_CONNECTION_FAILED);
    EXPECT_GE(SecondsSince(start), 8.0);
    EXPECT_FALSE(PathExists(dst));
    const int64_t kept = partial.kept;
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, size);
    EXPECT_EQ(static_cast<int64_t>(ReadFileBytes(dst + L".@dl").size()), kept);

    EXPECT_EQ(DownloadWithProgress(dst, level, NetServiceBase() + path, L"", &partial), RESULT_SUCCESS);
    EXPECT_EQ(ReadFileBytes(dst).size(), static_cast<size_t>(size));
    const std::vector<RouteAnswer> answers = RouteAnswers(NetServiceBase(), path);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].status, 206);
    EXPECT_EQ(answers[1].range, "bytes=" + std::to_string(kept) + "-");
    EXPECT_EQ(answers[1].sent, size - kept);
}

}  // namespace
