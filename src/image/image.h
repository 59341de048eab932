// The image room: DIB blocks (pictures in movable global memory, loaded from
// the installation directory or the program's BITMAP resources), the 8-bit
// row blitters with their clipping, and the two picture objects of the
// screen: the background and the transparent sprite.
#pragma once

#include "win16/windows.h"

// DIB blocks. A block holds a 40-byte BITMAPINFOHEADER, biClrUsed colour
// entries and biSizeImage bytes of pixels, one after another.

// Row length in bytes: width × bitCount rounded up to 32 bits, in 16-bit
// arithmetic (callers keep width × bitCount + 31 below 65536).
WORD DibStride(int16_t width, int16_t bitCount);
// Colour-table entries that a header names or implies.
WORD DibColourCount(const BITMAPINFOHEADER* header);
// The 16 colours of blank images.
extern const RGBQUAD DefaultColours[16];

// "InstallDir\name", or the name itself when it is already a rooted or
// drive path. The result lives in one shared buffer until the next call.
LPSTR ResolvePicturePath(LPCSTR name);
// OpenFile on ResolvePicturePath(name); HFILE_ERROR when it cannot be opened.
HFILE OpenInstallFile(LPCSTR name, OFSTRUCT* ofstruct, UINT mode);
// Reads the optional file header, the info header (40 or 12 bytes; a longer
// one is kept as its first 40) and the colour table into a new unlocked
// block, leaving the file at the pixels. 0 for a short or unusable header:
// a size that does not fit 16 bits, a row of 65536 bits or more, more than
// 256 colours.
HGLOBAL ReadDibHeader(HFILE file);
// The named picture as an unlocked block: the installation directory's file
// first, the program's BITMAP resource of the same name after; 0 if neither.
// A file that is refused (see ReadDibHeader, or fewer pixel bytes than its
// rows need) is named on standard error with the reason, and the resource
// is taken instead. The background and the sprite also refuse pictures that
// are not 8-bit and uncompressed.
HGLOBAL LoadDib(LPCSTR name);
// LoadDib, locked. Release with GlobalHandle, GlobalUnlock and GlobalFree.
BITMAPINFOHEADER* LoadDibLocked(LPCSTR name);
// Reads the named picture now (as the background and the sprite take it)
// and keeps it: from here on they are made from this copy, so a file
// removed or replaced while the saver runs changes nothing until the next
// start. Four at most; ForgetKeptPictures releases them.
void KeepPicture(LPCSTR name);
void ForgetKeptPictures();
// Says on standard error when the picture of the name has pixels whose
// colours differ from the same indices of screen, the colours of screenName's
// picture, from which the screen takes all its colours. Once at start-up.
void ReportUnsharedColours(const RGBQUAD* screen, LPCSTR screenName, LPCSTR name);
// A zero-filled unlocked block with the default colour table, or 0.
HGLOBAL CreateBlankDib(int16_t bitsPerPixel, int16_t width, int16_t height);

// Row blitters. Each pointer is the first pixel of the first row processed;
// a stride is the signed distance from one processed row to the next.
// TransparentBlit leaves destination bytes under source bytes equal to the
// low byte of key unchanged.
void TransparentBlit(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride, WORD key);
void OpaqueBlit(BYTE* dst, const BYTE* src, DWORD width, DWORD height, LONG dstStride, LONG srcStride);

// Draws a whole 8-bit picture at (x, y) of the destination, clipped to it,
// key pixels left out.
void DrawDibTransparent(const BITMAPINFOHEADER* dstHeader, BYTE* dstBits, int16_t x, int16_t y, const BYTE* srcBits,
                        const BITMAPINFOHEADER* srcHeader, BYTE key);
// Copies a rectangle from one 8-bit image to the same place of another (the
// background to the frame buffer); the caller keeps it inside both.
void CopyDibRect(const BITMAPINFOHEADER* dstHeader, BYTE* dstBits, const BYTE* srcBits,
                 const BITMAPINFOHEADER* srcHeader, int16_t x, int16_t y, int16_t width, int16_t height);

// Frame buffer helpers: draw or copy from a locked block into the frame
// buffer and list what changed.
void DrawSpriteToFrame(const BITMAPINFOHEADER* header, int16_t x, int16_t y, BYTE key);
void CopyRectToFrame(const BITMAPINFOHEADER* header, int16_t x, int16_t y, int16_t width, int16_t height);

// The screen-size background: a fill colour with a picture centred on it.
// Always constructed; valid tells whether it is usable.
struct BackgroundImage {
    HGLOBAL dib;
    BITMAPINFOHEADER* lockedDib;
    int16_t pictureWidth;
    int16_t pictureHeight;
    int16_t width;
    int16_t height;
    RGBQUAD colours[256];
    WORD valid;
    // The picture as read at start-up, to compose again for a new screen
    // size without reading its file again.
    HGLOBAL picture;
    WORD fill;
    char name[80];  // for the messages, cut when longer

    BackgroundImage(LPCSTR name, int16_t width, int16_t height, WORD fill);
    ~BackgroundImage();
    BackgroundImage(const BackgroundImage&) = delete;
    BackgroundImage& operator=(const BackgroundImage&) = delete;

    // Composes the background again for a screen of the new size; 0, with
    // the reason on standard error and the old size kept, when it cannot.
    WORD Resize(int16_t width, int16_t height);
    // The whole background into the frame buffer, as the only dirty rectangle.
    void RestoreAll();
    // One rectangle of the background, clipped to the screen, into the frame
    // buffer, and listed.
    void Restore(int16_t x, int16_t y, int16_t width, int16_t height);
};

// A picture drawn into the frame buffer with a transparent key index, which
// remembers where it was drawn so that it can be wiped.
struct SpriteImage {
    HGLOBAL dib;
    BITMAPINFOHEADER* lockedDib;
    BYTE key;
    int16_t width;
    int16_t height;
    int16_t lastX;  // -1: nothing to wipe
    int16_t lastY;
    RGBQUAD colours[256];
    WORD valid;
    // 1 from a Show until the Erase after it. lastX alone cannot tell: a
    // clock wider than its window is drawn left of it, at a negative x.
    WORD shown;

    SpriteImage(LPCSTR name, BYTE key);
    ~SpriteImage();
    SpriteImage(const SpriteImage&) = delete;
    SpriteImage& operator=(const SpriteImage&) = delete;

    // Draws at (x, y), lists the whole requested rectangle, remembers it.
    void Show(int16_t x, int16_t y);
    // Restores background over the last shown rectangle and forgets it.
    void Erase(BackgroundImage& background);
    // Forgets the last shown rectangle without restoring it: the screen it
    // was drawn on is gone.
    void Forget();
};
