#pragma once

#include <QQmlComponent>

#include "platform/base/Log.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/ScreenDriver.h"

namespace vusk::test {

/// An engine with a window but none of the game, for testing a few widgets alone.
class TestStage : public ScreenDriver {
public:
    TestStage() { Services().BindInstance(stage); }
    ~TestStage() override { engine.Shutdown(); }

    Engine& GetEngine() override {
        engine.MakeCurrent();
        return engine;
    }

    ServiceContainer& Services() { return GetEngine().Services(); }

    /// Creates a template from QML text; the imports are added.
    QQuickItem& Show(const std::string& qml) {
        QQmlComponent component(&stage.Qml());
        component.setData(QByteArray::fromStdString("import QtQuick\nimport Vusk\n" + qml),
                          QUrl("qrc:/test/Inline"));
        QQuickItem* item = Stage::Create(component, stage.GetLayer(Layer::Views));
        if (!item) Log::Fatal(component.errorString().toStdString());
        return *item;
    }

private:
    Engine engine{clock, 1};
    Stage stage{engine, {540, 960}};
};

}  // namespace vusk::test
