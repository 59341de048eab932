// Writes the fuzzers' starting corpora, made from the program's own
// resources: small pictures cut from the built-in ones in each header form
// the loader knows, the built-in beep and shorter variants of it, tindo.ini
// as WriteSettings writes it and as a person might edit it, and keystrokes
// for the configuration dialog.
//   make_seeds DIR   writes DIR/picture, DIR/wave, DIR/profile, DIR/edit_box
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "src/resources/resources.h"
#include "src/settings/settings.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Appends the low size bytes of value, lowest byte first whatever the machine's own order. A
// negative number cast to uint32_t keeps its two's complement form, so -13 in 4 bytes becomes F3
// FF FF FF.
void Put(Bytes& out, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The reverse of Put: starts at the last byte so that the first ends up lowest, 28 00 00 00 giving
// 40. It checks no bounds; the caller must know that size bytes are there.
uint32_t Get(const uint8_t* at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

// Returns a copy, which stays valid after FreeResource. The lookup relies on main having called
// RegisterProgramResources; a missing resource ends the run with exit code 1, so callers need no
// check.
Bytes Resource(const char* name, LPCSTR type) {
    HRSRC found = FindResource(HINSTANCE(1), name, type);
    HGLOBAL loaded = LoadResource(HINSTANCE(1), found);
    const auto* data = static_cast<const uint8_t*>(LockResource(loaded));
    if (!data) {
        std::fprintf(stderr, "make_seeds: the program holds no %s\n", name);
        std::exit(1);
    }
    Bytes bytes(data, data + SizeofResource(HINSTANCE(1), found));
    FreeResource(loaded);
    return bytes;
}

// Creates the directory if needed and replaces a seed left by an earlier run. Binary mode matters
// for the text seeds too, whose mix of \n and \r\n must reach the disk as written.
void Write(const fs::path& dir, const std::string& name, const Bytes& bytes) {
    fs::create_directories(dir);
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "make_seeds: cannot write %s\n", (dir / name).c_str());
        std::exit(1);
    }
}

void Write(const fs::path& dir, const std::string& name, const std::string& text) {
    // The length comes from the string, not from a terminator, so keystroke seeds may contain zero
    // bytes.
    Write(dir, name, Bytes(text.begin(), text.end()));
}

// A built-in 8-bit picture: its colours and its pixels in screen order.
struct Picture {
    std::vector<uint32_t> colours;  // RGBQUAD as little-endian words
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // row 0 at the top

