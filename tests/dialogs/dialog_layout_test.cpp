// Every template lays out its dialog and controls at the pixels the dialog
// font's base units give.
#include "tests/dialogs/dialog_fixture.h"

#include <algorithm>
#include <string>

#include "win16/gdi/text.h"
#include "win16/user/icon_image.h"

namespace {

// One control as its template states it. Horizontal values are quarters of the font's base width,
// vertical ones eighths of its base height, hence the divisors 4 and 8 in the checks.
struct Placed {
    int16_t id;
    int16_t x, y, cx, cy;  // dialog units
};

struct TemplateCase {
    const char* name;
    const char* caption;
    int16_t cx, cy;
    std::vector<Placed> controls;
};

// What a test saw of the dialog as it opened, in pixels from the dialog's
// client area.
struct Seen {
    std::string caption;
    RECT client{};
    // In the order of the case's controls, one entry for each, so that index i means the same
    // control in both lists.
    std::vector<RECT> controls;
};

// Tells RecordLayout which controls to look up. It points at the test's parameter, and DialogBox
// returns before the test does, so the pointer holds for as long as the procedure runs.
const TemplateCase* opening = nullptr;
Seen seen;

// Windows' MulDiv: the product divided, rounded to the nearest.
int16_t Scale(int16_t units, int16_t base, int16_t divisor) {
    // Adding half the divisor before dividing rounds to the nearest for values that are not
    // negative, as all those here are. 66 units at base 13 over 8 give (858 + 4) / 8 = 107. The
    // product is computed as int, so it may exceed 16 bits on the way.
    return static_cast<int16_t>((units * base + divisor / 2) / divisor);
}

BOOL RecordLayout(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) {
        return FALSE;
    }
    char caption[64];
    GetWindowText(dialog, caption, sizeof caption);
    seen.caption = caption;
    RECT outer;
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &seen.client);
    // The side borders are taken to be equally wide: an outer width of 335 around a client width
    // of 327 gives 4.
    const int border = ((outer.right - outer.left) - seen.client.right) / 2;
    const int originX = outer.left + border;
    // Measured up from the bottom edge, where there is just a border, so the height of the caption
    // at the top need not be known.
    const int originY = outer.bottom - border - seen.client.bottom;
    for (const Placed& placed : opening->controls) {
        // A control that isn't found leaves an empty rectangle in its place. The lists keep the
        // same length and the size check then fails for that control alone, instead of shifting
        // all those after it.
        RECT rect{};
        HWND control = GetDlgItem(dialog, placed.id);
        if (control) {
            GetWindowRect(control, &rect);
            rect = RECT{static_cast<int16_t>(rect.left - originX), static_cast<int16_t>(rect.top - originY),
                        static_cast<int16_t>(rect.right - originX), static_cast<int16_t>(rect.bottom - originY)};
        }
        seen.controls.push_back(rect);
    }
    // The layout is complete at WM_INITDIALOG, so no input is needed to close the dialog. The 7
    // differs from the button ids and from the -1 of a dialog that could not be made.
    EndDialog(dialog, 7);
    return TRUE;
}

class TemplateLayoutTest : public DialogTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(TemplateLayoutTest, ControlsSitAtTheirDialogUnitsInPixels) {
    const TemplateCase& c = GetParam();
    opening = &c;
    // RecordLayout appends to the list, so what the previous case left has to go first.
    seen = Seen{};
    ASSERT_EQ(DialogBox(HINSTANCE(), c.name, HWND(), RecordLayout), 7);

    // The expected pixels are worked out from the font's own base units, not written down, so the
    // cases can stay in dialog units.
    const gdi::BaseUnits units = gdi::DialogBaseUnits(gdi::FindFont("MS Sans Serif", 8, false));
    EXPECT_EQ(seen.caption, c.caption);
    EXPECT_EQ(seen.client.right, Scale(c.cx, units.x, 4));
    EXPECT_EQ(seen.client.bottom, Scale(c.cy, units.y, 8));
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(seen.controls.size(), c.controls.size());
    for (size_t i = 0; i < c.controls.size(); ++i) {
        const Placed& p = c.controls[i];
        const RECT& r = seen.controls[i];
        SCOPED_TRACE("control " + std::to_string(p.id));
        EXPECT_EQ(r.left, Scale(p.x, units.x, 4));
        EXPECT_EQ(r.top, Scale(p.y, units.y, 8));
        EXPECT_EQ(r.right - r.left, Scale(p.cx, units.x, 4));
        EXPECT_EQ(r.bottom - r.top, Scale(p.cy, units.y, 8));
    }
}

// Controls are looked up by id, so their order within a case is free; a control that isn't listed
// isn't checked.
INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateLayoutTest,
    ::testing::Values(
        TemplateCase{"AppConfigEng",
                     "Configuration",
                     395,
                     278,
                     {{1, 325, 105, 50, 14},
                      {2, 325, 125, 50, 14},
                      {1001, 325, 145, 50, 14},
                      {1009, 310, 35, 70, 14},
                      {1011, 310, 20, 70, 10},
                      {1002, 15, 50, 20, 12},
                      {1003, 50, 50, 20, 12},
                      {1004, 80, 50, 51, 10},
                      {1005, 15, 140, 170, 10},
                      {1008, 15, 191, 265, 10},
                      {1010, 15, 240, 205, 10}}},
        TemplateCase{"AppAbout", "About This Screen Saver", 275, 76, {{1, 220, 55, 50, 14}}},
        TemplateCase{"ChangePassDlg",
                     "Change Password",
                     187,
                     66,
                     {{1010, 5, 15, 122, 12},
                      {1011, 5, 40, 122, 12},
                      {1, 131, 6, 50, 14},
                      {2, 131, 23, 50, 14},
                      {1012, 5, 5, 121, 10},
                      {1013, 5, 30, 121, 10}}},
        TemplateCase{"GetPassword", "Dialog", 187, 38, {{1009, 5, 20, 120, 13}, {1, 131, 19, 50, 14}}}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return std::string(info.param.name); });

