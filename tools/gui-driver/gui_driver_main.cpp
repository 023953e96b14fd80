// gui-driver STEP...: drives a running wizard from a shell script, one step
// after another, all in one Wine process start.
//
//   window TITLE   wait for a visible top-level window with that title; the
//                  steps after it work on that window
//   click ID       click the control with that id with the mouse
//   key KEY        press a key on the keyboard; it goes to the focused
//                  control: RETURN, ESCAPE, TAB, SPACE, UP, DOWN, LEFT,
//                  RIGHT, a letter or digit, or a virtual-key number, with
//                  SHIFT+, CTRL+ or ALT+ before it for a combination
//   type TEXT      type the text on the keyboard
//   text ID        print the control's text
//   focus          print the id of the control that has the focus, once a
//                  control has it (0: none within two seconds)
//   close          click the window's close box
//   answer BUTTON  wait for a message box, print its text, click its YES, NO,
//                  OK or CANCEL button
//   shot NAME      picture of the window as NAME.png in the build's screenshots
//   gone           wait until the window is gone
//
// Exit code 0 when every step succeeded; at the first failing step it says
// why on standard error and ends with 1; 2 for bad usage.
#include <windows.h>

#include <cstdio>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "common/text_conversion.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

constexpr DWORD kWaitMs = 10000;
constexpr DWORD kFocusWaitMs = 2000;

void Print(const std::wstring& text) {
    const std::string line = WideToUtf8(text) + "\n";
    fwrite(line.data(), 1, line.size(), stdout);
    fflush(stdout);
}

int Fail(const std::wstring& step, const std::wstring& why) {
    const std::string line = "gui-driver: " + WideToUtf8(step) + ": " + WideToUtf8(why) + "\n";
    fwrite(line.data(), 1, line.size(), stderr);
    return 1;
}

bool ParseNumber(const std::wstring& text, int& value) {
    wchar_t* end = nullptr;
    const long number = wcstol(text.c_str(), &end, 10);
    if (text.empty() || *end != L'\0') {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

const std::map<std::wstring, UINT> kKeys = {
    {L"RETURN", VK_RETURN}, {L"ESCAPE", VK_ESCAPE}, {L"TAB", VK_TAB}, {L"SPACE", VK_SPACE}, {L"UP", VK_UP},
    {L"DOWN", VK_DOWN},     {L"LEFT", VK_LEFT},     {L"RIGHT", VK_RIGHT}, {L"SHIFT", VK_SHIFT}, {L"CTRL", VK_CONTROL},
    {L"ALT", VK_MENU}};
const std::map<std::wstring, int> kAnswers = {{L"YES", IDYES}, {L"NO", IDNO}, {L"OK", IDOK}, {L"CANCEL", IDCANCEL}};

bool ParseKey(const std::wstring& name, UINT& key) {
    const auto known = kKeys.find(name);
    if (known != kKeys.end()) {
        key = known->second;
        return true;
    }
    if (name.size() == 1 && (iswupper(name[0]) || iswdigit(name[0]))) {
        key = name[0];
        return true;
    }
    int number = 0;
    if (ParseNumber(name, number) && number > 0 && number < 256) {
        key = static_cast<UINT>(number);
        return true;
    }
    return false;
}

// "ALT+F": the keys in the order they are held down.
bool ParseKeys(const std::wstring& text, std::vector<UINT>& keys) {
    size_t start = 0;
    for (;;) {
        const size_t plus = text.find(L'+', start);
        UINT key = 0;
        if (!ParseKey(text.substr(start, plus == std::wstring::npos ? std::wstring::npos : plus - start), key)) {
            return false;
        }
        keys.push_back(key);
        if (plus == std::wstring::npos) {
            return true;
        }
        start = plus + 1;
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        fputs("usage: gui-driver STEP [ARGUMENT] [STEP [ARGUMENT]]...\n", stderr);
        return 2;
    }
    HWND window = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::wstring step = argv[i];
        std::wstring argument;
        if (step != L"gone" && step != L"focus" && step != L"close") {
            if (++i == argc) {
                fputs("gui-driver: a step lacks its argument\n", stderr);
                return 2;
            }
            argument = argv[i];
        }
        const std::wstring name = argument.empty() ? step : step + L" " + argument;
        int number = 0;
        if (step == L"window") {
            window = WaitForTopWindow(0, nullptr, argument.c_str(), kWaitMs);
            if (!window) {
                return Fail(name, L"no such window");
            }
            continue;
        }
        if (!window) {
            return Fail(name, L"no window yet (the first step is window TITLE)");
        }
        if (step == L"click" || step == L"text") {
            HWND control = ParseNumber(argument, number) ? WaitForControl(window, number, kWaitMs) : nullptr;
            if (!control) {
                return Fail(name, L"no such control");
            }
            if (step == L"click") {
                ClickControl(control);
            } else {
                Print(ReadText(control));
            }
        } else if (step == L"key") {
            std::vector<UINT> keys;
            if (!ParseKeys(argument, keys)) {
                return Fail(name, L"unknown key");
            }
            PressKeys(window, keys);
        } else if (step == L"type") {
            TypeText(window, argument);
        } else if (step == L"focus") {
            WaitUntil([window] { return FocusedId(window) > 0; }, kFocusWaitMs);
            Print(std::to_wstring(FocusedId(window)));
        } else if (step == L"close") {
            if (!ClickCloseBox(window)) {
                return Fail(name, L"the window has no close box");
            }
        } else if (step == L"answer") {
            const auto answer = kAnswers.find(argument);
            if (answer == kAnswers.end()) {
                return Fail(name, L"unknown button");
            }
            DWORD processId = 0;
            GetWindowThreadProcessId(window, &processId);
            const MessageBoxInfo box = WaitForMessageBox(processId, kWaitMs);
            if (!box.window) {
                return Fail(name, L"no message box");
            }
            Print(box.text);
            if (!AnswerMessageBox(box, answer->second)) {
                return Fail(name, L"the box has no such button, or stayed");
            }
        } else if (step == L"shot") {
            if (TakeScreenshot(argument, window).empty()) {
                return Fail(name, L"no picture came");
            }
        } else if (step == L"gone") {
            if (!WaitUntil([window] { return !IsWindow(window); }, kWaitMs)) {
                return Fail(name, L"the window is still there");
            }
        } else {
            return Fail(name, L"unknown step");
        }
    }
    return 0;
}
