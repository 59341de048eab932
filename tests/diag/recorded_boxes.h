// The suites of diag and settings link this MessageBox instead of USER's: it
// records every box and answers OK at once.
#pragma once

#include <string>
#include <vector>

#include "win16/windows.h"

struct RecordedBox {
    HWND owner;
    std::string caption;
    std::string text;
    UINT style;
};

std::vector<RecordedBox>& RecordedBoxes();

// "caption: text" for each box since the last call, each ending one line.
std::string TakeRecordedBoxes();
