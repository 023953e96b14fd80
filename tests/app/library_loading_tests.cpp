// installer.exe limits library loading to the system folder before anything
// else, so a library planted beside it (a downloads folder) is never loaded.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/library_loading.h"
#include "tests/support/test_support.h"

namespace {

TEST(LibraryLoading, ALibraryPlantedBesideTheProgramIsNotLoaded) {
    const std::wstring planted = ProgramFolder() + L"\\zanvo_planted.dll";
    ASSERT_TRUE(CopyFileW((ProgramFolder() + L"\\register_helper.dll").c_str(), planted.c_str(), FALSE));
    // Without the restriction the program's own folder is searched first.
    HMODULE unrestricted = LoadLibraryW(L"zanvo_planted.dll");
    ASSERT_NE(unrestricted, nullptr);
    FreeLibrary(unrestricted);

    RestrictLibraryLoading();
    HMODULE restricted = LoadLibraryW(L"zanvo_planted.dll");
    EXPECT_EQ(restricted, nullptr);
    if (restricted) {
        FreeLibrary(restricted);
    }
    // System libraries still load by name.
    HMODULE system = LoadLibraryW(L"version.dll");
    EXPECT_NE(system, nullptr);
    FreeLibrary(system);

    // The other tests of this program keep the usual search order.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    SetDllDirectoryW(nullptr);
    DeleteFileW(planted.c_str());
}

}  // namespace
