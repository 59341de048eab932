// GDI's own: the resets of its parts that ResetGdi runs.
#pragma once

namespace gdi {

void ResetObjects();
void ResetPaletteDevice();
void ResetScreen();
void ResetPolygons();

}  // namespace gdi
