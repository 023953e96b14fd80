#pragma once
// The web pages the progress screen shows in turn. A page is shown only after
// its address answered a connection check, and the checks run on a thread of
// their own: a slow network must not freeze the wizard.
#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

// Whether an address answers; runs on the checking thread.
using ConnectionCheck = std::function<bool(const std::wstring& address)>;
bool CheckConnection(const std::wstring& address);

class PageRotation {
public:
    // The four pages below the vendor service.
    explicit PageRotation(ConnectionCheck check = CheckConnection);

    // The first page's check, at the screen's start.
    void CheckFirstPage(HWND dialog);
    // The page rotation's tick: checks the page after the one shown last,
    // unless a check is still waiting for the network.
    void CheckNextPage(HWND dialog);
    // The check's tick: once the answer is in, shows the page when it
    // answered (counting a rotation) and stops the tick.
    void OnCheckTick(HWND dialog, HWND browserHost);

    int32_t PageCount() const { return pageCount_; }
    // A check is out, or its answer has not been looked at yet.
    bool Checking() const { return check_ != nullptr; }
    static std::wstring PageAddress(int page);

private:
    struct Check {
        std::wstring address;
        bool rotation = false;
        std::atomic<bool> done{false};
        std::atomic<bool> reachable{false};
    };
    void Start(HWND dialog, const std::wstring& address, bool rotation);

    ConnectionCheck connectionCheck_;
    int32_t pageCount_ = 0;
    // Shared with the checking thread, which may outlive the screen.
    std::shared_ptr<Check> check_;
};
