// Loading a picture into a DIB block: the installation directory's file
// first, the program's own BITMAP resource of the same name after.
#include <cstdio>

#include "src/diag/diag.h"
#include "src/image/image.h"
#include "src/image/picture_read.h"

namespace {

constexpr UINT DosFileNotFound = 2;
constexpr UINT DosPathNotFound = 3;

// The bytes the file still holds after its current position.
DWORD BytesLeft(HFILE file) {
    LONG here = _llseek(file, 0, 1);
    LONG end = image::FileSize(file);
    return (here < 0 || end < here) ? 0 : DWORD(end - here);
}

const char* Instead(LPCSTR name) {
    return FindResource(Instance, name, RT_BITMAP) ? "the built-in picture of that name is shown instead"
                                                   : "there is no built-in picture of that name";
}

// The program's BITMAP resource of the name; 0 with read telling whether
// there was one to read and why holding the reason.
HGLOBAL ReadResourcePicture(LPCSTR name, image::Depth depth, bool* read, image::Refusal* why) {
    *read = false;
    HRSRC resource = FindResource(Instance, name, RT_BITMAP);
    if (!resource) return HGLOBAL();
    HFILE file = AccessResource(Instance, resource);
    if (file == HFILE_ERROR) return HGLOBAL();
    *read = true;
    HGLOBAL block = image::ReadPicture(file, depth, why);
    _lclose(file);
    return block;
}

HGLOBAL LoadResourcePicture(LPCSTR name, image::Depth depth) {
    bool read = false;
    image::Refusal why;
    HGLOBAL block = ReadResourcePicture(name, depth, &read, &why);
    if (!block && read) std::fprintf(stderr, "tindo: the built-in picture %s is refused: %s\n", name, why.text);
    return block;
}

}  // namespace

HGLOBAL image::ReadPicture(HFILE file, Depth depth, Refusal* why) {
    HGLOBAL block = ReadCheckedDibHeader(file, depth, why);
    if (!block) return HGLOBAL();
    const BITMAPINFOHEADER* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(block));
    DWORD offset = header->biSize + 4u * DibColourCount(header);
    DWORD area = PixelArea(header);
    // An uncompressed picture's rows say how many bytes it has: programs
    // write biSizeImage small, large or wrong, and readers take it as a hint.
    DWORD wanted = header->biCompression == BI_RGB ? area : header->biSizeImage;
    GlobalUnlock(block);

    // Never more room than the file can fill, so that a header promising
    // gigabytes costs nothing; the block then says how many bytes it holds.
    DWORD left = BytesLeft(file);
    DWORD pixels = wanted < left ? wanted : left;
    if (pixels < area) {
        GlobalFree(block);
        image::Refuse(why, "its pixels need %lu bytes but it holds %lu", (unsigned long)area, (unsigned long)pixels);
        return HGLOBAL();
    }
    HGLOBAL larger = GlobalReAlloc(block, offset + pixels, GMEM_MOVEABLE);
    if (!larger) {
        GlobalFree(block);
        image::Refuse(why, "there is no memory for its %lu bytes of pixels", (unsigned long)pixels);
        return HGLOBAL();
    }
    BYTE* bytes = static_cast<BYTE*>(GlobalLock(larger));
    LONG got = _hread(file, bytes + offset, LONG(pixels));
    reinterpret_cast<BITMAPINFOHEADER*>(bytes)->biSizeImage = got < 0 ? 0 : DWORD(got);
    GlobalUnlock(larger);
    if (got < 0 || DWORD(got) < area) {
        GlobalFree(larger);
        image::Refuse(why, "its pixels need %lu bytes but only %ld could be read", (unsigned long)area, long(got));
        return HGLOBAL();
    }
    return larger;
}

HGLOBAL image::LoadPicture(LPCSTR name, Depth depth) {
    bool kept = false;
    if (depth == Depth::EightBit) {
        HGLOBAL copy = KeptPictureCopy(name, &kept);
        if (kept) return copy;
    }
    OFSTRUCT ofstruct;
    HFILE file = OpenInstallFile(name, &ofstruct, OF_READ);
    if (file != HFILE_ERROR) {
        Refusal why;
        HGLOBAL block = ReadPicture(file, depth, &why);
        _lclose(file);
        if (block) return block;
        std::fprintf(stderr, "tindo: the picture file %s is refused: %s; %s\n", ofstruct.szPathName, why.text,
                     Instead(name));
    } else if (ofstruct.nErrCode != DosFileNotFound && ofstruct.nErrCode != DosPathNotFound) {
        std::fprintf(stderr, "tindo: the picture file %s cannot be opened (DOS error %u); %s\n", ofstruct.szPathName,
                     unsigned(ofstruct.nErrCode), Instead(name));
    }
    return LoadResourcePicture(name, depth);
}

HGLOBAL image::FindPictureQuietly(LPCSTR name, Depth depth, char* where, size_t size) {
    OFSTRUCT ofstruct;
    Refusal why;
    HFILE file = OpenInstallFile(name, &ofstruct, OF_READ);
    if (file != HFILE_ERROR) {
        HGLOBAL block = ReadPicture(file, depth, &why);
        _lclose(file);
        if (block) {
            std::snprintf(where, size, "the picture file %s", ofstruct.szPathName);
            return block;
        }
    }
    std::snprintf(where, size, "the built-in picture %s", name);
    bool read = false;
    return ReadResourcePicture(name, depth, &read, &why);
}

HGLOBAL LoadDib(LPCSTR name) { return image::LoadPicture(name, image::Depth::Any); }

BITMAPINFOHEADER* LoadDibLocked(LPCSTR name) {
    HGLOBAL block = LoadDib(name);
    return block ? static_cast<BITMAPINFOHEADER*>(GlobalLock(block)) : nullptr;
}
