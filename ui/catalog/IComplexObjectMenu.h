#pragma once
// IComplexObjectMenu: what the elements panel of a composite item asks of the menu that
// remembers the composite being edited (the panels' ComplexObjectMenu, above the catalog browser,
// hands itself through Provider<IComplexObjectMenu> in its creation step). Main thread only.

namespace DuduverudIzeriv {

class FurnitureController;

class IComplexObjectMenu {
 public:
  virtual ~IComplexObjectMenu() = default;
  // The composite's furniture becomes the current one; null: no composite is current (the side
  // panel hides when it shows the old one).
  virtual void SetCurrentComplexObject(FurnitureController* controller) = 0;
  // Shows the current composite's settings in the side panel.
  virtual void ShowComplexObject() = 0;
};

}  // namespace DuduverudIzeriv
