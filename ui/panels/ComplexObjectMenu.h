#pragma once
// ComplexObjectMenu: remembers the composite object being edited (current, and the one before),
// opens its settings in the side panel again and leads from it to the plan's order panel. Scene
// singleton (Singleton creation step, then it hands itself as the IComplexObjectMenu of the
// catalog's elements panel); on its first frame (OnStart) it looks up the editor and the plan panel
// when they are not set. Main thread only.

#include "core/base/Singleton.h"
#include "engine/scene/Handle.h"
#include "ui/catalog/IComplexObjectMenu.h"

namespace DuduverudIzeriv {

class DescriptionMenu;
class FurnitureController;
class PlanPanel;
class RoomTestGUI;

class ComplexObjectMenu : public Singleton<ComplexObjectMenu>, public IComplexObjectMenu {
 public:
  engine::Handle<DescriptionMenu> descriptionMenu;
  engine::Handle<RoomTestGUI> roomController;
  engine::Handle<PlanPanel> planPanel;
  engine::Handle<FurnitureController> currentController;
  engine::Handle<FurnitureController> previousController;

  // A composite's furniture becomes current and previous; null clears the current one and hides
  // the side panel when it shows that one.
  void SetCurrentComplexObject(FurnitureController* controller) override;
  virtual bool IsComplexObjectActive() const { return currentController.Exists(); }
  bool IsShownForObject(const FurnitureController* controller) const {
    return controller && currentController.Get() == controller;
  }
  FurnitureController* CurrentContoller() const { return currentController.Get(); }
  // The current composite, else the previous one; null when none.
  virtual FurnitureController* GetCurrentActiveObject() const {
    return currentController.Exists() ? currentController.Get() : previousController.Get();
  }
  // Shows the current composite in the side panel when it is the selected furniture or nothing
  // (no furniture, no wall) is selected; true when it did.
  bool ShowComplexObjectMenu();
  // The same without the condition.
  void ShowComplexObject() override;
  // Leaves the composite and opens the plan panel's menu.
  void ShowOrderPanel();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;

 private:
  void ShowInSidePanel();
};

}  // namespace DuduverudIzeriv
