// What USER, WinG and the dialog code may use of GDI beyond gdi.h: device
// contexts on windows, the screen surface and its flushing, the palette
// device, and simple drawing in RGB colours on any DC.
#pragma once

#include <cstdint>

#include "win16/gdi/gdi.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/region.h"
#include "win16/gdi/surface.h"
#include "win16/host/host.h"

namespace gdi {

struct DeviceContext {
    bool memory = false;       // a memory DC draws into its selected bitmap
    HWND window;               // the window a screen DC belongs to; none for the whole screen
    int originX = 0;           // surface position of logical (0, 0)
    int originY = 0;
    Region clip;               // surface pixels a screen DC may touch
    bool paletteBackground = false;  // the palette was selected as a background one
    HGDIOBJ selected[kObjectKinds];  // the current object of each kind
};

DeviceContext* FindDC(HDC dc);

// A DC onto the screen surface for the given window (none: the whole
// screen), drawing at origin and only inside clip (surface coordinates).
HDC CreateScreenDC(HWND window, int originX, int originY, const Region& clip);
// Frees a DC made by CreateScreenDC, putting back its selected objects.
void ReleaseScreenDC(HDC dc);

// Connects to the host's display once; the answer is kept.
bool ConnectHost();

// The host surface every window is composed into; null until one is open.
void AttachScreen(host::Framebuffer* framebuffer);
host::Framebuffer* Screen();
// Marks surface pixels as changed; FlushScreen sends the batch to the host.
void ScreenChanged(const Box& box);
void FlushScreen();

// Where a DC draws and which of its pixels it may touch (surface
// coordinates). False when it draws nowhere (no surface yet, no bitmap).
bool Target(const DeviceContext& dc, Surface* surface, Region* clip);

// Drawing in logical coordinates with 0xRRGGBB colours. On an 8-bit bitmap
// the colour becomes the nearest entry of its colour table.
void FillBox(HDC dc, const Box& box, uint32_t rgb);
void FrameBox(HDC dc, const Box& box, uint32_t rgb);  // one pixel wide, inside the box
void DrawLine(HDC dc, int x0, int y0, int x1, int y1, uint32_t rgb);  // the end point is not drawn
void SetPixelRgb(HDC dc, int x, int y, uint32_t rgb);
// 0xAARRGGBB pixels, rows top-down, pitch in pixels; alpha 0 leaves the
// destination, 255 covers it, anything between blends.
void BlitArgb(HDC dc, int x, int y, const uint32_t* pixels, int width, int height, int pitch);
// The pixel value that shows rgb on the DC's target: rgb itself on the
// screen, the nearest colour-table entry on an 8-bit bitmap.
uint32_t ResolveColour(const DeviceContext& dc, uint32_t rgb);

// The palette device. Told of every realisation that changed the system
// palette, with the window whose DC realised (none for the screen DC).
void SetPaletteChangedHandler(void (*handler)(HWND window));
// Asked at each realisation on a window's DC whether that window realises
// in the foreground; with no test installed none does.
void SetPaletteForegroundTest(bool (*test)(HWND window));
// The RGB the system palette shows at a slot.
uint32_t SystemColour(int slot);
// The RGB that index i of an 8-bit bitmap shows on a DC: through the DC's
// realised palette when it has one, else through the bitmap's colour table.
void IndexColours(HDC dc, const Bitmap& bitmap, uint32_t out[256]);

// Everything back to a new process: DCs, objects, the system palette and the
// screen surface.
void ResetGdi();

}  // namespace gdi
