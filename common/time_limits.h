#pragma once
// The fixed waits of the program on things outside it: how long a download
// bears a silent line, the pause between download attempts, how long a
// statistics report may take, and how long a process asked to end is given.
// Tests shorten them so that a case need not sit out the real length: inside
// one process through ScopedTimeLimitForTests, which also hands them to the
// programs the test starts in the environment variable ZANVO_TEST_TIME_LIMITS
// ("download_silence=2000,retry_pause=50", milliseconds). Only the test build
// of the installer (wizard_test_host) and zanvo-run read it
// (ApplyTimeLimitsFromEnvironment); the shipped installer never does.
#include <chrono>
#include <string>

enum class TimeLimit {
    DownloadSilence,  // 20 s: no byte arrived for that long ends an attempt
    RetryPause,       // 1 s between the attempts of a download
    ReportExchange,   // 10 s each for a report's connect, send and receive
    ProcessEnd,       // 3 s for processes to end when no valid wait was given
    RetryAfterLongest,  // 60 s: the longest Retry-After of a busy server that is waited for
};

// The limit in force: the real one, or a test's.
std::chrono::milliseconds LimitOf(TimeLimit limit);

// Tests only: another length for `limit`, for the whole process and the
// programs it starts (through kTestTimeLimitsVariable), while it lives.
class ScopedTimeLimitForTests {
public:
    ScopedTimeLimitForTests(TimeLimit limit, std::chrono::milliseconds length);
    ~ScopedTimeLimitForTests();
    ScopedTimeLimitForTests(const ScopedTimeLimitForTests&) = delete;
    ScopedTimeLimitForTests& operator=(const ScopedTimeLimitForTests&) = delete;

private:
    TimeLimit limit_;
    std::chrono::milliseconds previous_;
};

// The environment variable through which a test hands its limits to the
// programs it starts.
extern const wchar_t kTestTimeLimitsVariable[];

// "name=milliseconds,..." of the limits that differ from the real ones.
std::wstring TimeLimitsText();

// Test builds only: the limits named in kTestTimeLimitsVariable take effect
// for the rest of the process. Unknown names and bad numbers are ignored.
void ApplyTimeLimitsFromEnvironment();
