#pragma once
// The bake window (the order control, the four platform toggles, the tiles of the user's bakes) and
// the baking host (the listener, the UDP peer), built into the start scene.

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class BakedPlanController;
class BakingHttpServer;
class PopupPanel;
struct BakingOptions;

struct BakedPlanWindow {
  BakedPlanController* controller = nullptr;
  PopupPanel* popup = nullptr;  // Show() opens the window
};

// The window, hidden, with its controller on `managers`; its baking client posts to the listener
// of the options.
BakedPlanWindow BuildBakedPlanWindow(engine::SceneObject& managers, const BakingOptions& options);
// The listener and its peer when the options make this instance a baking host; else null.
BakingHttpServer* InstallBakingHost(const BakingOptions& options);

}  // namespace DuduverudIzeriv
