// Nothing the user has is lost: a failed or killed update leaves the
// previous installation as it was, a killed uninstallation can be finished,
// the machine Path entry leaves with the installation whichever run added
// it, and /dir= never takes a folder that holds anything else. The real
// installer.exe runs silently against the local vendor service; the demo
// product's setup helper waits while a ".hold" file lies beside it, which
// stops a run at a known moment to kill it there.
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/installer_state_loading.h"
#include "app/silent_run.h"
#include "common/text_conversion.h"
#include "common/time_limits.h"
#include "files/path_functions.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

constexpr DWORD kWaitMs = 120000;

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }
std::wstring Installer() { return ProgramFolder() + L"\\installer.exe"; }
// installer.exe with the test seams, which takes a test's time limits.
std::wstring TestInstaller() { return ProgramFolder() + L"\\wizard_test_host.exe"; }
std::wstring Destination() { return DefaultMachineDestination(); }
std::wstring Helper() { return Destination() + L"\\winsetup64.exe"; }

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class Recovery : public testing::Test {
protected:
    static void SetUpTestSuite() { originalPath_ = ReadMachinePath(); }

    void SetUp() override {
        Clean();
        ResetService(ServiceBaseUrl());
        log_ = folder_ / L"setup.log";
    }
    void TearDown() override {
        Release();
        ResetService(ServiceBaseUrl());
        Clean();
    }
    static void Clean() {
        CleanProductFromMachine(originalPath_);
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\ZanvoSoft\\DemoShellExtension");
    }

    int Install(const std::wstring& arguments = std::wstring(), const std::wstring& program = Installer()) const {
        return RunToEnd(program, L"/silent /log=" + Quoted(log_) + L" " + arguments);
    }
    // The uninstall entry's command, silently.
    std::wstring UninstallArguments() const {
        return Quoted(Destination() + L"\\uninstall.xml") + L" /silent /log=" + Quoted(log_);
    }
    int Uninstall() const { return RunToEnd(Destination() + L"\\installer.exe", UninstallArguments()); }

    // The next version's main package, so that the versions can be told apart.
    static void ServeNextVersion() { Route(kPackages[2], L"package=main_zanvo_next.zip"); }
    static std::string Readme() { return ReadFileBytes(Destination() + L"\\help\\readme.txt"); }

    // The demo product's setup helper will wait when it is started.
    static void Hold() {
        CreateDirectoryW(Destination().c_str(), nullptr);
        WriteFileBytes(Helper() + L".hold", "");
    }
    // Starts `program` and returns it once the demo product's setup helper,
    // started by it, has logged one more line holding `argument` and waits.
    std::unique_ptr<DrivenProcess> StartHeldAt(const std::wstring& program, const std::wstring& arguments,
                                               const std::string& argument) {
        Hold();
        const int before = CountOf(ReadFileBytes(Helper() + L".log"), argument);
        auto process = std::make_unique<DrivenProcess>(Quoted(program) + L" " + arguments);
        EXPECT_TRUE(WaitUntil([&] { return CountOf(ReadFileBytes(Helper() + L".log"), argument) > before; }, kWaitMs))
            << ReadFileBytes(log_);
        return process;
    }
    // Lets the held helper end, and waits until it has.
    static void Release() {
        if (!PathExists(Helper() + L".hold")) {
            return;
        }
        DeleteFileW((Helper() + L".hold").c_str());
        WaitUntil(
            [] {
                HANDLE image = CreateFileW(Helper().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
                if (image == INVALID_HANDLE_VALUE) {
                    return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
                }
                CloseHandle(image);
                return true;
            },
            kWaitMs);
    }

    std::vector<std::string> Log() const { return LogLines(log_); }

    static std::wstring originalPath_;
    TempDir folder_{L"recovery"};
    std::wstring log_;
};

std::wstring Recovery::originalPath_;

// A download of the update that is refused, cut or stalled: the undo
// document runs, then the previous installation is back, byte for byte.
struct FailedUpdateCase {
    const char* name;
    const char* package;
    const wchar_t* fault;
};

void PrintTo(const FailedUpdateCase& c, std::ostream* out) { *out << c.name; }

const FailedUpdateCase kFailedUpdates[] = {
    {"main_refused", kPackages[2], L"status=404&text=gone"},
    {"runtime_archive_cut", kPackages[0], L"size=50000&length=90000"},
    {"runtime_installer_stalled", kPackages[1], L"size=50000&stall=40&stall_after=1000"},
};

class FailedUpdate : public Recovery, public testing::WithParamInterface<FailedUpdateCase> {};

TEST_P(FailedUpdate, LeavesThePreviousInstallationByteForByte) {
    const FailedUpdateCase& c = GetParam();
    const MachineSnapshot clean = ProductPicture();
    ASSERT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    const MachineSnapshot previous = ProductPicture(true);

    ServeNextVersion();
    Route(c.package, c.fault);
    {
        // The failure, not the limits' lengths, is what the case shows: the
        // stalled package gives up after a short silence, the attempts follow
        // each other at once.
        const ScopedTimeLimitForTests silence(TimeLimit::DownloadSilence, std::chrono::seconds(3));
        const ScopedTimeLimitForTests pause(TimeLimit::RetryPause, std::chrono::milliseconds(50));
        EXPECT_EQ(Install(std::wstring(), TestInstaller()), kExitFailed) << c.name;
    }
    const std::vector<std::string> lines = Log();
    EXPECT_TRUE(HasLine(lines, "undo result: 0")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "the previous installation is back in place")) << Joined(lines);
    const std::vector<std::wstring> changed = previous.DifferencesTo(ProductPicture(true));
    EXPECT_TRUE(changed.empty()) << c.name << " changed:\n" << WideToUtf8(SnapshotText(changed));

    // And it still uninstalls without a trace.
    EXPECT_EQ(Uninstall(), kExitSuccess);
    EXPECT_TRUE(WaitUntilGone(Destination(), 30000));
    const std::vector<std::wstring> left = UnexpectedDifferences(clean, ProductPicture());
    EXPECT_TRUE(left.empty()) << c.name << " left:\n" << WideToUtf8(SnapshotText(left));
}

