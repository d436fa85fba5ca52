#include <gmock/gmock.h>

#include <QImage>
#include <QRegularExpression>
#include <filesystem>

#include "platform/base/Files.h"

namespace vusk::test {
namespace {

// Qt passes over these without a word, so a drawing that uses them would merely look wrong.
TEST(ArtTest, EveryDrawingLoadsAndKeepsToWhatQtDraws) {
    const QRegularExpression unsupported("<(filter|mask|clipPath|pattern|style|text|image)\\b");
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentPath("art"))) {
        if (file.path().extension() != ".svg") continue;
        ++count;
        SCOPED_TRACE(file.path().string());
        const QByteArray svg = QByteArray::fromStdString(ReadFile(file.path()).value());
        EXPECT_FALSE(QString::fromUtf8(svg).contains(unsupported));
        EXPECT_FALSE(QImage::fromData(svg, "svg").isNull());
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace vusk::test
