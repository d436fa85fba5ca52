#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Inject.h"
#include "platform/toolkit/Pressable.h"

namespace vusk {

class AudioController;
class VuskText;

/// Every button of the game. It knows nothing of tutorial locks: each listener asks for itself.
class VuskButton : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VuskButton(QQuickItem* parent = nullptr);

    /// A listener is a callable or a method of its owner.
    template <class T, class Listener>
    void AddOnClickListener(T* owner, Listener onClick) {
        OnClicked.Subscribe(owner, std::move(onClick));
    }

    template <class T, class Listener, class LongTapListener>
    void AddOnClickListener(T* owner, Listener onClick, LongTapListener onLongTap) {
        AddOnClickListener(owner, std::move(onClick));
        WarnUnlessLongPressable();
        OnLongTap.Subscribe(owner, std::move(onLongTap));
    }

    /// Null for a button without one.
    VuskText* Label() const { return label; }
    QQuickItem* TargetGraphic() const { return targetGraphic; }
    void SetText(std::string_view plain);
    /// Stops its clicks and leaves its look as it is.
    void SetButtonEnabled(bool value) { SetBehaviourEnabled(value); }
    /// Stops its clicks and greys it out.
    void SetButtonInteractable(bool value) { SetInteractable(value); }
    /// About its label and graphic only: a button that is not visible still takes taps.
    bool IsVisible() const;
    void SetIsVisible(bool value);

    void InvokeLongTap() const { OnLongTap(); }

    Event<> OnLongTap;

protected:
    /// The first listener of every click: it plays the tap sound.
    virtual void OnClick();

    Inject<AudioController> audioController;

private:
    void WarnUnlessLongPressable();

    TEMPLATE_OPTION(VuskText*, label);
    TEMPLATE_OPTION(QQuickItem*, targetGraphic);
};

/// Lies over the button in which it is placed, and turns a long press into its long tap.
class VuskButtonLongPress : public PointerWidget {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double LongTapSeconds = 0.75;

private:
    void Awake() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool IsHeldLongEnough() const;

    TEMPLATE_OPTION(VuskButton*, vuskButton);
    bool isPointerDown = false;
    double timeRealPointerDown = 0;
};

/// Swaps the sprite of a button's target graphic.
class VuskButtonSpriteSwap : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    VuskButton& Button() const { return *vuskButton; }
    /// An index outside the list shows no sprite.
    void SetSprite(int index);

private:
    TEMPLATE_FIELD(VuskButton*, vuskButton);
    TEMPLATE_FIELD(QStringList, sprites);
};

/// A button that shows a price.
class VuskButtonWithCost : public VuskButton {
    Q_OBJECT
    QML_ELEMENT

public:
    std::int64_t Cost() const { return cost; }
    void SetCost(std::int64_t value);

private:
    TEMPLATE_FIELD(VuskText*, textCost);
    std::int64_t cost = 0;
};

}  // namespace vusk
