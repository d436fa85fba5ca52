#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <filesystem>
#include <map>

#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "platform/toolkit/Sprites.h"

namespace vusk::test {
namespace {

namespace fs = std::filesystem;

constexpr int Columns = 16;
constexpr int CellWidth = 128;
constexpr int CellHeight = 184;
constexpr int FullSize = 96;
/// What a vehicle or a building measures on the map.
constexpr int MapSize = 40;
constexpr int HeaderHeight = 44;
const QColor Paper("#F6F3EC");
const QColor LightMap("#E4E0D6");
const QColor DarkMap("#263042");
const QColor Satellite("#4A5A3A");

/// The drawings of each folder of the art, by name.
std::map<std::string, std::vector<std::string>> AllArt() {
    std::map<std::string, std::vector<std::string>> folders;
    for (const auto& file : fs::recursive_directory_iterator(ContentPath("art"))) {
        if (file.path().extension() != ".svg") continue;
        const fs::path name = fs::relative(file.path(), ContentPath("art")).replace_extension();
        folders[name.parent_path().string()].push_back(name.string());
    }
    for (auto& [folder, names] : folders) std::ranges::sort(names);
    return folders;
}

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 128) return true;
    return false;
}

/// Each drawing large, then at map size on a light, a dark and a satellite ground, and its name.
void DrawCell(QPainter& painter, QPoint corner, const std::string& name) {
    painter.drawImage(corner + QPoint((CellWidth - FullSize) / 2, 4),
                      Sprites::Render(name, {FullSize, FullSize}));
    int x = corner.x() + 2;
    for (const QColor& ground : {LightMap, DarkMap, Satellite}) {
        const QRect swatch(x, corner.y() + FullSize + 8, 41, MapSize + 4);
        painter.fillRect(swatch, ground);
        painter.drawImage(swatch.topLeft() + QPoint(1, 2),
                          Sprites::Render(name, {MapSize, MapSize}));
        x += 41;
    }
    painter.setPen(QColor("#1F2A44"));
    // Long names wrap onto a second line, so that neighbours' names don't run together.
    const QRect caption(corner.x() + 2, corner.y() + FullSize + MapSize + 13, CellWidth - 4, 28);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                     QString::fromStdString(fs::path(name).filename().string()));
}

QImage DrawSheet(const std::vector<std::pair<std::string, std::vector<std::string>>>& sections) {
    int height = 0;
    for (const auto& [folder, names] : sections)
        height +=
            HeaderHeight + CellHeight * ((static_cast<int>(names.size()) + Columns - 1) / Columns);
    QImage sheet(Columns * CellWidth, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Paper);
    QPainter painter(&sheet);
    QFont font = painter.font();
    int y = 0;
    for (const auto& [folder, names] : sections) {
        font.setPixelSize(26);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor("#1F2A44"));
        painter.drawText(QRect(12, y, sheet.width(), HeaderHeight), Qt::AlignVCenter,
                         QString::fromStdString(folder));
        y += HeaderHeight;
        font.setPixelSize(11);
        font.setBold(false);
        painter.setFont(font);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int column = static_cast<int>(i) % Columns;
            const int row = static_cast<int>(i) / Columns;
            DrawCell(painter, {column * CellWidth, y + row * CellHeight}, names[i]);
        }
        y += CellHeight * ((static_cast<int>(names.size()) + Columns - 1) / Columns);
    }
    return sheet;
}

void Save(const QImage& image, const std::string& name) {
    const QDir folder(QCoreApplication::applicationDirPath() + "/screenshots");
    folder.mkpath(".");
    EXPECT_TRUE(image.save(folder.filePath(QString::fromStdString(name) + ".png"))) << name;
}

/// Puts every drawing on "build/screenshots/art-sheet.png", and each folder on a sheet of its own,
/// to be looked at together: a drawing that stands out or can't be told from its neighbours shows.
TEST(ContactSheetTest, DrawsAllTheArtOnOneSheet) {
    const auto folders = AllArt();
    ASSERT_FALSE(folders.empty());
    std::vector<std::pair<std::string, std::vector<std::string>>> all;
    for (const auto& [folder, names] : folders) {
        for (const std::string& name : names)
            if (name != "avatar/empty")
                EXPECT_TRUE(HasInk(Sprites::Render(name, {MapSize, MapSize})))
                    << name << " is empty at map size";
        all.emplace_back(folder, names);
        Save(DrawSheet({{folder, names}}), "art-sheet-" + Text::Replace(folder, "/", "-"));
    }
    Save(DrawSheet(all), "art-sheet");
}

}  // namespace
}  // namespace vusk::test
