#pragma once

#include <memory>

#include "ui/labels/AbstractVuskLabel.h"

namespace vusk {

struct PlayerGift;

/// The label of a gift: a parcel under balloons, which pops in.
class GiftLabel final : public AbstractVuskLabel {
public:
    explicit GiftLabel(std::shared_ptr<PlayerGift> record);

    std::string_view TemplateName() const override { return "GiftLabel"; }
    std::string DebugText() const override;
    float PopInScale() const;

    const std::shared_ptr<PlayerGift> playerGift;

private:
    void Start() override;

    std::optional<double> startTime;
};

}  // namespace vusk
