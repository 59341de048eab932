/*
 * Keeps the device contexts behind HDC values in one table and tells drawing code where each of
 * them draws. Screen and memory DCs alike enter through AddDC and leave through RemoveDC. Together
 * with SelectObject these keep every object's selections count equal to the DC slots that hold it.
 * Drawing code looks a handle up with FindDC and then asks Target for the surface and clip.
 */
#include <map>

#include "win16/gdi/device.h"
#include "win16/gdi/parts.h"

namespace gdi {

namespace {

struct DcTable {
    std::map<uint16_t, std::unique_ptr<DeviceContext>> dcs;
    uint16_t next = 0;
};

DcTable& dcTable() {
    static DcTable t;
    return t;
}

HDC AddDC(std::unique_ptr<DeviceContext> dc) {
    DcTable& t = dcTable();
    // Stopping short of 65535 entries guarantees that the search below finds a free value and
    // ends.
    if (t.dcs.size() >= 0xFFF0) return HDC();
    do {
        ++t.next;
        // 0 is the null handle, so the counter goes from 65535 to 1.
        if (t.next == 0) t.next = 1;
    } while (t.dcs.count(t.next));
    dc->selected[static_cast<int>(ObjectKind::Palette)] = StockPalette();
    dc->selected[static_cast<int>(ObjectKind::Pen)] = StockPen();
    dc->selected[static_cast<int>(ObjectKind::Brush)] = StockBrush();
    if (dc->memory) dc->selected[static_cast<int>(ObjectKind::Bitmap)] = StockBitmap();
    // Counts the new DC as a holder of its stock objects; RemoveDC takes the same counts off
    // again.
    for (HGDIOBJ h : dc->selected) {
        if (Object* o = FindObject(h)) ++o->selections;
    }
    t.dcs[t.next] = std::move(dc);
    return HDC(t.next);
}

void RemoveDC(HDC dc) {
    DcTable& t = dcTable();
    auto it = t.dcs.find(dc.value);
    if (it == t.dcs.end()) return;
    for (HGDIOBJ h : it->second->selected) {
        if (Object* o = FindObject(h)) --o->selections;
    }
    t.dcs.erase(it);
}

}  // namespace

DeviceContext* FindDC(HDC dc) {
    DcTable& t = dcTable();
    auto it = t.dcs.find(dc.value);
    // The pointer is good only until the DC is removed.
    return it == t.dcs.end() ? nullptr : it->second.get();
}

HDC CreateScreenDC(HWND window, int originX, int originY, const Region& clip) {
    auto dc = std::make_unique<DeviceContext>();
    dc->window = window;
    dc->originX = originX;
    dc->originY = originY;
    dc->clip = clip;
    return AddDC(std::move(dc));
}

void ReleaseScreenDC(HDC dc) {
    DeviceContext* d = FindDC(dc);
    // Memory DCs are ignored here; DeleteDC frees those.
    if (d && !d->memory) RemoveDC(dc);
}

bool Target(const DeviceContext& dc, Surface* surface, Region* clip) {
    if (dc.memory) {
        Bitmap* b = FindBitmap(dc.selected[static_cast<int>(ObjectKind::Bitmap)]);
        if (!b || !b->surface.Valid()) return false;
        *surface = b->surface;
        *clip = Region(Box{0, 0, b->surface.width, b->surface.height});
        return true;
    }
    // The framebuffer's pitch is in pixels and Surface wants bytes, hence the factor of 4.
    host::Framebuffer* fb = Screen();
    if (!fb || !fb->pixels) return false;
    *surface = Surface{PixelKind::Rgb32, reinterpret_cast<uint8_t*>(fb->pixels),
                       static_cast<ptrdiff_t>(fb->pitch) * 4, fb->width, fb->height};
    *clip = dc.clip;
    // Drawing code writes wherever the clip allows without checking bounds, so the clip must not
    // reach past the framebuffer.
    clip->Intersect(Box{0, 0, fb->width, fb->height});
    return true;
}

void ResetGdi() {
    // Drops the DCs without lowering any selections count, which is why the objects are reset
    // straight after.
    dcTable() = DcTable();
    ResetObjects();
    ResetPaletteDevice();
    ResetScreen();
    ResetPolygons();
}

}  // namespace gdi

HDC CreateCompatibleDC(HDC) {
    auto dc = std::make_unique<gdi::DeviceContext>();
    dc->memory = true;
    return gdi::AddDC(std::move(dc));
}

BOOL DeleteDC(HDC dc) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    if (!d) return FALSE;
    gdi::RemoveDC(dc);
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    gdi::Object* o = gdi::FindObject(object);
    // Palettes go through SelectPalette, as on Windows.
    if (!d || !o || o->kind == gdi::ObjectKind::Palette) return HGDIOBJ();
    int slot = static_cast<int>(o->kind);
    HGDIOBJ previous = d->selected[slot];
    // Must come before the bitmap check: a bitmap already in this DC has a count above zero and
    // would be refused there.
    if (previous == object) return previous;
    if (o->kind == gdi::ObjectKind::Bitmap) {
        // A bitmap lives in one memory DC at a time; a screen DC takes none.
        if (!d->memory || (o->selections > 0 && !o->stock)) return HGDIOBJ();
    }
    if (gdi::Object* p = gdi::FindObject(previous)) --p->selections;
    ++o->selections;
    d->selected[slot] = object;
    return previous;
}

int16_t GetDeviceCaps(HDC, int16_t index) {
    switch (index) {
        case HORZRES:
        case VERTRES: {
            int width = 0, height = 0;
            // Without a display both sizes stay 0.
            if (gdi::ConnectHost()) host::Current().ScreenSize(&width, &height);
            return static_cast<int16_t>(index == HORZRES ? width : height);
        }
        // Programs are told of an 8-bit palette device, although the screen surface holds 32-bit
        // pixels.
        case BITSPIXEL: return 8;
        case PLANES: return 1;
        case NUMCOLORS: return 2;
        case RASTERCAPS: return RC_PALETTE;
        case SIZEPALETTE: return 256;
        case NUMRESERVED: return 2;
        default: return 0;
    }
}
