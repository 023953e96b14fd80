#include "app/install_log.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <vector>

#include "app/script_inputs.h"
#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "common/unique_handle.h"
#include "engine/executed_tag_log.h"
#include "files/path_functions.h"

namespace {

std::wstring LocalTimestamp() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t text[32] = {};
    swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u.%03u", now.wYear, now.wMonth, now.wDay, now.wHour,
             now.wMinute, now.wSecond, now.wMilliseconds);
    return text;
}

// One entry, one line: the elevated copy's "/env" argument holds line breaks.
std::wstring OneLine(std::wstring text) {
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n') {
            c = L' ';
        }
    }
    return text;
}

// The own texts leave success and a pending restart empty; a log reader
// wants them spelt out.
std::wstring ResultDescription(int32_t result) {
    if (result == RESULT_SUCCESS) {
        return L"success";
    }
    if (result == RESULT_REBOOT_PENDING) {
        return L"success, a restart is needed";
    }
    std::wstring text = ErrorText(result);
    // System messages end in a line break.
    text.erase(text.find_last_not_of(L" \r\n") + 1);
    return text;
}

const wchar_t kRunLogPrefix[] = L"Zanvo Archiver Setup ";

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

void InstallLog::Open(const std::wstring& path) {
    const std::lock_guard<std::mutex> guard(lock_);
    path_ = path;
}

std::wstring InstallLog::Path() {
    const std::lock_guard<std::mutex> guard(lock_);
    return path_;
}

void InstallLog::Write(const std::wstring& text) {
    const std::lock_guard<std::mutex> guard(lock_);
    if (path_.empty()) {
        return;
    }
    const UniqueHandle file = AdoptFileHandle(CreateFileW(path_.c_str(), FILE_APPEND_DATA,
                                                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return;
    }
    const std::string line = WideToUtf8(LocalTimestamp() + L" " + OneLine(text)) + "\r\n";
    DWORD written = 0;
    WriteFile(file.get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

void InstallLog::WriteStatus(const std::wstring& statusLine) {
    {
        const std::lock_guard<std::mutex> guard(lock_);
        if (path_.empty() || statusLine == lastStatus_) {
            return;
        }
        lastStatus_ = statusLine;
    }
    Write(L"status: " + statusLine);
}

void InstallLog::WriteResult(const wchar_t* run, int32_t result) {
    Write(std::wstring(run) + L" result: " + std::to_wstring(result) + L" (" + ResultDescription(result) + L")");
}

void InstallLog::WriteDocuments(const ScriptPaths& paths) {
    Write(L"install document: " + paths.install);
    Write(L"uninstall document: " + paths.uninstall);
    Write(L"undo document: " + paths.undo);
}

void InstallLog::WriteExecutedTag(const ExecutedTag& run) {
    std::wstring line = L"tag " + run.text;
    for (const std::wstring& note : run.notes) {
        line += L"; " + note;
    }
    Write(line + L"; " + std::to_wstring(run.milliseconds) + L" ms; result " + std::to_wstring(run.result) + L" (" +
          ResultDescription(run.result) + L")");
}

InstallLog& GetInstallLog() {
    static InstallLog log;
    return log;
}

void OpenInstallLog(const std::wstring& path) {
    InstallLog& log = GetInstallLog();
    if (!path.empty()) {
        log.Open(path);
    } else {
        const std::wstring folder = TemporaryFolder();
        SYSTEMTIME now{};
        GetLocalTime(&now);
        log.Open(NewRunLogPath(folder, now));
        // Made now, so that it counts among the newest.
        log.Write(L"log of this run: " + log.Path());
        KeepNewestRunLogs(folder, kKeptRunLogs);
    }
    SetExecutedTagObserver([&log](const ExecutedTag& run) { log.WriteExecutedTag(run); });
}

std::wstring NewRunLogPath(const std::wstring& folder, const SYSTEMTIME& time) {
    wchar_t stamp[32] = {};
    swprintf(stamp, 32, L"%04u-%02u-%02u %02u-%02u-%02u", time.wYear, time.wMonth, time.wDay, time.wHour,
             time.wMinute, time.wSecond);
    const std::wstring base = folder + kRunLogPrefix + stamp;
    std::wstring path = base + L".log";
    for (int n = 2; Exists(path); ++n) {
        path = base + L" (" + std::to_wstring(n) + L").log";
    }
    return path;
}

void KeepNewestRunLogs(const std::wstring& folder, size_t count) {
    struct RunLog {
        ULONGLONG written;
        std::wstring name;
    };
    std::vector<RunLog> logs;
    WIN32_FIND_DATAW entry{};
    HANDLE find = FindFirstFileW((folder + kRunLogPrefix + L"*.log").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            const ULONGLONG written =
                (static_cast<ULONGLONG>(entry.ftLastWriteTime.dwHighDateTime) << 32) | entry.ftLastWriteTime.dwLowDateTime;
            logs.push_back({written, entry.cFileName});
        }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    if (logs.size() <= count) {
        return;
    }
    // Newest first; within one time stamp the names, which carry the time, decide.
    std::sort(logs.begin(), logs.end(), [](const RunLog& a, const RunLog& b) {
        return a.written != b.written ? a.written > b.written : a.name > b.name;
    });
    for (size_t i = count; i < logs.size(); ++i) {
        DeleteFileW((folder + logs[i].name).c_str());
    }
}

std::wstring WithLogPath(const std::wstring& message) {
    const std::wstring path = GetInstallLog().Path();
    return path.empty() ? message : message + L"\n\n" + path;
}
