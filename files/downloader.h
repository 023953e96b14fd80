#pragma once
// Fetches one web address into a file. The body goes to a temporary file next
// to the destination ("<name>.@dl") and replaces the destination only when it
// is complete: a 200 answer (or 206 for the rest of a kept body), exactly the
// announced length and, when one is given, the expected SHA-256 of the whole
// file. An attempt ends when the line is silent for more than 20 seconds
// (see files/downloader_exchange.h).
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/main_progress.h"
#include "files/downloader_resume.h"

// What an attempt's answer said besides its result, for the retry loop.
struct AttemptAnswer {
    DWORD status = 0;  // the final answer's status; 0 when none came
    // A 503's Retry-After, in seconds (an HTTP date is not read).
    std::optional<std::chrono::seconds> retryAfter;
};

// Reports the download on the level ("Download <name>", phase
// "Downloading...") and runs DownloadFile.
int32_t DownloadWithProgress(const std::wstring& dst, ProgressLevel& progress, const std::wstring& url,
                             const std::wstring& sha256 = std::wstring(), PartialDownload* partial = nullptr,
                             AttemptAnswer* answer = nullptr);

// `dst` is a file path, an existing folder (the server's Location or
// "setup.exe" names the file) or empty (the current directory). `sha256`
// empty means no check. With `partial`, a body kept by an earlier attempt is
// continued when the server sends exactly its rest, and what this attempt
// keeps is recorded there for the next one. Returns 0,
// RESULT_CONNECTION_FAILED (no connection, or a silent line),
// RESULT_DOWNLOAD_INCOMPLETE, RESULT_DOWNLOAD_REFUSED,
// RESULT_DOWNLOAD_DAMAGED, RESULT_REBOOT_PENDING (the old file could only be
// moved aside; the body waits in the temporary file),
// ERROR_HTTP_REDIRECT_FAILED (a redirection loop), or the system error code
// of the failing call. The user's abort stops the transfer and is thrown
// again once every handle is closed. With `answer`, the answer's status and
// Retry-After are recorded there.
int32_t DownloadFile(const std::wstring& dst, ProgressLevel& progress, const std::wstring& url,
                     const std::wstring& sha256 = std::wstring(), PartialDownload* partial = nullptr,
                     AttemptAnswer* answer = nullptr);

