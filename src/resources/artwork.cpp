// The generated pictures, beep and icon, registered under the names the
// saver loads them by.
#include "src/resources/embedded_art.h"
#include "src/resources/resources.h"
#include "win16/kernel/builtin.h"
#include "win16/windows.h"

namespace {

// Pairs each embedded blob with a resource type and name, then registers the six in one call. An
// entry holds the blob's own data pointer; the bytes are not copied here.
ResourceEntry Entry(LPCSTR type, LPCSTR name, const EmbeddedArt& art) {
    return ResourceEntry{type, name, art.data, static_cast<DWORD>(art.size)};
}

}  // namespace

void RegisterArtwork() {
    // Filled at the first call, not at start-up, so it does not depend on the order in which
    // source files are initialised.
    static const ResourceEntry entries[] = {
        Entry(RT_BITMAP, "B.BMP", embedded::BackgroundPicture),
        Entry(RT_BITMAP, "CLOCK.BMP", embedded::ClockPicture),
        Entry(RT_BITMAP, "BALARM.BMP", embedded::AlarmBackgroundPicture),
        Entry(RT_BITMAP, "CLOCK2.BMP", embedded::AlarmClockPicture),
        Entry("WAVE", "BEEP.WAV", embedded::BeepWave),
        Entry(RT_ICON, "MY_ICON", embedded::ClockIcon),
    };
    RegisterResources(entries, sizeof entries / sizeof entries[0]);
}
