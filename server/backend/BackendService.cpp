#include "server/backend/BackendService.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <chrono>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/net/JsonReading.h"
#include "server/backend/Accounts.h"
#include "server/backend/Database.h"
#include "server/backend/FirstAnswers.h"
#include "server/backend/Operations.h"

namespace vusk::server {
namespace {

/// Where a game asks for the "Date" header.
constexpr std::string_view TimePath = "/time";
constexpr std::string_view Bearer = "Bearer ";

int StatusOf(BackendErrorCode code) {
    using enum BackendErrorCode;
    switch (code) {
    case NotLoggedIn:
    case SessionExpired: return 401;
    case AccountBanned:
    case AddressBanned: return 403;
    case AccountNotFound:
    case NotFound: return 404;
    case Unknown: return 500;
    default: return 400;
    }
}

HttpResponse JsonResponse(int status, std::string body) {
    return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

HttpResponse ToResponse(const Outcome<Json>& outcome) {
    if (const auto* error = std::get_if<BackendError>(&outcome))
        return JsonResponse(StatusOf(error->code), ToJsonText(*error));
    return JsonResponse(200, R"({"Data":)" + DumpJson(std::get<Json>(outcome)) + '}');
}

/// Fills in whose call it is.
std::optional<BackendError> Admit(Call& call, std::string_view operation,
                                  const HttpRequest& request) {
    const auto address = FindHeader(request.headers, RemoteAddressHeader);
    if (auto ban = Accounts::FindBan(call, address.value_or(Accounts::LocalAddress),
                                     BackendErrorCode::AddressBanned))
        return ban;
    if (operation == api::LoginRequest::Operation) return std::nullopt;

    const std::string authorization = FindHeader(request.headers, "Authorization").value_or("");
    if (!authorization.starts_with(Bearer))
        return BackendError{BackendErrorCode::NotLoggedIn, "This call needs a login"};
    return Accounts::ResumeSession(call, authorization.substr(Bearer.size()));
}

/// A full disk, a damaged database: the call changed nothing, and says so as the backend does.
HttpResponse Failed(std::string_view operation, const std::exception& error) {
    Log::Error("The backend failed in {}: {}", operation, error.what());
    return ToResponse(BackendError{BackendErrorCode::Unknown, "The backend failed"});
}

}  // namespace

Result<std::unique_ptr<BackendService>> BackendService::Open(const Clock& clock,
                                                             const ServerOptions& options) {
    try {
        std::filesystem::create_directories(options.dataFolder);
        return std::make_unique<BackendService>(clock, options);
    } catch (const std::runtime_error& error) {
        return Failure{fmt::format("Cannot open the backend's database in {}: {}",
                                   options.dataFolder.string(), error.what())};
    }
}

BackendService::BackendService(const Clock& clock, const ServerOptions& options)
    : clock(clock),
      options(options),
      database(std::make_unique<Database>(options.dataFolder / "backend.sqlite",
                                          options.syncsToDisk, options.busyTimeout)),
      ticketReader(std::make_unique<Database>(options.dataFolder / "backend.sqlite")),
      content(options.baseUrl),
      operations(std::make_unique<Operations>()) {
    AddAccountOperations(*operations);
    AddPlayerDataOperations(*operations);
    AddTitleOperations(*operations);
    AddSocialOperations(*operations);
    AddShopOperations(*operations);
    AddFunctionOperations(*operations, functions);

    AddNameCheckFunctions(functions);
    AddMasteryFunctions(functions);
    AddLeagueFunctions(functions);
    AddRewardFunctions(functions);
    AddLoginBonusFunctions(functions);
}

BackendService::~BackendService() = default;

std::optional<HttpResponse> BackendService::Handle(const HttpRequest& request) {
    const std::string path = request.Path();
    if (path == TimePath) return HttpResponse{.status = 200};
    if (path.starts_with(DownloadPath)) {
        auto file = Content::Download(path.substr(DownloadPath.size()));
        return file ? std::optional(JsonResponse(200, std::move(*file))) : std::nullopt;
    }
    if (!path.starts_with(api::PathPrefix)) return std::nullopt;

    const std::string operation = path.substr(std::string_view(api::PathPrefix).size());
    const auto body = ParseJson(request.body, MostJsonBytes(request.body.size()));
    if (!body && body.Error() == JsonTooLarge)
        return JsonResponse(413,
                            ToJsonText(Invalid("The body holds more than one of its size may")));
    try {
        return ToResponse(Execute(operation, request, body));
    } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xff) == SQLITE_BUSY) {
            Log::Warning("The backend's database stayed busy during {}: {}", operation,
                         error.what());
            return JsonResponse(
                503, ToJsonText(BackendError{BackendErrorCode::Unknown,
                                             "The database is busy with another writer; nothing "
                                             "has changed, and the call may be made again"}));
        }
        return Failed(operation, error);
    } catch (const std::exception& error) {
        return Failed(operation, error);
    }
}

std::optional<std::string> BackendService::PlayerOfTicket(std::string_view ticket) {
    const std::scoped_lock lock(readingTickets);
    Call call{
        .database = *ticketReader, .content = content, .options = options, .now = clock.UtcNow()};
    return Accounts::FindSessionPlayer(call, ticket);
}

HttpResponse BackendService::UnknownTicket() {
    return ToResponse(Accounts::UnknownSession());
}

Outcome<Json> BackendService::Execute(const std::string& operation, const HttpRequest& request,
                                      const Result<Json>& body) {
    const auto* handle = operations->Find(operation);
    if (!handle) return BackendError{BackendErrorCode::NotFound, "There is no such operation"};
    if (request.method != "POST") return Invalid("An operation is called with POST");
    if (!body || !body->is_object()) return Invalid("The body is not a JSON object");

    Outcome<Json> outcome;
    const auto work = [&](Call& call) {
        if (auto refusal = Admit(call, operation, request)) outcome = std::move(*refusal);
        else outcome = FirstAnswers::AnswerOnce(call, operation, *body, *handle);
        return std::holds_alternative<Json>(outcome);
    };
    const std::scoped_lock lock(oneCallAtATime);
    // A call that only reads is answered while another program writes to the database. One that
    // writes fails at its first write then, without waiting, as its transaction began by reading;
    // having changed nothing, it is made again as the writer at once, which waits for the other.
    const auto began = std::chrono::steady_clock::now();
    try {
        TransactOnce(work, false);
    } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xff) != SQLITE_BUSY ||
            std::chrono::steady_clock::now() - began >= options.busyTimeout)
            throw;
        TransactOnce(work, true);
    }
    return outcome;
}

void BackendService::Transact(const std::function<bool(Call&)>& work) {
    const std::scoped_lock lock(oneCallAtATime);
    TransactOnce(work, true);
}

void BackendService::TransactOnce(const std::function<bool(Call&)>& work, bool isWriterAtOnce) {
    SQLite::Transaction transaction(database->Connection(),
                                    isWriterAtOnce ? SQLite::TransactionBehavior::IMMEDIATE
                                                   : SQLite::TransactionBehavior::DEFERRED);
    Call call{.database = *database, .content = content, .options = options, .now = clock.UtcNow()};
    if (work(call)) transaction.commit();
}

}  // namespace vusk::server
