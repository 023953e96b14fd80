#pragma once
// A run on a worker thread while the calling thread follows its status line,
// as the console runner and the unattended installation do.
#include <cstdint>
#include <functional>
#include <string>

class CXMLProcessor;

// Calls `run` (which runs a document on the processor) on a thread of its own
// and, every pollMs until it has returned, hands `onNewStatus` the status
// line whenever it differs from the one handed before (the first always).
// Returns what `run` returned.
int32_t RunFollowingStatus(CXMLProcessor& processor, const std::function<int32_t()>& run, int pollMs,
                           const std::function<void(const std::wstring&)>& onNewStatus);
