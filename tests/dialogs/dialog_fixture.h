// A fresh headless host, window system and program resources for every
// dialog test, and a place for the test's dialog procedure to record what
// it heard.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "src/resources/resources.h"
#include "win16/host/headless/headless.h"
#include "win16/kernel/builtin.h"
#include "win16/user/testing.h"
#include "win16/windows.h"

struct Command {
    int16_t id;
    WORD code;
};

// A dialog's pixels on the screen.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first

    // 0 outside the picture, as in one never taken.
    uint32_t At(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? pixels[size_t(y) * size_t(width) + size_t(x)] : 0;
    }
};

class DialogTest : public ::testing::Test {
public:
    void SetUp() override {
        host_ = &FreshHeadlessHost();
        ForgetResources();
        RegisterProgramResources();
        current = this;
    }
    void TearDown() override {
        ResetWindowSystem();
        current = nullptr;
    }

    host::HeadlessHost& Host() { return *host_; }
    static host::HeadlessHost& CurrentHost() { return current->Host(); }

    // The centre of a control in surface coordinates.
    static POINT CentreOf(HWND dialog, int16_t id) {
        RECT rect;
        GetWindowRect(GetDlgItem(dialog, id), &rect);
        return POINT{static_cast<int16_t>((rect.left + rect.right) / 2),
                     static_cast<int16_t>((rect.top + rect.bottom) / 2)};
    }

    // A dialog procedure that takes the dialog's picture as it first shows,
    // into `shown`: Esc a moment after it opens, and the picture taken as it
    // hears the Cancel.
    static BOOL TakePicture(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_INITDIALOG) {
            CurrentHost().Key(CurrentHost().Now() + 100, VK_ESCAPE, '\x1b');
            return TRUE;
        }
        if (message == WM_COMMAND && wParam == IDCANCEL) {
            RECT r;
            GetWindowRect(dialog, &r);
            shown = Picture{r.right - r.left, r.bottom - r.top, {}};
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    shown.pixels.push_back(CurrentHost().Pixel(x, y));
                }
            }
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    }

    static inline DialogTest* current = nullptr;
    static inline Picture shown;
    std::vector<Command> commands;

private:
    host::HeadlessHost* host_ = nullptr;
};
