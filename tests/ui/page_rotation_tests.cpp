// The progress screen's pages: a page is shown only after its connection
// check answered, and the check never runs on the window's thread, so a slow
// network cannot freeze the wizard.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "resources/resource_ids.h"
#include "system/service_url.h"
#include "tests/ui/ui_test_support.h"
#include "ui/page_rotation.h"

namespace {

// A network that answers only when the test says so.
class SlowNetwork {
public:
    SlowNetwork() : release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~SlowNetwork() {
        Release();
        CloseHandle(release_);
    }
    ConnectionCheck Check() {
        return [this](const std::wstring& address) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                asked_.push_back(address);
            }
            // Bounded, so that a check made on the window's thread fails the
            // test instead of hanging it.
            WaitForSingleObject(release_, 30000);
            return reachable_.load();
        };
    }
    void Release() { SetEvent(release_); }
    void SetReachable(bool reachable) { reachable_ = reachable; }
    std::vector<std::wstring> Asked() {
        std::lock_guard<std::mutex> lock(mutex_);
        return asked_;
    }

private:
    HANDLE release_;
    std::atomic<bool> reachable_{true};
    std::mutex mutex_;
    std::vector<std::wstring> asked_;
};

// The check timer's work until the answer has been looked at.
void LetTheAnswerIn(PageRotation& pages, HWND dialog, HWND host) {
    for (int i = 0; i < 3000 && pages.Checking(); ++i) {
        pages.OnCheckTick(dialog, host);
        Sleep(10);
    }
}

std::wstring Page(int n) { return ServiceBaseUrl() + L"/builtin/installers/page" + std::to_wstring(n) + L".jsp"; }

TEST(PageRotation, ChecksOffTheWindowThreadAndShowsOnlyAnsweredPages) {
    TemplateDialog screen(IDD_INSTALL_PROGRESS);
    const HWND host = screen.Control(IDC_PROGRESS_BROWSER_HOST);
    SlowNetwork network;
    PageRotation pages(network.Check());

    // The first page's check is out and unanswered, yet the window's thread
    // goes on; the rotation's ticks meanwhile start no second check.
    pages.CheckFirstPage(screen.Window());
    pages.CheckNextPage(screen.Window());
    pages.OnCheckTick(screen.Window(), host);
    EXPECT_TRUE(pages.Checking());
    network.Release();
    LetTheAnswerIn(pages, screen.Window(), host);
    EXPECT_EQ(pages.PageCount(), 0) << "the first page is not a rotation";

    // Page 2 cannot be reached: nothing changes and page 2 is asked again.
    network.SetReachable(false);
    pages.CheckNextPage(screen.Window());
    LetTheAnswerIn(pages, screen.Window(), host);
    EXPECT_EQ(pages.PageCount(), 0);
    network.SetReachable(true);
    pages.CheckNextPage(screen.Window());
    LetTheAnswerIn(pages, screen.Window(), host);
    EXPECT_EQ(pages.PageCount(), 1);
    for (int expected = 2; expected <= 4; ++expected) {
        pages.CheckNextPage(screen.Window());
        LetTheAnswerIn(pages, screen.Window(), host);
    }
    EXPECT_EQ(pages.PageCount(), 4);
    EXPECT_EQ(network.Asked(), (std::vector<std::wstring>{Page(1), Page(2), Page(2), Page(3), Page(4), Page(1)}));
}

}  // namespace
