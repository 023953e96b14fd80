#include "app/action_tags.h"

#include "files/download_tag.h"
#include "files/file_tags.h"
#include "files/unpack_tags.h"
#include "system/delete_tag.h"
#include "system/list_entry_tag.h"
#include "system/process_tags.h"
#include "system/registry_tags.h"
#include "system/shortcut_tag.h"
#include "system/statistic_tags.h"

const HandlerTable& ActionTags() {
    // Adding a tag is one line here.
    static const HandlerTable table = {
        &MakeHandler<CStatisticHandler>,
        &MakeHandler<CKillprocessHandler>,
        &MakeHandler<CCopyfileHandler>,
        &MakeHandler<CExecHandler>,
        &MakeHandler<CRegistryHandler>,
        &MakeHandler<CUnpackHandler>,
        &MakeHandler<CUnpackFileHandler>,
        &MakeHandler<CRegdllHandler>,
        &MakeHandler<CCreatelinkHandler>,
        &MakeHandler<CCreatedirHandler>,
        &MakeHandler<CDeleteHandler>,
        &MakeHandler<CDeleteFileHandler>,
        &MakeHandler<CDownloadFileHandler>,
        &MakeHandler<CRuntimeParamStatisticHandler>,
        &MakeHandler<CRegistryVersionHandler>,
        &MakeHandler<CRegistryFolderSizeHandler>,
        &MakeHandler<CListEntryHandler>,
    };
    return table;
}
