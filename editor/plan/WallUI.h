#pragma once
// WallUI: the handle over one wall: a band drawn to scale between its two node handles (one
// segment image for a straight wall, five along a curved one, at least 0.1 m thick), its length
// label, the selection with the ring of wall buttons and the wall panel, and the forwarding of
// pointer events to the current mode. Re-laid out only when queued or called.
// Lifecycle: OnCreate (the "imgs parent" rectangle), OnDestroy (deselects).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/plan/PlanComponentBaseUI.h"
#include "plan/PlanArea.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace DuduverudIzeriv {

enum class WallNodeAnchor : int;
enum class WallLengthAnchor : int;

class WallUI : public PlanComponentBaseUI {
 public:
  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::SceneObject> arrows;  // shown while a straight wall is selected
  engine::Handle<engine::ui::Image> wallImage;  // template of one segment
  std::vector<std::shared_ptr<engine::ui::Sprite>> hatching;

  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, const std::shared_ptr<PlanArea::Wall>& wall);
  std::shared_ptr<PlanArea::Wall> Wall() const { return wall_.lock(); }
  void UpdatePosition();
  void UpdateGraphic();
  void UpdateScale();
  // Every segment image takes the hatching picture; false for an index outside the list.
  bool SelectHatching(int index);
  void OnSwitchWallShape();
  void OnSetWallNodeAnchor(WallNodeAnchor anchor);
  void OnSetWallLengthNodeAnchor(WallLengthAnchor anchor);
  void OnSetWidth(float width);
  void OnSetLenght(float length);
  // The ring's actions: Delete (recorded), ShowHide, WallDevider (recorded split), BendWallButton.
  void DeleteWall();
  void ShowHideWall();
  void DivideWall();
  // The outline's corner points in "imgs parent" (two for a straight wall, six for a curved one).
  const std::vector<engine::Vector2>& OutlinePoints() const { return outline_; }
  const std::vector<engine::Handle<engine::ui::Image>>& SegmentImages() const { return m_listShapeImgs; }
  const std::string& LengthText() const { return lengthText_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnEmptyDrop(PointerEventData& eventData) override;

  // The ring of wall buttons and the wall panel, when the scene has them.
  static inline std::function<void(WallUI&, bool)> s_showWallControls;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnCreate() override;

 private:
  void SetSegmentsColor(const engine::Color& color);
  void RecordChange(const std::function<void(PlanArea::Wall&)>& change);

  std::weak_ptr<PlanArea::Wall> wall_;
  engine::Handle<engine::ui::RectTransform> m_trsImgsParent;
  std::vector<engine::Handle<engine::ui::Image>> m_listShapeImgs;
  std::vector<engine::Vector2> outline_;
  std::string lengthText_;
};

}  // namespace DuduverudIzeriv
