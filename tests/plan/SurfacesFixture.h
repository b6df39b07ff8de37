#pragma once
// SurfacesFixture: the room fixture with the services the plan's surfaces reach: a recording
// outline highlighter, texture-change recorder and repair estimator, a handles manager with a
// volume scale handle, and catalog textures to paint with.

#include <memory>
#include <string>
#include <vector>

#include "catalog/model/MaterialTexture.h"
#include "content/TextureContainer.h"
#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "furniture/IFurnitureServices.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/WallPartMono.h"
#include "plan/WallPartPrimitives.h"
#include "prices/model/IRoomRepairEstimator.h"
#include "scene/handles/HandlesManager.h"
#include "scene/handles/TransformGizmo.h"
#include "scene/materials/IMaterialSurface.h"
#include "scene/room/WallController.h"
#include "plan/WallPartData.h"
#include "tests/plan/RoomFixture.h"
#include "tests/support/VectorExpect.h"

namespace plan_testing {

struct RecordingOutline : IOutlineHighlighter {
  // Neither list is cleared between calls, and groups are flattened into one sequence in call
  // order.
  std::vector<engine::SceneObject*> shown, removed;
  void HighlightGroup(const std::vector<engine::SceneObject*>& objects) override {
    shown.insert(shown.end(), objects.begin(), objects.end());
  }
  void RemoveHighlight(engine::SceneObject* object) override { removed.push_back(object); }
};

struct RecordingTextureCommands : ITextureChangeCommands {
  std::vector<MaterialContainer*> recorded;
  void RecordTextureChange(MaterialContainer* container, TextureContainer* texture, bool applyToAll) override {
    (void)texture;
    (void)applyToAll;
    // Only the container is kept, so the size of the list is the number of recorded changes,
    // repeats included.
    recorded.push_back(container);
  }
};

// Prices a wall by its area and a plane by its area, at the specification's price per m².
struct AreaEstimator : IRoomRepairEstimator {
  // Holds the order of the calls as well as their number, so a test can check that walls are
  // priced before the floor.
  std::vector<std::string> calls;
  float EstimateWall(RoomRepair& specs, float length, float height, float objects, float square) override {
    calls.push_back("wall");
    (void)length;
    (void)height;
    (void)objects;
    // Only the area and the price count; length, height and openings are ignored. A 10 m² wall at
    // price 2 gives 20.
    return specs.price * square;
  }
  float EstimateFloor(RoomRepair& specs, float square) override {
    calls.push_back("floor");
    return specs.price * square;
  }
  float EstimateCeil(RoomRepair& specs, float square) override {
    calls.push_back("ceil");
    return specs.price * square;
  }
};

class SurfacesFixture : public RoomFixture {
 protected:
  SurfacesFixture() {
    // The lambda captures this and returns the address of a member, so it is valid only while the
    // fixture lives.
    Provider<IOutlineHighlighter>::Set([this]() -> IOutlineHighlighter* { return &outline; });
    Provider<ITextureChangeCommands>::Set([this]() -> ITextureChangeCommands* { return &commands; });
    Provider<IRoomRepairEstimator>::Set([this]() -> IRoomRepairEstimator* { return &estimator; });
    handles = engine::SceneObject::Create("Handles")->AddComponent<HandlesManager>();
    // The gizmo is stored both in the manager and in the fixture, so tests can reach the same
    // handle directly.
    handles->scaleHandle = scale = engine::SceneObject::Create("scale")->AddComponent<VolumeScaleGizmo>();
  }
  // The body runs before the members are destroyed, so no provider can return a recorder that is
  // already gone.
  ~SurfacesFixture() override {
    Provider<IOutlineHighlighter>::Set(nullptr);
    Provider<ITextureChangeCommands>::Set(nullptr);
    Provider<IRoomRepairEstimator>::Set(nullptr);
  }
  // A texture entry of a catalog texture priced `price`.
  TextureContainer* Texture(const std::string& name, float price) {
    auto data = std::make_unique<MaterialTexture>();
    data->name = name;
    data->price = price;
    auto entry = std::make_unique<TextureContainer>("textures/" + name);
    // The entry holds a plain pointer to the data, taken before the move below. Moving the
    // unique_ptr leaves the object at its address, so the pointer stays good.
    entry->textureData = data.get();
    entry->color = engine::Color(0, 0, 0, 0);
    textures.push_back(std::move(data));
    entries.push_back(std::move(entry));
    // The fixture keeps ownership. Later calls may grow the vector, but that moves only the
    // unique_ptrs, so containers returned earlier remain valid until the fixture ends.
    return entries.back().get();
  }
  // A closed 4 × 3 m room of four walls, rebuilt.
  RoomPtr Room4x3(std::vector<WallPtr>* wallsOut = nullptr) {
    // The corners lie on the wall axes, so the inner size is smaller than 4 × 3 by one wall width.
    auto walls = Ring({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    Step();
    Step();
    // The walls are handed over even when no room was found, so a filled list does not mean that
    // the result is non-null.
    if (wallsOut) *wallsOut = walls;
    return floor->Rooms().empty() ? nullptr : floor->Rooms().front();
  }

  RecordingOutline outline;
  RecordingTextureCommands commands;
  AreaEstimator estimator;
  HandlesManager* handles = nullptr;
  VolumeScaleGizmo* scale = nullptr;
  // Declared before entries and therefore destroyed after them, so the data outlives the
  // containers that point to it.
  std::vector<std::unique_ptr<MaterialTexture>> textures;
  std::vector<std::unique_ptr<TextureContainer>> entries;
};

}  // namespace plan_testing
