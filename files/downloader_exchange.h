#pragma once
// One HTTP GET for the downloader, over WinINet in asynchronous mode: the
// downloading thread never hands itself to the library without a limit. It
// waits for every answer and every block in short slices, so the user's abort
// is seen at once, and an attempt ends when the line has been silent for more
// than TimeLimit::DownloadSilence (20 seconds): no byte of the body arrived,
// or, before the answer's headers (which arrive whole), none of them did. Reads return whatever has
// arrived, so a slow line shows every byte as it comes and a fast one moves
// large blocks.
#include <windows.h>

#include <wininet.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/internet_handle.h"
#include "common/time_limits.h"
#include "engine/main_progress.h"
#include "files/proxy_route.h"

// Whether `url` is a plain "http://" address.
bool IsPlainHttp(const std::wstring& url);

// Redirections followed before an attempt fails with ERROR_HTTP_REDIRECT_FAILED.
constexpr int kMaxRedirects = 10;

// When the line last delivered something, for one attempt.
class LineActivity {
public:
    LineActivity() { Touch(); }
    void Touch();
    bool SilentTooLong() const;

private:
    std::chrono::steady_clock::time_point last_;
};

struct AsyncCall;

class HttpExchange {
public:
    // `progress` only raises the user's abort while the exchange waits.
    HttpExchange(ProgressLevel& progress, LineActivity& activity);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    // Sends GET `url` with the extra request `headers` ("Name: value\r\n"...)
    // and waits for the answer's headers, following up to kMaxRedirects
    // redirections (each with the same headers). `proxyHeaders` go only with
    // "http://" addresses: through a proxy an "https://" request travels in a
    // tunnel to the server, which must never see the proxy's credentials.
    // 0, RESULT_CONNECTION_FAILED after a silence, ERROR_HTTP_REDIRECT_FAILED,
    // or WinINet's error. A second call drops the first answer.
    int32_t Send(const std::wstring& url, const std::wstring& headers,
                 const std::wstring& proxyHeaders = std::wstring());

    // The final answer's status code (0 when unknown) and one of its headers.
    DWORD Status() const;
    std::optional<std::wstring> Header(DWORD query) const;
    // A header WinINet has no query number for, such as "Content-Range".
    std::optional<std::wstring> NamedHeader(const std::wstring& name) const;

    // Reads what has arrived, at most `size` bytes, waiting for at least one:
    // `read` 0 is the end of the body. 0, RESULT_CONNECTION_FAILED after a
    // silence, or WinINet's error.
    int32_t Read(void* buffer, DWORD size, DWORD& read);

private:
    int32_t Open(const std::wstring& url, const std::wstring& headers);
    int32_t WaitForCompletion();
    void CloseRequest();

    ProgressLevel& progress_;
    LineActivity& activity_;
    InternetHandle session_;
    std::shared_ptr<AsyncCall> call_;
};

// The connectivity test of `url` reached by `route`: whether the address's
// host answers, or, through a fixed proxy, whether the proxy does (a
// network reached only through its proxy refuses direct connections). Under
// an automatic configuration only the request knows its way, so it decides.
// InternetCheckConnectionW with the silence limit: the check has no time
// limit of its own (a stopped line holds it for minutes), so it runs on a
// thread of its own that is left to end by itself when the limit passes.
// 0, RESULT_CONNECTION_FAILED, or RESULT_GENERAL_ERROR when no thread could
// be started.
int32_t CheckConnection(const std::wstring& url, const ProxyRoute& route, ProgressLevel& progress,
                        LineActivity& activity);
