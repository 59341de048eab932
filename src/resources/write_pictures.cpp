// Writes the built-in pictures out as ordinary picture files, for a user to
// edit and place in the installation directory.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "src/resources/resources.h"
#include "win16/windows.h"

namespace {

// Each name is both the key the bitmap is looked up by and the name of the file written.
const char* const PictureNames[] = {"b.bmp", "clock.bmp", "balarm.bmp", "clock2.bmp"};

// Appends the lowest byte first, whatever the machine's own order: 0x0436 in 4 bytes goes out as
// 36 04 00 00.
void PutLittle(std::vector<BYTE>& out, DWORD value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<BYTE>(value >> (8 * i)));
}

// Each byte is widened before its shift, so a top byte of 0x80 or more does not run into the sign
// bit of an int.
DWORD Little32(const BYTE* at) { return DWORD{at[0]} | DWORD{at[1]} << 8 | DWORD{at[2]} << 16 | DWORD{at[3]} << 24; }

// The 14-byte file header a picture file starts with; a resource lacks it.
std::vector<BYTE> PictureFile(const BYTE* dib, DWORD size) {
    std::vector<BYTE> file;
    // Offset 32 is the header's colour count. Reading it needs at least 36 bytes, which the
    // caller's test for 40 guarantees.
    const DWORD headerSize = Little32(dib), colours = Little32(dib + 32);
    file.push_back('B');
    file.push_back('M');
    PutLittle(file, 14 + size, 4);
    PutLittle(file, 0, 4);
    // Where the pixels start, past both headers and the colour table: a 40-byte header with 256
    // colours gives 14 + 40 + 1024 = 1078.
    PutLittle(file, 14 + headerSize + 4 * colours, 4);
    file.insert(file.end(), dib, dib + size);
    return file;
}

bool WriteFile(const std::string& path, const std::vector<BYTE>& bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The close comes first in the test so that it happens even after a short write; it can also
    // fail itself, when buffered bytes are flushed.
    return std::fclose(out) == 0 && written;
}

}  // namespace

int WritePictures(const char* directory) {
    std::error_code made;
    // A directory that already exists is no error here.
    std::filesystem::create_directories(directory, made);
    if (made) {
        std::fprintf(stderr, "tindo: cannot make the directory %s: %s\n", directory, made.message().c_str());
        return 1;
    }
    // The first failure ends the run, and pictures written before it stay.
    for (const char* name : PictureNames) {
        HRSRC found = FindResource(HINSTANCE(1), name, RT_BITMAP);
        const DWORD size = SizeofResource(HINSTANCE(1), found);
        // The loaded copy goes as soon as the file's bytes are made from it.
        HGLOBAL loaded = LoadResource(HINSTANCE(1), found);
        const BYTE* dib = static_cast<const BYTE*>(LockResource(loaded));
        // An empty result stands for a picture that is absent or too short to hold its header.
        const std::vector<BYTE> file = dib != nullptr && size >= 40 ? PictureFile(dib, size) : std::vector<BYTE>();
        FreeResource(loaded);
        const std::string path = (std::filesystem::path(directory) / name).string();
        if (file.empty()) {
            std::fprintf(stderr, "tindo: the program holds no picture %s\n", name);
            return 1;
        }
        // Cleared so that an earlier call's error is not reported as the reason for this one.
        errno = 0;
        if (!WriteFile(path, file)) {
            std::fprintf(stderr, "tindo: cannot write %s: %s\n", path.c_str(),
                         errno ? std::strerror(errno) : "write failed");
            return 1;
        }
        std::printf("wrote %s\n", path.c_str());
    }
    return 0;
}
