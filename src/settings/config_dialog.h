// The configuration dialog of configuration mode, with its About box.
#pragma once

#include "win16/windows.h"

// Runs the dialog in the settings' language (English when that language has
// no template); OK stores tindo.ini, Cancel reads it back.
void RunConfigDialog(HWND owner);
