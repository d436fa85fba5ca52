#pragma once

namespace vusk {

class IUIElementPool;

/// Something on the screen that is kept for its next use instead of being destroyed.
class IPoolableUIElement {
public:
    virtual ~IPoolableUIElement() = default;

    virtual void OnSpawned(IUIElementPool& pool) = 0;
    virtual void OnDespawned() = 0;
};

/// Takes such elements back.
class IUIElementPool {
public:
    virtual ~IUIElementPool() = default;

    virtual void Despawn(IPoolableUIElement& element) = 0;
};

}  // namespace vusk
