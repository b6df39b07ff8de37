// The room manager's project record: writing every part of the room record and restoring one
// in its fixed order, with its waits.

#include <exception>
#include <string>
#include <utility>

#include "core/base/Provider.h"
#include "engine/core/JsonError.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/ProjectRecordServices.h"
#include "scene/RoomManager.h"
#include "scene/materials/IFirstMaterialContainer.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ProjectPayload.h"

namespace DuduverudIzeriv {

using Serialization::BoxAreaData;
using Serialization::RoomAreaData;

namespace {

// Shown once a restoration did not bring back the whole record. Its words about autosave rest on
// lastLoadIncomplete_, which DeserializeRoomObjects sets just before showing it, so the text and
// the flag have to change together.
constexpr const char* kIncompleteLoadMessage =
    "Проект открыт не полностью: часть объектов не удалось восстановить. Автосохранение отключено до "
    "следующего открытия проекта.";
// The exception's own text is appended directly, hence the colon and the space at the end.
constexpr const char* kRejectedProjectMessage = "Не удалось открыть проект; открытый сейчас проект не изменён. Причина: ";

// CalculateObjectsToLoad compares this with the type registry's full name of a record, so it must
// equal the registered name letter for letter. It is built at the first call and then reused.
const std::string& SubstrateTypeName() {
  static const std::string name = std::string(Serialization::kRecordNamespace) + "SubstrateRoomObjectData";
  return name;
}

// Waits for the next frame, the end of that frame and one second.
engine::Task DeserializeRoomObjectsNextFrame(std::function<void()> callback) {
  // The callback is a by-value parameter, so the coroutine's frame keeps it and its captures alive
  // across the three waits. Taken by reference, it would dangle after the first suspension.
  co_await engine::NextFrame();
  co_await engine::EndOfFrame();
  co_await engine::WaitForSeconds(1.0f);
  callback();
}

}  // namespace

// The light is kept as a handle: once the stored light is gone, the handle is empty and the next
// call searches again. Without a world or a light the answer is null, and null is stored too, so a
// light added later is still found.
engine::Light* RoomManager::GlobalLight() {
  if (engine::Light* light = globalLight_.Get()) return light;
  engine::World* world = engine::World::CurrentOrNull();
  engine::Light* found = world ? world->FindObjectOfType<engine::Light>() : nullptr;
  globalLight_ = found;
  return found;
}

// Storing null makes the next GlobalLight() search the world again.
void RoomManager::SetGlobalLight(engine::Light* light) { globalLight_ = light; }

/* WRITING */

std::shared_ptr<BoxAreaData> RoomManager::Serialize() {
  // The two checks and the area's own writing stand outside the try block: without a room record
  // there is nothing to return, so these errors reach the caller. From the materials on, an error
  // ends the writing but keeps what is already in the record.
  RoomArea* area = Room();
  if (!area) throw std::logic_error("RoomManager.Serialize: the manager has no room");
  std::shared_ptr<BoxAreaData> written = area->Serialize();  // a kind's error goes to the caller
  auto data = std::dynamic_pointer_cast<RoomAreaData>(written);
  if (!data) throw std::logic_error("RoomManager.Serialize: the room area did not write a room record");
  try {
    SerializeRoomMaterials(*data);
    // Each part comes from a provider that may be absent; its field then keeps the default, which
    // the restoration recognises for the light, the catalogs and the views.
    if (IRoomCameraRecord* camera = Provider<IRoomCameraRecord>::Get())
      if (std::optional<Serialization::CameraData> cam = camera->SerializeCamera()) data->camData = std::move(*cam);
    IPlanRecordSettings* plan = Provider<IPlanRecordSettings>::Get();
    if (engine::Light* light = GlobalLight())
      data->lightData = Serialization::SerializeLight(light, Provider<IDayPhaseController>::Get(),
                                                                 Provider<IPostProcessProfiles>::Get(),
                                                                 plan && plan->CeilShadowsActive());
    // The order of the parts decides what a failure costs. If the scenarios throw here, the
    // materials, camera and light are already in the record, while the catalogs, user, plan
    // settings and views stay at their defaults.
    if (IScenarioRecords* scenarios = Provider<IScenarioRecords>::Get())
      data->smartHomeScenariosData = scenarios->SerializeScenarios();
    if (IProjectCatalogs* catalogs = Provider<IProjectCatalogs>::Get()) {
      Serialization::ProjectData project;
      catalogs->GetProjectCatalogs();
      project.usedFurnitureCatalogs = catalogs->CurrentFurnitureCatalogs();
      project.usedTexturesCtatogs = catalogs->CurrentTexturesCatalogs();
      project.companyName = catalogs->CompanyName();
      data->projectData = std::move(project);
    }
    Serialization::UserData user;
    if (IProjectUser* who = Provider<IProjectUser>::Get()) {
      if (std::optional<std::string> id = who->UserID()) user.userId = *id;
      if (std::optional<std::string> company = who->CompanyName()) user.company = *company;
      user.workstation = who->DeviceUniqueIdentifier();
    }
    data->userData = std::move(user);
    // Without a plan the settings keep their defaults (both shown) and the views are still written.
    Serialization::PlanSettingsData settings;
    if (plan) {
      settings.groundIsActive = plan->GroundIsActive();
      settings.whitePlaneIsActive = plan->WhitePlaneIsActive();
    }
    data->planSettingsData = settings;
    // An empty list of views is not written, and Deserialize likewise ignores an empty one, so
    // such a project leaves the views in place when it is opened.
    if (ISavedViewsRecord* views = Provider<ISavedViewsRecord>::Get())
      if (std::optional<Serialization::CameraPositionsData> saved = views->SerializeViews();
          saved && !saved->positions.empty())
        data->cameraPositionsData = std::move(*saved);
  } catch (...) {
    engine::Log::Exception(std::current_exception(), "RoomManager.Serialize");
  }
  return data;
}

// The position in wallMaterials is the only link between a container and its wall. A wall without
// a container therefore gets a default one as a placeholder; otherwise the containers after it
// would move to the wrong walls. On reading, a default container is skipped.
void RoomManager::SerializeRoomMaterials(RoomAreaData& data) {
  data.wallMaterials.clear();
  for (engine::SceneObject* wall : WallObjects()) {
    const MaterialContainer* mc = TryGetMaterialContainer(wall);
    data.wallMaterials.push_back(mc ? *mc : MaterialContainer());
  }
  if (const MaterialContainer* mc = TryGetMaterialContainer(floor.Get())) data.floorMaterial = *mc;
  if (const MaterialContainer* mc = TryGetMaterialContainer(roof.Get())) data.roofMaterial = *mc;
}

// Answers the container of the first component, on the object or below it, that implements
// IFirstMaterialContainer. That interface is not a component type, so the components are listed
// and cast one by one. Null means no object, no such component, or a holder that answers null
// itself.
const MaterialContainer* RoomManager::TryGetMaterialContainer(engine::SceneObject* go) {
  if (!go) return nullptr;
  for (engine::Component* c : go->GetComponentsInChildren<engine::Component>(true))
    if (auto* holder = dynamic_cast<IFirstMaterialContainer*>(c)) return holder->GetFirstMaterial();
  return nullptr;
}

/* READING */

std::shared_ptr<RoomAreaData> RoomManager::ReadRecord(const std::string& json) {
  return Serialization::ReadRoomPayload(json);
}

void RoomManager::DeserializeFromJson(const std::string& json) {
  // The text holds user data and images: only its size goes to the log.
  engine::Log::Info("DeserializeFromJson " + (roomName.empty() ? std::string("(unnamed)") : roomName) + ", " +
                    std::to_string(json.size()) + " bytes");
  // The text is read into a local record before anything in the scene is touched. Both handlers
  // below can therefore return with the open project still in place.
  std::shared_ptr<RoomAreaData> data;
  try {
    // Thrown inside the try block so that an empty text takes the same path as a damaged one.
    if (json.empty()) throw engine::JsonError("the project text is empty");
    data = ReadRecord(json);
  } catch (const ProjectRecordRejected& e) {
    // The pending clearing belongs to the text just refused. Left in place, it would run for the
    // next text that reads, perhaps one opened for another purpose.
    beforeReplace_ = nullptr;
    engine::Log::Error(std::string("DeserializeFromJson: the project cannot be opened, the scene is kept: ") +
                       e.what());
    // The open scene is not the project asked for: autosave must not write it over that source.
    lastLoadIncomplete_ = true;
    ++s_rejectedLoads;
    engine::ui::DialogManager::ShowAlert(std::string(kRejectedProjectMessage) + e.what(), "OK", {}, "Ошибка");
    return;
  } catch (const std::exception& e) {
    // Here the user gets the fixed message and the exception's text goes to the log alone, whereas
    // a rejected record shows its reason. The bookkeeping is the same in both branches.
    beforeReplace_ = nullptr;
    engine::Log::Error(std::string("DeserializeFromJson: the project does not read, the scene is kept: ") + e.what());
    lastLoadIncomplete_ = true;
    ++s_rejectedLoads;
    ShowUnreadableProject();
    return;
  }
  // The member is emptied before the call, so the work runs once even if it throws or registers
  // new work for a later text.
  if (std::function<void()> clear = std::exchange(beforeReplace_, nullptr)) clear();
  Deserialize(std::move(data));
}

void RoomManager::ShowUnreadableProject() {
  if (IProjectLoadingView* view = Provider<IProjectLoadingView>::Get())
    view->ShowLoadFailed(kUnreadableProjectMessage);
  else
    engine::ui::DialogManager::ShowAlert(kUnreadableProjectMessage, "OK", {}, "Ошибка");
}

void RoomManager::Deserialize(std::shared_ptr<RoomAreaData> data) {
  if (!data) return;
  // The number identifies this restoration. If a second call comes during the wait, the first
  // holds 1 and the counter is 2, so ContinueRestoration drops the first when its turn comes.
  const std::uint64_t generation = ++restorationGeneration_;
  if (IProjectLoadingView* view = Provider<IProjectLoadingView>::Get()) view->ShowStartLoading(0.25f, true);
  // Raised before the room is made, so handlers may get a null area.
  onDeserializeStart.InvokeGuarded("RoomManager.onDeserializeStart", Room(), data.get());
  if (!Room()) CreateRoom();
  IDayPhaseController* dayPhase = Provider<IDayPhaseController>::Get();
  // The reset comes before the record's light is applied; after it, it would wipe the restored
  // values. A record without light data leaves the scene at the reset state.
  if (dayPhase) dayPhase->ForceResetLightSettings();
  const bool hasLight = !Serialization::IsDefaultRecord(data->lightData);
  if (hasLight) {
    Serialization::DeserizlizePhase(data->lightData, dayPhase);
    Serialization::DeserializeLight(data->lightData, GlobalLight());
    Serialization::DeserializeSkybox(data->lightData, Provider<ISkyboxManager>::Get());
    Serialization::DeserializePostProcessProfile(data->lightData, Provider<IPostProcessProfiles>::Get());
    // The ambient light as saved, its mode too (the light settings above reset both).
    Serialization::DeserializeGlobalSettings(data->lightData);
  }
  if (IPlanRecordSettings* plan = Provider<IPlanRecordSettings>::Get()) {
    if (hasLight) Serialization::DeserializeCeilShadows(data->lightData, plan);
    Serialization::DeserializePlanSettings(data->planSettingsData, plan);
  }
  if (IScenarioRecords* scenarios = Provider<IScenarioRecords>::Get())
    scenarios->DeserializeScenarios(&data->smartHomeScenariosData);
  if (ISavedViewsRecord* views = Provider<ISavedViewsRecord>::Get(); views && !data->cameraPositionsData.positions.empty())
    views->DeserializeViews(data->cameraPositionsData);

  // Counted before the catalogs are asked, so that a callback arriving at once already finds its
  // restoration in the count. Each path below leads to one ContinueRestoration, which takes it off
  // again.
  ++pendingRestorations_;
  // The continuation may come after the manager is destroyed. The handle is then empty and nothing
  // runs, where a captured this would dangle; the shared pointer keeps the record alive meanwhile.
  engine::Handle<RoomManager> self(this);
  IProjectCatalogs* catalogs = Provider<IProjectCatalogs>::Get();
  // The catalogs replace the timed wait only if they are switched automatically and the record
  // names some project data. Otherwise the continuation comes from the task below, which also asks
  // for a quality update.
  if (catalogs && catalogs->ReplaceCatalogsAutomaticly() && !Serialization::IsDefaultRecord(data->projectData)) {
    catalogs->SetCompanyName(data->projectData.companyName);
    catalogs->SetLoadedProjectCatalogs(data->projectData.usedFurnitureCatalogs, data->projectData.usedTexturesCtatogs,
                                       data->projectData.companyName, [self, generation, data] {
                                         if (RoomManager* manager = self.Get())
                                           manager->ContinueRestoration(generation, data, false);
                                       });
    return;
  }
  StartTask(DeserializeRoomObjectsNextFrame([self, generation, data] {
    if (RoomManager* manager = self.Get()) manager->ContinueRestoration(generation, data, true);
  }));
}

void RoomManager::ContinueRestoration(std::uint64_t generation, const std::shared_ptr<RoomAreaData>& data,
                                      bool applyQuality) {
  // Taken off before the check for a newer restoration, so a dropped one does not leave
  // IsDeserializing() true. A dropped one also does not raise onDeserializeComplete, whose
  // handlers stay for the newer restoration.
  if (pendingRestorations_ > 0) --pendingRestorations_;
  if (generation != restorationGeneration_) {
    engine::Log::Info("RoomManager: a restoration replaced by a newer one is dropped");
    return;
  }
  DeserializeRoomObjects(*data);
  if (IRoomCameraRecord* camera = Provider<IRoomCameraRecord>::Get()) camera->DeserializeCamera(data->camData);
  OnDeserializeComplete();
  if (applyQuality)
    if (IQualitySettings* quality = Provider<IQualitySettings>::Get()) quality->OnQualityUpdated();
}

// onStartLoadingObjects is raised twice: first with the number of records and true, before any
// object exists, then with the number of models still to arrive and false.
void RoomManager::DeserializeRoomObjects(RoomAreaData& data) {
  IProjectLoadingView* view = Provider<IProjectLoadingView>::Get();
  if (view) view->HideStartLoading();
  if (!onStartLoadingObjects.Empty())
    onStartLoadingObjects.InvokeGuarded("RoomManager.onStartLoadingObjects", static_cast<int>(data.objects.size()),
                                        true);
  RoomArea* area = Room();
  bool complete = area != nullptr;
  if (area) {
    try {
      complete = area->DeserializeReleasing(data);  // nothing reads the floors' records after it
      // A record the area skipped (unknown or unreadable) would be lost by the next save.
      if (area->BoxObjects().size() < data.objects.size()) complete = false;
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "RoomManager.DeserializeRoomObjects");
      complete = false;
    }
    // The record may have given the area another size, so the walls and slabs are refitted to its
    // present bounds. This runs after a caught error as well.
    UpdateWalls(area->Bounds(), wallWidth);
  } else {
    engine::Log::Error("RoomManager: no room to restore the objects into");
  }
  DeserializeRoomMaterials(data);
  onDeserializeEnd.InvokeGuarded("RoomManager.onDeserializeEnd", area, &data);
  if (area) {
    const int toLoad = CalculateObjectsToLoad(area->BoxObjects());
    if (!onStartLoadingObjects.Empty())
      onStartLoadingObjects.InvokeGuarded("RoomManager.onStartLoadingObjects", toLoad, false);
    area->Deserialized = true;
  }
  // Set on success too: a complete restoration lifts the hold that an earlier refused or partial
  // one put on autosave.
  lastLoadIncomplete_ = !complete;
  if (!complete) {
    engine::Log::Warning("RoomManager: the project was opened incompletely; autosave is held back");
    if (view) view->ShowLoadFailed(kIncompleteLoadMessage);
  }
}

