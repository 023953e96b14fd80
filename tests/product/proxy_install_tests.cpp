// installer.exe /silent in a company network: the system's Internet settings
// send every request through Debian's squid, which wants Basic credentials
// (tests/net/behind-proxy). Nobody can answer a question in an unattended
// run, so only credentials in the user's store can carry it.
#include <windows.h>

#include <wincred.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "app/installer_state_loading.h"
#include "app/silent_run.h"
#include "common/text_conversion.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"

namespace {

std::wstring Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? Utf8ToWide(value) : std::wstring();
}

void SetProxy(DWORD enable, const std::wstring& server) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings", 0,
                              nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, L"ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enable), sizeof(enable));
    RegSetValueExW(key, L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server.c_str()),
                   static_cast<DWORD>((server.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

class SilentBehindProxy : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Environment("ZANVO_PROXY_HOST").empty()) << "runs under tests/net/behind-proxy";
        originalPath_ = ReadMachinePath();
        CleanProductFromMachine(originalPath_);
        SetProxy(1, proxy_);
        CredDeleteW(proxy_.c_str(), CRED_TYPE_GENERIC, 0);
    }
    void TearDown() override {
        SetProxy(0, L"");
        CredDeleteW(proxy_.c_str(), CRED_TYPE_GENERIC, 0);
        CleanProductFromMachine(originalPath_);
    }
    int Install() const {
        return RunToEnd(ProgramFolder() + L"\\installer.exe", L"/silent /log=\"" + log_ + L"\"");
    }
    // The requests for `path` that squid let through with the user's name.
    static int PassedWithCredentials(const std::string& path) {
        const std::string user = " " + WideToUtf8(Environment("ZANVO_PROXY_USER")) + " ";
        std::istringstream log(ReadFileBytes(Environment("ZANVO_PROXY_LOG")));
        int passed = 0;
        for (std::string line; std::getline(log, line);) {
            passed += line.find("/200 ") != std::string::npos && line.find(path) != std::string::npos &&
                      line.find(user) != std::string::npos;
        }
        return passed;
    }

    std::wstring proxy_ = L"127.0.0.1:" + Environment("ZANVO_PROXY_AUTH_PORT");
    std::wstring originalPath_;
    TempDir folder_{L"proxy"};
    std::wstring log_ = folder_ / L"setup.log";
};

TEST_F(SilentBehindProxy, StoredCredentialsCarryTheInstallation) {
    const std::wstring user = Environment("ZANVO_PROXY_USER");
    std::wstring password = Environment("ZANVO_PROXY_PASSWORD");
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
