#include "files/tree_clone.h"

#include <windows.h>

#include <string>

#include "common/result_codes.h"
#include "files/folder_entries.h"
#include "files/path_functions.h"

namespace {

int32_t CloneFile(const std::wstring& source, const std::wstring& target, bool link) {
    if (link && CreateHardLinkW(target.c_str(), source.c_str(), nullptr)) {
        return RESULT_SUCCESS;
    }
    // Another volume, or a file system without links.
    return CopyFileW(source.c_str(), target.c_str(), TRUE) ? RESULT_SUCCESS : LastErrorResult();
}

}  // namespace

bool IsProgramImage(std::wstring_view name) {
    for (const wchar_t* extension : {L".exe", L".dll"}) {
        const std::wstring_view tail(extension);
        if (name.size() > tail.size() && EqualsNoCase(name.substr(name.size() - tail.size()), tail)) {
            return true;
        }
    }
    return false;
}

int32_t CloneTree(std::wstring_view source, std::wstring_view target, const LinkableFile& linkable) {
    const std::wstring from(source);
    const std::wstring to(target);
    const DWORD attributes = GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return LastErrorResult();
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return CloneFile(from, to, linkable(NamePart(from)));
    }
    if (!CreateDirectoryW(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
        return LastErrorResult();
    }
    const std::wstring base = EnsureTrailingSeparator(from);
    const std::wstring targetBase = EnsureTrailingSeparator(to);
    return ForEachFolderEntry(base, [&](const WIN32_FIND_DATAW& entry) {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            return RESULT_SUCCESS;
        }
        return CloneTree(base + entry.cFileName, targetBase + entry.cFileName, linkable);
    });
}
