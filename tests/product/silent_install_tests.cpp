// installer.exe /silent: installing and uninstalling the demo product
// against the local vendor service without any window, as deployment tools
// run it, with its exit codes and its log, as an administrator. A standard
// user's unattended runs are in standard_user_tests.cpp.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/destination_choice.h"
#include "app/installer_state_loading.h"
#include "app/silent_run.h"
#include "common/text_conversion.h"
#include "files/path_functions.h"
#include "system/registry_access.h"
#include "system/service_url.h"
#include "tests/net/service_client.h"
#include "tests/product/installed_product.h"
#include "tests/support/test_support.h"
#include "tools/gui-driver/gui_driver.h"

namespace {

const wchar_t kShellExtensionKey[] = L"Software\\ZanvoSoft\\DemoShellExtension";

std::wstring Program(const wchar_t* name) { return ProgramFolder() + L"\\" + name; }
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

class SilentInstall : public testing::Test {
protected:
    static void SetUpTestSuite() { originalPath_ = ReadMachinePath(); }

    void SetUp() override {
        Clean();
        ResetService(ServiceBaseUrl());
        log_ = folder_ / L"setup.log";
        events_ = folder_ / L"events.log";
        SetEnvironmentVariableW(L"ZANVO_TEST_EVENTS", events_.c_str());
        SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", nullptr);
    }
    void TearDown() override {
        ResetService(ServiceBaseUrl());
        Clean();
        SetEnvironmentVariableW(L"ZANVO_TEST_ADMIN", nullptr);
    }
    void Clean() {
        CleanProductFromMachine(originalPath_);
        RemoveTreeForTest(UserDestination());
        RegDeleteTreeW(HKEY_CURRENT_USER, kShellExtensionKey);
    }

    static int Run(const std::wstring& program, const std::wstring& arguments) {
        return RunToEnd(program, arguments);
    }
    int Install(const std::wstring& arguments, const wchar_t* program = L"installer.exe") const {
        return Run(Program(program), L"/silent /log=" + Quoted(log_) + (arguments.empty() ? L"" : L" " + arguments));
    }
    int Uninstall(const std::wstring& destination) const {
        return Run(destination + L"\\installer.exe",
                   Quoted(destination + L"\\uninstall.xml") + L" /silent /log=" + Quoted(log_));
    }

    static std::wstring UserDestination() { return ProductFolderIn(LocalAppDataFolder()); }
    static bool ProductStarted(const std::wstring& destination) {
        return ReadFileBytes(destination + L"\\ZanvoManager.log").find("started") != std::string::npos;
    }

    static std::wstring originalPath_;
    TempDir folder_{L"silent"};
    std::wstring log_;
    std::wstring events_;
};

std::wstring SilentInstall::originalPath_;

TEST_F(SilentInstall, InstallsWithoutStartingTheProductThenUninstallsAndLogsBoth) {
    const MachineSnapshot before = ProductPicture();
    // The main package arrives slowly, so that its download shows in the log.
    ASSERT_EQ(DefineRoute(ServiceBaseUrl(), Utf8ToWide(kPackages[2]), L"package=main_zanvo.zip&drip=65536:200").size(),
              64u);
    ASSERT_EQ(Install(L""), kExitSuccess) << ReadFileBytes(log_);
    const std::wstring destination = DefaultMachineDestination();
    EXPECT_TRUE(PathExists(destination + L"\\ZanvoManager.exe"));
    EXPECT_TRUE(PathExists(destination + L"\\installer.exe"));
    EXPECT_FALSE(ProductStarted(destination));
    // An administrator's choices: shell integration and statistics.
    EXPECT_EQ(ValueType(HKEY_CURRENT_USER, kShellExtensionKey, L"ZanvoShellext64.dll"), static_cast<DWORD>(REG_DWORD));
    EXPECT_TRUE(HasProductRequest("/inst_launch?"));
    EXPECT_TRUE(HasProductRequest("/inst_start?"));
    EXPECT_TRUE(HasProductRequest("/inst_complete?"));

    std::vector<std::string> lines = LogLines(log_);
    EXPECT_TRUE(HasLine(lines, "Zanvo Archiver Setup: install, silent, command line: ")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "destination: " + WideToUtf8(destination))) << Joined(lines);
    for (const char* document : {"install document: ", "uninstall document: ", "undo document: "}) {
        EXPECT_TRUE(HasLine(lines, document)) << document;
    }
    EXPECT_TRUE(HasLine(lines, "status: action:Download main_zanvo.zip")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "install result: 0 (success)")) << Joined(lines);
    EXPECT_FALSE(HasLine(lines, "undo result:")) << Joined(lines);
    EXPECT_EQ(lines.back(), "exit code: 0");
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end()) << "a status line twice in a row";

    RemoveTreeForTest(log_);
    EXPECT_EQ(Uninstall(destination), kExitSuccess);
    EXPECT_TRUE(WaitUntilGone(destination, 30000));
    lines = LogLines(log_);
    EXPECT_TRUE(HasLine(lines, "Zanvo Archiver Setup: uninstall, silent")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "uninstall result: 0 (success)")) << Joined(lines);
    EXPECT_TRUE(HasProductRequest("/uninstall?"));
    const std::vector<std::wstring> left = UnexpectedDifferences(before, ProductPicture());
    EXPECT_TRUE(left.empty()) << WideToUtf8(SnapshotText(left));
}

