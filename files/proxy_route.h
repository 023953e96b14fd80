#pragma once
// How the system's Internet settings (the user's LAN connection:
// HKCU\...\Internet Settings ProxyEnable, ProxyServer, ProxyOverride and the
// automatic configuration) route a web address. WinINet sends the request
// that way by itself; the downloader needs it for what it does besides the
// request: the connectivity test and the proxy's credentials.
#include <string>

enum class ProxyRouteKind {
    Direct,     // no proxy, or the address is on the bypass list
    Fixed,      // through the named proxy
    Automatic,  // a configuration script or detection decides per request
};

struct ProxyRoute {
    ProxyRouteKind kind = ProxyRouteKind::Direct;
    std::wstring proxy;  // "host:port" for Fixed
};

ProxyRoute RouteOf(const std::wstring& url);

// The proxy a ProxyServer value names for `scheme` ("http", "https"): the
// entry "scheme=host:port" of a list, else the one without a scheme, with
// any "http://" in front and a trailing "/" taken off. Empty: none.
std::wstring ProxyForScheme(const std::wstring& proxyServer, const std::wstring& scheme);

// Whether `host` matches an entry of a ProxyOverride list (entries apart by
// ";", " " or ",", "*" matching any run of characters, case ignored;
// "<local>" matches names without a dot).
bool BypassesProxy(const std::wstring& bypassList, const std::wstring& host);
