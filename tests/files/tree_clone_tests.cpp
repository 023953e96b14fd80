// A tree's second names: program images share their data with the clone
// (hard links, which Wine makes as real links on one volume), everything else
// gets a copy of its own, so that what the product's programs write into
// their logs and settings later never reaches the clone.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/result_codes.h"
#include "files/tree_clone.h"
#include "tests/support/test_support.h"

namespace {

BY_HANDLE_FILE_INFORMATION FileInformation(const std::wstring& path) {
    BY_HANDLE_FILE_INFORMATION info{};
    HANDLE file = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    return info;
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
    const BY_HANDLE_FILE_INFORMATION first = FileInformation(a);
    const BY_HANDLE_FILE_INFORMATION second = FileInformation(b);
    return first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}

TEST(TreeClone, LinksProgramImagesAndCopiesEverythingElse) {
    TempDir dir(L"clone");
    const std::wstring source = dir / L"product";
    const std::wstring clone = dir / L"kept";
    for (const wchar_t* folder : {L"product", L"product\\help", L"product\\empty"}) {
        CreateDirectoryW((dir / folder).c_str(), nullptr);
    }
    const struct {
        const wchar_t* name;
        bool linked;
    } files[] = {
        {L"Manager.exe", true}, {L"Shellext.DLL", true}, {L"setup.exe.log", false},
        {L"settings.xml", false}, {L"help\\readme.txt", false},
    };
    for (const auto& file : files) {
        WriteFileBytes(source + L"\\" + file.name, "bytes of " + std::to_string(file.linked));
    }

    ASSERT_EQ(CloneTree(source, clone, IsProgramImage), RESULT_SUCCESS);
    EXPECT_TRUE(PathExists(clone + L"\\empty"));
    for (const auto& file : files) {
        const std::wstring original = source + L"\\" + file.name;
        const std::wstring kept = clone + L"\\" + file.name;
        EXPECT_EQ(ReadFileBytes(kept), ReadFileBytes(original));
        EXPECT_EQ(SameFile(original, kept), file.linked);
        EXPECT_EQ(FileInformation(original).nNumberOfLinks, file.linked ? 2u : 1u);
    }

    // A program that appends to its log beside itself changes only its own.
    HANDLE log = CreateFileW((source + L"\\setup.exe.log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    DWORD written = 0;
    WriteFile(log, " and more", 9, &written, nullptr);
    CloseHandle(log);
    EXPECT_EQ(ReadFileBytes(clone + L"\\setup.exe.log"), "bytes of 0");
    // An image is replaced as a whole: the clone keeps the old one.
    DeleteFileW((source + L"\\Manager.exe").c_str());
    WriteFileBytes(source + L"\\Manager.exe", "the next version");
    EXPECT_EQ(ReadFileBytes(clone + L"\\Manager.exe"), "bytes of 1");
}

TEST(TreeClone, AFileAndWhatIsMissing) {
    TempDir dir(L"clone");
    WriteFileBytes(dir / L"vcredist.exe", "runtime");
    EXPECT_EQ(CloneTree(dir / L"vcredist.exe", dir / L"1", IsProgramImage), RESULT_SUCCESS);
    EXPECT_TRUE(SameFile(dir / L"vcredist.exe", dir / L"1"));
    EXPECT_EQ(CloneTree(dir / L"missing", dir / L"2", IsProgramImage), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(PathExists(dir / L"2"));
}

}  // namespace
