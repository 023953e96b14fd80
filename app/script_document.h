#pragma once
// Writing the built-in documents: tinyxml2's printer with a byte order mark,
// an XML declaration without encoding, and UTF-8 texts.
#include <initializer_list>
#include <string>
#include <utility>

#include <tinyxml2.h>

using XmlAttributes = std::initializer_list<std::pair<const char*, std::wstring>>;

class ScriptDocument {
public:
    ScriptDocument();
    ScriptDocument(const ScriptDocument&) = delete;
    ScriptDocument& operator=(const ScriptDocument&) = delete;

    // Adds an element below `parent` (the document itself when null) with
    // its attributes in the order given and an optional text.
    tinyxml2::XMLElement* Add(tinyxml2::XMLElement* parent, const char* name, XmlAttributes attributes = {},
                              const std::wstring& text = std::wstring());
    // Adds a deep copy of `element`, which may belong to another document.
    tinyxml2::XMLElement* AddCopy(tinyxml2::XMLElement* parent, const tinyxml2::XMLElement& element);
    // The printed document, byte order mark first, without a terminating NUL.
    std::string Text() const;

private:
    tinyxml2::XMLDocument document_;
};

// Reads a document by its UTF-16 path; false when it is missing or no XML.
bool ReadScriptFile(const std::wstring& path, tinyxml2::XMLDocument& document);
