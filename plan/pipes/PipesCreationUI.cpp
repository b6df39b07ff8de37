/*
 * Runs pipe drawing and pipe picking as coroutines, one mode at a time. CreateMode repeatedly
 * awaits GetPoint, whose handler drags the end of the current pipe until a click lands, then adds
 * the clicked point or creates the pipe on the first click. SelectionMode passes clicks and the
 * Delete key to PipesManager. Both start functions go through StopCurrentMode, which also finishes
 * the pipe drawn so far.
 */
#include "plan/pipes/PipesCreationUI.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "plan/pipes/PipesManager.h"
#include "plan/pipes/PolyPipe.h"

namespace DuduverudIzeriv::PipesConstructor {

using engine::Vector3;

void PipesCreationUI::OnUpdate() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) StopCurrentMode();
}

void PipesCreationUI::StartCreateMode() {
  // Stopping first keeps two modes from reading the same clicks; on a switch of modes,
  // onModeRunning therefore receives false and then true.
  StopCurrentMode();
  modeStarted_ = true;
  m_currentMode = StartTask(CreateMode(engine::Handle<PipesCreationUI>(this)));
  if (onModeRunning) onModeRunning(true);
}

void PipesCreationUI::StartSelectionMode() {
  StopCurrentMode();
  modeStarted_ = true;
  m_currentMode = StartTask(SelectionMode());
  if (onModeRunning) onModeRunning(true);
}

void PipesCreationUI::StopCurrentMode() {
  if (!modeStarted_) return;
  m_currentMode.Stop();
  if (PolyPipe* pipe = currPipe.Get()) pipe->RecalculateMesh();
  if (PipesManager* manager = PipesManager::Instance()) manager->SwitchSelectedPipe(nullptr);
  if (onModeRunning) onModeRunning(false);
}

engine::Ray PipesCreationUI::GetMouseRay() { return PipesManager::GetMouseRay(); }

engine::Task PipesCreationUI::GetPoint(std::function<void(const engine::RaycastHit&)> onHit) {
  while (true) {
    // The press is read in the same frame as the ray, before the wait, so the last hit handed to
    // onHit is the clicked one.
    const bool down = engine::Input::GetMouseButtonDown(0);
    engine::RaycastHit hit;
    const bool hitSomething = engine::Physics::Raycast(GetMouseRay(), hit, 10000.0f);
    if (hitSomething && onHit) onHit(hit);
    co_await engine::NextFrame();
    if (hitSomething && down) co_return;
  }
}

engine::Task PipesCreationUI::CreateMode(engine::Handle<PipesCreationUI> self) {
  if (PipesCreationUI* ui = self.Get()) ui->currPipe.Reset();
  // Shared with the handler, which is moved into the pointer task, so the clicked hit can still be
  // read here after that task ends.
  auto lastHit = std::make_shared<std::optional<engine::RaycastHit>>();
  while (true) {
    // The rubber band: the last point follows the surface under the pointer. The handler and the
    // task are named locals: temporaries in a co_await expression are not safe with every
    // compiler.
    std::function<void(const engine::RaycastHit&)> onHit = [self, lastHit](const engine::RaycastHit& hit) {
      *lastHit = hit;
      PipesCreationUI* ui = self.Get();
      if (PolyPipe* pipe = ui ? ui->currPipe.Get() : nullptr) pipe->SetEndPoint(hit.point + hit.normal * ui->radius);
    };
    engine::Task pointer = GetPoint(std::move(onHit));
    co_await pointer;
    // Looked up again because the component may have been destroyed during the wait.
    PipesCreationUI* ui = self.Get();
    if (!ui || !lastHit->has_value()) co_return;
    // The centre line sits one radius off the surface so the tube rests on it: with radius 0.1, a
    // click on a floor at height 0 gives a point at 0.1.
    const Vector3 p = (*lastHit)->point + (*lastHit)->normal * ui->radius;
    if (PolyPipe* pipe = ui->currPipe.Get()) {
      pipe->AddPoint(p);
    } else {
      PolyPipe* created = PolyPipe::CreateNewPipeObject(p, p);
      created->m_fPipeRadius = ui->radius;
      ui->currPipe = created;
    }
    co_await engine::NextFrame();
  }
}

engine::Task PipesCreationUI::SelectionMode() {
  while (true) {
    PipesManager* manager = PipesManager::Instance();
    // A click takes precedence over Delete pressed in the same frame.
    if (engine::Input::GetMouseButtonDown(0)) {
      if (manager) manager->SelectNewPipeByRaycast();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::Delete)) {
      if (manager) manager->DestroySelectedPipe();
    }
    co_await engine::NextFrame();
  }
}

}  // namespace DuduverudIzeriv::PipesConstructor
