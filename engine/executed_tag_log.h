#pragma once
// What a log is told about every tag a processor executes: its text with the
// variables expanded, the notes the tag added on the way (a download's
// answers and attempts), how long it took and its result. Process-wide; the
// application connects its log, nothing else listens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ExecutedTag {
    std::wstring text;
    std::vector<std::wstring> notes;
    int64_t milliseconds = 0;
    int32_t result = 0;
};

using ExecutedTagObserver = std::function<void(const ExecutedTag&)>;

// An empty function disconnects.
void SetExecutedTagObserver(ExecutedTagObserver observer);

// Adds a note to the innermost tag running on this thread; without one, or
// without an observer, nothing happens.
void AddTagNote(const std::wstring& note);

// One tag's record, opened when it starts on this thread and closed by its
// end (also when the tag throws).
class ExecutedTagRecord {
public:
    ExecutedTagRecord();
    ~ExecutedTagRecord();
    ExecutedTagRecord(const ExecutedTagRecord&) = delete;
    ExecutedTagRecord& operator=(const ExecutedTagRecord&) = delete;

    // Tells the observer, once.
    void Finish(const std::wstring& text, int32_t result);

private:
    bool observed_ = false;
    bool finished_ = false;
    uint64_t started_ = 0;
};
