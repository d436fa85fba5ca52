#pragma once

namespace vusk {

/// Plays reward animations and floating texts.
/// Placeholder: it shows nothing yet.
class AnimationCanvas {
public:
    void TextAPIErrorTryAgainLater() {}
};

}  // namespace vusk
