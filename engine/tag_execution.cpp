// How handlers run: one at a time with its variables expanded, and the
// generic container loop. Apart from the rest of the base class, since
// expanding needs the variable table, which is itself a handler.
#include <mutex>

#include "common/result_codes.h"
#include "engine/params_handler.h"
#include "engine/tag_handler.h"
#include "engine/executed_tag_log.h"

int32_t CTagHandler::Execute(CTagHandler& handler) {
    CMainProgress& shared = *handler.progress;
    bool expanded = true;
    {
        // The screen reads the current handler's text under the main lock
        // (GetCurrentHandlerText); expanding under the same lock means it
        // never sees a value half rewritten.
        std::lock_guard<RecursiveLock> guard(shared.mainLock);
        shared.current = &handler;
        CheckAbort(shared.abortState);
        shared.action.Reset();
        handler.result = 0;
        for (auto& entry : handler.attributes) {
            expanded = ExpandVariables(entry.second, *handler.params) && expanded;
        }
        expanded = ExpandVariables(handler.text, *handler.params) && expanded;
    }
    ExecutedTagRecord record;
    // A tag never acts on a value that could not be expanded whole.
    if (expanded) {
        try {
            handler.Process();
        } catch (int thrown) {
            record.Finish(handler.ToXmlText(), thrown);
            throw;
        }
    } else {
        handler.result = RESULT_VALUE_TOO_LONG;
    }
    record.Finish(handler.ToXmlText(), handler.result);
    shared.processed.fetch_add(1);
    shared.action.SetState(0);
    return handler.result;
}

int32_t CTagHandler::ExecuteChildren() {
    result = 0;
    bool rebootSeen = false;
    for (const HandlerPtr& child : children) {
        const int32_t r = Execute(*child);
        result = r;
        if (r == RESULT_SUCCESS) {
            continue;
        }
        if (r == RESULT_REBOOT_PENDING) {
            result = RESULT_SUCCESS;
            rebootSeen = true;
            continue;
        }
        if (child->GetAttribute(L"errorscope") == L"ignore") {
            result = RESULT_SUCCESS;
            continue;
        }
        break;
    }
    if (rebootSeen) {
        result = RESULT_REBOOT_PENDING;
    }
    return result;
}
