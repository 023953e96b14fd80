#include "files/safe_names.h"

#include "files/path_functions.h"

namespace {

// Windows reserves these names in every folder, with any extension and
// with trailing spaces; the digits include the superscripts 1 to 3.
bool IsDeviceName(const std::wstring& component) {
    std::wstring base = component.substr(0, component.find(L'.'));
    while (!base.empty() && base.back() == L' ') {
        base.pop_back();
    }
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (EqualsNoCase(base, device)) {
            return true;
        }
    }
    if (base.size() != 4) {
        return false;
    }
    const std::wstring stem = base.substr(0, 3);
    const wchar_t digit = base[3];
    const bool numbered = (digit >= L'1' && digit <= L'9') || digit == L'\u00b9' || digit == L'\u00b2' ||
                          digit == L'\u00b3';
    return numbered && (EqualsNoCase(stem, L"COM") || EqualsNoCase(stem, L"LPT"));
}

}  // namespace

bool IsSafeEntryName(std::wstring_view name) {
    if (!name.empty() && IsPathSeparator(name[0])) {
        return false;
    }
    if (name.find(L':') != std::wstring_view::npos) {
        return false;
    }
    for (const std::wstring& component : SplitPathComponents(name)) {
        if (component != L"." && component.find_first_not_of(L". ") == std::wstring::npos) {
            return false;
        }
        if (IsDeviceName(component)) {
            return false;
        }
    }
    return true;
}

bool IsSafeFileName(std::wstring_view name) {
    return !name.empty() && name.find_first_of(L"\\/") == std::wstring_view::npos && name.back() != L'.' &&
           name.back() != L' ' && IsSafeEntryName(name);
}
