#pragma once
// Tables of tag handler classes. A processor registers the engine's own flow
// tags and the action tags the application hands it.
#include <vector>

#include "engine/tag_handler.h"

// What a tag's prototype is made with. `rootChildren` is what `dependencies`
// searches.
struct HandlerContext {
    const ParamsPtr& params;
    const ProgressPtr& progress;
    const HandlerList& rootChildren;
};

using HandlerFactory = HandlerPtr (*)(const HandlerContext&);
using HandlerTable = std::vector<HandlerFactory>;

// The factory of a tag whose handler takes only the params and the progress.
template <class T>
HandlerPtr MakeHandler(const HandlerContext& context) {
    return std::make_shared<T>(context.params, context.progress);
}

// package, packagegroup, dependencies, dependency, checkexist, 0 and 1.
const HandlerTable& FlowTagTable();

