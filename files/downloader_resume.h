#pragma once
// Resuming a download: what a failed attempt leaves for the next one, the
// request for the rest of the body, and whether an answer continues the bytes
// kept. A range is asked for only with a validator of the answer that began
// the file (If-Range), so a file that changed on the server comes back whole
// instead of being spliced onto the old bytes.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

// The body kept in the temporary file by the attempts of one download so far,
// and what identifies the server's file. DownloadWithRetries keeps one for all
// its attempts; each attempt leaves it matching the file on disk.
struct PartialDownload {
    std::wstring url;        // the address asked for
    std::wstring temporary;  // the ".@dl" file holding the kept bytes
    // A strong ETag, else the Last-Modified date, of the answer that began the
    // file; empty when it had neither, and then nothing is resumed.
    std::wstring validator;
    int64_t total = 0;  // the whole file's length announced by that answer
    int64_t kept = 0;   // bytes at the start of the temporary file

    // Some but not all of the file is kept, for this address, with a validator.
    bool CanResume(const std::wstring& address) const;
    // "Range: bytes=<kept>-" and "If-Range: <validator>", each ending a line.
    std::wstring RangeHeaders() const;
    void Forget() { *this = PartialDownload(); }
};

// The headers of an answer that decide about resuming.
struct AnswerHeaders {
    DWORD status = 0;
    std::optional<std::wstring> contentLength;
    std::optional<std::wstring> contentRange;
    std::optional<std::wstring> etag;
    std::optional<std::wstring> lastModified;
};

// The validator to ask with: a strong ETag (a weak one, W/"...", may not be
// used for ranges), else Last-Modified, else empty.
std::wstring ChooseValidator(const AnswerHeaders& answer);

// A Content-Length that is a number: decimal digits only (blanks around them
// aside) within 63 bits. Anything else is no length at all.
std::optional<int64_t> ParseContentLength(const std::wstring& text);

struct ContentRange {
    int64_t first = 0;
    int64_t last = 0;
    int64_t total = 0;
};
// "bytes <first>-<last>/<total>" with first <= last < total.
std::optional<ContentRange> ParseContentRange(const std::wstring& text);

enum class ResumedAnswer {
    Continues,   // 206 with exactly the rest of the same file: append
    StartsOver,  // 200: the whole file (it changed, or the server sends no ranges)
    Unusable,    // another range, another file's validator, or 416: ask for the whole file
    Refused,     // any other status: the attempt fails, the kept bytes stay
};

// How the answer to `partial`'s range request goes on.
ResumedAnswer JudgeResumedAnswer(const PartialDownload& partial, const AnswerHeaders& answer);
