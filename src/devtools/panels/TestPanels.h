#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/friends/IFriendList.h"
#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class AudioController;
class IGameSettings;
class IPlayerManager;
class IShop;
class InputField;
class VuskButton;
class VuskLineRenderer;

/// A developer's panel over the whole screen for the friend list: it lists the friends, removes
/// one and adds one by id, and reloads after each answer.
class TestFriendList : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void reload();
    Q_INVOKABLE void remove(const QString& playerId);
    Q_INVOKABLE void add();

    const std::vector<Friend>& Friends() const { return friends; }

private:
    void SetFriends(const std::vector<Friend>& value);

    Inject<IFriendList> friendList;
    std::vector<Friend> friends;
    /// Rows of display name and id, for the template.
    TEMPLATE_STATE(QStringList, friendNames);
    TEMPLATE_STATE(QStringList, friendIds);
    Q_PROPERTY(QString friendIdToBeAdded MEMBER friendIdToBeAdded)
    QString friendIdToBeAdded;
};

/// A developer's panel for the store: it starts the store once the player is logged in, and shows
/// whether that has finished.
class TestShopGUI : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsInitializing() const { return isInitializing; }

private:
    void Update() override;

    Inject<IShop> shop;
    Inject<IPlayerManager> playerManager;
    Inject<IGameSettings> gameSettings;
    TEMPLATE_STATE(QString, currentStatus);
    TEMPLATE_STATE(bool, isShopInitialized);
    bool isInitializing = false;
};

/// Plays the sounds whose ids are typed into it, one a line, all at once.
class PlayAudioScript : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnPlay();

private:
    void Start() override;

    Inject<AudioController> audioController;
    TEMPLATE_FIELD(VuskButton*, buttonPlay);
    TEMPLATE_FIELD(InputField*, inputField);
};

/// Holds the picture of a line as a fixed list of points.
struct LineMesh {
    std::vector<Vector2d> points;
};

/// Where a baked line is shown; an empty one shows none.
struct LineMeshFilter {
    std::shared_ptr<const LineMesh> mesh;
};

/// Freezes the line that a renderer shows now, to compare it with what the renderer draws later.
class BakeLineRendererTest : public Behaviour {
public:
    void Bake();
    void ClearBake() { lineMeshFilter.mesh = nullptr; }

    VuskLineRenderer* lineRenderer = nullptr;
    LineMeshFilter lineMeshFilter;
};

/// A place for a developer's start-up code; it does nothing.
class DebugStartup : public Behaviour {
private:
    void OnEnable() override {}
};

}  // namespace vusk
