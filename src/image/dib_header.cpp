// Reading the headers and colour table of a picture into a new DIB block.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "src/image/image.h"
#include "src/image/picture_read.h"

namespace {

constexpr WORD FileType = 0x4D42;  // "BM"
constexpr DWORD CoreHeaderSize = 12;
constexpr DWORD InfoHeaderSize = sizeof(BITMAPINFOHEADER);
constexpr DWORD LargestColourTable = 256;

// The 40-byte header that a 12-byte core header stands for.
BITMAPINFOHEADER FromCoreHeader(const BYTE* core) {
    int16_t width, height;
    WORD planes, bitCount;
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

// Every size the blitters and the objects compute from the header must hold
// in the 16-bit values they compute it in.
bool Usable(const BITMAPINFOHEADER& header, image::Depth depth, image::Refusal* why) {
    if (header.biWidth <= 0 || header.biWidth > 0x7FFF) {
        return image::Refuse(why, "its width %ld is not between 1 and 32767", long(header.biWidth));
    }
    if (header.biHeight == 0 || header.biHeight < -0x7FFF || header.biHeight > 0x7FFF) {
        return image::Refuse(why, "its height %ld is not between 1 and 32767 rows", long(header.biHeight));
    }
    if (DWORD(header.biWidth) * header.biBitCount + 31 >= 0x10000) {
        return image::Refuse(why, "its rows of %ld pixels at %u bits are too long (65504 bits at most)",
                             long(header.biWidth), unsigned(header.biBitCount));
    }
    DWORD colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8) colours = 1u << header.biBitCount;
    if (colours > LargestColourTable) {
        return image::Refuse(why, "it names %lu colours (256 at most)", (unsigned long)colours);
    }
    if (depth == image::Depth::EightBit) {
        if (header.biBitCount != 8) {
            return image::Refuse(why, "it has %u bits per pixel; the saver's pictures have 8",
                                 unsigned(header.biBitCount));
        }
        if (header.biCompression != BI_RGB) {
            return image::Refuse(why, "it is compressed; the saver reads only BI_RGB pictures");
        }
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

HGLOBAL image::ReadCheckedDibHeader(HFILE file, Depth depth, Refusal* why) {
    if (file == HFILE_ERROR) return image::Refuse(why, "it cannot be read"), HGLOBAL();
    LONG start = _llseek(file, 0, 1);
    BITMAPFILEHEADER fileHeader;
    if (_lread(file, &fileHeader, sizeof fileHeader) != sizeof fileHeader) {
        return image::Refuse(why, "it is shorter than a picture header"), HGLOBAL();
    }
    DWORD offBits = fileHeader.bfOffBits;
    if (fileHeader.bfType != FileType) {
        offBits = 0;
        _llseek(file, start, 0);
    }
    BYTE raw[InfoHeaderSize];
    if (_lread(file, raw, sizeof raw) != sizeof raw) {
        return image::Refuse(why, "it is shorter than a picture header"), HGLOBAL();
    }
    BITMAPINFOHEADER header;
    std::memcpy(&header, raw, sizeof header);
    bool core = (header.biSize & 0xFFFF) == CoreHeaderSize;
    if (core) {
        header = FromCoreHeader(raw);
        _llseek(file, -LONG(InfoHeaderSize - CoreHeaderSize), 1);
    } else if (header.biSize < InfoHeaderSize || header.biSize > 0xFFFF) {
        image::Refuse(why, "its header of %lu bytes is of no known form", (unsigned long)header.biSize);
        return HGLOBAL();
    } else if (header.biSize > InfoHeaderSize) {
        // The longer headers of later painting programs begin with the 40-byte
        // one; the block keeps that and the colour table follows the rest.
        _llseek(file, LONG(header.biSize - InfoHeaderSize), 1);
        header.biSize = InfoHeaderSize;
    }
    if (!Usable(header, depth, why)) return HGLOBAL();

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
        int64_t pixels = int64_t(start) + offBits;
        if (pixels > 0x7FFFFFFF || _llseek(file, LONG(pixels), 0) != pixels) {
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
