/*
 * Keeps one wardrobe body and everything derived from it in step. NewArea builds the body from the
 * size, material and prefab fields, and SubscribeEvents then ties its two events to recalculation:
 * a bound change refreshes the outer dimensions, the inner lines and an enabled cover, an inner
 * update only the inner lines. Recalculation and the door check fill cached lists, which Draw
 * reads for the main camera without computing anything itself. The body is held by a handle that
 * may go empty at any time, so methods look it up again on entry. ClearCupboard undoes creation
 * and has to run before another body is built.
 */
#include "constructors/cupboard/CupboardManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "constructors/cupboard/doors/CupboardDoorsConstuctor.h"
#include "constructors/cupboard/legs/CupboardLegsConstructor.h"
#include "core/base/Provider.h"
#include "core/utils/UtilsHierarchy.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "plan/boolean/BooleanOperator.h"
#include "scene/placement/IObjectMetrics.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

using Cupboard::CupboardArea;
using Cupboard::CupboardInnerObject;
using engine::SceneObject;
using engine::Vector3;

namespace {

// Reach of the ray that looks for the neighbour above or below an object. When nothing lies within
// it, the line ends at the free height reported by the object instead.
constexpr float kMetricsRayLength = 1000.0f;
const engine::Color kDoorHitColor(1, 0.92f, 0.016f, 1);
const engine::Color kInnerMetricsColor(0, 0, 0, 1);

}  // namespace

// The lowest float makes the first elapsed time huge, so the first late update with a wardrobe
// checks the doors at once.
CupboardManager::CupboardManager() : m_fLastDoorCheckTime(std::numeric_limits<float>::lowest()) {}

CupboardManager::~CupboardManager() = default;

// The store is static and shared by all managers. The reference is valid only until
// ResetJsonSaver, so callers fetch it again for each use instead of keeping it.
PlayersPrefsJSONSaver& CupboardManager::JsonSaver() {
  if (!jsonSaver) jsonSaver = std::make_unique<PlayersPrefsJSONSaver>(kStoreKey, false);
  return *jsonSaver;
}

void CupboardManager::ResetJsonSaver() {
  // The shared pointer is cleared before the store is freed, or it would dangle. A different saver
  // registered there is left alone.
  if (JsonSaverManager::cupboardSaver == jsonSaver.get()) JsonSaverManager::cupboardSaver = nullptr;
  jsonSaver.reset();
}

/* LIFECYCLE */

void CupboardManager::OnCreate() {
  BoxAreaManager::OnCreate();
  JsonSaverManager::cupboardSaver = &JsonSaver();
  if (!coverManager.Exists()) coverManager = GetComponentInChildren<CupboardCoverManager>(true);
  // The two templates are static: the first manager to set one decides it for later managers, as
  // long as that object exists.
  if (!attachmentPlank.Exists()) attachmentPlank = attachmentPlankPrefab;
  if (!_doorBorderPrefab.Exists()) _doorBorderPrefab = doorBorderPrefab;
  inst = this;
}

void CupboardManager::OnEnable() {
  engine::RenderSystem* render = engine::RenderSystem::Current();
  if (!render) return;
  // The callback captures a handle, not this, so a render event that arrives after the manager is
  // gone finds nothing and returns.
  const engine::Handle<CupboardManager> self(this);
  render_ = render->OnRenderObject().Subscribe([self](engine::Camera* camera) {
    if (CupboardManager* m = self.Get()) m->Draw(camera);
  });
}

void CupboardManager::OnDisable() { render_.Reset(); }

void CupboardManager::OnDestroy() {
  if (mainMetrics) mainMetrics->DestroyMetrics();
  mainMetrics.reset();
  DestroyEvents();
  render_.Reset();
  // A newer manager may have replaced this one in inst; its registration must survive the
  // destruction of the older one.
  if (inst.Raw() == this) inst.Reset();
}

