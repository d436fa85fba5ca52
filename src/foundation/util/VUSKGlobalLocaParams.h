#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Localization.h"

namespace vusk {

class GameController;

/// Answers "{PLAYERNAME}" in every text with the name that the player has at that moment.
class VUSKGlobalLocaParams final : public TextParameterProvider {
public:
    void Initialize() const { Localization::AddParameterProvider(*this); }

    std::optional<std::string> GetParameterValue(std::string_view name) const override;

private:
    Inject<GameController> gameController;
};

}  // namespace vusk
