// The record of a kitchen module: the room-object fields, then its tabletop, apron, legs and the
// switches of its top cornices. Restoring runs on top of the parts the model brought along.
#include <stdexcept>

#include "constructors/kitchen/CompositeGarnitureObject.h"
#include "content/BundlesLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "furniture/parts/BoundedScale.h"
#include "scene/records/RoomObjectData.h"

namespace DuduverudIzeriv {

using engine::SceneObject;
using engine::Vector3;
namespace S = Serialization;

namespace {

// A part whose object is gone counts as hidden, so it is recorded as inactive rather than failing.
bool Hidden(const SceneObject* go) { return !go || !go->ActiveSelf(); }

}  // namespace

/* PARTS */

S::TabletopData CompositeGarnitureObject::TabletopBase::Serialize() const {
  S::TabletopData d;
  d.isNull = false;
  d.isInactive = Hidden(m_go.Get());
  d.leftOverhang = m_leftOverhang;
  d.rightOverhang = m_rightOverhang;
  d.fwdOverhang = m_fwdOverhang;
  d.backOverhang = m_backOverhang;
  d.height = height;
  return d;
}

// The fields are written directly because each setter would call UpdateSize; here the tabletop is
// resized once, with the complete set of values. A null record destroys the tabletop and leaves
// the fields alone.
void CompositeGarnitureObject::TabletopBase::Deserialize(const S::TabletopData& d) {
  if (d.isNull) {
    Destroy();
    return;
  }
  height = d.height;
  m_leftOverhang = d.leftOverhang;
  m_rightOverhang = d.rightOverhang;
  m_fwdOverhang = d.fwdOverhang;
  m_backOverhang = d.backOverhang;
  if (SceneObject* go = m_go.Get()) go->SetActive(!d.isInactive);
  UpdateSize();
}

S::TabletopPlinthData CompositeGarnitureObject::TabletopPlinthBase::Serialize() const {
  S::TabletopPlinthData d;
  d.isNull = false;
  d.isInactive = Hidden(m_go.Get());
  d.height = height;
  d.thickness = thickness;
  return d;
}

void CompositeGarnitureObject::TabletopPlinthBase::Deserialize(const S::TabletopPlinthData& d) {
  if (d.isNull) {
    Destroy();
    return;
  }
  // Both values are in place before the single TabletopUpdate below; SetHeight and SetThickness
  // would each trigger one.
  height = d.height;
  thickness = d.thickness;
  if (SceneObject* go = m_go.Get()) go->SetActive(!d.isInactive);
  TabletopUpdate();
}

// m_xOffset and m_xOverhang are not recorded, so restoring leaves them at whatever the apron has
// by then.
S::ArpronData CompositeGarnitureObject::ApronBase::Serialize() const {
  S::ArpronData d;
  d.isNull = false;
  d.isInactive = Hidden(m_go.Get());
  d.height = m_height;
  d.thickness = m_thickness;
  d.fwdOffset = fwdOffset;
  d.upOffset = upOffset;
  d.cornSide = static_cast<std::int32_t>(m_side);
  return d;
}

void CompositeGarnitureObject::ApronBase::Deserialize(const S::ArpronData& d) {
  if (d.isNull) {
    Destroy();
    return;
  }
  m_height = d.height;
  m_thickness = d.thickness;
  fwdOffset = d.fwdOffset;
  upOffset = d.upOffset;
  // A number outside the CorniceSide range keeps the current side, so a bad record cannot put an
  // invalid enum value into m_side.
  if (d.cornSide >= 0 && d.cornSide <= static_cast<std::int32_t>(CorniceSide::CorherRightFwd))
    m_side = static_cast<CorniceSide>(d.cornSide);
  if (SceneObject* go = m_go.Get()) go->SetActive(!d.isInactive);
  UpdateSize();
}

S::LegData CompositeGarnitureObject::LegsContainerBase::Leg::Serialize() const {
  S::LegData d;
  d.isNull = false;
  d.startSize = m_startSize;
  d.anchor = m_vAnchor;
  d.anchorOffset = m_vAnchorOffset;
  return d;
}

// Current values serve as fallbacks for ReadOr. Nothing is resized here; for the apron's leg that
// comes when the module's Deserialize calls UpdateExternalObjects.
void CompositeGarnitureObject::LegsContainerBase::Leg::Deserialize(const S::LegData& d) {
  m_startSize = S::LegData::ReadOr(d.startSize, m_startSize);
  m_vAnchor = S::LegData::ReadOr(d.anchor, m_vAnchor);
  m_vAnchorOffset = S::LegData::ReadOr(d.anchorOffset, m_vAnchorOffset);
}

// A container is saved either as a board or as a full-size frame, the board taking precedence, and
// the other half is marked null.
S::ArpronContainerData CompositeGarnitureObject::ApronContainerBase::Serialize() const {
  S::ArpronContainerData d;
  if (m_arpron) {
    d.aprData = m_arpron->Serialize();
    d.legData.isNull = true;
  } else if (m_leg) {
    d.legData = m_leg->Serialize();
    d.aprData.isNull = true;
    // Only the frame needs this flag: a leg record sets no inactive state, while a board stores
    // its own in isInactive.
    d.active = GetActiveRecursively();
  } else {
    d.aprData.isNull = true;
    d.legData.isNull = true;
  }
  return d;
}

void CompositeGarnitureObject::ApronContainerBase::Deserialize(const S::ArpronContainerData& d,
                                                               CompositeGarnitureObject& owner) {
  // Each half is applied only if the module has that kind of part and the record is not null. A
  // board record therefore changes nothing on a module whose model brought a frame, and a null one
  // does not destroy the board.
  if (m_arpron && !d.aprData.isNull) m_arpron->Deserialize(d.aprData);
  if (m_leg && !d.legData.isNull) {
    m_leg->Deserialize(d.legData);
    if (d.active) owner.StartTask(ShowFullSizeApronLater(&owner));
  }
}

// Switches the frame on two frame ends after the restore. The module can be destroyed in between,
// so it is held by handle, and both it and its apron are checked again after the waits.
engine::Task CompositeGarnitureObject::ShowFullSizeApronLater(engine::Handle<CompositeGarnitureObject> self) {
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  if (!self.Exists() || !self->m_arpron) co_return;
  self->m_arpron->SetActive(true);
}

S::LegsContainerData CompositeGarnitureObject::LegsContainerBase::Serialize() const {
  S::LegsContainerData d;
  d.legsURL = LegPrefabURL;
  for (const auto& leg : m_legs)
    if (leg) d.legs.push_back(leg->Serialize());
  return d;
}

void CompositeGarnitureObject::LegsContainerBase::Deserialize(const S::LegsContainerData& d) { LegPrefabURL = d.legsURL; }

/* THE MODULE */

std::shared_ptr<S::BoxObjectData> CompositeGarnitureObject::Serialize() {
  auto data = std::make_shared<S::CompositeGarnitureObjectData>();
  Serialize_BoxObject(data.get());
  Serialize_RoomObject(data.get());
  if (m_arpron) data->arpronData = m_arpron->Serialize();
  if (m_legsContainer) data->legsData = m_legsContainer->Serialize();
  if (m_tabletop)
    data->tabletopData = m_tabletop->Serialize();
  else
    data->tabletopData.isNull = true;
  if (!m_topBaguettes.empty()) {
    // Hidden is also true for a missing piece, so a piece the model lacks is saved as switched
    // off.
    data->corniceData.topCenter = !Hidden(CenterTopBaguet());
    data->corniceData.topLeft = !Hidden(LeftTopBaguet());
    data->corniceData.topRight = !Hidden(RightTopBaguet());
  }
  return data;
}

// Applies the switches at once if the pieces exist, otherwise when they arrive.
void CompositeGarnitureObject::DeserializeCornices(const S::CorniceData& data) {
  if (HaveTopBaguets()) {
    SetTopCornices(data.topCenter, data.topLeft, data.topRight);
    return;
  }
  const engine::Handle<CompositeGarnitureObject> self(this);
  // Copied because the caller's record may be gone by the time the event is raised; the module is
  // held by handle for the same reason.
  const S::CorniceData saved = data;
  corniceRestore_ = onSetCornices.Subscribe([self, saved] {
    if (CompositeGarnitureObject* module = self.Get()) module->SetTopCornices(saved.topCenter, saved.topLeft, saved.topRight);
  });
}

void CompositeGarnitureObject::RestoreLegsModel(const std::string& url) {
  // An empty address means no replacement legs were saved, so the model's own stay.
  if (!m_legsContainer || url.empty()) return;
  // The saved legs differ from the model's own: they are loaded again, and the address is
  // recorded when they have arrived.
  if (m_legsContainer->LegPrefabURL == url) return;
  DownloadLegsPrefab(url, nullptr);
}

// The base fields are restored first, then the parts, and only then are sizes, plinth visibility
// and metrics refreshed, so each of these works from the restored values.
void CompositeGarnitureObject::Deserialize(const S::BoxObjectData& data) {
  RoomObject::Deserialize(data);
  // Held during the whole restore of the parts. Exceptions derived from std::exception are caught
  // below, so the flag is cleared after a failed restore as well.
  SetLockFlag(LockModifyFlags::Deserialize, true);
  try {
    // The pointer form of the cast gives null for another record type, and the throw then leads to
    // the log entry below. The base fields have already been applied by that point.
    const auto* d = dynamic_cast<const S::CompositeGarnitureObjectData*>(&data);
    if (!d) throw std::invalid_argument("not a kitchen module record");
    if (m_tabletop) {
      if (d->tabletopData.isNull)
        m_tabletop->Destroy();
      else
        m_tabletop->Deserialize(d->tabletopData);
    }
    if (m_arpron) m_arpron->Deserialize(d->arpronData, *this);
    // Legs are restored by their model's address alone; the individual leg records are not applied
    // here.
    if (m_legsContainer) RestoreLegsModel(d->legsData.legsURL);
    DeserializeCornices(d->corniceData);
    JoinSetFurniture();
    UpdateExternalObjects();
    UpdatePlinthsVisibility();
    UpdateMetrics();
  } catch (const std::exception& e) {
    engine::Log::Exception(std::string("CompositeGarnitureObject.Deserialize: ") + e.what());
  }
  SetLockFlag(LockModifyFlags::Deserialize, false);
}

}  // namespace DuduverudIzeriv
