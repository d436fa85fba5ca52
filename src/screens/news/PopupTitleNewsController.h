#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class BackendClient;
class GameController;
class ISaveGameManager;
class PopupHelper;

namespace api {
struct TitleNewsItem;
}  // namespace api

/// Shows the backend's newest published news once, and keeps it for the settings to show again.
class PopupTitleNewsController : public Owner {
public:
    void Initialize();

    void RequestTitleNews();
    /// Tells the backend in which language the news are wanted, once in a run and on every change
    /// (a code such as "de"), then asks for them again. News asked for before that are dropped.
    void SetNewsLanguage(const std::string& code);
    bool HasNews() const { return !title.empty() || !newsText.empty(); }
    void OnShowTitleNewsButtonPressed();

private:
    void OnTitleNews(const std::vector<api::TitleNewsItem>& news);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PopupHelper> popupHelper;

    std::string title;
    std::string updateIdWithDateText;
    std::string newsText;

    std::string newsLanguage;
    /// The number of the last request that set the language, and whether it is still unanswered.
    std::uint64_t languageRequest = 0;
    bool isLanguagePending = false;
};

}  // namespace vusk
