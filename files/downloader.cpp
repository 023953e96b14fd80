#include "files/downloader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/result_codes.h"
#include "common/system_results.h"
#include "common/unique_handle.h"
#include "engine/executed_tag_log.h"
#include "files/delete_operations.h"
#include "files/downloader_exchange.h"
#include "files/folder_operations.h"
#include "files/path_functions.h"
#include "files/private_level.h"
#include "files/proxy_credentials.h"
#include "files/safe_names.h"
#include "files/sha256_digest.h"

namespace {

// Reads take what has arrived, up to this much.
constexpr DWORD kReadBlockBytes = 1 << 20;
const wchar_t kTemporarySuffix[] = L".@dl";
const wchar_t kDefaultFileName[] = L"setup.exe";

AnswerHeaders ReadAnswerHeaders(const HttpExchange& exchange) {
    AnswerHeaders answer;
    answer.status = exchange.Status();
    answer.contentLength = exchange.Header(HTTP_QUERY_CONTENT_LENGTH);
    answer.contentRange = exchange.NamedHeader(L"Content-Range");
    answer.etag = exchange.Header(HTTP_QUERY_ETAG);
    answer.lastModified = exchange.Header(HTTP_QUERY_LAST_MODIFIED);
    return answer;
}

struct DownloadTarget {
    std::wstring folder;  // empty: the current directory
    std::wstring name;    // empty: the server names the file
};

// An existing folder keeps the server's name; any other non-empty path names
// the file itself.
DownloadTarget ChooseDownloadTarget(const std::wstring& dst) {
    if (dst.empty()) {
        return {};
    }
    const DWORD attributes = GetFileAttributesW(dst.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return {dst, std::wstring()};
    }
    auto [folder, name] = SplitPath(dst);
    return {std::move(folder), std::move(name)};
}

DownloadTarget NameTarget(const std::wstring& dst, const HttpExchange& exchange, ProgressLevel& progress) {
    DownloadTarget target = ChooseDownloadTarget(dst);
    if (target.folder.empty()) {
        target.folder = CurrentDirectory();
    }
    if (target.name.empty()) {
        if (const std::optional<std::wstring> location = exchange.Header(HTTP_QUERY_LOCATION)) {
            progress.SetItemName(*location);
            target.name = NamePart(*location);
            // The server's choice is checked like an archive's entry name: a
            // device ("COM1") would take the package's bytes.
            if (!target.name.empty() && !IsSafeFileName(target.name)) {
                OutputDebugStringW((L"Download: the server's file name \"" + target.name + L"\" is refused, saved as " +
                                    kDefaultFileName + L"\n")
                                       .c_str());
                target.name.clear();
            }
        }
        if (target.name.empty()) {
            target.name = kDefaultFileName;
        }
    }
    return target;
}

// Hashes the first `size` bytes of `file` and leaves its position there.
int32_t HashKeptBytes(HANDLE file, int64_t size, Sha256Digest& digest) {
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) {
        return LastErrorResult();
    }
    std::vector<char> buffer(kReadBlockBytes);
    for (int64_t left = size; left > 0;) {
        const DWORD want = static_cast<DWORD>(std::min<int64_t>(left, kReadBlockBytes));
        DWORD read = 0;
        if (!ReadFile(file, buffer.data(), want, &read, nullptr)) {
            return LastErrorResult();
        }
        if (read == 0) {
            return RESULT_DOWNLOAD_INCOMPLETE;  // the kept file is shorter than recorded
        }
        digest.Update(buffer.data(), read);
        left -= read;
    }
    return RESULT_SUCCESS;
}

// Opens the temporary file to continue after its kept bytes: the rest is
// written from there, whatever an earlier attempt wrote beyond them.
UniqueHandle OpenForResume(const std::wstring& temporary, int64_t kept) {
    UniqueHandle file = AdoptFileHandle(CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (file && (!GetFileSizeEx(file.get(), &size) || size.QuadPart < kept)) {
        SetLastError(ERROR_HANDLE_EOF);
        file.reset();
    }
    return file;
}

int32_t MoveToKeptEnd(HANDLE file, int64_t kept) {
    LARGE_INTEGER position{};
    position.QuadPart = kept;
    if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN) || !SetEndOfFile(file)) {
        return LastErrorResult();
    }
    return RESULT_SUCCESS;
}

// The proxy's name for its credentials: a fixed proxy's "host:port"; an
// automatic configuration does not tell which proxy it chose.
std::wstring ProxyName(const ProxyRoute& route) {
    return route.kind == ProxyRouteKind::Fixed ? route.proxy : std::wstring(L"proxy");
}

