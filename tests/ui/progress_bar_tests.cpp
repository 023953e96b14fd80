// The progress screen's bars: a field that is empty or -1 turns a smooth bar
// into a marquee; the next number turns it back and sets the position.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/ui/ui_test_support.h"
#include "ui/progress_bar.h"

namespace {

bool IsMarquee(HWND bar) { return (GetWindowLongPtrW(bar, GWL_STYLE) & PBS_MARQUEE) != 0; }
int Position(HWND bar) { return static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0)); }

TEST(ProgressBar, FollowsTheFieldsAndShowsAMarqueeForUnknownSizes) {
    TemplateDialog screen(IDD_INSTALL_PROGRESS);
    const HWND bar = screen.Control(IDC_PROGRESS_BAR1);
    SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 1000));
    const struct {
        const wchar_t* field;
        bool marquee;
        int position;
    } steps[] = {
        {L"250", false, 250},
        {L"-1", true, 250},   // unknown size: marquee, position kept
        {L"", true, 250},     // still unknown
        {L"600", false, 600},
        {L"", true, 600},
        {L" 1000", false, 1000},  // leading blanks are read as a number
        {L"abc", false, 0},       // no digits read as 0, which is a number
    };
    for (const auto& step : steps) {
        SetProgressBar(step.field, bar);
        EXPECT_EQ(IsMarquee(bar), step.marquee) << "after \"" << testing::PrintToString(std::wstring(step.field));
        if (!step.marquee) {
            EXPECT_EQ(Position(bar), step.position);
        }
    }
}

}  // namespace
