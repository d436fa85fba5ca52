/*
 * Declares the marker kinds that the canvas creates by template name. Each takes a record, finds
 * the scene object that belongs to it and adds its own condition to those of the canvas. Building
 * and unit markers are pooled, so their Initialize runs again for each new record; the others keep
 * the one they were spawned with.
 */
#pragma once

#include "ui/markers/AbstractBorderMarker.h"

namespace vusk {

class BuildingTools;
class GameConfig;
class GameController;
class SeasonSkinController;
class UnitTools;
class VuskImage;
class VuskText;

/// Points at a highlighted building.
class BuildingBorderMarker : public AbstractBorderMarker {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const MarkerRecord& newRecord) override;
    // False sends the marker back to the pool in the next pass, even if the building is still
    // highlighted.
    bool ExtraVisibilityConditions() const override;

private:
    SceneObject* FindSceneObject() const override;

    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    // Used without a null check, so the template has to provide it.
    TEMPLATE_FIELD(VuskImage*, spriteImage);
};

/// Points at a highlighted unit that is on the road.
class UnitBorderMarker : public AbstractBorderMarker {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const MarkerRecord& newRecord) override;
    bool ExtraVisibilityConditions() const override;

private:
    SceneObject* FindSceneObject() const override;

    Inject<GameConfig> gameConfig;
    Inject<UnitTools> unitTools;
    TEMPLATE_FIELD(VuskImage*, spriteImage);
};

/// Points at a priority operation until it is finished.
class PrioOpBorderMarker : public AbstractBorderMarker {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const MarkerRecord& newRecord) override;
    // False hides this marker but does not destroy it, unlike a pooled one, which is given back.
    bool ExtraVisibilityConditions() const override;

private:
    SceneObject* FindSceneObject() const override;

    Inject<GameController> gameController;
};

/// Points at a gift.
class GiftBorderMarker : public AbstractBorderMarker {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const MarkerRecord& newRecord) override;
    // Adds no condition, so the gift's scene object and the canvas decide.
    bool ExtraVisibilityConditions() const override { return true; }

private:
    SceneObject* FindSceneObject() const override;

    Inject<GameController> gameController;
};

/// Points at the ice-cream truck until it is visited, and counts down its stay.
class RoamerBorderMarker : public AbstractBorderMarker {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize(const MarkerRecord& newRecord) override;
    bool ExtraVisibilityConditions() const override;

private:
    void Awake() override;
    // Sets the countdown at once, so that no old text shows before the first Update.
    void OnEnable() override { Update(); }
    void Update() override;
    SceneObject* FindSceneObject() const override;
    void RedrawIcon();

    Inject<GameController> gameController;
    Inject<SeasonSkinController> seasonSkinController;
    TEMPLATE_FIELD(VuskImage*, icon);
    TEMPLATE_FIELD(VuskText*, textTimeLeftTop);
    // At most one of the two texts is visible, chosen by the marker's height on the screen.
    TEMPLATE_FIELD(VuskText*, textTimeLeftBottom);
};

}  // namespace vusk
