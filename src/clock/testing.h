// For tests only: puts the clock room's values back as they are at load.
#pragma once

void ResetClockValues();
