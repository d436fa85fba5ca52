/*
 * Switches between registered views and keeps the way to the active one as a list of node names,
 * the last being active.
 */
#include "platform/toolkit/NavigationGraph.h"

#include "platform/base/Log.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Showable.h"

namespace vusk {

void NavigationGraph::Register(std::string node, Showable& view) {
    views[std::move(node)] = &view;
}

std::string_view NavigationGraph::ActiveNode() const {
    return path.empty() ? std::string_view() : path.back();
}

void NavigationGraph::GoTo(std::string_view node) {
    if (node == ActiveNode()) return;
    const auto next = views.find(node);
    if (next == views.end() || !next->second) return Log::Error("No view is named \"{}\".", node);

    Showable* previous = path.empty() ? nullptr : views[path.back()].Get();
    // From A, B, C, going to B leaves A, B, whereas a new node D gives A, B, C, D.
    path.erase(std::ranges::find(path, next->first), path.end());
    path.push_back(next->first);

    if (previous) {
        previous->PlayHide();
        next->second->PlayShow();
    } else {
        next->second->ShowAtOnce();
    }
    OnActiveNodeChanged();
}

void NavigationGraph::GoBack() {
    if (path.size() > 1) GoTo(std::string(path[path.size() - 2]));
}

}  // namespace vusk
