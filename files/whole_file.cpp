#include "files/whole_file.h"

#include <windows.h>

#include "common/result_codes.h"
#include "common/system_results.h"
#include "common/unique_handle.h"

int32_t WriteWholeFile(const std::wstring& path, std::string_view bytes) {
    const UniqueHandle file = AdoptFileHandle(
        CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return LastErrorResult();
    }
    return WriteAll(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()));
}
