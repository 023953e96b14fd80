// installer.exe /silent in a company network: the system's Internet settings
// send every request through Debian's squid, which wants Basic credentials
// (tests/net/behind-proxy). Nobody can answer a question in an unattended
// run, so only credentials in the user's store can carry it.
#include <windows.h>

#include <wincred.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/installer_state_loading.h"
#include "app/silent_run.h"
#include "common/text_conversion.h"
#include "tests/net/proxy_settings.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"

namespace {

class SilentBehindProxy : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProxyVariable("ZANVO_PROXY_HOST").empty()) << "runs under tests/net/behind-proxy";
        originalPath_ = ReadMachinePath();
        CleanProductFromMachine(originalPath_);
        SetProxySettings(1, proxy_);
        CredDeleteW(proxy_.c_str(), CRED_TYPE_GENERIC, 0);
    }
    void TearDown() override {
        SetProxySettings(0, L"");
        CredDeleteW(proxy_.c_str(), CRED_TYPE_GENERIC, 0);
        CleanProductFromMachine(originalPath_);
    }
    int Install() const {
        return RunToEnd(ProgramFolder() + L"\\installer.exe", L"/silent /log=\"" + log_ + L"\"");
    }
    // The requests for `path` that squid let through with the user's name.
    static int PassedWithCredentials(const std::string& path) {
        const std::string user = " " + WideToUtf8(ProxyVariable("ZANVO_PROXY_USER")) + " ";
        std::istringstream log(ReadFileBytes(ProxyVariable("ZANVO_PROXY_LOG")));
        int passed = 0;
        for (std::string line; std::getline(log, line);) {
            passed += line.find("/200 ") != std::string::npos && line.find(path) != std::string::npos &&
                      line.find(user) != std::string::npos;
        }
        return passed;
    }

    std::wstring proxy_ = L"127.0.0.1:" + ProxyVariable("ZANVO_PROXY_AUTH_PORT");
    std::wstring originalPath_;
    TempDir folder_{L"proxy"};
    std::wstring log_ = folder_ / L"setup.log";
};

TEST_F(SilentBehindProxy, StoredCredentialsCarryTheInstallation) {
    const std::wstring user = ProxyVariable("ZANVO_PROXY_USER");
    std::wstring password = ProxyVariable("ZANVO_PROXY_PASSWORD");
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = proxy_.data();
    credential.UserName = const_cast<wchar_t*>(user.c_str());
    credential.CredentialBlob = reinterpret_cast<BYTE*>(password.data());
    credential.CredentialBlobSize = static_cast<DWORD>(password.size() * sizeof(wchar_t));
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    ASSERT_TRUE(CredWriteW(&credential, 0)) << GetLastError();

    ASSERT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    EXPECT_TRUE(PathExists(DefaultMachineDestination() + L"\\ZanvoManager.exe"));
    EXPECT_EQ(PassedWithCredentials("/smart-download/"), 3);  // the three packages
    // The reports pass with the same credentials.
    EXPECT_EQ(PassedWithCredentials("/inst_launch?"), 1);
    EXPECT_EQ(PassedWithCredentials("/inst_complete?"), 1);
}

// Each attempt once ended as "server refused the download", three times.
TEST_F(SilentBehindProxy, WithoutCredentialsTheLogSaysTheProxyWantsThem) {
    EXPECT_EQ(Install(), kExitFailed);
    const std::vector<std::string> lines = LogLines(log_);
    const std::string all = Joined(lines);
    EXPECT_NE(all.find("the proxy wants credentials"), std::string::npos) << all;
    EXPECT_EQ(all.find("server refused"), std::string::npos) << all;
    EXPECT_EQ(lines.back(), "exit code: 1603");
    EXPECT_FALSE(PathExists(DefaultMachineDestination() + L"\\ZanvoManager.exe"));
}

}  // namespace
