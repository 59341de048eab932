// For tests only: puts the display room's values back as they are at load.
#pragma once

void ResetDisplayValues();
