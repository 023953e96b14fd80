#include "app/script_document.h"

#include <windows.h>

#include <cstdio>
#include <memory>

#include "common/result_codes.h"
#include "common/text_conversion.h"

ScriptDocument::ScriptDocument() {
    document_.SetBOM(true);
    document_.InsertEndChild(document_.NewDeclaration("xml version=\"1.0\""));
}

tinyxml2::XMLElement* ScriptDocument::Add(tinyxml2::XMLElement* parent, const char* name, XmlAttributes attributes,
                                          const std::wstring& text) {
    tinyxml2::XMLElement* element = document_.NewElement(name);
    for (const auto& [attribute, value] : attributes) {
        element->SetAttribute(attribute, WideToUtf8(value).c_str());
    }
    if (!text.empty()) {
        element->SetText(WideToUtf8(text).c_str());
    }
    if (parent != nullptr) {
        parent->InsertEndChild(element);
    } else {
        document_.InsertEndChild(element);
    }
    return element;
}

tinyxml2::XMLElement* ScriptDocument::AddCopy(tinyxml2::XMLElement* parent, const tinyxml2::XMLElement& element) {
    tinyxml2::XMLNode* copy = element.DeepClone(&document_);
    if (parent != nullptr) {
        parent->InsertEndChild(copy);
    } else {
        document_.InsertEndChild(copy);
    }
    return copy->ToElement();
}

std::string ScriptDocument::Text() const {
    tinyxml2::XMLPrinter printer;
    document_.Print(&printer);
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
}

bool ReadScriptFile(const std::wstring& path, tinyxml2::XMLDocument& document) {
    struct FileCloser {
        void operator()(FILE* file) const { fclose(file); }
    };
    const std::unique_ptr<FILE, FileCloser> file(_wfopen(path.c_str(), L"rb"));
    return file && document.LoadFile(file.get()) == tinyxml2::XML_SUCCESS;
}
