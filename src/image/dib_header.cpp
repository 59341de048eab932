// Reading the headers and colour table of a picture into a new DIB block.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "src/image/image.h"
#include "src/image/picture_read.h"

namespace {

constexpr WORD FileType = 0x4D42;  // "BM"
constexpr DWORD CoreHeaderSize = 12;
constexpr DWORD InfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr DWORD LargestColourTable = 256;

// The 40-byte header that a 12-byte core header stands for. Its width and
// height are unsigned 16-bit: a core picture is always stored bottom-up.
BITMAPINFOHEADER FromCoreHeader(const BYTE* core) {
    WORD width, height, planes, bitCount;
    std::memcpy(&width, core + 4, 2);
    std::memcpy(&height, core + 6, 2);
    std::memcpy(&planes, core + 8, 2);
    std::memcpy(&bitCount, core + 10, 2);
    BITMAPINFOHEADER header{};
    header.biSize = InfoHeaderSize;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = planes;
    header.biBitCount = bitCount;
    return header;
}

// OS/2 2.x headers of 16 to 36 bytes are the first fields of the 40-byte
// layout; the fields they leave out are 0.
bool IsShortOs2Header(DWORD size) { return size >= 16 && size < InfoHeaderSize && size % 4 == 0; }

// The bit depths a picture of the format can have (0 for JPEG or PNG inside).
bool IsBmpDepth(WORD bitCount) {
    for (WORD depth : {0, 1, 2, 4, 8, 16, 24, 32}) {
        if (bitCount == depth) return true;
    }
    return false;
}

// The widest row of the depth that holds in the 16-bit row arithmetic.
DWORD WidestRow(WORD bitCount) { return (0x10000u - 32) / bitCount; }

const char* CompressionName(DWORD compression, char* other, size_t size) {
    constexpr const char* Names[] = {"none", "RLE8", "RLE4", "bit fields", "JPEG", "PNG"};
    if (compression < std::size(Names)) return Names[compression];
    std::snprintf(other, size, "method %lu", (unsigned long)compression);
    return other;
}

// Every size the blitters and the objects compute from the header must hold
// in the 16-bit values they compute it in. OS/2 2.x stores width and height
// unsigned, so a height with the top bit set is huge, not top-down.
bool Usable(const BITMAPINFOHEADER& header, bool unsignedSizes, image::Depth depth, image::Refusal* why) {
    long long width = unsignedSizes ? (long long)DWORD(header.biWidth) : header.biWidth;
    long long height = unsignedSizes ? (long long)DWORD(header.biHeight) : header.biHeight;
    if (width <= 0 || width > 0x7FFF) {
        return image::Refuse(why, "its width %lld is not between 1 and 32767", width);
    }
    if (height == 0 || height < -0x7FFF || height > 0x7FFF) {
        return image::Refuse(why, "its height %lld is not between 1 and 32767 rows", height);
    }
    if (depth == image::Depth::EightBit && header.biBitCount != 8) {
        return image::Refuse(why, "it has %u bits per pixel; the saver's pictures have 8", unsigned(header.biBitCount));
    }
    if (!IsBmpDepth(header.biBitCount)) {
        return image::Refuse(why, "it has %u bits per pixel, which no BMP picture has (1, 2, 4, 8, 16, 24 or 32)",
                             unsigned(header.biBitCount));
    }
    if (header.biBitCount != 0 && DWORD(width) > WidestRow(header.biBitCount)) {
        return image::Refuse(why, "its width %lld is more than %lu, the most that rows of %u-bit pixels can hold",
                             width, (unsigned long)WidestRow(header.biBitCount), unsigned(header.biBitCount));
    }
    DWORD colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8) colours = 1u << header.biBitCount;
    if (colours > LargestColourTable) {
        return image::Refuse(why, "it names %lu colours (256 at most)", (unsigned long)colours);
    }
    if (depth == image::Depth::EightBit && header.biCompression != BI_RGB) {
        char other[24];
        return image::Refuse(why,
                             "it is compressed (%s); the saver reads only uncompressed pictures, as ImageMagick "
                             "writes them with -compress None",
                             CompressionName(header.biCompression, other, sizeof other));
    }
    return true;
}

// The colour table, widened in place from triples when they came after a core header.
void ReadColourTable(HFILE file, RGBQUAD* table, WORD count, bool triples) {
    if (!triples) {
        _lread(file, table, static_cast<UINT>(4 * count));
        return;
    }
    BYTE* bytes = reinterpret_cast<BYTE*>(table);
    _lread(file, bytes, static_cast<UINT>(3 * count));
    // From the last entry down, so that no triple is overwritten before it is read.
    for (WORD i = count; i-- > 0;) {
        RGBQUAD entry{bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2], 0};
        table[i] = entry;
    }
}

}  // namespace

