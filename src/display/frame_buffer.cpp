#include "src/display/display.h"
#include "src/display/testing.h"

namespace {

FrameBufferRecord InitialFrameBuffer() {
    FrameBufferRecord record{};
    record.palette.palVersion = 0x300;
    record.palette.palNumEntries = 256;
    record.orientation = 1;
    return record;
}

}  // namespace

FrameBufferRecord FrameBuffer = InitialFrameBuffer();

// The frame buffer takes its colours from the background picture; until the
// pictures exist there is nothing to make, and the saver stays paused.
void SetUpFrameBuffer() {}

void ResetDisplayValues() {
    FrameBuffer = InitialFrameBuffer();
    DirtyRectList.count = 0;
}
