#pragma once
// Handles fitted to the facades of a piece: overhang handles (one on the top edge of every
// facade, which is shortened at its top and carries the handle when it is rebuilt or opened) and
// handle slots (a handle between two facades shortens the one above at its bottom and the one
// below at its top while it is shown). Overhangs are metres; negative shortens. Main thread only.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "furniture/IFacadeAttachment.h"

namespace DuduverudIzeriv {

// The component on the scene object of one overhang handle.
class HandleObject : public engine::Component {
 public:
  float topOffset = -0.01f;
  // The attachment point (an IFacadeAttachment component) and the facade object it carries.
  engine::Handle<engine::Component> FacadeAttacmentDataRef;
  engine::Handle<engine::Transform> FacadeObjectRef;
  engine::Handle<engine::Transform> cachedParent;

  IFacadeAttachment* Facade() const { return dynamic_cast<IFacadeAttachment*>(FacadeAttacmentDataRef.Get()); }
  // Belongs to the point from now on: follows its facade objects and shortens it at the top.
  void AttachToFacadeData(IFacadeAttachment* facadeAttacmentData);
  // Moves under the facade object keeping the world pose (nothing moves for null).
  void AttachToFacade(engine::Transform* facadeObject);
  // Back to the cached parent when `facadeObject` is the one carrying the handle.
  void DetachFromCurrentFacade(engine::Transform* facadeObject);
  void DetachFromCurrentFacadeData();
  void UpdateHandleOverhang();
  // Gives the facade its top back unless something else changed the overhang meanwhile.
  void ResetHandleOffet();
  void InitParent();

 protected:
  void OnDestroy() override { DetachFromCurrentFacadeData(); }

 private:
  engine::Handle<engine::Component> subscribed_;
};

// A handle between two facades, authored with the model.
struct HandleSlot {
  float topFacadeOffset = -0.025f;     // bottom overhang of the facade above
  float bottomFacadeOffset = -0.025f;  // top overhang of the facade below
  engine::Handle<engine::Component> topFacade;     // an IFacadeAttachment; may be empty
  engine::Handle<engine::Component> bottomFacade;  // an IFacadeAttachment; may be empty
  engine::Handle<engine::SceneObject> handleGo;

  void ApplyOffset();
  // An overhang that differs from the slot's own offset is left alone.
  void ResetOffset();
  void SetBottomAndTopOffset(float topOffset, float bottomOffset);
  void SetOffsetFromHandleGo(engine::SceneObject* go) { handleGo = go; }
};

class HandlesSlots : public engine::Component {
 public:
  std::vector<HandleSlot> handleSlots;
  void ApplyOffset() {
    for (HandleSlot& slot : handleSlots) slot.ApplyOffset();
  }
  void ResetOffset() {
    for (HandleSlot& slot : handleSlots) slot.ResetOffset();
  }

 protected:
  // A copy's slots name the copy's own facade places and handle.
  void OnCloned(const engine::CloneMap& map) override {
    for (HandleSlot& slot : handleSlots) {
      slot.topFacade = map.Remap(slot.topFacade);
      slot.bottomFacade = map.Remap(slot.bottomFacade);
      slot.handleGo = map.Remap(slot.handleGo);
    }
  }
};

class OverhangHandles : public engine::Component {
 public:
  std::vector<engine::Handle<HandleObject>> handles;
  void UpdateHandles();
  void ResetHandlesOffset();
  void AddHandleObject(HandleObject* handle) { handles.emplace_back(handle); }
};

}  // namespace DuduverudIzeriv
