// The wizard in a company network: the system's Internet settings send every
// request through Debian's squid, which wants Basic credentials (the test
// run's proxy fixture, tests/net/proxy). The system's credential dialog asks
// for them and is answered from the keyboard, as a person answers it.
#include <windows.h>

#include <wincred.h>

#include <gtest/gtest.h>

#include <string>

#include "common/text_conversion.h"
#include "files/proxy_credentials.h"
#include "resources/resource_ids.h"
#include "tests/net/proxy_settings.h"
#include "tests/ui/wizard_machine.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

constexpr DWORD kWaitMs = 15000;
constexpr DWORD kInstallMs = 120000;

class WizardBehindProxy : public WizardMachineTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(ProxyVariable("ZANVO_PROXY_HOST").empty()) << "runs with the proxy fixture (tests/net/proxy run)";
        WizardMachineTest::SetUp();
        SetProxySettings(1, proxy_);
        CredDeleteW(proxy_.c_str(), CRED_TYPE_GENERIC, 0);
    }
    void TearDown() override {
        SetProxySettings(0, L"");
        CredDeleteW(proxy_.c_str(), CRED_TYPE_GENERIC, 0);
        WizardMachineTest::TearDown();
    }

    // The credential dialog of the process, which names the proxy.
    HWND WaitForCredentialDialog(DWORD processId) const {
        return WaitForTopWindow(processId, L"#32770", (L"Connect to " + proxy_).c_str(), kWaitMs);
    }
    // Keys as a person types them: user name, Tab, password, and with
    // `remember` Tab and Space on the box that keeps them, then Enter.
    static void Answer(HWND dialog, const std::wstring& user, const std::wstring& password, bool remember) {
        TypeText(dialog, user);
        PressKey(dialog, VK_TAB);
        TypeText(dialog, password);
        if (remember) {
            PressKey(dialog, VK_TAB);
            PressKey(dialog, VK_SPACE);
        }
        PressKey(dialog, VK_RETURN);
    }

    std::wstring proxy_ = L"127.0.0.1:" + ProxyVariable("ZANVO_PROXY_AUTH_PORT");
};

TEST_F(WizardBehindProxy, AsksForTheProxysCredentialsAgainWhenWrongAndInstalls) {
    DrivenProcess wizard(Quoted(Program(L"installer.exe")));
    const HWND main = WaitForTopWindow(wizard.Id(), L"#32770", L"Zanvo Archiver", kWaitMs);
    ASSERT_NE(main, nullptr);
    const HWND install = WaitForControl(main, IDC_TITLE_NEXT, kWaitMs);
    ASSERT_NE(install, nullptr);
    ClickButton(install);

    HWND dialog = WaitForCredentialDialog(wizard.Id());
    ASSERT_NE(dialog, nullptr) << "no credential dialog";
    Answer(dialog, ProxyVariable("ZANVO_PROXY_USER"), L"not-her-password", false);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWaitMs));

    // Refused: asked again, within the same attempt.
    dialog = WaitForCredentialDialog(wizard.Id());
    ASSERT_NE(dialog, nullptr) << "not asked again";
    Answer(dialog, ProxyVariable("ZANVO_PROXY_USER"), ProxyVariable("ZANVO_PROXY_PASSWORD"), true);

    DWORD code = 1;
    EXPECT_TRUE(wizard.WaitForExit(kInstallMs, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(WaitUntil([] { return ProductStartedWithWelcome(); }, kWaitMs));
    CloseProduct();

    // Remembered in the user's store, where the next run, a silent one too,
    // finds them.
    const std::optional<ProxyCredentials> stored = StoredProxyCredentials(proxy_);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->user, ProxyVariable("ZANVO_PROXY_USER"));
    EXPECT_EQ(stored->password, ProxyVariable("ZANVO_PROXY_PASSWORD"));
}

}  // namespace