// Pairs containers and walls by position, up to the shorter list; walls beyond the record's list
// keep the material they have.
void RoomManager::DeserializeRoomMaterials(const RoomAreaData& data) {
  const std::vector<engine::SceneObject*> walls = WallObjects();
  for (std::size_t i = 0; i < walls.size() && i < data.wallMaterials.size(); ++i)
    TryDecerializeMaterialContainerOnObject(walls[i], &data.wallMaterials[i]);
  TryDecerializeMaterialContainerOnObject(floor.Get(), &data.floorMaterial);
  TryDecerializeMaterialContainerOnObject(roof.Get(), &data.roofMaterial);
}

void RoomManager::TryDecerializeMaterialContainerOnObject(engine::SceneObject* go, const Serialization::MaterialContainerData* serCnt) {
  // A container left at its defaults was not written by a surface.
  if (!serCnt || !go || Serialization::IsDefaultRecord(*serCnt)) return;
  // The lookup is shared with the writing side and answers a const container; the cast lets the
  // same lookup serve for filling it.
  if (MaterialContainer* mc = const_cast<MaterialContainer*>(TryGetMaterialContainer(go))) mc->Deserialize(serCnt);
}

// Starts from the number of objects and corrects it. Five objects, of which one is a substrate,
// one has no address and one is a complex object with 3 inner members, give 5 - 1 - 1 + 3 = 6.
int RoomManager::CalculateObjectsToLoad(const std::vector<BoxObject*>& objects) {
  int count = static_cast<int>(objects.size());
  for (BoxObject* bo : objects) {
    if (!bo || bo->IsDestroyed()) continue;
    // An object without a record is judged by its own url and counts as neither a substrate nor a
    // complex object.
    const Serialization::BoxObjectData* record = bo->serializedData.get();
    const bool substrate =
        record && engine::TypeRegistry::Global().FullName(typeid(*record)) == SubstrateTypeName();
    const std::string& address = record ? record->URL : bo->url;
    if (substrate || address.empty()) {
      if (count > 0) --count;
    } else if (const auto* complex = dynamic_cast<const Serialization::ComplexObjectData*>(record)) {
      count += complex->InnerObjectsCount();
    }
  }
  return count;
}

// The list is cleared after the raise, so a handler added by another handler during it is dropped
// as well without being kept for the next restoration.
void RoomManager::OnDeserializeComplete() {
  if (!onDeserializeComplete.Empty())
    onDeserializeComplete.InvokeGuarded("RoomManager.onDeserializeComplete");
  onDeserializeComplete.Clear();
}

}  // namespace DuduverudIzeriv
