// Finding a picture (installation directory first, then the program's
// resources) and reading it into a DIB block.
#include <filesystem>
#include <fstream>

#include "tests/image/picture_fixture.h"
#include "tests/portable.h"

namespace {

using LoadDibTest = PictureTest;

// Describes a picture with the 12-byte core header. The pixels and colours stay at the defaults of
// PictureBytes unless the test sets them.
PictureBytes CorePicture(uint16_t bitCount, int width, int height) {
    PictureBytes p;
    p.headerSize = 12;
    p.bitCount = bitCount;
    p.width = width;
    p.height = height;
    return p;
}

TEST_F(LoadDibTest, PathsJoinTheInstallationDirectoryUnlessRootedOrOnADrive) {
    std::snprintf(Settings.InstallDir, sizeof Settings.InstallDir, "c:\\ssaver");
    EXPECT_STREQ(ResolvePicturePath("b.bmp"), "c:\\ssaver\\b.bmp");
    EXPECT_STREQ(ResolvePicturePath("\\pics\\b.bmp"), "\\pics\\b.bmp");
    EXPECT_STREQ(ResolvePicturePath("d:b.bmp"), "d:b.bmp");
    // The join adds its own backslash without looking at the end of the directory, so a trailing
    // one ends up doubled.
    std::snprintf(Settings.InstallDir, sizeof Settings.InstallDir, "c:\\ssaver\\");
    EXPECT_STREQ(ResolvePicturePath("b.bmp"), "c:\\ssaver\\\\b.bmp") << "no backslash is taken away";
}

TEST_F(LoadDibTest, APathTooLongForTheBufferNamesNoFile) {
    std::string longName(200, 'n');
    // The directory fills its buffer up to the terminator, and 200 more characters follow. The
    // result must be an empty string, not a path cut short that could name some other file.
    std::memset(Settings.InstallDir, 'd', sizeof Settings.InstallDir - 1);
    Settings.InstallDir[sizeof Settings.InstallDir - 1] = '\0';
    EXPECT_STREQ(ResolvePicturePath(longName.c_str()), "");
}

TEST_F(LoadDibTest, TheInstallationDirectoryIsTriedThroughItsDosDrive) {
    ScratchDir drive;
    // The variable maps drive C: to the scratch directory, so c:\ssaver\b.bmp is found as
    // ssaver/b.bmp below it.
    setenv("TINDO_DRIVE_C", drive.path().c_str(), 1);
    std::filesystem::create_directory(drive / "ssaver");
    WriteWholeFile(drive / "ssaver/b.bmp", PictureOf(3, 2, [](int x, int y) { return uint8_t(10 * y + x); }).Bytes());
    std::snprintf(Settings.InstallDir, sizeof Settings.InstallDir, "c:\\ssaver");
    OFSTRUCT of;
    HFILE file = OpenInstallFile("b.bmp", &of, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    _lclose(file);
    LockedDib dib(LoadDib("b.bmp"));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(dib.header->biWidth, 3);
    EXPECT_EQ(OpenInstallFile("missing.bmp", &of, OF_READ), HFILE_ERROR);

    // A name with its own drive is opened as written, not in the installation directory.
    ScratchDir driveD;
    setenv("TINDO_DRIVE_D", driveD.path().c_str(), 1);
    // Both drives now hold a b.bmp. The widths tell them apart: 3 on drive C:, 5 on drive D:.
    WriteWholeFile(driveD / "b.bmp", PictureOf(5, 1, [](int, int) { return uint8_t(4); }).Bytes());
    LockedDib fromD(LoadDib("d:b.bmp"));
    // The variables are cleared before the assertion below, because a failing ASSERT leaves the
    // test at once and later tests would still see the mapped drives.
    unsetenv("TINDO_DRIVE_D");
    unsetenv("TINDO_DRIVE_C");
    ASSERT_TRUE(fromD.handle);
    EXPECT_EQ(fromD.header->biWidth, 5);
}

// Every byte of the file reaches the block, whatever it would mean in a text
// file, from an installation directory named in any script.
TEST_F(LoadDibTest, APictureFileLoadsByteForByteFromADirectoryWithANonAsciiName) {
    const std::string dir = installDir / "Bilder \xC3\xBC \xE6\x97\xA5";
    // Going through u8string makes the path read these bytes as UTF-8, whatever the locale.
    // InstallDir gets the same bytes as a plain string.
    const std::filesystem::path native(std::u8string(dir.begin(), dir.end()));
    std::filesystem::create_directory(native);
    std::snprintf(Settings.InstallDir, sizeof Settings.InstallDir, "%s", dir.c_str());
    // Line ends in both orders, NUL and 0x1A, the old DOS end-of-file mark: reading in text mode
    // would change these or stop early. The colour table carries them as well as the pixels.
    static const uint8_t textBytes[] = {0x0D, 0x0A, 0x1A, 0x0A, 0x0D, 0x00, 0xFF, 0x1A};
    PictureBytes p = PictureOf(9, 4, [](int x, int y) { return textBytes[(x + y) % 8]; });
    p.colour = [](int i) { return RGBQUAD{textBytes[i % 8], uint8_t(i), textBytes[(i + 3) % 8], 0}; };
    std::ofstream(native / "text.bmp", std::ios::binary) << p.Bytes();
    LockedDib dib(LoadDib("text.bmp"));
    ASSERT_TRUE(dib.handle);
    const std::string pixels = p.Pixels();
    EXPECT_EQ(dib.header->biSizeImage, pixels.size());
    EXPECT_EQ(std::memcmp(dib.bits(), pixels.data(), pixels.size()), 0);
    // The cast binds the returned colour to a reference, which gives memcmp an address. The
    // temporary lives until the end of the full expression.
    for (int i = 0; i < 256; ++i) EXPECT_EQ(std::memcmp(&dib.colours()[i], &(const RGBQUAD&)p.colour(i), 4), 0) << i;
}

TEST_F(LoadDibTest, AFileInTheInstallationDirectoryComesBeforeTheResource) {
    std::string name = FreshName("both");
    RegisterPicture(name, PictureOf(4, 1, [](int, int) { return uint8_t(1); }).Bytes());
    WritePicture(name, PictureOf(4, 1, [](int, int) { return uint8_t(2); }).Bytes());
    LockedDib dib(LoadDib(name.c_str()));
    ASSERT_TRUE(dib.handle);
    // The resource's pixels are all 1 and the file's all 2, so the first byte tells which of them
    // was read.
    EXPECT_EQ(dib.bits()[0], 2);
}

TEST_F(LoadDibTest, WithoutTheFileTheResourceOfTheSameNameIsRead) {
    std::string name = FreshName("resource");
    PictureBytes p = PictureOf(5, 3, [](int x, int y) { return uint8_t(x + 10 * y); });
    p.fileHeader = false;  // resources hold no file header
    RegisterPicture(name, p.Bytes());
    for (char& c : name)
        c = char(std::toupper(c));  // names match without regard to case
    LockedDib dib(LoadDib(name.c_str()));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(dib.header->biWidth, 5);
    EXPECT_EQ(dib.header->biClrUsed, 256u);
    EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), p.Pixels().size()), 0);
    // Five 8-bit pixels are padded to a row of 8 bytes, as DIB rows end on a four-byte boundary,
    // and there are three rows.
    EXPECT_EQ(dib.header->biSizeImage, 8u * 3);
}

