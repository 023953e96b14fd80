#pragma once
// The installer's start: rights, the run mode from the command line, the
// launch report and the wizard's first screen, then its message loop.
#include <windows.h>

// Runs the wizard to its end; returns the process's exit code.
int RunInstaller(HINSTANCE instance);
