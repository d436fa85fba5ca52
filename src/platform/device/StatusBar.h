#pragma once

namespace vusk {

/// The phone's status bar and navigation bar.
class IStatusBar {
public:
    virtual ~IStatusBar() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetDarkMode() = 0;
};

/// A desktop window has no such bars, so this only remembers what was asked.
class SimulatedStatusBar final : public IStatusBar {
public:
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    void SetDarkMode() override { isDark = true; }

    bool isShown = true;
    bool isDark = false;
};

}  // namespace vusk
