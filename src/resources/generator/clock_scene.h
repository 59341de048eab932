// The clock's shapes, measured from the dial's centre in pixels of the
// picture, y downwards.
#pragma once

#include "src/resources/generator/artwork.h"

namespace artwork {

struct ClockGeometry {
    // The minute and second hands reach 134 pixels, the alarm hand 120 and
    // the hour hand 104: the minute track lies under the long hands' tips
    // and the numerals just beyond the hour hand's.
    static constexpr double DialRadius = 142;
    static constexpr double TrackOuter = 140.5;
    static constexpr double MinuteInner = 130;
    static constexpr double FiveInner = 125;
    static constexpr double NumeralOuter = 121;
    static constexpr double BossRadius = 9.5;
    static constexpr double BezelRadius = 150;
    static constexpr double CaseRadius = 161;
    static constexpr double BellAngle = 41;      // degrees from twelve
    static constexpr double BellDistance = 170;  // to the bell's mouth
    static constexpr double BellDepth = 42;
    static constexpr double BellHalfWidth = 48;
    static constexpr double FootAngle = 36;  // degrees from six
    static constexpr double FootX = 122;
    static constexpr double FootY = 167;
    static constexpr double FootBall = 9;
};

// The clock's colour at a point; false where the ground shows.
bool ClockColourAt(double px, double py, const SceneOptions& options, Rgb* colour);

}  // namespace artwork
