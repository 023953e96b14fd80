#include "tests/ui/wizard_machine.h"

#include <windows.h>

#include <algorithm>
#include <sstream>

#include "app/installer_state_loading.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/product/installed_product.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

constexpr DWORD kWaitMs = 15000;
const wchar_t kHttpCommandKey[] = L"Software\\Classes\\http\\shell\\open\\command";

void SetBrowser(const std::wstring& command) {
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, kHttpCommandKey, nullptr, REG_SZ, command.c_str(),
                    static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

std::wstring Program(const wchar_t* name) { return ProgramFolder() + L"\\" + name; }
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::vector<std::string> FileLines(const std::wstring& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::wstring WizardMachineTest::originalPath_;
std::wstring WizardMachineTest::originalBrowser_;

void WizardMachineTest::SetUpTestSuite() {
    originalPath_ = ReadMachinePath();
    originalBrowser_ = ValueText(HKEY_LOCAL_MACHINE, kHttpCommandKey, L"");
    SetBrowser(Quoted(Program(L"url_recorder.exe")) + L" \"%1\"");
}

void WizardMachineTest::TearDownTestSuite() { SetBrowser(originalBrowser_); }

void WizardMachineTest::SetUp() {
    CleanProductFromMachine(originalPath_);
    ResetService(ServiceBaseUrl());
    events_ = folder_ / L"events.log";
    urls_ = folder_ / L"urls.log";
    SetEnvironmentVariableW(L"ZANVO_TEST_EVENTS", events_.c_str());
    SetEnvironmentVariableW(L"ZANVO_TEST_URLS", urls_.c_str());
    SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", nullptr);
}

void WizardMachineTest::TearDown() {
    CloseProduct();
    ResetService(ServiceBaseUrl());
    CleanProductFromMachine(originalPath_);
}

std::wstring WizardMachineTest::ProductLog() { return DefaultMachineDestination() + L"\\ZanvoManager.log"; }

bool WizardMachineTest::ProductStartedWithWelcome() {
    const std::vector<std::string> lines = FileLines(ProductLog());
    return std::find(lines.begin(), lines.end(), "started: /welcome") != lines.end();
}

// A product started a moment ago may not have its window yet; one left open
// would keep the prefix, and so the test run, waiting.
void WizardMachineTest::CloseProduct() {
    const std::vector<std::string> lines = FileLines(ProductLog());
    if (lines.empty() || lines.back().rfind("started", 0) != 0) {
        return;
    }
    HWND product = nullptr;
    WaitUntil([&] { return (product = WaitForTopWindow(0, L"ZanvoManagerDemo", nullptr, 0, true)) != nullptr; },
              kWaitMs);
    // The product is not under test: closed the sure way, even while its window is still hidden.
    PostMessageW(product, WM_CLOSE, 0, 0);
    WaitUntil([] { return !WaitForTopWindow(0, L"ZanvoManagerDemo", nullptr, 0, true); }, kWaitMs);
}
