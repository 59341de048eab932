// The saver as it runs, started on the headless host at a chosen screen size
// with its built-in pictures, drift on and the alarm hand shown, for the
// suites that measure what a frame costs.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "src/clock/testing.h"
#include "src/display/display.h"
#include "src/display/testing.h"
#include "src/resources/resources.h"
#include "src/shell/shell.h"
#include "src/shell/testing.h"
#include "win16/host/headless/headless.h"
#include "win16/kernel/builtin.h"
#include "win16/user/testing.h"

class BenchSaver {
public:
    // A suite's function runs more than once in the process: each run starts
    // the saver afresh, on a scratch Windows directory whose empty drive P:
    // holds no picture files, so the built-in pictures are drawn.
    BenchSaver(benchmark::State& state, int width, int height) {
        char pattern[] = "/tmp/tindo-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            state.SkipWithError("no scratch directory");
            return;
        }
        dir_ = pattern;
        setenv("TINDO_WINDIR", dir_.c_str(), 1);
        setenv("TINDO_DRIVE_P", dir_.c_str(), 1);
        std::ofstream(dir_ + "/tindo.ini") << "[Main]\r\nInstallDir=P:\r\nMoveClock=1\r\nAlarmOn=1\r\n"
                                              "AlarmHrs=7\r\nAlarmMins=30\r\n";
        host.SetScreenSize(width, height);
        // Ten past ten: every hand at its own angle, none upright.
        std::tm tenPastTen{};
        strptime("2026-12-20 10:09:36", "%Y-%m-%d %H:%M:%S", &tenPastTen);
        host.SetLocalTime(tenPastTen);
        host::Install(&host);
        ResetWindowSystem();
        ForgetResources();
        ResetShellValues();
        ResetDisplayValues();
        ResetClockValues();
        RegisterProgramResources();
        RegisterWinGModule();
        char line[] = "/s";
        if (!StartUp(HINSTANCE(1), HINSTANCE(), SW_SHOWNORMAL, line) || !FrameBuffer.hdc) {
            state.SkipWithError("the saver did not start");
            return;
        }
        started_ = true;
        // The first paint: black, the whole background, one frame.
        UpdateWindow(MainWindow);
        host.Flushed().clear();
    }

    ~BenchSaver() {
        if (started_) ShutDown();
        ResetWindowSystem();
        ForgetResources();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    BenchSaver(const BenchSaver&) = delete;
    BenchSaver& operator=(const BenchSaver&) = delete;

    bool Started() const { return started_; }

    host::HeadlessHost host;

private:
    std::string dir_;
    bool started_ = false;
};
