/*
 * Couples handles to facades by writing overhangs through IFacadeAttachment. HandleObject
 * subscribes to its point's update event, so a rebuilt facade object takes the handle over through
 * AttachToFacade, while HandleSlot writes to the two facades beside it. Both undo their change by
 * comparing the current overhang with their own offset, so the offset must still hold the applied
 * value when the reset runs.
 */
#include "furniture/parts/Handles.h"

namespace DuduverudIzeriv {

namespace {

// Null both for a handle that yields nothing and for a component that is no IFacadeAttachment, so
// callers need a single test.
IFacadeAttachment* FacadeOf(const engine::Handle<engine::Component>& h) { return dynamic_cast<IFacadeAttachment*>(h.Get()); }

}  // namespace

void HandleObject::AttachToFacadeData(IFacadeAttachment* facadeAttacmentData) {
  // Must run before the reference is replaced, since it finds the old point through that
  // reference.
  DetachFromCurrentFacadeData();
  FacadeAttacmentDataRef = dynamic_cast<engine::Component*>(facadeAttacmentData);
  if (!facadeAttacmentData) return;
  if (engine::Event<engine::Transform*>* updated = facadeAttacmentData->OnUpdateFacadeObject()) {
    updated->Add(engine::Event<engine::Transform*>::Handler(this, &HandleObject::AttachToFacade));
    // Remembered only when a handler was added, so that the detach removes it from that same
    // point.
    subscribed_ = FacadeAttacmentDataRef;
  }
  if (facadeAttacmentData->FacadeRefTransform()) facadeAttacmentData->SetFacadeEnableOffset(true);
  facadeAttacmentData->TopOverhang(topOffset);
  // Has to come before AttachToFacade, which changes the parent that is cached here.
  InitParent();
  AttachToFacade(facadeAttacmentData->FacadeRefTransform());
}

void HandleObject::AttachToFacade(engine::Transform* facadeObject) {
  FacadeObjectRef = facadeObject;
  if (facadeObject) GetTransform().SetParent(facadeObject, true);
}

void HandleObject::DetachFromCurrentFacade(engine::Transform* facadeObject) {
  // A facade object other than the carrying one is ignored, so a late call for an old object
  // cannot pull the handle off its new one.
  if (!facadeObject || FacadeObjectRef.Get() != facadeObject) return;
  FacadeObjectRef = nullptr;
  GetTransform().SetParent(cachedParent.Get(), true);
}

// Leaves FacadeAttacmentDataRef and the parent as they are. A second call finds subscribed_ empty
// and removes no handler.
void HandleObject::DetachFromCurrentFacadeData() {
  IFacadeAttachment* facade = Facade();
  if (!facade) return;
  if (subscribed_.Get() == FacadeAttacmentDataRef.Get())
    if (engine::Event<engine::Transform*>* updated = facade->OnUpdateFacadeObject())
      updated->Remove(engine::Event<engine::Transform*>::Handler(this, &HandleObject::AttachToFacade));
  subscribed_ = nullptr;
  ResetHandleOffet();
}

void HandleObject::UpdateHandleOverhang() {
  if (IFacadeAttachment* facade = Facade()) facade->TopOverhang(topOffset);
}

void HandleObject::ResetHandleOffet() {
  IFacadeAttachment* facade = Facade();
  // With topOffset -0.01 the top goes back to 0 only while it still reads -0.01; a -0.025 set by a
  // slot stays.
  if (facade && facade->TopOverhang() == topOffset) facade->TopOverhang(0);
}

void HandleObject::InitParent() { cachedParent = GetTransform().GetParent(); }

void HandleSlot::ApplyOffset() {
  if (IFacadeAttachment* top = FacadeOf(topFacade); top && top->FacadeRefTransform()) {
    top->SetFacadeEnableOffset(true);
    top->BottomOverhang(topFacadeOffset);
  }
  if (IFacadeAttachment* bottom = FacadeOf(bottomFacade); bottom && bottom->FacadeRefTransform()) {
    bottom->SetFacadeEnableOffset(true);
    bottom->TopOverhang(bottomFacadeOffset);
  }
}

void HandleSlot::ResetOffset() {
  if (IFacadeAttachment* top = FacadeOf(topFacade); top && top->FacadeRefTransform()) {
    // A zero offset is skipped, because it would match an untouched facade and switch off its
    // offset flag.
    if (topFacadeOffset != 0 && topFacadeOffset == top->BottomOverhang()) {
      top->SetFacadeEnableOffset(false);
      top->BottomOverhang(0);
    }
  }
  if (IFacadeAttachment* bottom = FacadeOf(bottomFacade); bottom && bottom->FacadeRefTransform()) {
    if (bottomFacadeOffset != 0 && bottomFacadeOffset == bottom->TopOverhang()) {
      bottom->SetFacadeEnableOffset(false);
      bottom->TopOverhang(0);
    }
  }
}

// topOffset belongs to the facade above and becomes its bottom overhang; bottomOffset becomes the
// top overhang of the one below.
void HandleSlot::SetBottomAndTopOffset(float topOffset, float bottomOffset) {
  topFacadeOffset = topOffset;
  bottomFacadeOffset = bottomOffset;
  ApplyOffset();
}

void OverhangHandles::UpdateHandles() {
  for (const auto& h : handles)
    if (HandleObject* handle = h.Get()) handle->UpdateHandleOverhang();
}

void OverhangHandles::ResetHandlesOffset() {
  for (const auto& h : handles)
    if (HandleObject* handle = h.Get()) handle->ResetHandleOffet();
}

}  // namespace DuduverudIzeriv
