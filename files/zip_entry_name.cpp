#include "files/zip_entry_name.h"

#include "common/text_conversion.h"

std::wstring DecodeEntryName(std::string_view bytes, uint32_t flags) {
    return (flags & kZipFlagUtf8Name) ? Utf8ToWide(bytes) : AnsiToWide(bytes);
}
