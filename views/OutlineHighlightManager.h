#pragma once
// OutlineHighlightManager: outlines the objects that are selected or pointed at (furniture, walls,
// floors, ceilings) by putting an Outline component on them. It keeps the outlines of the last
// request only, removes them on demand and switches them off in the 2D plan view. All operations
// are static; the instance only gives the colour and is the program's IOutlineHighlighter, which
// furniture and surfaces ask to outline themselves when selected.
// Lifecycle: OnCreate makes the component the instance and hands it.

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "furniture/IFurnitureServices.h"
#include "views/Outline.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class OutlineHighlightManager : public engine::Component, public IOutlineHighlighter {
 public:
  engine::Color highlighColor{0, 0, 1, 1};

  static inline engine::Handle<OutlineHighlightManager> inst;
  // The outlines of the last request; none before the first.
  static inline std::vector<engine::Handle<Outline>> currentOutlines;
  static inline bool hasCurrentOutlines = false;
  static inline bool enabled = true;  // false in the 2D plan view

  // Nothing while disabled; else outlines each object (replacing the last request's outlines).
  static void ShowOutline(const std::vector<engine::SceneObject*>& gameObjects);
  // Adds an outline even while disabled (then in the outline's own colour, not remembered).
  static void ShowOutline(engine::SceneObject* gameObject);
  static void ShowOutline(const std::vector<Outline*>& outlines);
  static void HideOutline(engine::SceneObject* gameObject);
  // Destroys the last request's outlines; an exception is logged, never passed on.
  static void HideOutline();
  static void SetActiveCurrentOutlines(bool active);
  static void Set2dMode();
  static void Set3dMode();
  // Back to the start values (a new world starts with them).
  static void ResetState();

  /* IOutlineHighlighter */
  void HighlightGroup(const std::vector<engine::SceneObject*>& objects) override { ShowOutline(objects); }
  void RemoveHighlight(engine::SceneObject* object) override { HideOutline(object); }

 protected:
  void OnCreate() override;
};

}  // namespace DuduverudIzeriv
