// Telling what a file is that does not begin as a BMP picture, from its
// first bytes: a user who saved the picture in another format, or who has
// an OS/2 file of several pictures, learns that rather than a puzzle about
// header sizes.
#include <cstring>
#include <iterator>

#include "src/image/picture_read.h"

namespace {

struct Signature {
    const char* bytes;
    WORD length;
    const char* what;
};

constexpr const char* SaveAsBmp = "not a BMP file (save it as an uncompressed 8-bit BMP)";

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

bool image::RefuseForeignFile(const BYTE* first, WORD count, Refusal* why) {
    for (const Signature& signature : Signatures) {
        if (count >= signature.length && std::memcmp(first, signature.bytes, signature.length) == 0) {
            return Refuse(why, "it is %s, %s", signature.what, SaveAsBmp);
        }
    }
    return Refuse(why, "it is not a BMP file: it begins neither with \"BM\" nor with a picture header");
}
