// The composition side of ComplexObject: its loader, the composition's modules, applying a
// composition and the saved compositions.

#include <exception>
#include <utility>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "furniture/FurnitureController.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/records/ComplexObjectData.h"
#include "scene/records/ObjectData.h"
#include "scene/room/ComplexObject.h"
#include "scene/room/CompositionLoader.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace DuduverudIzeriv {

// The function-local static is built on the first call, so saving, loading, deleting and listing
// names all work on one store shared by every complex object.
PlayersPrefsJSONSaver& CompositionLoader::ComplexObjectsSaver() {
  static PlayersPrefsJSONSaver saver("ComplexObjs", false);
  return saver;
}

bool ComplexObject::HaveStaticComposition() const {
  const CompositionLoader* loader = compositionLoader_.Get();
  return loader && loader->CurrentComposition() && loader->CurrentCompositionIsStatic();
}

// Safe to repeat: a living loader is kept, else one found up the parents is taken over, and only
// then is a new one added to this object. Each call points the loader at this object again. The
// InitComposition overloads rely on it before they dereference the handle.
void ComplexObject::AddCompositionBehaviour() {
  if (!compositionLoader_.Exists()) compositionLoader_ = GetComponentInParent<CompositionLoader>(true);
  if (!compositionLoader_.Exists()) compositionLoader_ = GetSceneObject().AddComponent<CompositionLoader>();
  compositionLoader_->SetComplexObject(this);
}

void ComplexObject::InitComposition(const std::vector<FurnitureComposition>* compositions) {
  AddCompositionBehaviour();
  compositionLoader_->SetCompositions(compositions);
}

// The modules are whatever members exist at the time of the call, so members must be attached
// first; DeserializeInnerObjects reaches this only after its loop.
void ComplexObject::InitComposition(const std::vector<FurnitureComposition>* compositions,
                                    const Serialization::CompositionData& data) {
  AddCompositionBehaviour();
  compositionLoader_->SetCompositions(compositions, data.name, data.isStatic);
  AddAllObjectsToComposion();
}

void ComplexObject::AddChildToComposion(RoomObject* ro) {
  if (!ro) return;
  if (!compositionModules) compositionModules = std::make_unique<std::vector<engine::Handle<RoomObject>>>();
  // A repeated member is ignored, so AddAllObjectsToComposion can run again over a list that is
  // partly filled, as happens at the end of LoadFromJson.
  for (const auto& h : *compositionModules)
    if (h.Raw() == ro) return;
  compositionModules->emplace_back(ro);
  ro->InCompostion = true;
}

engine::TaskHandle ComplexObject::CheckCompositionsSkinsCoroutine(std::function<void()> callback) {
  return StartTask(CheckCompositionsSkins(engine::Handle<ComplexObject>(this), std::move(callback)));
}

// Works through a handle, not a plain pointer, because the object may be destroyed while the task
// waits; it then ends without calling `callback`.
engine::Task ComplexObject::CheckCompositionsSkins(engine::Handle<ComplexObject> self, std::function<void()> callback) {
  while (true) {
    const ComplexObject* co = self.Get();
    if (!co) co_return;
    bool allLoaded = true;
    // One member without a model spoils the whole check. With no members the flag stays true, so
    // an empty object finishes after one frame.
    for (const RoomObject* ro : co->AllObjects()) allLoaded = allLoaded && ro->SkinTrs();
    co_await engine::NextFrame();
    // Resolved again because the pointer taken before the wait may be dead by now. If the check of
    // frame 10 finds every model, frame 11 ends the task; if one was missing, frame 11 checks
    // again.
    ComplexObject* again = self.Get();
    if (!again) co_return;
    if (allLoaded) {
      // Fitted before the callback, so that it already sees the final box.
      again->UpdateBounds();
      if (callback) callback();
      co_return;
    }
  }
}

void ComplexObject::AddAllObjectsToComposion() {
  for (RoomObject* ro : AllObjects()) AddChildToComposion(ro);
}

bool ComplexObject::IsObjectInComposition(const RoomObject* ro) const {
  if (!ro || !compositionModules) return false;
  for (const auto& h : *compositionModules)
    if (h.Raw() == ro) return true;
  return false;
}

// `ro` itself survives. With modules A, B and C and `ro` = B, A and C are destroyed, the list is
// emptied and onDestroyComposition fires once.
bool ComplexObject::DestroyCompositionObajcets(RoomObject* ro) {
  const CompositionLoader* loader = compositionLoader_.Get();
  if (!compositionModules || !loader || !loader->CurrentCompositionIsStatic() || !IsObjectInComposition(ro))
    return false;
  // A call that comes in while modules are being destroyed gets the same answer but starts no
  // second pass.
  if (destroingComposition) return true;
  destroingComposition = true;
  // Copied: each destroyed module leaves this object and may touch the list.
  const std::vector<engine::Handle<RoomObject>> modules = *compositionModules;
  for (const auto& h : modules) {
    RoomObject* module = h.Get();
    if (module && module != ro) engine::Object::DestroyImmediate(&module->GetSceneObject());
  }
  // Once emptied, the list no longer holds `ro`, so a later call for it returns false.
  if (compositionModules) compositionModules->clear();
  // Lowered before the event, so handlers see the destruction as finished.
  destroingComposition = false;
  onDestroyComposition.Invoke(this);
  return true;
}

