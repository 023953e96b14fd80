// Downloads in a company network: the system's Internet settings name a
// proxy (Debian's squid, tests/net/behind-proxy), and the package host is a
// made-up name that only the proxy resolves, so the proxy is the only route.
// The cases named BehindProxy* run in their own ctest entry; ProxySettings*
// need no proxy.
#include <windows.h>

#include <wincred.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "common/result_codes.h"
#include "engine/run_values.h"
#include "files/download_retries.h"
#include "files/proxy_credentials.h"
#include "files/proxy_route.h"
#include "tests/net/proxy_settings.h"
#include "tests/net/service_client.h"
#include "tests/net/user_actions.h"
#include "tests/support/test_support.h"

namespace {

std::wstring OpenProxy() { return L"127.0.0.1:" + ProxyVariable("ZANVO_PROXY_OPEN_PORT"); }
std::wstring AuthProxy() { return L"127.0.0.1:" + ProxyVariable("ZANVO_PROXY_AUTH_PORT"); }

// The service's address under the name only the proxy knows.
std::wstring ProxiedBase() {
    const std::wstring base = NetServiceBase();
    return L"http://" + ProxyVariable("ZANVO_PROXY_HOST") + base.substr(base.rfind(L':'));
}

void StoreCredential(const std::wstring& target, const std::wstring& user, const std::wstring& password) {
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = const_cast<wchar_t*>(target.c_str());
    credential.UserName = const_cast<wchar_t*>(user.c_str());
    credential.CredentialBlob = reinterpret_cast<BYTE*>(const_cast<wchar_t*>(password.data()));
    credential.CredentialBlobSize = static_cast<DWORD>(password.size() * sizeof(wchar_t));
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    ASSERT_TRUE(CredWriteW(&credential, 0)) << GetLastError();
}

// Answers the credential question from a list, recording how it was asked.
class ScriptedCredentials {
public:
    explicit ScriptedCredentials(std::vector<std::optional<ProxyCredentials>> answers) : answers_(std::move(answers)) {
        SetProxyCredentialQuestion([this](const std::wstring& proxy, bool refused) {
            asked.push_back({proxy, refused});
            const size_t n = asked.size() - 1;
            return n < answers_.size() ? answers_[n] : std::nullopt;
        });
    }
    ~ScriptedCredentials() { SetProxyCredentialQuestion(nullptr); }
    std::vector<std::pair<std::wstring, bool>> asked;

private:
    std::vector<std::optional<ProxyCredentials>> answers_;
};

const ProxyCredentials kGood{ProxyVariable("ZANVO_PROXY_USER"), ProxyVariable("ZANVO_PROXY_PASSWORD")};
const ProxyCredentials kWrong{L"ada", L"not-her-password"};

struct BehindProxy : testing::Test {
    TempDir dir{L"px"};
    CMainProgress progress;
    ProgressLevel& level = progress.action;
    std::wstring path = UniquePath(L"package.zip");
    std::wstring sha256;

    void SetUp() override {
        ASSERT_FALSE(ProxyVariable("ZANVO_PROXY_HOST").empty()) << "runs under tests/net/behind-proxy";
        sha256 = DefineRoute(NetServiceBase(), path, L"size=300000");
        ForgetProxyCredentials();
        CredDeleteW(AuthProxy().c_str(), CRED_TYPE_GENERIC, 0);
    }
    void TearDown() override { SetProxySettings(0, L"", L""); }

