#pragma once
// CupboardManager: the area manager of the wardrobe constructor: creates the editable wardrobe
// body (CupboardArea) under its own transform or under a given one, applies the walls
// configuration, resizes it, keeps the inner dimension lines, watches the sliding doors against
// opening inner objects every 0.1 s of unscaled time (outlining those that reach into a door in
// yellow), saves it to and opens it from the "Cupboards" store, clears it, and bakes saved
// wardrobes into static models (CupboardGeometryBaker hands that to the room objects).
// Lifecycle: OnCreate (store, cover, shared templates, inst), OnEnable/OnDisable (drawing),
// OnLateUpdate (the door watch), OnDestroy (metrics, subscriptions). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "constructors/cupboard/CupboardArea.h"
#include "constructors/cupboard/CupboardCoverManager.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "scene/box/BoxAreaManager.h"
#include "scene/objects/ICupboardGeometryBaker.h"
#include "scene/records/ConstructorRecords.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace engine {
class Camera;
class Material;
class SceneObject;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class IBoundsMetrics;
namespace Boolean {
class BooleanOperator;
}
namespace Cupboard {
class CupboardArea;
class CupboardInnerObject;
namespace Doors {
class CupboardDoorsConstuctor;
}
namespace Legs {
class CupboardLegsConstructor;
}
}  // namespace Cupboard

class CupboardManager : public BoxAreaManager {
 public:
  using WallsConfiguration = Serialization::WallsConfiguration;
  static constexpr float DOOR_CHECK_DELAY = 0.1f;
  static constexpr const char* kStoreKey = "Cupboards";
  static constexpr int kIconSize = 256;

  // One inner dimension line, body space ends in world space.
  struct InnerMetricsLine {
    engine::Vector3 P1, P2;
  };

  CupboardManager();
  ~CupboardManager() override;

  /* SCENE-SET */
  engine::Event<Cupboard::CupboardInnerObject*> onObjIntersectDoor;
  engine::Handle<engine::SceneObject> attachmentPlankPrefab, doorBorderPrefab, railsPrefab;
  engine::Handle<engine::Material> cupboardMaterial, doorMaterial, doorBordersMaterial, mirrowMaterial;
  engine::Handle<CupboardCoverManager> coverManager;  // looked up on the object and its children when not set
  engine::Vector2 heightRestriction{1.5f, 3.0f}, widthRestriction{0.8f, 4.0f}, lengthRestriction{0.4f, 0.9f};
  int maxDoorsAmount = 6;
  bool enableLightProbe = false;

  int furnitureId = 0, catalogId = 0, subcatalogId = 0;
  float wallsWidth = 0.03f;
  float doorsWidth = 0.02f;
  float doorsOffset = 0.03f;
  int startDoorsCount = 3;
  // The estimate's JSON text, filled by the editor before saving.
  std::string estimateData;
  std::function<void(const std::vector<Cupboard::CupboardInnerObject*>&)> onDeserializeComplete;

  // The last manager created.
  static inline engine::Handle<CupboardManager> inst;
  // The wardrobes store ("Cupboards"), made on first use.
  static PlayersPrefsJSONSaver& JsonSaver();
  // Drops the store, so that the next use reads the settings store again (a new start scene).
  static void ResetJsonSaver();
  static engine::SceneObject* AttachmentPlank() { return attachmentPlank.Get(); }
  static engine::SceneObject* DoorBorderPrefab() { return _doorBorderPrefab.Get(); }

