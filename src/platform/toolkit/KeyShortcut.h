#pragma once

#include <QKeyCombination>
#include <QObject>
#include <utility>

namespace vusk {

class Stage;

/// Watches the game's window for one combination of keys, and takes no key away from it.
class KeyShortcut : public QObject {
public:
    KeyShortcut(const Stage& stage, QKeyCombination keys);

    /// Whether it was pressed since the last call.
    bool TakePress() { return std::exchange(wasPressed, false); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QKeyCombination keys;
    bool wasPressed = false;
};

}  // namespace vusk
