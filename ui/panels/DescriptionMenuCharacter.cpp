// The side panel's character menu: the dances of a selected walking figure.
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "ui/panels/DescriptionMenu.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterMenu.h"

namespace DuduverudIzeriv {

// Refills the menu on each call from the shown piece's animation driver, which is searched for
// among inactive children too; with no shown piece or no driver the menu object is switched off.
void DescriptionMenu::ShowCharacterMenu() {
  CharacterMenu* menu = characterMenu.Get();
  if (!menu) return;
  FurnitureController* furC = currentFurnitureController.Get();
  CharacterAnimation* animation = furC ? furC->GetSceneObject().GetComponentInChildren<CharacterAnimation>(true) : nullptr;
  if (!animation) {
    menu->GetSceneObject().SetActive(false);
    return;
  }
  // The menu may hold this callback longer than the figure lives, so it captures a handle and
  // checks it.
  const engine::Handle<CharacterAnimation> driver(animation);
  menu->SetAnimations(animation->AvailablesAnimations(), [driver](const std::string& name) {
    if (driver.Exists()) driver->PlayAnimationInstant(name);
  });
}

}  // namespace DuduverudIzeriv
