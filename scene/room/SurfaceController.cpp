/*
 * Wraps the materials of a surface in containers made on demand and answers questions about
 * texture, colour and repair price through the first of them. It also batches registrations with
 * the materials manager: RegisterWithMaterialsNextFrame puts the surface on a shared list and
 * counts the request, and one task empties the list a frame later. The count on each surface,
 * which OnDisable can reset, decides how often the task registers it.
 */
#include "scene/room/SurfaceController.h"

#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "furniture/IFurnitureServices.h"
#include "prices/model/RoomRepair.h"
#include "scene/materials/IMaterialSurface.h"

namespace DuduverudIzeriv {

// A container is found again by its material, so repeated calls return the same pointers for the
// same materials. Containers of materials no longer shown stay in containers_ but are left out of
// the result.
std::vector<MaterialContainer*> SurfaceController::GetMaterials(bool includeInactive) {
  (void)includeInactive;
  std::vector<MaterialContainer*> result;
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(false)) {
    for (engine::Material* m : r->GetMaterials()) {
      if (!m) continue;
      MaterialContainer* found = nullptr;
      for (const auto& c : containers_)
        if (c->material.Get() == m) found = c.get();
      // Each container has its own allocation, so pointers handed out earlier stay valid when the
      // vector grows.
      if (!found) found = containers_.emplace_back(std::make_unique<MaterialContainer>(m)).get();
      result.push_back(found);
    }
  }
  return result;
}

MaterialContainer* SurfaceController::GetFirstMaterial() {
  const std::vector<MaterialContainer*> materials = GetMaterials(true);
  return materials.empty() ? nullptr : materials.front();
}

Furniture* SurfaceController::InitSurfaceItem(const std::string& name) {
  // The item is made once and rewritten in place later, so a pointer returned before stays valid.
  if (!ownItem_) ownItem_ = std::make_unique<Furniture>();
  ownItem_->name = name;
  ownItem_->size = Size(1, 1, 1);
  // Must follow the assignment of the whole size, which would overwrite it.
  ownItem_->size.typeId = SizeType::CustomSize;
  Init(ownItem_.get());
  // Set after Init, so this size stands whatever Init selected.
  currentSize = ownItem_->size;
  return ownItem_.get();
}

/* SURFACE ROLES */

engine::Texture* SurfaceController::FirstTexture() {
  const TextureContainer* tc = FirstTextureContainer();
  return tc ? dynamic_cast<engine::Texture*>(tc->texture.Get()) : nullptr;
}

engine::Color SurfaceController::FirstColor() {
  const MaterialContainer* mc = GetFirstMaterial();
  if (!mc || !mc->GetTextureContainer()) return engine::Color(0, 0, 0, 0);
  const engine::Material* m = mc->material.Get();
  return m ? m->GetColor() : engine::Color(0, 0, 0, 0);
}

TextureContainer* SurfaceController::FirstTextureContainer() {
  const MaterialContainer* mc = GetFirstMaterial();
  return mc ? mc->GetTextureContainer() : nullptr;
}

void SurfaceController::ApplyTextureToFirst(TextureContainer* material) {
  MaterialContainer* mc = GetFirstMaterial();
  if (!mc) return;
  // Recorded first, while the container still holds the texture about to be replaced.
  if (ITextureChangeCommands* commands = Provider<ITextureChangeCommands>::Get())
    commands->RecordTextureChange(mc, material, false);
  mc->SetTextureContainer(material, false);
}

// A record attached to the texture wins over the lookup by address. On false, specs is left as the
// caller passed it.
bool SurfaceController::FirstRepairSpecs(const std::string& surface, RoomRepair& specs) {
  const TextureContainer* tc = FirstTextureContainer();
  const MaterialTexture* record = tc ? tc->textureData : nullptr;
  // A picture loaded by its address: the catalog texture of that address, looked up now (the
  // registry's records may have been replaced since the picture came).
  if (!record && tc && !tc->url.empty())
    if (FurnitureData* registry = FurnitureData::inst()) record = registry->GetTextureByUrl(tc->url);
  if (!record) {
    engine::Log::Warning("Repair estimate of \"" + surface + "\": the surface has no catalog texture, its price is 0");
    return false;
  }
  // A copy: the catalog record is shared by every surface showing the texture.
  const MaterialTexture& t = *record;
  specs = t.specs;
  // These fields come from the texture record itself and must follow the copy of its specs, which
  // would overwrite them.
  specs.price = t.price;
  specs.name = t.name;
  specs.roomRepairType = t.roomRepairType;
  return true;
}

