#pragma once

class QQuickItem;

namespace vusk {

enum class SnapTargetId;

/// Placeholder: no tutorial pointer can find a marked item yet.
class UISnapTarget {
public:
    static void AddTo(QQuickItem& /*item*/, SnapTargetId /*targetId*/) {}
};

}  // namespace vusk
