// Every text of every dialog template, measured with the dialog font, fits
// its control as the control draws it, and no two controls overlap: what a
// translation needs in room it must have in its template.
#include <string>
#include <string_view>
#include <vector>

#include "tests/dialogs/dialog_fixture.h"
#include "win16/gdi/text.h"

namespace {

// How the controls draw (win16/user/button.cpp): a check box's text starts
// right of its 12-pixel square and a gap of 4; a push button's text is
// centred inside a 2-pixel frame with the focus rectangle 2 pixels around it
// and a blank beyond.
constexpr int kCheckTextLeft = 12 + 4;
constexpr int kCheckFocusMargin = 1;
constexpr int kButtonFrame = 2;
constexpr int kButtonMargin = kButtonFrame + 2 + 2;
constexpr int kEditBorders = 2;

const char* const kTemplates[] = {
    "AppConfigEng", "AppConfigFr", "AppConfigGer", "AppConfigIt", "AppConfigSpn", "AppConfigCym",
    "AppAbout",     "ChangePassDlg", "GetPassword",
};

// The template's loaded block, which the caller frees.
HGLOBAL LoadTemplate(const char* name) {
    HRSRC found = FindResource(HINSTANCE(), name, RT_DIALOG);
    return found ? LoadResource(HINSTANCE(), found) : HGLOBAL();
}

int Pixels(int16_t units, int16_t base, int16_t divisor) { return (units * base + divisor / 2) / divisor; }

bool IsGroupBox(const DialogItemTemplate& item) {
    return std::string_view(item.className) == "BUTTON" && (item.style & 0x0F) == BS_GROUPBOX;
}
bool IsCheckBox(const DialogItemTemplate& item) {
    return std::string_view(item.className) == "BUTTON" && (item.style & 0x0F) == BS_AUTOCHECKBOX;
}

struct UnitBox {
    int left, top, right, bottom;
    bool Overlaps(const UnitBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Inside(const UnitBox& o) const {
        return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom;
    }
};

UnitBox BoxOf(const DialogItemTemplate& item) { return {item.x, item.y, item.x + item.cx, item.y + item.cy}; }

std::string Name(const DialogItemTemplate& item) {
    return std::to_string(item.id) + " \"" + (item.text ? item.text : "") + "\"";
}

class TemplateFitTest : public DialogTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        loaded = LoadTemplate(GetParam());
        tmpl = static_cast<const DialogTemplate*>(LockResource(loaded));
        ASSERT_NE(tmpl, nullptr);
        font = gdi::FindFont(tmpl->fontName, tmpl->pointSize, false);
        ASSERT_TRUE(gdi::CanDraw(font)) << "the tests need a font";
        units = gdi::DialogBaseUnits(font);
        metrics = gdi::MetricsOf(font);
    }
    void TearDown() override {
        if (loaded) {
            GlobalUnlock(loaded);
            FreeResource(loaded);
        }
        DialogTest::TearDown();
    }
    int Width(const DialogItemTemplate& item) const { return Pixels(item.cx, units.x, 4); }
    int Height(const DialogItemTemplate& item) const { return Pixels(item.cy, units.y, 8); }

    HGLOBAL loaded{};
    const DialogTemplate* tmpl = nullptr;
    const gdi::Font* font = nullptr;
    gdi::BaseUnits units{};
    gdi::FontMetrics metrics{};
};

TEST_P(TemplateFitTest, EveryTextFitsItsControl) {
    for (int16_t i = 0; i < tmpl->itemCount; ++i) {
        const DialogItemTemplate& item = tmpl->items[i];
        SCOPED_TRACE(Name(item));
        const std::string_view text = item.text ? item.text : "";
        const std::string_view className = item.className;
        const int width = Width(item);
        const int height = Height(item);
        if (className == "EDIT") {
            EXPECT_GE(height, metrics.height + kEditBorders);
        } else if (className == "STATIC" && (item.style & 0x0F) == SS_ICON) {
            continue;
        } else if (className == "STATIC") {
            const std::vector<std::string_view> lines = gdi::WrapText(font, text, static_cast<int16_t>(width));
            EXPECT_LE(static_cast<int>(lines.size()) * metrics.height, height)
                << lines.size() << " lines of " << metrics.height << " pixels in " << height;
            for (std::string_view line : lines) {
                EXPECT_LE(gdi::TextWidth(font, line), width) << "a word wider than the text: " << line;
            }
        } else if (IsGroupBox(item)) {
            // The title sits one average character in, with a blank on each side.
            EXPECT_LE(metrics.averageWidth + gdi::TextWidth(font, text) + 2, width - metrics.averageWidth);
        } else if (IsCheckBox(item)) {
            EXPECT_LE(kCheckTextLeft + gdi::TextWidth(font, text) + kCheckFocusMargin, width);
            EXPECT_GE(height, metrics.height);
        } else {
            EXPECT_LE(gdi::TextWidth(font, text) + 2 * kButtonMargin, width);
            EXPECT_GE(height, metrics.height + 2 * kButtonFrame);
        }
    }
}

TEST_P(TemplateFitTest, ControlsNeitherOverlapNorCrossAGroupBox) {
    const UnitBox dialog{0, 0, tmpl->cx, tmpl->cy};
    for (int16_t i = 0; i < tmpl->itemCount; ++i) {
        const DialogItemTemplate& a = tmpl->items[i];
        SCOPED_TRACE(Name(a));
        EXPECT_TRUE(BoxOf(a).Inside(dialog)) << "inside the dialog";
        for (int16_t j = 0; j < tmpl->itemCount; ++j) {
            const DialogItemTemplate& b = tmpl->items[j];
            if (j == i || IsGroupBox(a)) {
                continue;
            }
            if (IsGroupBox(b)) {
                // Inside the frame and below its title, or clear of it.
                UnitBox inner = BoxOf(b);
                inner.top += 8;
                EXPECT_TRUE(BoxOf(a).Inside(inner) || !BoxOf(a).Overlaps(BoxOf(b))) << "crosses " << Name(b);
            } else if (j > i) {
                EXPECT_FALSE(BoxOf(a).Overlaps(BoxOf(b))) << "overlaps " << Name(b);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, TemplateFitTest, ::testing::ValuesIn(kTemplates),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
