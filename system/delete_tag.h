#pragma once
// The delete tag: a registry key or value, or else a file or folder tree.
#include "engine/tag_handler.h"

// <delete path="PATH"/>: a file or a folder tree, or a registry key or value
// when the path begins with a root name.
class CDeleteHandler : public TagHandlerOf<CDeleteHandler> {
public:
    static constexpr const wchar_t* kTagName = L"Delete";
    using TagHandlerOf::TagHandlerOf;
    void Process() override;
};

// <deletefile name="NAME" skip="true"/>: a name a registry deletion spares;
// read by its delete, never executed.
class CDeleteFileHandler : public ChildOnlyHandlerOf<CDeleteFileHandler> {
public:
    static constexpr const wchar_t* kTagName = L"DeleteFile";
    using ChildOnlyHandlerOf::ChildOnlyHandlerOf;
};
