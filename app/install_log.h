#pragma once
// The diagnostic log that /log=FILE asks for: one line per distinct status
// line, each run's result with its error text and the documents' paths, each
// with the local time. Without a file every call does nothing.
#include <cstdint>
#include <mutex>
#include <string>

struct ScriptPaths;

class InstallLog {
public:
    // Lines are appended; the file is opened for each one, so nothing holds it
    // open while a run deletes folders (or an elevated copy appends too).
    void Open(const std::wstring& path);
    bool IsOpen() const { return !path_.empty(); }

    void Write(const std::wstring& text);
    // The status line, unless it equals the one written before.
    void WriteStatus(const std::wstring& statusLine);
    // "<run> result: N (text)".
    void WriteResult(const wchar_t* run, int32_t result);
    void WriteDocuments(const ScriptPaths& paths);

private:
    std::mutex lock_;
    std::wstring path_;
    std::wstring lastStatus_;
};

// The log of this process.
InstallLog& GetInstallLog();
