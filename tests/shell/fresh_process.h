// Every saver suite begins its cases as a new process would: the window
// system, the resource table, the built-in WinG and the saver's own values
// as they are before start-up.
#pragma once

#include "src/display/testing.h"
#include "src/resources/resources.h"
#include "src/shell/testing.h"
#include "win16/kernel/builtin.h"
#include "win16/user/testing.h"
#include "win16/wing/wing.h"

inline void ResetToFreshProcess() {
    ResetWindowSystem();
    ForgetResources();
    RegisterProgramResources();
    RegisterWinGModule();
    ResetShellValues();
    ResetDisplayValues();
}
