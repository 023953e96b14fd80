#include "files/folder_size.h"

#include "files/folder_entries.h"
#include "files/path_functions.h"

int64_t FolderBytes(const std::wstring& folder) {
    int64_t bytes = 0;
    ForEachFolderEntry(folder, [&](const WIN32_FIND_DATAW& entry) {
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                bytes += FolderBytes(EnsureTrailingSeparator(folder) + entry.cFileName);
            }
        } else {
            bytes += (static_cast<int64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        }
        return 0;
    });
    return bytes;
}
