#pragma once
// The scene's transform handles: the handles manager with its five handles, each on an object
// of its own under the manager's, and their grips on the canvas "HandlesCanvas" (under the
// selection's ring and every panel), placed and drawn by `HandlesDrawer`.

namespace DuduverudIzeriv {

class HandlesManager;

// Makes the manager, its handles and their grips; answers the manager.
HandlesManager& CreateHandles();

}  // namespace DuduverudIzeriv
