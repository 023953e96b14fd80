#pragma once
// The diagnostic log every run writes, to the file /log=FILE names or else
// to a new file in the temporary folder: one line per tag executed, per
// distinct status line, each run's result with its error text and the
// documents' paths, each with the local time. Before it is opened every
// call does nothing.
#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>

struct ScriptPaths;
struct ExecutedTag;

class InstallLog {
public:
    // Lines are appended; the file is opened for each one, so nothing holds it
    // open while a run deletes folders (or an elevated copy appends too).
    void Open(const std::wstring& path);
    bool IsOpen() const { return !path_.empty(); }
    std::wstring Path();

    void Write(const std::wstring& text);
    // The status line, unless it equals the one written before.
    void WriteStatus(const std::wstring& statusLine);
    // "<run> result: N (text)".
    void WriteResult(const wchar_t* run, int32_t result);
    void WriteDocuments(const ScriptPaths& paths);
    // "tag <TEXT>; notes; N ms; result N (text)".
    void WriteExecutedTag(const ExecutedTag& run);

private:
    std::mutex lock_;
    std::wstring path_;
    std::wstring lastStatus_;
};

// The log of this process.
InstallLog& GetInstallLog();

// Opens the process's log at `path`, or when it is empty at a new file in
// the temporary folder (keeping the newest kKeptRunLogs there), and has it
// told about every tag executed.
void OpenInstallLog(const std::wstring& path);

// "Zanvo Archiver Setup YYYY-MM-DD HH-MM-SS.log" in `folder` (ending in a
// separator) at that time; " (2)" and so on before ".log" when a file of
// that name exists.
std::wstring NewRunLogPath(const std::wstring& folder, const SYSTEMTIME& time);
// Deletes all but the `count` newest run logs in `folder`.
void KeepNewestRunLogs(const std::wstring& folder, size_t count);
constexpr size_t kKeptRunLogs = 10;

// An error message with the log's path after it, for the message boxes.
std::wstring WithLogPath(const std::wstring& message);
