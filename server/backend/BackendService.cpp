#include "server/backend/BackendService.h"

#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include <chrono>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/net/JsonReading.h"
#include "server/Admission.h"
#include "server/backend/Accounts.h"
#include "server/backend/Database.h"
#include "server/backend/FirstAnswers.h"
#include "server/backend/Operations.h"
#include "server/backend/PlayerData.h"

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
    case TryAgainLater: return 429;
    case CopySuperseded: return 409;
    case Unknown: return 500;
    default: return 400;
    }
}

HttpResponse JsonResponse(int status, std::string body) {
    return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

HttpResponse ToResponse(const Outcome<Json>& outcome) {
    if (const auto* error = std::get_if<BackendError>(&outcome)) {
        HttpResponse response = JsonResponse(StatusOf(error->code), ToJsonText(*error));
        if (error->retryAfterSeconds > 0)
            response.headers.emplace_back("Retry-After", std::to_string(error->retryAfterSeconds));
        return response;
    }
    return JsonResponse(200, R"({"Data":)" + DumpJson(std::get<Json>(outcome)) + '}');
}

/// Fills in whose call it is.
std::optional<BackendError> Admit(Call& call, std::string_view operation,
                                  const HttpRequest& request) {
    const auto address = FindHeader(request.headers, RemoteAddressHeader);
    if (auto ban = Accounts::FindBan(call, address.value_or(Accounts::LocalAddress),
                                     BackendErrorCode::AddressBanned))
        return ban;
    const auto mayMake = FindHeader(request.headers, MayMakeAccountHeader);
    call.mayMakeAccount = !mayMake || *mayMake == "yes";
    if (!call.mayMakeAccount) call.secondsUntilAccount = Text::ParseInt(*mayMake).value_or(1);
    if (operation == api::LoginRequest::Operation) return std::nullopt;

    const std::string authorization = FindHeader(request.headers, "Authorization").value_or("");
    if (!authorization.starts_with(Bearer))
        return BackendError{BackendErrorCode::NotLoggedIn, "This call needs a login"};
    return Accounts::ResumeSession(call, authorization.substr(Bearer.size()));
}

/// The operation that a request for this path calls, if any.
const Operations::Operation* OperationAt(const Operations& operations, std::string_view path) {
    if (!path.starts_with(api::PathPrefix)) return nullptr;
    return operations.Find(path.substr(std::string_view(api::PathPrefix).size()));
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
    auto reader = TakeReader();
    reader->Connection().setBusyTimeout(0);
    Call call{.database = *reader, .content = content, .options = options, .now = clock.UtcNow()};
    auto player = Accounts::FindSessionPlayer(call, ticket);
    GiveBack(std::move(reader));
    return player;
}

HttpResponse BackendService::UnknownTicket() {
    return ToResponse(Accounts::UnknownSession());
}

bool BackendService::WaitsForWriter(std::string_view path) const {
    const auto* found = OperationAt(*operations, path);
    return found && found->access == Operations::Access::Writes;
}

bool BackendService::OnlyReads(std::string_view path) const {
    const auto* found = OperationAt(*operations, path);
    return found && found->access == Operations::Access::Reads;
}

std::size_t BackendService::AnswerSize(const HttpRequest& request, const std::string& player) {
    const std::string path = request.Path();
    if (player.empty() || !path.starts_with(api::PathPrefix)) return 0;
    const std::string_view operation =
        std::string_view(path).substr(std::string_view(api::PathPrefix).size());
    const bool isOwn = operation == api::GetUserDataRequest::Operation;
    if (!isOwn && operation != api::GetUserReadOnlyDataRequest::Operation) return 0;
    // A body that cannot be read is refused by the call itself.
    api::GetUserDataRequest asked;
    if (request.body.size() > Admission::LargestSmall || !FromJsonText(request.body, asked))
        return 0;

    // Beside each key and its value: its time and the names of their fields; and the answer's own
    // frame, its version and which copy its save game is.
    constexpr std::size_t PerKey = 96;
    constexpr std::size_t Frame = 192;
    auto reader = TakeReader();
    reader->Connection().setBusyTimeout(0);
    std::size_t size = 0;
    try {
        Call call{.database = *reader,
                  .content = content,
                  .options = options,
                  .now = clock.UtcNow(),
                  .playerId = player};
        for (const auto& [key, bytes] : PlayerData::QuotedSizes(
                 call, isOwn ? PlayerData::Scope::ReadWrite : PlayerData::Scope::ReadOnly,
                 asked.keys))
            size += PerKey + bytes;
    } catch (const SQLite::Exception& error) {
        // The call itself reports what fails here.
        Log::Warning("The size of an answer could not be read: {}", error.what());
    }
    GiveBack(std::move(reader));
    return size == 0 ? 0 : Frame + size;
}

Outcome<Json> BackendService::Execute(const std::string& operation, const HttpRequest& request,
                                      const Result<Json>& body) {
    const auto* found = operations->Find(operation);
    if (!found) return BackendError{BackendErrorCode::NotFound, "There is no such operation"};
    if (request.method != "POST") return Invalid("An operation is called with POST");
    if (!body || !body->is_object()) return Invalid("The body is not a JSON object");

    // Before the database is waited for; a body that cannot be decoded is refused only once the
    // caller has been admitted, as one that is decoded inside the call would be.
    const auto decoded = found->decode(*body);
    Outcome<Json> outcome;
    const auto work = [&](Call& call) {
        if (auto refusal = Admit(call, operation, request)) outcome = std::move(*refusal);
        else if (const auto* refusal = std::get_if<BackendError>(&decoded)) outcome = *refusal;
        else
            outcome = FirstAnswers::AnswerOnce(call, operation, *body,
                                               std::get<Operations::Work>(decoded));
        return std::holds_alternative<Json>(outcome);
    };
    const Deadline deadline =
        request.arrived.value_or(std::chrono::steady_clock::now()) + options.busyTimeout;
    if (found->access == Operations::Access::Reads && TryRead(work, deadline)) return outcome;
    Write(work, deadline, request.body.size() > Admission::LargestSmall);
    return outcome;
}

void BackendService::Transact(const std::function<bool(Call&)>& work) {
    Write(work, std::nullopt, false);
}

bool BackendService::TryRead(const Work& work, Deadline deadline) {
    auto reader = TakeReader();
    // Only a program that recovers the file after a crash keeps a reader waiting.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    reader->Connection().setBusyTimeout(static_cast<int>(std::max<std::int64_t>(0, left.count())));
    try {
        // One snapshot for the whole call, whatever is written meanwhile.
        SQLite::Transaction transaction(reader->Connection(),
                                        SQLite::TransactionBehavior::DEFERRED);
        Call call{
            .database = *reader, .content = content, .options = options, .now = clock.UtcNow()};
        work(call);
    } catch (const SQLite::Exception& error) {
        if ((error.getErrorCode() & 0xff) != SQLITE_READONLY) throw;
        GiveBack(std::move(reader));
        return false;
    }
    GiveBack(std::move(reader));
    return true;
}

void BackendService::Write(const Work& work, std::optional<Deadline> deadline, bool isLarge) {
    const WriterTurn turn(writing, isLarge, deadline);
    if (!turn.IsTaken())
        throw SQLite::Exception(
            "another call of the backend kept the database until the "
            "call's wait was over",
            SQLITE_BUSY);

    // What is left of the wait is spent on other programs' writers.
    const auto left = deadline ? std::chrono::duration_cast<std::chrono::milliseconds>(
                                     *deadline - std::chrono::steady_clock::now())
                               : options.busyTimeout;
    database->Connection().setBusyTimeout(
        static_cast<int>(std::max<std::int64_t>(0, left.count())));
    SQLite::Transaction transaction(database->Connection(), SQLite::TransactionBehavior::IMMEDIATE);
    Call call{.database = *database, .content = content, .options = options, .now = clock.UtcNow()};
    if (work(call)) transaction.commit();
}

std::unique_ptr<Database> BackendService::TakeReader() {
    {
        const std::scoped_lock lock(readersMutex);
        if (!idleReaders.empty()) {
            auto reader = std::move(idleReaders.back());
            idleReaders.pop_back();
            return reader;
        }
    }
    return std::make_unique<Database>(options.dataFolder / "backend.sqlite");
}

void BackendService::GiveBack(std::unique_ptr<Database> reader) {
    const std::scoped_lock lock(readersMutex);
    idleReaders.push_back(std::move(reader));
}

}  // namespace vusk::server
