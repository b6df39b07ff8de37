/*
 * Makes device and parameter badges from templates, keeps them in one list of handles, and sorts
 * out in a placement pass which of them overlap on screen. A device badge starts from a catalog
 * model looked up by name; the model goes to the controller, the view is joined to both the
 * controller and this manager, and the view then enters the list. The late update refreshes the
 * camera and runs the pass, which drops dead handles, turns the remaining badges into circles,
 * pairs those that overlap and calls each placed view back with the outcome. Two flags, one for
 * the badges and one for the smart home, are stored apart and applied together.
 */
#include "smarthome/ui/SensorsViewManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/JsonError.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "furniture/FurnitureController.h"
#include "smarthome/devices/SensorController.h"
#include "smarthome/model/sensors/BaseSensor.h"
#include "smarthome/model/sensors/SensorListeners.h"
#include "smarthome/model/sensors/SensorParam.h"
#include "smarthome/model/sensors/SensorsModelManager.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorView.h"
#include "ui/toolkit/DragItemController.h"

namespace DuduverudIzeriv {

namespace {

// The catalog model of the name in the registry's look-up order, without the registry's message
// on a miss (a name the catalog lacks is not an error here).
const SensorModel::BaseSensor* QuietModel(const std::string& name) {
  const SensorsModelManager* registry = SensorsModelManager::Instance();
  if (!registry) return nullptr;
  const SensorModel::BaseSensor* found = nullptr;
  // The lists are searched in the order of the calls below, and once a model is found the
  // remaining calls return at once. A name that occurs in two lists therefore gives the model of
  // the earlier one.
  auto look = [&](const auto& list) {
    if (found) return;
    for (const auto& m : list)
      if (m && m->name == name) {
        found = m.get();
        return;
      }
  };
  look(registry->alertSensors);
  look(registry->controlSensors);
  look(registry->dataSensors);
  look(registry->rgbSensors);
  look(registry->hubSensors);
  look(registry->openCloseSensors);
  look(registry->motionSensors);
  look(registry->cameraSensors);
  return found;
}

}  // namespace

/* PLACEMENT RECORD */

void CollisionData::Make(SensorView* view, const engine::Matrix4x4& camMatrix, const engine::Camera& camera) {
  m_sv = view;
  // Records are reused from pass to pass, so pointers left from the previous one must go before
  // new overlaps are added.
  m_collisionsSet.clear();
  view->GetInitialMinMax(camMatrix, camera, m_minMax);
  // The circle passes through the corners of the badge's rectangle: corners (0,0) and (6,8) give
  // half (3,4), centre (3,4) and radius 5. The centre has depth 0 in the frame of the matrix
  // passed in, so the tests work in that plane.
  const engine::Vector2 half = (m_minMax[1] - m_minMax[0]) * 0.5f;
  m_center = {m_minMax[0].x + half.x, m_minMax[0].y + half.y, 0};
  m_radius = half.Magnitude();
}

// Ignores a record that is already listed, compared by address. The pass itself uses
// AddNewCollision, as it meets each pair once and needs no search.
void CollisionData::AddCollision(const CollisionData* other) {
  if (std::find(m_collisionsSet.begin(), m_collisionsSet.end(), other) == m_collisionsSet.end())
    m_collisionsSet.push_back(other);
}

bool CollisionData::IntersectCircle(const CollisionData& other) const {
  const float reach = m_radius + other.m_radius;
  // Centres further apart than the reach along one axis are further apart in all: the distance
  // is never below one axis' difference (for reaches above the squares' underflow), so most pairs
  // of a pass are told without a root.
  if (reach > 1e-18f && (std::fabs(m_center.x - other.m_center.x) > reach ||
                         std::fabs(m_center.y - other.m_center.y) > reach))
    return false;
  // Circles that just touch count as overlapping: radii 5 and 3 with centres 8 apart give true.
  return (m_center - other.m_center).Magnitude() <= reach;
}

/* MANAGER */

SensorsViewManager::SensorsViewManager() = default;
SensorsViewManager::~SensorsViewManager() = default;

void SensorsViewManager::OnCreate() {
  Singleton<SensorsViewManager>::OnCreate();
  m_cam = engine::Camera::GetMain();
}

void SensorsViewManager::OnLateUpdate() {
  // The main camera may come after the manager, or hand over to another one (the room's view):
  // a cached camera that is gone or switched off gives way to the main camera of now.
  if (!m_cam.Exists() || !m_cam->IsActiveAndEnabled()) m_cam = engine::Camera::GetMain();
  LetPointerThroughWhileCardDragged();
  UpdateSensorsPositions(m_cam.Get());
}

void SensorsViewManager::LetPointerThroughWhileCardDragged() {
  const bool dragged = DragItemController::isDragging;
  // Runs over the whole list on each late update, so badges follow both the start and the end of a
  // drag.
  for (const auto& h : _sensors)
    if (SensorView* v = h.Get()) v->LetPointerThrough(dragged);
}

// Without a container the badges hang under the manager itself; Apply moves them over once a
// container exists.
engine::Transform* SensorsViewManager::BadgeParent() {
  if (engine::Transform* c = Container.Get()) return c;
  return &GetTransform();
}

SensorController* SensorsViewManager::CreateSensorView(const std::string& name, engine::Transform* attach,
                                                       FurnitureController* fc) {
  const SensorModel::BaseSensor* source = QuietModel(name);
  if (!source) return nullptr;
  // The round trip through text gives the badge a model of its own, so changes to it do not reach
  // the catalog's model.
  return MakeSensorView(source->Deserialize(source->Serialize()), *source, attach, fc);
}

SensorController* SensorsViewManager::CreateSensorViewFromJson(const std::string& json, const std::string& name,
                                                               engine::Transform* attach, FurnitureController* fc) {
  const SensorModel::BaseSensor* source = QuietModel(name);
  // Unlike CreateSensorView, a name without a model is logged here, because saved data would
  // otherwise vanish silently.
  if (!source) {
    engine::Log::Error("No model for sensor: " + name);
    return nullptr;
  }
  std::unique_ptr<SensorModel::BaseSensor> model;
  try {
    // The catalog model does the reading, and data it rejects with a JsonError costs only this
    // badge: the caller gets null.
    model = source->Deserialize(json);
  } catch (const engine::JsonError& e) {
    engine::Log::Error("Sensor data not read for " + name + ": " + e.what());
    return nullptr;
  }
  return MakeSensorView(std::move(model), *source, attach, fc);
}

SensorController* SensorsViewManager::MakeSensorView(std::unique_ptr<SensorModel::BaseSensor> model,
                                                     const SensorModel::BaseSensor& source, engine::Transform* attach,
                                                     FurnitureController* fc) {
  if (!model) {
    engine::Log::Error("model is null");
    return nullptr;
  }
  // The group is taken from the catalog model and replaces whatever the text held.
  model->sensorGroup = source.sensorGroup;
  const engine::SceneObject* prefab = nullptr;
  // The template is the first live one whose object name equals the model's lookId.
  for (const auto& p : sensorsPrefabs)
    if (p.Exists() && p->GetName() == model->lookId) {
      prefab = p.Get();
      break;
    }
  if (!prefab) {
    engine::Log::Error("Sensor not found   " + model->lookId);
    return nullptr;
  }
  // Init runs before the furniture's values are copied, so those values are the last ones written.
  model->Init();
  if (const Furniture* item = fc ? fc->furnitureModel : nullptr) {
    model->price = item->price;
    model->factoryPath = item->factoryPath;
    model->catalogName = item->catalogName;
    model->subCatalogName = item->subCatalogName;
    model->UID = item->UID;
    model->description = item->description;
  }
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, BadgeParent());
  copy->SetActive(true);
  SensorView* view = copy->GetComponent<SensorView>();
  SensorController* controller = copy->GetComponent<SensorController>();
  if (!view || !controller) {  // a template lacking its badge or controller makes nothing
    engine::Log::Error("Sensor not found   " + model->lookId);
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  view->SetManager(this);
  view->m_trsAttach = attach;
  view->SetLookId(model->IconUrl());
  view->Init();
  view->SetInteractable(_sensorsInteractable);
  // A badge made in the middle of a drag takes the drag state now and does not wait for the next
  // late update.
  view->LetPointerThrough(DragItemController::isDragging);
  if (fc) {
    fc->ownSensorController = controller;
    controller->AttachedGo(&fc->GetSceneObject());
    // Only the first live component that implements the listener interface is registered; the loop
    // stops there.
    for (const auto& c : fc->GetSceneObject().Components())
      if (auto* listener = dynamic_cast<IObjectToSensorListener*>(c.get()); listener && !c->IsDestroyed()) {
        controller->AddListener(listener);
        break;
      }
  }
  // The model is moved into the controller on the next line, so this plain pointer is what the
  // remaining steps use.
  SensorModel::BaseSensor* kept = model.get();
  controller->SetModel(std::move(model));
  controller->SetView(view);
  // A model that already carries a guid keeps it; only an empty one takes the controller's id.
  if (kept->guid.empty()) kept->guid = controller->GetId();
  view->SetBackgroundColor(kept->activeBackgroundColor);
  // Listing comes last, so the early returns above leave no entry behind.
  _sensors.emplace_back(view);
  return controller;
}

SensorParamController* SensorsViewManager::CreateParamView(SensorModel::SensorParam* param, FurnitureController* fc,
                                                           const std::string& lookId, const engine::Color& color,
                                                           SensorController* rootController) {
  const engine::SceneObject* prefab = ParamViewPrefab.Get();
  if (!prefab) {
    engine::Log::Error("No parameter badge template");
    return nullptr;
  }
  engine::SceneObject* copy = engine::SceneObject::Instantiate(*prefab, BadgeParent());
  copy->SetActive(true);
  RGBSensorView* view = copy->GetComponent<RGBSensorView>();
  SensorParamController* controller = copy->GetComponent<SensorParamController>();
  if (!view || !controller) {
    engine::Log::Error("No parameter badge template");
    engine::Object::DestroyImmediate(copy);
    return nullptr;
  }
  view->SetManager(this);
  // A parameter badge may have no furniture; it then gets no attach transform and the back link
  // below is skipped.
  view->m_trsAttach = fc ? &fc->GetTransform() : nullptr;
  view->SetLookId(lookId);
  view->SetBackgroundColor(color);
  view->Init();
  view->SetInteractable(_sensorsInteractable);
  view->LetPointerThrough(DragItemController::isDragging);
  controller->SetParam(param);
  controller->SetView(view);
  controller->RootSensorController(rootController);
  _sensors.emplace_back(view);
  // There is one such link per furniture controller, so a second parameter badge on the same
  // furniture replaces the first one here.
  if (fc) fc->notOwnSensorController = controller;
  return controller;
}

void SensorsViewManager::DestroySensorView(SensorView* view) {
  // Takes the view's first entry off the list and nothing more; the scene object is not destroyed
  // here.
  const auto it = std::find_if(_sensors.begin(), _sensors.end(), [view](const auto& h) { return h.Get() == view; });
  if (it != _sensors.end()) _sensors.erase(it);
}

void SensorsViewManager::AddSensorView(SensorView* view) {
  if (!view) return;
  view->LetPointerThrough(DragItemController::isDragging);
  // Duplicates are not checked: the pass stamp in UpdateSensorsPositions makes sure that a view
  // listed twice is placed once.
  _sensors.emplace_back(view);
}

// Dead handles are left out, so the result can be shorter than the list. The pointers are plain
// ones and hold only while the badges live.
std::vector<SensorView*> SensorsViewManager::Sensors() const {
  std::vector<SensorView*> out;
  out.reserve(_sensors.size());
  for (const auto& h : _sensors)
    if (SensorView* v = h.Get()) out.push_back(v);
  return out;
}

/* MODES */

void SensorsViewManager::SetActiveSensorsUI(bool active) {
  SensorsViewManager* manager = inst();
  if (!manager) return;
  // The wish is stored before it is applied, so a later SetSmartHome combines with it. Without a
  // manager the call has no effect and is not remembered.
  manager->wanted_ = active;
  manager->Apply();
}

void SensorsViewManager::SetSmartHome(bool on) {
  SensorsViewManager* manager = inst();
  if (!manager) return;
  manager->smartHome_ = on;
  manager->Apply();
}

bool SensorsViewManager::SmartHome() {
  const SensorsViewManager* manager = inst();
  return manager && manager->smartHome_;
}

void SensorsViewManager::Apply() {
  if (engine::Transform* c = Container.Get()) {
    // Badges made while there was no container join it now, so that the mode switches them too.
    for (const auto& h : _sensors)
      if (SensorView* v = h.Get(); v && v->GetTransform().GetParent() == &GetTransform())
        v->GetTransform().SetParent(c, false);
    c->GetSceneObject().SetActive(wanted_);
  }
  // The container follows the wish alone, while this object also needs the smart home: with
  // wanted_ true and smartHome_ false the badges show and this stays off.
  if (sensorsUI.Exists()) sensorsUI->SetActive(wanted_ && smartHome_);
}

void SensorsViewManager::SetSensorsInteractable(bool interactable) {
  // Kept as well as passed on, because badges made later read it when they are created.
  _sensorsInteractable = interactable;
  for (const auto& h : _sensors)
    if (SensorView* v = h.Get()) v->SetInteractable(interactable);
}

/* PLACEMENT PASS */

void FindOverlappingPairs(std::vector<CollisionData>& records, std::size_t n, std::vector<std::size_t>& byLeft) {
  // Fallback that tests all n(n-1)/2 pairs and relies on no order.
  auto all = [&] {
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (records[i].IntersectCircle(records[j])) {
          // Each pair comes once: neither record holds the other yet.
          records[i].AddNewCollision(&records[j]);
          records[j].AddNewCollision(&records[i]);
        }
  };
  auto left = [&](std::size_t i) { return records[i].m_center.x - records[i].m_radius; };
  // A NaN or infinite left edge cannot be ordered, and the sweep could then stop too early. Only x
  // and the radius are checked, since y plays no part in the order.
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(records[i].m_center.x) || !std::isfinite(records[i].m_radius)) {
      all();
      return;
    }
  // The order of the previous pass is the starting point as long as the count is the same. The
  // caller must keep it a permutation of 0 to n-1; the sort only moves entries, so it stays one.
  if (byLeft.size() != n) {
    byLeft.resize(n);
    for (std::size_t i = 0; i < n; ++i) byLeft[i] = i;
  }
  // Insertion sort: linear when the order is kept from a pass like this one.
  for (std::size_t a = 1; a < n; ++a) {
    // Left edges 4, 1, 3 starting from order 0, 1, 2 become 1, 0, 2 and then 1, 2, 0.
    const std::size_t moving = byLeft[a];
    const float key = left(moving);
    std::size_t b = a;
    for (; b > 0 && left(byLeft[b - 1]) > key; --b) byLeft[b] = byLeft[b - 1];
    byLeft[b] = moving;
  }
  // A pair can overlap only while their reaches across x meet: the sweep stops at the first record
  // whose left edge lies beyond this one's right edge, with a margin for the rounding of the
  // edges, and the full test decides each pair it meets, so the pairs are those of the test of
  // every pair.
  for (std::size_t a = 0; a < n; ++a) {
    const CollisionData& r = records[byLeft[a]];
    const float right = r.m_center.x + r.m_radius;
    for (std::size_t b = a + 1; b < n; ++b) {
      const CollisionData& o = records[byLeft[b]];
      // A circle at x 0 with radius 5 ends at 5; one at x 20 with radius 3 begins at 17. The gap
      // of 12 exceeds the margin of 0.00028, so the sweep for this record ends.
      const float gap = left(byLeft[b]) - right;
      const float margin = 1e-5f * (std::fabs(r.m_center.x) + std::fabs(o.m_center.x) + r.m_radius + o.m_radius) + 1e-30f;
      if (gap > margin) break;
      if (r.IntersectCircle(o)) {
        // The lists hold addresses inside the vector, so it must not be resized while they are in
        // use.
        records[byLeft[a]].AddNewCollision(&o);
        records[byLeft[b]].AddNewCollision(&r);
      }
    }
  }
  // Each record lists the others in record order, as the test of every pair in order adds them.
  for (std::size_t i = 0; i < n; ++i)
    if (records[i].m_collisionsSet.size() > 1)
      std::sort(records[i].m_collisionsSet.begin(), records[i].m_collisionsSet.end(), std::less<const CollisionData*>());
}

