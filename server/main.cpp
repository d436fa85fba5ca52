#include <malloc.h>
#include <sys/resource.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <csignal>

#include "platform/base/Clock.h"
#include "platform/base/Text.h"
#include "server/HttpListener.h"
#include "server/LocalServer.h"
#include "server/geodata/Dataset.h"

namespace vusk::server {
namespace {

constexpr int HighestPort = 65535;
constexpr std::size_t DefaultMegabytes = HttpListener::Limits{}.heldBytes >> 20U;

struct Arguments {
    ServerOptions options;
    std::string host;
    int port = 0;
    std::filesystem::path mapFile;
    HttpListener::Limits limits;
};

Result<Arguments> ReadArguments(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Runs Vusk's server alone, so that several games can share it.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Where the server keeps its state.", "DIR"},
        {"port", "The port to listen on; 0 takes a free one.", "N", "8470"},
        {"listen", "The address to listen on.", "ADDRESS", HttpListener::Loopback},
        {"url", "The address under which games reach the server, if it is another.", "URL"},
        {"map", "An OpenStreetMap extract to serve in place of the generated town.", "FILE"},
        {"dev", "Let the cheat functions answer."},
        {"rivals", "Fill the leagues with simulated rivals, for a server with few players."},
        {"memory",
         ToQt(fmt::format("What the connections may hold at once, bodies being read and answers "
                          "not yet taken; a request beyond it is refused with 503. {} by default.",
                          DefaultMegabytes)),
         "MB", QString::number(DefaultMegabytes)},
    });
    parser.process(application);
    const auto value = [&](const char* name) { return parser.value(name).toStdString(); };

    if (!parser.positionalArguments().empty())
        return Failure{"Unexpected argument: " + parser.positionalArguments()[0].toStdString()};
    if (value("data").empty()) return Failure{"--data DIR is required"};
    const auto port = Text::ParseInt(value("port"));
    if (!port || *port < 0 || *port > HighestPort)
        return Failure{fmt::format("--port takes a number from 0 to {}", HighestPort)};
    // Else the largest save game could never be taken.
    constexpr int FewestMegabytes = HttpListener::LargestBody >> 20U;
    const auto megabytes = Text::ParseInt(value("memory"));
    if (!megabytes || *megabytes < FewestMegabytes)
        return Failure{fmt::format("--memory takes a number of MB from {} on", FewestMegabytes)};

    Arguments arguments{.host = value("listen"),
                        .port = *port,
                        .mapFile = value("map"),
                        .limits = {.heldBytes = static_cast<std::size_t>(*megabytes) << 20U}};
    arguments.options.dataFolder = value("data");
    arguments.options.baseUrl = value("url");
    while (arguments.options.baseUrl.ends_with('/')) arguments.options.baseUrl.pop_back();
    arguments.options.isDev = parser.isSet("dev");
    arguments.options.hasLeagueRivals = parser.isSet("rivals");
    return arguments;
}

Result<std::shared_ptr<const Dataset>> ImportMap(const std::filesystem::path& file,
                                                 const sigset_t& stopSignals) {
    return Dataset::Load(file, [&stopSignals, show = TerminalProgress(file)](double fraction) {
        show(fraction);
        // The signals are blocked, but a long import must still be stoppable. Nothing is open yet.
        const timespec noWait{};
        if (sigtimedwait(&stopSignals, nullptr, &noWait) > 0) std::_Exit(EXIT_FAILURE);
    });
}

/// Each connection takes a descriptor, and the usual soft limit of 1,024 is soon reached by players
/// and idle connections together.
void AllowAllDescriptors() {
    rlimit descriptors{};
    if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

/// Left to itself, the allocator learns from the first large body freed to keep such blocks in the
/// heap of the thread that took them, and each of the threads that answer would then keep the
/// largest body it was given. With a fixed threshold, a large block is given back when freed.
void GiveBackLargeBlocks() {
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

Result<> ServeUntil(const sigset_t& stopSignals, Arguments arguments) {
    AllowAllDescriptors();
    GiveBackLargeBlocks();
    // Connections are refused until it serves.
    auto listener = HttpListener::Bind(arguments.host, arguments.port, HttpListener::Deadlines{},
                                       arguments.limits);
    if (!listener) return Failure{listener.Error()};
    ServerOptions& options = arguments.options;
    if (options.baseUrl.empty()) options.baseUrl = (*listener)->BaseUrl();

    if (!arguments.mapFile.empty()) {
        const auto map = ImportMap(arguments.mapFile, stopSignals);
        if (!map) return Failure{map.Error()};
        options.map = *map;
    }

    const SystemClock clock;
    const auto server = LocalServer::Start(clock, options);
    if (!server) return Failure{server.Error()};
    const auto gameSettings = options.dataFolder / "game-settings.json";
    if (auto saved = (*server)->GameSettings().Save(gameSettings); !saved) return saved;

    // Only now, with the database open, are connections taken.
    const auto served =
        (*listener)->Serve([&](const HttpRequest& request) { return (*server)->Handle(request); },
                           (*server)->Callers());
    if (!served) return served;
    fmt::print("Serving at {}\nTo play here, copy {} into the profile as settings.json\n",
               options.baseUrl, gameSettings.string());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    listener->reset();  // Within seconds, whatever the connections do.
    return {};
}

}  // namespace
}  // namespace vusk::server

int main(int argc, char** argv) {
    using namespace vusk;

    // Blocked before any thread exists, so that they reach only the thread that waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Drawing map tiles takes fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    auto arguments = server::ReadArguments(application);
    const Result<> outcome = arguments ? server::ServeUntil(stopSignals, std::move(*arguments))
                                       : Failure{arguments.Error()};
    if (!outcome) fmt::print(stderr, "vusk-server: {}\n", outcome.Error());
    return outcome ? 0 : 1;
}
