#pragma once
// DragFurnitureItemController, DragElementItemController: the scene components that drive the
// drag controllers of catalog cards and of module cards (DragItemController::Furniture() and
// Elements()) every frame, with the canvas and the drag icon set on them. Each keeps its single
// instance in `inst`. Lifecycle: OnCreate registers the instance and hands the canvas and icon
// to its controller; OnUpdate steps it; OnDestroy forgets its drags.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "ui/toolkit/DragItem.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

class FurnitureItem;
class FurnitureElementItem;

class DragItemDriver : public engine::Component {
 public:
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<DragItem> furIcon;

  DragItemController& Controller() const { return controller_; }
  // The card becomes current: the icon takes its picture and shows.
  void SetCurrent(IDragItem* item, const engine::ui::Image* sprite, const engine::ui::RawImage* texture);

 protected:
  explicit DragItemDriver(DragItemController& controller) : controller_(controller) {}
  DragItemDriver(const DragItemDriver& other) = default;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  DragItemController& controller_;
};

class DragFurnitureItemController : public DragItemDriver {
 public:
  DragFurnitureItemController() : DragItemDriver(DragItemController::Furniture()) {}
  static DragFurnitureItemController* inst() { return instance_.Get(); }
  void SetCurrentItem(FurnitureItem* item);

 protected:
  void OnCreate() override { instance_ = this; }

 private:
  static inline engine::Handle<DragFurnitureItemController> instance_;
};

class DragElementItemController : public DragItemDriver {
 public:
  DragElementItemController() : DragItemDriver(DragItemController::Elements()) {}
  static DragElementItemController* inst() { return instance_.Get(); }
  void SetCurrentItem(FurnitureElementItem* item);

 protected:
  void OnCreate() override { instance_ = this; }

 private:
  static inline engine::Handle<DragElementItemController> instance_;
};

}  // namespace DuduverudIzeriv
