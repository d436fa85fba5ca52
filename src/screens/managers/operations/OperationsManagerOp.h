#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class BuildingTools;
class CoroutineRunner;
class GameController;
class IVuskMap;
class LocationHelper;
class OperationsManagerOpLabel;
class PopupHelper;
class VuskButton;
class VuskText;
struct PlayerOperation;

/// An entry of the operations list: the address, and a button that opens the operation on the map
/// or, once it is finished, collects its reward.
class OperationsManagerOp : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// May be null.
    void SetPlayerOperation(std::shared_ptr<PlayerOperation> value);

private:
    void Awake() override;
    void OnEnable() override;

    void UpdateUI();
    std::string GetLocalizedAddressName() const;
    std::string FindAddressName() const;
    void OnButtonCollectReward();
    void OnButtonJumpTo();

    Inject<BuildingTools> buildingTools;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<IVuskMap> map;
    Inject<LocationHelper> locationHelper;
    Inject<PopupHelper> popupHelper;
    TEMPLATE_FIELD(VuskText*, textDescription);
    TEMPLATE_FIELD(VuskButton*, buttonJumpTo);
    TEMPLATE_FIELD(VuskButton*, buttonCollectReward);
    /// The term for an operation of which no address at all is known.
    TEMPLATE_FIELD(QString, locaStringFinalFallbackAddress);
    TEMPLATE_FIELD(QQuickItem*, goIconOpFinished);
    TEMPLATE_FIELD(OperationsManagerOpLabel*, operationLabel);

    std::shared_ptr<PlayerOperation> playerOperation;
};

}  // namespace vusk