void ComplexObject::LoadFromJson(const std::string& json) {
  // Both levels are read before anything goes, so text that does not read loses nothing.
  const std::optional<Serialization::ObjectData> wrapper = Serialization::ObjectData::FromJson(json);
  if (!wrapper) return;
  Serialization::ComplexObjectData record;
  try {
    engine::JsonUtility::FromJsonOverwrite(wrapper->jsonData, record);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ComplexObject.LoadFromJson: ") + e.what());
    return;
  }
  // AllObjects returns its own vector, so members leaving the lists as they are destroyed do not
  // disturb this loop.
  for (RoomObject* ro : AllObjects()) engine::Object::DestroyImmediate(&ro->GetSceneObject());
  innerObjects.clear();
  skinObjects.clear();
  // Resets the restore flags and, for a record without a model address, brings the inner members
  // back already.
  Deserialize(record);
  // With a model address the members would wait for the bundle; they are restored here instead,
  // and the flag this sets keeps the bundle callbacks from creating them twice.
  if (!innerRestored_) DeserializeInnerObjects(CoData(), ParentArea());
  AddAllObjectsToComposion();
}

void ComplexObject::SaveToPlayersPrefs(const std::string& name, bool takeScreenshot, bool isAutoSave, int width,
                                       int height) {
  BoxAreaManager::SaveJSONtoPlayersPrefs(SerializeToJSON(), CompositionLoader::ComplexObjectsSaver(), name,
                                         takeScreenshot, isAutoSave, width, height, false);
}

void ComplexObject::LoadFromPlayersPrefs(const std::string& name) {
  // The callback holds a handle, so text delivered after this object is gone is dropped.
  engine::Handle<ComplexObject> self(this);
  CompositionLoader::ComplexObjectsSaver().GetDataJSON(name, [self](const std::string& json) {
    if (ComplexObject* co = self.Get()) co->LoadFromJson(json);
  });
}

void ComplexObject::DeleteFromPlayerPrefs(const std::string& name) { CompositionLoader::ComplexObjectsSaver().DeleteData(name); }

std::optional<std::vector<std::string>> ComplexObject::GetSavedCompositionsNames() const {
  const FurnitureController* fc = furnitureController.Get();
  if (!fc) return std::nullopt;
  return GetSavedCompositionsNames(fc->GetSceneObject().GetName());
}

// No value means there was no name to search by; an empty list means nothing matched. The match is
// case-sensitive and may sit anywhere: "Sofa" also finds "Sofa2" and "BigSofa".
std::optional<std::vector<std::string>> ComplexObject::GetSavedCompositionsNames(const std::string& name) const {
  if (name.empty()) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& saved : CompositionLoader::ComplexObjectsSaver().Names())
    if (saved.find(name) != std::string::npos) names.push_back(saved);
  return names;
}

// Prefers the catalog name, then the furniture's scene name, then the object's own. The
// saved-names search without an argument uses the furniture's scene name, so the two can differ.
std::string ComplexObject::GetName() const {
  const FurnitureController* fc = furnitureController.Get();
  if (fc && fc->furnitureModel) return fc->furnitureModel->name;
  if (fc) return fc->GetSceneObject().GetName();
  return GetSceneObject().GetName();
}

void ComplexObject::DeserializeComposition() {
  const FurnitureController* fc = furnitureController.Get();
  const Serialization::ComplexObjectData* co = CoData();
  if (!fc || !co || !co->compositionData.serialized) return;
  // Copied so that the name and the static flag do not depend on the record staying in place while
  // the composition is set up.
  const Serialization::CompositionData data = co->compositionData;
  InitComposition(fc->furnitureModel ? &fc->furnitureModel->compositions : nullptr, data);
  // Without a catalog item the saved composition still counts: its members form it.
  if (!fc->furnitureModel) AddAllObjectsToComposion();
}

void ComplexObject::DeserializeCompositionForSerializedObject() {
  const FurnitureController* fc = furnitureController.Get();
  if (!fc || !fc->furnitureModel) return;
  // A restored object keeps its restored members: the catalog compositions are only listed, once,
  // and the current one stays as it was read.
  AddCompositionBehaviour();
  CompositionLoader& loader = *compositionLoader_;
  const std::vector<FurnitureComposition>& list = fc->furnitureModel->compositions;
  // Matching is by name: with "A" listed and "A" and "B" in the catalog, "A" is only marked as a
  // catalog entry and "B" is appended. A second run therefore adds nothing.
  for (const FurnitureComposition& c : list) {
    bool listed = false;
    for (CompositionJson& entry : loader.m_compositions)
      if (entry.name == c.name) {
        entry.fromCatalog = true;
        listed = true;
      }
    if (!listed) loader.m_compositions.push_back(CompositionJson{c.name, c.composition, std::nullopt, true});
  }
}

}  // namespace DuduverudIzeriv
