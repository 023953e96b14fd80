#include "files/proxy_credentials.h"

#include <windows.h>

#include <wincred.h>
#include <wincrypt.h>

#include <map>
#include <mutex>
#include <vector>

#include "common/ci_string.h"
#include "common/text_conversion.h"

namespace {

std::mutex g_lock;

ProxyCredentialQuestion& InstalledQuestion() {
    static ProxyCredentialQuestion question;
    return question;
}

std::map<std::wstring, ProxyCredentials>& Known() {
    static std::map<std::wstring, ProxyCredentials> known;
    return known;
}

}  // namespace

void SetProxyCredentialQuestion(ProxyCredentialQuestion question) {
    std::lock_guard<std::mutex> guard(g_lock);
    InstalledQuestion() = std::move(question);
}

void RememberProxyCredentials(const std::wstring& proxy, const ProxyCredentials& credentials) {
    std::lock_guard<std::mutex> guard(g_lock);
    Known()[proxy] = credentials;
}

std::optional<ProxyCredentials> KnownProxyCredentials(const std::wstring& proxy) {
    std::lock_guard<std::mutex> guard(g_lock);
    const auto found = Known().find(proxy);
    return found == Known().end() ? std::nullopt : std::optional<ProxyCredentials>(found->second);
}

std::wstring ProxyUserName(const std::wstring& proxy, const std::wstring& user) {
    const std::wstring prefix = proxy + L"\\";
    if (user.size() > prefix.size() && ToCi(user.substr(0, prefix.size())) == ToCi(prefix)) {
        return user.substr(prefix.size());
    }
    return user;
}

std::optional<ProxyCredentials> StoredProxyCredentials(const std::wstring& proxy) {
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(proxy.c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
        return std::nullopt;
    }
    ProxyCredentials found;
    found.user = ProxyUserName(proxy, credential->UserName != nullptr ? credential->UserName : L"");
    // A generic credential's secret is the password's UTF-16 text.
    found.password.assign(reinterpret_cast<const wchar_t*>(credential->CredentialBlob),
                          credential->CredentialBlobSize / sizeof(wchar_t));
    SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
    CredFree(credential);
    return found;
}

std::optional<ProxyCredentials> ProxyCredentialsFor(const std::wstring& proxy, int refusals) {
    if (refusals == 0) {
        if (std::optional<ProxyCredentials> stored = StoredProxyCredentials(proxy)) {
            return stored;
        }
    }
    if (refusals > kProxyCredentialRefusals) {
        return std::nullopt;
    }
    ProxyCredentialQuestion question;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        question = InstalledQuestion();
    }
    if (!question) {
        return std::nullopt;
    }
    return question(proxy, refusals > 0);
}

std::wstring ProxyAuthorizationHeader(const ProxyCredentials& credentials) {
    const std::string pair = WideToUtf8(credentials.user + L":" + credentials.password);
    DWORD length = 0;
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    const auto* bytes = reinterpret_cast<const BYTE*>(pair.data());
    CryptBinaryToStringW(bytes, static_cast<DWORD>(pair.size()), flags, nullptr, &length);
    std::vector<wchar_t> encoded(length + 1);
    if (!CryptBinaryToStringW(bytes, static_cast<DWORD>(pair.size()), flags, encoded.data(), &length)) {
        return std::wstring();
    }
    return L"Proxy-Authorization: Basic " + std::wstring(encoded.data(), length) + L"\r\n";
}

void ForgetProxyCredentials() {
    std::lock_guard<std::mutex> guard(g_lock);
    Known().clear();
}
