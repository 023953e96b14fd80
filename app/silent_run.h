#pragma once
// Installing and uninstalling without any window or question, for
// deployment tools: the result is the process's exit code.
#include <cstdint>
#include <string>

#include "app/installer_switches.h"

// The exit codes deployment tools understand.
constexpr int kExitSuccess = 0;
constexpr int kExitBadArguments = 87;
constexpr int kExitCancelled = 1602;
constexpr int kExitFailed = 1603;
constexpr int kExitRestartNeeded = 3010;

// Installs with the choices the title screen makes for the rights the
// process has, changed by the switches; never asks for elevation.
int RunSilentInstall(const InstallerSwitches& switches);

// Runs the uninstall document named on the command line.
int RunSilentUninstall(const std::wstring& script);
