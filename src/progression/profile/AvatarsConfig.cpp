#include "progression/profile/AvatarsConfig.h"

#include "platform/base/Text.h"

namespace vusk {
namespace {

constexpr int ChallengeIdOffset = 1000;

}  // namespace

int AvatarPiece::GetNumericId() const {
    const int number = Text::ParseInt(id.substr(id.rfind('.') + 1)).value_or(0);
    return Text::Contains(id, ".Challenge.") ? number + ChallengeIdOffset : number;
}

AvatarsConfig::AvatarsConfig() {
    for (const AvatarLayerType layer : EnumValues<AvatarLayerType>())
        avatarLayerConfigs.push_back({layer, {{fmt::format("Avatar.{}.001", layer), true}}});
}

int AvatarsConfig::HeadToBodyIndex(int index) {
    return index % ChallengeIdOffset;
}

const AvatarLayerConfig* AvatarsConfig::FindConfig(AvatarLayerType layer) const {
    const auto found = std::ranges::find(avatarLayerConfigs, layer, &AvatarLayerConfig::layer);
    return found == avatarLayerConfigs.end() ? nullptr : &*found;
}

bool AvatarsConfig::IsValidAvatarId(std::string_view id) const {
    return std::ranges::any_of(avatarLayerConfigs, [id](const AvatarLayerConfig& config) {
        return std::ranges::find(config.parts, id, &AvatarPiece::id) != config.parts.end();
    });
}

}  // namespace vusk
