// GDI's object table: every HGDIOBJ names one Object. Pens, brushes and
// fonts are further kinds: derive from Object and give the kind; SelectObject
// already keeps one slot per kind in every device context.
#pragma once

#include <memory>
#include <vector>

#include "win16/gdi/gdi.h"
#include "win16/gdi/surface.h"

namespace gdi {

enum class ObjectKind : uint8_t { Bitmap, Palette, Pen, Brush, Font };
constexpr int kObjectKinds = 5;

struct Object {
    explicit Object(ObjectKind k) : kind(k) {}
    virtual ~Object() = default;
    ObjectKind kind;
    bool stock = false;    // never deleted
    int selections = 0;    // device contexts holding it
};

// A bitmap: 32-bit or 8-bit pixels in its own storage, or in storage that
// stays put for as long as the bitmap lives (WinG hands its address out).
struct Bitmap : Object {
    Bitmap() : Object(ObjectKind::Bitmap) {}
    Surface surface;
    std::vector<uint8_t> storage;
    std::vector<RGBQUAD> colours;  // the colour table of an 8-bit bitmap
};

struct Palette : Object {
    Palette() : Object(ObjectKind::Palette) {}
    std::vector<PALETTEENTRY> entries;
    std::vector<uint8_t> slots;  // system-palette slot of each entry, as last realised
    bool realised = false;
};

// Pens and brushes keep their colour as 0xRRGGBB; it becomes a pixel only
// when they draw, on whatever the DC draws into then.
struct Pen : Object {
    Pen() : Object(ObjectKind::Pen) {}
    uint32_t rgb = 0;
};

struct Brush : Object {
    Brush() : Object(ObjectKind::Brush) {}
    uint32_t rgb = 0xFFFFFF;
};

HGDIOBJ AddObject(std::unique_ptr<Object> object);
Object* FindObject(HGDIOBJ handle);

template <class T>
T* Find(HGDIOBJ handle, ObjectKind kind) {
    Object* o = FindObject(handle);
    return o && o->kind == kind ? static_cast<T*>(o) : nullptr;
}
inline Bitmap* FindBitmap(HGDIOBJ h) { return Find<Bitmap>(h, ObjectKind::Bitmap); }
inline Palette* FindPalette(HGDIOBJ h) { return Find<Palette>(h, ObjectKind::Palette); }
inline Pen* FindPen(HGDIOBJ h) { return Find<Pen>(h, ObjectKind::Pen); }
inline Brush* FindBrush(HGDIOBJ h) { return Find<Brush>(h, ObjectKind::Brush); }

// How many objects exist that someone made and must delete (stock objects
// do not count), so a test can see that nothing leaks.
size_t LiveObjects();

// The default palette every DC starts with: the two static colours.
HPALETTE StockPalette();
// The 1 x 1 bitmap a new memory DC holds until one is selected.
HBITMAP StockBitmap();
// The black pen and white brush every DC starts with.
HPEN StockPen();
HBRUSH StockBrush();

// Makes an 8-bit bitmap of width x |height| pixels (rows top-down when height
// is negative), rows padded to 4 bytes, with the given colour table; 0 when
// the size is unreasonable. *bits gets the first byte in memory.
HBITMAP CreateIndexBitmap(int width, int height, const RGBQUAD* colours, int colourCount, void** bits);

}  // namespace gdi