INSTANTIATE_TEST_SUITE_P(Recovery, FailedUpdate, testing::ValuesIn(kFailedUpdates),
                         [](const testing::TestParamInfo<FailedUpdateCase>& info) { return std::string(info.param.name); });

TEST_F(Recovery, AnUpdateKilledHalfWayIsUndoneByTheNextStartBeforeAnythingElse) {
    ASSERT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    Hold();
    const MachineSnapshot previous = ProductPicture(true);

    // Killed while the new version's setup helper runs: its files are
    // unpacked, its keys written.
    ServeNextVersion();
    StartHeldAt(Installer(), L"/silent", "/install ").reset();
    EXPECT_NE(Readme().find("the next version"), std::string::npos) << Readme();
    Release();

    // The next start puts the previous installation back first, even when
    // what it was asked to do is then refused.
    EXPECT_EQ(Install(L"/dir=" + Quoted(folder_ / L"Elsewhere")), kExitFailed);
    const std::vector<std::string> lines = Log();
    EXPECT_TRUE(HasLine(lines, "an update of Zanvo Archiver did not end")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "the previous installation is back in place")) << Joined(lines);
    const std::vector<std::wstring> changed = previous.DifferencesTo(ProductPicture(true));
    EXPECT_TRUE(changed.empty()) << "changed:\n" << WideToUtf8(SnapshotText(changed));

    // The update itself then goes through.
    Release();
    EXPECT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    EXPECT_NE(Readme().find("the next version"), std::string::npos) << Readme();
    EXPECT_FALSE(PathExists(Destination() + L".before-update"));
}

