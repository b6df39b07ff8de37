/*
 * Lets a room be saved and restored with its camera, views, catalogs, user and loading view under
 * a test's control. TestRoom builds the room, the fakes return fixed answers and keep what they
 * are given, and Provide makes a fake reachable through its Provider. Because Provide passes on a
 * bare pointer, a fake has to outlive its guard.
 */
#pragma once
// A room manager with a room, four walls and two slabs whose surfaces carry material containers,
// and fakes of every service the room record is written from and restored into.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "scene/ProjectRecordServices.h"
#include "scene/RoomManager.h"
#include "scene/materials/IFirstMaterialContainer.h"
#include "scene/materials/MaterialContainer.h"

namespace room_record_testing {

using namespace DuduverudIzeriv;

// The surface component of a wall or slab: one material container.
class FakeSurface : public engine::Component, public IFirstMaterialContainer {
 public:
  // Held by value, so the pointer from GetFirstMaterial is valid only as long as this component
  // and must not be deleted.
  MaterialContainer mc;
  MaterialContainer* GetFirstMaterial() override { return &mc; }
};

class TestRoom : public RoomManager {
 public:
  std::vector<engine::Handle<engine::SceneObject>> walls;
  int updateWallsCalls = 0;

  void CreateRoom() override {
    // A second call while the room exists does nothing; otherwise four more walls would be
    // appended and the indexes would no longer match one wall each.
    if (room.Exists()) return;
    RoomArea* area = engine::SceneObject::Create("RoomArea")->AddComponent<RoomArea>();
    area->Init(height, length, width, &GetTransform(), false, wallWidth);
    room = area;
    for (const char* name : {"Forward", "Left", "Back", "Right"}) walls.emplace_back(Surface(name));
    floor = Surface("Floor");
    roof = Surface("Roof");
  }
  std::vector<engine::SceneObject*> WallObjects() const override {
    std::vector<engine::SceneObject*> out;
    for (const auto& w : walls) out.push_back(w.Get());
    return out;
  }
  void UpdateWalls(const engine::Bounds&, float) override { ++updateWallsCalls; }
  // Index 0 is Forward, 1 Left, 2 Back and 3 Right, the order in which CreateRoom adds them. The
  // index is not checked, and CreateRoom must have run first.
  MaterialContainer& WallMaterial(int i) const { return walls[i]->GetComponent<FakeSurface>()->mc; }
  MaterialContainer& FloorMaterial() const { return floor->GetComponent<FakeSurface>()->mc; }

 private:
  static engine::SceneObject* Surface(const char* name) {
    engine::SceneObject* go = engine::SceneObject::Create(name);
    go->AddComponent<FakeSurface>();
    return go;
  }
};

struct FakeCamera : IRoomCameraRecord {
  // When set, SerializeCamera throws instead of returning a record, which lets a test drive the
  // failure path.
  bool fail = false;
  // Stays empty until a camera is restored, so a test can tell no restore from a restore with
  // default values.
  std::optional<Serialization::CameraData> restored;
  std::optional<Serialization::CameraData> SerializeCamera() override {
    if (fail) throw std::runtime_error("camera broke");
    Serialization::CameraData d;
    d.isOrthographic = false;
    d.position = {1, 2, 3};
    d.desiredDistance = 7;
    return d;
  }
  void DeserializeCamera(const Serialization::CameraData& d) override { restored = d; }
};

struct FakeViews : ISavedViewsRecord {
  Serialization::CameraPositionsData views;
  std::optional<Serialization::CameraPositionsData> restored;
  std::optional<Serialization::CameraPositionsData> SerializeViews() override { return views; }
  void DeserializeViews(const Serialization::CameraPositionsData& d) override { restored = d; }
};

struct FakePlanSettings : IPlanRecordSettings {
  // The getters and setters share these fields, so a test can set them before saving and read them
  // after restoring.
  bool ground = false, whitePlane = true, ceil = true;
  bool GroundIsActive() const override { return ground; }
  bool WhitePlaneIsActive() const override { return whitePlane; }
  bool CeilShadowsActive() const override { return ceil; }
  void SetGroundActive(bool v) override { ground = v; }
  void SetWhitePlaneActive(bool v) override { whitePlane = v; }
  void SetCeilShadows(bool v) override { ceil = v; }
};

struct FakeUser : IProjectUser {
  std::optional<std::string> UserID() const override { return std::string("user-42"); }
  std::optional<std::string> CompanyName() const override { return std::string("Мебель"); }
  std::string DeviceUniqueIdentifier() const override { return "device-7"; }
};

struct FakeCatalogs : IProjectCatalogs {
  bool replace = true;
  std::string company = "Мебель";
  std::vector<std::function<void()>> pending;  // continuations handed over, called by the test
  bool ReplaceCatalogsAutomaticly() const override { return replace; }
  void GetProjectCatalogs() override {}
  std::vector<LoadCatalog> CurrentFurnitureCatalogs() const override {
    LoadCatalog c;
    c.name = "Кухни";
    c.id = 12;
    c.path = "kitchens.json";
    return {c};
  }
  std::vector<LoadCatalog> CurrentTexturesCatalogs() const override { return {}; }
  std::string CompanyName() const override { return company; }
  void SetCompanyName(const std::string& name) override { company = name; }
  // Only the continuation is kept; the catalog lists and the company name are dropped, so company
  // does not change here. Whatever waits for the catalogs goes on only when the test calls the
  // stored function.
  void SetLoadedProjectCatalogs(const std::vector<LoadCatalog>&, const std::vector<LoadCatalog>&, const std::string&,
                                std::function<void()> callback) override {
    pending.push_back(std::move(callback));
  }
};

struct FakeLoadingView : IProjectLoadingView {
  std::vector<std::string> calls;
  void ShowStartLoading(float alpha, bool block) override {
    // to_string writes six decimals and the first four characters are kept, so 0.5 with blocking
    // is recorded as "show 0.50 block". Further digits are cut off, not rounded.
    calls.push_back("show " + std::to_string(alpha).substr(0, 4) + (block ? " block" : ""));
  }
  void HideStartLoading() override { calls.push_back("hide"); }
  void ShowLoadFailed(const std::string& message) override { calls.push_back("failed " + message); }
};

// Hands the fakes to the providers while it lives.
template <class I>
class Provide {
 public:
  explicit Provide(I* service) {
    Provider<I>::Set([service]() -> I* { return service; });
  }
  // Clears the provider instead of restoring an earlier one, so two guards for the same interface
  // must not be nested: the inner one would leave the outer without its service.
  ~Provide() { Provider<I>::Set(nullptr); }
  // A copy would clear the provider on its own destruction while the first guard still lives.
  Provide(const Provide&) = delete;
  Provide& operator=(const Provide&) = delete;
};

}  // namespace room_record_testing
