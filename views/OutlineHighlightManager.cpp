/*
 * Puts Outline components on scene objects and keeps handles to the latest set in static state
 * shared by all the methods. The object overloads create the components and pass them to the
 * Outline overload, which destroys the former set, colours the new one and remembers it. The 2D
 * and 3D switches toggle that remembered set and then block or allow new requests.
 */
#include "views/OutlineHighlightManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv {

namespace {

// Outlines that are already gone are skipped, so HideOutline() can leave its list in place and a
// later request may run through it again.
void DestroyAll(const std::vector<engine::Handle<Outline>>& outlines) {
  for (const auto& o : outlines)
    if (o.Exists()) engine::Object::DestroyImmediate(o.Get());
}

}  // namespace

void OutlineHighlightManager::OnCreate() {
  inst = this;
  Provider<IOutlineHighlighter>::Set([]() -> IOutlineHighlighter* { return inst.Get(); });
}

void OutlineHighlightManager::ShowOutline(const std::vector<engine::SceneObject*>& gameObjects) {
  if (!enabled) return;
  std::vector<Outline*> outlines;
  for (engine::SceneObject* go : gameObjects)
    if (go) outlines.push_back(go->AddComponent<Outline>());
  ShowOutline(outlines);
}

void OutlineHighlightManager::ShowOutline(engine::SceneObject* gameObject) {
  if (!gameObject) return;
  Outline* outline = gameObject->AddComponent<Outline>();
  ShowOutline(std::vector<Outline*>{outline});
}

void OutlineHighlightManager::ShowOutline(const std::vector<Outline*>& outlines) {
  if (!enabled) return;
  if (hasCurrentOutlines) DestroyAll(currentOutlines);
  std::vector<engine::Handle<Outline>> kept;
  for (Outline* o : outlines) {
    if (!o) continue;
    // Without an instance there is no shared colour, and the outline keeps its own.
    if (inst.Exists()) o->OutlineColor = inst->highlighColor;
    kept.emplace_back(o);
  }
  currentOutlines = std::move(kept);
  hasCurrentOutlines = true;
}

void OutlineHighlightManager::HideOutline(engine::SceneObject* gameObject) {
  if (!gameObject) return;
  Outline* outline = gameObject->GetComponent<Outline>();
  if (!outline) return;
  // Taken before the destruction, so that the matching entry can still be found and erased
  // afterwards.
  const engine::Handle<Outline> h(outline);
  engine::Object::DestroyImmediate(outline);
  if (hasCurrentOutlines) std::erase(currentOutlines, h);
}

void OutlineHighlightManager::HideOutline() {
  try {
    if (hasCurrentOutlines) DestroyAll(currentOutlines);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[OutlineHiglightManager] ") + e.what());
  }
}

void OutlineHighlightManager::SetActiveCurrentOutlines(bool active) {
  for (const auto& o : currentOutlines)
    if (o.Exists()) o->SetEnabled(active);
}

void OutlineHighlightManager::Set2dMode() {
  SetActiveCurrentOutlines(false);
  enabled = false;
}

void OutlineHighlightManager::Set3dMode() {
  SetActiveCurrentOutlines(true);
  enabled = true;
}

void OutlineHighlightManager::ResetState() {
  // Only the handles are dropped here; the Outline components themselves are not destroyed.
  currentOutlines.clear();
  hasCurrentOutlines = false;
  enabled = true;
  inst.Reset();
}

}  // namespace DuduverudIzeriv
