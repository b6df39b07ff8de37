#pragma once
// NodeUI: the handle over one wall node. It follows its node on the canvas (re-laid out only when
// the node moved), queues its walls' handles for re-lay-out, and forwards every pointer event to
// the current mode; while dragged it goes to the back of its layer and its own and its walls'
// handles ignore the pointer, so that the drop reaches the handle below.
// Lifecycle: OnUpdate (follows the node), OnDestroy (pointer rays back on, walls queued).

#include <memory>
#include <vector>

#include "editor/plan/PlanComponentBaseUI.h"
#include "plan/PlanArea.h"

namespace engine {
class SceneObject;
}

namespace DuduverudIzeriv {

class WallUI;

class NodeUI : public PlanComponentBaseUI {
 public:
  float mobileScaler = 1.5f;
  engine::Handle<engine::SceneObject> arrows;  // shown while dragged

  // Stores the three, lays the handle out and grows it by mobileScaler.
  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, const std::shared_ptr<PlanArea::Node>& node);
  std::shared_ptr<PlanArea::Node> Node() const { return node_.lock(); }
  void UpdatePosition();
  void UpdateGraphic();
  std::vector<WallUI*> GetNeighboursWallUI() const;
  void SetActiveRaycastsTargetsOnDrag(bool active);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnEmptyDrop(PointerEventData& eventData) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnUpdate() override;
  void OnDestroy() override;
  bool ResetScaleOnStart() const override { return false; }

 private:
  std::weak_ptr<PlanArea::Node> node_;
  engine::Vector2 nodePos_;
  engine::Vector2 laidOutSize_;
};

}  // namespace DuduverudIzeriv
