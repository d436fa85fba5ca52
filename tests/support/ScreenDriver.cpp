#include "tests/support/ScreenDriver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

#include "platform/base/Text.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/MapTiles.h"

namespace vusk::test {

Stage& ScreenDriver::GetStage() {
    return Get<Stage>();
}

QImage ScreenDriver::Grab() {
    LoadVisibleTiles(*this);
    return GetStage().Window().grabWindow();
}

QImage ScreenDriver::Screenshot(std::string_view name) {
    const QImage image = Grab();
    const QDir folder(QCoreApplication::applicationDirPath() + "/screenshots");
    folder.mkpath(".");
    EXPECT_TRUE(image.save(folder.filePath(ToQt(name) + ".png"))) << name;
    return image;
}

void ScreenDriver::AfterFrame() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vusk::test
