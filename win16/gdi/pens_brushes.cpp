/*
 * Makes solid pens and brushes, storing the colour in 0xRRGGBB order and handing ownership to the
 * object table, whose handle is returned.
 */
#include "win16/gdi/objects.h"

namespace {

// Swaps red and blue and drops the top byte: 0x000080FF becomes 0xFF8000.
uint32_t FromColorRef(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace

HPEN CreatePen(int16_t style, int16_t width, COLORREF colour) {
    // Width 0 is the device's thinnest line, one pixel, as on Windows.
    if (style != PS_SOLID || width < 0 || width > 1) return HPEN();
    auto pen = std::make_unique<gdi::Pen>();
    pen->rgb = FromColorRef(colour);
    return HPEN(gdi::AddObject(std::move(pen)));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    auto brush = std::make_unique<gdi::Brush>();
    brush->rgb = FromColorRef(colour);
    return HBRUSH(gdi::AddObject(std::move(brush)));
}
