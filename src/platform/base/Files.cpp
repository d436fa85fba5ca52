/*
 * Reads, replaces, appends to and lists files, reporting trouble through return values. WriteFile
 * swaps in a whole new file, while AppendToLog grows a file in place and cuts it back if a write
 * fails. Both create the parent folder first and leave an error there to show up when the file is
 * opened.
 */
#include "platform/base/Files.h"

#include <fmt/core.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

#include "platform/base/Text.h"

namespace vusk {

std::filesystem::path ContentPath(std::string_view relative) {
    // Worked out once, on the first call, which must come after the QCoreApplication is created
    // because Qt needs it to find the folder.
    static const auto root =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "content";
    return root / relative;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    QFile file(ToQt(path.native()));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.readAll();
    // readAll returns whatever it got before an error, so the error is checked afterwards. An
    // empty file gives an empty string, not none.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return content.toStdString();
}

Result<> WriteFile(const std::filesystem::path& path, std::string_view content, FileAccess access) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(path.parent_path(), reportedByOpen);

    QSaveFile file(ToQt(path.native()));
    const auto size = static_cast<qint64>(content.size());
    // The order matters: permissions are narrowed before any content is written, and commit, which
    // replaces the old file, is reached only if every earlier step succeeded. Without a commit,
    // QSaveFile discards the temporary file.
    const bool isWritten =
        file.open(QIODevice::WriteOnly) &&
        (access == FileAccess::Default ||
         file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) &&
        file.write(content.data(), size) == size && file.flush() && file.commit();
    if (isWritten) return {};
    return Failure{
        fmt::format("Cannot write {}: {}", path.string(), file.errorString().toStdString())};
}

Result<> AppendToLog(const std::filesystem::path& path, std::string_view line) {
    constexpr std::uintmax_t LargestLog = 4U << 20U;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // file_size yields the largest possible number on failure, such as for a log that does not
    // exist yet, hence the check of error after it. The rename replaces an earlier ".old"; if it
    // fails, the line is still added to the big file.
    if (std::filesystem::file_size(path, error) > LargestLog && !error)
        std::filesystem::rename(path, path.string() + ".old", error);

    QFile file(ToQt(path.native()));
    const QByteArray bytes = QByteArray(line.data(), static_cast<qsizetype>(line.size())) + '\n';
    // Unbuffered, so that nothing of a line that failed is written later, when the file closes.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return Failure{
            fmt::format("Cannot open {}: {}", path.string(), file.errorString().toStdString())};
    // The length before the write, to which a failed one is cut back.
    const qint64 whole = file.size();
    if (file.write(bytes) == bytes.size()) return {};
    // What reached the disk of a line that did not fit would join the next line: it is cut off.
    const std::string why = file.errorString().toStdString();
    // The reason was copied beforehand, since resize can change the file's error text.
    const bool isCut = file.resize(whole);
    return Failure{fmt::format("Cannot write {}: {}{}", path.string(), why,
                               isCut ? "" : "; a part of the line may be left")};
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code missingIsEmpty;
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missingIsEmpty))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

}  // namespace vusk
