// The switches of unattended installations, and the diagnostic log every run
// writes.
#include <windows.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/install_log.h"
#include "app/installer_switches.h"
#include "app/action_tags.h"
#include "app/script_inputs.h"
#include "common/text_conversion.h"
#include "engine/executed_tag_log.h"
#include "engine/xml_processor.h"
#include "tests/support/test_support.h"

namespace {

struct SwitchCase {
    const char* name;
    const wchar_t* commandLine;
    InstallerSwitches expected;
};

InstallerSwitches Switches(bool silent, const wchar_t* destination = L"", const wchar_t* log = L"",
                           const wchar_t* bad = L"") {
    InstallerSwitches switches;
    switches.silent = silent;
    switches.destination = destination;
    switches.logFile = log;
    switches.badArgument = bad;
    return switches;
}

InstallerSwitches WithOptions(InstallerSwitches switches, bool noExt, bool noAssoc, bool noStats) {
    switches.noExtensions = noExt;
    switches.noAssociations = noAssoc;
    switches.noStatistics = noStats;
    return switches;
}

InstallerSwitches WithScope(InstallerSwitches switches, InstallScope scope) {
    switches.scope = scope;
    return switches;
}

InstallerSwitches WithLanguage(InstallerSwitches switches, const wchar_t* language) {
    switches.language = language;
    return switches;
}

InstallerSwitches Help() {
    InstallerSwitches switches;
    switches.help = true;
    return switches;
}

const SwitchCase kSwitchCases[] = {
    {"nothing", L"installer.exe", Switches(false)},
    {"silent_any_case", L"installer.exe /SILENT", Switches(true)},
    {"options", L"installer.exe /silent /noext /NoAssoc /nostats", WithOptions(Switches(true), true, true, true)},
    {"quoted_folder_with_blanks", L"installer.exe /silent \"/dir=D:\\Apps\\Zanvo Archiver\"",
     Switches(true, L"D:\\Apps\\Zanvo Archiver")},
    {"quoted_value_only", L"installer.exe /silent /dir=\"D:\\My Apps\" /log=\"C:\\logs\\setup log.txt\"",
     Switches(true, L"D:\\My Apps", L"C:\\logs\\setup log.txt")},
    {"relative_folder_is_refused", L"installer.exe /silent /dir=Apps", Switches(true, L"", L"", L"/dir=Apps")},
    {"empty_folder_is_refused", L"installer.exe /silent /dir=", Switches(true, L"", L"", L"/dir=")},
    {"unknown_switch", L"installer.exe /silent /quiet /bogus", Switches(true, L"", L"", L"/quiet")},
    {"help", L"installer.exe /?", Help()},
    {"all_users", L"installer.exe /silent /ALLUSERS", WithScope(Switches(true), InstallScope::AllUsers)},
    {"current_user", L"installer.exe /CurrentUser /silent", WithScope(Switches(true), InstallScope::CurrentUser)},
    {"one_scope_twice", L"installer.exe /silent /allusers /allusers", WithScope(Switches(true), InstallScope::AllUsers)},
    {"both_scopes_are_refused", L"installer.exe /silent /allusers /currentuser",
     WithScope(Switches(true, L"", L"", L"/currentuser"), InstallScope::CurrentUser)},
    // A registered code, in any letter case and with "-" for "_"; the wizard takes it too.
    {"language", L"installer.exe /silent /LANG=ja", WithLanguage(Switches(true), L"ja")},
    {"language_region", L"installer.exe /lang=pt-BR", WithLanguage(Switches(false), L"pt-BR")},
    {"unknown_language_is_refused", L"installer.exe /silent /lang=xx", Switches(true, L"", L"", L"/lang=xx")},
    // What the installer writes for its own copies passes.
    {"uninstall_document_and_noask", L"installer.exe \"C:\\Program Files\\Zanvo Archiver\\uninstall.xml\" /NOASK /silent",
     Switches(true)},
    {"elevated_copy", L"installer.exe -nostat /opt_check 5 \"/env USER_DESKTOP=C:\\x\n\" /log=C:\\l.txt",
     Switches(false, L"", L"C:\\l.txt")},
    // Only the first argument names the uninstall document.
    {"document_elsewhere", L"installer.exe /silent uninstall.xml", Switches(true, L"", L"", L"uninstall.xml")},
    {"opt_check_without_number", L"installer.exe /opt_check x", Switches(false, L"", L"", L"/opt_check")},
};

void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SwitchParsing : public testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchParsing, ReadsWhatAnAdministratorWrote) {
    const SwitchCase& c = GetParam();
    const InstallerSwitches got = ParseInstallerSwitches(c.commandLine);
    EXPECT_EQ(got.silent, c.expected.silent);
    EXPECT_EQ(got.help, c.expected.help);
    EXPECT_EQ(got.noExtensions, c.expected.noExtensions);
    EXPECT_EQ(got.noAssociations, c.expected.noAssociations);
    EXPECT_EQ(got.noStatistics, c.expected.noStatistics);
    EXPECT_EQ(got.scope, c.expected.scope);
    EXPECT_EQ(WideToUtf8(got.destination), WideToUtf8(c.expected.destination));
    EXPECT_EQ(WideToUtf8(got.logFile), WideToUtf8(c.expected.logFile));
    EXPECT_EQ(WideToUtf8(got.badArgument), WideToUtf8(c.expected.badArgument));
    EXPECT_EQ(WideToUtf8(got.language), WideToUtf8(c.expected.language));
}

