/*
 * Wires the kitchen mode together once and leaves it idle. The room code gets two providers
 * through which it reaches kitchen modules and kitchen options. A hidden manager, a disabled
 * editor and a canvas with the panels are then created and linked. The buttons of the panel and
 * the menu end up in the editor through a handle, so both ways out of the mode run the same
 * closing step.
 */
#include "constructors/kitchen/KitchenInstaller.h"

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "constructors/kitchen/KitchenController.h"
#include "constructors/kitchen/KitchenManager.h"
#include "constructors/kitchen/KitchenOptions.h"
#include "constructors/kitchen/KitchenPanel.h"
#include "core/base/Provider.h"
#include "core/base/StartScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/room/ICompositeGarnitureObjects.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kKitchenRoomHeight = 2.5f, kKitchenRoomLength = 4.0f, kKitchenRoomWidth = 3.0f;

class GarnitureMaker : public ICompositeGarnitureObjects {
 public:
  RoomObject* AddCompositeGarnitureObject(engine::SceneObject& go) override {
    return go.AddComponent<CompositeGarnitureObject>();
  }
  // Takes any room object; one that is not a kitchen module is left as it is.
  void SetPrimitiveParts(RoomObject& module) override {
    if (auto* m = dynamic_cast<CompositeGarnitureObject*>(&module)) m->SetPrimitive_Tablelop_Plinth_Apron();
  }
};

// Made at the first request and kept until the program ends, so the pointer the provider gives out
// stays valid and is the same for every caller.
GarnitureMaker& Maker() {
  static GarnitureMaker maker;
  return maker;
}

KitchenOptionsBinder& Binder() {
  static KitchenOptionsBinder binder;
  return binder;
}

}  // namespace

void HandKitchenSeams() {
  Provider<ICompositeGarnitureObjects>::Set([]() -> ICompositeGarnitureObjects* { return &Maker(); });
  Provider<IKitchenOptionsBinder>::Set([]() -> IKitchenOptionsBinder* { return &Binder(); });
}

void InstallKitchen(StartScene& scene) {
  (void)scene;
  HandKitchenSeams();

  // The kitchen room's manager, shown by the kitchen mode.
  engine::SceneObject* kitchens = engine::SceneObject::Create("KitchenManager");
  auto* manager = kitchens->AddComponent<KitchenManager>();
  // No room is built here: KitchenManager::CreateRoom reads these sizes when it has no room yet,
  // so they must be set before it is first called.
  manager->height = kKitchenRoomHeight;
  manager->length = kKitchenRoomLength;
  manager->width = kKitchenRoomWidth;
  kitchens->SetActive(false);

  engine::SceneObject& canvas = engine::ui::CreateUIObject("KitchenCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>()->SetSortingOrder(5);
  KitchenPanel& panel = CreateKitchenPanel(canvas);
  KitchenMenu& menu = CreateKitchenMenu(canvas);
  CreateKitchenOptionsPanel(canvas);

  auto* editor = engine::SceneObject::Create("KitchenController")->AddComponent<KitchenController>();
  editor->kitchen = manager;
  // The editor's kitchenMenu field takes the panel, and its menu field takes the menu.
  editor->kitchenMenu = &panel;
  editor->menu = &menu;
  // The modules' bounds in the colours of the room's editor.
  editor->boundsModeConfigs = DefaultBoundsModeConfigs();
  editor->SetEnabled(false);
  // The callbacks hold a handle, not the raw pointer, so a button pressed after the editor is gone
  // does nothing.
  const engine::Handle<KitchenController> controller(editor);
  panel.onSave = [controller] {
    if (KitchenController* c = controller.Get()) c->SaveKitchen();
  };
  panel.onClose = [controller] {
    if (KitchenController* c = controller.Get()) c->CloseAndSave();
  };
  // Copied from onClose, so it has to come after that assignment. Assigning a new onClose to the
  // panel later would not change what the menu does.
  menu.onReturnToRoom = panel.onClose;
}

}  // namespace DuduverudIzeriv
