// Damaged and hostile picture files: each is refused with its reason or
// loaded whole, never read past its block. A refused file in the
// installation directory gives way to the built-in picture of its name.
#include <functional>

#include "tests/image/picture_fixture.h"

namespace {

// Sends one table of damaged, foreign and odd picture files through the loader in three ways: as a
// file with a built-in picture behind it, as the built-in picture itself, and through the
// background and sprite objects that draw it. A case makes its bytes on demand and names a piece
// of the expected refusal, or null where the file must load. Many cases start from one small good
// picture and spoil it, so that the refusal can be tied to the damage. The tests after the table
// cover depths and compressions the objects decline, a name that cannot be opened and pixels too
// large for memory.
struct HostileCase {
    const char* what;
    std::function<std::string()> bytes;
    const char* refusal;  // nullptr: it loads
};

// Six pixels take a row of 8 bytes, so the pixels are 32 bytes and begin at 14 + 40 + 1024 = 1078.
// The refusals in the table quote these numbers, so changing the size here changes them too.
PictureBytes Small() { return PictureOf(6, 4, [](int x, int y) { return uint8_t(x + 6 * y); }); }

template <class Change>
std::function<std::string()> Edited(Change change) {
    // The change is captured by value and applied to a fresh picture at each call, so the tests
    // that share a case cannot affect one another. It works on the fields before Bytes() turns
    // them into a file; Patched changes the file afterwards.
    return [change] {
        PictureBytes p = Small();
        change(p);
        return p.Bytes();
    };
}

// Byte surgery on the finished file, for what the builder cannot say.
template <class T>
std::function<std::string()> Patched(size_t offset, T value) {
    // Offsets count from the start of the file. After the 14 bytes of file header, the width is at
    // 4, the height at 8, the depth at 14, the image size at 20 and the colour count at 32. The
    // value is copied in the machine's own byte order, so this relies on a little-endian machine,
    // as BMP fields are.
    return [offset, value] {
        std::string bytes = Small().Bytes();
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
}

// A core picture of 64 stored rows whose header gives the height.
std::function<std::string()> CoreOfHeight(uint16_t height) {
    return [height] {
        PictureBytes p = Small();
        p.headerSize = 12;
        p.height = 64;
        std::string bytes = p.Bytes();
        // A core header holds a 4-byte size, then width and height of 16 bits each, so the height
        // is 6 bytes past the file header. It is patched after the build, which leaves the 64
        // stored rows as they were.
        std::memcpy(bytes.data() + 14 + 6, &height, sizeof height);
        return bytes;
    };
}

// Another kind of file: its first bytes, then enough for any header.
std::function<std::string()> Prefixed(std::string first) {
    return [first] { return first + std::string(2000, '\x01'); };
}

// Each refusal is looked for inside the whole message, so a telling fragment is enough. Several
// values are picked to look harmless once cut short: the width 65542 is 6 in its low 16 bits and
// the height 65540 is 4, which are the true sizes. At 24 bits, 2729 * 24 + 31 = 65527 is still
// below 65536. Byte strings with zeros inside need their length spelled out, or they would end at
// the first zero.
const HostileCase Cases[] = {
    {"empty file", [] { return std::string(); }, "shorter than a picture header"},
    {"only a file header", [] { return Small().Bytes().substr(0, 14); }, "shorter than a picture header"},
    {"header cut at 39 bytes", [] { return Small().Bytes().substr(0, 14 + 39); }, "shorter than a picture header"},
    {"width 0", Edited([](PictureBytes& p) { p.width = 0; }), "width 0 is not"},
    {"negative width", Edited([](PictureBytes& p) { p.width = -6; }), "width -6 is not"},
    {"width past 16 bits", Patched(14 + 4, int32_t(0x10006)), "width 65542 is not"},
    {"height 0", Edited([](PictureBytes& p) { p.height = 0; }), "height 0 is not"},
    {"height past 16 bits", Patched(14 + 8, int32_t(0x10004)), "height 65540 is not"},
    {"height -32768", Patched(14 + 8, int32_t(-32768)), "height -32768 is not"},
    {"8-bit row of 8189 pixels", Patched(14 + 4, int32_t(8189)),
     "its width 8189 is more than 8188, the most that rows of 8-bit pixels can hold"},
    {"8-bit row of 32767 pixels", Patched(14 + 4, int32_t(32767)), "its width 32767 is more than 8188"},
    {"24-bit row of 2731 pixels", Edited([](PictureBytes& p) { p.bitCount = 24; p.width = 2731; p.height = 1; }),
     "its width 2731 is more than 2729, the most that rows of 24-bit pixels can hold"},
    {"1-bit row past 32767 pixels", Edited([](PictureBytes& p) { p.bitCount = 1; p.width = 40000; p.height = 1; }),
     "width 40000 is not"},
    {"30000 bits per pixel", Patched(14 + 14, uint16_t(30000)),
     "it has 30000 bits per pixel, which no BMP picture has (1, 2, 4, 8, 16, 24 or 32)"},
    {"3 bits per pixel", Edited([](PictureBytes& p) { p.bitCount = 3; }), "it has 3 bits per pixel, which no BMP"},
    {"300 colours", Edited([](PictureBytes& p) { p.clrUsed = 300; }), "names 300 colours"},
    {"colour count of 2^32 - 1", Patched(14 + 32, uint32_t(0xFFFFFFFF)), "names 4294967295 colours"},
    {"last pixel row cut off", [] { std::string b = Small().Bytes(); return b.substr(0, b.size() - 1); },
     "need 32 bytes but it holds 31"},
    {"file ends inside the colour table", [] { return Small().Bytes().substr(0, 14 + 40 + 500); },
     "its pixels are said to begin at 1078, which it cannot reach"},
    {"pixels said to lie past the end", Edited([](PictureBytes& p) { p.offBits = 100000; }),
     "its pixels are said to begin at 100000, which it cannot reach"},
    {"pixels said to begin where the file ends", Edited([](PictureBytes& p) { p.offBits = 14 + 40 + 1024 + 32; }),
     "need 32 bytes but it holds 0"},
    {"pixel offset beyond any file", Patched(10, uint32_t(0xFFFFFFF0)), "cannot reach"},
    {"header of 18 bytes", Edited([](PictureBytes& p) { p.headerSize = 18; }), "its header of 18 bytes is of no known form"},
    {"header of 2^28 bytes", Patched(14, uint32_t(0x10000000)), "its header of 268435456 bytes is of no known form"},
    {"core header of width 0", Edited([](PictureBytes& p) { p.headerSize = 12; p.width = 0; }), "width 0 is not"},
    {"core header of height 0", Edited([](PictureBytes& p) { p.headerSize = 12; p.height = 0; }), "height 0 is not"},
    // Core sizes are unsigned: 65472 is no top-down height of 64 rows.
    {"core header of height 65472", CoreOfHeight(65472), "its height 65472 is not between 1 and 32767 rows"},
    {"core header of width 40000", Edited([](PictureBytes& p) { p.headerSize = 12; p.width = 40000; p.height = 1; }),
     "its width 40000 is not between 1 and 32767"},
    {"OS/2 2.x header of height 2^32 - 4", Edited([](PictureBytes& p) { p.headerSize = 16; p.height = -4; }),
     "its height 4294967292 is not between 1 and 32767 rows"},
    {"compressed with a short image", Edited([](PictureBytes& p) { p.compression = 1; p.sizeImage = 10; }),
     "need 32 bytes"},
    // Other files given a picture's name.
    {"PNG", Prefixed("\x89PNG\r\n\x1A\n"), "it is a PNG picture, not a BMP file (save it as an uncompressed 8-bit BMP)"},
    {"JPEG", Prefixed("\xFF\xD8\xFF\xE0"), "it is a JPEG picture, not a BMP file"},
    {"GIF", Prefixed("GIF89a"), "it is a GIF picture, not a BMP file"},
    {"short JPEG", [] { return std::string("\xFF\xD8\xFF\xDB....", 8) + std::string(10, '\0'); },
     "it is a JPEG picture, not a BMP file"},
    {"OS/2 bitmap array", Prefixed(std::string("BA\x28\0\0\0", 6)),
     "it is an OS/2 bitmap array, a file of several pictures, not a BMP file"},
    {"text", Prefixed("Hello, this is no picture at all"),
     "it is not a BMP file: it begins neither with \"BM\" nor with a picture header"},
    {"zeros", [] { return std::string(2000, '\0'); }, "it is not a BMP file"},
    // What loads: nothing in it can take a blitter outside its block.
    {"image size of 4 GB over a small file", Patched(14 + 20, uint32_t(0xFFFFFFF0)), nullptr},
    {"image size smaller than the rows", Patched(14 + 20, uint32_t(4)), nullptr},
    {"OS/2 2.x header of 16 bytes", Edited([](PictureBytes& p) { p.headerSize = 16; }), nullptr},
    {"pixel offset inside the header", Edited([](PictureBytes& p) { p.offBits = 14; }), nullptr},
    {"top-down rows", Edited([](PictureBytes& p) { p.height = -4; }), nullptr},
    {"bit count 0", Edited([](PictureBytes& p) { p.bitCount = 0; }), nullptr},
    {"8-bit row of 8188 pixels", Edited([](PictureBytes& p) { p.width = 8188; p.height = 1; }), nullptr},
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// the struct would be printed as raw bytes.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.what; }

class HostilePictureTest : public PictureTest, public testing::WithParamInterface<HostileCase> {};

// The built-in stand-in is 3 x 3 and of index 77, unlike every case.
const std::string BuiltIn = [] {
    PictureBytes p = PictureOf(3, 3, [](int, int) { return uint8_t(77); });
    // A picture in the program's resources starts at its info header, with no file header before
    // it.
    p.fileHeader = false;
    return p.Bytes();
}();

TEST_P(HostilePictureTest, ARefusedFileSaysWhyAndGivesWayToTheBuiltInPicture) {
    const HostileCase& c = GetParam();
    std::string name = FreshName("hostile");
    RegisterPicture(name, BuiltIn);
    WritePicture(name, c.bytes());
    testing::internal::CaptureStderr();
    LockedDib dib(LoadDib(name.c_str()));
    std::string said = testing::internal::GetCapturedStderr();
    // A block is due in both outcomes, from the file or from the built-in picture, and the width
    // then tells which of the two it is.
    ASSERT_TRUE(dib.handle);
    if (c.refusal == nullptr) {
        EXPECT_EQ(said, "");
        EXPECT_NE(dib.header->biWidth, 3) << "the file itself loaded";
        int16_t rows = int16_t(dib.header->biHeight);
        DWORD stride = DibStride(int16_t(dib.header->biWidth), int16_t(dib.header->biBitCount));
        // Top-down pictures have a negative height, so the rows are counted without the sign. The
        // small picture needs 8 * 4 = 32 bytes even where the file claimed 4 bytes or nearly 4 GB.
        EXPECT_GE(dib.header->biSizeImage, stride * DWORD(rows < 0 ? -rows : rows));
        // The header must describe exactly the block it heads, since code that draws takes its
        // sizes from it. For the small picture this is 40 + 1024 + 32 = 1096 bytes.
        EXPECT_EQ(GlobalSize(dib.handle), 40u + 4u * dib.header->biClrUsed + dib.header->biSizeImage);
        return;
    }
    EXPECT_EQ(dib.header->biWidth, 3);
    EXPECT_EQ(dib.bits()[0], 77);
    std::string path = installDir / name;
    // The message has to name the file by its full path, give the reason and say what is shown in
    // its place; the three parts are looked for separately.
    EXPECT_NE(said.find("tindo: the picture file " + path + " is refused: "), std::string::npos) << said;
    EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
    EXPECT_NE(said.find("the built-in picture of that name is shown instead"), std::string::npos) << said;
}

TEST_P(HostilePictureTest, TheSameBytesAsABuiltInPictureAreRefusedToo) {
    const HostileCase& c = GetParam();
    std::string name = FreshName("hostile");
    std::string bytes = c.bytes();
    // No file is written here, so the spoiled bytes are the last resort: a refusal leaves nothing
    // to fall back on and LoadDib gives no handle. Most of these bytes still carry a file header,
    // which a resource may therefore have.
    RegisterPicture(name, bytes);
    testing::internal::CaptureStderr();
    HGLOBAL block = LoadDib(name.c_str());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bool(block), c.refusal == nullptr) << said;
    if (block) GlobalFree(block);
    if (c.refusal) {
        // The message names the built-in picture by its bare name, not by a path, so the reader
        // knows that no file is at fault.
        EXPECT_NE(said.find("tindo: the built-in picture " + name + " is refused: "), std::string::npos) << said;
    }
}

TEST_P(HostilePictureTest, TheObjectsNeverDrawOutsideTheirBlocks) {
    const HostileCase& c = GetParam();
    std::string name = FreshName("hostile");
    WritePicture(name, c.bytes());
    TestFrame frame(64, 48, true);
    testing::internal::CaptureStderr();
    {
        // The inner scope ends both objects while the frame still exists and stderr is still
        // captured.
        BackgroundImage background(name.c_str(), 64, 48, 5);
        SpriteImage sprite(name.c_str(), 0);
        // The table does not say which cases the objects accept; it is enough that both judge the
        // same file alike.
        EXPECT_EQ(background.valid, sprite.valid);
        // The drawing calls are made even when valid is 0, so an object without a picture has to
        // bear them too. No pixels are compared: the test is that the calls stay within their
        // memory.
        background.RestoreAll();
        // At -3, -2 a 6 x 4 picture keeps only its right three columns and lower two rows in the
        // frame, so the clipped path is taken.
        sprite.Show(-3, -2);
        sprite.Erase(background);
    }
    testing::internal::GetCapturedStderr();
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePictureTest, testing::ValuesIn(Cases), [](const auto& info) {
    std::string name;
    // Test names may hold only letters, digits and underscores, so "width 0" becomes "width_0";
    // two descriptions must not turn into the same name. The cast is needed because isalnum is
    // undefined for negative char values, which bytes above 127 can be.
    for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

using DepthTest = PictureTest;

TEST_F(DepthTest, TheObjectsTakeOnlyUncompressedEightBitPicturesAndFallBackOtherwise) {
    struct Case {
        const char* what;
        PictureBytes picture;
        const char* refusal;
    };
    PictureBytes four = Small();
    four.bitCount = 4;
    PictureBytes core = Small();
    core.headerSize = 12;
    core.bitCount = 1;
    core.width = 64;  // enough bytes after the 12-byte header to read 40
    core.height = 8;
    PictureBytes deep = Small();
    deep.bitCount = 24;
    PictureBytes rle = Small();
    rle.compression = 1;
    PictureBytes absurd = Small();
    absurd.bitCount = 30000;
    absurd.colourEntries = 0;
    PictureBytes jpeg = Small();
    jpeg.compression = 4;
    PictureBytes unknown = Small();
    unknown.compression = 77;
    const Case cases[] = {{"4 bits", four, "it has 4 bits per pixel; the saver's pictures have 8"},
                          {"1-bit core", core, "it has 1 bits per pixel"},
                          {"24 bits", deep, "it has 24 bits per pixel"},
                          {"30000 bits", absurd, "it has 30000 bits per pixel; the saver's pictures have 8"},
                          {"RLE8", rle,
                           "it is compressed (RLE8); the saver reads only uncompressed pictures, as ImageMagick "
                           "writes them with -compress None"},
                          {"JPEG inside", jpeg, "it is compressed (JPEG)"},
                          {"unknown method", unknown, "it is compressed (method 77)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = FreshName("depth");
        WritePicture(name, c.picture.Bytes());
        testing::internal::CaptureStderr();
        HGLOBAL any = LoadDib(name.c_str());
        testing::internal::GetCapturedStderr();
        // Only the picture of 30000 bits fails here. The others load as blocks, so their refusals
        // further down come from the stricter demands of the objects and not from the loader.
        EXPECT_EQ(bool(any), c.picture.bitCount <= 32) << "a picture of any BMP depth loads as a block";
        if (any) GlobalFree(any);

        TestFrame frame(16, 16, true);
        testing::internal::CaptureStderr();
        // Nothing is registered under this name yet, so after the refusal the sprite stays without
        // a picture and the message must say so.
        SpriteImage without(name.c_str(), 0);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(without.valid, 0);
        EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
        EXPECT_NE(said.find("there is no built-in picture of that name"), std::string::npos) << said;

        // The unsuitable file stays in place. With the built-in picture now registered, both
        // objects must pass over the file and take the picture of width 3.
        RegisterPicture(name, BuiltIn);
        testing::internal::CaptureStderr();
        SpriteImage sprite(name.c_str(), 0);
        BackgroundImage background(name.c_str(), 16, 16, 1);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(sprite.valid, 1);
        EXPECT_EQ(sprite.width, 3);
        EXPECT_EQ(background.valid, 1);
        EXPECT_EQ(background.pictureWidth, 3);
    }
}

TEST_F(DepthTest, AFileThatCannotBeReadIsNamedAndTheBuiltInPictureShown) {
    std::string name = FreshName("folder");
    RegisterPicture(name, BuiltIn);
    // A folder of the picture's name: not a file, whoever runs the saver.
    std::filesystem::create_directory(installDir / name);
    testing::internal::CaptureStderr();
    LockedDib dib(LoadDib(name.c_str()));
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(dib.header->biWidth, 3);
    // DOS error 5 is "access denied". The name exists but cannot be opened, so it has to be
    // reported, even though the built-in picture then loads.
    EXPECT_NE(said.find(installDir / name + " cannot be opened (DOS error 5)"), std::string::npos) << said;
}

TEST_F(DepthTest, PixelsBeyondTheMemoryCeilingAreRefused) {
    std::string name = FreshName("big");
    WritePicture(name, PictureOf(200, 200, [](int x, int y) { return uint8_t(x + y); }).Bytes());
    DWORD old = GlobalAllocCeiling();
    // Room enough for the header and colour table, 40 + 1024 bytes, but not for 200 * 200 = 40000
    // bytes of pixels, so it is the pixels that are refused.
    SetGlobalAllocCeiling(20000);
    testing::internal::CaptureStderr();
    // EXPECT and not ASSERT: the test must go on to put the old ceiling back, or later tests would
    // run short of memory.
    EXPECT_FALSE(LoadDib(name.c_str()));
    std::string said = testing::internal::GetCapturedStderr();
    SetGlobalAllocCeiling(old);
    EXPECT_NE(said.find("no memory for its 40000 bytes of pixels"), std::string::npos) << said;
}

}  // namespace
