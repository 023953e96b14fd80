#include "engine/params_handler.h"

#include <tinyxml2.h>

#include "common/result_codes.h"
#include "common/text_conversion.h"
#include "engine/global_params.h"

CParamsHandler::CParamsHandler() : CTagHandler(nullptr, kTagName, nullptr) {
    attributes = GetGlobalParams().variables;
}

HandlerPtr CParamsHandler::Clone() const { return std::make_shared<CParamsHandler>(); }

int32_t CParamsHandler::Load(const tinyxml2::XMLElement& element) {
    result = 0;
    const char* value = element.GetText();
    if (value != nullptr) {
        CiString expanded = ToCi(Utf8ToWide(value));
        if (!ExpandVariables(expanded, *this)) {
            result = RESULT_VALUE_TOO_LONG;
            return result;
        }
        attributes[ToCi(Utf8ToWide(element.Name()))] = std::move(expanded);
    }
    return result;
}

bool ExpandVariables(CiString& text, const CParamsHandler& holder) {
    CiString expanded;
    size_t cursor = 0;
    for (;;) {
        const size_t opening = text.find(L'%', cursor);
        const size_t closing = opening == CiString::npos ? CiString::npos : text.find(L'%', opening + 1);
        if (closing == CiString::npos) {
            break;
        }
        auto found = holder.attributes.find(text.substr(opening + 1, closing - opening - 1));
        if (found == holder.attributes.end()) {
            // The closing sign is passed over with the name, not taken as
            // the next opening one.
            expanded.append(text, cursor, closing + 1 - cursor);
        } else {
            expanded.append(text, cursor, opening - cursor);
            expanded += found->second;
        }
        cursor = closing + 1;
        if (expanded.size() > kMaxExpandedLength) {
            return false;
        }
    }
    if (expanded.size() + (text.size() - cursor) > kMaxExpandedLength) {
        return false;
    }
    expanded.append(text, cursor, CiString::npos);
    text = std::move(expanded);
    return true;
}
