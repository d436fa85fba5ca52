#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"

namespace vusk {

class Showable;

/// The game's full-screen views by node name, of which one is active, and the way back from it.
class NavigationGraph {
public:
    void Register(std::string node, Showable& view);

    /// Empty until the first `GoTo`.
    std::string_view ActiveNode() const;
    /// Hides the active view and shows that one; the first view of all appears at once. An unknown
    /// node is logged. Going to a node on the way back forgets what came after it.
    void GoTo(std::string_view node);
    /// Returns to the view that led to the active one, if any did.
    void GoBack();

    Event<> OnActiveNodeChanged;

private:
    std::map<std::string, Handle<Showable>, std::less<>> views;
    std::vector<std::string> path;
};

}  // namespace vusk
