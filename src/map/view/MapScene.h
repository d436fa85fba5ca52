#pragma once

namespace vusk {

class Scene;

/// Fills the scene that shows the map: its picture and credit, the map controller and its helpers.
void LoadMapScene(Scene& scene);

}  // namespace vusk