TEST_F(SilentInstall, TheSwitchesChooseTheFolderAndLeaveOutIntegrationAndTheProductsStatistics) {
    const std::wstring destination = folder_ / L"Apps\\Zanvo Archiver";
    ASSERT_EQ(Install(L"/noext /noassoc /nostats " + Quoted(L"/dir=" + destination)), kExitSuccess)
        << ReadFileBytes(log_);
    EXPECT_TRUE(PathExists(destination + L"\\ZanvoManager.exe"));
    EXPECT_FALSE(PathExists(DefaultMachineDestination()));
    EXPECT_EQ(ValueText(HKEY_LOCAL_MACHINE, kProductRegistryKey, L"Install_dir"), destination);
    EXPECT_EQ(ValueType(HKEY_CURRENT_USER, kShellExtensionKey, L"ZanvoShellext64.dll"), static_cast<DWORD>(REG_NONE));
    EXPECT_EQ(ReadFileBytes(destination + L"\\winsetup64.exe.log").find("/assoc"), std::string::npos);
    EXPECT_EQ(ValueText(HKEY_CURRENT_USER, kProductRegistryKey, L"agreetoimprove"), L"false");
    EXPECT_TRUE(HasProductRequest("/inst_launch?")) << Joined(ProductRequests());
    EXPECT_EQ(Uninstall(destination), kExitSuccess);
    EXPECT_TRUE(WaitUntilGone(destination, 30000));
}

TEST_F(SilentInstall, AFailedDownloadRollsBackWithoutAQuestionAndExitsWithFailure) {
    const MachineSnapshot before = ProductPicture();
    Route(kPackages[2], L"status=404&text=gone");
    ASSERT_EQ(Install(L""), kExitFailed);
    const std::vector<std::string> lines = LogLines(log_);
    EXPECT_TRUE(HasLine(lines, "install result: -8 (server refused the download)")) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "undo result: 0 (success)")) << Joined(lines);
    EXPECT_EQ(lines.back(), "exit code: 1603");
    // One series of three attempts, then the answer Cancel.
    const std::vector<std::string> requests = ProductRequests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), std::string(kPackages[2])), 3) << Joined(requests);
    const std::vector<std::wstring> left = UnexpectedDifferences(before, ProductPicture());
    EXPECT_TRUE(left.empty()) << WideToUtf8(SnapshotText(left));
}

TEST_F(SilentInstall, AFileInUseFinishesAtTheNextRestartWithItsExitCode) {
    const std::wstring destination = DefaultMachineDestination();
    std::unique_ptr<RunningProgram> inUse = HoldInstallerCopyInUse(destination);
    EXPECT_EQ(Install(L""), kExitRestartNeeded) << ReadFileBytes(log_);
    inUse.reset();
    EXPECT_FALSE(ProductStarted(destination));
}

