/*
 * Implements small developer panels for friends, the store, sounds and baked lines. The friend
 * panel changes its list only in SetFriends, which each reload reaches through a callback; the
 * store panel polls in Update. The sound and line tools act only when OnPlay or Bake is called.
 */
#include "devtools/panels/TestPanels.h"

#include "backend/account/IPlayerManager.h"
#include "backend/store/IShop.h"
#include "core/audio/AudioController.h"
#include "core/audio/KestruneAudioSource.h"
#include "map/lines/VuskLineRenderer.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void TestFriendList::reload() {
    friendList->GetFriends(
        Guard(this, [this](const std::vector<Friend>& answer) { SetFriends(answer); }));
}

void TestFriendList::remove(const QString& playerId) {
    // The answer's flag is ignored: the list is fetched again whether or not the removal worked.
    friendList->Remove(playerId.toStdString(), Guard(this, [this](bool) { reload(); }));
}

void TestFriendList::add() {
    friendList->Add(friendIdToBeAdded.toStdString(), Guard(this, [this](bool) { reload(); }));
}

void TestFriendList::SetFriends(const std::vector<Friend>& value) {
    friends = value;
    QStringList names;
    QStringList ids;
    // Both lists are built in one pass, so a row's index finds its name and its id. A row reads
    // like "Ann(Id 42)".
    for (const Friend& friendOfPlayer : friends) {
        names.push_back(ToQt(friendOfPlayer.displayName + "(Id " + friendOfPlayer.playerId + ")"));
        ids.push_back(ToQt(friendOfPlayer.playerId));
    }
    Publish(friendIds, ids);
    Publish(friendNames, names);
}

void TestShopGUI::Update() {
    if (playerManager->IsLoggedIn() && !isInitializing) {
        // Never reset, so the store is started once per panel, however often Update runs.
        isInitializing = true;
        shop->Initialize();
    }
    Publish(isShopInitialized, shop->IsInitialized());
}

void PlayAudioScript::Start() {
    buttonPlay->AddOnClickListener(this, &PlayAudioScript::OnPlay);
}

void PlayAudioScript::OnPlay() {
    const std::string text = inputField->GetText();
    for (const std::string& line : Text::Split(text, '\n')) {
        bool hasSource = false;
        // Looked up first so that an unknown id is logged and not played. The match is exact, and
        // null sources are skipped.
        for (const auto& source : audioController->AudioSources())
            if (source && source->ClipId() == line) hasSource = true;
        if (hasSource) audioController->Play(line);
        else Log::Error("Invalid clip {}", line);
    }
}

void BakeLineRendererTest::Bake() {
    // A new mesh each time, so anyone still holding the previous one keeps its points. Without a
    // renderer the mesh is present but has no points.
    auto mesh = std::make_shared<LineMesh>();
    if (lineRenderer) mesh->points = lineRenderer->VisiblePath();
    lineMeshFilter.mesh = std::move(mesh);
}

}  // namespace vusk

#include "moc_TestPanels.cpp"
