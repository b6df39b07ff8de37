#pragma once
// The facade places of a skin model and the facades made for them. The facade generator
// (constructors) gives the working kinds: its attachment data is the place kind that fits a
// facade to its room object, and its facade objects are made from a facade template.
// ICunstructorConfigsManager: the constructors' configuration of the current company, reached
// through Provider. Main thread only.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace DuduverudIzeriv {

class RoomObject;

namespace Facade {

class FacadeInterface;

// A facade (a door or front panel) made from a template; it knows its place.
class FacadeObject : public engine::Component {
 public:
  engine::Handle<FacadeInterface> FacadeADRef;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

// Where a facade is made on a skin model.
class FacadeInterface : public engine::Component {
 public:
  engine::Handle<FacadeObject> FacadeRef;

  // True for the kind that fits its facade (the generator's attachment data).
  virtual bool IsAttachmentData() const { return false; }
  // Sizes, places and turns FacadeRef by this place and its overhangs for `ro`.
  virtual void UpdateFacade(RoomObject& ro) { (void)ro; }

 protected:
  void OnCloned(const engine::CloneMap& map) override { FacadeRef = map.Remap(FacadeRef); }
};

inline void FacadeObject::OnCloned(const engine::CloneMap& map) { FacadeADRef = map.Remap(FacadeADRef); }

}  // namespace Facade

class ICunstructorConfigsManager {
 public:
  virtual ~ICunstructorConfigsManager() = default;
  // Sets the overhangs of `fad` from the current company's facade configuration, when it has one.
  virtual void ApplyFacadeConfig(Facade::FacadeInterface& fad) = 0;
};

}  // namespace DuduverudIzeriv