// A missing picture is an ordinary result: LoadDib gives a null handle, LoadDibLocked a null
// pointer, and neither writes to stderr.
TEST_F(LoadDibTest, NeitherFileNorResourceGivesNothingAndSaysNothing) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadDib("nowhere.bmp"));
    EXPECT_EQ(LoadDibLocked("nowhere.bmp"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LoadDibTest, ABlockHoldsHeaderColoursAndPixelsInThatOrder) {
    PictureBytes p = PictureOf(7, 5, [](int x, int y) { return uint8_t(x * 7 + y * 3); });
    WritePicture("p.bmp", p.Bytes());
    LockedDib dib(LoadDib("p.bmp"));
    ASSERT_TRUE(dib.handle);
    const std::string pixels = p.Pixels();
    // A header of 40 bytes, 256 colours of 4 bytes each, and 5 rows of 7 pixels padded to 8, which
    // makes 40 bytes of pixels.
    EXPECT_EQ(GlobalSize(dib.handle), 40u + 1024u + pixels.size());
    EXPECT_EQ(dib.header->biSize, 40u);
    EXPECT_EQ(dib.header->biHeight, 5);
    EXPECT_EQ(dib.header->biSizeImage, pixels.size());
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(std::memcmp(&dib.colours()[i], &(const RGBQUAD&)p.colour(i), 4), 0);
    EXPECT_EQ(std::memcmp(dib.bits(), pixels.data(), pixels.size()), 0);
}

TEST_F(LoadDibTest, AFileWithoutFileHeaderLoadsFromItsFirstByte) {
    PictureBytes p = PictureOf(4, 2, [](int x, int y) { return uint8_t(x + 4 * y); });
    p.fileHeader = false;
    WritePicture("bare.bmp", p.Bytes());
    LockedDib dib(LoadDib("bare.bmp"));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 8), 0);
}

