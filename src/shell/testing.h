// For tests only: puts the shell's values back as they are at load, so each
// case runs the shell from a fresh start in one process.
#pragma once

void ResetShellValues();