INSTANTIATE_TEST_SUITE_P(Installer, SwitchParsing, testing::ValuesIn(kSwitchCases),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(InstallLogFile, AppendsStampedLinesAndEachStatusLineOnce) {
    TempDir dir(L"log");
    const std::wstring path = dir / L"setup.log";
    WriteFileBytes(path, "earlier run\r\n");
    InstallLog log;
    log.Open(path);
    log.WriteDocuments({L"C:\\t\\zanvo_install.xml", L"C:\\t\\zanvo_uninstall.xml", L"C:\\t\\zanvo_undo.xml"});
    log.WriteStatus(L"action:; name:; progress1:0; progress2:0; status:work");
    log.WriteStatus(L"action:; name:; progress1:0; progress2:0; status:work");
    log.WriteStatus(L"action:Download \u00e9t\u00e9.zip; name:; progress1:10; progress2:0; status:work");
    log.WriteStatus(L"action:Download \u00e9t\u00e9.zip; name:; progress1:10; progress2:0; status:work");
    log.WriteResult(L"install", 0);
    log.WriteResult(L"install", -6);
    log.WriteResult(L"undo", -8);
    log.WriteResult(L"uninstall", ERROR_PATH_NOT_FOUND);

    const std::vector<std::string> lines = Lines(ReadFileBytes(path));
    ASSERT_EQ(lines.size(), 10u) << ReadFileBytes(path);
    EXPECT_EQ(lines[0], "earlier run\r");
    const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (.*)\r)");
    const char* const expected[] = {
        "install document: C:\\t\\zanvo_install.xml",
        "uninstall document: C:\\t\\zanvo_uninstall.xml",
        "undo document: C:\\t\\zanvo_undo.xml",
        "status: action:; name:; progress1:0; progress2:0; status:work",
        "status: action:Download \xc3\xa9t\xc3\xa9.zip; name:; progress1:10; progress2:0; status:work",
        "install result: 0 (success)",
        "install result: -6 (success, a restart is needed)",
        "undo result: -8 (server refused the download)",
    };
    for (size_t i = 0; i < 8; ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i + 1], match, stamped)) << lines[i + 1];
        EXPECT_EQ(match[1].str(), expected[i]);
    }
    // The system's message ends in a line break; the entry stays one line.
    EXPECT_TRUE(std::regex_match(lines[9], std::regex(R"(.* uninstall result: 3 \([^\r\n]*[^ ]\)\r)"))) << lines[9];
}

