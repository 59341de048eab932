// A fresh headless host, window system and program resources for every
// dialog test, and a place for the test's dialog procedure to record what
// it heard.
#pragma once

#include <gtest/gtest.h>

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

    static inline DialogTest* current = nullptr;
    std::vector<Command> commands;

private:
    host::HeadlessHost* host_ = nullptr;
};
