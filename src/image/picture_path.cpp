// Where a picture file is looked for: the installation directory, unless
// the name is already a rooted or drive path.
#include <cstdio>

#include "src/image/image.h"
#include "src/settings/settings.h"

namespace {

// Room for InstallDir, the backslash and a name as long again.
char PicturePath[2 * sizeof Settings.InstallDir + 1];

}  // namespace

LPSTR ResolvePicturePath(LPCSTR name) {
    bool asWritten = name[0] == '\\' || (name[0] != '\0' && name[1] == ':');
    int length = asWritten ? std::snprintf(PicturePath, sizeof PicturePath, "%s", name)
                           : std::snprintf(PicturePath, sizeof PicturePath, "%s\\%s", Settings.InstallDir, name);
    // A cut path could name another file; an empty one names none.
    if (length < 0 || static_cast<size_t>(length) >= sizeof PicturePath) PicturePath[0] = '\0';
    return PicturePath;
}

HFILE OpenInstallFile(LPCSTR name, OFSTRUCT* ofstruct, UINT mode) {
    return OpenFile(ResolvePicturePath(name), ofstruct, mode);
}
