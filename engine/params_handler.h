#pragma once
// The variable table of one processor, which is also the handler of the
// `params` tag: each child element of `params` defines one %NAME% variable.
#include "engine/tag_handler.h"

class CParamsHandler : public CTagHandler {
public:
    static constexpr const wchar_t* kTagName = L"PARAMS";

    // Starts from a copy of the process-wide variables.
    CParamsHandler();

    HandlerPtr Clone() const override;
    // Defines the variable named by the element from its text, expanded with
    // the variables known so far. An element without text defines nothing;
    // one whose value grows too long defines nothing and gives
    // RESULT_VALUE_TOO_LONG.
    int32_t Load(const tinyxml2::XMLElement& element) override;
    // The holder is never executed.
    void Process() override { throw -1; }
};

// The longest text, in characters, that expanding variables may give. Real
// values (paths, addresses, the machine Path) stay far below it; without a
// limit, a few definitions that each use the one before twice grow past
// the memory of the machine.
constexpr size_t kMaxExpandedLength = 1 << 20;

// Replaces %NAME% references to defined variables in place, left to right.
// Inserted values are not scanned again; undefined names and lone percent
// signs stay as written. False, and the text unchanged, when the result
// would be longer than kMaxExpandedLength.
bool ExpandVariables(CiString& text, const CParamsHandler& holder);