// The undo document would hand the folder of the running installer to the
// self-removal script, which deletes it once the program ends: after a
// failure nothing could be put back there.
TEST_F(Recovery, AnUpdateFromTheInstallerInTheProductsFolderIsRefused) {
    ASSERT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    const MachineSnapshot previous = ProductPicture(true);
    EXPECT_EQ(RunToEnd(Destination() + L"\\installer.exe", L"/silent /log=" + Quoted(log_)), kExitFailed);
    const std::vector<std::string> lines = Log();
    EXPECT_TRUE(HasLine(lines, "not installed: the installation in " + WideToUtf8(Destination()) +
                                   " could not be kept for the time of the update"))
        << Joined(lines);
    const std::vector<std::wstring> changed = previous.DifferencesTo(ProductPicture(true));
    EXPECT_TRUE(changed.empty()) << "changed:\n" << WideToUtf8(SnapshotText(changed));
}

TEST_F(Recovery, AFirstInstallationKilledHalfWayIsCompletedByTheNextStart) {
    const MachineSnapshot clean = ProductPicture();
    StartHeldAt(Installer(), L"/silent", "/install ").reset();
    Release();
    EXPECT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    for (const wchar_t* name : {L"ZanvoManager.exe", L"QtCore4.dll", L"installer.exe", L"uninstall.xml"}) {
        EXPECT_TRUE(PathExists(Destination() + L"\\" + name)) << WideToUtf8(name);
    }
    EXPECT_EQ(ValueText(HKEY_LOCAL_MACHINE, kUninstallSubkey, L"DisplayName"), L"Zanvo Archiver");
    EXPECT_EQ(ReadMachinePath(), originalPath_ + L";" + Destination());
    EXPECT_EQ(Uninstall(), kExitSuccess);
    EXPECT_TRUE(WaitUntilGone(Destination(), 30000));
    const std::vector<std::wstring> left = UnexpectedDifferences(clean, ProductPicture());
    EXPECT_TRUE(left.empty()) << "left:\n" << WideToUtf8(SnapshotText(left));
}

// An uninstallation killed after its keys and its uninstall entry are gone
// is finished by one action of the user.
struct KilledUninstallCase {
    const char* name;
    bool installedCopy;  // the installer.exe left in the product's folder, else a downloaded one
    bool uninstallMode;  // with the uninstall document's path, else without arguments
};

void PrintTo(const KilledUninstallCase& c, std::ostream* out) { *out << c.name; }

const KilledUninstallCase kKilledUninstalls[] = {
    {"installer_left_in_the_folder_started", true, false},
    {"uninstall_command_again", true, true},
    {"downloaded_installer_with_the_uninstall_document", false, true},
};

class KilledUninstall : public Recovery, public testing::WithParamInterface<KilledUninstallCase> {};

TEST_P(KilledUninstall, IsFinishedByStartingTheInstallerAgain) {
    const KilledUninstallCase& c = GetParam();
    const MachineSnapshot clean = ProductPicture();
    ASSERT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    StartHeldAt(Destination() + L"\\installer.exe", UninstallArguments(), "/uninstall").reset();
    Release();
    EXPECT_EQ(ValueText(HKEY_LOCAL_MACHINE, kUninstallSubkey, L"DisplayName"), L"");

    const std::wstring program = c.installedCopy ? Destination() + L"\\installer.exe" : Installer();
    EXPECT_EQ(RunToEnd(program, c.uninstallMode ? UninstallArguments() : L"/silent /log=" + Quoted(log_)),
              kExitSuccess)
        << c.name;
    EXPECT_TRUE(HasLine(Log(), "an uninstallation of Zanvo Archiver did not end")) << Joined(Log());
    EXPECT_TRUE(WaitUntilGone(Destination(), 30000)) << c.name;
    EXPECT_EQ(ReadMachinePath(), originalPath_);
    const std::vector<std::wstring> left = UnexpectedDifferences(clean, ProductPicture());
    EXPECT_TRUE(left.empty()) << c.name << " left:\n" << WideToUtf8(SnapshotText(left));
}

