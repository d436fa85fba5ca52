/*
 * Builds an avatar from its list form, changes single layers and maps the choice to JSON.
 */
#include "state/records/AvatarSaveData.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

AvatarSaveData AvatarSaveData::FromList(const PartList& list) {
    AvatarSaveData avatar;
    // A layer listed twice keeps its last index: Hair 2, then Hair 5, gives 5.
    for (const auto& [layer, index] : list) avatar.selectedParts[layer] = index;
    return avatar;
}

void AvatarSaveData::Set(AvatarLayerType layer, int index) {
    selectedParts[layer] = index;
    // Fires even when the index was already set.
    OnChange();
}

void AvatarSaveData::MapJson(JsonFields& field) {
    field("selectedParts", selectedParts);
    field.WriteOnly("IsEmpty", IsEmpty());
}

}  // namespace vusk