void CupboardManager::OnLateUpdate() {
  CupboardArea* area = cupboardArea.Get();
  if (!area || !area->Trs()) return;
  const float now = engine::Time::UnscaledTime();
  // With the last check at 10.00, a frame at 10.05 is skipped and one at 10.12 runs. The time
  // stored is then 10.12, not 10.10, so a long frame is not followed by catch-up checks.
  if (now - m_fLastDoorCheckTime < DOOR_CHECK_DELAY) return;
  m_fLastDoorCheckTime = now;
  CheckDoors();
}

void CupboardManager::CheckDoors() {
  CupboardArea* area = cupboardArea.Get();
  if (!area) return;
  // The former list is kept for comparison, so the event is raised only for objects that newly
  // reach into a door. If A and B were listed and B and C are found now, the list becomes B and C
  // and only C is announced. An object that leaves and comes back is announced again.
  const std::vector<engine::Handle<CupboardInnerObject>> previous = std::move(m_doorIntersectsCache);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before being
  // refilled.
  m_doorIntersectsCache.clear();
  for (CupboardInnerObject* o : area->CalculateDoorsIntersections()) {
    m_doorIntersectsCache.emplace_back(o);
    if (std::find(previous.begin(), previous.end(), engine::Handle<CupboardInnerObject>(o)) == previous.end())
      onObjIntersectDoor.Invoke(o);
  }
}

void CupboardManager::Draw(engine::Camera* camera) {
  if (!camera || camera != engine::Camera::GetMain()) return;
  for (const auto& h : m_doorIntersectsCache)
    if (CupboardInnerObject* o = h.Get()) GLBounds(o->LocalSkinBounds(), &o->GetTransform(), kDoorHitColor);
  // Door outlines above are drawn whether or not the dimension lines are shown; this condition
  // concerns the lines alone.
  if (!innerMetricsActive_ || innerMetrics_.empty()) return;
  if (engine::Material* m = GlMaterial()) engine::GL::SetPass(m);
  engine::GL::Begin(engine::GL::LINES);
  engine::GL::Color(kInnerMetricsColor);
  // The ends were converted to world space when the lines were computed, so no body transform is
  // applied here. Lines therefore stay where they were until the next recalculation.
  for (const InnerMetricsLine& line : innerMetrics_) {
    engine::GL::Vertex(line.P1);
    engine::GL::Vertex(line.P2);
  }
  engine::GL::End();
}

/* PROPERTIES */

std::vector<CupboardArea::CupboardWall*> CupboardManager::Walls() const {
  CupboardArea* area = cupboardArea.Get();
  return area ? area->AllWalls() : std::vector<CupboardArea::CupboardWall*>{};
}

std::vector<CupboardArea::AdditionalBox*> CupboardManager::Boxes() const {
  CupboardArea* area = cupboardArea.Get();
  if (!area) return {};
  return {area->RightBox(), area->LeftBox()};
}

Cupboard::Legs::CupboardLegsConstructor* CupboardManager::Socole() const {
  CupboardArea* area = cupboardArea.Get();
  return area ? area->BottomSocle() : nullptr;
}

Cupboard::Doors::CupboardDoorsConstuctor* CupboardManager::DoorsConstructor() const {
  CupboardArea* area = cupboardArea.Get();
  return area ? area->DoorsConstructor() : nullptr;
}

int CupboardManager::DoorsCount() const {
  const Cupboard::Doors::CupboardDoorsConstuctor* doors = DoorsConstructor();
  // A count of 0 is treated like a missing constructor: both give startDoorsCount.
  return doors && doors->DoorsCount() != 0 ? doors->DoorsCount() : startDoorsCount;
}

/* CREATION */

