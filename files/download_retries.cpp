#include "files/download_retries.h"

#include <windows.h>

#include <wininet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

#include "common/result_codes.h"
#include "common/time_limits.h"
#include "engine/run_values.h"
#include "engine/executed_tag_log.h"
#include "files/downloader.h"
#include "files/sha256_digest.h"

namespace {

constexpr int kAttemptsPerSeries = 3;
constexpr DWORD kAbortCheckMs = 100;

// How often the user chose Retry, over every counted download of the run.
std::atomic<int32_t> g_retryCount{0};

// Guards the question and the reports.
std::mutex g_questionLock;

// Created on first use: a question may be installed during static
// initialisation of another file.
RetryQuestion& InstalledQuestion() {
    static RetryQuestion question;
    return question;
}

RetryAnswer AskWithMessageBox() {
    // No owner window: the wizard's window belongs to another thread.
    const int answer = MessageBoxW(nullptr, kConnectionQuestionText, L"Information", MB_RETRYCANCEL | MB_ICONWARNING);
    return answer == IDRETRY ? RetryAnswer::Retry : RetryAnswer::Cancel;
}

RetryAnswer AskRetry() {
    RetryQuestion question;
    {
        std::lock_guard<std::mutex> guard(g_questionLock);
        question = InstalledQuestion();
    }
    return question ? question() : AskWithMessageBox();
}

OtherAddresses& InstalledAddresses() {
    static OtherAddresses others;
    return others;
}

std::vector<std::wstring> AddressesOf(const std::wstring& src) {
    OtherAddresses others;
    {
        std::lock_guard<std::mutex> guard(g_questionLock);
        others = InstalledAddresses();
    }
    std::vector<std::wstring> addresses{src};
    if (others) {
        for (const std::wstring& other : others(src)) {
            addresses.push_back(other);
        }
    }
    return addresses;
}

// A failure of the server at that address, which another may not share.
bool ServerDidNotServe(int32_t result, const AttemptAnswer& answer) {
    switch (result) {
        case RESULT_CONNECTION_FAILED:
        case ERROR_INTERNET_CANNOT_CONNECT:
        case ERROR_INTERNET_TIMEOUT:
        case ERROR_INTERNET_NAME_NOT_RESOLVED:
        case ERROR_INTERNET_CONNECTION_ABORTED:
        case ERROR_INTERNET_CONNECTION_RESET:
        case ERROR_HTTP_INVALID_SERVER_RESPONSE:
            return true;
        case RESULT_DOWNLOAD_REFUSED:
            return answer.status >= 500;
        default:
            return false;
    }
}

// The pause before the next attempt: the usual one, or what a busy server
// asked for, within the longest wait.
DWORD PauseAfter(const AttemptAnswer& answer) {
    std::chrono::milliseconds pause = LimitOf(TimeLimit::RetryPause);
    if (answer.retryAfter) {
        pause = std::max(pause, std::min<std::chrono::milliseconds>(*answer.retryAfter,
                                                                    LimitOf(TimeLimit::RetryAfterLongest)));
    }
    return static_cast<DWORD>(pause.count());
}

DownloadReports& InstalledReports() {
    static DownloadReports reports;
    return reports;
}

void Send(std::function<void()> DownloadReports::*report) {
    std::function<void()> send;
    {
        std::lock_guard<std::mutex> guard(g_questionLock);
        send = InstalledReports().*report;
    }
    if (send) {
        send();
    }
}

// Sleeps in short slices so that the user's abort is not kept waiting.
void PauseUnlessAborted(ProgressLevel& level, DWORD pause) {
    for (DWORD waited = 0; waited < pause; waited += kAbortCheckMs) {
        RaisePendingAbort(level);
        Sleep(pause - waited < kAbortCheckMs ? pause - waited : kAbortCheckMs);
    }
    RaisePendingAbort(level);
}

}  // namespace

const wchar_t kConnectionQuestionText[] =
    L"Cannot establish connection and download required components. "
    L"Please check your internet connection and try again.";

void SetRetryQuestion(RetryQuestion question) {
    std::lock_guard<std::mutex> guard(g_questionLock);
    InstalledQuestion() = std::move(question);
}

void SetOtherAddresses(OtherAddresses others) {
    std::lock_guard<std::mutex> guard(g_questionLock);
    InstalledAddresses() = std::move(others);
}

void SetDownloadReports(DownloadReports reports) {
    std::lock_guard<std::mutex> guard(g_questionLock);
    InstalledReports() = std::move(reports);
}

int32_t DownloadWithRetries(const std::wstring& src, const std::wstring& dst, ProgressLevel& level,
                            const AttemptCounting& counting, const std::wstring& sha256) {
    if (!sha256.empty() && !IsSha256Text(sha256)) {
        return RESULT_ATTRIBUTE_NOT_SUPPORTED;
    }
    const std::vector<std::wstring> addresses = AddressesOf(src);
    int32_t attempts = 0;
    int32_t result = RESULT_SUCCESS;
    // What the attempts so far kept of the body: the next one, in this series
    // or after a Retry, asks only for the rest.
    PartialDownload partial;
    AttemptAnswer answer;
    const auto series = [&](const std::wstring& address) {
        // The same file at another address: If-Range lets its server decide
        // whether the kept bytes are still its file's.
        if (!partial.url.empty()) {
            partial.url = address;
        }
        for (int i = 0; i < kAttemptsPerSeries; ++i) {
            if (i > 0) {
                PauseUnlessAborted(level, PauseAfter(answer));
            }
            answer = AttemptAnswer();
            result = DownloadWithProgress(dst, level, address, sha256, &partial, &answer);
            ++attempts;
            AddTagNote(L"attempt " + std::to_wstring(attempts) + L": " + std::to_wstring(level.Done()) +
                       L" bytes, result " + std::to_wstring(result));
            if (counting.enabled) {
                StoreAttemptCount(counting.selector, attempts);
            }
            // Another attempt cannot bring credentials the proxy wants.
            if (result == RESULT_SUCCESS || result == RESULT_PROXY_CREDENTIALS) {
                return;
            }
        }
    };
    for (;;) {
        for (size_t at = 0; at < addresses.size(); ++at) {
            if (at > 0) {
                if (!ServerDidNotServe(result, answer)) {
                    break;
                }
                PauseUnlessAborted(level, PauseAfter(AttemptAnswer()));
            }
            series(addresses[at]);
            if (result == RESULT_SUCCESS) {
                break;
            }
        }
        if (result == RESULT_SUCCESS) {
            break;
        }
        RaisePendingAbort(level);
        if (AskRetry() != RetryAnswer::Retry) {
            Send(&DownloadReports::cancel);
            break;
        }
        if (counting.enabled) {
            StoreAttemptCount(L"rr", ++g_retryCount);
        }
        Send(&DownloadReports::retry);
        PauseUnlessAborted(level, PauseAfter(answer));
    }
    if (counting.enabled) {
        StoreAttemptCount(counting.selector, attempts);
        StoreAttemptCount(L"rr", g_retryCount);
    }
    return result;
}
