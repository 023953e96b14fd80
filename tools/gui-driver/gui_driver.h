#pragma once
// Drives the wizard the way a person does, from another process of the same
// Wine prefix (or from the wizard's own thread): keys go through the system's
// input queue to whatever window has the focus, clicks are the mouse's at a
// control's place on the screen. Besides, it finds windows and controls by
// id, reads texts and states back, and takes screenshots of the X display.
// Every wait also dispatches the calling thread's messages, so windows of the
// caller keep painting and answering input.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// A started program; ended by force if it is still running when the object goes.
class DrivenProcess {
public:
    explicit DrivenProcess(const std::wstring& commandLine);
    ~DrivenProcess();
    DrivenProcess(const DrivenProcess&) = delete;
    DrivenProcess& operator=(const DrivenProcess&) = delete;

    bool Started() const { return process_ != nullptr; }
    DWORD Id() const { return id_; }
    bool Running() const;
    // True when the program ended within the time; its exit code goes to code.
    bool WaitForExit(DWORD timeoutMs, DWORD* code = nullptr) const;

private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

// Waits for the condition, checking every 20 ms and handling the calling
// thread's messages meanwhile; true when it came true in time. The tests'
// one way of waiting for something, in milliseconds like every wait here.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs);

// A top-level window of the process (0: of any process) with that class
// (null: any) and title (null: any), visible unless hidden ones are asked
// for; null after the timeout.
HWND WaitForTopWindow(DWORD processId, const wchar_t* className, const wchar_t* title, DWORD timeoutMs,
                      bool hiddenToo = false);
// The first descendant of root with that control id, or null.
HWND FindControl(HWND root, int id);
HWND WaitForControl(HWND root, int id, DWORD timeoutMs);

std::wstring ReadText(HWND window);
std::wstring ClassOf(HWND window);
// The window that has the keyboard focus in window's thread (null when none).
HWND FocusOf(HWND window);
// The focused control's id in window's thread; 0 when nothing has the focus,
// -1 when a window without an id (a dialog itself) has it.
int FocusedId(HWND window);
// True when the control is a push button styled, and so drawn, as the default one.
bool IsDefaultButton(HWND control);

// Brings the top-level window of window (or the modal window it opened) to
// the front, as a person clicking on its caption would, without pressing
// anything in it; true when it is in front.
bool BringToFront(HWND window);

// A press and release of the left mouse button in the middle of the control,
// wherever it lies on the screen; its window is brought to the front first.
// A hidden, covered or disabled control gets what a person's click gives it.
void ClickButton(HWND button);
void ClickControl(HWND control);
// Moves the mouse over the middle of the control without pressing anything.
void HoverControl(HWND control);
// A click on the caption's close box or minimise box of a top-level window;
// false when the caption has no such box.
bool ClickCloseBox(HWND window);
bool ClickMinimizeBox(HWND window);
// A click on an icon of the notification area (index 0: the first shown,
// rightmost), with the left or the right button, a double click, or the
// mouse moved over it; false when the shell shows no notification area.
bool ClickTrayIcon(bool rightButton = false, int index = 0);
bool DoubleClickTrayIcon(int index = 0);
bool MoveOverTrayIcon(int index = 0);

// Key presses from the keyboard: target's top-level window is brought to the
// front and the keys go to whatever has the focus there, as a person's keys
// do. PressKeys holds the keys down in order and lets them go in reverse
// (VK_MENU then 'F' is Alt+F).
void PressKey(HWND target, UINT virtualKey);
void PressKeys(HWND target, const std::vector<UINT>& virtualKeys);
void TypeText(HWND target, const std::wstring& text);
// Presses Tab (Shift+Tab when backwards) until control has the focus, each
// press awaited until the focus moved; the ids of the controls the focus
// went to, in order, are added to passed. False when the focus stopped or
// came round without reaching it.
bool TabTo(HWND control, std::vector<int>* passed = nullptr, bool backwards = false);

struct MessageBoxInfo {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
};
// A message box of the process (a "#32770" window with the box's text
// control), or a box with a null window after the timeout.
MessageBoxInfo WaitForMessageBox(DWORD processId, DWORD timeoutMs);
// Clicks the box's button with that id (IDYES, IDNO, IDOK, ...) with the
// mouse; true when the box then went away.
bool AnswerMessageBox(const MessageBoxInfo& box, int buttonId);

// Takes a picture of the display (cropped to window when it is given, and to
// its owner as well when it has one) into the build's screenshot folder as
// NAME.png; returns its Windows path, or an empty text when no picture came.
// An owned window that lies wholly inside its owner is moved to stick out on
// the right first: Wine on Xvfb does not paint it otherwise.
std::wstring TakeScreenshot(const std::wstring& name, HWND window = nullptr);