    // Expects a bottom-up 8-bit DIB with no file header and a header long enough to hold biClrUsed
    // at offset 32. The pixels begin right after the colour table, so a wrong count would shift
    // the whole picture.
    explicit Picture(const Bytes& dib) {
        const uint32_t headerSize = Get(&dib[0], 4);
        width = int(Get(&dib[4], 4));
        height = int(Get(&dib[8], 4));
        uint32_t count = Get(&dib[32], 4);
        // Zero in biClrUsed means the full table, which is 256 entries at 8 bits.
        if (count == 0) count = 256;
        for (uint32_t i = 0; i < count; ++i) colours.push_back(Get(&dib[headerSize + 4 * i], 4));
        const uint8_t* bits = &dib[headerSize + 4 * count];
        // Stored rows are padded to a multiple of 4 bytes, so a width of 33 takes 36; only the
        // first width bytes of each row are kept.
        const int stride = (width + 3) & ~3;
        for (int y = 0; y < height; ++y) {
            const uint8_t* row = bits + size_t(height - 1 - y) * stride;
            pixels.insert(pixels.end(), row, row + width);
        }
    }
    // No range check: a rectangle given to Cut must lie wholly inside the picture.
    uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// How a small cut of a picture is stored.
struct Form {
    // Becomes the end of the seed's file name, so it must differ from form to form.
    const char* name;
    int bitCount = 8;
    bool fileHeader = true;
    // Rows are stored from the top down, which the header shows by a negative height.
    bool topDown = false;
    bool core = false;         // a 12-byte header and colour triples
    uint32_t headerSize = 40;  // more than 40: a longer header of a later form; 16: OS/2 2.x
    uint32_t colours = 256;    // entries written, and named in biClrUsed unless clrUsedZero
    bool clrUsedZero = false;
    bool sizeImageZero = false;
};

// Builds the pixel rows first, because the headers need their total size, then joins file header,
// info header, colour table and rows. Below 24 bits the colours are not matched again: indices are
// merely folded to fit, so the cut may look wrong but stays well formed.
Bytes Cut(const Picture& picture, int left, int top, int width, int height, const Form& form) {
    // Rounds a row up to whole 32-bit words: 15 pixels at 4 bits are 60 bits, stored as 64, or 8
    // bytes.
    const int stride = ((width * form.bitCount + 31) & ~31) / 8;
    // The zero fill supplies the row padding and lets the 4-bit and 1-bit cases OR their pixels
    // in.
    Bytes bits(size_t(stride) * height, 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &bits[size_t(form.topDown ? y : height - 1 - y) * stride];
        for (int x = 0; x < width; ++x) {
            const uint8_t index = picture.At(left + x, top + y);
            const uint32_t rgb = picture.colours[index];
            switch (form.bitCount) {
                case 24:
                    row[3 * x] = uint8_t(rgb);
                    row[3 * x + 1] = uint8_t(rgb >> 8);
                    row[3 * x + 2] = uint8_t(rgb >> 16);
                    break;
                case 4:
                    // Two pixels share a byte, the left one in the high half: indices 1 and 2 give
                    // 0x12.
                    row[x / 2] = uint8_t(row[x / 2] | (index & 15) << (x % 2 ? 0 : 4));
                    break;
                case 1:
                    // The leftmost pixel is the highest bit: x = 10 sets 0x20 in the row's second
                    // byte.
                    if (index & 1) row[x / 8] = uint8_t(row[x / 8] | 0x80 >> (x % 8));
                    break;
                default:
                    // Keeps indices inside a shortened table: with 16 colours, index 200 becomes
                    // 8.
                    row[x] = form.colours < 256 ? uint8_t(index % form.colours) : index;
            }
        }
    }
    Bytes info;
    // 24-bit pixels hold their own colour, so no table is written and biClrUsed is 0.
    const uint32_t colours = form.bitCount > 8 ? 0 : form.colours;
    if (form.core) {
        Put(info, 12, 4);
        Put(info, uint32_t(width), 2);
        Put(info, uint32_t(form.topDown ? -height : height), 2);
        Put(info, 1, 2);
        Put(info, uint32_t(form.bitCount), 2);
    } else {
        Put(info, form.headerSize, 4);
        Put(info, uint32_t(width), 4);
        Put(info, uint32_t(form.topDown ? -height : height), 4);
        Put(info, 1, 2);
        Put(info, uint32_t(form.bitCount), 2);
        Put(info, 0, 4);  // BI_RGB
        Put(info, form.sizeImageZero ? 0 : uint32_t(bits.size()), 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, form.clrUsedZero ? 0 : colours, 4);
        Put(info, 0, 4);
        // Pads a longer header with zeros or cuts a shorter one. At 16 bytes just size, width,
        // height, planes and bit count remain. This must come before the colour table is appended,
        // which would otherwise be cut or displaced.
        info.resize(form.headerSize, 0);
    }
    // A core table drops the fourth byte of each entry. The index wraps round if the picture has
    // fewer colours than the form asks for.
    for (uint32_t i = 0; i < colours; ++i) Put(info, picture.colours[i % picture.colours.size()], form.core ? 3 : 4);
    Bytes file;
    if (form.fileHeader) {
        Put(file, 0x4D42, 2);
        // The whole file's size, then below the offset of the pixels. A 15 by 13 cut at 24 bits
        // has 48-byte rows: 14 + 40 + 624 = 678, with the pixels at 54.
        Put(file, uint32_t(14 + info.size() + bits.size()), 4);
        Put(file, 0, 4);
        Put(file, uint32_t(14 + info.size()), 4);
    }
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), bits.begin(), bits.end());
    return file;
}

