#include "app/user_copy_removal.h"

#include <string>

#include "app/builtin_scripts.h"
#include "common/text_conversion.h"

namespace {

bool StartsWith(const char* text, const std::string& prefix) {
    return text != nullptr && std::string(text).rfind(prefix, 0) == 0;
}

// Rows of the copy's document that the replacing installation leaves out:
// the machine's keys and shortcuts are not the copy's, and the temporary
// documents' names now belong to the running installation.
bool IsLeftOut(const tinyxml2::XMLElement& row) {
    const char* path = row.Attribute("path");
    for (const char* prefix : {"HKEY_LOCAL_MACHINE\\", "%ALL_USERS_DESKTOP%", "%ALL_USERS_START_MENU_PROGRAMS%",
                               "%INSTALL_XML_FILE%", "%UNINSTALL_XML_FILE%", "%UNDO_XML_FILE%"}) {
        if (StartsWith(path, prefix)) {
            return true;
        }
    }
    return false;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void WriteFolderOut(tinyxml2::XMLElement& element, const std::string& folder) {
    for (const tinyxml2::XMLAttribute* attribute = element.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        element.SetAttribute(attribute->Name(), Replaced(attribute->Value(), "%INST_PATH%", folder).c_str());
    }
    if (element.GetText() != nullptr) {
        element.SetText(Replaced(element.GetText(), "%INST_PATH%", folder).c_str());
    }
    for (tinyxml2::XMLElement* child = element.FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        WriteFolderOut(*child, folder);
    }
}

}  // namespace

void AddUserCopyRemoval(ScriptDocument& document, tinyxml2::XMLElement* parent, const ScriptInputs& inputs) {
    ScriptConditions userFacts = inputs.conditions;
    userFacts.admin = false;
    userFacts.ext = false;
    const ScriptInputs copyInputs{inputs.paths, inputs.state, userFacts, inputs.context};
    tinyxml2::XMLDocument removal;
    const std::string text = RemovalScriptText(copyInputs, RemovalKind::Uninstall);
    if (removal.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || removal.RootElement() == nullptr) {
        return;
    }
    const std::string folder = WideToUtf8(inputs.state.userInstallDir);
    for (const tinyxml2::XMLElement* package = removal.RootElement()->FirstChildElement("package"); package != nullptr;
         package = package->NextSiblingElement("package")) {
        for (const tinyxml2::XMLElement* row = package->FirstChildElement(); row != nullptr;
             row = row->NextSiblingElement()) {
            if (!IsLeftOut(*row)) {
                WriteFolderOut(*document.AddCopy(parent, *row), folder);
            }
        }
    }
}
