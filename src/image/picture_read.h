// Inside the image room: reading a picture with the reason of a refusal, so
// that the loader can tell the user which file it passed over and why.
#pragma once

#include <cstddef>

#include "win16/windows.h"

namespace image {

// What a picture must be beyond being readable: the background and the
// sprite draw bytes as pixels and so take only 8-bit uncompressed pictures.
enum class Depth { Any, EightBit };

struct Refusal {
    char text[160];
};

// Writes the reason and answers false.
[[gnu::format(printf, 2, 3)]] bool Refuse(Refusal* why, const char* format, ...);

// What kind of file other than a BMP picture its first bytes show ("a PNG
// picture"), or nullptr when they show none.
const char* ForeignFileKind(const BYTE* first, WORD count);

// The size of an open file (or resource), its position left where it was;
// -1 when it cannot be told.
LONG FileSize(HFILE file);

// ReadDibHeader, refusing headers that the rest could not use safely.
HGLOBAL ReadCheckedDibHeader(HFILE file, Depth depth, Refusal* why);
// The whole picture from the file's current position, or 0 with the reason.
HGLOBAL ReadPicture(HFILE file, Depth depth, Refusal* why);
// LoadDib for pictures of the given depth: a refused installation file is
// reported on standard error and the built-in picture of the name is taken.
HGLOBAL LoadPicture(LPCSTR name, Depth depth);

// The picture LoadPicture would take for the name, read again without a
// word and without the kept copies; where says "the picture file PATH" or
// "the built-in picture NAME".
HGLOBAL FindPictureQuietly(LPCSTR name, Depth depth, char* where, size_t size);

// A new block holding the kept picture of the name (KeepPicture); found
// tells whether the name is kept, the block may still be 0 when it was
// neither a file nor a built-in picture, or when memory ran out.
HGLOBAL KeptPictureCopy(LPCSTR name, bool* found);
// The kept picture's own block, to be read and never freed; 0 as above.
HGLOBAL KeptPictureBlock(LPCSTR name, bool* found);

// The rows of a picture, whatever their order.
int16_t PictureRows(const BITMAPINFOHEADER* header);
// Bytes of pixels a picture's rows take: its row length times its rows.
DWORD PixelArea(const BITMAPINFOHEADER* header);
// The first pixel byte of a block whose header says how many colours it holds.
const BYTE* PictureBits(const BITMAPINFOHEADER* header);
BYTE* PictureBits(BITMAPINFOHEADER* header);

// The first 256 colours of a loaded picture, black past the end of a shorter table.
void CopyColourTable(const BITMAPINFOHEADER* picture, RGBQUAD* colours);

}  // namespace image
