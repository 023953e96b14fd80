#pragma once
// The system's proxy settings of the tests' Wine user, and what
// tests/net/proxy tells about the squid it runs.
#include <windows.h>

#include <string>

// A variable of tests/net/proxy ("ZANVO_PROXY_AUTH_PORT"); empty when unset.
std::wstring ProxyVariable(const char* name);

// HKCU\...\Internet Settings: ProxyEnable, ProxyServer and ProxyOverride.
void SetProxySettings(DWORD enable, const std::wstring& server, const std::wstring& bypass = std::wstring());