CupboardArea* CupboardManager::NewArea(engine::Transform* under) {
  auto* area = under->GetSceneObject().AddComponent<CupboardArea>();
  // Init and the body's SetSize take height, length, width, while SetSize of this class takes
  // width, height, length. All are floats, so a swapped order compiles without complaint.
  area->Init(height, length, width, under, enableLightProbe, wallsWidth, doorsOffset, doorsWidth, AreaBoundLayer(),
             cupboardMaterial.Get(), mirrowMaterial.Get(), doorMaterial.Get(), doorBordersMaterial.Get(),
             railsPrefab.Get(), true, attachmentPlank.Exists() ? attachmentPlank.Get() : attachmentPlankPrefab.Get());
  return area;
}

void CupboardManager::SubscribeEvents() {
  CupboardArea* area = cupboardArea.Get();
  if (!area) return;
  boundSub_ = area->boundChangeEvent.Subscribe({this, &CupboardManager::OnBoundChange});
  innerSub_ = area->innerUpdateEvent.Subscribe({this, &CupboardManager::OnInnerUpdate});
}

void CupboardManager::DestroyEvents() {
  boundSub_.Reset();
  innerSub_.Reset();
}

void CupboardManager::CreateCupboard() {
  if (cupboardArea.Exists()) return;
  cupboardArea = NewArea(&GetTransform());
  // Must follow the assignment of cupboardArea, because the subscription reads that handle and
  // does nothing when it is empty.
  SubscribeEvents();
  InitCupboard();
  ShowMetrics(false);
}

void CupboardManager::InitCupboard() {
  if (Cupboard::Doors::CupboardDoorsConstuctor* doors = DoorsConstructor()) doors->SetDoorsCount(startDoorsCount);
  if (mainMetrics) mainMetrics->DestroyMetrics();
  // DestroyMetrics removes the old dimension lines first; dropping the pointer alone only gives up
  // this reference. Without a registered factory mainMetrics stays null, which its users check
  // for.
  mainMetrics.reset();
  if (IObjectMetricsFactory* factory = Provider<IObjectMetricsFactory>::Get())
    mainMetrics = factory->CreateBoundsMetrics(&GetTransform(), cupboardArea->Bounds(), nullptr, true);
  innerMetrics_.clear();
  if (CupboardCoverManager* cover = coverManager.Get())
    cover->ChangeConfiguration(static_cast<int>(WallsConfiguration::Common), this);
}

void CupboardManager::CreateCupboard(const std::string& cpbName) {
  CreateCupboard();
  LoadCupboardFromPlayersPrefs(cpbName);
}

CupboardArea* CupboardManager::CreateCupboard(
    const std::string& cpbName, engine::Transform* transform, bool loadFromJson,
    std::function<void(const std::vector<CupboardInnerObject*>&)> onDeserialize) {
  // An existing wardrobe goes first, so that none of its objects or subscriptions stay behind.
  ClearCupboard();
  if (!transform) transform = &GetTransform();
  // InitCupboard is not run on this path, so startDoorsCount is not applied and the cover gets no
  // configuration here; both are left to the loaded record.
  cupboardArea = NewArea(transform);
  SubscribeEvents();
  if (IObjectMetricsFactory* factory = Provider<IObjectMetricsFactory>::Get())
    mainMetrics = factory->CreateBoundsMetrics(transform, cupboardArea->Bounds(), nullptr, true);
  ShowMetrics(false);
  // Stored before the load because DeserializeFromJson calls it as its last step. It stays set
  // afterwards, so later successful reads call it too, until another creation through this
  // overload replaces it.
  onDeserializeComplete = std::move(onDeserialize);
  if (loadFromJson) LoadCupboardFromPlayersPrefs(cpbName);
  return cupboardArea.Get();
}

void CupboardManager::SetNewCupboardSize(float w, float h, float l) {
  const auto within = [](float value, const engine::Vector2& range, float keep) {
    // Written as a negated comparison so that NaN also keeps the held value, as zero and negative
    // numbers do. The range ends may come in either order. With the default width range of 0.8 to
    // 4, a width of 5 becomes 4 and 0.5 becomes 0.8.
    if (!(value > 0)) return keep;
    return std::clamp(value, std::min(range.x, range.y), std::max(range.x, range.y));
  };
  width = within(w, widthRestriction, width);
  height = within(h, heightRestriction, height);
  length = within(l, lengthRestriction, length);
}

