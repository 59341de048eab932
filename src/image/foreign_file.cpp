// Telling what a file is that does not begin as a BMP picture, from its
// first bytes: a user who saved the picture in another format, or who has
// an OS/2 file of several pictures, learns that rather than a puzzle about
// header sizes.
#include <cstring>

#include "src/image/picture_read.h"

namespace {

struct Signature {
    const char* bytes;
    WORD length;
    const char* what;
};

const Signature Signatures[] = {
    {"\x89PNG\r\n\x1A\n", 8, "a PNG picture"},
    {"\xFF\xD8\xFF", 3, "a JPEG picture"},
    {"GIF8", 4, "a GIF picture"},
    {"II*\0", 4, "a TIFF picture"},
    {"MM\0*", 4, "a TIFF picture"},
    {"BA", 2, "an OS/2 bitmap array, a file of several pictures"},
    {"CI", 2, "an OS/2 colour icon"},
    {"CP", 2, "an OS/2 colour pointer"},
    {"IC", 2, "an OS/2 icon"},
    {"PT", 2, "an OS/2 pointer"},
};

}  // namespace

const char* image::ForeignFileKind(const BYTE* first, WORD count) {
    for (const Signature& signature : Signatures) {
        if (count >= signature.length && std::memcmp(first, signature.bytes, signature.length) == 0) {
            return signature.what;
        }
    }
    return nullptr;
}
