#include "win16/wing/wing_calls.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "win16/gdi/device.h"
#include "win16/wing/index_row.h"
#include "win16/wing/testing.h"

namespace {

WinGRecommendation recommendation = WinGRecommendation::TopDown;

// How far ahead a copy to the screen touches the row it will write.
constexpr int kRowsAhead = 4;

gdi::Bitmap* SelectedBitmap(HDC dc) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    if (!d || !d->memory) return nullptr;
    gdi::Bitmap* b = gdi::FindBitmap(d->selected[static_cast<int>(gdi::ObjectKind::Bitmap)]);
    return b && b->surface.kind == gdi::PixelKind::Index8 && !b->stock ? b : nullptr;
}

}  // namespace

void SetWinGRecommendation(WinGRecommendation r) { recommendation = r; }

BOOL WinGRecommendDIBFormat(BITMAPINFO* info) {
    if (!info || recommendation == WinGRecommendation::Refused) return FALSE;
    BITMAPINFOHEADER& h = info->bmiHeader;
    std::memset(&h, 0, sizeof h);
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = 1;
    // Top-down rows are what our framebuffer holds, so they copy fastest.
    h.biHeight = recommendation == WinGRecommendation::BottomUp ? 1 : -1;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    return TRUE;
}

HDC WinGCreateDC() { return CreateCompatibleDC(HDC()); }

HBITMAP WinGCreateBitmap(HDC, const BITMAPINFO* info, void** bits) {
    if (!info) return HBITMAP();
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || h.biBitCount != 8 || h.biCompression != BI_RGB) {
        return HBITMAP();
    }
    if (h.biWidth <= 0 || h.biWidth > 0x7FFF || h.biHeight == 0 || h.biHeight > 0x7FFF || h.biHeight < -0x7FFF) {
        return HBITMAP();
    }
    int colours = h.biClrUsed == 0 ? 256 : static_cast<int>(std::min<DWORD>(h.biClrUsed, 256));
    return gdi::CreateIndexBitmap(static_cast<int>(h.biWidth), static_cast<int>(h.biHeight), info->bmiColors, colours,
                                  bits);
}

BOOL WinGBitBlt(HDC destination, int16_t x, int16_t y, int16_t width, int16_t height, HDC source, int16_t sourceX,
                int16_t sourceY) {
    gdi::Bitmap* from = SelectedBitmap(source);
    gdi::DeviceContext* to = gdi::FindDC(destination);
    if (!from || !to || width <= 0 || height <= 0) return FALSE;

    // The source rectangle, cut to the bitmap; the destination moves with it.
    gdi::Box src{sourceX, sourceY, sourceX + width, sourceY + height};
    src = gdi::Intersect(src, gdi::Box{0, 0, from->surface.width, from->surface.height});
    if (src.Empty()) return TRUE;
    int dx = x - sourceX + to->originX;
    int dy = y - sourceY + to->originY;

    gdi::Surface target;
    gdi::Region clip;
    if (!gdi::Target(*to, &target, &clip)) return FALSE;
    // What was drawn on the screen before goes out first, so that this copy
    // reaches the host as its own rectangle, at once, and in order.
    if (!to->memory) gdi::FlushScreen();
    wing::IndexTable table;
    if (target.kind == gdi::PixelKind::Rgb32) {
        uint32_t colours[256];
        gdi::IndexColours(destination, *from, colours);
        wing::PrepareIndexTable(colours, &table);
    }
    // Copying within one bitmap reads the rectangle as it was before the
    // copy, whichever way it moves: through a copy of it.
    const size_t rowBytes = static_cast<size_t>(src.Width());
    std::vector<uint8_t> before;
    if (target.kind == gdi::PixelKind::Index8 && target.top == from->surface.top) {
        before.resize(rowBytes * static_cast<size_t>(src.Height()));
        for (int row = src.top; row < src.bottom; ++row) {
            std::memcpy(&before[static_cast<size_t>(row - src.top) * rowBytes], from->surface.Row8(row) + src.left,
                        rowBytes);
        }
    }
    // Where a row of the source rectangle starts.
    auto sourceRow = [&](int row) -> const uint8_t* {
        if (before.empty()) return from->surface.Row8(row) + src.left;
        return &before[static_cast<size_t>(row - src.top) * rowBytes];
    };
    for (const gdi::Box& c : clip.Boxes()) {
        gdi::Box part = gdi::Intersect(src.Offset(dx, dy), c);
        if (part.Empty()) continue;
        for (int row = part.top; row < part.bottom; ++row) {
            const uint8_t* in = sourceRow(row - dy) + (part.left - dx - src.left);
            if (target.kind == gdi::PixelKind::Rgb32) {
                // The screen's rows lie a page apart and are cold by the next
                // frame: touching one a few rows ahead starts its page walk
                // and first line while this row is converted.
                if (row + kRowsAhead < part.bottom) {
                    __builtin_prefetch(target.Row32(row + kRowsAhead) + part.left, 1, 3);
                }
                wing::IndexRowToRgb(target.Row32(row) + part.left, in, part.Width(), table);
            } else {
                std::memmove(target.Row8(row) + part.left, in, static_cast<size_t>(part.Width()));
            }
        }
        if (!to->memory) gdi::ScreenChanged(part);
    }
    if (!to->memory) gdi::FlushScreen();
    return TRUE;
}

UINT WinGSetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
    gdi::Bitmap* b = SelectedBitmap(dc);
    if (!b || !colors) return 0;
    UINT set = 0;
    for (UINT i = start; i < b->colours.size() && set < count; ++i, ++set) b->colours[i] = colors[set];
    return set;
}
