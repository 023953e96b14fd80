// net_bench URL DST [ROUNDS]: downloads URL to DST with DownloadWithProgress,
// ROUNDS times (default 3), and prints the best throughput and time as rows:
// "row<TAB>entry<TAB>measure<TAB>value<TAB>unit".
// net_bench --series ENTRY URL DST: one download through DownloadWithRetries
// (the attempts of a series, resuming what a failed one kept), its time as a
// row of ENTRY.
// bench/download_bench.py serves the files and measures curl beside it.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "common/text_conversion.h"
#include "files/download_retries.h"
#include "files/downloader.h"

namespace {

double SecondsBetween(const LARGE_INTEGER& start, const LARGE_INTEGER& end) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

int Rounds(const std::wstring& url, const std::wstring& dst, int rounds) {
    double bestSeconds = 0.0;
    int64_t bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        CMainProgress progress;
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        const int32_t result = DownloadWithProgress(dst, progress.action, url);
        QueryPerformanceCounter(&end);
        if (result != 0) {
            fprintf(stderr, "net_bench: download failed with %d\n", result);
            return 1;
        }
        bytes = progress.action.Done();
        const double seconds = SecondsBetween(start, end);
        if (i == 0 || seconds < bestSeconds) {
            bestSeconds = seconds;
        }
    }
    const long long mib = static_cast<long long>(bytes >> 20);
    printf("row\tdownload %lld MiB\tDownloadWithProgress\t%.1f\tMiB/s\n", mib,
           static_cast<double>(bytes) / (1024.0 * 1024.0) / bestSeconds);
    printf("row\tdownload %lld MiB\tDownloadWithProgress time\t%.3f\ts\n", mib, bestSeconds);
    return 0;
}

int Series(const std::wstring& entry, const std::wstring& url, const std::wstring& dst) {
    // A failed series would ask the user; here it gives up.
    SetRetryQuestion([] { return RetryAnswer::Cancel; });
    CMainProgress progress;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    const int32_t result = DownloadWithRetries(url, dst, progress.action, AttemptCounting{});
    QueryPerformanceCounter(&end);
    if (result != 0) {
        fprintf(stderr, "net_bench: download failed with %d\n", result);
        return 1;
    }
    printf("row\t%s\tDownloadWithRetries time\t%.3f\ts\n", WideToUtf8(entry).c_str(), SecondsBetween(start, end));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 5 && std::wstring(argv[1]) == L"--series") {
        return Series(argv[2], argv[3], argv[4]);
    }
    if (argc < 3) {
        fputs("usage: net_bench URL DST [ROUNDS] | net_bench --series ENTRY URL DST\n", stderr);
        return 2;
    }
    return Rounds(argv[1], argv[2], argc > 3 ? _wtoi(argv[3]) : 3);
}
