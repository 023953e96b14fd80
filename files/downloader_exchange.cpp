#include "files/downloader_exchange.h"

#include <atomic>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "common/result_codes.h"
#include "common/unique_handle.h"

namespace {

// How often a wait looks at the user's abort and the silence.
constexpr DWORD kWaitSliceMs = 100;
constexpr DWORD kOpenUrlFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                                INTERNET_FLAG_NO_AUTO_REDIRECT;
constexpr DWORD kHeaderBufferBytes = 16384;

// A wait that ends with the event, the user's abort (thrown) or the silence
// limit.
bool WaitUnlessSilent(HANDLE event, ProgressLevel& progress, const LineActivity& activity) {
    for (;;) {
        if (WaitForSingleObject(event, kWaitSliceMs) == WAIT_OBJECT_0) {
            return true;
        }
        RaisePendingAbort(progress);
        if (activity.SilentTooLong()) {
            return false;
        }
    }
}

}  // namespace

// What WinINet's callback reports about one request, shared with it. The
// library may call back after the exchange gave the request up (an operation
// still pending when the handle was closed), so the record stays registered
// until WinINet says the request's handle is closing.
struct AsyncCall {
    DWORD_PTR context = 0;
    UniqueHandle completed{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::atomic<HINTERNET> request{nullptr};
    std::atomic<DWORD_PTR> result{0};
    std::atomic<DWORD> error{0};
    // Handed to InternetReadFileExA (the wide form is missing from older
    // WinINet, and the buffers hold bytes either way); a read that went
    // pending may still be looked at by the library.
    INTERNET_BUFFERSA buffers{};
    // Under the registry's lock.
    bool givenUp = false;
    bool handleClosed = false;
};

namespace {

// Calls by context number. Created on first use and never destroyed: a late
// callback may come while the process ends.
struct CallRegistry {
    std::mutex lock;
    std::map<DWORD_PTR, std::shared_ptr<AsyncCall>> calls;
    DWORD_PTR next = 1;
};

CallRegistry& Registry() {
    static CallRegistry* registry = new CallRegistry;
    return *registry;
}

std::shared_ptr<AsyncCall> FindCall(DWORD_PTR context) {
    CallRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    const auto found = registry.calls.find(context);
    return found == registry.calls.end() ? nullptr : found->second;
}

void CALLBACK StatusCallback(HINTERNET, DWORD_PTR context, DWORD status, LPVOID information, DWORD) {
    if (status == INTERNET_STATUS_HANDLE_CLOSING) {
        CallRegistry& registry = Registry();
        std::lock_guard<std::mutex> guard(registry.lock);
        const auto found = registry.calls.find(context);
        if (found != registry.calls.end()) {
            found->second->handleClosed = true;
            if (found->second->givenUp) {
                registry.calls.erase(found);
            }
        }
        return;
    }
    if (status != INTERNET_STATUS_HANDLE_CREATED && status != INTERNET_STATUS_REQUEST_COMPLETE) {
        return;
    }
    const std::shared_ptr<AsyncCall> call = FindCall(context);
    if (!call || information == nullptr) {
        return;
    }
    const auto* answer = static_cast<const INTERNET_ASYNC_RESULT*>(information);
    if (status == INTERNET_STATUS_HANDLE_CREATED) {
        // InternetOpenUrlW may also announce its connection under the same
        // context: only the request is ours to read and close.
        const auto handle = reinterpret_cast<HINTERNET>(answer->dwResult);
        DWORD type = 0;
        DWORD size = sizeof(type);
        if (InternetQueryOptionW(handle, INTERNET_OPTION_HANDLE_TYPE, &type, &size) &&
            type == INTERNET_HANDLE_TYPE_HTTP_REQUEST) {
            call->request = handle;
        }
        return;
    }
    call->result = answer->dwResult;
    call->error = answer->dwError;
    SetEvent(call->completed.get());
}

std::shared_ptr<AsyncCall> RegisterCall() {
    auto call = std::make_shared<AsyncCall>();
    CallRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    call->context = registry.next++;
    registry.calls.emplace(call->context, call);
    return call;
}

// The exchange is done with the call: it leaves the registry now, or, when
// its request handle was just closed, once WinINet says so.
void GiveUpCall(const AsyncCall& call, bool handleClosing) {
    CallRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.lock);
    const auto found = registry.calls.find(call.context);
    if (found == registry.calls.end()) {
        return;
    }
    found->second->givenUp = true;
    if (found->second->handleClosed || !handleClosing) {
        registry.calls.erase(found);
    }
}

bool IsRedirect(DWORD status) {
    return status == HTTP_STATUS_MOVED || status == HTTP_STATUS_REDIRECT || status == HTTP_STATUS_REDIRECT_METHOD ||
           status == HTTP_STATUS_REDIRECT_KEEP_VERB || status == HTTP_STATUS_PERMANENT_REDIRECT;
}

bool IsWebAddress(const std::wstring& url) {
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof(parts);
    if (!InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
        return false;
    }
    return parts.nScheme == INTERNET_SCHEME_HTTP || parts.nScheme == INTERNET_SCHEME_HTTPS;
}

// `location` (absolute or relative) read against the address that answered.
std::optional<std::wstring> RedirectTarget(const std::wstring& base, const std::wstring& location) {
    std::vector<wchar_t> combined(INTERNET_MAX_URL_LENGTH + 1);
    DWORD length = static_cast<DWORD>(combined.size());
    if (!InternetCombineUrlW(base.c_str(), location.c_str(), combined.data(), &length, ICU_NO_ENCODE)) {
        return std::nullopt;
    }
    std::wstring target(combined.data(), length);
    return IsWebAddress(target) ? std::optional<std::wstring>(target) : std::nullopt;
}

}  // namespace

