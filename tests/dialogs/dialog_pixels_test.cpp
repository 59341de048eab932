// Every dialog, in every language, is the same picture wherever the program
// runs: its glyphs are built in, so the pixels of the headless screen are
// the same on Linux and on Windows, and the digest of each dialog's pixels
// below holds on both. A change to a dialog's look changes its digest: with
// TINDO_DIALOG_PICTURES naming a directory the test writes each dialog
// there as a PPM file, to look at before taking the new digest.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/dialogs/dialog_fixture.h"

namespace {

// FNV-1a, 64 bits, over the size and the pixels' bytes.
uint64_t Digest(const Picture& picture) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    auto add = [&hash](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash = (hash ^ ((value >> shift) & 0xFF)) * 0x100000001b3ULL;
        }
    };
    add(static_cast<uint32_t>(picture.width));
    add(static_cast<uint32_t>(picture.height));
    for (uint32_t pixel : picture.pixels) {
        add(pixel);
    }
    return hash;
}

void WritePpm(const std::string& path, const Picture& picture) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr) << path;
    std::fprintf(out, "P6\n%d %d\n255\n", picture.width, picture.height);
    for (uint32_t pixel : picture.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, out);
    }
    EXPECT_EQ(std::fclose(out), 0) << path;
}

struct PictureCase {
    const char* dialog;
    int width, height;
    uint64_t digest;
};

class DialogPixelsTest : public DialogTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DialogPixelsTest, TheDialogIsTheSamePictureOnEverySystem) {
    const PictureCase& c = GetParam();
    Host().SetScreenSize(1024, 768);
    shown = Picture{};
    ASSERT_EQ(DialogBox(HINSTANCE(), c.dialog, HWND(), TakePicture), IDCANCEL);
    if (const char* directory = std::getenv("TINDO_DIALOG_PICTURES")) {
        WritePpm(std::string(directory) + "/" + c.dialog + ".ppm", shown);
    }
    EXPECT_EQ(shown.width, c.width);
    EXPECT_EQ(shown.height, c.height);
    EXPECT_EQ(Digest(shown), c.digest) << std::hex << "0x" << Digest(shown);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogPixelsTest,
                         ::testing::Values(PictureCase{"AppConfigEng", 699, 479, 0x660222ca504448f9},
                                           PictureCase{"AppConfigFr", 743, 479, 0x251171fbfb73fff3},
                                           PictureCase{"AppConfigGer", 743, 479, 0xe428e1629c230d0a},
                                           PictureCase{"AppConfigIt", 743, 479, 0x2607b7559953cf57},
                                           PictureCase{"AppConfigSpn", 743, 479, 0xe7f2af68e0144180},
                                           PictureCase{"AppConfigCym", 743, 479, 0xac364e891e57271a},
                                           PictureCase{"AppAbout", 489, 151, 0xa0af1bb5ddaee885},
                                           PictureCase{"ChangePassDlg", 335, 134, 0xbb87da8849430f41},
                                           PictureCase{"GetPassword", 335, 89, 0x0e694862b9c4b5f5}),
                         [](const auto& info) { return std::string(info.param.dialog); });

}  // namespace
