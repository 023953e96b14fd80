#pragma once
// A proxy's user name and password for downloads. A proxy that answers 407
// first gets what the user's credential store holds for it (a generic
// credential named after the proxy, "host:port"), then, while it refuses,
// what the installed question answers: the wizard asks with the system's
// credential dialog; unattended runs install none and end the download.
#include <functional>
#include <optional>
#include <string>

struct ProxyCredentials {
    std::wstring user;
    std::wstring password;
};

// Asked on the downloading thread. `refused` says the proxy did not accept
// the last credentials given. nullopt: the user gave none.
using ProxyCredentialQuestion =
    std::function<std::optional<ProxyCredentials>(const std::wstring& proxy, bool refused)>;

// Installs the question for the whole process; an empty function removes it.
void SetProxyCredentialQuestion(ProxyCredentialQuestion question);

// Times the credentials of one request may be refused before the download
// ends with RESULT_PROXY_CREDENTIALS.
constexpr int kProxyCredentialRefusals = 3;

// The credentials to try for `proxy` after `refusals` refusals in a row:
// the stored ones at first, afterwards the question's answer. nullopt: none
// left.
std::optional<ProxyCredentials> ProxyCredentialsFor(const std::wstring& proxy, int refusals);

// Credentials the proxy accepted, kept for the rest of the run.
void RememberProxyCredentials(const std::wstring& proxy, const ProxyCredentials& credentials);
// What worked for `proxy` before in this run, if anything.
std::optional<ProxyCredentials> KnownProxyCredentials(const std::wstring& proxy);

// The user name without a leading "<proxy>\\": Wine's credential dialog
// puts the target's name in front of a name typed without a domain, and
// stores it so. Any other domain ("CORP\\ada") stays.
std::wstring ProxyUserName(const std::wstring& proxy, const std::wstring& user);

// The generic credential named `proxy` in the user's credential store.
std::optional<ProxyCredentials> StoredProxyCredentials(const std::wstring& proxy);

// The request header that hands `credentials` to the proxy (Basic, the
// user name and password in UTF-8), ending in "\r\n".
std::wstring ProxyAuthorizationHeader(const ProxyCredentials& credentials);

// Forgets what worked in this run (the next 407 starts over).
void ForgetProxyCredentials();
