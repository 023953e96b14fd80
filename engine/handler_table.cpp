#include "engine/handler_table.h"

#include "engine/flow_tags.h"

namespace {

HandlerPtr MakeDependencies(const HandlerContext& context) {
    return std::make_shared<CDependenciesHandler>(context.params, context.progress, context.rootChildren);
}

}  // namespace

const HandlerTable& FlowTagTable() {
    static const HandlerTable table = {
        &MakeHandler<CPackageHandler>,    &MakeHandler<CPackageGroupHandler>, &MakeDependencies,
        &MakeHandler<CDependencyHandler>, &MakeHandler<CCheckexistHandler>,   &MakeHandler<C0Handler>,
        &MakeHandler<C1Handler>,
    };
    return table;
}
