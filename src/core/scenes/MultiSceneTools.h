#pragma once

#include <string_view>

#include "platform/base/Log.h"

class QObject;

/// Asset lookups for an editor. In the running game they find nothing.
namespace vusk::MultiSceneTools {

inline constexpr bool IsEditorReload = false;

inline QObject* FindAndLoadAsset(std::string_view /*filter*/) {
    Log::Error("FindAndLoadAsset only works from Editor scripts");
    return nullptr;
}

inline void FindAndPingAsset(std::string_view /*filter*/) {}

}  // namespace vusk::MultiSceneTools
