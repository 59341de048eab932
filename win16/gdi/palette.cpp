#include <array>

#include "win16/gdi/device.h"
#include "win16/gdi/parts.h"

namespace gdi {

namespace {

constexpr int kSlots = 256;

// The palette device of a 256-colour display: slot 0 black and 255 white
// never change; the 254 between belong to whoever realises in the foreground.
struct SystemPalette {
    std::array<uint32_t, kSlots> colours{};
    std::array<bool, kSlots> claimed{};  // taken by a realisation since the last foreground one
    void (*changed)(HWND) = nullptr;
    bool (*foreground)(HWND) = nullptr;

    SystemPalette() {
        colours[kSlots - 1] = 0xFFFFFF;
        claimed[0] = claimed[kSlots - 1] = true;
    }
};

SystemPalette& system() {
    static SystemPalette s;
    return s;
}

uint32_t Rgb(const PALETTEENTRY& e) { return (uint32_t{e.peRed} << 16) | (uint32_t{e.peGreen} << 8) | e.peBlue; }

int Distance(uint32_t a, uint32_t b) {
    int dr = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    int db = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    return dr * dr + dg * dg + db * db;
}

// The claimed slot nearest to the colour; exact matches win.
int Nearest(const SystemPalette& s, uint32_t rgb) {
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (!s.claimed[i]) continue;
        int d = Distance(s.colours[i], rgb);
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0) break;
        }
    }
    return best;
}

int FreeSlot(const SystemPalette& s, int preferred) {
    if (preferred > 0 && preferred < kSlots - 1 && !s.claimed[preferred]) return preferred;
    for (int i = 1; i < kSlots - 1; ++i) {
        if (!s.claimed[i]) return i;
    }
    return -1;
}

// Maps every entry of the palette to a slot and returns how many slots
// changed colour. Entries that must not collapse first take the slot of their
// own index when it is free, so a palette laid out like the system palette
// realises as an identity; the rest match an existing colour or take any free
// slot, and when none is left they match the nearest colour.
UINT Realise(Palette& p, bool foreground) {
    SystemPalette& s = system();
    if (foreground) {
        s.claimed.fill(false);
        s.claimed[0] = s.claimed[kSlots - 1] = true;
    }
    UINT changes = 0;
    auto take = [&](size_t i, int slot) {
        uint32_t rgb = Rgb(p.entries[i]);
        if (s.colours[slot] != rgb) ++changes;
        s.colours[slot] = rgb;
        s.claimed[slot] = true;
        p.slots[i] = static_cast<uint8_t>(slot);
    };
    size_t n = p.entries.size();
    p.slots.assign(n, 0);
    std::vector<bool> done(n, false);
    for (size_t i = 0; i < n; ++i) {
        const PALETTEENTRY& e = p.entries[i];
        if (e.peFlags & PC_EXPLICIT) {
            p.slots[i] = e.peRed;
            done[i] = true;
        } else if ((e.peFlags & (PC_NOCOLLAPSE | PC_RESERVED)) && i > 0 && i < kSlots - 1 &&
                   !s.claimed[i]) {
            take(i, static_cast<int>(i));
            done[i] = true;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (done[i]) continue;
        const PALETTEENTRY& e = p.entries[i];
        uint32_t rgb = Rgb(e);
        if (!(e.peFlags & (PC_NOCOLLAPSE | PC_RESERVED))) {
            int near = Nearest(s, rgb);
            if (s.colours[near] == rgb) {
                p.slots[i] = static_cast<uint8_t>(near);
                continue;
            }
        }
        int slot = FreeSlot(s, static_cast<int>(i));
        if (slot >= 0) {
            take(i, slot);
        } else {
            p.slots[i] = static_cast<uint8_t>(Nearest(s, rgb));
        }
    }
    p.realised = true;
    return changes;
}

}  // namespace

void SetPaletteChangedHandler(void (*handler)(HWND window)) { system().changed = handler; }

void SetPaletteForegroundTest(bool (*test)(HWND window)) { system().foreground = test; }

uint32_t SystemColour(int slot) { return system().colours[static_cast<size_t>(slot) & 0xFF]; }

void IndexColours(HDC dc, const Bitmap& bitmap, uint32_t out[256]) {
    for (int i = 0; i < 256; ++i) {
        const RGBQUAD& q = bitmap.colours[static_cast<size_t>(i) % bitmap.colours.size()];
        out[i] = (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
    }
    DeviceContext* d = FindDC(dc);
    if (!d) return;
    Object* o = FindObject(d->selected[static_cast<int>(ObjectKind::Palette)]);
    if (!o || o->stock) return;
    Palette* p = static_cast<Palette*>(o);
    if (!p->realised) return;
    for (size_t i = 0; i < p->slots.size() && i < 256; ++i) out[i] = SystemColour(p->slots[i]);
}

void ResetPaletteDevice() { system() = SystemPalette(); }

}  // namespace gdi

HPALETTE CreatePalette(const LOGPALETTE* palette) {
    if (!palette || palette->palNumEntries == 0 || palette->palNumEntries > 1024) return HPALETTE();
    auto p = std::make_unique<gdi::Palette>();
    p->entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return HPALETTE(gdi::AddObject(std::move(p)));
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    gdi::Palette* p = gdi::FindPalette(palette);
    if (!d || !p) return HPALETTE();
    HGDIOBJ& slot = d->selected[static_cast<int>(gdi::ObjectKind::Palette)];
    HPALETTE previous(slot);
    if (gdi::Object* old = gdi::FindObject(slot)) --old->selections;
    ++p->selections;
    slot = palette;
    d->paletteBackground = forceBackground != 0;
    return previous;
}

UINT RealizePalette(HDC dc) {
    gdi::DeviceContext* d = gdi::FindDC(dc);
    if (!d) return 0;
    gdi::Object* o = gdi::FindObject(d->selected[static_cast<int>(gdi::ObjectKind::Palette)]);
    if (!o || o->stock) return 0;
    // Of the windows' DCs only the focused window's may take the system
    // palette; every other maps onto what is there, so two windows answering
    // WM_PALETTECHANGED cannot take it from each other in turn. A DC of no
    // window (the screen) takes it as ever: that is how a program clears it.
    bool (*foreground)(HWND) = gdi::system().foreground;
    bool front = !d->paletteBackground && (!d->window || (foreground && foreground(d->window)));
    UINT changes = gdi::Realise(*static_cast<gdi::Palette*>(o), front);
    if (changes > 0 && gdi::system().changed) gdi::system().changed(d->window);
    return changes;
}

UINT GetSystemPaletteEntries(HDC, UINT start, UINT count, PALETTEENTRY* entries) {
    if (!entries) return gdi::kSlots;
    UINT copied = 0;
    for (UINT i = start; i < gdi::kSlots && copied < count; ++i, ++copied) {
        uint32_t rgb = gdi::SystemColour(static_cast<int>(i));
        entries[copied] = PALETTEENTRY{static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
                                       static_cast<BYTE>(rgb), 0};
    }
    return copied;
}
