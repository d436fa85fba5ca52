/*
 * Fetches the news when a save game is loaded or the language changes, and opens a popup for an
 * item the player has not seen. The answer passes through OnTitleNews, which drops news asked for
 * before the last language request, keeps the chosen item's texts and compares its time with the
 * one in the save game. Request numbers from the backend client decide which answers still count.
 */
#include "screens/news/PopupTitleNewsController.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "platform/net/BackendRequests.h"
#include "platform/toolkit/Localization.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

namespace {

// The first stands for any day of the month, since only month and year are printed.
std::string MonthAndYear(DateTime date) {
    const QLocale locale(QString::fromStdString(Localization::CurrentLanguage().code));
    return locale.toString(QDate(date.Year(), date.Month(), 1), u"MMMM yyyy").toStdString();
}

}  // namespace

void PopupTitleNewsController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &PopupTitleNewsController::RequestTitleNews);
}

void PopupTitleNewsController::RequestTitleNews() {
    backend->Send(
        this, api::GetTitleNewsRequest{},
        [this](const api::TitleNewsResult& result) { OnTitleNews(result.news); },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("PopupTitleNewsController.OnGetTitleNewsError: {}", error.Report());
        });
}

void PopupTitleNewsController::SetNewsLanguage(const std::string& code) {
    if (code == newsLanguage) return;
    newsLanguage = code;
    // Works out the number this request will get, as the answer must be matched with it later. If
    // request 5 sets one language and request 7 another, the answer to 5 finds 7 stored and is
    // ignored.
    const auto answered = [this, request = backend->RequestsSent() + 1](bool isTold) {
        if (request != languageRequest) return;
        isLanguagePending = false;
        if (!isTold) newsLanguage.clear();  // To be told again at the next chance.
        RequestTitleNews();
    };
    backend->Send(
        this, api::SetProfileLanguageRequest{code},
        [answered](const api::EmptyResult&) { answered(true); },
        [answered](const BackendError& error) {
            Log::Error("SetProfileLanguage Error : {}", error.Report());
            answered(false);
        });
    languageRequest = backend->RequestsSent();
    isLanguagePending = true;
}

void PopupTitleNewsController::OnTitleNews(const std::vector<api::TitleNewsItem>& news) {
    // Asked for before the backend knew the language: the news that follow are in the right one.
    if (isLanguagePending || backend->AnsweredRequest() < languageRequest) return;
    if (!gameController->IsMainTutorialFinished())
        return Log::Info("Tutorial is not completed - dont show title news");
    if (news.empty()) return Log::Info("No Title News available - skip Title News Popup!");

    // Takes the first item whose time has passed and does not sort, so the newest must come first
    // in the list.
    const auto item = std::ranges::find_if(news, [](const api::TitleNewsItem& candidate) {
        return candidate.timestamp.ToUtc() < Time::DeviceUtc();
    });
    if (item == news.end()) return Log::Info("Title News available but non is < DateTime.UtcNow");

    // Stored before the check of what was shown last, so that news seen in an earlier run can be
    // opened again too.
    title = item->title;
    updateIdWithDateText =
        Localization::Translate("Popups/Update") + " " + MonthAndYear(item->timestamp);
    newsText = item->body;

    DateTime& lastShown = gameController->GetSaveGame()->lastNewsShownUtc;
    if (lastShown >= item->timestamp.ToUtc()) return;
    OnShowTitleNewsButtonPressed();
    lastShown = item->timestamp.ToUtc();
}

void PopupTitleNewsController::OnShowTitleNewsButtonPressed() {
    popupHelper->ShowTitleNews(title, updateIdWithDateText, newsText);
}

}  // namespace vusk
