/*
 * Listens as an event filter on the window and remembers a matching press until TakePress collects
 * it.
 */
#include "platform/toolkit/KeyShortcut.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/toolkit/Stage.h"

namespace vusk {

KeyShortcut::KeyShortcut(const Stage& stage, QKeyCombination keys) : keys(keys) {
    stage.Window().installEventFilter(this);
}

bool KeyShortcut::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& press = static_cast<const QKeyEvent&>(*event);
    // Repeats from a held key don't count, and several presses between two calls count as one.
    if (!press.isAutoRepeat() && press.keyCombination() == keys) wasPressed = true;
    return false;
}

}  // namespace vusk
