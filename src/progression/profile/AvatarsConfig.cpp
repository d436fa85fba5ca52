/*
 * Reads avatar pieces from table rows into one config per layer and looks up their sprites. A
 * piece has a text id and a number derived from it; the number is what an avatar's save data holds
 * for each layer. Sprite searches do not fail outright but fall back to the layer's start piece.
 */
#include "progression/profile/AvatarsConfig.h"

#include "foundation/config/tables/FindFirst.h"
#include "foundation/config/tables/TableReader.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"

namespace vusk {
namespace {

// Plain numbers must stay below this, or they would run into those of the challenge pieces.
constexpr int ChallengeIdOffset = 1000;

// It parses what follows the last dot, so a.b.12 gives 12. Without a dot, npos + 1 wraps to 0 and
// the whole id is parsed.
std::optional<int> NumberOf(const std::string& itemId) {
    return Text::ParseInt(itemId.substr(itemId.rfind('.') + 1));
}

std::string SpriteOrDefault(const AvatarLayerConfig& config, const AvatarPiece* piece,
                            std::string_view id) {
    if (piece && !piece->sprite.empty()) return piece->sprite;
    Log::Warning(
        "Sprite not found for part with id {}. Returning first valid start-sprite as fallback", id);
    return config.FindDefaultSprite();
}

}  // namespace

int AvatarPiece::GetNumericId() const {
    const int number = NumberOf(id).value_or(0);
    // An id such as a.Challenge.7 becomes 1007, which keeps it apart from a piece numbered 7 in
    // the same layer.
    return Text::Contains(id, ".Challenge.") ? number + ChallengeIdOffset : number;
}

std::string AvatarLayerConfig::FindSprite(int numericPartId) const {
    // The number is worked out from the id for each piece compared, and the first match wins.
    const auto found = std::ranges::find(parts, numericPartId, &AvatarPiece::GetNumericId);
    return SpriteOrDefault(*this, found == parts.end() ? nullptr : &*found,
                           std::to_string(numericPartId));
}

std::string AvatarLayerConfig::FindSprite(std::string_view partId) const {
    return SpriteOrDefault(*this, FindFirst(parts, &AvatarPiece::id, partId), partId);
}

std::string AvatarLayerConfig::FindPreviewSprite(std::string_view partId) const {
    const AvatarPiece* piece = FindFirst(parts, &AvatarPiece::id, partId);
    if (piece && !piece->previewSprite.empty()) return piece->previewSprite;
    Log::Warning("Preview sprite not found, fallback to sprite");
    // A known piece still shows its own sprite here; only without one does the start piece step
    // in.
    return SpriteOrDefault(*this, piece, partId);
}

std::string AvatarLayerConfig::FindDefaultSprite() const {
    const AvatarPiece* piece = FindFirst(parts, &AvatarPiece::isGameStartPiece, true);
    // A layer without a start piece gives an empty name, which ends the chain of fallbacks.
    return piece ? piece->sprite : "";
}

int AvatarsConfig::HeadToBodyIndex(int index) {
    // It takes the challenge offset off again: 1007 becomes 7, and 7 stays 7.
    return index % ChallengeIdOffset;
}

const AvatarLayerConfig* AvatarsConfig::FindConfig(AvatarLayerType layer) const {
    return FindFirst(avatarLayerConfigs, &AvatarLayerConfig::layer, layer);
}

bool AvatarsConfig::IsValidAvatarId(std::string_view id) const {
    return std::ranges::any_of(avatarLayerConfigs, [id](const AvatarLayerConfig& config) {
        return FindFirst(config.parts, &AvatarPiece::id, id) != nullptr;
    });
}

AvatarSaveData AvatarsConfig::GetRandomAvatar() const {
    AvatarSaveData avatar;
    for (const AvatarLayerType layer : EnumValues<AvatarLayerType>()) {
        const AvatarLayerConfig* config = FindConfig(layer);
        // A layer without pieces keeps its default, as there is nothing to draw from.
        if (!config || config->parts.empty()) continue;
        const int index = Random::Range(0, static_cast<int>(config->parts.size()));
        avatar.Set(layer, config->parts[index].GetNumericId());
    }
    return avatar;
}

void AvatarsConfig::ReadPiece(TableRow& column) {
    AvatarLayerType layer{};
    AvatarPiece piece;
    column("layer", layer);
    column("id", piece.id);
    column("isGameStartPiece", piece.isGameStartPiece);
    column("sprite", piece.sprite);
    column("previewSprite", piece.previewSprite);
    // A piece without a number is left out, since GetNumericId would give it 0 and it could be
    // mistaken for another.
    if (!NumberOf(piece.id)) return Log::Error("The avatar piece \"{}\" has no number.", piece.id);

    const auto found = std::ranges::find(avatarLayerConfigs, layer, &AvatarLayerConfig::layer);
    // The first piece of a layer creates its config, so rows may come in any order of layers.
    if (found == avatarLayerConfigs.end()) avatarLayerConfigs.push_back({layer, {piece}});
    else found->parts.push_back(piece);
}

}  // namespace vusk
