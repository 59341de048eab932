#include "tests/user/test_window.h"
#include "win16/kernel/builtin.h"

TEST_F(WindowTest, LoadIconFindsIconResourcesByNameAndNothingElse) {
    static const uint8_t pixels[16] = {};
    static const ResourceEntry entries[] = {
        {RT_ICON, "TestIconA", pixels, sizeof pixels},
        {"ICON", "TestIconB", pixels, sizeof pixels},
        {RT_BITMAP, "TestPicture", pixels, sizeof pixels},
    };
    ForgetResources();
    RegisterResources(entries, 3);
    HICON a = LoadIcon(HINSTANCE(1), "testicona");
    EXPECT_TRUE(a);
    EXPECT_EQ(LoadIcon(HINSTANCE(1), "TestIconA"), a);
    EXPECT_TRUE(LoadIcon(HINSTANCE(1), "TestIconB"));
    EXPECT_NE(LoadIcon(HINSTANCE(1), "TestIconB"), a);
    EXPECT_FALSE(LoadIcon(HINSTANCE(1), "TestPicture"));
    EXPECT_FALSE(LoadIcon(HINSTANCE(1), "NoSuchIcon"));
}
