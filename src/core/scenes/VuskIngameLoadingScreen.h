#pragma once

#include "platform/toolkit/Widget.h"

namespace vusk {

/// Covers the game while it waits, in a general layout or in one for the highscores.
class VuskIngameLoadingScreen : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LoadingViewState viewState READ ViewState WRITE SetViewState NOTIFY lookChanged)

public:
    enum LoadingViewState { General, Highscores };
    Q_ENUM(LoadingViewState)

    LoadingViewState ViewState() const { return viewState; }
    void SetViewState(LoadingViewState value);

private:
    void Awake() override { UpdateLayouts(); }
    void UpdateLayouts();

    TEMPLATE_FIELD(QQuickItem*, goGeneral);
    TEMPLATE_FIELD(QQuickItem*, goHighscores);

    LoadingViewState viewState = General;
};

}  // namespace vusk
