#include "engine/followed_run.h"

#include <chrono>
#include <future>

#include "engine/xml_processor.h"

int32_t RunFollowingStatus(CXMLProcessor& processor, const std::function<int32_t()>& run, int pollMs,
                           const std::function<void(const std::wstring&)>& onNewStatus) {
    std::future<int32_t> worker = std::async(std::launch::async, run);
    std::wstring last;
    bool handed = false;
    while (worker.wait_for(std::chrono::milliseconds(pollMs)) == std::future_status::timeout) {
        const std::wstring line = processor.GetStatusLine();
        if (!handed || line != last) {
            onNewStatus(line);
            last = line;
            handed = true;
        }
    }
    return worker.get();
}
