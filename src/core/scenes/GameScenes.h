#pragma once

namespace vusk {

/// Creates the boot scene, which loads the game's scenes from its first frame on. It must be there
/// before the services are initialised, since several of them look for its `MultiSceneController`.
void CreateBootScene();

}  // namespace vusk