void CupboardManager::SetCatalogInfo(int catalogIdValue, int subcatalogIdValue, int furnitureIdValue) {
  catalogId = catalogIdValue;
  subcatalogId = subcatalogIdValue;
  furnitureId = furnitureIdValue;
}

void CupboardManager::SetSize(float w, float h, float l) {
  if (w == width && h == height && l == length) return;
  // The fields are stored even without a wardrobe, so the next NewArea uses them. Values are taken
  // as given; the restriction ranges are applied only in SetNewCupboardSize.
  width = w;
  height = h;
  length = l;
  if (CupboardArea* area = cupboardArea.Get()) area->SetSize(h, l, w);
  // Comes after the body is resized, since the cut-out box takes its size from the body's bounds.
  UpdateBooleanSize();
}

/* WALLS CONFIGURATION */

void CupboardManager::SetActiveBoxes(bool left, bool right) {
  CupboardArea* area = cupboardArea.Get();
  if (!area) return;
  area->LeftBox()->SetActive(left);
  area->RightBox()->SetActive(right);
}

void CupboardManager::SetActiveSocle(bool active) {
  Cupboard::Legs::CupboardLegsConstructor* socle = Socole();
  if (!socle) return;
  if (auto* legs = socle->legs()) legs->SetActive(active);
  if (auto* planks = socle->Cross_Planks()) planks->SetActive(active);
}

void CupboardManager::SetActiveAdditionals(bool active) {
  SetActiveBoxes(active, active);
  SetActiveSocle(active);
}

void CupboardManager::ChangeWallsConfiguration(int config) {
  CupboardArea* area = cupboardArea.Get();
  // Wall indices as SetActiveWalls expects them; the order inside the lists below differs from
  // case to case.
  constexpr int R = 0, L = 1, T = 2, B = 3, K = 4;
  if (area) {
    switch (config) {
      case 0:
        area->SetActiveWalls(true, {R, L, T, B, K});
        SetActiveAdditionals(true);
        break;
      case 1:
        area->SetActiveWalls(false, {K, L, B, T, R});
        SetActiveAdditionals(false);
        break;
      // Configurations 2 and 3 mirror each other: 2 switches off L and the left box and keeps the
      // right box, 3 switches off R and the right box and keeps the left one. The socle is off in
      // both.
      case 2:
        area->SetActiveWalls(false, {K, L, B});
        SetActiveSocle(false);
        SetActiveBoxes(false, true);
        break;
      case 3:
        area->SetActiveWalls(false, {K, R, B});
        SetActiveSocle(false);
        SetActiveBoxes(true, false);
        break;
      default:
        break;
    }
  }
  if (CupboardCoverManager* cover = coverManager.Get()) cover->ChangeConfiguration(config, this);
}

/* EVENTS AND DIMENSION LINES */

void CupboardManager::OnBoundChange() { RecalculateAll(); }

void CupboardManager::OnInnerUpdate() { RecalculateInnerMetrics(); }

void CupboardManager::RecalculateAll() {
  RecalculateMetrics();
  if (CupboardCoverManager* cover = coverManager.Get(); cover && cover->IsEnabled()) cover->UpdateWalls(this);
}

void CupboardManager::RecalculateMetrics() {
  CupboardArea* area = cupboardArea.Get();
  // Without the outer metrics this returns before the inner lines as well, so a bound change then
  // refreshes neither. An inner update still reaches RecalculateInnerMetrics directly.
  if (!mainMetrics || !area) return;
  engine::Transform* t = area->Trs();
  mainMetrics->RecalculateMetrics(area->Bounds(), t ? t->GetLocalToWorldMatrix() : engine::Matrix4x4::Identity());
  mainMetrics->RecalculateTextOnCamera();
  RecalculateInnerMetrics();
}

