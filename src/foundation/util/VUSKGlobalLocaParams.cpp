/*
 * Supplies the player's name, escaped so that markup characters in it appear as plain text; other
 * names get nullopt.
 */
#include "foundation/util/VUSKGlobalLocaParams.h"

#include "core/hub/GameController.h"
#include "platform/toolkit/Markup.h"

namespace vusk {

std::optional<std::string> VUSKGlobalLocaParams::GetParameterValue(std::string_view name) const {
    if (name != "PLAYERNAME") return std::nullopt;
    return Markup::Escape(gameController->PlayerName());
}

}  // namespace vusk
