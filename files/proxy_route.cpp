#include "files/proxy_route.h"

#include <windows.h>

#include <wininet.h>

#include <algorithm>
#include <vector>

#include "common/ci_string.h"

namespace {

std::vector<std::wstring> SplitList(const std::wstring& list, const wchar_t* separators) {
    std::vector<std::wstring> entries;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find_first_of(separators, start), list.size());
        if (end > start) {
            entries.push_back(list.substr(start, end - start));
        }
        start = end + 1;
    }
    return entries;
}

bool WildcardMatch(const wchar_t* pattern, const wchar_t* text) {
    if (*pattern == L'\0') {
        return *text == L'\0';
    }
    if (*pattern == L'*') {
        for (const wchar_t* rest = text;; ++rest) {
            if (WildcardMatch(pattern + 1, rest)) {
                return true;
            }
            if (*rest == L'\0') {
                return false;
            }
        }
    }
    return *text != L'\0' && CiCharTraits::eq(*pattern, *text) && WildcardMatch(pattern + 1, text + 1);
}

std::wstring WithoutScheme(std::wstring proxy) {
    const size_t scheme = proxy.find(L"://");
    if (scheme != std::wstring::npos) {
        proxy.erase(0, scheme + 3);
    }
    while (!proxy.empty() && proxy.back() == L'/') {
        proxy.pop_back();
    }
    return proxy;
}

struct UrlParts {
    std::wstring scheme;
    std::wstring host;
};

UrlParts CrackUrl(const std::wstring& url) {
    URL_COMPONENTSW parts{};
    parts.dwStructSize = sizeof(parts);
    parts.dwSchemeLength = 1;
    parts.dwHostNameLength = 1;
    if (!InternetCrackUrlW(url.c_str(), static_cast<DWORD>(url.size()), 0, &parts)) {
        return {};
    }
    return {std::wstring(parts.lpszScheme, parts.dwSchemeLength), std::wstring(parts.lpszHostName, parts.dwHostNameLength)};
}

std::wstring TakeText(INTERNET_PER_CONN_OPTIONW& option) {
    std::wstring text = option.Value.pszValue != nullptr ? option.Value.pszValue : L"";
    GlobalFree(option.Value.pszValue);
    return text;
}

}  // namespace

std::wstring ProxyForScheme(const std::wstring& proxyServer, const std::wstring& scheme) {
    std::wstring common;
    for (const std::wstring& entry : SplitList(proxyServer, L"; ")) {
        const size_t equals = entry.find(L'=');
        if (equals == std::wstring::npos) {
            common = WithoutScheme(entry);
        } else if (ToCi(entry.substr(0, equals)) == ToCi(scheme)) {
            return WithoutScheme(entry.substr(equals + 1));
        }
    }
    return common;
}

bool BypassesProxy(const std::wstring& bypassList, const std::wstring& host) {
    for (const std::wstring& entry : SplitList(bypassList, L"; ,\t")) {
        if (ToCi(entry) == ToCi(L"<local>") ? host.find(L'.') == std::wstring::npos
                                                     : WildcardMatch(entry.c_str(), host.c_str())) {
            return true;
        }
    }
    return false;
}

ProxyRoute RouteOf(const std::wstring& url) {
    INTERNET_PER_CONN_OPTIONW options[3] = {};
    options[0].dwOption = INTERNET_PER_CONN_FLAGS;
    options[1].dwOption = INTERNET_PER_CONN_PROXY_SERVER;
    options[2].dwOption = INTERNET_PER_CONN_PROXY_BYPASS;
    INTERNET_PER_CONN_OPTION_LISTW list{};
    list.dwSize = sizeof(list);
    list.pszConnection = nullptr;  // the LAN settings
    list.dwOptionCount = 3;
    list.pOptions = options;
    DWORD size = sizeof(list);
    if (!InternetQueryOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, &size)) {
        return {};
    }
    const DWORD flags = options[0].Value.dwValue;
    const std::wstring server = TakeText(options[1]);
    const std::wstring bypass = TakeText(options[2]);
    if (flags & (PROXY_TYPE_AUTO_PROXY_URL | PROXY_TYPE_AUTO_DETECT)) {
        return {ProxyRouteKind::Automatic, std::wstring()};
    }
    if (!(flags & PROXY_TYPE_PROXY)) {
        return {};
    }
    const UrlParts parts = CrackUrl(url);
    const std::wstring proxy = ProxyForScheme(server, parts.scheme);
    if (proxy.empty() || BypassesProxy(bypass, parts.host)) {
        return {};
    }
    return {ProxyRouteKind::Fixed, proxy};
}
