#pragma once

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
};

}  // namespace vusk