TEST_F(LoadDibTest, TheFileHeaderSaysWhereThePixelsBegin) {
    PictureBytes p = PictureOf(4, 2, [](int x, int y) { return uint8_t(x + 4 * y + 1); });
    // These nine bytes lie between the colour table and the pixels. A loader that simply read on
    // after the table would take the first G for a pixel.
    p.gap = "GAPGAPGAP";
    WritePicture("gap.bmp", p.Bytes());
    LockedDib dib(LoadDib("gap.bmp"));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 8), 0);
}

// The core form has 16-bit sizes and three-byte colours, so the loader has to rebuild the header
// and spread each colour to four bytes with a zero in the last. The fields the short form lacks
// come out as 0 or are worked out.
TEST_F(LoadDibTest, ACoreHeaderIsWidenedToTheFortyByteForm) {
    PictureBytes p = CorePicture(4, 9, 3);
    p.colour = [](int i) { return RGBQUAD{uint8_t(i * 3), uint8_t(i * 5), uint8_t(i * 7), 0}; };
    WritePicture("core.bmp", p.Bytes());
    LockedDib dib(LoadDib("core.bmp"));
    ASSERT_TRUE(dib.handle);
    const BITMAPINFOHEADER& h = *dib.header;
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, 9);
    EXPECT_EQ(h.biHeight, 3);
    EXPECT_EQ(h.biBitCount, 4);
    EXPECT_EQ(h.biCompression, 0u);
    EXPECT_EQ(h.biXPelsPerMeter, 0);
    EXPECT_EQ(h.biYPelsPerMeter, 0);
    EXPECT_EQ(h.biClrImportant, 0u);
    EXPECT_EQ(h.biClrUsed, 16u);
    // Nine 4-bit pixels take 36 bits, so 5 bytes, padded to 8.
    EXPECT_EQ(h.biSizeImage, 8u * 3);
    for (int i = 0; i < 16; ++i) {
        const RGBQUAD& c = dib.colours()[i];
        EXPECT_EQ(c.rgbBlue, i * 3);
        EXPECT_EQ(c.rgbGreen, i * 5);
        EXPECT_EQ(c.rgbRed, i * 7);
        EXPECT_EQ(c.rgbReserved, 0);
    }
    EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 24), 0);
}

// The picture is complete by its own header, but at 22 bytes it is shorter than the forty the
// loader wants to read, and it must be refused.
TEST_F(LoadDibTest, ACoreHeaderWithoutFortyBytesAfterItDoesNotLoad) {
    PictureBytes p = CorePicture(1, 1, 1);
    p.fileHeader = false;
    std::string bytes = p.Bytes();  // 12 + 6 + 4 bytes
    ASSERT_LT(bytes.size(), 40u);
    WritePicture("short.bmp", bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadDib("short.bmp"));
    testing::internal::GetCapturedStderr();
}

TEST_F(LoadDibTest, ImageSizeZeroIsWorkedOutFromTheStride) {
    PictureBytes p = PictureOf(641, 480, [](int x, int y) { return uint8_t(x ^ y); });
    p.sizeImage = 0;
    WritePicture("wide.bmp", p.Bytes());
    LockedDib dib(LoadDib("wide.bmp"));
    ASSERT_TRUE(dib.handle);
    // 641 pixels are padded to 644 bytes a row, giving 309120 bytes in all, well past what 16 bits
    // can count.
    EXPECT_EQ(dib.header->biSizeImage, 644u * 480);
    EXPECT_EQ(dib.header->biClrUsed, 256u);
    EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 644 * 480), 0);
}

