#pragma once
// A whole file written in one go: created anew (an existing one is replaced)
// and closed before the call returns.
#include <cstdint>
#include <string>
#include <string_view>

// 0, the system's error code of the creation or the write, or
// RESULT_GENERAL_ERROR for a write that fell short without an error.
int32_t WriteWholeFile(const std::wstring& path, std::string_view bytes);
