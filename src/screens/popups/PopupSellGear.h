#pragma once

#include <functional>

namespace vusk {

class SceneBuilding;
class SceneUnit;

/// Asks before a building or a unit is sold.
/// Placeholder: none of these is a popup yet.
class PopupSellGear {
public:
    void SetCallbacks(std::function<void()> /*callbackSell*/,
                      std::function<void()> /*callbackCancel*/) {}
};

class PopupSellBuilding : public PopupSellGear {
public:
    void SetSceneBuilding(SceneBuilding& /*sceneBuilding*/) {}
};

class PopupSellUnit : public PopupSellGear {
public:
    void SetSceneUnit(SceneUnit& /*sceneUnit*/) {}
};

}  // namespace vusk