// The sizes tried are missing, far too small, one off on either side, right, and larger than the
// file. Each must give the same block of 40 pixel bytes with the header's size put right, and
// without a message.
TEST_F(LoadDibTest, AnUncompressedPictureTakesItsRowsWhateverItsImageSizeSays) {
    // Stride 8, 5 rows: 40 bytes of pixels, followed by bytes that are no pixels.
    for (int32_t sizeImage : {0, 1, 39, 40, 41, 100000}) {
        PictureBytes p = PictureOf(7, 5, [](int x, int y) { return uint8_t(1 + x + 7 * y); });
        p.sizeImage = sizeImage;
        WritePicture("hint.bmp", p.Bytes() + "TRAILING BYTES");
        testing::internal::CaptureStderr();
        LockedDib dib(LoadDib("hint.bmp"));
        std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(dib.handle) << sizeImage << ": " << said;
        EXPECT_EQ(said, "");
        EXPECT_EQ(dib.header->biSizeImage, 40u) << sizeImage;
        EXPECT_EQ(GlobalSize(dib.handle), 40u + 1024u + 40u) << sizeImage;
        EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 40), 0) << sizeImage;
    }
}

// A header cut short leaves its last fields out, and they count as zero. The 16-byte one stops
// after the bit count, so compression is 0 and the colour count becomes the full 256 of an 8-bit
// picture.
TEST_F(LoadDibTest, AnOs2HeaderIsTheFirstFieldsOfTheFortyByteOne) {
    for (uint32_t size : {16u, 20u, 24u, 36u}) {
        PictureBytes p = PictureOf(6, 3, [](int x, int y) { return uint8_t(x + 6 * y + 30); });
        p.headerSize = size;
        p.fileHeader = size != 20;  // one without file header: the table follows the short header
        WritePicture("os2.bmp", p.Bytes());
        LockedDib dib(LoadDib("os2.bmp"));
        ASSERT_TRUE(dib.handle) << size;
        EXPECT_EQ(dib.header->biSize, 40u);
        EXPECT_EQ(dib.header->biWidth, 6);
        EXPECT_EQ(dib.header->biHeight, 3);
        EXPECT_EQ(dib.header->biCompression, 0u);
        EXPECT_EQ(dib.header->biClrUsed, 256u);
        EXPECT_EQ(dib.header->biSizeImage, 8u * 3);
        EXPECT_EQ(std::memcmp(&dib.colours()[200], &(const RGBQUAD&)p.colour(200), 4), 0) << size;
        EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 24), 0) << size;
    }
}

// A negative height means the top row comes first. The sign stays in the header, while the image
// size uses the height without it: 8 * 3 bytes.
TEST_F(LoadDibTest, ATopDownPictureWithImageSizeZeroCountsItsRows) {
    PictureBytes p = PictureOf(5, -3, [](int x, int y) { return uint8_t(x + 5 * y); });
    p.sizeImage = 0;
    WritePicture("down.bmp", p.Bytes());
    LockedDib dib(LoadDib("down.bmp"));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(dib.header->biHeight, -3);
    EXPECT_EQ(dib.header->biSizeImage, 8u * 3);
}

TEST_F(LoadDibTest, ATrueColourPictureHasNoColourTable) {
    PictureBytes p;
    p.bitCount = 24;
    p.width = 2;
    p.height = 2;
    WritePicture("deep.bmp", p.Bytes());
    LockedDib dib(LoadDib("deep.bmp"));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(dib.header->biClrUsed, 0u);
    // Two pixels of 3 bytes make 6, padded to 8, and two rows make 16. With no colour table the
    // pixels start right after the header.
    EXPECT_EQ(GlobalSize(dib.handle), 40u + 16u);
    EXPECT_EQ(std::memcmp(reinterpret_cast<BYTE*>(dib.header) + 40, p.Pixels().data(), 16), 0);
}

