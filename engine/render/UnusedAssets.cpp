/*
 * Destroys the unheld assets that Swept accepts, in repeated rounds until a round finds none. The
 * deferred form starts a task on the current world's always-alive host, which waits for the end of
 * the frame and then runs the same sweep. Until that task ends, gPending turns away further
 * requests for the same world.
 */
#include "engine/render/UnusedAssets.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Assets.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

namespace engine {

namespace {

bool Swept(const Asset& asset) {
  return dynamic_cast<const Texture2D*>(&asset) || dynamic_cast<const Cubemap*>(&asset) ||
         dynamic_cast<const Mesh*>(&asset) || dynamic_cast<const Material*>(&asset);
}

// The world whose end-of-frame sweep is asked for; cleared by the task however it ends.
World* gPending = nullptr;

struct PendingGuard {
  PendingGuard() = default;
  PendingGuard(const PendingGuard&) = delete;
  PendingGuard& operator=(const PendingGuard&) = delete;
  ~PendingGuard() { gPending = nullptr; }
};

Task SweepAtEndOfFrame() {
  PendingGuard guard;
  co_await EndOfFrame();
  UnloadUnusedAssets();
}

}  // namespace

std::size_t UnloadUnusedAssets() {
  std::size_t freed = 0;
  // Rounds: a freed material or cube map lets go of its textures only once it is freed itself.
  for (;;) {
    // Gathered first and destroyed afterwards, so destroying cannot disturb the walk over the
    // store's list.
    std::vector<Asset*> unused;
    for (Asset* asset : Assets::All()) {
      if (asset->IsDestroyed() || HasFlag(asset->GetHideFlags(), HideFlags::DontUnloadUnusedAsset)) continue;
      if (!Swept(*asset) || detail::HandleCount(asset->GetId()) > 0) continue;
      unused.push_back(asset);
    }
    // With a material holding the last handle to a texture, round one frees the material, round
    // two the texture, and round three finds nothing: freed is 2.
    if (unused.empty()) break;
    for (Asset* asset : unused) Object::DestroyImmediate(asset);
    Assets::CollectGarbage();
    freed += unused.size();
  }
  if (freed > 0) Log::Info("Unused assets freed: " + std::to_string(freed));
  return freed;
}

void UnloadUnusedAssetsAtEndOfFrame() {
  World* world = World::CurrentOrNull();
  if (!world) {
    UnloadUnusedAssets();
    return;
  }
  if (gPending == world) return;
  // Set before StartTask, which runs the task up to its first wait: a task ending at once must
  // clear the mark after it is set, not before.
  gPending = world;
  world->AlwaysAliveHost().StartTask(SweepAtEndOfFrame());
}

}  // namespace engine
