#pragma once
// An uninstallation keeps a copy of its document in the temporary folder
// while it runs. When its process ends half way (killed, power lost), the
// uninstall entry and the document in the product's folder may already be
// gone; the next start of the installer, in either mode, finds the copy and
// runs the uninstallation again to its end before anything else.
#include <cstdint>
#include <string>

// Before an uninstallation runs: the copy of one that did not end when there
// is one (it is finished first), else `document`, whose copy is kept while it
// runs. Says which in the log. What an update of the installation had
// preserved goes: the installation is on its way out.
std::wstring StartUninstallation(const std::wstring& document);
// Once the uninstall document has run to its end.
void ClearUnfinishedUninstall();
// The copy kept for an uninstallation that did not end; empty when none did.
std::wstring UnfinishedUninstallDocument();
// The product's folder (INST_PATH) an uninstall document removes; empty when
// the document names none.
std::wstring FolderRemovedBy(const std::wstring& document);