void CupboardManager::ShowMetrics(bool show) {
  if (mainMetrics) mainMetrics->SetVisible(show);
  // The flag is set before the recalculation, which returns at once while it is false. Hiding also
  // drops the lines, so old ones cannot reappear when they are shown again.
  innerMetricsActive_ = show;
  if (!show) innerMetrics_.clear();
  RecalculateInnerMetrics();
}

void CupboardManager::RecalculateInnerMetrics() {
  CupboardArea* area = cupboardArea.Get();
  if (!area || !innerMetricsActive_) return;
  std::vector<CupboardInnerObject*> candidates;
  for (CupboardInnerObject* o : area->PlanksAndPipes())
    if (o->Aligment() == Cupboard::ObjectAligment::Horizontal) candidates.push_back(o);
  // Every inner object is reset, not just the horizontal candidates, because a ray may have
  // written an id on whichever object it hit. An id left over would make the checks below skip a
  // side that needs a line.
  for (CupboardInnerObject* o : area->CupboardInnerObjects()) o->ClearMetrics();
  innerMetrics_.clear();
  int id = 0;
  for (CupboardInnerObject* po : candidates) {
    if (po->topMetrics < 0) MetricsRaycast(*po, true, id, po->LocalPosition().z);
    if (po->bottomMetrics < 0) MetricsRaycast(*po, false, id, po->LocalPosition().z);
  }
  engine::Log::Info("Recalculate metrics");
}

// Casts from the free start point on one face of the object to the next collider, stores the line
// under id and records that id on both ends. The id advances only when a line was stored, so the
// ids stay consecutive and equal the indices in innerMetrics_.
void CupboardManager::MetricsRaycast(CupboardInnerObject& po, bool isTop, int& id, float z) {
  CupboardArea* area = cupboardArea.Get();
  engine::Transform* t = area ? area->Trs() : nullptr;
  if (!t) return;
  float freeHeight = 1;
  const std::optional<engine::Vector2> start =
      isTop ? po.GetTopVerticalRayPosition(freeHeight) : po.GetBottomVerticalRayPosition(freeHeight);
  // No free start point on this side: the object keeps no line there and the id goes to the next
  // one.
  if (!start) return;
  // The start point holds x and y in body space; the depth z comes from the caller, which passes
  // the object's own, and the result is a world point for the physics ray.
  const Vector3 origin = t->TransformPoint(Vector3(start->x, start->y, z));
  const Vector3 dir = isTop ? po.GetTransform().GetUp() : -po.GetTransform().GetUp();
  engine::RaycastHit hit;
  // Used when the ray meets nothing: with a free height of 0.3 the line ends 0.3 from its origin.
  // A hit replaces it with the actual contact point.
  Vector3 end = origin + dir * freeHeight;
  CupboardInnerObject* other = nullptr;
  if (engine::Physics::Raycast(engine::Ray(origin, dir), hit, kMetricsRayLength, engine::Physics::kDefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Ignore)) {
    end = hit.point;
    // Stays null when the collider hit belongs to something other than an inner object; the line
    // is still drawn, but no second id is set.
    if (engine::Collider* c = hit.GetCollider()) other = c->GetSceneObject().GetComponent<CupboardInnerObject>();
  }
  if (static_cast<std::size_t>(id) >= innerMetrics_.size()) innerMetrics_.resize(static_cast<std::size_t>(id) + 1);
  innerMetrics_[static_cast<std::size_t>(id)] = {origin, end};
  if (isTop) {
    po.topMetrics = id;
    // An id the neighbour already has on that side is kept, so the first line found wins.
    if (other && other->bottomMetrics < 0) other->bottomMetrics = id;
  } else {
    po.bottomMetrics = id;
    if (other && other->topMetrics < 0) other->topMetrics = id;
  }
  ++id;
}

