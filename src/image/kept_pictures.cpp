// Pictures read once at start-up and kept for the run. The alarm's pictures
// are made only when an alarm shows in colour, perhaps hours later; a file
// removed or replaced in between (an upgrade, an edit half saved) must not
// change what that alarm shows, nor put a new file's faults on the screen
// without the saver having said so when it started.
#include <cstring>

#include "src/image/image.h"
#include "src/image/picture_read.h"
#include "src/settings/settings.h"

namespace {

struct KeptPicture {
    char path[2 * sizeof Settings.InstallDir + 1];  // as ResolvePicturePath gave it
    HGLOBAL block;  // 0: neither a file nor a built-in picture
    bool used;
};

constexpr int KeptCount = 4;  // as many as the saver has pictures
KeptPicture kept[KeptCount];

KeptPicture* Find(LPCSTR name) {
    LPCSTR path = ResolvePicturePath(name);
    for (KeptPicture& picture : kept) {
        if (picture.used && std::strcmp(picture.path, path) == 0) return &picture;
    }
    return nullptr;
}

}  // namespace

void KeepPicture(LPCSTR name) {
    KeptPicture* slot = Find(name);
    if (slot) {
        if (slot->block) GlobalFree(slot->block);
    } else {
        for (KeptPicture& picture : kept) {
            if (!picture.used) {
                slot = &picture;
                break;
            }
        }
        if (!slot) return;
    }
    slot->used = false;
    HGLOBAL block = image::LoadPicture(name, image::Depth::EightBit);
    std::strncpy(slot->path, ResolvePicturePath(name), sizeof slot->path - 1);
    slot->path[sizeof slot->path - 1] = 0;
    slot->block = block;
    slot->used = true;
}

void ForgetKeptPictures() {
    for (KeptPicture& picture : kept) {
        if (picture.used && picture.block) GlobalFree(picture.block);
        picture = KeptPicture{};
    }
}

HGLOBAL image::KeptPictureBlock(LPCSTR name, bool* found) {
    const KeptPicture* picture = Find(name);
    *found = picture != nullptr;
    return picture ? picture->block : HGLOBAL();
}

HGLOBAL image::KeptPictureCopy(LPCSTR name, bool* found) {
    HGLOBAL block = KeptPictureBlock(name, found);
    if (!block) return HGLOBAL();
    DWORD size = GlobalSize(block);
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy) return HGLOBAL();
    const void* from = GlobalLock(block);
    std::memcpy(GlobalLock(copy), from, size);
    GlobalUnlock(copy);
    GlobalUnlock(block);
    return copy;
}
