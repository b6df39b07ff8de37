/*
 * Manages the row of sliding doors that fills a zone: their number, placement, materials, shared
 * textures, records and baked copies. Changing the door count destroys every door and builds new
 * ones, then links the slides, lays the doors out and applies the materials, in that order. Size
 * changes go through UpdateDoors, which hands each door its place and slide direction. Each door's
 * layout in turn calls back here to stretch a texture over all the panels that show it. Init has
 * to come first, as it supplies the materials that new doors receive.
 */
#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "constructors/cupboard/doors/CDCDoorAnimation.h"
#include "constructors/cupboard/doors/CDCDoorObject.h"
#include "constructors/cupboard/doors/CDCDoorSegment.h"
#include "core/utils/UtilsGeometry.h"
#include "core/utils/UtilsTextures.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace DuduverudIzeriv::Cupboard::Doors {

using engine::Vector3;

namespace {

// A given material is copied, so changes made by the set do not reach the caller's one.
engine::Material* CopyOrStandard(engine::Material* given) {
  return given ? engine::Material::Create(*given) : UtilsTextures::CreateDefaultMaterialInstance();
}

std::vector<engine::Handle<engine::Material>> Handles(const std::vector<engine::Material*>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

CupboardDoorsConstuctor::CupboardDoorsConstuctor() = default;
CupboardDoorsConstuctor::~CupboardDoorsConstuctor() = default;

void CupboardDoorsConstuctor::Init(int startDoorsCount, engine::Material* panelMaterial, engine::Material* boxMaterial,
                                   engine::Material* bordersMaterial) {
  if (built_) return;
  built_ = true;
  // The materials must exist before SetDoorsCount runs, since it applies only those it finds. The
  // border material is wrapped as given, while the other two are copied.
  doorPanelMaterial = CopyOrStandard(panelMaterial);
  doorMaterial = std::make_unique<MaterialContainer>(CopyOrStandard(boxMaterial));
  doorBordersMaterial =
      std::make_unique<MaterialContainer>(bordersMaterial ? bordersMaterial : UtilsTextures::CreateDefaultMaterialInstance());
  SetDoorsCount(startDoorsCount);
}

// Tests for destruction first, so callers get null instead of a transform of a destroyed object.
engine::Transform* CupboardDoorsConstuctor::Trs() const { return IsDestroyed() ? nullptr : &GetTransform(); }

bool CupboardDoorsConstuctor::IsActive() const { return !IsDestroyed() && GetSceneObject().ActiveSelf(); }

// SetSize takes the depth of both door layers, hence the doubling: a thickness of 0.02 passes
// 0.04, which SetSize halves again.
void CupboardDoorsConstuctor::DoorThickness(float value) { SetSize(m_zoneHeight, 2 * value, m_zoneWidth); }

std::vector<CDCDoorObject*> CupboardDoorsConstuctor::Doors() const {
  std::vector<CDCDoorObject*> out;
  out.reserve(doors.size());
  for (const auto& d : doors)
    if (CDCDoorObject* door = d.Get()) out.push_back(door);
  return out;
}

// Centred on the set's own origin and deep enough for the two layers of doors.
engine::Bounds CupboardDoorsConstuctor::AreaBounds() const {
  return engine::Bounds(Vector3::Zero(), Vector3(m_zoneWidth, m_zoneHeight, 2 * m_doorThicc));
}

void CupboardDoorsConstuctor::SetSize(float height, float length, float width) {
  m_zoneWidth = width;
  m_zoneHeight = height;
  m_doorThicc = length * 0.5f;
  // The zone fields must be set before this call, which reads them. Listeners are told only
  // afterwards, so they see doors already at their new size.
  UpdateDoors();
  onSizeChanged.Invoke(Vector3(width, height, length));
}

void CupboardDoorsConstuctor::SetWidthHeight(float height, float width) { SetSize(height, 2 * m_doorThicc, width); }

void CupboardDoorsConstuctor::DestroyDoors() {
  for (const auto& d : doors)
    if (CDCDoorObject* door = d.Get()) engine::Object::DestroyImmediate(&door->GetSceneObject());
  doors.clear();
}

bool CupboardDoorsConstuctor::SetDoorsCount(int count) {
  // A set has at least two doors, so counts of 0, 1 or below also give two.
  const int n = count > 2 ? count : 2;
  if (n == DoorsCount() || IsDestroyed()) return false;
  DestroyDoors();
  for (int i = 0; i < n; ++i) {
    engine::SceneObject* object = engine::SceneObject::Create("Door");
    object->GetTransform().SetParent(&GetTransform(), false);
    doors.emplace_back(object->AddComponent<CDCDoorObject>());
  }
  // Initialisation waits until every door object exists; the slides are linked after that, because
  // they need each door's animation component and its neighbours.
  for (int i = 0; i < n; ++i) doors[static_cast<std::size_t>(i)]->Initialize(i, this);
  InitDoorsAnims(Doors());
  UpdateDoors();
  // The setter returns the doors' own copies, and the container records them as related to its
  // material. The borders below work the same way.
  if (doorMaterial) doorMaterial->SetRelatedMaterials(Handles(SetDoorsMaterial(doorMaterial->material.Get())));
  if (doorBordersMaterial)
    doorBordersMaterial->SetRelatedMaterials(Handles(SetDoorBordersMaterial(doorBordersMaterial->material.Get())));
  // Comes after the layout, so the plain per-door tiling set here replaces what the layout wrote.
  if (engine::Material* panels = doorPanelMaterial.Get()) SetDoorsQuadMaterial(panels);
  return true;
}

void CupboardDoorsConstuctor::UpdateDoor(CDCDoorObject& door, bool switchZ, const Vector3& localPos,
                                         const Vector3& localScale, bool isLast) {
  // Even doors slide right and odd ones left. An even last door has no neighbour on its right, so
  // it slides left too: three doors go right, left, left.
  const Vector3 direction = switchZ && !isLast ? Vector3::Right() : Vector3::Left();
  door.UpdateSize(direction, localScale.x, localScale.y, localScale.z, localPos);
}

void CupboardDoorsConstuctor::UpdateDoors() {
  const std::vector<CDCDoorObject*> list = Doors();
  if (list.empty()) return;
  // Counts every slot, including one whose door is gone, so the remaining doors keep their places
  // and widths.
  const std::size_t n = doors.size();
  const float w = m_zoneWidth / static_cast<float>(n), t = m_doorThicc;
  for (std::size_t i = 0; i < n; ++i) {
    CDCDoorObject* door = doors[i].Get();
    if (!door) continue;
    const bool even = i % 2 == 0;
    // Splits the zone into equal columns around the origin: width 2.4 with three doors gives w =
    // 0.8 and centres at -0.8, 0 and 0.8. Even doors stand in the back layer and odd ones in the
    // front, which lets neighbours pass each other.
    const Vector3 centre(w / 2 - m_zoneWidth / 2 + w * static_cast<float>(i), 0, even ? t / 2 : -t / 2);
    UpdateDoor(*door, even, centre, Vector3(w, m_zoneHeight, t), i + 1 == n);
  }
}

// Doors two places apart share a layer and could run into each other, so those are the neighbours
// each slide is given. Of four doors, door 1 gets none on the left and door 3 on the right.
void CupboardDoorsConstuctor::InitDoorsAnims(const std::vector<CDCDoorObject*>& list) {
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i)
    if (CDCDoorAnimation* anim = list[static_cast<std::size_t>(i)]->DoorAnim())
      anim->Initialize(GetDoorAt(i - 2, list), GetDoorAt(i + 2, list));
}

// An index off either end gives null, which lets InitDoorsAnims ask for i - 2 and i + 2 without
// tests of its own.
CDCDoorObject* CupboardDoorsConstuctor::GetDoorAt(int id, const std::vector<CDCDoorObject*>& list) {
  return id < 0 || id >= static_cast<int>(list.size()) ? nullptr : list[static_cast<std::size_t>(id)];
}

std::vector<engine::Material*> CupboardDoorsConstuctor::SetDoorsMaterial(engine::Material* mat) {
  std::vector<engine::Material*> out;
  for (CDCDoorObject* door : Doors())
    if (engine::Material* own = door->SetDoorMaterial(mat)) out.push_back(own);
  return out;
}

std::vector<engine::Material*> CupboardDoorsConstuctor::SetDoorBordersMaterial(engine::Material* mat) {
  std::vector<engine::Material*> out;
  for (CDCDoorObject* door : Doors()) {
    const std::vector<engine::Material*> own = door->SetBordersMaterial(mat);
    out.insert(out.end(), own.begin(), own.end());
  }
  return out;
}

void CupboardDoorsConstuctor::SetDoorsQuadMaterial(engine::Material* mat) {
  const std::size_t n = doors.size();
  for (std::size_t i = 0; i < n; ++i)
    if (CDCDoorObject* door = doors[i].Get())
      door->SetSegmentsMaterial(mat, 1.0f / static_cast<float>(n), static_cast<float>(i) / static_cast<float>(n));
  doorPanelMaterial = mat;
}

void CupboardDoorsConstuctor::SetDoorsSegmentsCount(int segments) {
  for (CDCDoorObject* door : Doors()) door->SetSegmentsCount(segments);
  // Rebuilt panels carry no door material yet, so the remembered one is applied again.
  SetDoorsQuadMaterial(doorPanelMaterial.Get());
}

void CupboardDoorsConstuctor::SetAllDoorsSegmemntHeight(int segment, float height) {
  // Rejected here because the cast to size_t below would turn a negative index into a huge one.
  if (segment < 0) return;
  for (CDCDoorObject* door : Doors()) {
    const std::vector<CDCDoorSegment*> panels = door->Segments();
    // Doors with fewer panels are skipped. Each door works out the share from its own usable
    // height and lays itself out.
    if (static_cast<std::size_t>(segment) < panels.size()) panels[static_cast<std::size_t>(segment)]->Height(height);
  }
}

void CupboardDoorsConstuctor::SetKorvetSystem(bool enableBorders) {
  for (CDCDoorObject* door : Doors()) door->SetKorvetSystem(enableBorders);
  // Applied again to every bar, dividers included, after the frame has been switched.
  if (doorBordersMaterial) SetDoorBordersMaterial(doorBordersMaterial->material.Get());
}

void CupboardDoorsConstuctor::SetDalvaSystem() {
  for (CDCDoorObject* door : Doors()) door->SetDalvaSystem();
  if (doorBordersMaterial) SetDoorBordersMaterial(doorBordersMaterial->material.Get());
}

// Groups appear in the order their texture is first met, door by door and top panel first. A group
// is created together with its first panel, so none is empty.
std::vector<std::pair<engine::Texture*, std::vector<CDCDoorSegment*>>>
CupboardDoorsConstuctor::FindDoorSegmentsWithSameTextures() const {
  std::vector<std::pair<engine::Texture*, std::vector<CDCDoorSegment*>>> groups;
  for (const CDCDoorObject* door : Doors())
    for (CDCDoorSegment* panel : door->Segments()) {
      engine::Texture* texture = panel->Texture();
      if (!texture) continue;
      auto it = std::find_if(groups.begin(), groups.end(), [texture](const auto& g) { return g.first == texture; });
      if (it == groups.end()) it = groups.insert(groups.end(), {texture, {}});
      it->second.push_back(panel);
    }
  return groups;
}

// Treats the panels showing one texture as windows onto a single picture covering their common
// rectangle. Two single-panel doors side by side have rectangles at x = 0 and x = 1, together 2
// wide, so each gets tiling 0.5 across, with offsets 0 and 0.5.
void CupboardDoorsConstuctor::UpdateAllDoorSegmentsTextures() {
  for (const auto& [texture, panels] : FindDoorSegmentsWithSameTextures()) {
    // Taking the first panel is valid because every group holds at least one.
    engine::Rect u = panels.front()->TextureRect();
    for (const CDCDoorSegment* panel : panels) u = UtilsGeometry::Encapsulate(u, panel->TextureRect());
    // Panels of no height span nothing to stretch over.
    if (u.width <= 0 || u.height <= 0) continue;
    for (CDCDoorSegment* panel : panels) {
      engine::Material* m = panel->Material();
      if (!m) continue;
      const engine::Rect& r = panel->TextureRect();
      m->SetMainTextureScale(engine::Vector2(r.width / u.width, r.height / u.height));
      m->SetMainTextureOffset(
          engine::Vector2(std::fabs(r.xMin() - u.xMin()) / u.width, std::fabs(r.yMin() - u.yMin()) / u.height));
      if (MaterialContainer* c = panel->MatContainer()) c->SetMaterial(m);
    }
  }
}

Serialization::CupboardDoorsConstuctorData CupboardDoorsConstuctor::Serialize() const {
  Serialization::CupboardDoorsConstuctorData data;
  data.zoneWidth = m_zoneWidth;
  data.zoneHeight = m_zoneHeight;
  data.doorThicc = m_doorThicc;
  if (doorMaterial) data.doorMaterial = *doorMaterial;
  // Panel shares and panel materials travel inside the door entries.
  for (const CDCDoorObject* door : Doors()) data.doors.push_back(door->Serialize());
  return data;
}

void CupboardDoorsConstuctor::Deserialize(const Serialization::CupboardDoorsConstuctorData* cdcData) {
  if (!cdcData || IsDestroyed()) return;
  // The fields are set directly instead of through SetSize, so onSizeChanged is not raised and the
  // old doors are not laid out before they are replaced.
  m_doorThicc = cdcData->doorThicc;
  m_zoneHeight = cdcData->zoneHeight;
  m_zoneWidth = cdcData->zoneWidth;
  if (doorMaterial) {
    // Restored before the rebuild, because SetDoorsCount gives the new doors whatever this
    // container holds.
    doorMaterial->Deserialize(&cdcData->doorMaterial);
    SetDoorsMaterial(doorMaterial->material.Get());
  }
  std::size_t entries = cdcData->doors.size();
  if (entries > kMaxRecordDoors) {
    engine::Log::Error("The sliding doors' record lists " + std::to_string(entries) + " doors; the first " +
                       std::to_string(kMaxRecordDoors) + " are read");
    entries = kMaxRecordDoors;
  }
  // Emptying the list makes SetDoorsCount build fresh doors even when the record has as many as
  // before.
  DestroyDoors();
  SetDoorsCount(static_cast<int>(entries));
  // A short record (fewer entries than the two doors a set has at least) restores what it holds.
  const std::vector<CDCDoorObject*> list = Doors();
  for (std::size_t j = 0; j < list.size() && j < cdcData->doors.size(); ++j) list[j]->Deserialize(cdcData->doors[j]);
  // Reading a door only fills in its shares, so this layout is what turns them into panel
  // positions and texture tiling.
  UpdateDoors();
}

std::shared_ptr<engine::JsonRecord> CupboardDoorsConstuctor::SerializeConstructor() {
  return std::make_shared<Serialization::CupboardDoorsConstuctorData>(Serialize());
}

// The text is parsed into a local record first, so one that cannot be read leaves the current
// doors untouched and returns false.
bool CupboardDoorsConstuctor::DeserializeConstructor(const std::string& json) {
  Serialization::CupboardDoorsConstuctorData data;
  try {
    data = engine::JsonUtility::FromJson<Serialization::CupboardDoorsConstuctorData>(json);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The sliding doors' record does not read: ") + e.what());
    return false;
  }
  Deserialize(&data);
  return true;
}

// Makes a separate copy of the doors under a new root with the set's local position and rotation.
// The set itself is not changed.
engine::SceneObject* CupboardDoorsConstuctor::Bake(engine::Transform& trsParent) const {
  engine::SceneObject* root = engine::SceneObject::Create("doorsRoot");
  engine::Transform& rt = root->GetTransform();
  rt.SetParent(&trsParent, false);
  rt.SetLocalPosition(GetTransform().GetLocalPosition());
  rt.SetLocalRotation(GetTransform().GetLocalRotation());
  std::vector<CDCDoorObject*> copies;
  for (const CDCDoorObject* door : Doors())
    if (CDCDoorObject* copy = door->Bake(rt)) copies.push_back(copy);
  // Links the copied slides to one another. This has to come before the loop below, since DoorAnim
  // is reached through the door component.
  InitDoorsAnims(copies);
  // Removes just the door component; the copied objects and their slides stay.
  for (CDCDoorObject* copy : copies) engine::Object::DestroyImmediate(copy);
  return root;
}

}  // namespace DuduverudIzeriv::Cupboard::Doors