  /* THE WARDROBE */
  Cupboard::CupboardArea* GetCupboardArea() const { return cupboardArea.Get(); }
  std::vector<Cupboard::CupboardArea::CupboardWall*> Walls() const;
  // The right box first, then the left box; empty without a wardrobe.
  std::vector<Cupboard::CupboardArea::AdditionalBox*> Boxes() const;
  Cupboard::Legs::CupboardLegsConstructor* Socole() const;
  int DoorsCount() const;
  Cupboard::Doors::CupboardDoorsConstuctor* DoorsConstructor() const;
  // Nothing when a wardrobe exists.
  void CreateCupboard();
  void CreateCupboard(const std::string& cpbName);
  // A wardrobe under `transform`; one that exists is cleared first.
  Cupboard::CupboardArea* CreateCupboard(const std::string& cpbName, engine::Transform* transform, bool loadFromJson,
                                         std::function<void(const std::vector<Cupboard::CupboardInnerObject*>&)>
                                             onDeserialize);
  void SetCatalogInfo(int catalogIdValue, int subcatalogIdValue, int furnitureIdValue);
  // Nothing for the current size.
  void SetSize(float w, float h, float l);
  // The size the next new wardrobe is built at: a catalog item's width, height and depth, each kept
  // within its input's range; a zero or missing one keeps the size held now. The wardrobe open
  // now is not resized.
  void SetNewCupboardSize(float w, float h, float l);
  void SetWidth(float value) { SetSize(value, height, length); }
  void SetHeight(float value) { SetSize(width, value, length); }
  void SetLength(float value) { SetSize(width, height, value); }
  // Walls, boxes and socle for a configuration (0..3); any other value changes none of them. The
  // cover follows in every case.
  void ChangeWallsConfiguration(int config);
  void ShowMetrics(bool show);
  void AddBooleanUpdater(engine::SceneObject* go);
  // False when the store refused the project.
  bool SaveCupboardToPlayersPrefs(const std::string& cpbName, bool takeScreenshot, int scrWidth, int scrHeight);
  void LoadCupboardFromPlayersPrefs(const std::string& cpbName);
  virtual void ClearCupboard();

  /* RECORD AND BAKE */
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;
  // An empty text: the warning "No json data for cupboard". A text that does not read, or no
  // wardrobe: an error. Nothing changes in either case.
  void DeserializeFromJson(const std::string& json) override;
  // A static copy of the saved wardrobe, at the origin; null for text that does not read. Takes the
  // current manager's materials and rails, else the defaults.
  static engine::SceneObject* BakeSerializedCupboardGeometry(const std::string& json);
  static engine::SceneObject* BakeSerializedCupboardGeometry(const Serialization::CupboardAreaData& data);

  /* DIMENSION LINES AND THE DOOR WATCH */
  const std::vector<InnerMetricsLine>& InnerMetrics() const { return innerMetrics_; }
  bool InnerMetricsActive() const { return innerMetricsActive_; }
  void RecalculateInnerMetrics();
  const std::vector<engine::Handle<Cupboard::CupboardInnerObject>>& DoorIntersects() const {
    return m_doorIntersectsCache;
  }
  // One door check now, whatever the time.
  void CheckDoors();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  Cupboard::CupboardArea* NewArea(engine::Transform* under);
  void InitCupboard();
  void SubscribeEvents();
  void DestroyEvents();
  void OnBoundChange();
  void OnInnerUpdate();
  void RecalculateAll();
  void RecalculateMetrics();
  void MetricsRaycast(Cupboard::CupboardInnerObject& po, bool isTop, int& id, float z);
  void UpdateBooleanSize();
  void SetActiveBoxes(bool left, bool right);
  void SetActiveSocle(bool active);
  void SetActiveAdditionals(bool active);
  void Draw(engine::Camera* camera);

  engine::Handle<Cupboard::CupboardArea> cupboardArea;
  engine::Handle<Boolean::BooleanOperator> boolOperator;
  std::vector<engine::Handle<Cupboard::CupboardInnerObject>> m_doorIntersectsCache;
  float m_fLastDoorCheckTime;
  std::shared_ptr<IBoundsMetrics> mainMetrics;
  std::vector<InnerMetricsLine> innerMetrics_;
  bool innerMetricsActive_ = false;
  engine::Subscription boundSub_, innerSub_, render_;

  static inline std::unique_ptr<PlayersPrefsJSONSaver> jsonSaver;
  static inline engine::Handle<engine::SceneObject> attachmentPlank, _doorBorderPrefab;
};

// The room objects' wardrobe bake (ICupboardGeometryBaker), handed in the start scene.
class CupboardGeometryBaker final : public ICupboardGeometryBaker {
 public:
  engine::SceneObject* BakeSerializedCupboardGeometry(const std::string& json) override {
    return CupboardManager::BakeSerializedCupboardGeometry(json);
  }
};

}  // namespace DuduverudIzeriv
