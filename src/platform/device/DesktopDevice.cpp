#include "platform/device/DesktopDevice.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QLocale>
#include <QNetworkInterface>
#include <QProcess>
#include <QSysInfo>
#include <QUrl>

#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/device/ProfileFiles.h"

namespace vusk {
namespace {

constexpr std::string_view IdentifierFile = "device/id";
constexpr int IdentifierBytes = 16;

std::string ReadOrMakeIdentifier(const ProfileFiles& files) {
    if (const auto stored = files.Read(IdentifierFile); stored && !stored->empty()) return *stored;

    std::string identifier = Digest::ToHex(Digest::SecureRandomBytes(IdentifierBytes));
    const auto written = WriteFile(files.PathOf(IdentifierFile), identifier, FileAccess::OwnerOnly);
    if (!written) Log::Error("{}", written.Error());
    return identifier;
}

}  // namespace

DesktopDevice::DesktopDevice(ProfileFiles& files, bool needsNetwork, std::function<void()> quit)
    : identifier(ReadOrMakeIdentifier(files)), needsNetwork(needsNetwork), quit(std::move(quit)) {}

int DesktopDevice::MemoryMegabytes() const {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

void DesktopDevice::ShowNotification(const std::string& title, const std::string& text) {
    if (!QProcess::startDetached("notify-send", {"--app-name=Vusk", "--", ToQt(title), ToQt(text)}))
        Log::Warning("Cannot show the notification \"{}\".", title);
}

std::string DesktopDevice::OperatingSystem() const {
    return QSysInfo::prettyProductName().toStdString();
}

std::string DesktopDevice::CultureName() const {
    return QLocale::system().name().replace('_', '-').toStdString();
}

std::string DesktopDevice::RegionCode() const {
    return QLocale::territoryToCode(QLocale::system().territory()).toStdString();
}

bool DesktopDevice::IsNetworkReachable() const {
    return !needsNetwork ||
           std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    // Addresses can come from title data, and the desktop would open files and programs too.
    const QUrl address(ToQt(url));
    const bool isWeb = address.scheme() == "https" || address.scheme() == "http";
    if (!isWeb || !QDesktopServices::openUrl(address)) Log::Warning("Cannot open {}", url);
}

}  // namespace vusk