void SensorsViewManager::PlaceForCamera(engine::Camera& camera) {
  // Runs a full extra pass for the given camera; m_cam stays as it is.
  if (SensorsViewManager* views = inst()) views->UpdateSensorsPositions(&camera);
}

void SensorsViewManager::UpdateSensorsPositions(engine::Camera* camera) {
  // Badges destroyed by others leave the list here.
  std::erase_if(_sensors, [](const auto& h) { return !h.Exists(); });
  if (_sensors.empty() || !camera) return;
  const engine::Transform& eye = camera->GetTransform();
  // The frame sits on the near plane, turned like the camera and with unit scale. In it x and y
  // run along the view plane, z is the depth beyond the near plane, and lengths such as the radius
  // equal those in the world.
  const engine::Matrix4x4 frame = engine::Matrix4x4::TRS(
      eye.GetPosition() + eye.GetForward() * camera->GetNearClipPlane(), eye.GetRotation(), engine::Vector3::One());
  const engine::Matrix4x4 toFrame = frame.Inverse();
  // A new stamp per pass marks all views as not yet placed without having to reset them.
  ++passStamp_;
  // Grows only, and before any record's address is taken. Records beyond the placed count may be
  // stale, which is why n is passed along separately.
  if (records_.size() < _sensors.size()) records_.resize(_sensors.size());
  placed_.clear();
  for (const auto& h : _sensors) {
    SensorView* view = h.Get();
    // A view skipped here gets none of the pass's calls.
    if (checkIfRenderVisible_ && !view->IsRenderVisible()) continue;
    if (view->passStamp_ == passStamp_) continue;  // listed twice: placed once
    view->passStamp_ = passStamp_;
    view->MgrBeforeOverlapUpdate(*camera);
    // With the near plane at 0.3, an anchor 0.2 ahead of the camera has z -0.1 and is reported as
    // not visible. It gets no record, so it cannot push other badges.
    if (toFrame.MultiplyPoint3x4(view->AnchoredPosition3D()).z < 0) {
      view->MgrNotVisibleUpdate();
      continue;
    }
    // Skipped views leave no holes: the records in use are 0 to n-1.
    records_[placed_.size()].Make(view, toFrame, *camera);
    placed_.push_back(placed_.size());
  }
  const std::size_t n = placed_.size();
  FindOverlappingPairs(records_, n, byLeft_);
  // Centres return to world space only after the overlap test, which needs them in the frame. This
  // is a loop of its own because a view's callback can reach other records through its list, and
  // their centres must be converted by then.
  for (std::size_t i = 0; i < n; ++i) records_[i].m_center = frame.MultiplyPoint3x4(records_[i].m_center);
  for (std::size_t i = 0; i < n; ++i) {
    CollisionData& r = records_[i];
    if (r.CollisionsCount() == 0) r.m_sv->MgrNotOverlapUpdate(*camera);
    else r.m_sv->MgrOverlapUpdate(r, *camera);
  }
}

}  // namespace DuduverudIzeriv
