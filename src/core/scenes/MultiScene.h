#pragma once

#include <string>
#include <vector>

namespace vusk {

/// Names a scene of the `SceneManager`. An empty path names none.
struct MultiScene {
    std::string path;
};
using SimpleScene = MultiScene;

/// The paths in order, without the empty ones.
inline std::vector<std::string> PathsOf(const std::vector<MultiScene>& scenes) {
    std::vector<std::string> paths;
    for (const MultiScene& scene : scenes)
        if (!scene.path.empty()) paths.push_back(scene.path);
    return paths;
}

}  // namespace vusk
