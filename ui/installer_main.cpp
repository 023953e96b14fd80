// installer.exe: the installer and uninstaller of Zanvo Archiver.
#include <windows.h>

#include "app/library_loading.h"
#include "ui/installer_entry.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // Before anything can load a library.
    RestrictLibraryLoading();
    return RunInstaller(instance);
}
