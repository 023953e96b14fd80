#include "engine/tag_handler.h"

#include <tinyxml2.h>

#include "common/text_conversion.h"

CTagHandler::CTagHandler(ParamsPtr params_, CiString name_, ProgressPtr progress_)
    : name(std::move(name_)), params(std::move(params_)), progress(std::move(progress_)) {}

CTagHandler::~CTagHandler() = default;

int32_t CTagHandler::Load(const tinyxml2::XMLElement& element) {
    result = 0;
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next()) {
        // A later attribute differing only in case overwrites the value but
        // the name keeps the case it was first stored with.
        attributes[ToCi(Utf8ToWide(a->Name()))] = ToCi(Utf8ToWide(a->Value()));
    }
    const tinyxml2::XMLNode* first = element.FirstChild();
    if (first != nullptr && first->ToText() != nullptr) {
        text = ToCi(Utf8ToWide(first->Value()));
    }
    return result;
}

CiString CTagHandler::GetAttribute(std::wstring_view attributeName) const {
    auto found = attributes.find(ToCi(attributeName));
    return found != attributes.end() ? found->second : CiString();
}

CiString& CTagHandler::AttributeSlot(std::wstring_view attributeName) {
    const CiString key = ToCi(attributeName);
    auto found = attributes.find(key);
    if (found != attributes.end()) {
        return found->second;
    }
    // Inserting changes the map the screen may be printing right now.
    if (progress) {
        std::lock_guard<RecursiveLock> guard(progress->mainLock);
        return attributes[key];
    }
    return attributes[key];
}

std::wstring CTagHandler::ToXmlText() const {
    std::wstring out = L"<";
    out += AsView(name);
    for (const auto& [key, value] : attributes) {
        out += L' ';
        out += AsView(key);
        out += L"=\"";
        out += AsView(value);
        out += L'"';
    }
    out += L'>';
    out += AsView(text);
    out += L"</";
    out += AsView(name);
    out += L'>';
    return out;
}
