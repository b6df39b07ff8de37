// The wardrobe body's walls and side boxes.
#include <algorithm>
#include <charconv>

#include "constructors/cupboard/CupboardArea.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/box/BoxAreaManager.h"

namespace DuduverudIzeriv::Cupboard {

using engine::SceneObject;
using engine::Vector3;

namespace {

std::string FloatText(float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

}  // namespace

/* ANY WALL */

engine::Renderer* CupboardArea::CupboardWall::FirstRenderer() const {
  // Passing true includes inactive children, so a hidden wall can still be given a material.
  SceneObject* go = GetSceneObject();
  return go ? go->GetComponentInChildren<engine::Renderer>(true) : nullptr;
}

// The material is shared, not copied: walls given the same one change together when its texture or
// colour is set through SetTexture or SetColor.
void CupboardArea::CupboardWall::SetMaterial(engine::Material* mat) {
  if (!mat) return;
  if (engine::Renderer* r = FirstRenderer()) r->SetSharedMaterial(mat);
}

void CupboardArea::CupboardWall::SetTexture(engine::Texture* texture) {
  if (engine::Material* m = GetMaterial()) m->SetMainTexture(texture);
}

void CupboardArea::CupboardWall::SetColor(const engine::Color& color) {
  if (engine::Material* m = GetMaterial()) m->SetColor(color);
}

// Returns the shared material itself. Asking the renderer for its own copy here would detach this
// wall from the others.
engine::Material* CupboardArea::CupboardWall::GetMaterial() const {
  engine::Renderer* r = FirstRenderer();
  return r ? r->GetSharedMaterial() : nullptr;
}

std::string CupboardArea::CupboardWall::GetMaterialName() const {
  engine::Material* m = GetMaterial();
  if (!m) return {};
  // A renderer's own copy is named after the material it copies: the material's own name, else
  // (a material made without one) the name of its picture.
  std::string name = m->GetName();
  // The suffix is stripped in a loop because a copy of a copy carries it twice. The loop relies on
  // the suffix not being empty, otherwise it would not end.
  const std::string copy = engine::kInstanceSuffix;
  while (name.size() >= copy.size() && name.compare(name.size() - copy.size(), copy.size(), copy) == 0)
    name.erase(name.size() - copy.size());
  if (name.empty())
    if (const engine::Texture* texture = m->GetMainTexture()) name = texture->GetName();
  return name;
}

// Only the visibility is stored. Position and size are not, as they follow from the body's bounds
// and the wall thickness.
Serialization::CupboardWallData CupboardArea::CupboardWall::Serialize() const {
  Serialization::CupboardWallData data;
  data.isActive = isActive;
  return data;
}

std::string CupboardArea::CupboardWall::GetName() const {
  if (!Name.empty()) return Name;
  SceneObject* go = GetSceneObject();
  return go ? go->GetName() : std::string();
}

/* PLANK WALL */

CupboardArea::PlankWall::PlankWall(CupboardArea& area, float wallsWidth, int layer, ObjectAligment aligment,
                                   const SceneObject* prefab, const std::string& name)
    : parentArea(&area) {
  // Without a template the plank's model is a plain box.
  SceneObject* skin = prefab ? SceneObject::Instantiate(*prefab) : BoxAreaManager::CreateBoxPrimitive("Untagged", 0, nullptr, false);
  // A copy takes over the template's active state, so a hidden template would give a hidden plank.
  skin->SetActive(true);
  PlankObject* plank = area.InstantiatePlankObject(wallsWidth, area.Length(), skin, aligment, layer);
  if (!name.empty()) plank->GetSceneObject().SetName(name);
  wallObj = plank;
  Name = name;
}

// A hidden wall is skipped and keeps its old place, so after it is shown again it needs another
// call to fit bounds that changed meanwhile.
void CupboardArea::PlankWall::UpdatePosition(const Vector3& localPos, float width, float height) {
  PlankObject* plank = Plank();
  if (!isActive || !plank) return;
  plank->SetWidth(width);
  plank->SetHeight(height);
  plank->Place(localPos);
}

// Returns whether the state changed. It only shows or hides the plank and does not refit it.
bool CupboardArea::PlankWall::SetActive(bool active) {
  if (active == isActive) return false;
  if (SceneObject* go = GetSceneObject()) go->SetActive(active);
  isActive = active;
  return true;
}

SceneObject* CupboardArea::PlankWall::GetSceneObject() const {
  PlankObject* plank = Plank();
  return plank ? &plank->GetSceneObject() : nullptr;
}

// Null while the plank has no model; BakeGeometry then leaves this wall out.
SceneObject* CupboardArea::PlankWall::GetSkinGO() const {
  PlankObject* plank = Plank();
  engine::Transform* skin = plank ? plank->SkinTrs() : nullptr;
  return skin ? &skin->GetSceneObject() : nullptr;
}

float CupboardArea::PlankWall::GetSquare() const {
  PlankObject* plank = Plank();
  return plank ? plank->GetSquare() : 0.0f;
}

float CupboardArea::PlankWall::GetPrice() const {
  const MaterialContainer* mc = parentArea ? parentArea->WallsMaterial() : nullptr;
  return GetSquare() * (mc ? mc->Price() : 1.0f);
}

std::string CupboardArea::PlankWall::GetSizeString() const {
  PlankObject* plank = Plank();
  return plank ? plank->SizeString() : std::string();
}

/* BACK WALL */

CupboardArea::BackWall::BackWall(CupboardArea& area, int layer, const std::string& name, bool sameMaterial)
    : sameCupboardMaterial(sameMaterial) {
  SceneObject* go = BoxAreaManager::CreateBoxPrimitive("Untagged", layer, area.Trs(), false);
  go->GetTransform().SetLocalPosition(Vector3::Zero());
  go->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
  go->SetName(name);
  wallGO = go;
  renderer = go->GetComponent<engine::Renderer>();
  // The container is created even without a renderer, so the texture, colour and price methods
  // below can use it unchecked.
  matContainer = std::make_unique<MaterialContainer>(renderer.Exists() ? renderer->GetSharedMaterial() : nullptr);
  Name = name;
}

void CupboardArea::BackWall::UpdatePosition(const engine::Bounds& b, float width) {
  SceneObject* go = wallGO.Get();
  if (!isActive || !go) return;
  go->SetActive(true);
  engine::Transform& t = go->GetTransform();
  // The panel lies inside the bounds with its rear face on their far z side. With max z 0.3 and a
  // width of 0.02 the centre is at 0.29 and the panel fills 0.28 to 0.30.
  t.SetLocalPosition(Vector3(b.center.x, b.center.y, b.max().z - width / 2));
  t.SetLocalRotation(engine::Quaternion::Identity());
  // The scale holds the real size, and GetSquare and GetSizeString read it back from there.
  t.SetLocalScale(Vector3(b.size().x, b.size().y, width));
}

bool CupboardArea::BackWall::SetActive(bool active) {
  if (active == isActive) return false;
  if (SceneObject* go = wallGO.Get()) go->SetActive(active);
  isActive = active;
  return true;
}

void CupboardArea::BackWall::SetMaterial(engine::Material* mat) {
  // The new material goes on the renderer before GetMaterial is called, because that call copies
  // whatever the renderer shows at the time.
  engine::Renderer* r = renderer.Get();
  if (!mat || !r) return;
  r->SetSharedMaterial(mat);
  // The body's own back wall keeps a private copy, so that it can show another material.
  matContainer->SetMaterial(sameCupboardMaterial ? mat : r->GetMaterial());
}

void CupboardArea::BackWall::SetTexture(engine::Texture* texture) { matContainer->SetTexure(texture, false); }

void CupboardArea::BackWall::SetColor(const engine::Color& color) { matContainer->SetColor(color, false); }

std::string CupboardArea::BackWall::GetName() const {
  SceneObject* go = wallGO.Get();
  return go ? go->GetName() : std::string();
}

// Width times height from the scale; the thickness in z does not count.
float CupboardArea::BackWall::GetSquare() const {
  SceneObject* go = wallGO.Get();
  if (!go) return 0;
  const Vector3 s = go->GetTransform().GetLocalScale();
  return s.x * s.y;
}

// Priced by its own container, unlike a plank wall, which asks the body for the wall material.
float CupboardArea::BackWall::GetPrice() const { return GetSquare() * matContainer->Price(); }

// Gives width, height and thickness, for example "(2, 2.4, 0.02)".
std::string CupboardArea::BackWall::GetSizeString() const {
  SceneObject* go = wallGO.Get();
  if (!go) return std::string();
  const Vector3 s = go->GetTransform().GetLocalScale();
  return "(" + FloatText(s.x) + ", " + FloatText(s.y) + ", " + FloatText(s.z) + ")";
}

// The index is the wall's identity: 0 to 3 are planks, two vertical and then two horizontal, and 4
// is the back. Names and saved records use the same order. Walls are appended, so this must run
// only once per body.
void CupboardArea::CreateWalls() {
  const ObjectAligment kinds[4] = {ObjectAligment::Vertical, ObjectAligment::Vertical, ObjectAligment::Horizontal,
                                   ObjectAligment::Horizontal};
  for (int i = 0; i < 4; ++i)
    walls_.push_back(std::make_unique<PlankWall>(*this, wallsWidth, wallsLayer, kinds[i], nullptr, wallsNames[i]));
  walls_.push_back(std::make_unique<BackWall>(*this, wallsLayer, wallsNames[4], false));
  UpdateWalls(wallsWidth);
}

/* SIDE BOXES */

CupboardArea::AdditionalBox::AdditionalBox(CupboardArea& area, float signValue, float sizeValue)
    : parentArea(&area), sign(signValue), size(std::max(sizeValue, kMinBoxSize)) {}

// Walls 0, 1 and 2 are the top, the bottom and the back; UpdatePosition and Back_Wall rely on
// these places. The back is created with true, so it shows the shared wall material rather than a
// private copy.
void CupboardArea::AdditionalBox::Setup() {
  const SceneObject* prefab = parentArea->attachmentPlank_.Get();
  for (int i = 0; i < 2; ++i)
    walls.push_back(std::make_unique<PlankWall>(*parentArea, parentArea->wallsWidth, parentArea->wallsLayer,
                                                ObjectAligment::Horizontal, prefab, kPartitionName));
  walls.push_back(std::make_unique<BackWall>(*parentArea, parentArea->wallsLayer, kBoxBackName, true));
  UpdatePosition();
}

CupboardArea::BackWall* CupboardArea::AdditionalBox::Back_Wall() const {
  return walls.size() > 2 ? dynamic_cast<BackWall*>(walls[2].get()) : nullptr;
}

std::vector<CupboardArea::CupboardWall*> CupboardArea::AdditionalBox::Walls() const {
  std::vector<CupboardWall*> r;
  for (const auto& w : walls) r.push_back(w.get());
  return r;
}

// The flag changes before the objects, the back wall and the bound notice, so that code reached
// from those calls already reads the new state.
void CupboardArea::AdditionalBox::SetActive(bool active) {
  if (active == isActive) return;
  isActive = active;
  SetActiveInBoundObjects(*this, active);
  if (BackWall* back = Back_Wall()) back->SetActive(active);
  parentArea->RaiseBoundChange();
}

// The size is stored even for a hidden box, but its bounds then stay as they were, since
// UpdatePosition returns early.
void CupboardArea::AdditionalBox::SetSize(float value) {
  size = std::max(kMinBoxSize, value);
  UpdatePosition();
}

void CupboardArea::AdditionalBox::SetWallMaterial(engine::Material* mat) {
  for (const auto& w : walls) w->SetMaterial(mat);
}

// Computes the box from the body's present bounds, touching its side: sign -1 is the low x side, 1
// the high one. For a body of width 2 centred at 0, sign -1 and size 0.5 give a centre of -1.25,
// so the box spans -1.5 to -1.
engine::Bounds CupboardArea::AdditionalBox::GetActualBounds() const {
  const engine::Bounds& b = parentArea->bounds;
  const Vector3 c = b.center, s = b.size();
  return engine::Bounds(Vector3(c.x + sign * s.x / 2 + sign * size / 2, c.y, c.z), Vector3(size, s.y, s.z));
}

// Measured against the stored bounds, which are only as fresh as the last UpdatePosition of the
// active box.
BoxArea::WallDistances CupboardArea::AdditionalBox::GetWallDistances(const Vector3& localPoint) const {
  return BoxArea::GetWallDistances(bounds, localPoint);
}

void CupboardArea::AdditionalBox::UpdatePosition() {
  if (!isActive) return;
  // Read before the bounds are replaced; the shift of the contents is the difference of the two
  // centres.
  const float oldX = bounds.center.x;
  bounds = GetActualBounds();
  SetActiveInBoundObjects(*this, false);
  const float w = parentArea->wallsWidth;
  const Vector3 c = bounds.center;
  const float depth = bounds.size().z;
  if (walls.size() >= 3) {
    // The centre of each plank lies half a thickness inside the top or bottom edge, so its outer
    // face is flush with the box.
    walls[0]->UpdatePosition(Vector3(c.x, bounds.max().y - w / 2, c.z), depth, w);
    walls[1]->UpdatePosition(Vector3(c.x, bounds.min().y + w / 2, c.z), depth, w);
    walls[2]->UpdatePosition(bounds, w);
  }
  // The contents follow the centre. If the low side box above grows from 0.5 to 0.7, its centre
  // moves from -1.25 to -1.35 and each moved object shifts by -0.1.
  const float dx = bounds.center.x - oldX;
  for (CupboardInnerObject* o : InBoundObjects()) {
    // Moves only the objects hidden by the call above; one that is still active keeps its place.
    if (o->GetSceneObject().ActiveSelf()) continue;
    Vector3 lp = o->LocalPosition();
    lp.x += dx;
    o->PlaceInternal(lp);
  }
}

Serialization::AdditionalBoxData CupboardArea::AdditionalBox::Serialize() const {
  Serialization::AdditionalBoxData data;
  data.size = size;
  data.isActive = isActive;
  return data;
}

void CupboardArea::AdditionalBox::Deserialize(const Serialization::AdditionalBoxData& abd) {
  // The same lower limit as in SetSize, so a too small or negative size in a record cannot turn
  // the box inside out.
  size = std::max(kMinBoxSize, abd.size);
  UpdatePosition();
  SetActive(abd.isActive);
}

void CupboardArea::CreateAdditionalBoxes(const SceneObject* attachmentPlank) {
  // Stored before Setup, which takes the partition planks' template from this handle. The cast
  // only fits the handle's type; Setup reads it as const again.
  attachmentPlank_ = const_cast<SceneObject*>(attachmentPlank);
  additionalBoxes_[0] = std::make_unique<AdditionalBox>(*this, -1.0f, 0.5f);
  additionalBoxes_[1] = std::make_unique<AdditionalBox>(*this, 1.0f, 0.5f);
  // Both boxes exist before either is set up, because the body's loops over additionalBoxes_ use
  // the entries without a null check.
  for (const auto& box : additionalBoxes_) box->Setup();
}

}  // namespace DuduverudIzeriv::Cupboard
