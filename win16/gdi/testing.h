// For tests only: what GDI was asked to draw.
#pragma once

#include <cstdint>
#include <vector>

#include "win16/types.h"

namespace gdi {

struct PolygonCall {
    std::vector<POINT> points;  // as handed to Polygon, logical coordinates
    uint32_t pen;               // 0xRRGGBB of the pen and brush selected then
    uint32_t brush;
};

// Appends every later Polygon that draws to calls; null stops. ResetGdi
// stops it too.
void RecordPolygons(std::vector<PolygonCall>* calls);

}  // namespace gdi
