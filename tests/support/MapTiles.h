#pragma once

namespace vusk::test {

class ScreenDriver;

/// Fetches and paints the tiles in view, which a hidden window never does by itself. It runs frames
/// but lets no time pass, and gives up on tiles that the server holds back. Without a map it does
/// nothing.
void LoadVisibleTiles(ScreenDriver& driver);

}  // namespace vusk::test
