#pragma once
// FacadeInterface: the holder of the facade of one facade place of a piece of furniture (a
// component of the skin model); setting its facade announces the new facade. The facade itself,
// FacadeObject, is in scene/room/FacadeObject.h. The constructors' FacadeAttacmentData is the
// holder kind that fits its facade to its room object.
// ICunstructorConfigsManager: the constructors' configuration of the current company, reached
// through Provider. Main thread only.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

namespace Facade {

class FacadeObject;

class FacadeInterface : public engine::Component {
 public:
  // Raised with the new facade each time one is set (also when it is the same facade). A
  // handler that throws is logged and the next one still runs.
  engine::Event<FacadeObject*> onUpdateFacadeObject;

  FacadeObject* FacadeRef() const { return _facadeRef.Get(); }
  void FacadeRef(FacadeObject* value);

  // True for the kind that fits its facade (the constructors' attachment data).
  virtual bool IsAttachmentData() const { return false; }
  // Sizes, places and turns the facade by this place; `ro` is the owning room object (may be null).
  virtual void UpdateFacade(RoomObject* ro) { (void)ro; }

 protected:
  // Called after onUpdateFacadeObject with the facade just set.
  virtual void OnFacadeRefChanged(FacadeObject* value) { (void)value; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<FacadeObject> _facadeRef;
};

}  // namespace Facade

class ICunstructorConfigsManager {
 public:
  virtual ~ICunstructorConfigsManager() = default;
  // Sets the overhangs of `fad` from the current company's facade configuration, when it has one
  // and `fad` is an attachment.
  virtual void ApplyFacadeConfig(Facade::FacadeInterface& fad) = 0;
};

}  // namespace DuduverudIzeriv
