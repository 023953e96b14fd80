#include "engine/executed_tag_log.h"

#include <windows.h>

#include <memory>
#include <mutex>

namespace {

std::mutex g_observerLock;

std::shared_ptr<const ExecutedTagObserver>& InstalledObserver() {
    static std::shared_ptr<const ExecutedTagObserver> observer;
    return observer;
}

std::shared_ptr<const ExecutedTagObserver> CurrentObserver() {
    std::lock_guard<std::mutex> guard(g_observerLock);
    return InstalledObserver();
}

// The notes of the tags running on this thread, innermost last: containers
// execute their children inside their own execution.
thread_local std::vector<std::vector<std::wstring>> t_notes;

}  // namespace

void SetExecutedTagObserver(ExecutedTagObserver observer) {
    std::lock_guard<std::mutex> guard(g_observerLock);
    InstalledObserver() = observer ? std::make_shared<const ExecutedTagObserver>(std::move(observer)) : nullptr;
}

void AddTagNote(const std::wstring& note) {
    if (!t_notes.empty()) {
        t_notes.back().push_back(note);
    }
}

ExecutedTagRecord::ExecutedTagRecord() {
    observed_ = CurrentObserver() != nullptr;
    if (observed_) {
        t_notes.emplace_back();
        started_ = GetTickCount64();
    }
}

ExecutedTagRecord::~ExecutedTagRecord() {
    if (observed_) {
        t_notes.pop_back();
    }
}

void ExecutedTagRecord::Finish(const std::wstring& text, int32_t result) {
    if (!observed_ || finished_) {
        return;
    }
    finished_ = true;
    const std::shared_ptr<const ExecutedTagObserver> observer = CurrentObserver();
    if (!observer) {
        return;
    }
    ExecutedTag run;
    run.text = text;
    run.notes = t_notes.back();
    run.milliseconds = static_cast<int64_t>(GetTickCount64() - started_);
    run.result = result;
    (*observer)(run);
}