bool image::Refuse(Refusal* why, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(why->text, sizeof why->text, format, args);
    va_end(args);
    return false;
}

LONG image::FileSize(HFILE file) {
    LONG here = _llseek(file, 0, 1);
    LONG end = _llseek(file, 0, 2);
    _llseek(file, here, 0);
    return here < 0 ? -1 : end;
}

HGLOBAL image::ReadCheckedDibHeader(HFILE file, Depth depth, Refusal* why) {
    if (file == HFILE_ERROR) return image::Refuse(why, "it cannot be read"), HGLOBAL();
    LONG start = _llseek(file, 0, 1);
    BITMAPFILEHEADER fileHeader;
    if (_lread(file, &fileHeader, sizeof fileHeader) != sizeof fileHeader) {
        return image::Refuse(why, "it is shorter than a picture header"), HGLOBAL();
    }
    bool marked = fileHeader.bfType == FileType;
    DWORD offBits = marked ? fileHeader.bfOffBits : 0;
    if (!marked) {
        const char* kind = image::ForeignFileKind(reinterpret_cast<const BYTE*>(&fileHeader), sizeof fileHeader);
        if (kind) {
            image::Refuse(why, "it is %s, not a BMP file (save it as an uncompressed 8-bit BMP)", kind);
            return HGLOBAL();
        }
        _llseek(file, start, 0);
    }
    BYTE raw[InfoHeaderSize];
    if (_lread(file, raw, sizeof raw) != sizeof raw) {
        return image::Refuse(why, "it is shorter than a picture header"), HGLOBAL();
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, raw, sizeof header);
    bool core = (header.biSize & 0xFFFF) == CoreHeaderSize;
    bool os2 = IsShortOs2Header(header.biSize);
    if (core) {
        header = FromCoreHeader(raw);
        _llseek(file, -LONG(InfoHeaderSize - CoreHeaderSize), 1);
    } else if (os2) {
        DWORD size = header.biSize;
        header = BITMAPINFOHEADER{};
        std::memcpy(&header, raw, size);
        header.biSize = InfoHeaderSize;
        _llseek(file, -LONG(InfoHeaderSize - size), 1);
    } else if (header.biSize < InfoHeaderSize || header.biSize > 0xFFFF) {
        if (marked) {
            image::Refuse(why, "its header of %lu bytes is of no known form", (unsigned long)header.biSize);
        } else {
            image::Refuse(why, "it is not a BMP file: it begins neither with \"BM\" nor with a picture header");
        }
        return HGLOBAL();
    } else if (header.biSize > InfoHeaderSize) {
        // The longer headers of later painting programs begin with the 40-byte
        // one; the block keeps that and the colour table follows the rest.
        _llseek(file, LONG(header.biSize - InfoHeaderSize), 1);
        header.biSize = InfoHeaderSize;
    }
    if (!Usable(header, os2, depth, why)) return HGLOBAL();

    WORD colours = DibColourCount(&header);
    if (header.biSizeImage == 0) header.biSizeImage = PixelArea(&header);
    if (header.biClrUsed == 0 && header.biBitCount <= 8) header.biClrUsed = 1u << header.biBitCount;

    // Zeroed, so that a table cut short by the end of the file reads as black.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, header.biSize + 4u * colours);
    if (!block) return image::Refuse(why, "there is no memory for its header"), HGLOBAL();
    BYTE* bytes = static_cast<BYTE*>(GlobalLock(block));
    std::memcpy(bytes, &header, sizeof header);
    if (colours != 0) ReadColourTable(file, reinterpret_cast<RGBQUAD*>(bytes + header.biSize), colours, core);
    GlobalUnlock(block);
    if (offBits != 0) {
        // A seek past the end succeeds: only the file's size tells.
        int64_t pixels = int64_t(start) + offBits;
        if (pixels > FileSize(file) || _llseek(file, LONG(pixels), 0) != pixels) {
            GlobalFree(block);
            image::Refuse(why, "its pixels are said to begin at %lu, which it cannot reach", (unsigned long)offBits);
            return HGLOBAL();
        }
    }
    return block;
}

HGLOBAL ReadDibHeader(HFILE file) {
    image::Refusal ignored;
    return image::ReadCheckedDibHeader(file, image::Depth::Any, &ignored);
}
