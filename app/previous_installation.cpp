#include "app/previous_installation.h"

#include <windows.h>

#include <cstring>

#include "app/action_tags.h"
#include "app/builtin_scripts.h"
#include "app/install_log.h"
#include "app/installer_state_loading.h"
#include "app/script_document.h"
#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "engine/global_params.h"
#include "engine/xml_processor.h"
#include "files/delete_operations.h"
#include "files/own_paths.h"
#include "files/path_functions.h"
#include "files/private_level.h"
#include "files/tree_clone.h"
#include "files/whole_file.h"
#include "system/list_entry_tag.h"
#include "system/registry_access.h"
#include "system/saved_registry_key.h"

namespace {

using tinyxml2::XMLElement;

// The record of a preserved installation. It names the backup folder before
// anything is copied there, and says "complete" only once everything is: a
// record without it stands for leftovers that only need removing.
const wchar_t kRecordName[] = L"zanvo_previous_installation.xml";
const wchar_t kBackupSuffix[] = L".before-update";
const wchar_t kUndoCopyName[] = L"undo.xml";
// How long the copy's removal is tried: 20 times 100 ms.
constexpr int kRemovalAttempts = 20;
constexpr DWORD kRemovalPauseMs = 100;

std::wstring RecordPath() { return TemporaryFolder() + kRecordName; }

std::wstring Global(const wchar_t* name) { return ToWide(GetGlobalParam(name)); }

struct PreservedPath {
    std::wstring source;
    std::wstring copy;  // empty: there was nothing at the source
};

struct PreservedKey {
    std::wstring path;
    SavedRegistryKey saved;
};

struct PathEntry {
    std::wstring entry;
    bool present = false;
};

struct PreservedRecord {
    std::wstring backup;
    bool complete = false;
    std::wstring undoDocument;
    std::vector<PreservedPath> paths;
    std::vector<PreservedKey> keys;
    std::vector<PathEntry> pathEntries;
    std::vector<std::wstring> libraries;  // shell extensions registered again
};

std::wstring HexText(const std::vector<BYTE>& bytes) {
    static const wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring text;
    for (BYTE b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

std::vector<BYTE> HexBytes(const char* text) {
    std::vector<BYTE> bytes;
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
    for (size_t i = 0; text && text[i] && text[i + 1]; i += 2) {
        bytes.push_back(static_cast<BYTE>(digit(text[i]) << 4 | digit(text[i + 1])));
    }
    return bytes;
}

std::wstring Attribute(const XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    return value ? Utf8ToWide(value) : std::wstring();
}

void WriteKey(ScriptDocument& doc, XMLElement* element, const SavedRegistryKey& key) {
    element->SetAttribute("exists", key.exists);
    for (const SavedRegistryValue& value : key.values) {
        doc.Add(element, "value",
                {{"name", value.name}, {"type", std::to_wstring(value.type)}, {"data", HexText(value.data)}});
    }
    for (const auto& [name, child] : key.subkeys) {
        WriteKey(doc, doc.Add(element, "key", {{"name", name}}), child);
    }
}

SavedRegistryKey ReadKey(const XMLElement* element) {
    SavedRegistryKey key;
    key.exists = element->BoolAttribute("exists");
    for (const XMLElement* value = element->FirstChildElement("value"); value;
         value = value->NextSiblingElement("value")) {
        key.values.push_back({Attribute(value, "name"), value->UnsignedAttribute("type"), HexBytes(value->Attribute("data"))});
    }
    for (const XMLElement* child = element->FirstChildElement("key"); child; child = child->NextSiblingElement("key")) {
        key.subkeys.emplace_back(Attribute(child, "name"), ReadKey(child));
    }
    return key;
}

// Replaces the record in one step, so that a process ended half way leaves
// the old record or the new one, never a part.
int32_t WriteRecord(const PreservedRecord& record) {
    ScriptDocument doc;
    XMLElement* root = doc.Add(nullptr, "previousinstallation", {{"backup", record.backup}});
    if (record.complete) {
        root->SetAttribute("complete", true);
        root->SetAttribute("undo", WideToUtf8(record.undoDocument).c_str());
        for (const PreservedPath& path : record.paths) {
            XMLElement* element = doc.Add(root, "path", {{"source", path.source}});
            if (!path.copy.empty()) {
                element->SetAttribute("copy", WideToUtf8(path.copy).c_str());
            }
        }
        for (const PreservedKey& key : record.keys) {
            WriteKey(doc, doc.Add(root, "key", {{"path", key.path}}), key.saved);
        }
        for (const PathEntry& entry : record.pathEntries) {
            doc.Add(root, "pathentry", {{"entry", entry.entry}})->SetAttribute("present", entry.present);
        }
        for (const std::wstring& library : record.libraries) {
            doc.Add(root, "register", {{"library", library}});
        }
    }
    const std::wstring path = RecordPath();
    const std::wstring written = path + L".new";
    if (const int32_t result = WriteWholeFile(written, doc.Text()); result != RESULT_SUCCESS) {
        return result;
    }
    return MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? RESULT_SUCCESS
               : LastErrorResult();
}

// No record, or one that cannot be read: nothing is waiting.
bool ReadRecord(PreservedRecord& record) {
    tinyxml2::XMLDocument doc;
    if (!ReadScriptFile(RecordPath(), doc)) {
        return false;
    }
    const XMLElement* root = doc.FirstChildElement("previousinstallation");
    if (!root) {
        return false;
    }
    record.backup = Attribute(root, "backup");
    record.complete = root->BoolAttribute("complete");
    record.undoDocument = Attribute(root, "undo");
    for (const XMLElement* e = root->FirstChildElement("path"); e; e = e->NextSiblingElement("path")) {
        record.paths.push_back({Attribute(e, "source"), Attribute(e, "copy")});
    }
    for (const XMLElement* e = root->FirstChildElement("key"); e; e = e->NextSiblingElement("key")) {
        record.keys.push_back({Attribute(e, "path"), ReadKey(e)});
    }
    for (const XMLElement* e = root->FirstChildElement("pathentry"); e; e = e->NextSiblingElement("pathentry")) {
        record.pathEntries.push_back({Attribute(e, "entry"), e->BoolAttribute("present")});
    }
    for (const XMLElement* e = root->FirstChildElement("register"); e; e = e->NextSiblingElement("register")) {
        record.libraries.push_back(Attribute(e, "library"));
    }
    return true;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A new folder beside the product's folder, so that its files can be hard
// links (one volume); the temporary folder when that cannot be made (a
// destination at a drive's root, a parent that takes no new folders).
std::wstring MakeBackupFolder(const std::wstring& productFolder) {
    const std::wstring trimmed = NormalizeSeparators(productFolder);
    std::vector<std::wstring> stems;
    if (!NamePart(trimmed).empty() && !FolderPart(trimmed).empty()) {
        stems.push_back(EnsureTrailingSeparator(FolderPart(trimmed)) + NamePart(trimmed) + kBackupSuffix);
    }
    stems.push_back(TemporaryFolder() + L"zanvo_previous_installation");
    for (const std::wstring& stem : stems) {
        for (int n = 1; n < 100; ++n) {
            const std::wstring candidate = n == 1 ? stem : stem + std::to_wstring(n);
            if (CreateDirectoryW(candidate.c_str(), nullptr)) {
                return candidate;
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS) {
                break;
            }
        }
    }
    return {};
}

bool MachinePathHolds(const std::wstring& entry) {
    const std::wstring path = ReadMachinePath();
    return !path.empty() && AddListEntry(path, entry, L';') == path;
}

std::wstring SavedText(const SavedRegistryValue& value) {
    std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
    return text.substr(0, text.find(L'\0'));
}

// The shell extensions the installation had registered: the undo document
// unregisters them, so the put back registers them again.
std::vector<std::wstring> RegisteredLibraries(const std::wstring& folder, const SavedRegistryKey& userKey) {
    std::vector<std::wstring> libraries;
    for (const SavedRegistryValue& value : userKey.values) {
        if (!EqualsNoCase(value.name, L"EnableContextMenuIntegration") || !EqualsNoCase(SavedText(value), L"true")) {
            continue;
        }
        for (const wchar_t* name : {L"ZanvoShellext64.dll", L"ZanvoShellext32.dll"}) {
            if (Exists(folder + L"\\" + name)) {
                libraries.push_back(folder + L"\\" + name);
            }
        }
    }
    return libraries;
}

// The machine Path entries and the registrations, through the tags that
// make them in the documents.
int32_t RunRedoDocument(const PreservedRecord& record) {
    if (record.pathEntries.empty() && record.libraries.empty()) {
        return RESULT_SUCCESS;
    }
    ScriptDocument doc;
    XMLElement* root = doc.Add(nullptr, "install", {{"errorscope", L"ignore"}});
    for (const PathEntry& entry : record.pathEntries) {
        doc.Add(root, "listentry",
                {{"action", entry.present ? L"add" : L"remove"}, {"valname", kMachinePathValue},
                 {"valtype", L"REG_EXPAND_SZ"}, {"entry", entry.entry}});
    }
    for (const std::wstring& library : record.libraries) {
        doc.Add(root, "regdll", {{"path", library}, {"errorscope", L"ignore"}});
    }
    const std::string text = doc.Text();
    CXMLProcessor processor(ActionTags());
    return processor.ParseAndRun(text.data(), text.size());
}

void RemoveRecord(const PreservedRecord& record) {
    // First the record says there is nothing to put back any more.
    PreservedRecord leftovers;
    leftovers.backup = record.backup;
    WriteRecord(leftovers);
    // A file of the copy that was just linked back may stay held for a
    // moment after its deletion, which keeps its folder from going.
    for (int attempt = 0; attempt < kRemovalAttempts && Exists(record.backup); ++attempt) {
        if (attempt > 0) {
            Sleep(kRemovalPauseMs);
        }
        RemoveTree(record.backup, PrivateLevel());
    }
    // A copy that stays is named by the record, so that the next start of
    // the installer removes it.
    if (record.backup.empty() || !Exists(record.backup)) {
        DeleteFileW(RecordPath().c_str());
    }
}

int32_t PutBack(const PreservedRecord& record) {
    int32_t failure = RESULT_SUCCESS;
    const auto note = [&failure](int32_t result) {
        if (result != RESULT_SUCCESS && result != RESULT_REBOOT_PENDING && failure == RESULT_SUCCESS) {
            failure = result;
        }
    };
    for (const PreservedKey& key : record.keys) {
        note(RestoreRegistryKeyTree(key.path, key.saved));
    }
    for (const PreservedPath& path : record.paths) {
        note(RemoveTree(path.source, PrivateLevel()));
        if (!path.copy.empty()) {
            // Every file goes back as a link to the preserved one, which is
            // removed afterwards: nothing is copied twice.
            note(CloneTree(path.copy, path.source, [](std::wstring_view) { return true; }));
        }
    }
    RunRedoDocument(record);
    return failure;
}

}  // namespace

InstallationParts PartsOfInstallation(const InstallerState& state, bool admin) {
    InstallationParts parts;
    for (const std::wstring& folder : {Destination(state, admin), state.machineInstallDir, state.userInstallDir}) {
        bool known = folder.empty();
        for (const std::wstring& added : parts.folders) {
            known = known || EqualsNoCase(NormalizeSeparators(added), NormalizeSeparators(folder));
        }
        if (!known) {
            parts.folders.push_back(folder);
        }
    }
    const std::wstring product = kProductRegistryKey;
    parts.keys.push_back(L"HKEY_CURRENT_USER\\" + product);
    parts.keys.push_back(kUserUninstallKey);
    parts.files = {Global(L"USER_DESKTOP") + L"\\Zanvo Archiver.lnk",
                   Global(L"USER_START_MENU_PROGRAMS") + L"\\Zanvo Archiver"};
    if (admin) {
        parts.keys.push_back(L"HKEY_LOCAL_MACHINE\\" + product);
        parts.keys.push_back(kUninstallKey);
        parts.files.push_back(Global(L"ALL_USERS_DESKTOP") + L"\\Zanvo Archiver.lnk");
        parts.files.push_back(Global(L"ALL_USERS_START_MENU_PROGRAMS") + L"\\Zanvo Archiver");
        parts.files.push_back(Global(L"CommonProgramFiles") + L"\\vcredist.exe");
        parts.machinePath = true;
    }
    return parts;
}

int32_t PreserveInstallation(const InstallationParts& parts, const std::wstring& undoDocument) {
    PreservedRecord record;
    if (ReadRecord(record)) {
        if (record.complete) {
            // Another update's installation still waits to be put back.
            return ERROR_ALREADY_EXISTS;
        }
        RemoveRecord(record);
    }
    for (const std::wstring& folder : parts.folders) {
        // The undo document hands a folder holding the running program to the
        // self-removal script, which would delete it again after the put back.
        if (HoldsOwnFolder(folder)) {
            return ERROR_CURRENT_DIRECTORY;
        }
    }
    record = PreservedRecord();
    record.backup = MakeBackupFolder(parts.folders.empty() ? std::wstring() : parts.folders.front());
    if (record.backup.empty()) {
        return ERROR_CANNOT_MAKE;
    }
    int32_t result = WriteRecord(record);
    std::vector<std::wstring> sources = parts.folders;
    sources.insert(sources.end(), parts.files.begin(), parts.files.end());
    for (size_t i = 0; i < sources.size() && result == RESULT_SUCCESS; ++i) {
        PreservedPath path{sources[i], std::wstring()};
        if (Exists(path.source)) {
            path.copy = record.backup + L"\\" + std::to_wstring(i + 1);
            result = CloneTree(path.source, path.copy, IsProgramImage);
        }
        record.paths.push_back(path);
    }
    for (const std::wstring& key : parts.keys) {
        record.keys.push_back({key, ReadRegistryKeyTree(key)});
    }
    if (parts.machinePath) {
        for (const std::wstring& folder : parts.folders) {
            record.pathEntries.push_back({folder, MachinePathHolds(folder)});
        }
    }
    if (!parts.folders.empty() && !record.keys.empty()) {
        record.libraries = RegisteredLibraries(parts.folders.front(), record.keys.front().saved);
    }
    record.undoDocument = record.backup + L"\\" + kUndoCopyName;
    if (result == RESULT_SUCCESS && !CopyFileW(undoDocument.c_str(), record.undoDocument.c_str(), FALSE)) {
        result = LastErrorResult();
    }
    if (result == RESULT_SUCCESS) {
        record.complete = true;
        result = WriteRecord(record);
    }
    if (result != RESULT_SUCCESS) {
        RemoveRecord(record);
    }
    return result;
}

bool HasPreservedInstallation() {
    PreservedRecord record;
    return ReadRecord(record) && record.complete;
}

int32_t PutBackPreservedInstallation() {
    PreservedRecord record;
    if (!ReadRecord(record)) {
        return RESULT_SUCCESS;
    }
    if (!record.complete) {
        RemoveRecord(record);
        return RESULT_SUCCESS;
    }
    const int32_t result = PutBack(record);
    InstallLog& log = GetInstallLog();
    if (result == RESULT_SUCCESS) {
        log.Write(L"the previous installation is back in place");
        RemoveRecord(record);
    } else {
        log.Write(L"the previous installation could not be put back completely (" + ErrorText(result) +
                  L"); it stays in " + record.backup + L" for the next start of the installer");
    }
    return result;
}

void DiscardPreservedInstallation() {
    PreservedRecord record;
    if (ReadRecord(record)) {
        RemoveRecord(record);
    }
}

void DiscardPreservedInstallationOf(const std::wstring& folder) {
    PreservedRecord record;
    if (ReadRecord(record) && (record.paths.empty() || (!folder.empty() && IsSamePath(record.paths.front().source, folder)))) {
        RemoveRecord(record);
    }
}

bool RecoverInterruptedUpdate() {
    PreservedRecord record;
    if (!ReadRecord(record)) {
        return false;
    }
    InstallLog& log = GetInstallLog();
    if (!record.complete) {
        // Ended while the installation was being preserved: nothing had changed yet.
        RemoveRecord(record);
        return false;
    }
    log.Write(L"an update of Zanvo Archiver did not end: its undo document runs and the previous installation "
              L"is put back from " + record.backup);
    CXMLProcessor processor(ActionTags());
    log.WriteResult(L"undo", processor.LoadFileAndRun(record.undoDocument));
    PutBackPreservedInstallation();
    return true;
}