// Switches that cannot be carried out change nothing.
struct RefusalCase {
    const char* name;
    const wchar_t* arguments;
    int exitCode;
    const char* logLine;
};

const RefusalCase kRefusalCases[] = {
    {"unknown_switch", L"/quiet", kExitBadArguments, "bad argument: /quiet"},
    {"relative_folder", L"/dir=Apps", kExitBadArguments, "bad argument: /dir=Apps"},
    {"folder_that_takes_no_files", L"/dir=Z:\\proc\\1\\Zanvo", kExitFailed, "not installed: no rights to write to "},
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class SilentRefusal : public SilentInstall, public testing::WithParamInterface<RefusalCase> {};

TEST_P(SilentRefusal, ExitsWithItsCodeAndInstallsNothing) {
    const RefusalCase& c = GetParam();
    const MachineSnapshot before = ProductPicture();
    EXPECT_EQ(Install(c.arguments), c.exitCode);
    EXPECT_TRUE(HasLine(LogLines(log_), c.logLine)) << ReadFileBytes(log_);
    EXPECT_FALSE(HasProductRequest("/inst_start?"));
    const std::vector<std::wstring> left = UnexpectedDifferences(before, ProductPicture());
    EXPECT_TRUE(left.empty()) << WideToUtf8(SnapshotText(left));
}

INSTANTIATE_TEST_SUITE_P(Silent, SilentRefusal, testing::ValuesIn(kRefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Every installation is in the list of installed programs, for all users or
// for this user alone as the scope switch says, with every value the list
// shows; an update refreshes version, size and date; the entry's quiet
// uninstall command, run as it is written, removes the installation and
// the entry with no window and exit code 0.
struct ScopeCase {
    const char* name;
    const wchar_t* switches;
    bool allUsers;
};

const ScopeCase kScopeCases[] = {
    {"by_rights", L"", true},
    {"all_users", L"/allusers", true},
    {"current_user_by_an_administrator", L"/currentuser", false},
};

void PrintTo(const ScopeCase& c, std::ostream* out) { *out << c.name; }

class SilentScope : public SilentInstall, public testing::WithParamInterface<ScopeCase> {};

TEST_P(SilentScope, ListsTheInstallationAndItsQuietUninstallRemovesIt) {
    const ScopeCase& c = GetParam();
    const MachineSnapshot before = ProductPicture();
    const HKEY root = c.allUsers ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    const HKEY other = c.allUsers ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const std::wstring destination = c.allUsers ? DefaultMachineDestination() : UserDestination();
    ASSERT_EQ(Install(c.switches), kExitSuccess) << ReadFileBytes(log_);
    EXPECT_TRUE(PathExists(destination + L"\\ZanvoManager.exe"));
    EXPECT_EQ(UninstallEntryText(root), ExpectedUninstallEntryText(destination));
    EXPECT_EQ(UninstallEntryText(other), "");
    EXPECT_EQ(ValueText(HKEY_LOCAL_MACHINE, kProductRegistryKey, L"Install_dir"), c.allUsers ? destination : L"");
    EXPECT_EQ(ValueType(HKEY_CURRENT_USER, kShellExtensionKey, L"ZanvoShellext64.dll"),
              static_cast<DWORD>(c.allUsers ? REG_DWORD : REG_NONE));
    EXPECT_EQ(ReadFileBytes(events_), "") << "asked for rights";

    const std::wstring entry = (c.allUsers ? L"HKEY_LOCAL_MACHINE\\" : L"HKEY_CURRENT_USER\\") + std::wstring(kUninstallSubkey);
    const DWORD tiny = 1;
    RegistryWriteValue(entry, L"EstimatedSize", REG_DWORD, &tiny, sizeof(tiny));
    RegistryWriteValue(entry, L"InstallDate", REG_SZ, L"20000101", 18);
    RegistryWriteValue(entry, L"DisplayVersion", REG_SZ, L"0.9.0.0", 16);
    ASSERT_EQ(Install(c.switches), kExitSuccess) << ReadFileBytes(log_);
    EXPECT_EQ(UninstallEntryText(root), ExpectedUninstallEntryText(destination)) << "after the update";

    const std::wstring quiet = ValueText(root, kUninstallSubkey, L"QuietUninstallString");
    EXPECT_EQ(RunCommandLineToEnd(quiet), kExitSuccess) << WideToUtf8(quiet);
    EXPECT_TRUE(WaitUntilGone(destination, 30000));
    EXPECT_EQ(UninstallEntryText(root), "");
    const std::vector<std::wstring> left = UnexpectedDifferences(before, ProductPicture());
    EXPECT_TRUE(left.empty()) << WideToUtf8(SnapshotText(left));
}

INSTANTIATE_TEST_SUITE_P(Silent, SilentScope, testing::ValuesIn(kScopeCases),
                         [](const testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

std::set<std::wstring> RunLogsInTemporaryFolder() {
    std::set<std::wstring> logs;
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW((TemporaryFolder() + L"Zanvo Archiver Setup *.log").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            logs.insert(TemporaryFolder() + entry.cFileName);
        } while (FindNextFileW(find, &entry));
        FindClose(find);
    }
    return logs;
}

// Without /log= the run writes its log to the temporary folder all the
// same: a line for every tag, the failed download with its address, the
// server's answers, the bytes and the attempts among them.
TEST_F(SilentInstall, WithoutALogSwitchTheRunLogsToTheTemporaryFolder) {
    Route(kPackages[2], L"status=404&text=gone");
    const std::set<std::wstring> earlier = RunLogsInTemporaryFolder();
    ASSERT_EQ(Run(Program(L"installer.exe"), L"/silent"), kExitFailed);
    std::vector<std::wstring> added;
    for (const std::wstring& log : RunLogsInTemporaryFolder()) {
        if (earlier.count(log) == 0) {
            added.push_back(log);
        }
    }
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE(std::regex_match(WideToUtf8(added[0]),
                                 std::regex(R"(.*\\Zanvo Archiver Setup \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.log)")));
    const std::vector<std::string> lines = LogLines(added[0]);
    const std::string text = Joined(lines);
    std::cout << "The log of a failed silent installation:\n" << text << "\n";
    EXPECT_EQ(lines.front(), "log of this run: " + WideToUtf8(added[0]));
    EXPECT_TRUE(HasLine(lines, "Zanvo Archiver Setup: install, silent, command line: ")) << text;
    const std::string download =
        R"(tag <DOWNLOADFILE attempt_val="zz" dst="[^"]*main_zanvo\.zip" errorscope="global" )"
        R"(src="http://[^"]*/smart-download/803784/main_zanvo\.zip"></DOWNLOADFILE>; )"
        R"(HTTP 404; attempt 1: 0 bytes, result -8; HTTP 404; attempt 2: 0 bytes, result -8; )"
        R"(HTTP 404; attempt 3: 0 bytes, result -8; \d+ ms; result -8 \(server refused the download\))";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return std::regex_match(line, std::regex(download)); }),
              1)
        << text;
    EXPECT_TRUE(HasLine(lines, "tag <DOWNLOADFILE attempt_val=\"xx\"")) << text;
    EXPECT_TRUE(HasLine(lines, "undo result: 0 (success)")) << text;
    EXPECT_EQ(lines.back(), "exit code: 1603");
}

TEST_F(SilentInstall, AMissingUninstallDocumentIsAFailure) {
    const std::wstring document = folder_ / L"gone\\uninstall.xml";
    EXPECT_EQ(Run(Program(L"installer.exe"), Quoted(document) + L" /silent /log=" + Quoted(log_)), kExitFailed);
    const std::vector<std::string> lines = LogLines(log_);
    EXPECT_TRUE(HasLine(lines, "uninstall document: " + WideToUtf8(document))) << Joined(lines);
    EXPECT_TRUE(HasLine(lines, "uninstall result: -13 (the document is missing)")) << Joined(lines);
    EXPECT_EQ(lines.back(), "exit code: 1603");
}

}  // namespace
