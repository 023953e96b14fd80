#pragma once
// An update keeps the installation it replaces until it has succeeded. Before
// the update's install document changes anything, the installation as it is
// (its folder, its registry keys and uninstall entry, its shortcuts, the
// runtime installer and its machine Path entry) is preserved beside it; a
// failed update is undone by its undo document and then the preserved
// installation is put back exactly, a successful one throws it away. An
// update whose process ended half way (killed, power lost) leaves its record
// in the temporary folder, and the next start of the installer puts the
// installation back before anything else.
#include <cstdint>
#include <string>
#include <vector>

#include "app/installer_state.h"

// What an update with these rights may change: the product's folders (the
// destination and any other recorded one), the shortcuts, the runtime
// installer, the keys and the machine Path entries. A standard user's update
// can change only the per-user parts.
struct InstallationParts {
    std::vector<std::wstring> folders;  // the destination first
    std::vector<std::wstring> files;    // shortcuts and the runtime installer
    std::vector<std::wstring> keys;     // registry paths with their root names
    bool machinePath = false;           // each folder's machine Path entry
};
InstallationParts PartsOfInstallation(const InstallerState& state, bool admin);

// Preserves the parts; `undoDocument` is kept with them so that an update
// that never ended can be undone later. 0, or the system error code when
// the installation could not be preserved (nothing is kept then, and the
// update must not start).
int32_t PreserveInstallation(const InstallationParts& parts, const std::wstring& undoDocument);

// Whether a preserved installation waits to be put back or thrown away.
bool HasPreservedInstallation();

// After the undo document of a failed update has run: the preserved
// installation goes back in place, the shell extensions it had registered
// are registered again, and the preserved copy is removed. 0 when nothing
// was preserved. On a failure the copy is kept for the next start.
int32_t PutBackPreservedInstallation();

// After a successful update.
void DiscardPreservedInstallation();
// When the installation in `folder` is being removed: what an update of it
// had preserved goes too, so that nothing brings it back. An update of
// another folder keeps its own (an administrator's update that removes the
// user's own copy runs that copy's uninstaller).
void DiscardPreservedInstallationOf(const std::wstring& folder);

// At start-up: an update that never ended is undone with its own undo
// document and the installation it replaced is put back, with log lines
// that say so. True when there was one.
bool RecoverInterruptedUpdate();