bool IsPlainHttp(const std::wstring& url) {
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof(parts);
    return InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts) &&
           parts.nScheme == INTERNET_SCHEME_HTTP;
}

void LineActivity::Touch() { last_ = std::chrono::steady_clock::now(); }

bool LineActivity::SilentTooLong() const {
    return std::chrono::steady_clock::now() - last_ > LimitOf(TimeLimit::DownloadSilence);
}

HttpExchange::HttpExchange(ProgressLevel& progress, LineActivity& activity)
    : progress_(progress), activity_(activity) {}

HttpExchange::~HttpExchange() { CloseRequest(); }

void HttpExchange::CloseRequest() {
    if (!call_) {
        return;
    }
    const HINTERNET request = call_->request.load();
    if (request != nullptr) {
        InternetCloseHandle(request);
    }
    GiveUpCall(*call_, request != nullptr);
    call_.reset();
}

int32_t HttpExchange::WaitForCompletion() {
    if (!WaitUnlessSilent(call_->completed.get(), progress_, activity_)) {
        return RESULT_CONNECTION_FAILED;
    }
    if (call_->result.load() == 0) {
        const DWORD error = call_->error.load();
        return error != 0 ? static_cast<int32_t>(error) : RESULT_GENERAL_ERROR;
    }
    activity_.Touch();
    return RESULT_SUCCESS;
}

int32_t HttpExchange::Open(const std::wstring& url, const std::wstring& headers) {
    CloseRequest();
    if (!session_) {
        session_.reset(InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, INTERNET_FLAG_ASYNC));
        if (!session_) {
            return LastErrorResult();
        }
        if (InternetSetStatusCallbackW(session_.get(), StatusCallback) == INTERNET_INVALID_STATUS_CALLBACK) {
            return LastErrorResult();
        }
    }
    call_ = RegisterCall();
    if (!call_->completed) {
        return LastErrorResult();
    }
    const HINTERNET request =
        InternetOpenUrlW(session_.get(), url.c_str(), headers.empty() ? nullptr : headers.c_str(),
                         headers.empty() ? 0 : static_cast<DWORD>(-1), kOpenUrlFlags, call_->context);
    if (request != nullptr) {
        call_->request = request;  // answered at once
        return RESULT_SUCCESS;
    }
    if (GetLastError() != ERROR_IO_PENDING) {
        return LastErrorResult();
    }
    const int32_t result = WaitForCompletion();
    if (result == RESULT_SUCCESS && call_->request.load() == nullptr) {
        // Without a handle announced, the completion carries it.
        call_->request = reinterpret_cast<HINTERNET>(call_->result.load());
    }
    return result;
}