/* CUT-OUT BOX */

void CupboardManager::AddBooleanUpdater(SceneObject* go) {
  CupboardArea* area = cupboardArea.Get();
  // Only one cut-out box is kept; while it exists, further calls do nothing, even for another
  // object.
  if (boolOperator.Exists() || !go || !area) return;
  const Vector3 s = area->GetAllBounds().size();
  SceneObject* holder = SceneObject::Create("Boolean Operator");
  auto* op = holder->AddComponent<Boolean::BooleanOperator>();
  engine::Transform& t = holder->GetTransform();
  t.SetParent(&go->GetTransform(), false);
  // Half the size as offset puts one corner of a centred box on the parent's origin. For a size of
  // (2, 2.4, 0.6) the position is (1, 1.2, 0.3), and the box spans from 0 to the full size on each
  // axis.
  t.SetLocalPosition(s * 0.5f);
  t.SetLocalRotation(engine::Quaternion::Identity());
  op->SetCubeSize(s);
  boolOperator = op;
  UpdateBooleanSize();
}

void CupboardManager::UpdateBooleanSize() {
  Boolean::BooleanOperator* op = boolOperator.Get();
  CupboardArea* area = cupboardArea.Get();
  if (!op || !area) return;
  const Vector3 s = area->GetAllBounds().size();
  // The offset depends on the size, so both are set again together before the cut is updated;
  // changing the size alone would move the corner off the parent's origin.
  op->GetTransform().SetLocalPosition(s * 0.5f);
  op->SetCubeSize(s);
  op->BooleanUpdate();
}

/* STORE */

bool CupboardManager::SaveCupboardToPlayersPrefs(const std::string& cpbName, bool takeScreenshot, int scrWidth,
                                                 int scrHeight) {
  return SaveToPlayersPrefs(JsonSaver(), cpbName, takeScreenshot, false, scrWidth, scrHeight, true);
}

void CupboardManager::LoadCupboardFromPlayersPrefs(const std::string& cpbName) {
  LoadFromPlayersPrefs(JsonSaver(), cpbName);
}

void CupboardManager::ClearCupboard() {
  CupboardArea* area = cupboardArea.Get();
  if (!area) return;
  // Unsubscribed first, so that events raised while the objects are being destroyed do not start
  // recalculations on a half-dismantled body.
  DestroyEvents();
  area->DestroyBoxObjects();
  m_doorIntersectsCache.clear();
  innerMetrics_.clear();
  if (mainMetrics) mainMetrics->DestroyMetrics();
  mainMetrics.reset();
  for (engine::Transform* child : UtilsHierarchy::GetFirstLevelTransforms(&GetTransform()))
    engine::Object::DestroyImmediate(&child->GetSceneObject());
  // The body is a component on the transform's own object, not on a child, so removing the
  // manager's children does not remove it. Its handle is emptied next, which lets CreateCupboard
  // build a new one.
  engine::Object::DestroyImmediate(area);
  cupboardArea.Reset();
  if (CupboardCoverManager* cover = coverManager.Get()) {
    cover->ResetConfiguration();
    cover->ResetMaterials();
  }
}

/* RECORD */

std::shared_ptr<Serialization::BoxAreaData> CupboardManager::Serialize() {
  CupboardArea* area = cupboardArea.Get();
  // There is no record for a missing wardrobe, so this throws instead of returning null; callers
  // need a body first.
  if (!area) throw std::logic_error("CupboardManager.Serialize: no wardrobe");
  std::shared_ptr<Serialization::CupboardAreaData> data = area->SerializeCupboard();
  // Without a cover the record gets 0, the configuration with all walls, both boxes and the socle
  // on.
  data->wallsConfig = 0;
  if (const CupboardCoverManager* cover = coverManager.Get()) data->wallsConfig = cover->CurrentConfiguration();
  data->catalogId = catalogId;
  data->subcatalogId = subcatalogId;
  data->furnitureId = furnitureId;
  data->estimateData = estimateData;
  return data;
}