TEST(InstallLogFile, HasALinePerTagWithItsArgumentsTimeAndResult) {
    TempDir dir(L"tags");
    const std::wstring log = dir / L"run.log";
    CreateDirectoryW((dir / L"product").c_str(), nullptr);
    CreateDirectoryW((dir / L"product\\bin").c_str(), nullptr);
    WriteFileBytes(dir / L"product\\a.txt", std::string(1500, 'a'));
    WriteFileBytes(dir / L"product\\bin\\b.txt", std::string(600, 'b'));
    const std::string folder = WideToUtf8(dir.Path());
    const std::string script = "<install errorscope=\"ignore\">"
                               "<RegistryVersion src=\"" + folder + "\\missing.exe\" dst=\"HKXX\\Bad\\Version\" "
                               "errorscope=\"ignore\"/>"
                               "<RegistryFolderSize dst=\"HKCU\\Software\\ZanvoTests\\Log\\EstimatedSize\" src=\"" +
                               folder + "\\product\"/></install>";
    OpenInstallLog(log);
    CXMLProcessor processor(ActionTags());
    processor.ParseAndRun(script.data(), script.size());
    SetExecutedTagObserver(nullptr);
    GetInstallLog().Open(std::wstring());

    const std::string text = ReadFileBytes(log);
    // 2100 bytes, rounded up to whole KiB.
    DWORD type = 0;
    DWORD kib = 0;
    DWORD length = sizeof(kib);
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\ZanvoTests\\Log", L"EstimatedSize", RRF_RT_ANY, &type, &kib,
                           &length),
              ERROR_SUCCESS);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\ZanvoTests\\Log");
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(kib, 3u);
    const std::string stamp = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )";
    EXPECT_TRUE(std::regex_search(
        text, std::regex(stamp + R"(tag <REGISTRYVERSION dst="HKXX\\Bad\\Version" errorscope="ignore" src="[^"]*missing\.exe"></REGISTRYVERSION>; )"
                                 R"(\d+ ms; result 2 \(.*[^ ]\)\r\n)")))
        << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(stamp + R"(tag <REGISTRYFOLDERSIZE dst="HKCU\\Software\\ZanvoTests\\Log\\)"
                                                           R"(EstimatedSize" src="[^"]*product"></REGISTRYFOLDERSIZE>; )"
                                                           R"(\d+ ms; result 0 \(success\)\r\n)")))
        << text;
}

// Every run of the installer leaves a log in the temporary folder unless
// /log= names one; the ten newest stay.
TEST(RunLogs, AreNamedAfterTheirStartAndOnlyTheTenNewestStay) {
    TempDir dir(L"runlogs");
    const std::wstring folder = dir.Path() + L"\\";
    SYSTEMTIME start{};
    start.wYear = 2026;
    start.wMonth = 3;
    start.wDay = 4;
    start.wHour = 5;
    start.wMinute = 6;
    start.wSecond = 7;
    const std::wstring first = NewRunLogPath(folder, start);
    EXPECT_EQ(first, folder + L"Zanvo Archiver Setup 2026-03-04 05-06-07.log");
    WriteFileBytes(first, "run");
    EXPECT_EQ(NewRunLogPath(folder, start), folder + L"Zanvo Archiver Setup 2026-03-04 05-06-07 (2).log");
    DeleteFileW(first.c_str());

    // Twelve logs written a minute apart, the oldest last by name, and two
    // files that are no run logs.
    std::vector<std::wstring> logs;
    for (int i = 0; i < 12; ++i) {
        start.wMinute = static_cast<WORD>(59 - i);
        logs.push_back(NewRunLogPath(folder, start));
        WriteFileBytes(logs.back(), "run");
        FILETIME written{};
        SYSTEMTIME when = start;
        when.wMinute = static_cast<WORD>(i);
        SystemTimeToFileTime(&when, &written);
        const HANDLE file = CreateFileW(logs.back().c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        SetFileTime(file, nullptr, nullptr, &written);
        CloseHandle(file);
    }
    WriteFileBytes(folder + L"setup.log", "other");
    WriteFileBytes(folder + L"Zanvo Archiver Setup notes.txt", "other");
    KeepNewestRunLogs(folder, kKeptRunLogs);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(PathExists(logs[i]), i >= 2) << WideToUtf8(logs[i]);
    }
    EXPECT_TRUE(PathExists(folder + L"setup.log"));
    EXPECT_TRUE(PathExists(folder + L"Zanvo Archiver Setup notes.txt"));
}

}  // namespace
