/*
 * Turns the byte counts of the storage into whole megabytes, compares them with the required
 * minimum and formats sizes for display. `Initialize` checks once and then on every return of
 * focus; each check lets the listeners of `OnDiskCheck` act before the warning is considered.
 */
#include "core/system/DiskController.h"

#include <QLocale>
#include <array>

#include "platform/base/Math.h"
#include "platform/device/ProfileFiles.h"
#include "platform/engine/Engine.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

constexpr int UnitStep = 1024;
constexpr std::int64_t BytesPerMegabyte = std::int64_t{UnitStep} * UnitStep;

int ToWholeMegabytes(std::optional<std::uint64_t> bytes) {
    // An unknown size becomes the largest int, so it passes every minimum and raises no warning.
    if (!bytes) return std::numeric_limits<int>::max();
    return Math::Truncate(static_cast<double>(*bytes) / BytesPerMegabyte);
}

}  // namespace

void DiskController::Initialize() {
    Engine::Current().OnApplicationFocus.Subscribe(this, [this](bool hasFocus) {
        if (hasFocus) CheckDiskSpace();
    });
    CheckDiskSpace();
}

void DiskController::CheckDiskSpace() {
    OnDiskCheck();
    CheckDiskSpaceGeneral();
}

void DiskController::CheckDiskSpaceGeneral() {
    // The cheap flag is tested first, so once the warning was shown the storage is no longer
    // queried here. 150 MB is enough, 149 is not.
    if (isGeneralDiskWarningShownToUser || GetAvailableSpace() >= MinRequiredSpaceMB) return;
    popupHelper->ShowDiskSpaceLow();
    isGeneralDiskWarningShownToUser = true;
}

int DiskController::GetAvailableSpace() {
    return ToWholeMegabytes(Inject<ProfileFiles>()->FreeBytes());
}

int DiskController::GetTotalSpace() {
    return ToWholeMegabytes(Inject<ProfileFiles>()->TotalBytes());
}

double DiskController::ConvertBytesToMegabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / UnitStep / UnitStep;
}

std::string DiskController::MBToString(int mbCount) {
    // The constant is 64 bits wide, which widens the product: 4096 MB would already overflow an
    // int.
    return BytesToString(mbCount * BytesPerMegabyte);
}

std::string DiskController::BytesToString(std::int64_t byteCount) {
    constexpr std::array Units{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    auto value = static_cast<double>(byteCount);
    std::size_t unit = 0;
    // 1536 is divided once and gives "1.5KB". The largest 64-bit count is about 8 EB, so the index
    // stays within the table. Rounding comes after the unit is chosen, so 1048575 bytes read
    // "1024KB".
    for (; std::abs(value) >= UnitStep; ++unit) value /= UnitStep;

    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Math::Round(value, 1)).toStdString() + Units.at(unit);
}

}  // namespace vusk
