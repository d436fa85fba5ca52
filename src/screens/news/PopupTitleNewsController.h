#pragma once

namespace vusk {

/// Shows the newest title news once.
/// Placeholder: it asks for none yet.
class PopupTitleNewsController {
public:
    void RequestTitleNews() {}
};

}  // namespace vusk