// Sends the request and answers a proxy's 407 with credentials, repeating
// the request within the same attempt. Wine's WinINet takes no proxy
// credentials through its options, so they travel as a header of our own.
int32_t SendPastProxy(HttpExchange& exchange, const ProxyRoute& route, const std::wstring& url,
                      const std::wstring& headers) {
    // What worked before goes with the first request: no 407 round trip.
    const std::optional<ProxyCredentials> known = KnownProxyCredentials(ProxyName(route));
    int32_t result = exchange.Send(url, headers, known ? ProxyAuthorizationHeader(*known) : std::wstring());
    for (int refusals = known ? 1 : 0;
         result == RESULT_SUCCESS && exchange.Status() == HTTP_STATUS_PROXY_AUTH_REQ; ++refusals) {
        if (!IsPlainHttp(url)) {
            return RESULT_PROXY_CREDENTIALS;  // see HttpExchange::Send
        }
        const std::optional<ProxyCredentials> credentials = ProxyCredentialsFor(ProxyName(route), refusals);
        if (!credentials) {
            OutputDebugStringW((L"Download: the proxy " + ProxyName(route) + L" wants credentials\n").c_str());
            return RESULT_PROXY_CREDENTIALS;
        }
        result = exchange.Send(url, headers, ProxyAuthorizationHeader(*credentials));
        if (result == RESULT_SUCCESS && exchange.Status() != HTTP_STATUS_PROXY_AUTH_REQ) {
            RememberProxyCredentials(ProxyName(route), *credentials);
        }
    }
    return result;
}

// Everything between the connectivity test and the replacement of the old
// file; every handle it opens is closed when it returns.
// What the retry loop learns from an answer: its status and a 503's
// Retry-After in seconds.
AttemptAnswer NoteAnswer(const HttpExchange& exchange, DWORD status) {
    AttemptAnswer noted{status, std::nullopt};
    if (status == HTTP_STATUS_SERVICE_UNAVAIL) {
        if (const std::optional<std::wstring> after = exchange.Header(HTTP_QUERY_RETRY_AFTER)) {
            // Digits only, as a length is read.
            if (const std::optional<int64_t> seconds = ParseContentLength(*after)) {
                noted.retryAfter = std::chrono::seconds(std::min<int64_t>(*seconds, INT32_MAX));
            }
        }
    }
    return noted;
}

