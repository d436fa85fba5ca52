#include "platform/device/sign_in/SimulatedGameServices.h"

#include "platform/base/Log.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/SimulatedSheet.h"

namespace vusk {
namespace {

constexpr std::string_view AccountFile = "device/gameServicesAccount";

}  // namespace

void SimulatedGameServices::Authenticate(bool isSilent, std::function<void(bool)> done) {
    if (isSilent) return done(!ServerAuthCode().empty());
    AuthenticateWithPrompt([done](SignInStatus status) { done(status == SignInStatus::Success); });
}

void SimulatedGameServices::AuthenticateWithPrompt(std::function<void(SignInStatus)> done) {
    if (!ServerAuthCode().empty()) return done(SignInStatus::Success);

    const auto signIn = [this, done](std::string_view account) {
        SignInDevice(*files, account);
        done(ServerAuthCode().empty() ? SignInStatus::InternalError : SignInStatus::Success);
    };
    const auto signInAs = [](std::string_view name) {
        return SimulatedSheet::Translate("Device/SignInAs", {{"ACCOUNT", std::string(name)}});
    };
    SimulatedSheet::Show(
        this, SimulatedSheet::Translate("Device/SignInTitle"),
        SimulatedSheet::Translate("Device/SignInText"),
        {{signInAs("Alex"), [signIn] { signIn("alex"); }},
         {signInAs("Sam"), [signIn] { signIn("sam"); }},
         {SimulatedSheet::Translate("Device/SignInNetworkError"),
          [done] { done(SignInStatus::NetworkError); }},
         {SimulatedSheet::Translate("Device/Cancel"), [done] { done(SignInStatus::Canceled); }}});
}

std::string SimulatedGameServices::ServerAuthCode() const {
    return files->Read(AccountFile).value_or("");
}

void SimulatedGameServices::RequestAnotherServerAuthCode(std::function<void(std::string)> done) {
    done(ServerAuthCode());
}

void SimulatedGameServices::SignInDevice(ProfileFiles& files, std::string_view account) {
    if (const auto written = files.Write(AccountFile, account); !written)
        Log::Error("{}", written.Error());
}

}  // namespace vusk
