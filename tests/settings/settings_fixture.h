// A fresh Windows directory per test, the string table for the error boxes,
// and a Settings record filled with rubbish so that every field must be set.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "src/resources/resources.h"
#include "src/settings/settings.h"
#include "tests/diag/recorded_boxes.h"
#include "tests/kernel/scratch.h"
#include "tests/portable.h"
#include "win16/kernel/builtin.h"

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetResources();
        setenv("TINDO_WINDIR", windir.path().c_str(), 1);
        UseTheCLocale();
        RegisterStringTable();
        std::memset(&Settings, 0x5A, sizeof Settings);
        Settings.LanguageIndex = 0;
    }
    void WriteIni(const std::string& content) { WriteWholeFile(windir / "tindo.ini", content); }
    void WriteWinIni(const std::string& content) { WriteWholeFile(windir / "win.ini", content); }
    std::string Ini() { return ReadWholeFile(windir / "tindo.ini"); }
    // Runs WriteSettings and returns the boxes it showed as "caption: text" lines.
    std::string Write() {
        RecordedBoxes().clear();
        WriteSettings();
        for (const RecordedBox& box : RecordedBoxes()) EXPECT_EQ(box.style, UINT(MB_ICONERROR));
        return TakeRecordedBoxes();
    }

    ScratchDir windir;
};