    // One counted download of the package; the attempts it took.
    int32_t Download(const std::wstring& url, int32_t& attempts) {
        const int32_t result = DownloadWithRetries(url, dir / L"package.zip", level, AttemptCounting{true, L"zz"}, sha256);
        attempts = AttemptCounters()[2].load();
        return result;
    }
};

// A network reached only through its proxy was reported as "no Internet
// connection": the connectivity test connected to the package host directly.
TEST_F(BehindProxy, ProxyIsTheOnlyRoute) {
    SetProxySettings(1, OpenProxy(), L"");
    int32_t attempts = 0;
    EXPECT_EQ(Download(ProxiedBase() + path, attempts), RESULT_SUCCESS);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(RouteAnswers(NetServiceBase(), path).size(), 1u);
}

TEST_F(BehindProxy, ConnectivityFollowsTheSettings) {
    struct Case {
        const char* name;
        std::wstring server;
        std::wstring bypass;
        bool viaProxyHost;
        int32_t result;
    };
    const Case cases[] = {
        // The proxy does not answer: that network has no Internet.
        {"silent_proxy", L"127.0.0.1:9", L"", true, RESULT_CONNECTION_FAILED},
        // Per scheme, the http entry carries the request.
        {"per_scheme", L"ftp=127.0.0.1:9;http=" + OpenProxy(), L"", true, RESULT_SUCCESS},
        // The bypass list sends the service's own address around a dead proxy.
        {"bypassed", L"127.0.0.1:9", L"*.example;127.0.0.1", false, RESULT_SUCCESS},
        // No proxy and a name nobody resolves: no connection, as before.
        {"direct", L"", L"", true, RESULT_CONNECTION_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProxySettings(c.server.empty() ? 0 : 1, c.server, c.bypass);
        ScriptedQuestion question({RetryAnswer::Cancel});
        int32_t attempts = 0;
        EXPECT_EQ(Download((c.viaProxyHost ? ProxiedBase() : NetServiceBase()) + path, attempts), c.result);
    }
}

TEST_F(BehindProxy, CredentialsWantedAndNoneAtHand) {
    SetProxySettings(1, AuthProxy(), L"");
    ScriptedQuestion question({RetryAnswer::Cancel});
    int32_t attempts = 0;
    const int32_t result = Download(ProxiedBase() + path, attempts);
    EXPECT_EQ(result, RESULT_PROXY_CREDENTIALS);
    EXPECT_EQ(ErrorText(result), L"the proxy wants credentials");
    EXPECT_EQ(attempts, 1);  // no attempt after it could bring credentials
    EXPECT_EQ(question.Asked(), 1);
    EXPECT_TRUE(RouteAnswers(NetServiceBase(), path).empty());
}

TEST_F(BehindProxy, StoredCredentialsPass) {
    SetProxySettings(1, AuthProxy(), L"");
    StoreCredential(AuthProxy(), kGood.user, kGood.password);
    int32_t attempts = 0;
    EXPECT_EQ(Download(ProxiedBase() + path, attempts), RESULT_SUCCESS);
    EXPECT_EQ(attempts, 1);
    CredDeleteW(AuthProxy().c_str(), CRED_TYPE_GENERIC, 0);
}

TEST_F(BehindProxy, CredentialQuestion) {
    struct Case {
        const char* name;
        std::vector<std::optional<ProxyCredentials>> answers;
        bool stored;  // wrong credentials in the store
        int32_t result;
        std::vector<bool> refusedFlags;  // how each question was asked
    };
    const Case cases[] = {
        {"first_answer", {kGood}, false, RESULT_SUCCESS, {false}},
        {"wrong_then_right", {kWrong, kWrong, kGood}, false, RESULT_SUCCESS, {false, true, true}},
        {"stored_wrong_then_asked", {kGood}, true, RESULT_SUCCESS, {true}},
        {"cancelled", {std::nullopt}, false, RESULT_PROXY_CREDENTIALS, {false}},
        // Asked once and again at most three times.
        {"always_wrong", {kWrong, kWrong, kWrong, kWrong, kWrong, kWrong}, false, RESULT_PROXY_CREDENTIALS,
         {false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetProxyCredentials();
        SetProxySettings(1, AuthProxy(), L"");
        if (c.stored) {
            StoreCredential(AuthProxy(), kWrong.user, kWrong.password);
        }
        ScriptedCredentials credentials(c.answers);
        ScriptedQuestion question({RetryAnswer::Cancel});
        int32_t attempts = 0;
        EXPECT_EQ(Download(ProxiedBase() + path, attempts), c.result);
        EXPECT_EQ(attempts, 1);
        std::vector<bool> flags;
        for (const auto& [proxy, refused] : credentials.asked) {
            EXPECT_EQ(proxy, AuthProxy());
            flags.push_back(refused);
        }
        EXPECT_EQ(flags, c.refusedFlags);
        CredDeleteW(AuthProxy().c_str(), CRED_TYPE_GENERIC, 0);
    }
}

TEST(ProxySettings, ProxyForScheme) {
    const struct {
        const wchar_t* server;
        const wchar_t* scheme;
        const wchar_t* proxy;
    } cases[] = {
        {L"10.0.0.1:8080", L"http", L"10.0.0.1:8080"},
        {L"http://proxy.corp:3128/", L"https", L"proxy.corp:3128"},
        {L"http=a:1;https=b:2", L"https", L"b:2"},
        {L"HTTP=a:1;c:3", L"http", L"a:1"},
        {L"ftp=a:1;c:3", L"http", L"c:3"},
        {L"ftp=a:1", L"http", L""},
        {L"", L"http", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProxyForScheme(c.server, c.scheme), c.proxy) << c.server << L" " << c.scheme;
    }
}

TEST(ProxySettings, UserNameWithoutTheProxysName) {
    EXPECT_EQ(ProxyUserName(L"proxy.corp:3128", L"proxy.corp:3128\\ada"), L"ada");
    EXPECT_EQ(ProxyUserName(L"proxy.corp:3128", L"PROXY.corp:3128\\ada"), L"ada");
    EXPECT_EQ(ProxyUserName(L"proxy.corp:3128", L"CORP\\ada"), L"CORP\\ada");
    EXPECT_EQ(ProxyUserName(L"proxy.corp:3128", L"ada"), L"ada");
    EXPECT_EQ(ProxyUserName(L"proxy.corp:3128", L"proxy.corp:3128\\"), L"proxy.corp:3128\\");
}

TEST(ProxySettings, BypassList) {
    const struct {
        const wchar_t* list;
        const wchar_t* host;
        bool bypassed;
    } cases[] = {
        {L"<local>", L"intranet", true},
        {L"<local>", L"download.zanvo.com", false},
        {L"*.zanvo.com;10.*", L"Download.Zanvo.COM", true},
        {L"*.zanvo.com;10.*", L"10.1.2.3", true},
        {L"*.zanvo.com 10.*", L"zanvo.com", false},
        {L"host1, host2", L"host2", true},
        {L"", L"host", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BypassesProxy(c.list, c.host), c.bypassed) << c.list << L" " << c.host;
    }
}

}  // namespace
