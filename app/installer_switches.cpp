#include "app/installer_switches.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <cwctype>

#include "app/localizer.h"
#include "files/path_functions.h"

namespace {

bool IsDigits(const std::wstring& text) {
    if (text.empty()) {
        return false;
    }
    for (wchar_t c : text) {
        if (!std::iswdigit(c)) {
            return false;
        }
    }
    return true;
}

// "/name=value" with a non-empty value; the name ignores case.
bool ReadValueSwitch(const std::wstring& argument, const wchar_t* prefix, std::wstring& value) {
    const std::wstring_view name(prefix);
    if (argument.size() <= name.size() || !StartsWithNoCase(name, argument)) {
        return false;
    }
    value = argument.substr(name.size());
    return true;
}

}  // namespace

// Short lines: a message box wraps long ones wherever it likes.
const wchar_t kSwitchesHelpText[] =
    L"Installing:\n"
    L"    installer.exe [/silent] [/allusers | /currentuser]\n"
    L"        [/dir=FOLDER] [/noext] [/noassoc] [/nostats]\n"
    L"        [/log=FILE] [/lang=CODE]\n"
    L"Uninstalling:\n"
    L"    installer.exe FOLDER\\uninstall.xml\n"
    L"        [/noask] [/silent] [/log=FILE]\n"
    L"\n"
    L"/silent - no window and no question\n"
    L"/allusers - with /silent: install for all users\n"
    L"    (asks for administrator rights when needed)\n"
    L"/currentuser - with /silent: install for this\n"
    L"    user only, without administrator rights\n"
    L"/dir=FOLDER - with /silent: install into FOLDER\n"
    L"    (a full path)\n"
    L"/noext - with /silent: no Explorer menu items\n"
    L"/noassoc - with /silent: no file associations\n"
    L"/nostats - with /silent: the product sends no\n"
    L"    usage statistics\n"
    L"/log=FILE - append what is done to FILE (without it:\n"
    L"    %TEMP%\\Zanvo Archiver Setup DATE TIME.log)\n"
    L"/lang=CODE - show and install this language\n"
    L"    (en, de, fr, ja, ar, pt_br, zh, ...)\n"
    L"/noask - uninstall without waiting for a click\n"
    L"/? - this help\n"
    L"\n"
    L"Exit codes with /silent:\n"
    L"    0 success, 3010 success (restart needed),\n"
    L"    1602 cancelled, 1603 failed, 87 bad arguments";

InstallerSwitches ParseInstallerSwitches(const wchar_t* commandLine) {
    InstallerSwitches switches;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    if (!arguments) {
        return switches;
    }
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments[i];
        std::wstring value;
        if (EqualsNoCase(argument, L"/silent")) {
            switches.silent = true;
        } else if (argument == L"/?") {
            switches.help = true;
        } else if (EqualsNoCase(argument, L"/noext")) {
            switches.noExtensions = true;
        } else if (EqualsNoCase(argument, L"/noassoc")) {
            switches.noAssociations = true;
        } else if (EqualsNoCase(argument, L"/nostats")) {
            switches.noStatistics = true;
        } else if (EqualsNoCase(argument, L"/allusers") || EqualsNoCase(argument, L"/currentuser")) {
            const InstallScope scope =
                EqualsNoCase(argument, L"/allusers") ? InstallScope::AllUsers : InstallScope::CurrentUser;
            // Both at once ask for nothing sensible.
            if (switches.scope != InstallScope::ByRights && switches.scope != scope && switches.badArgument.empty()) {
                switches.badArgument = argument;
            }
            switches.scope = scope;
        } else if (ReadValueSwitch(argument, L"/dir=", value)) {
            if (IsAbsolutePath(value)) {
                switches.destination = value;
            } else if (switches.badArgument.empty()) {
                switches.badArgument = argument;
            }
        } else if (ReadValueSwitch(argument, L"/log=", value)) {
            switches.logFile = value;
        } else if (ReadValueSwitch(argument, L"/lang=", value)) {
            if (Localizer::Instance().FindLanguage(value) >= 0) {
                switches.language = value;
            } else if (switches.badArgument.empty()) {
                switches.badArgument = argument;
            }
        } else if (EqualsNoCase(argument, L"/noask") || argument == L"-nostat" ||
                   argument.compare(0, 5, L"/env ") == 0 || (i == 1 && argument.find(L"uninstall.xml") != std::wstring::npos)) {
            // The installer's own arguments.
        } else if (argument == L"/opt_check" && i + 1 < count && IsDigits(arguments[i + 1])) {
            ++i;
        } else if (switches.badArgument.empty()) {
            switches.badArgument = argument;
        }
    }
    LocalFree(arguments);
    return switches;
}

bool IsUninstallCommandLine(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    const bool uninstall = arguments && count >= 2 && std::wcsstr(arguments[1], L"uninstall.xml") != nullptr;
    LocalFree(arguments);
    return uninstall;
}
