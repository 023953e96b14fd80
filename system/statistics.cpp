#include "system/statistics.h"

#include <windows.h>

#include <mutex>

#include "common/internet_handle.h"
#include "common/result_codes.h"
#include "common/time_limits.h"
#include "engine/run_values.h"
#include "files/download_retries.h"
#include "files/proxy_credentials.h"
#include "files/proxy_route.h"
#include "system/service_url.h"

namespace {

// A report's answer is never looked at, so a redirection is not followed
// either: the request has reached the service, and a redirection loop would
// hold the installation at its start report for ever (WinINet follows
// without a limit).
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                                INTERNET_FLAG_NO_AUTO_REDIRECT;

void LimitWaits(HINTERNET handle) {
    DWORD limit = static_cast<DWORD>(LimitOf(TimeLimit::ReportExchange).count());
    for (DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
        InternetSetOptionW(handle, option, &limit, sizeof(limit));
    }
}

std::mutex g_identityLock;
ReportIdentity g_identity;

void SendOutcomeReport(OutcomeReport kind, std::wstring_view usage, std::wstring_view detail) {
    SendPing(
        BuildOutcomeReportUrl(ServiceBaseUrl(), kind, CurrentReportIdentity(), usage, detail, CurrentRunSummary()));
}

}  // namespace

int32_t SendPing(const std::wstring& url) {
    InternetHandle session(InternetOpenW(kUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session) {
        return LastErrorResult();
    }
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof(parts);
    parts.dwHostNameLength = 1;  // non-zero: point into the address
    parts.dwUrlPathLength = 1;
    parts.dwExtraInfoLength = 1;
    if (!InternetCrackUrlW(url.c_str(), 0, 0, &parts)) {
        return LastErrorResult();
    }
    const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
    const std::wstring object = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                                std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    // The limits are set on every handle on the way: some implementations
    // pass a session's limits down to its requests, others only take them on
    // the connection or the request itself.
    LimitWaits(session.get());
    InternetHandle connection(
        InternetConnectW(session.get(), host.c_str(), parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) {
        return LastErrorResult();
    }
    LimitWaits(connection.get());
    const DWORD flags = kRequestFlags | (parts.nScheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    InternetHandle request(
        HttpOpenRequestW(connection.get(), L"GET", object.c_str(), nullptr, nullptr, nullptr, flags, 0));
    if (!request) {
        return LastErrorResult();
    }
    LimitWaits(request.get());
    // Through a proxy that wants credentials, those a download gave it, else
    // the stored ones: reports never ask. Only a plain "http://" report
    // hands them to the proxy; an "https://" one would carry them through
    // the tunnel to the service.
    const ProxyRoute route = RouteOf(url);
    std::optional<ProxyCredentials> known;
    if (route.kind == ProxyRouteKind::Fixed && parts.nScheme == INTERNET_SCHEME_HTTP) {
        known = KnownProxyCredentials(route.proxy);
        if (!known) {
            known = StoredProxyCredentials(route.proxy);
        }
    }
    const std::wstring headers = known ? ProxyAuthorizationHeader(*known) : std::wstring();
    if (!HttpSendRequestW(request.get(), headers.empty() ? nullptr : headers.c_str(), static_cast<DWORD>(headers.size()),
                          nullptr, 0)) {
        return LastErrorResult();
    }
    return 0;
}

void SetReportIdentity(const ReportIdentity& identity) {
    std::lock_guard<std::mutex> guard(g_identityLock);
    g_identity = identity;
}

ReportIdentity CurrentReportIdentity() {
    std::lock_guard<std::mutex> guard(g_identityLock);
    return g_identity;
}

std::wstring CurrentRunSummary() {
    std::array<int32_t, 4> counters{};
    for (size_t i = 0; i < counters.size(); ++i) {
        counters[i] = AttemptCounters()[i].load();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    return BuildRunSummary(counters, ElapsedSeconds(StartTime(), local));
}

void SendLaunchReport() { SendPing(BuildLaunchReportUrl(ServiceBaseUrl(), CurrentReportIdentity())); }

void SendCancelReport(std::wstring_view usageCode, std::wstring_view detail) {
    SendOutcomeReport(OutcomeReport::Cancel, usageCode, detail);
}

void SendDownloadRetryReport() { SendOutcomeReport(OutcomeReport::Error, L"inpr", L"retre"); }

void SendDownloadCancelReport() { SendOutcomeReport(OutcomeReport::Cancel, L"inpr", L"cntni"); }

void ConnectDownloadReports() { SetDownloadReports({&SendDownloadRetryReport, &SendDownloadCancelReport}); }
