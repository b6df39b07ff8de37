#pragma once
// Interfaces of the layout system: elements report minimum, preferred and flexible sizes;
// controllers set the sizes of their own rectangle or of their children.
namespace engine::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  // A negative value means "no opinion".
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  // The element with the highest priority that has an opinion wins.
  virtual int LayoutPriority() const { return 0; }
  // Elements that are excluded from their parent's layout group.
  virtual bool IgnoreLayout() const { return false; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace engine::ui
