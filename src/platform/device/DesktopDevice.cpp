/*
 * Answers the game's questions about the device from Qt and the Linux system, and hands
 * notifications and addresses to desktop programs. The identifier is settled once, at
 * construction, and stays the same for the object's life. Opening an address first passes
 * AddressToOpen, which decides what may reach the desktop at all; the opener then runs as a
 * separate process, so a failure may be reported long after OpenUrl has returned.
 */
#include "platform/device/DesktopDevice.h"

#include <unistd.h>

#include <QDesktopServices>
#include <QLocale>
#include <QNetworkInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>
#include <filesystem>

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
    // An empty file counts as no identifier, so a new one is made.
    if (const auto stored = files.Read(IdentifierFile); stored && !stored->empty()) return *stored;

    std::string identifier = Digest::ToHex(Digest::SecureRandomBytes(IdentifierBytes));
    // Written with WriteFile rather than through ProfileFiles::Write, which has no way to ask for
    // owner-only access. If writing fails, the identifier still serves this run, but the next
    // start makes another.
    const auto written = WriteFile(files.PathOf(IdentifierFile), identifier, FileAccess::OwnerOnly);
    if (!written) Log::Error("{}", written.Error());
    return identifier;
}

}  // namespace

DesktopDevice::DesktopDevice(ProfileFiles& files, bool needsNetwork, std::function<void()> quit)
    : identifier(ReadOrMakeIdentifier(files)), needsNetwork(needsNetwork), quit(std::move(quit)) {}

int DesktopDevice::MemoryMegabytes() const {
    // The product is computed in long and only the shifted result becomes an int: 4194304 pages of
    // 4096 bytes are 2^34 bytes, which gives 16384 megabytes.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20);
}

void DesktopDevice::ShowNotification(const std::string& title, const std::string& text) {
    // The "--" ends the options, so a title that begins with a dash is still taken as text. The
    // result tells only whether the program started.
    if (!QProcess::startDetached("notify-send", {"--app-name=Vusk", "--", ToQt(title), ToQt(text)}))
        Log::Warning("Cannot show the notification \"{}\".", title);
}

std::string DesktopDevice::OperatingSystem() const {
    return QSysInfo::prettyProductName().toStdString();
}

std::string DesktopDevice::CultureName() const {
    // Qt writes "de_AT" where the game expects "de-AT".
    return QLocale::system().name().replace('_', '-').toStdString();
}

std::string DesktopDevice::RegionCode() const {
    return QLocale::territoryToCode(QLocale::system().territory()).toStdString();
}

bool DesktopDevice::IsNetworkReachable() const {
    // Loopback and link-local addresses are not global, so a machine that has only those counts as
    // offline.
    return !needsNetwork ||
           std::ranges::any_of(QNetworkInterface::allAddresses(), &QHostAddress::isGlobal);
}

void DesktopDevice::OpenUrl(const std::string& url,
                            std::function<void(const std::string& address)> onFailed) {
    const QUrl address = AddressToOpen(url);
    // Everything is captured by value because the process handlers call this after OpenUrl's
    // arguments are gone. A refused address is shown as it was given.
    const auto fail = [url, onFailed,
                       shown = address.isEmpty() ? url : address.toString().toStdString()] {
        Log::Warning("Cannot open {}", url);
        if (onFailed) onFailed(shown);
    };
    if (address.isEmpty()) return fail();

    // The desktop's own opener says only by its exit code that it found nothing to open with,
    // and the toolkit's call does not wait for that.
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(address)) fail();
        return;
    }
    // The process has no parent, so each handler that ends its life must also delete it.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process,
                     [process, fail](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) fail();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, fail](QProcess::ProcessError error) {
                         // A process that fails to start never emits `finished`, so that case is
                         // handled here. A crash emits both signals and is left to the other
                         // handler, or `onFailed` would run twice.
                         if (error != QProcess::FailedToStart) return;
                         fail();
                         process->deleteLater();
                     });
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(opener, {address.toString(QUrl::FullyEncoded)});
}

QUrl DesktopDevice::AddressToOpen(const std::string& url) {
    // Addresses can come from title data, and the desktop would open files and programs too.
    const QUrl address(ToQt(url));
    if (address.scheme() == "https" || address.scheme() == "http") return address;
    // Any other scheme, such as "file", is refused; only an address without one goes on as a
    // content page.
    if (!address.scheme().isEmpty() || url.empty()) return {};

    std::error_code folderError;
    std::error_code pageError;
    // Resolving symbolic links and ".." on both sides makes the comparison below one of real
    // places. The page may be missing at this point, hence the weak form.
    const auto folder = std::filesystem::canonical(ContentPath(), folderError);
    const auto page = std::filesystem::weakly_canonical(ContentPath(url), pageError);
    const bool isInside =
        !folderError && !pageError &&
        std::mismatch(folder.begin(), folder.end(), page.begin(), page.end()).first == folder.end();
    if (!isInside || page.extension() != ".html" ||
        !std::filesystem::is_regular_file(page, pageError))
        return {};
    return QUrl::fromLocalFile(ToQt(page.native()));
}

}  // namespace vusk
