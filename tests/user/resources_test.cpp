/*
 * Checks how LoadIcon looks up a program's registered icons and which icon a new window hands to
 * its host surface. The surface tests first replace the registered resources, then register a
 * class with or without an icon, and finally open a visible window, which is when the host gets
 * its icon. That order matters, because LoadIcon and the fallback to the program's first icon both
 * search what is registered at that moment. Each small icon has a single colour, so the surface's
 * pixels tell which one was picked.
 */
#include "tests/user/test_window.h"
#include "win16/kernel/builtin.h"

TEST_F(WindowTest, LoadIconFindsIconResourcesByNameAndNothingElse) {
    // These bytes hold no picture: LoadIcon must return a handle from the type and name alone.
    static const uint8_t pixels[16] = {};
    static const ResourceEntry entries[] = {
        {RT_ICON, "TestIconA", pixels, sizeof pixels},
        {"ICON", "TestIconB", pixels, sizeof pixels},
        {RT_BITMAP, "TestPicture", pixels, sizeof pixels},
    };
    // Clears what is registered, so only the three entries here can be found.
    ForgetResources();
    RegisterResources(entries, 3);
    HICON a = LoadIcon(HINSTANCE(1), "testicona");
    EXPECT_TRUE(a);
    // Names match without regard to case, and loading the same icon again gives the same handle.
    EXPECT_EQ(LoadIcon(HINSTANCE(1), "TestIconA"), a);
    EXPECT_TRUE(LoadIcon(HINSTANCE(1), "TestIconB"));
    EXPECT_NE(LoadIcon(HINSTANCE(1), "TestIconB"), a);
    EXPECT_FALSE(LoadIcon(HINSTANCE(1), "TestPicture"));
    EXPECT_FALSE(LoadIcon(HINSTANCE(1), "NoSuchIcon"));
}

namespace {

// A 2 x 2 icon of one colour, its bottom-right pixel masked out.
struct TinyIcon {
    // The 40 header bytes are followed by four pixels of 4 bytes and two mask rows padded to 4
    // bytes each, 64 in all. Whatever the constructor does not set stays zero.
    uint8_t bytes[40 + 2 * 2 * 4 + 2 * 4] = {};
    explicit TinyIcon(uint32_t rgb) {
        const uint8_t header[16] = {40, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 1, 0, 32, 0};
        std::copy(header, header + 16, bytes);
        for (int i = 0; i < 4; ++i) {
            uint8_t* p = bytes + 40 + i * 4;
            // Bytes are stored blue, green, red, so 0x112233 becomes 33 22 11. The fourth stays
            // zero, yet the test expects opaque pixels: transparency comes from the mask.
            p[0] = rgb & 0xFF;
            p[1] = (rgb >> 8) & 0xFF;
            p[2] = (rgb >> 16) & 0xFF;
        }
        // 0x40 is binary 01000000, which marks the second pixel from the left.
        bytes[40 + 16] = 0x40;  // the mask's bottom row comes first
    }
};

const TinyIcon First(0x112233), Second(0x445566), Later(0x778899);
const uint8_t Garbage[16] = {};

struct SurfaceIconCase {
    const char* name;
    const char* classIcon;  // null: the class names none
    std::vector<ResourceEntry> resources;
    uint32_t shown;  // 0: no icon handed to the host
};

class SurfaceIconTest : public WindowTest, public ::testing::WithParamInterface<SurfaceIconCase> {};

TEST_P(SurfaceIconTest, TheClassIconElseTheProgramsFirst) {
    const SurfaceIconCase& c = GetParam();
    ForgetResources();
    RegisterResources(c.resources.data(), c.resources.size());
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.hInstance = HINSTANCE(1);
    windowClass.hIcon = c.classIcon ? LoadIcon(HINSTANCE(1), c.classIcon) : HICON();
    windowClass.lpszClassName = "IconWindow";
    ASSERT_NE(RegisterClass(&windowClass), 0);
    CreateWindow("IconWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, HWND(), HMENU(), HINSTANCE(1), nullptr);
    ASSERT_EQ(Host().Surfaces().size(), 1u);
    const auto& surface = Host().Surfaces()[0];
    if (!c.shown) {
        EXPECT_EQ(surface.iconSide, 0);
        return;
    }
    EXPECT_EQ(surface.iconSide, 2);
    const uint32_t opaque = 0xFF000000u | c.shown;
    // The surface lists its pixels from the top row down, so the masked bottom-right one comes
    // last, as 0.
    EXPECT_EQ(surface.icon, (std::vector<uint32_t>{opaque, opaque, opaque, 0}));
}

// The bitmap in NoClassIcon comes first and holds readable icon bytes, but is passed over for its
// type. In FirstReplacedLater the third entry takes over the place of the first, so 0x778899 is
// shown rather than 0x445566.
INSTANTIATE_TEST_SUITE_P(
    Icons, SurfaceIconTest,
    ::testing::Values(
        SurfaceIconCase{"ClassIcon", "Second",
                        {{RT_ICON, "First", First.bytes, sizeof First.bytes},
                         {RT_ICON, "Second", Second.bytes, sizeof Second.bytes}},
                        0x445566},
        SurfaceIconCase{"NoClassIcon", nullptr,
                        {{RT_BITMAP, "Picture", Second.bytes, sizeof Second.bytes},
                         {RT_ICON, "First", First.bytes, sizeof First.bytes},
                         {RT_ICON, "Second", Second.bytes, sizeof Second.bytes}},
                        0x112233},
        SurfaceIconCase{"FirstReplacedLater", nullptr,
                        {{RT_ICON, "First", First.bytes, sizeof First.bytes},
                         {RT_ICON, "Second", Second.bytes, sizeof Second.bytes},
                         {RT_ICON, "First", Later.bytes, sizeof Later.bytes}},
                        0x778899},
        SurfaceIconCase{"NoIconAtAll", nullptr, {{RT_BITMAP, "Picture", First.bytes, sizeof First.bytes}}, 0},
        SurfaceIconCase{"UnreadableIcon", "Broken", {{RT_ICON, "Broken", Garbage, sizeof Garbage}}, 0}),
    [](const ::testing::TestParamInfo<SurfaceIconCase>& info) { return std::string(info.param.name); });

}  // namespace
