#pragma once
// Where an installation goes for the rights the process has, shared by the
// title screen and the unattended installation.
#include <string>

#include "app/installer_state.h"

// The Program Files folder the product installs below, as the 32-bit program
// sees it on 64-bit Windows; empty when Windows cannot tell.
std::wstring ProgramFilesFolder();
// The user's local application data folder; empty when Windows cannot tell.
std::wstring LocalAppDataFolder();

// An administrator moves a per-user installation to Program Files. Returns
// whether the destination stays below the profiles, where no shell
// integration is offered.
bool SettleDestinationForRights(InstallerState& state, bool admin);

// A user without administrator rights cannot update an installation below
// Program Files, nor one of two copies whose folder does not take files.
bool UpdateNeedsAdministrator(const InstallerState& state);
