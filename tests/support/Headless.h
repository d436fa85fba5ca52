#pragma once

#include <QtGlobal>

namespace vusk::test {

/// Makes Qt draw in software, without a display. Call it before the application exists.
inline void UseHeadlessQt() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("LC_ALL", "C.UTF-8");
}

}  // namespace vusk::test