INSTANTIATE_TEST_SUITE_P(Recovery, KilledUninstall, testing::ValuesIn(kKilledUninstalls),
                         [](const testing::TestParamInfo<KilledUninstallCase>& info) {
                             return std::string(info.param.name);
                         });

// Whichever run added the machine Path entry, the uninstallation takes it
// out, and only it.
struct PathCase {
    const char* name;
    const wchar_t* secondRunFault;  // on the main package; null: the second run succeeds
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase kPathCases[] = {
    {"installed_then_updated", nullptr},
    {"installed_then_update_failed", L"status=404&text=gone"},
};

class PathEntry : public Recovery, public testing::WithParamInterface<PathCase> {};

TEST_P(PathEntry, LeavesWithTheInstallation) {
    const PathCase& c = GetParam();
    ASSERT_EQ(Install(), kExitSuccess) << ReadFileBytes(log_);
    if (c.secondRunFault) {
        Route(kPackages[2], c.secondRunFault);
    }
    EXPECT_EQ(Install(), c.secondRunFault ? kExitFailed : kExitSuccess) << c.name;
    EXPECT_EQ(ReadMachinePath(), originalPath_ + L";" + Destination()) << c.name;
    EXPECT_EQ(Uninstall(), kExitSuccess) << c.name;
    EXPECT_TRUE(WaitUntilGone(Destination(), 30000)) << c.name;
    EXPECT_EQ(ReadMachinePath(), originalPath_) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Recovery, PathEntry, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(Recovery, DirRefusesAFolderThatHoldsAnythingElse) {
    // Outside the profiles, where an administrator's installation stays.
    const std::wstring data = L"C:\\ZanvoRecoveryData";
    RemoveTreeForTest(data);
    const std::wstring thesis = data + L"\\project\\thesis.txt";
    SHCreateDirectoryExW(nullptr, (data + L"\\project").c_str(), nullptr);
    WriteFileBytes(thesis, "chapter one");
    // Were the folder taken, the failed installation's undo would delete it.
    Route(kPackages[2], L"status=404&text=gone");
    for (const std::wstring& folder : {data, thesis}) {
        EXPECT_EQ(Install(L"/dir=" + Quoted(folder)), kExitBadArguments) << WideToUtf8(folder);
        const std::vector<std::string> lines = Log();
        EXPECT_TRUE(HasLine(lines, "bad argument: /dir=" + WideToUtf8(folder) + ": ")) << Joined(lines);
        EXPECT_NE(lines.back().find("pass a new or empty folder, for example /dir=" + WideToUtf8(folder) +
                                    "\\Zanvo Archiver"),
                  std::string::npos)
            << Joined(lines);
        RemoveTreeForTest(log_);
    }
    EXPECT_EQ(ReadFileBytes(thesis), "chapter one");
    EXPECT_FALSE(HasProductRequest("/inst_launch"));
    EXPECT_FALSE(HasProductRequest("/inst_start"));

    // The product's own folder below it is taken, and again for an update.
    ResetService(ServiceBaseUrl());
    const std::wstring product = data + L"\\Zanvo Archiver";
    EXPECT_EQ(Install(L"/dir=" + Quoted(product)), kExitSuccess) << ReadFileBytes(log_);
    EXPECT_EQ(Install(L"/dir=" + Quoted(product)), kExitSuccess) << ReadFileBytes(log_);
    EXPECT_TRUE(PathExists(product + L"\\ZanvoManager.exe"));
    EXPECT_EQ(RunToEnd(product + L"\\installer.exe",
                       Quoted(product + L"\\uninstall.xml") + L" /silent /log=" + Quoted(log_)),
              kExitSuccess);
    EXPECT_TRUE(WaitUntilGone(product, 30000));
    EXPECT_EQ(ReadFileBytes(thesis), "chapter one");
    RemoveTreeForTest(data);
}

}  // namespace
