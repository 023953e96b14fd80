#pragma once
// The switches administrators give an unattended installation, read from the
// command line beside the arguments the installer passes to its own copies.
#include <string>

// Whom an unattended installation is for.
enum class InstallScope {
    ByRights,     // neither switch: all users with administrator rights, else this user
    AllUsers,     // /allusers: a process without the rights asks for them
    CurrentUser,  // /currentuser: this user alone, never asking for rights
};

struct InstallerSwitches {
    bool silent = false;          // /silent
    bool help = false;            // /?
    bool noExtensions = false;    // /noext
    bool noAssociations = false;  // /noassoc
    bool noStatistics = false;    // /nostats
    InstallScope scope = InstallScope::ByRights;
    std::wstring destination;     // /dir=FOLDER
    std::wstring logFile;         // /log=FILE
    std::wstring language;        // /lang=CODE, a registered language code
    // The first argument that is none of the above nor one the installer
    // writes for itself; a silent run refuses to guess what it meant.
    std::wstring badArgument;
};

// Switch names ignore case. The uninstall document's path (first argument),
// "/noask", the quoted "/env ..." hand-over, "/opt_check N" and "-nostat"
// are the installer's own and pass.
InstallerSwitches ParseInstallerSwitches(const wchar_t* commandLine);

// Uninstall mode: the first argument after the program names the uninstall
// document (case-sensitive "uninstall.xml" anywhere in it).
bool IsUninstallCommandLine(const wchar_t* commandLine);

// The text of the /? box.
extern const wchar_t kSwitchesHelpText[];
