#include "tools/gui-driver/gui_driver.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "common/text_conversion.h"

namespace {

constexpr int kMessageBoxTextId = 0xFFFF;
constexpr DWORD kSendTimeoutMs = 5000;

// Input goes through the system's queue; a press is awaited this long at most.
constexpr DWORD kInputWaitMs = 5000;
// A program busy at its start (or a busy machine) may take longer to end a box.
constexpr DWORD kAnswerWaitMs = 15000;

void SendInputs(std::vector<INPUT>& inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool IsExtendedKey(UINT key) {
    switch (key) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_INSERT:
        case VK_DELETE:
            return true;
        default:
            return false;
    }
}

INPUT KeyInput(UINT key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(key);
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

POINT MiddleOf(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    return POINT{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

// A mouse event at a place of the screen. Each event carries its place:
// Wine on X may still be catching up with an earlier move when a press
// without one arrives, and would put the press where the mouse was.
INPUT MouseInput(POINT point, DWORD button) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // The system takes the whole pixels of place * size / 65536: round up.
    input.mi.dx = (point.x * 65536 + width - 1) / width;
    input.mi.dy = (point.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
    return input;
}

void MoveMouseTo(POINT point) {
    std::vector<INPUT> inputs{MouseInput(point, 0)};
    SendInputs(inputs);
}

// Two presses at one place within the double-click time make a double click,
// even with a click elsewhere (in another program) between them; a person who
// means two clicks lets that time pass.
struct Click {
    POINT point{};
    ULONGLONG time = 0;
};
std::vector<Click> gRecentClicks;

void WaitOutDoubleClick(POINT point) {
    const ULONGLONG span = GetDoubleClickTime() + 50;
    const ULONGLONG now = GetTickCount64();
    gRecentClicks.erase(std::remove_if(gRecentClicks.begin(), gRecentClicks.end(),
                                       [&](const Click& click) { return now >= click.time + span; }),
                        gRecentClicks.end());
    for (const Click& click : gRecentClicks) {
        const bool sameSpot = std::abs(point.x - click.point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                              std::abs(point.y - click.point.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
        if (sameSpot) {
            const ULONGLONG due = click.time + span;
            WaitUntil([due] { return GetTickCount64() >= due; }, static_cast<DWORD>(due - now));
        }
    }
}

void ClickAt(POINT point, bool rightButton) {
    WaitOutDoubleClick(point);
    // The pointer arrives first, so that no late report of an earlier place
    // comes between the press and the release.
    MoveMouseTo(point);
    WaitUntil(
        [point] {
            POINT now{};
            return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
        },
        kInputWaitMs);
    std::vector<INPUT> inputs{MouseInput(point, rightButton ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
                              MouseInput(point, rightButton ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)};
    SendInputs(inputs);
    gRecentClicks.push_back(Click{point, GetTickCount64()});
}

// The caption's boxes are where the window's own hit test says they are (a
// question to the window, which presses nothing).
bool ClickCaptionPart(HWND window, LRESULT part) {
    if (!BringToFront(window)) {
        return false;
    }
    RECT area{};
    GetWindowRect(window, &area);
    RECT found{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    const int captionBottom = area.top + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
    for (int y = area.top; y < captionBottom; y += 2) {
        for (int x = area.right - 1; x > area.right - 160 && x > area.left; x -= 2) {
            DWORD_PTR hit = HTNOWHERE;
            if (SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, kSendTimeoutMs,
                                    &hit) &&
                static_cast<LRESULT>(hit) == part) {
                found = RECT{std::min<LONG>(found.left, x), std::min<LONG>(found.top, y),
                             std::max<LONG>(found.right, x), std::max<LONG>(found.bottom, y)};
            }
        }
    }
    if (found.left > found.right) {
        return false;
    }
    ClickAt(POINT{(found.left + found.right) / 2, (found.top + found.bottom) / 2}, false);
    return true;
}

// Wine's shell lines the icons up from the right edge of its task bar, one
// small icon and a border of 2 pixels on each side per slot. The bar shows
// while there are icons.
bool TrayIconPlace(int index, POINT& place) {
    HWND tray = WaitForTopWindow(0, L"Shell_TrayWnd", nullptr, kInputWaitMs);
    if (!tray) {
        return false;
    }
    RECT area{};
    GetWindowRect(tray, &area);
    const int slot = GetSystemMetrics(SM_CXSMICON) + 4;
    place = POINT{area.right - slot * index - slot / 2, (area.top + area.bottom) / 2};
    return true;
}

void DispatchPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

struct TopWindowSearch {
    DWORD processId;
    const wchar_t* className;
    const wchar_t* title;
    bool hiddenToo = false;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<TopWindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if ((search.processId && processId != search.processId) || (!search.hiddenToo && !IsWindowVisible(window))) {
        return TRUE;
    }
    if (search.className && ClassOf(window) != search.className) {
        return TRUE;
    }
    if (search.title && ReadText(window) != search.title) {
        return TRUE;
    }
    search.found = window;
    return FALSE;
}

struct ControlSearch {
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK MatchControl(HWND window, LPARAM lParam) {
    auto& search = *reinterpret_cast<ControlSearch*>(lParam);
    if (GetDlgCtrlID(window) != search.id) {
        return TRUE;
    }
    search.found = window;
    return FALSE;
}

bool StartProcess(const std::wstring& commandLine, PROCESS_INFORMATION& info) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    return CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info) != FALSE;
}

// Wine starts a Unix program but gives no handle to wait on.
bool LaunchUnixProgram(const std::wstring& commandLine) {
    PROCESS_INFORMATION info{};
    if (!StartProcess(commandLine, info)) {
        return false;
    }
    for (HANDLE handle : {info.hThread, info.hProcess}) {
        if (handle) {
            CloseHandle(handle);
        }
    }
    return true;
}

// Wine on Xvfb leaves a window black while it lies wholly inside its owner
// (a message box over the wizard, say); once it sticks out it paints. Gives
// the rectangle to picture: the window together with its owner.
RECT UncoverFromOwner(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    HWND owner = GetWindow(window, GW_OWNER);
    RECT ownerArea{};
    if (!owner || !GetWindowRect(owner, &ownerArea)) {
        return area;
    }
    if (area.left >= ownerArea.left && area.right <= ownerArea.right && area.top >= ownerArea.top &&
        area.bottom <= ownerArea.bottom) {
        const int shift = ownerArea.right + 16 - area.right;
        SetWindowPos(window, nullptr, area.left + shift, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        OffsetRect(&area, shift, 0);
    }
    UnionRect(&area, &area, &ownerArea);
    return area;
}

}  // namespace

DrivenProcess::DrivenProcess(const std::wstring& commandLine) {
    PROCESS_INFORMATION info{};
    if (StartProcess(commandLine, info)) {
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        id_ = info.dwProcessId;
    }
}

DrivenProcess::~DrivenProcess() {
    if (!process_) {
        return;
    }
    if (Running()) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, kSendTimeoutMs);
    }
    CloseHandle(process_);
}

bool DrivenProcess::Running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

bool DrivenProcess::WaitForExit(DWORD timeoutMs, DWORD* code) const {
    if (!process_ || !WaitUntil([this] { return !Running(); }, timeoutMs)) {
        return false;
    }
    if (code) {
        GetExitCodeProcess(process_, code);
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        DispatchPendingMessages();
        if (condition()) {
            return true;
        }
        if (GetTickCount64() >= end) {
            return false;
        }
        Sleep(20);
    }
}

HWND WaitForTopWindow(DWORD processId, const wchar_t* className, const wchar_t* title, DWORD timeoutMs,
                      bool hiddenToo) {
    TopWindowSearch search{processId, className, title, hiddenToo};
    WaitUntil(
        [&search] {
            EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
}

HWND FindControl(HWND root, int id) {
    ControlSearch search{id};
    EnumChildWindows(root, MatchControl, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForControl(HWND root, int id, DWORD timeoutMs) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindControl(root, id)) != nullptr; }, timeoutMs);
    return found;
}

std::wstring ReadText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length)) {
        return std::wstring();
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        kSendTimeoutMs, &copied);
    text.resize(copied);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

int FocusedId(HWND window) {
    HWND focus = FocusOf(window);
    if (!focus) {
        return 0;
    }
    const int id = GetDlgCtrlID(focus);
    return id == 0 ? -1 : id;
}

bool IsDefaultButton(HWND control) {
    return control && ClassOf(control) == L"Button" &&
           (GetWindowLongPtrW(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool BringToFront(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    if (!root || !IsWindowVisible(root)) {
        return false;
    }
    // A modal window the program opened takes the input, as it does a person's.
    HWND front = GetLastActivePopup(root);
    if (!front || !IsWindowVisible(front)) {
        front = root;
    }
    if (GetForegroundWindow() != front) {
        SetForegroundWindow(front);
    }
    return WaitUntil([front] { return GetForegroundWindow() == front; }, kInputWaitMs);
}

void ClickButton(HWND button) { ClickControl(button); }

void ClickControl(HWND control) {
    BringToFront(control);
    const POINT middle = MiddleOf(control);
    // A person whose control is covered by another window brings its own to the top first.
    HWND root = GetAncestor(control, GA_ROOT);
    auto uncovered = [root, middle] { return GetAncestor(WindowFromPoint(middle), GA_ROOT) == root; };
    if (!uncovered()) {
        SetWindowPos(root, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        WaitUntil(uncovered, kInputWaitMs);
    }
    ClickAt(middle, false);
}

void HoverControl(HWND control) {
    BringToFront(control);
    MoveMouseTo(MiddleOf(control));
}

bool ClickCloseBox(HWND window) { return ClickCaptionPart(window, HTCLOSE); }
bool ClickMinimizeBox(HWND window) { return ClickCaptionPart(window, HTMINBUTTON); }

bool ClickTrayIcon(bool rightButton, int index) {
    POINT place{};
    if (!TrayIconPlace(index, place)) {
        return false;
    }
    ClickAt(place, rightButton);
    return true;
}

bool DoubleClickTrayIcon(int index) {
    POINT place{};
    if (!TrayIconPlace(index, place)) {
        return false;
    }
    WaitOutDoubleClick(place);
    std::vector<INPUT> inputs;
    for (int press = 0; press < 2; ++press) {
        inputs.push_back(MouseInput(place, MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(MouseInput(place, MOUSEEVENTF_LEFTUP));
    }
    SendInputs(inputs);
    gRecentClicks.push_back(Click{place, GetTickCount64()});
    return true;
}

bool MoveOverTrayIcon(int index) {
    POINT place{};
    if (!TrayIconPlace(index, place)) {
        return false;
    }
    MoveMouseTo(place);
    return true;
}

void PressKey(HWND target, UINT virtualKey) { PressKeys(target, {virtualKey}); }

void PressKeys(HWND target, const std::vector<UINT>& virtualKeys) {
    BringToFront(target);
    std::vector<INPUT> inputs;
    for (UINT key : virtualKeys) {
        inputs.push_back(KeyInput(key, false));
    }
    for (auto key = virtualKeys.rbegin(); key != virtualKeys.rend(); ++key) {
        inputs.push_back(KeyInput(*key, true));
    }
    SendInputs(inputs);
}

void TypeText(HWND target, const std::wstring& text) {
    BringToFront(target);
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        for (bool up : {false, true}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = c;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    }
    SendInputs(inputs);
}

bool TabTo(HWND control, std::vector<int>* passed, bool backwards) {
    std::vector<HWND> seen;
    for (HWND focus = FocusOf(control); focus != control; focus = FocusOf(control)) {
        if (std::find(seen.begin(), seen.end(), focus) != seen.end()) {
            return false;
        }
        seen.push_back(focus);
        if (backwards) {
            PressKeys(control, {VK_SHIFT, VK_TAB});
        } else {
            PressKey(control, VK_TAB);
        }
        if (!WaitUntil([&] { return FocusOf(control) != focus; }, kInputWaitMs)) {
            return false;
        }
        if (passed) {
            passed->push_back(FocusedId(control));
        }
    }
    return true;
}

MessageBoxInfo WaitForMessageBox(DWORD processId, DWORD timeoutMs) {
    MessageBoxInfo box;
    WaitUntil(
        [&] {
            TopWindowSearch search{processId, L"#32770", nullptr};
            EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
            HWND text = search.found ? GetDlgItem(search.found, kMessageBoxTextId) : nullptr;
            if (!text) {
                return false;
            }
            box.window = search.found;
            box.caption = ReadText(search.found);
            box.text = ReadText(text);
            return true;
        },
        timeoutMs);
    return box;
}

bool AnswerMessageBox(const MessageBoxInfo& box, int buttonId) {
    HWND button = box.window ? GetDlgItem(box.window, buttonId) : nullptr;
    if (!button) {
        return false;
    }
    ClickControl(button);
    return WaitUntil([&box] { return !IsWindow(box.window); }, kAnswerWaitMs);
}

std::wstring TakeScreenshot(const std::wstring& name, HWND window) {
    // The build tree's Unix paths; Wine shows the Unix root as drive Z.
    const std::wstring unixFile = Utf8ToWide(ZANVO_SCREENSHOT_DIR) + L"/" + name + L".png";
    std::wstring file = L"Z:" + unixFile;
    for (wchar_t& c : file) {
        c = c == L'/' ? L'\\' : c;
    }
    DeleteFileW(file.c_str());

    std::wstring command = L"/bin/sh " + Utf8ToWide(ZANVO_SCREENSHOT_SCRIPT) + L" " + unixFile;
    if (window) {
        const RECT area = UncoverFromOwner(window);
        command += L" " + std::to_wstring(area.left) + L" " + std::to_wstring(area.top) + L" " +
                   std::to_wstring(area.right - area.left) + L" " + std::to_wstring(area.bottom - area.top);
    }
    // Let the windows finish painting before the picture is taken.
    WaitUntil([] { return false; }, 300);
    // The script moves the finished picture into place, so its appearance is the signal.
    if (!LaunchUnixProgram(command) ||
        !WaitUntil([&file] { return GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000)) {
        return std::wstring();
    }
    return file;
}
