/*
 * Sets up an engine and a stage with the popup service alone, and turns QML text into items on it;
 * an item that cannot be created or found raises an exception, so a test never gets a null one.
 */
#include "tests/support/TestStage.h"

#include <stdexcept>

#include "ui/popups/PopupHelper.h"

namespace vusk::test {

TestStage::TestStage(QSize windowSize) : engine(clock, 1), stage(engine, windowSize) {
    engine.Services().Bind<PopupHelper>();
    engine.Services().Start();
}

TestStage::~TestStage() {
    engine.Shutdown();
}

Engine& TestStage::GetEngine() {
    engine.MakeCurrent();
    return engine;
}

QQuickItem& TestStage::CreateItem(std::string_view qml) {
    QQmlComponent component(&GetStage().Qml());
    component.setData(QByteArray::fromStdString(fmt::format(
                          "import QtQuick; import QtQuick.Layouts; import Vusk; {}", qml)),
                      QUrl("qrc:/test.qml"));
    QQuickItem* item = Stage::Create(component, stage.GetLayer(Layer::Views));
    if (!item) throw std::invalid_argument(component.errorString().toStdString());
    return *item;
}

QQuickItem& TestStage::FindNamed(const char* objectName) {
    // The search goes through all descendants, not just direct children, and gives null when no
    // item has the name.
    auto* item = stage.Canvas().findChild<QQuickItem*>(objectName);
    if (!item) throw std::invalid_argument(fmt::format("No item is named {}.", objectName));
    return *item;
}

}  // namespace vusk::test
