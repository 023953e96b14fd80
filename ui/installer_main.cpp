// installer.exe: the installer and uninstaller of Zanvo Archiver.
#include <windows.h>

#include <cstdlib>

#include "app/library_loading.h"
#include "ui/installer_entry.h"

// The library's default handler of an uncaught exception prints its type,
// demangled, to a console this program does not have; defining our own keeps
// the 46 KB demangler out of the download. The outcome is the same: abort.
namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Before anything can load a library.
    RestrictLibraryLoading();
    return RunInstaller(instance);
}
