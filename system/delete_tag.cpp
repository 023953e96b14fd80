#include "system/delete_tag.h"

#include "common/ci_string.h"
#include "files/delete_operations.h"
#include "system/registry_delete.h"

void CDeleteHandler::Process() {
    const std::wstring path = ToWide(AttributeSlot(L"path"));
    if (path.empty()) {
        return;
    }
    result = IsRegistryPath(path) ? DeleteRegistryPath(*this, path) : DeletePath(path, progress->action);
}