int32_t HttpExchange::Send(const std::wstring& url, const std::wstring& headers, const std::wstring& proxyHeaders) {
    std::wstring address = url;
    for (int redirects = 0;; ++redirects) {
        const int32_t result = Open(address, IsPlainHttp(address) ? headers + proxyHeaders : headers);
        if (result != RESULT_SUCCESS) {
            return result;
        }
        if (!IsRedirect(Status())) {
            return RESULT_SUCCESS;
        }
        const std::optional<std::wstring> location = Header(HTTP_QUERY_LOCATION);
        if (!location) {
            return RESULT_SUCCESS;  // a redirection to nowhere is the answer
        }
        const std::optional<std::wstring> target = RedirectTarget(address, *location);
        if (redirects == kMaxRedirects || !target) {
            CloseRequest();
            return ERROR_HTTP_REDIRECT_FAILED;
        }
        address = *target;
    }
}

DWORD HttpExchange::Status() const {
    DWORD status = 0;
    DWORD size = sizeof(status);
    if (!call_ || !HttpQueryInfoW(call_->request.load(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status,
                                  &size, nullptr)) {
        return 0;
    }
    return status;
}

std::optional<std::wstring> HttpExchange::Header(DWORD query) const {
    if (!call_) {
        return std::nullopt;
    }
    std::vector<wchar_t> buffer(kHeaderBufferBytes / sizeof(wchar_t));
    DWORD size = kHeaderBufferBytes;
    if (!HttpQueryInfoW(call_->request.load(), query, buffer.data(), &size, nullptr)) {
        return std::nullopt;
    }
    return std::wstring(buffer.data(), size / sizeof(wchar_t));
}

std::optional<std::wstring> HttpExchange::NamedHeader(const std::wstring& name) const {
    if (!call_ || name.size() * sizeof(wchar_t) >= kHeaderBufferBytes) {
        return std::nullopt;
    }
    // HTTP_QUERY_CUSTOM takes the header's name in the buffer it fills.
    std::vector<wchar_t> buffer(kHeaderBufferBytes / sizeof(wchar_t));
    std::copy(name.begin(), name.end(), buffer.begin());
    DWORD size = kHeaderBufferBytes;
    if (!HttpQueryInfoW(call_->request.load(), HTTP_QUERY_CUSTOM, buffer.data(), &size, nullptr)) {
        return std::nullopt;
    }
    return std::wstring(buffer.data(), size / sizeof(wchar_t));
}

int32_t HttpExchange::Read(void* buffer, DWORD size, DWORD& read) {
    read = 0;
    if (!call_) {
        return ERROR_INVALID_HANDLE;
    }
    for (;;) {
        INTERNET_BUFFERSA& buffers = call_->buffers;
        buffers = INTERNET_BUFFERSA{};
        buffers.dwStructSize = sizeof(buffers);
        buffers.lpvBuffer = buffer;
        buffers.dwBufferLength = size;
        // Without waiting: what has arrived, or a pending operation that
        // completes once something has (and leaves the buffer alone).
        if (InternetReadFileExA(call_->request.load(), &buffers, IRF_NO_WAIT, call_->context)) {
            read = buffers.dwBufferLength;
            if (read > 0) {
                activity_.Touch();
            }
            return RESULT_SUCCESS;
        }
        if (GetLastError() != ERROR_IO_PENDING) {
            return LastErrorResult();
        }
        const int32_t result = WaitForCompletion();
        if (result != RESULT_SUCCESS) {
            return result;
        }
    }
}

int32_t CheckConnection(const std::wstring& url, const ProxyRoute& route, ProgressLevel& progress,
                        LineActivity& activity) {
    if (route.kind == ProxyRouteKind::Automatic) {
        return RESULT_SUCCESS;
    }
    struct Check {
        std::wstring url;
        UniqueHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
        std::atomic<bool> connected{false};
    };
    auto check = std::make_shared<Check>();
    check->url = route.kind == ProxyRouteKind::Fixed ? L"http://" + route.proxy + L"/" : url;
    if (!check->done) {
        return LastErrorResult();
    }
    try {
        std::thread([check] {
            check->connected = InternetCheckConnectionW(check->url.c_str(), FLAG_ICC_FORCE_CONNECTION, 0) != FALSE;
            SetEvent(check->done.get());
        }).detach();
    } catch (const std::system_error&) {
        return RESULT_GENERAL_ERROR;
    }
    if (!WaitUnlessSilent(check->done.get(), progress, activity) || !check->connected) {
        return RESULT_CONNECTION_FAILED;
    }
    activity.Touch();
    return RESULT_SUCCESS;
}
