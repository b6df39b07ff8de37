#pragma once
// DragTextureController: the drag of a texture tile out of the textures panel onto a surface of
// the scene. A tile without choice callbacks (the panel in drag mode) becomes the current item on
// pointer down and hands its texture entry and look; the drag counts once the pointer is 25
// pixels away sideways; a release off the interface casts a ray from the main camera: a wall,
// floor or ceiling (IMaterailApplyer) takes the entry as one undoable change, a piece of
// furniture that allows custom materials takes it on the material of the renderer the
// renderer-precise ray hits. The object hit last is remembered, so the no-texture tile's click
// (DeleteLastTexture) takes the texture off it again. Lifecycle: OnCreate registers the
// instance; OnUpdate steps the drag with the pointer; OnDestroy forgets it. Main thread only.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/DragItemController.h"

namespace engine {
class Texture;
namespace ui {
class Sprite;
}
}  // namespace engine

namespace DuduverudIzeriv {

class TextureContainer;

class DragTextureController : public engine::Component, public DragItemController {
 public:
  static DragTextureController* Inst() { return _instance.Get(); }

  engine::Handle<TextureContainer> _textureContainer;
  bool activateBrushMode = false;
  engine::Handle<engine::SceneObject> cachedTextureTarget;
  bool brushModeActivated = false;
  bool EnableForAllObjects = false;

  DragTextureController() { scrollThreshold = 25; }

  // The dragged entry and its look: the icon shows the sprite or the picture, tinted with the
  // entry's colour.
  void SetCurrentTextureContainer(TextureContainer* textureContainer, std::shared_ptr<engine::ui::Sprite> icon,
                                  engine::Texture* rawTexture);
  void ActivateBrushMode() {}
  void EndDragCurrentItem() override;
  void SetCurrentItemToScene() override { OnDropItem(); }
  // Ray from the main camera through the pointer; the object hit is remembered (none too).
  void OnDropItem();
  void OnDropItem(engine::SceneObject* go);
  void DropOnRoomObject(engine::SceneObject* go);
  void DropOnCustomObject(engine::SceneObject* go);
  // Forgets the dragged entry and drops no texture on the object that last took one.
  void DeleteLastTexture();
  void ResetDrag();

 protected:
  void OnCreate() override { _instance = this; }
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline engine::Handle<DragTextureController> _instance;
};

}  // namespace DuduverudIzeriv