void SurfaceController::OutlineOwnObject(bool highlight) {
  IOutlineHighlighter* outline = Provider<IOutlineHighlighter>::Get();
  if (!outline) return;
  if (highlight)
    outline->HighlightGroup({&GetSceneObject()});
  else
    outline->RemoveHighlight(&GetSceneObject());
}

namespace {

// The surfaces whose registration waits for the next frame, and the host of the task that makes
// them.
struct WaitingRegistrations {
  // Handles, because a surface may be destroyed while it waits.
  std::vector<engine::Handle<SurfaceController>> surfaces;
  // Tells which world the list belongs to.
  engine::Handle<engine::Component> host;
  bool scheduled = false;
};

WaitingRegistrations& Waiting() {
  static WaitingRegistrations waiting;
  return waiting;
}

}  // namespace

void SurfaceController::RegisterWithMaterialsNextFrame() {
  // An inactive object starts no task (the start logs why).
  if (IsDestroyed() || !GetSceneObject().ActiveInHierarchy()) {
    StartTask(RegisterNextFrame(engine::Handle<SurfaceController>(this)));
    return;
  }
  WaitingRegistrations& waiting = Waiting();
  engine::Component& host = engine::World::Current().AlwaysAliveHost();
  if (waiting.host.Get() != &host) {
    // Another world: what waited went with the old one.
    waiting.surfaces.clear();
    waiting.scheduled = false;
    waiting.host = &host;
  }
  // Only the first request lists the surface; further ones raise the count. Three calls in a frame
  // give one entry and three registrations.
  if (waitingRegistrations_++ == 0) waiting.surfaces.emplace_back(this);
  if (!waiting.scheduled) {
    waiting.scheduled = true;
    host.StartTask(RegisterWaitingNextFrame());
  }
}

// Disabling the component alone, with its object still active, keeps the requests. The entry stays
// listed after a reset, but with a count of 0 it registers nothing. If the surface asks again in
// the same frame it is listed twice, and the first entry uses up the whole count.
void SurfaceController::OnDisable() {
  if (!GetSceneObject().ActiveInHierarchy()) waitingRegistrations_ = 0;
}

engine::Task SurfaceController::RegisterWaitingNextFrame() {
  co_await engine::NextFrame();
  WaitingRegistrations& waiting = Waiting();
  std::vector<engine::Handle<SurfaceController>> due;
  // The list is taken over and the flag cleared before any registration runs, since OnAddObject
  // may lead to new requests. Those go to a fresh list and a new task instead of growing the
  // vector being walked.
  due.swap(waiting.surfaces);
  waiting.scheduled = false;
  for (const engine::Handle<SurfaceController>& h : due) {
    SurfaceController* c = h.Get();
    if (!c) continue;
    const int count = c->waitingRegistrations_;
    // Cleared before the loop, so a request made during it counts as a first one and is listed
    // again.
    c->waitingRegistrations_ = 0;
    if (!c->GetSceneObject().ActiveInHierarchy()) continue;
    for (int i = 0; i < count; ++i) {
      // An exception is logged with the object's name and ends that one registration; the
      // remaining ones still run.
      try {
        if (IMaterialsObjects* materials = Provider<IMaterialsObjects>::Get()) materials->OnAddObject(c->GetSceneObject());
      } catch (...) {
        engine::Log::Exception(std::current_exception(), c->GetSceneObject().GetName());
      }
    }
  }
  // The list goes back with its room for the next frame's surfaces (a plan's thousands of
  // planes), unless new ones wait in a list of their own already.
  due.clear();
  if (Waiting().surfaces.empty()) Waiting().surfaces.swap(due);
}

// The coroutine keeps its own handle across the frame, where a bare pointer could outlive the
// surface.
engine::Task SurfaceController::RegisterNextFrame(engine::Handle<SurfaceController> self) {
  co_await engine::NextFrame();
  SurfaceController* c = self.Get();
  IMaterialsObjects* materials = Provider<IMaterialsObjects>::Get();
  if (c && materials) materials->OnAddObject(c->GetSceneObject());
}

}  // namespace DuduverudIzeriv
