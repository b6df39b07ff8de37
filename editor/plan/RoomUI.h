#pragma once
// RoomUI: the label of one room: its name and area ("12.346m2") at the room's inner centre plus
// the room's label offset. Clicks go to the current mode; a drag, in every mode, moves the label
// (the room stores the offset). Selecting it opens the name input; its changes rename the room.
// Lifecycle: OnUpdate (name, lay-out, area).

#include <functional>
#include <memory>
#include <string>

#include "editor/plan/PlanComponentBaseUI.h"

namespace engine::ui {
class Text;
}

namespace DuduverudIzeriv {

class PlanRoom;

class RoomUI : public PlanComponentBaseUI {
 public:
  engine::Handle<engine::ui::Text> text;      // area
  engine::Handle<engine::ui::Text> nameText;  // name
  engine::Handle<engine::ui::Image> background;

  void Initialize(engine::ui::Canvas* canvas, PlanUIManager* manager, const std::shared_ptr<PlanRoom>& room);
  std::shared_ptr<PlanRoom> Room() const { return room_.lock(); }
  void UpdatePosition();
  void TryUpdateSquare();
  float ShownSquare() const { return square_; }
  const std::string& AreaText() const { return areaText_; }

  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  // The input panel: (title, text, change action) opens it, a null action hides it.
  static inline std::function<void(const std::string&, const std::string&, std::function<void(const std::string&)>)>
      s_showInputPanel;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
  void OnUpdate() override;

 private:
  std::weak_ptr<PlanRoom> room_;
  float square_ = -1;
  std::string areaText_;
};

}  // namespace DuduverudIzeriv