void CupboardManager::DeserializeFromJson(const std::string& json) {
  if (json.empty()) {
    engine::Log::Warning("No json data for cupboard");
    return;
  }
  CupboardArea* area = cupboardArea.Get();
  if (!area) {
    engine::Log::Error("CupboardManager: no wardrobe to open the record in");
    return;
  }
  // Read into a local record first, so a text that fails to parse has not touched the body.
  Serialization::CupboardAreaData data;
  try {
    data = engine::JsonUtility::FromJson<Serialization::CupboardAreaData>(json);
  } catch (const engine::JsonError& e) {
    engine::Log::Error(std::string("CupboardManager: the wardrobe record does not read: ") + e.what());
    return;
  }
  area->Deserialize(data);
  ChangeWallsConfiguration(data.wallsConfig);
  if (CupboardCoverManager* cover = coverManager.Get()) cover->ChangeConfiguration(data.wallsConfig, this);
  catalogId = data.catalogId;
  subcatalogId = data.subcatalogId;
  furnitureId = data.furnitureId;
  // Called last, when the objects, the wall configuration and the catalog ids are all in place.
  // The early returns above do not call it.
  if (onDeserializeComplete) onDeserializeComplete(area->CupboardInnerObjects());
}

/* BAKE */

SceneObject* CupboardManager::BakeSerializedCupboardGeometry(const std::string& json) {
  if (json.empty()) {
    engine::Log::Warning("No json data for cupboard");
    return nullptr;
  }
  Serialization::CupboardAreaData data;
  try {
    data = engine::JsonUtility::FromJson<Serialization::CupboardAreaData>(json);
  } catch (const engine::JsonError& e) {
    engine::Log::Error(std::string("CupboardManager: the wardrobe record does not read: ") + e.what());
    return nullptr;
  }
  return BakeSerializedCupboardGeometry(data);
}

SceneObject* CupboardManager::BakeSerializedCupboardGeometry(const Serialization::CupboardAreaData& data) {
  SceneObject* temp = SceneObject::Create("Temp");
  // Inner objects place themselves by box casts, so the body is built far from the origin, where
  // colliders of models near it are out of the way. It moves back to zero before baking, which
  // puts the result at the origin.
  temp->GetTransform().SetPosition(Vector3(1000, 1000, 1000));
  // Without a manager in the scene the body takes the default materials and has no rails.
  const CupboardManager* m = inst.Get();
  SceneObject* result = nullptr;
  try {
    auto* area = temp->AddComponent<CupboardArea>();
    // Only the wall width and the door offset are taken from the record here; the size, door width
    // and layer are fixed start values, and the rest of the record goes in through Deserialize.
    // The open wardrobe's own fields play no part.
    area->Init(1, 1, 1, &temp->GetTransform(), false, data.wallsWidth, data.doorsOffset, 0.1f, 0,
               m ? m->cupboardMaterial.Get() : nullptr, m ? m->mirrowMaterial.Get() : nullptr,
               m ? m->doorMaterial.Get() : nullptr, m ? m->doorBordersMaterial.Get() : nullptr,
               m ? m->railsPrefab.Get() : nullptr, true, attachmentPlank.Get());
    area->Deserialize(data);
    temp->GetTransform().SetPosition(Vector3::Zero());
    result = area->BakeGeometry();
  } catch (const std::exception& e) {
    // A failure is logged and gives null unless the bake had already finished. Either way control
    // reaches the line below, so the temporary body never stays in the scene.
    engine::Log::Exception(std::string("BakeSerializedCupboardGeometry: ") + e.what());
  }
  // The temporary object takes its children with it, so the baked result must not be parented
  // under it.
  engine::Object::DestroyImmediate(temp);
  return result;
}

}  // namespace DuduverudIzeriv
