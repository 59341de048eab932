// For tests only: whether the row blitters may use the processor's wide
// vector instructions (the default), so that the portable loops are tested
// too on a processor that has them.
#pragma once

void AllowWideBlits(bool allowed);
