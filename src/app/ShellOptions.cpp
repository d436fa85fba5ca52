#include "app/ShellOptions.h"

#include <fmt/core.h>

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QUrl>

#include "platform/base/Text.h"

namespace vusk {
namespace {

QList<QCommandLineOption> KnownOptions() {
    return {
        {"profile", "Keep this device's data in DIR. Each profile is a device of its own.", "DIR"},
        {"server", "Play on the vusk-server at URL instead of the built-in one.", "URL"},
        {"dev", "Switch on the developer tools."},
        {"help", "Show this text."},
    };
}

std::filesystem::path DefaultProfile(std::string_view name) {
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(dataFolder.toStdString()) / "vusk" / name;
}

}  // namespace

Result<ShellOptions> ShellOptions::Parse(const std::vector<std::string>& arguments) {
    QStringList words;
    for (const std::string& argument : arguments) words.append(ToQt(argument));

    QCommandLineParser parser;
    parser.addOptions(KnownOptions());
    if (!parser.parse(words)) return Failure{parser.errorText().toStdString()};
    if (const auto extra = parser.positionalArguments(); !extra.isEmpty())
        return Failure{"Unexpected argument '" + extra.first().toStdString() + "'."};

    ShellOptions options;
    options.isDev = parser.isSet("dev");
    options.wantsHelp = parser.isSet("help");

    std::string profileName = "town";
    if (parser.isSet("server")) {
        const QUrl url(parser.value("server"), QUrl::StrictMode);
        if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            return Failure{"--server needs an address such as http://127.0.0.1:8080."};
        options.serverUrl = url.toString(QUrl::StripTrailingSlash).toStdString();
        // Another server has other accounts and another map.
        profileName = QString("server-%1-%2").arg(url.host()).arg(url.port(0)).toStdString();
    }
    options.profile = parser.isSet("profile")
                          ? std::filesystem::path(parser.value("profile").toStdString())
                          : DefaultProfile(profileName);
    return options;
}

std::string ShellOptions::HelpText() {
    std::string text = "Usage: ./run [options]\n\n";
    for (const QCommandLineOption& option : KnownOptions()) {
        const QString usage = "--" + option.names().first() + ' ' + option.valueName();
        text +=
            fmt::format("  {:<20}{}\n", usage.toStdString(), option.description().toStdString());
    }
    return text;
}

}  // namespace vusk
