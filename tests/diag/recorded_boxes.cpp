/*
 * Keeps the boxes in one list for the whole test program, so a case has to empty it before
 * counting its own.
 */
#include "tests/diag/recorded_boxes.h"

std::vector<RecordedBox>& RecordedBoxes() {
    static std::vector<RecordedBox> boxes;
    return boxes;
}

std::string TakeRecordedBoxes() {
    std::string lines;
    for (const RecordedBox& box : RecordedBoxes()) {
        lines += box.caption + ": " + box.text;
        if (box.text.empty() || box.text.back() != '\n') lines += "\n";
    }
    RecordedBoxes().clear();
    return lines;
}

int16_t MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
    // A null caption or text is recorded as empty, since a std::string must not be built from
    // null.
    RecordedBoxes().push_back({owner, caption ? caption : "", text ? text : "", style});
    return IDOK;
}
