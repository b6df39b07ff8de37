#pragma once
// PipesManager: the scene's registry of drawn pipes and the selected one. Pipes hang under the
// manager's object; the selection changes only through SwitchSelectedPipe. Picking tests the
// pointer ray against a cylinder of the pipe's radius around each segment of its centre line.
// Lifecycle: the Singleton creation step. Main thread only.

#include <vector>

#include "core/base/Singleton.h"
#include "engine/math/Ray.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv::PipesConstructor {

class PolyPipe;

class PipesManager : public Singleton<PipesManager> {
 public:
  // False for null or a pipe already registered; the pipe's object moves under the manager,
  // keeping its world placement.
  bool AddPipe(PolyPipe* pipe);
  // Whether it was registered; hides the handles when it was the selected pipe.
  bool RemovePipe(PolyPipe* pipe);
  // False when `pipe` already is the selected one. A failing deselect or select is logged and
  // the selection still changes.
  bool SwitchSelectedPipe(PolyPipe* pipe);
  // Deferred, at the end of the frame; nothing without a selection.
  void DestroySelectedPipe();
  // Nothing while a transform handle is dragged.
  void SelectNewPipeByRaycast();

  PolyPipe* SelectedPipe() const { return m_selectedPipe.Get(); }
  // The live registered pipes, in the order registered.
  std::vector<PolyPipe*> Pipes() const;

  // The ray from the main camera through the pointer; a zero ray without a main camera.
  static engine::Ray GetMouseRay();
  // The pipe whose hit is nearest the ray's origin (the first found on a tie), null when none.
  static PolyPipe* GetPipeByRaycast(const engine::Ray& ray, const std::vector<PolyPipe*>& pipes,
                                    engine::Vector3& point);
  // The nearest hit of the ray on the cylinders around the pipe's world centre line.
  static bool HasRaycast(const PolyPipe* pipe, const engine::Ray& ray, engine::Vector3& hitPt);
  // The distance along the ray to the first hit ahead of its origin on the closed cylinder
  // (side and end discs) of `radius` around a..b; false for a miss or a cylinder of no length.
  static bool RayCylinderIntersection(const engine::Ray& ray, const engine::Vector3& a, const engine::Vector3& b,
                                      float radius, float& distance);

 private:
  std::vector<engine::Handle<PolyPipe>> m_pipesSet;
  engine::Handle<PolyPipe> m_selectedPipe;
};

}  // namespace DuduverudIzeriv::PipesConstructor
