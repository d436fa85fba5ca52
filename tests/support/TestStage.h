#pragma once

#include <QQmlComponent>

#include "platform/toolkit/Stage.h"
#include "tests/support/ScreenDriver.h"

namespace vusk::test {

/// An empty stage with the popup queue and none of the game, for testing a few widgets alone.
class TestStage : public ScreenDriver {
public:
    explicit TestStage(QSize windowSize = {540, 960});
    ~TestStage() override;

    Engine& GetEngine() override;
    ServiceContainer& Services() { return GetEngine().Services(); }

    /// Creates an item from QML, for which QtQuick, its layouts and the game's types are imported.
    template <class T = QQuickItem>
    T& Show(std::string_view qml) {
        return dynamic_cast<T&>(CreateItem(qml));
    }

    /// The item with that `objectName`, hidden or not.
    template <class T = QQuickItem>
    T& Named(const char* objectName) {
        return dynamic_cast<T&>(FindNamed(objectName));
    }

private:
    QQuickItem& CreateItem(std::string_view qml);
    QQuickItem& FindNamed(const char* objectName);

    Engine engine;
    Stage stage;
};

}  // namespace vusk::test
