#pragma once
// Names of zip archive entries: how their bytes are read.
#include <cstdint>
#include <string>
#include <string_view>

// General-purpose flag bit 11: the name is UTF-8.
constexpr uint32_t kZipFlagUtf8Name = 1u << 11;

// UTF-8 when the entry's flags say so, else the ANSI code page.
std::wstring DecodeEntryName(std::string_view bytes, uint32_t flags);
