#include "common/time_limits.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cwchar>

const wchar_t kTestTimeLimitsVariable[] = L"ZANVO_TEST_TIME_LIMITS";

namespace {

struct LimitEntry {
    const wchar_t* name;
    std::chrono::milliseconds real;
};

constexpr std::array<LimitEntry, 5> kLimits = {{
    {L"download_silence", std::chrono::seconds(20)},
    {L"retry_pause", std::chrono::seconds(1)},
    {L"report_exchange", std::chrono::seconds(10)},
    {L"process_end", std::chrono::seconds(3)},
    {L"retry_after_longest", std::chrono::seconds(60)},
}};

std::array<std::atomic<int64_t>, kLimits.size()> g_lengths = {
    kLimits[0].real.count(), kLimits[1].real.count(), kLimits[2].real.count(), kLimits[3].real.count(),
    kLimits[4].real.count()};

std::atomic<int64_t>& Length(TimeLimit limit) { return g_lengths[static_cast<size_t>(limit)]; }

// The programs started from now on get the limits in force.
void HandLimitsToChildren() {
    const std::wstring text = TimeLimitsText();
    SetEnvironmentVariableW(kTestTimeLimitsVariable, text.empty() ? nullptr : text.c_str());
}

}  // namespace

std::chrono::milliseconds LimitOf(TimeLimit limit) { return std::chrono::milliseconds(Length(limit).load()); }

ScopedTimeLimitForTests::ScopedTimeLimitForTests(TimeLimit limit, std::chrono::milliseconds length)
    : limit_(limit), previous_(LimitOf(limit)) {
    Length(limit) = length.count();
    HandLimitsToChildren();
}

ScopedTimeLimitForTests::~ScopedTimeLimitForTests() {
    Length(limit_) = previous_.count();
    HandLimitsToChildren();
}

std::wstring TimeLimitsText() {
    std::wstring text;
    for (size_t i = 0; i < kLimits.size(); ++i) {
        const int64_t length = g_lengths[i].load();
        if (length != kLimits[i].real.count()) {
            text += (text.empty() ? L"" : L",") + std::wstring(kLimits[i].name) + L"=" + std::to_wstring(length);
        }
    }
    return text;
}

void ApplyTimeLimitsFromEnvironment() {
    wchar_t value[512] = {};
    const DWORD length = GetEnvironmentVariableW(kTestTimeLimitsVariable, value, 512);
    if (length == 0 || length >= 512) {
        return;
    }
    // Split by hand: a string stream would link the whole of the standard
    // library's locale and stream code into the shipped installer.
    const std::wstring items = value;
    for (size_t start = 0; start <= items.size();) {
        size_t comma = items.find(L',', start);
        if (comma == std::wstring::npos) {
            comma = items.size();
        }
        const std::wstring item = items.substr(start, comma - start);
        start = comma + 1;
        const size_t equals = item.find(L'=');
        if (equals == std::wstring::npos) {
            continue;
        }
        const std::wstring name = item.substr(0, equals);
        wchar_t* end = nullptr;
        const long long milliseconds = std::wcstoll(item.c_str() + equals + 1, &end, 10);
        if (*end != L'\0' || end == item.c_str() + equals + 1 || milliseconds < 0) {
            continue;
        }
        for (size_t i = 0; i < kLimits.size(); ++i) {
            if (name == kLimits[i].name) {
                g_lengths[i] = milliseconds;
            }
        }
    }
}
