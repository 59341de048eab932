/*
 * Picture functions whose bodies do no work: the loaders ignore their arguments and return null or
 * HFILE_ERROR, and the blitters and frame functions write nothing. DibStride alone computes a
 * result from its arguments. Both picture objects start with valid at 0 and acquire no memory, so
 * their destructors release nothing.
 */
#include "src/image/image.h"

const RGBQUAD DefaultColours[16] = {};
// Rounds the bits of a row up to a multiple of 32, then turns them into bytes: width 5 at 8 bits
// gives 40 + 31 = 71, masked to 64, so 8 bytes.
WORD DibStride(int16_t width, int16_t bitCount) { return WORD(((WORD(width) * WORD(bitCount) + 31) & ~31) / 8); }
WORD DibColourCount(const BITMAPINFOHEADER*) { return 0; }
LPSTR ResolvePicturePath(LPCSTR) { static char path[128]; return path; }
HFILE OpenInstallFile(LPCSTR, OFSTRUCT*, UINT) { return HFILE_ERROR; }
HGLOBAL ReadDibHeader(HFILE) { return HGLOBAL(); }
HGLOBAL LoadDib(LPCSTR) { return HGLOBAL(); }
BITMAPINFOHEADER* LoadDibLocked(LPCSTR) { return nullptr; }
HGLOBAL CreateBlankDib(int16_t, int16_t, int16_t) { return HGLOBAL(); }
void TransparentBlit(BYTE*, const BYTE*, DWORD, DWORD, LONG, LONG, WORD) {}
void OpaqueBlit(BYTE*, const BYTE*, DWORD, DWORD, LONG, LONG) {}
void DrawDibTransparent(const BITMAPINFOHEADER*, BYTE*, int16_t, int16_t, const BYTE*, const BITMAPINFOHEADER*, BYTE) {}
void CopyDibRect(const BITMAPINFOHEADER*, BYTE*, const BYTE*, const BITMAPINFOHEADER*, int16_t, int16_t, int16_t,
                 int16_t) {}
void DrawSpriteToFrame(const BITMAPINFOHEADER*, int16_t, int16_t, BYTE) {}
void CopyRectToFrame(const BITMAPINFOHEADER*, int16_t, int16_t, int16_t, int16_t) {}
BackgroundImage::BackgroundImage(LPCSTR, int16_t, int16_t, WORD) : dib(), lockedDib(), pictureWidth(), pictureHeight(), width(), height(), colours(), valid() {}
BackgroundImage::~BackgroundImage() {}
void BackgroundImage::RestoreAll() {}
void BackgroundImage::Restore(int16_t, int16_t, int16_t, int16_t) {}
SpriteImage::SpriteImage(LPCSTR, BYTE k) : dib(), lockedDib(), key(k), width(), height(), lastX(-1), lastY(), colours(), valid() {}
SpriteImage::~SpriteImage() {}
void SpriteImage::Show(int16_t, int16_t) {}
void SpriteImage::Erase(BackgroundImage&) {}
