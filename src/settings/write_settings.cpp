// WriteSettings: the fourteen lines of tindo.ini. They go to a new file first,
// which replaces tindo.ini only once every byte is on the disk, so a failure
// part-way never costs the user the settings they had.
#include <cstring>

#include "src/diag/diag.h"
#include "src/settings/settings.h"

namespace {

constexpr const char* FileName = "tindo.ini";
constexpr const char* NewFileSuffix = ".new";
constexpr int16_t MessageNoWindowsDirectory = 1;
constexpr int16_t MessageCannotSave = 100;

bool WriteLines(HFILE file) {
    char line[256];
    bool written = true;
    auto put = [&](int16_t length) {
        written = written && _lwrite(file, line, static_cast<UINT>(length)) == static_cast<UINT>(length);
    };
    put(wsprintf(line, "[Main]\r\n"));
    put(wsprintf(line, "InstallDir = %s\r\n", Settings.InstallDir));
    put(wsprintf(line, "Language = %s\r\n", Settings.Language));
    put(wsprintf(line, "Sound = %u\r\n", Settings.Sound));
    put(wsprintf(line, "FrequencyTest = %d\r\n", Settings.FrequencyTest));
    put(wsprintf(line, "DebugFlag = %u\r\n", Settings.DebugFlag ? 1 : 0));
    put(wsprintf(line, "PasswordOn = %u\r\n", Settings.PasswordOn ? 1 : 0));
    put(wsprintf(line, "Password = %s\r\n", Settings.Password));
    put(wsprintf(line, "AlarmHrs = %d\r\n", Settings.AlarmHrs));
    put(wsprintf(line, "AlarmMins = %d\r\n", Settings.AlarmMins));
    put(wsprintf(line, "AlarmOn = %d\r\n", Settings.AlarmOn));
    put(wsprintf(line, "MoveClock = %d\r\n", Settings.MoveClock));
    put(wsprintf(line, "SoundOff = %d\r\n", Settings.SoundOff));
    put(wsprintf(line, "KeysPermitted = %d\r\n", Settings.KeysPermitted));
    return written;
}

}  // namespace

void WriteSettings() {
    char path[256 + 16];
    UINT length = GetWindowsDirectory(path, 256);
    // A length beyond the buffer means the path did not fit: no usable directory.
    if (length == 0 || length >= 256) {
        ShowMessage(MessageNoWindowsDirectory);
        return;
    }
    if (path[length - 1] != '\\') std::strcat(path, "\\");
    std::strcat(path, FileName);
    char newPath[sizeof path + 8];
    std::strcpy(newPath, path);
    std::strcat(newPath, NewFileSuffix);

    OFSTRUCT info;
    HFILE file = OpenFile(newPath, &info, OF_CREATE | OF_WRITE);
    if (file == HFILE_ERROR) {
        ShowMessage(MessageCannotSave);
        return;
    }
    bool written = WriteLines(file);
    bool durable = _lclose(file) != HFILE_ERROR;
    if (!written || !durable || !MoveFileReplace(newPath, path)) {
        OpenFile(newPath, &info, OF_DELETE);
        ShowMessage(MessageCannotSave);
    }
}
