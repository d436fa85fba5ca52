#pragma once

#include <utility>
#include <vector>

#include "platform/base/NamedEnum.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Event.h"
#include "platform/net/Json.h"

namespace vusk {

NAMED_ENUM(AvatarLayerType, Head, Hair, Headgear, Body, Background, Outfit);

/// An avatar: the index of the chosen piece on each layer.
class AvatarSaveData {
public:
    /// The form in which avatars travel to leagues and profiles.
    using PartList = std::vector<std::pair<AvatarLayerType, int>>;

    static AvatarSaveData FromList(const PartList& list);
    PartList ToList() const { return {selectedParts.begin(), selectedParts.end()}; }

    void Set(AvatarLayerType layer, int index);
    /// 0 for a layer without a choice.
    int Get(AvatarLayerType layer) const { return selectedParts.ValueOr(layer); }
    bool IsEmpty() const { return selectedParts.empty(); }

    void MapJson(JsonFields& field);

    Event<> OnChange;

private:
    OrderedMap<AvatarLayerType, int> selectedParts;
};

}  // namespace vusk