// RecordLayout must not run here: opening may still be null or point at an earlier case.
TEST_F(DialogTest, AMissingTemplateGivesMinusOne) {
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppConfigNld", HWND(), RecordLayout), -1);
}

}  // namespace

namespace {

// How many of the icon's shown pixels the About box showed as they are.
int iconPixels = 0;
// Equal to iconPixels when every shown pixel of the icon was found unchanged on the screen.
int matchingPixels = 0;

BOOL LookAtIcon(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The screen is read when this key's command arrives, not now: at WM_INITDIALOG the dialog
        // has not been painted yet.
        DialogTest::CurrentHost().Key(DialogTest::CurrentHost().Now() + 100, VK_RETURN, '\r');
        return TRUE;
    }
    if (message == WM_COMMAND) {
        // The icon's control lies at (250, 5) in dialog units.
        const gdi::BaseUnits units = gdi::DialogBaseUnits(gdi::FindFont("MS Sans Serif", 8, false));
        // Pixel takes screen coordinates, so the client area's corner is converted first and the
        // icon's scaled offset added to it.
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        const int left = origin.x + Scale(250, units.x, 4);
        const int top = origin.y + Scale(5, units.y, 8);
        HRSRC found = FindResource(HINSTANCE(1), "MY_ICON", RT_ICON);
        HGLOBAL loaded = LoadResource(HINSTANCE(1), found);
        dialogs::IconPixels icon;
        const bool decoded = dialogs::DecodeIconImage(static_cast<const BYTE*>(LockResource(loaded)),
                                                      SizeofResource(HINSTANCE(1), found), &icon);
        FreeResource(loaded);
        if (decoded) {
            for (int y = 0; y < icon.side; ++y) {
                for (int x = 0; x < icon.side; ++x) {
                    const uint32_t argb = icon.argb[static_cast<size_t>(y) * icon.side + x];
                    // Pixels with zero alpha let the dialog's background through and say nothing
                    // about the icon.
                    if ((argb >> 24) == 0) continue;
                    ++iconPixels;
                    // The comparison adds 1 or 0. The alpha byte is masked off because the
                    // screen's pixel is compared as plain RGB.
                    matchingPixels += DialogTest::CurrentHost().Pixel(left + x, top + y) == (argb & 0xFFFFFF);
                }
            }
        }
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, TheAboutBoxShowsTheProgramsIcon) {
    EXPECT_EQ(DialogBox(HINSTANCE(), "AppAbout", HWND(), LookAtIcon), 1);
    // Also guards the next check: had the icon not been decoded, both counts would be 0 and equal.
    EXPECT_GT(iconPixels, 32 * 32 / 2) << "the clock fills most of the icon";
    EXPECT_EQ(matchingPixels, iconPixels);
}

}  // namespace

namespace {

RECT clientWithoutFonts{};

BOOL MeasureAndEnd(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        GetClientRect(dialog, &clientWithoutFonts);
        EndDialog(dialog, 3);
        return TRUE;
    }
    return FALSE;
}

// The password change dialog's template asking for a size no face is built
// in for.
class NoFontTest : public DialogTest {
protected:
    // Copies the built-in template, changes its point size to 12 and registers the copy under a
    // new name, leaving the original as it is. The copy is made before the resource is unlocked
    // and freed.
    void SetUp() override {
        DialogTest::SetUp();
        HGLOBAL loaded = LoadResource(HINSTANCE(), FindResource(HINSTANCE(), "ChangePassDlg", RT_DIALOG));
        large_ = *static_cast<const DialogTemplate*>(LockResource(loaded));
        GlobalUnlock(loaded);
        FreeResource(loaded);
        large_.pointSize = 12;
        const ResourceEntry entry{RT_DIALOG, "LargeFontDlg", &large_, sizeof large_};
        RegisterResources(&entry, 1);
        gdi::ResetFonts();
    }
    void TearDown() override {
        // Fonts are reset before the test and again after it, so that its missing size doesn't
        // carry over into other tests.
        gdi::ResetFonts();
        DialogTest::TearDown();
    }
    // A member, not a local of SetUp, because the registered entry holds its address and the
    // dialog is opened after SetUp has returned.
    DialogTemplate large_{};
};

// With base units of 6 by 13, the 187 by 66 units become (1122 + 2) / 4 = 281 and (858 + 4) / 8 =
// 107 pixels. The missing face must be reported on standard error in exactly one line.
TEST_F(NoFontTest, DialogsStillOpenWithTheFallbackBaseUnits) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(DialogBox(HINSTANCE(), "LargeFontDlg", HWND(), MeasureAndEnd), 3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(clientWithoutFonts.right, Scale(187, 6, 4));
    EXPECT_EQ(clientWithoutFonts.bottom, Scale(66, 13, 8));
}

}  // namespace
