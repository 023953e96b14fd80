#pragma once
// The copyfile and createdir tags: thin handlers that read their attributes
// and run one file operation.
#include "engine/tag_handler.h"

// <copyfile src="LOCATOR" dst="PATH" resid="N"/>
class CCopyfileHandler : public TagHandlerOf<CCopyfileHandler> {
public:
    static constexpr const wchar_t* kTagName = L"Copyfile";
    using TagHandlerOf::TagHandlerOf;
    void Process() override;
};

// <createdir dst="PATH"/>
class CCreatedirHandler : public TagHandlerOf<CCreatedirHandler> {
public:
    static constexpr const wchar_t* kTagName = L"Createdir";
    using TagHandlerOf::TagHandlerOf;
    void Process() override;
};
