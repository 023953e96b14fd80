#include "files/downloader_resume.h"

#include <wininet.h>

#include <cwctype>
#include <limits>

namespace {

constexpr DWORD kStatusRangeNotSatisfiable = 416;

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Decimal digits only, within 63 bits.
std::optional<int64_t> ParseCount(std::wstring_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const wchar_t c : digits) {
        if (c < L'0' || c > L'9') {
            return std::nullopt;
        }
        const int digit = c - L'0';
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

bool IsStrongEtag(const std::wstring& etag) { return etag.size() >= 2 && etag.front() == L'"' && etag.back() == L'"'; }

// The answer names another file than the one the kept bytes came from.
bool ValidatorChanged(const PartialDownload& partial, const AnswerHeaders& answer) {
    if (IsStrongEtag(partial.validator)) {
        return answer.etag && *answer.etag != partial.validator;
    }
    return answer.lastModified && *answer.lastModified != partial.validator;
}

}  // namespace

bool PartialDownload::CanResume(const std::wstring& address) const {
    return !validator.empty() && address == url && kept > 0 && kept < total;
}

std::wstring PartialDownload::RangeHeaders() const {
    return L"Range: bytes=" + std::to_wstring(kept) + L"-\r\nIf-Range: " + validator + L"\r\n";
}

std::wstring ChooseValidator(const AnswerHeaders& answer) {
    if (answer.etag && IsStrongEtag(*answer.etag)) {
        return *answer.etag;
    }
    if (answer.lastModified && !answer.lastModified->empty()) {
        return *answer.lastModified;
    }
    return std::wstring();
}

std::optional<int64_t> ParseContentLength(const std::wstring& text) { return ParseCount(Trimmed(text)); }

std::optional<ContentRange> ParseContentRange(const std::wstring& text) {
    std::wstring_view rest = Trimmed(text);
    constexpr std::wstring_view kUnit = L"bytes ";
    if (rest.substr(0, kUnit.size()) != kUnit) {
        return std::nullopt;
    }
    rest.remove_prefix(kUnit.size());
    const size_t dash = rest.find(L'-');
    const size_t slash = rest.find(L'/');
    if (dash == std::wstring_view::npos || slash == std::wstring_view::npos || slash < dash) {
        return std::nullopt;
    }
    const std::optional<int64_t> first = ParseCount(rest.substr(0, dash));
    const std::optional<int64_t> last = ParseCount(rest.substr(dash + 1, slash - dash - 1));
    const std::optional<int64_t> total = ParseCount(rest.substr(slash + 1));
    if (!first || !last || !total || *first > *last || *last >= *total) {
        return std::nullopt;
    }
    return ContentRange{*first, *last, *total};
}

ResumedAnswer JudgeResumedAnswer(const PartialDownload& partial, const AnswerHeaders& answer) {
    if (answer.status == HTTP_STATUS_OK) {
        return ResumedAnswer::StartsOver;
    }
    if (answer.status == kStatusRangeNotSatisfiable) {
        return ResumedAnswer::Unusable;
    }
    if (answer.status != HTTP_STATUS_PARTIAL_CONTENT) {
        return ResumedAnswer::Refused;
    }
    const std::optional<ContentRange> range =
        answer.contentRange ? ParseContentRange(*answer.contentRange) : std::nullopt;
    if (!range || range->first != partial.kept || range->last != partial.total - 1 || range->total != partial.total) {
        return ResumedAnswer::Unusable;
    }
    if (answer.contentLength) {
        const std::optional<int64_t> length = ParseContentLength(*answer.contentLength);
        if (!length || *length != partial.total - partial.kept) {
            return ResumedAnswer::Unusable;
        }
    }
    return ValidatorChanged(partial, answer) ? ResumedAnswer::Unusable : ResumedAnswer::Continues;
}