TEST_F(LoadDibTest, AShortColourTableIsTheOneTheHeaderNames) {
    PictureBytes p = PictureOf(4, 2, [](int x, int) { return uint8_t(x); });
    p.clrUsed = 4;
    WritePicture("few.bmp", p.Bytes());
    LockedDib dib(LoadDib("few.bmp"));
    ASSERT_TRUE(dib.handle);
    EXPECT_EQ(dib.header->biClrUsed, 4u);
    // Only four colours of 4 bytes are stored, so the pixels start at byte 56 of the block.
    // Assuming the full 256 would misplace them.
    EXPECT_EQ(GlobalSize(dib.handle), 40u + 16u + 8u);
    EXPECT_EQ(dib.bits()[0], 0);
    EXPECT_EQ(dib.bits()[3], 3);
}

// The fields beyond the first forty bytes are dropped from the block, but the file's own header
// size still decides where the colour table starts. Colour 200 would differ if the table were read
// from the wrong place.
TEST_F(LoadDibTest, TheLongerHeadersOfPaintingProgramsLoadAsTheFortyByteOne) {
    for (uint32_t size : {52u, 56u, 108u, 124u}) {
        PictureBytes p = PictureOf(6, 2, [](int x, int y) { return uint8_t(x + 6 * y + 9); });
        p.headerSize = size;
        p.fileHeader = size != 108;  // one of them without file header: the table follows the whole header
        WritePicture("v5.bmp", p.Bytes());
        LockedDib dib(LoadDib("v5.bmp"));
        ASSERT_TRUE(dib.handle) << size;
        EXPECT_EQ(dib.header->biSize, 40u);
        EXPECT_EQ(std::memcmp(&dib.colours()[200], &(const RGBQUAD&)p.colour(200), 4), 0) << size;
        EXPECT_EQ(std::memcmp(dib.bits(), p.Pixels().data(), 16), 0) << size;
    }
}

TEST_F(LoadDibTest, LoadDibLockedGivesTheAddressWhoseHandleReleasesIt) {
    WritePicture("l.bmp", PictureOf(4, 4, [](int, int) { return uint8_t(3); }).Bytes());
    BITMAPINFOHEADER* header = LoadDibLocked("l.bmp");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->biWidth, 4);
    HGLOBAL handle = GlobalHandle(header);
    ASSERT_TRUE(handle);
    // False means success in both calls: GlobalUnlock returns it when the last lock is gone, and
    // GlobalFree returns a null handle once the block is freed.
    EXPECT_FALSE(GlobalUnlock(handle)) << "locked once";
    EXPECT_FALSE(GlobalFree(handle));
}

// The block from ReadDibHeader holds only the header and the colours. The file is left past any
// gap, so a caller can read the pixels straight on. The caller still closes the file and frees the
// block.
TEST_F(LoadDibTest, ReadDibHeaderLeavesTheFileAtThePixels) {
    PictureBytes p = PictureOf(4, 1, [](int x, int) { return uint8_t(0xA0 + x); });
    p.gap = "xyz";
    WritePicture("h.bmp", p.Bytes());
    OFSTRUCT of;
    HFILE file = OpenInstallFile("h.bmp", &of, OF_READ);
    ASSERT_NE(file, HFILE_ERROR);
    HGLOBAL header = ReadDibHeader(file);
    ASSERT_TRUE(header);
    EXPECT_EQ(GlobalSize(header), 40u + 1024u);
    BYTE first = 0;
    EXPECT_EQ(_lread(file, &first, 1), 1u);
    EXPECT_EQ(first, 0xA0);
    _lclose(file);
    GlobalFree(header);
    EXPECT_FALSE(ReadDibHeader(HFILE_ERROR));
}

TEST_F(LoadDibTest, NoFileOrResourceHandleIsLeftOpen) {
    WritePicture("ok.bmp", PictureOf(4, 1, [](int, int) { return uint8_t(1); }).Bytes());
    // It has the file mark of a bitmap, so it gets as far as being opened and read before it is
    // refused.
    WritePicture("bad.bmp", "BM not a picture at all, much too short to be one");
    testing::internal::CaptureStderr();
    // Far more loads than the file table has room for.
    for (int i = 0; i < 400; ++i) {
        // Each round takes both ways out of LoadDib, success and refusal. If either kept its file
        // open, the table would fill and a later load of the good picture would fail.
        HGLOBAL ok = LoadDib("ok.bmp");
        ASSERT_TRUE(ok) << "load " << i;
        GlobalFree(ok);
        ASSERT_FALSE(LoadDib("bad.bmp"));
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