void WritePictureSeeds(const fs::path& dir) {
    // The values follow the order of Form's fields. A form with clrUsedZero must write the full
    // table for its bit count, 256 or 16 entries, since that is what a zero count stands for.
    const Form forms[] = {
        {"file"},
        {"resource", 8, false},
        {"top-down", 8, true, true},
        {"image-size-0", 8, true, false, false, 40, 256, true, true},
        {"16-colours", 8, true, false, false, 40, 16},
        {"long-header", 8, true, false, false, 108},
        {"os2-header", 8, true, false, false, 16},
        {"core-4-bit", 4, true, false, true, 12, 16},
        {"core-8-bit", 8, false, false, true, 12, 256},
        {"4-bit", 4, true, false, false, 40, 16, true},
        {"1-bit", 1, true, false, false, 40, 2},
        {"24-bit", 24},
    };
    // The widths 15, 33, 9 and 4 leave 1, 3, 3 and 0 bytes of padding in an 8-bit row.
    struct Source {
        const char* name;
        int left, top, width, height;
    } sources[] = {{"CLOCK.BMP", 172, 170, 15, 13}, {"B.BMP", 300, 220, 33, 7}, {"CLOCK2.BMP", 0, 0, 9, 40},
                   {"BALARM.BMP", 318, 238, 4, 4}};
    for (const Source& source : sources) {
        const Picture picture(Resource(source.name, RT_BITMAP));
        for (const Form& form : forms) {
            Write(dir, std::string(source.name) + "-" + form.name,
                  Cut(picture, source.left, source.top, source.width, source.height, form));
        }
    }
}

