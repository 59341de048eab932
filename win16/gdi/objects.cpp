/*
 * Keeps GDI's objects in one shared map from 16-bit handle to owned object. Creators pass finished
 * objects to AddObject, which picks the handle; FindObject gives null for a handle not in the map.
 * Stock objects live in the same map but are made on first request and survive DeleteObject, while
 * ResetObjects drops everything at once, remembered stock handles included.
 */
#include "win16/gdi/objects.h"

#include <map>

#include "win16/gdi/parts.h"

namespace gdi {

namespace {

struct Table {
    std::map<uint16_t, std::unique_ptr<Object>> objects;
    uint16_t next = 1;
    HPALETTE stockPalette;
    HBITMAP stockBitmap;
    HPEN stockPen;
    HBRUSH stockBrush;
};

Table& table() {
    static Table t;
    return t;
}

// The counter steps before use, so the first handle is 2, and 0 is skipped at the wrap because it
// means no object. The loop is sure to end because AddObject refuses at 0xFFF0 entries, which
// leaves some of the 65535 usable values free.
uint16_t NextHandle(Table& t) {
    // Handles count up and skip those still in use, so a stale one rarely
    // names a new object.
    do {
        ++t.next;
        if (t.next == 0) t.next = 1;
    } while (t.objects.count(t.next));
    return t.next;
}

template <class T>
HGDIOBJ AddStock(std::unique_ptr<T> object) {
    object->stock = true;
    return AddObject(std::move(object));
}

}  // namespace

// Takes ownership; when the table is full the object is destroyed and the handle is 0.
HGDIOBJ AddObject(std::unique_ptr<Object> object) {
    Table& t = table();
    if (t.objects.size() >= 0xFFF0) return HGDIOBJ();
    uint16_t h = NextHandle(t);
    t.objects[h] = std::move(object);
    return HGDIOBJ(h);
}

Object* FindObject(HGDIOBJ handle) {
    Table& t = table();
    auto it = t.objects.find(handle.value);
    return it == t.objects.end() ? nullptr : it->second.get();
}

HPALETTE StockPalette() {
    Table& t = table();
    if (!FindPalette(t.stockPalette)) {
        auto p = std::make_unique<Palette>();
        p->entries = {PALETTEENTRY{0, 0, 0, 0}, PALETTEENTRY{255, 255, 255, 0}};
        // These are the system palette's fixed black and white slots, so the palette counts as
        // realised without a RealizePalette call.
        p->slots = {0, 255};
        p->realised = true;
        t.stockPalette = HPALETTE(AddStock(std::move(p)));
    }
    return t.stockPalette;
}

HBITMAP StockBitmap() {
    Table& t = table();
    if (!FindBitmap(t.stockBitmap)) {
        auto b = std::make_unique<Bitmap>();
        b->storage.assign(4, 0);
        b->colours = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
        b->surface = Surface{PixelKind::Index8, b->storage.data(), 4, 1, 1};
        t.stockBitmap = HBITMAP(AddStock(std::move(b)));
    }
    return t.stockBitmap;
}

HPEN StockPen() {
    Table& t = table();
    if (!FindPen(t.stockPen)) t.stockPen = HPEN(AddStock(std::make_unique<Pen>()));
    return t.stockPen;
}

HBRUSH StockBrush() {
    Table& t = table();
    if (!FindBrush(t.stockBrush)) t.stockBrush = HBRUSH(AddStock(std::make_unique<Brush>()));
    return t.stockBrush;
}

size_t LiveObjects() {
    size_t count = 0;
    for (const auto& entry : table().objects) {
        if (!entry.second->stock) ++count;
    }
    return count;
}

HBITMAP CreateIndexBitmap(int width, int height, const RGBQUAD* colours, int colourCount, void** bits) {
    int rows = height < 0 ? -height : height;
    // A screen-sized frame buffer is the largest thing drawn here; the limit
    // only keeps a hostile header from asking for gigabytes.
    if (width <= 0 || rows <= 0 || width > 16384 || rows > 16384) return HBITMAP();
    auto b = std::make_unique<Bitmap>();
    // Rounds each row up to 4 bytes: a width of 5 gives 8.
    ptrdiff_t stride = (static_cast<ptrdiff_t>(width) + 3) & ~ptrdiff_t{3};
    b->storage.assign(static_cast<size_t>(stride) * rows, 0);
    if (height < 0) {
        b->surface = Surface{PixelKind::Index8, b->storage.data(), stride, width, rows};
    } else {
        // Bottom-up: row 0 lies last in memory and the stride steps backwards. At 5 x 3 the
        // surface starts at byte 16 with stride -8, while *bits still gets byte 0, the bottom row.
        b->surface = Surface{PixelKind::Index8, b->storage.data() + stride * (rows - 1), -stride, width, rows};
    }
    b->colours.assign(256, RGBQUAD{0, 0, 0, 0});
    for (int i = 0; i < colourCount && i < 256; ++i) b->colours[i] = colours[i];
    // Taken before the move empties b; the pixel buffer itself stays where it is.
    void* first = b->storage.data();
    HBITMAP h(AddObject(std::move(b)));
    if (h && bits) *bits = first;
    return h;
}

void ResetObjects() { table() = Table(); }

}  // namespace gdi

BOOL DeleteObject(HGDIOBJ object) {
    gdi::Table& t = gdi::table();
    auto it = t.objects.find(object.value);
    if (it == t.objects.end()) return FALSE;
    if (it->second->stock) return TRUE;
    // Deleting what a DC still holds would leave the DC drawing into freed
    // memory; refuse, as Windows does for a selected bitmap.
    if (it->second->selections > 0) return FALSE;
    t.objects.erase(it);
    return TRUE;
}