int32_t Fetch(const std::wstring& url, ProgressLevel& progress, const std::wstring& dst, const std::wstring& sha256,
              PartialDownload& partial, AttemptAnswer& noted) {
    LineActivity activity;
    const ProxyRoute route = RouteOf(url);
    int32_t result = CheckConnection(url, route, progress, activity);
    if (result != RESULT_SUCCESS) {
        return result;
    }
    HttpExchange exchange(progress, activity);
    AnswerHeaders answer;
    DownloadTarget target;
    std::wstring temporary;
    bool continues = false;
    // A request for the rest of the kept body; when its answer cannot be
    // used, one for the whole file.
    for (bool askRange = partial.CanResume(url);; askRange = false) {
        result = SendPastProxy(exchange, route, url, askRange ? partial.RangeHeaders() : std::wstring());
        if (result != RESULT_SUCCESS) {
            return result;
        }
        answer = ReadAnswerHeaders(exchange);
        AddTagNote(L"HTTP " + std::to_wstring(answer.status));
        noted = NoteAnswer(exchange, answer.status);
        target = NameTarget(dst, exchange, progress);
        temporary = EnsureTrailingSeparator(target.folder) + target.name + kTemporarySuffix;
        if (!askRange) {
            // Only the whole file completes a request without a range.
            if (answer.status != HTTP_STATUS_OK) {
                return RESULT_DOWNLOAD_REFUSED;
            }
            break;
        }
        const ResumedAnswer verdict = JudgeResumedAnswer(partial, answer);
        if (verdict == ResumedAnswer::Refused) {
            return RESULT_DOWNLOAD_REFUSED;
        }
        if (verdict == ResumedAnswer::StartsOver) {
            break;
        }
        if (verdict == ResumedAnswer::Continues && temporary == partial.temporary) {
            continues = true;
            break;
        }
        partial.Forget();
    }

    const std::wstring final = EnsureTrailingSeparator(target.folder) + target.name;
    progress.SetTargetPath(final);
    result = CreateDirectoryPath(target.folder);
    progress.SetCode(result);
    if (result != RESULT_SUCCESS) {
        return result;
    }

    std::optional<Sha256Digest> digest;
    if (!sha256.empty()) {
        digest.emplace();
        if (digest->Status() != 0) {
            return digest->Status();
        }
    }
    UniqueHandle file;
    std::optional<int64_t> total;
    int64_t kept = 0;
    if (continues) {
        total = partial.total;
        kept = partial.kept;
        file = OpenForResume(temporary, kept);
        if (!file) {
            partial.Forget();
            return LastErrorResult();
        }
        result = digest ? HashKeptBytes(file.get(), kept, *digest) : RESULT_SUCCESS;
        if (result == RESULT_SUCCESS) {
            result = MoveToKeptEnd(file.get(), kept);
        }
        if (result != RESULT_SUCCESS) {
            partial.Forget();
            return result;
        }
    } else {
        total = answer.contentLength ? ParseContentLength(*answer.contentLength) : std::nullopt;
        partial.Forget();
        file = AdoptFileHandle(CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            return LastErrorResult();
        }
        if (total) {
            // From here the temporary file and the record agree.
            partial = PartialDownload{url, temporary, ChooseValidator(answer), *total, 0};
        }
    }
    if (total) {
        progress.SetTotal(*total);
    }
    // The kept bytes count once: they are in the file and on the level.
    progress.AddDone(kept);

    std::vector<char> buffer(kReadBlockBytes);
    int64_t count = kept;
    for (;;) {
        DWORD read = 0;
        result = exchange.Read(buffer.data(), kReadBlockBytes, read);
        if (result != RESULT_SUCCESS || read == 0) {
            break;
        }
        result = WriteAll(file.get(), buffer.data(), read);
        if (result != RESULT_SUCCESS) {
            break;
        }
        count += read;
        if (!partial.url.empty()) {
            partial.kept = count;
        }
        if (digest) {
            digest->Update(buffer.data(), read);
        }
        progress.AddDone(read);
    }
    file.reset();
    OutputDebugStringW(L"IODownloadFileHlp 6\n");
    if (result == RESULT_SUCCESS && (!total || count != *total)) {
        // Without a length nothing says the body is whole.
        result = RESULT_DOWNLOAD_INCOMPLETE;
    }
    if (result != RESULT_SUCCESS) {
        return result;  // the temporary file keeps what arrived, for the next attempt
    }

    partial.Forget();
    if (digest) {
        const std::wstring actual = digest->FinishHex();
        if (digest->Status() != 0) {
            return digest->Status();
        }
        if (!SameSha256(actual, sha256)) {
            DeleteFileW(temporary.c_str());
            return RESULT_DOWNLOAD_DAMAGED;
        }
    }
    // A file in use that could only be moved aside leaves the body in the
    // temporary file; the next attempt finds the path free.
    PrivateLevel replacing;
    result = DeleteFileOrDefer(final, replacing);
    if (result == RESULT_SUCCESS && !MoveFileW(temporary.c_str(), final.c_str())) {
        result = LastErrorResult();
    }
    return result;
}

}  // namespace

int32_t DownloadFile(const std::wstring& dst, ProgressLevel& progress, const std::wstring& url,
                     const std::wstring& sha256, PartialDownload* partial, AttemptAnswer* answer) {
    if (url.empty()) {
        return RESULT_SUCCESS;
    }
    {
        std::lock_guard<RecursiveLock> guard(progress.Lock());
        progress.SetItemName(url);
        progress.SetTargetPath(dst);
    }
    PartialDownload single;
    AttemptAnswer noted;
    int32_t result = RESULT_SUCCESS;
    try {
        result = Fetch(url, progress, dst, sha256, partial != nullptr ? *partial : single, noted);
    } catch (int) {
        // The user's abort, raised by a progress report or a wait: every
        // handle is closed by now.
        result = RESULT_ABORTED;
    }
    if (answer != nullptr) {
        *answer = noted;
    }
    OutputDebugStringW(L"IODownloadFileHlp 7\n");
    {
        std::lock_guard<RecursiveLock> guard(progress.Lock());
        progress.SetCode(result);
        progress.SetState(0);
    }
    OutputDebugStringW(L"IODownloadFileHlp 8\n");
    if (result == RESULT_ABORTED) {
        throw static_cast<int>(RESULT_ABORTED);  // the run ends as an abort, on the worker thread
    }
    return result;
}

int32_t DownloadWithProgress(const std::wstring& dst, ProgressLevel& progress, const std::wstring& url,
                             const std::wstring& sha256, PartialDownload* partial, AttemptAnswer* answer) {
    progress.Reset();
    {
        std::lock_guard<RecursiveLock> guard(progress.Lock());
        const std::wstring name = NamePart(dst);
        progress.Describe(ACTION_DOWNLOAD, {name});
        progress.SetState(1);
    }
    const int32_t result = DownloadFile(dst, progress, url, sha256, partial, answer);
    progress.SetState(0);
    return result;
}