// A RIFF WAVE image of the given PCM format, with chunks of its own before the data.
Bytes Wave(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& samples, const Bytes& before) {
    Bytes body;
    for (char c : std::string("WAVEfmt ")) body.push_back(uint8_t(c));
    Put(body, 16, 4);
    Put(body, 1, 2);
    Put(body, channels, 2);
    Put(body, rate, 4);
    Put(body, rate * channels * bits / 8, 4);
    Put(body, uint32_t(channels * bits / 8), 2);
    Put(body, bits, 2);
    body.insert(body.end(), before.begin(), before.end());
    for (char c : std::string("data")) body.push_back(uint8_t(c));
    Put(body, uint32_t(samples.size()), 4);
    body.insert(body.end(), samples.begin(), samples.end());
    // Chunks start at even offsets. The pad byte is left out of the data chunk's size but counted
    // in RIFF's: 301 sample bytes with nothing before them give 301 and 338.
    if (samples.size() % 2) body.push_back(0);
    Bytes image;
    for (char c : std::string("RIFF")) image.push_back(uint8_t(c));
    Put(image, uint32_t(body.size()), 4);
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

void WriteWaveSeeds(const fs::path& dir) {
    const Bytes beep = Resource("BEEP.WAV", "WAVE");
    Write(dir, "beep", beep);
    // The beep's format and its first samples, in the forms a sound file may take.
    const uint16_t channels = uint16_t(Get(&beep[22], 2));
    // These fixed offsets hold only if the fmt chunk comes first, with its contents starting at
    // byte 20.
    const uint32_t rate = Get(&beep[24], 4);
    const uint16_t bits = uint16_t(Get(&beep[34], 2));
    Bytes samples;
    // Walks the chunks from behind "WAVE", adding 8 for each header and rounding odd sizes up: a
    // chunk of size 5 takes 14 bytes.
    for (size_t at = 12; at + 8 <= beep.size(); at += 8 + ((Get(&beep[at + 4], 4) + 1) & ~1u)) {
        if (std::memcmp(&beep[at], "data", 4) == 0) {
            // An odd number of bytes, so that the short seeds end in a pad byte. The data chunk
            // must hold at least 301.
            samples.assign(beep.begin() + long(at + 8), beep.begin() + long(at + 8 + 301));
            break;
        }
    }
    // The size of 5 covers INFO and x; the last zero is padding. A reader that does not round up
    // would miss the data chunk after it.
    Bytes list = {'L', 'I', 'S', 'T', 5, 0, 0, 0, 'I', 'N', 'F', 'O', 'x', 0};
    Write(dir, "beep-short", Wave(channels, rate, bits, samples, {}));
    Write(dir, "beep-short-list", Wave(channels, rate, bits, samples, list));
    Bytes wide;
    for (uint8_t s : samples) {
        // Unsigned 8-bit samples rest at 128, signed 16-bit ones at 0: 200 becomes 72 * 256 =
        // 18432. The loop below stores each value twice, for left and right.
        const uint16_t v = uint16_t((s - 128) << 8);
        for (int c = 0; c < 2; ++c) Put(wide, v, 2);
    }
    Write(dir, "beep-short-16-bit-stereo", Wave(2, 22050, 16, wide, {}));
}

void WriteProfileSeeds(const fs::path& dir) {
    // tindo.ini as the saver writes it, from the defaults and from odd settings.
    const fs::path windows = fs::temp_directory_path() / ("tindo-seeds-" + std::to_string(getpid()));
    fs::create_directories(windows);
    // Must come before ReadSettings, so that the defaults come from an empty directory and
    // WriteSettings leaves the user's own tindo.ini alone.
    setenv("TINDO_WINDIR", windows.c_str(), 1);
    ReadSettings();
    WriteSettings();
    fs::copy_file(windows / "tindo.ini", dir / "written-defaults", fs::copy_options::overwrite_existing);
    std::snprintf(Settings.Language, sizeof Settings.Language, "deu");
    std::snprintf(Settings.Password, sizeof Settings.Password, "OQWJ");
    // Values beyond plain on and off or a clock's range, to get signs, large numbers and flags
    // other than 0 and 1 through WriteSettings.
    Settings.PasswordOn = 7;
    Settings.AlarmHrs = -5;
    Settings.AlarmMins = 75;
    Settings.AlarmOn = 7;
    Settings.MoveClock = 1;
    Settings.FrequencyTest = -32768;
    Settings.Sound = 65535;
    WriteSettings();
    fs::copy_file(windows / "tindo.ini", dir / "written-odd", fs::copy_options::overwrite_existing);
    fs::remove_all(windows);
    // As a person might edit it.
    Write(dir, "edited",
          "; my saver\n[Other]\nAlarmHrs=3\n\n  [ main ]  \r\n  alarmhrs   =   23  \r\nALARMMINS=+59\n"
          "AlarmHrs=4\nLanguage= Cymraeg \nInstallDir=d:\\pictures\\tindo\nDebugFlag=7\r\nKeysPermitted\n"
          "=1\nSoundOff=-0\n[Intl]\nsLanguage=fra");
    Write(dir, "win-ini", "[windows]\r\nScreenSaveActive=1\r\n[Intl]\r\nsLanguage=esp\r\niCountry=34\r\n");
}

void WriteEditBoxSeeds(const fs::path& dir) {
    using namespace std::string_literals;
    // Byte 6 is Tab, 7 Shift+Tab, 8 Enter, 9 Esc, 10 Space, 0 Backspace,
    // 1 Delete, 2 Home, 3 End, 4 Left, 5 Right; 30 and 31 click at the next
    // byte's distance from the box's left edge, where 0 is its border.
    Write(dir, "hours-and-minutes", "12\x06"s + "30\x08"s);
    // The s suffix keeps the zero byte, Backspace, which would end a plain C string. If the box
    // takes every character, 7pm loses its 7 to Backspace and its p to Delete, and ends as mx.
    Write(dir, "edit-keys", "7pm\x04\x04\x00\x02\x01\x03x\x05\x08"s);
    Write(dir, "tab-round", "\x06\x06\x06\x0a\x06\x0a\x07\x07\x07\x0a\x09"s);
    // The byte after a click is its distance, not a key: \x05 here is 5 pixels into the hours box,
    // not Right.
    Write(dir, "clicks", "123456789\x1e\x05Z\x1f\x04-5\x08"s);
    Write(dir, "long", "-32768999999999999999999\x02\x05\x05\x00\x03\x00\x08"s);
    Write(dir, "high-bytes", "\xe9t\xe9\x7f\xff\x80 \x08"s);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    FreshHeadlessHost();
    RegisterProgramResources();
    const fs::path dir = argv[1];
    WritePictureSeeds(dir / "picture");
    WriteWaveSeeds(dir / "wave");
    // WriteProfileSeeds starts with copy_file, which does not create the directory it copies into
    // as Write does.
    fs::create_directories(dir / "profile");
    WriteProfileSeeds(dir / "profile");
    WriteEditBoxSeeds(dir / "edit_box");
    return 0;
}
