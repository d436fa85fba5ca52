#pragma once

#include <string>

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

class GameConfig;

/// A unit at work on an operation: its picture, in the frame of its service.
class OpLabelUnit : public VuskImage {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUnitName(std::string_view value);

private:
    Inject<GameConfig> gameConfig;
    TEMPLATE_FIELD(VuskImage*, unitIcon);

    std::string unitName;
};

/// A unit that an operation still lacks: a dot in the colour of its service.
class OpLabelDot : public VuskImage {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUnitName(std::string_view value);

private:
    Inject<GameConfig> gameConfig;

    std::string unitName;
};

/// A required unit as a piece of a bar, in the colour of its service: thick until one is assigned.
class OperationLabelUnitSegment : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUnitName(std::string_view value);
    void SetIsUnitAssigned(bool value) { Publish(isChecked, value); }

private:
    Inject<GameConfig> gameConfig;
    TEMPLATE_STATE(bool, isChecked);
    TEMPLATE_STATE(QColor, color, Qt::gray);
};

}  // namespace vusk
