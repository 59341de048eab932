// Small pictures made on the spot: files in a scratch installation
// directory, BITMAP resources of the program, and a frame buffer of either
// row order to draw into.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "src/display/display.h"
#include "src/display/testing.h"
#include "src/image/image.h"
#include "src/settings/settings.h"
#include "src/shell/shell.h"
#include "tests/kernel/scratch.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

// A picture's bytes as a file or resource holds them. Pixels are given in
// screen order (row 0 the top); Bytes() stores them in the header's order.
struct PictureBytes {
    int32_t width = 4;
    int32_t height = 2;  // negative: stored top-down
    uint16_t bitCount = 8;
    // 12 writes a core header, 16 to 36 the first fields of the 40-byte one
    // (an OS/2 2.x header), more pads a longer one.
    uint32_t headerSize = 40;
    uint32_t compression = BI_RGB;
    uint32_t clrUsed = 0;        // written to the header
    int32_t colourEntries = -1;  // entries written; -1 for what the header implies
    int32_t sizeImage = -1;      // written to the header; -1 for the stride rule
    bool fileHeader = true;
    int32_t offBits = -1;  // -1 for right after the colour table
    std::string gap;       // bytes between the colour table and the pixels
    std::function<uint8_t(int x, int y)> pixel = [](int x, int y) { return uint8_t(x + 16 * y); };
    std::function<RGBQUAD(int i)> colour = [](int i) {
        return RGBQUAD{uint8_t(i), uint8_t(255 - i), uint8_t(i / 2), 0};
    };

    int32_t Rows() const { return height < 0 ? -height : height; }
    uint32_t Stride() const { return width <= 0 ? 0 : ((uint32_t(width) * bitCount + 31) & ~31u) / 8; }
    int32_t ColourEntries() const {
        if (colourEntries >= 0) return colourEntries;
        if (clrUsed != 0) return int32_t(clrUsed);
        return bitCount <= 8 ? 1 << bitCount : 0;
    }
    // The stored pixel bytes: 8-bit pixels by pixel(), other depths a count.
    std::string Pixels() const {
        std::string bits(Stride() * uint32_t(Rows()), '\0');
        for (int y = 0; y < Rows(); ++y) {
            int row = height < 0 ? y : Rows() - 1 - y;
            for (uint32_t i = 0; i < Stride(); ++i) {
                bits[row * Stride() + i] =
                    char(bitCount == 8 ? (int32_t(i) < width ? pixel(int(i), y) : 0xEE) : uint8_t(i + y));
            }
        }
        return bits;
    }
    std::string Bytes() const {
        std::string info;
        if (headerSize == 12) {
            Put(info, uint32_t(12));
            Put(info, int16_t(width));
            Put(info, int16_t(height));
            Put(info, uint16_t(1));
            Put(info, bitCount);
        } else {
            BITMAPINFOHEADER h{};
            h.biSize = headerSize;
            h.biWidth = width;
            h.biHeight = height;
            h.biPlanes = 1;
            h.biBitCount = bitCount;
            h.biCompression = compression;
            h.biSizeImage = sizeImage >= 0 ? uint32_t(sizeImage) : Stride() * uint32_t(Rows());
            h.biClrUsed = clrUsed;
            info.append(reinterpret_cast<const char*>(&h), headerSize < sizeof h ? headerSize : sizeof h);
            if (headerSize > 40) info.append(headerSize - 40, '\x5A');
        }
        for (int i = 0; i < ColourEntries(); ++i) {
            RGBQUAD c = colour(i);
            info.push_back(char(c.rgbBlue));
            info.push_back(char(c.rgbGreen));
            info.push_back(char(c.rgbRed));
            if (headerSize != 12) info.push_back(char(c.rgbReserved));
        }
        info += gap;
        std::string file;
        if (fileHeader) {
            BITMAPFILEHEADER f{};
            f.bfType = 0x4D42;
            f.bfOffBits = offBits >= 0 ? uint32_t(offBits) : uint32_t(14 + info.size());
            f.bfSize = uint32_t(14 + info.size()) + Stride() * uint32_t(Rows());
            file.append(reinterpret_cast<const char*>(&f), sizeof f);
        }
        return file + info + Pixels();
    }
    template <class T>
    static void Put(std::string& out, T value) {
        out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
};

// An 8-bit picture in screen order: rows of indices.
inline PictureBytes PictureOf(int width, int height, std::function<uint8_t(int x, int y)> pixel) {
    PictureBytes p;
    p.width = width;
    p.height = height;
    p.pixel = std::move(pixel);
    return p;
}

// The frame buffer record filled in as the compositor does, over pixels the
// test owns; pixel(x, y) reads in screen order.
class TestFrame {
public:
    TestFrame(int16_t width, int16_t height, bool bottomUp, uint8_t fill = 0xCD)
        : width_(width),
          height_(height),
          bottomUp_(bottomUp),
          stride_((width + 3) & ~3),
          bits_(size_t(stride_) * height, fill) {
        ResetDisplayValues();
        BITMAPINFOHEADER& h = FrameBuffer.info.bmiHeader;
        h.biSize = sizeof h;
        h.biWidth = width;
        h.biHeight = bottomUp ? height : -height;
        h.biPlanes = 1;
        h.biBitCount = 8;
        h.biSizeImage = uint32_t(bits_.size());
        FrameBuffer.bits = bits_.data();
        FrameBuffer.orientation = bottomUp ? 1 : -1;
        ScreenWidth = width;
        ScreenHeight = height;
    }
    ~TestFrame() { ResetDisplayValues(); }
    uint8_t pixel(int x, int y) const { return bits_[size_t(Row(y)) * stride_ + x]; }
    // Every pixel of the frame in screen order, row after row.
    std::vector<uint8_t> Screen() const {
        std::vector<uint8_t> out;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                out.push_back(pixel(x, y));
        return out;
    }
    int Row(int y) const { return bottomUp_ ? height_ - 1 - y : y; }
    std::vector<uint8_t>& bits() { return bits_; }

private:
    int16_t width_, height_;
    bool bottomUp_;
    int stride_;
    std::vector<uint8_t> bits_;
};

// The dirty list as "x,y,w,h" texts.
inline std::vector<std::string> DirtyRects() {
    std::vector<std::string> out;
    for (int16_t i = 0; i < DirtyRectList.count; ++i) {
        const DirtyRect& r = DirtyRectList.entries[i];
        out.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
                      std::to_string(r.height));
    }
    return out;
}

