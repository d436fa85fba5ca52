#pragma once

#include <QStringList>
#include <vector>

#include "platform/toolkit/Widget.h"

namespace vusk {

class FadeCanvas;
class LoadingScreen;

/// For designers: its `PreviewMenu` has a button for each fade below it, which plays that fade.
class PreviewFades : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void choose(int index);

private:
    void Awake() override;
    void Start() override;

    TEMPLATE_OPTION(float, fadeDuration, 0.5F);
    TEMPLATE_STATE(QStringList, labels);

    std::vector<FadeCanvas*> fadeCanvases;
};

/// For designers: its `PreviewMenu` has a button for each loading screen below it, which shows that
/// screen.
class PreviewLoadingScreens : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void choose(int index);

private:
    void Awake() override;
    void Start() override;
    void HideAll();

    TEMPLATE_STATE(QStringList, labels);

    std::vector<LoadingScreen*> loadingScreens;
};

}  // namespace vusk