// A scratch installation directory in Settings.InstallDir, and BITMAP
// resources registered for the case (later registrations hide earlier ones).
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(&Settings, 0, sizeof Settings);
        std::snprintf(Settings.InstallDir, sizeof Settings.InstallDir, "%s", installDir.path().c_str());
        ClearDirtyRects();
    }
    void WritePicture(const std::string& name, const std::string& bytes) { WriteWholeFile(installDir / name, bytes); }
    // The resource's bytes live as long as the process, as embedded data do.
    static void RegisterPicture(const std::string& name, const std::string& bytes) {
        static std::deque<std::string> kept;
        kept.push_back(name);
        const char* keptName = kept.back().c_str();
        kept.push_back(bytes);
        ResourceEntry entry{RT_BITMAP, keptName, kept.back().data(), DWORD(kept.back().size())};
        RegisterResources(&entry, 1);
    }
    // A name no earlier case registered, so that each case sees only its own resource.
    static std::string FreshName(const char* stem) {
        static int counter = 0;
        return std::string(stem) + std::to_string(++counter) + ".bmp";
    }

    ScratchDir installDir;
};

// A locked block's header, colour table and pixels.
struct LockedDib {
    explicit LockedDib(HGLOBAL block) : handle(block), header(static_cast<BITMAPINFOHEADER*>(GlobalLock(block))) {}
    ~LockedDib() {
        if (handle) {
            GlobalUnlock(handle);
            GlobalFree(handle);
        }
    }
    const RGBQUAD* colours() const {
        return reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(header) + header->biSize);
    }
    const BYTE* bits() const { return reinterpret_cast<const BYTE*>(colours() + header->biClrUsed); }
    HGLOBAL handle;
    BITMAPINFOHEADER* header;
};
