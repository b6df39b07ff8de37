#pragma once
// PlanManager: the floor plan of the open project (one PlanArea, a component of the manager's own
// object) and the plan mode's scene state: new plans from a template or as the default 5 × 5 m
// room, floors, the 2D and 3D views, the ceiling switch and the wall culling after all updates,
// substrate, ground and white plane, the navigation mesh, the two local-store savers and the
// immediate-mode drawing helpers of the plan editor. Collaborators above the plan are reached
// through IPlanViewHost (Provider); a missing one is skipped. It is the snapshot undo's entity
// fabric. Lifecycle: OnCreate (instance, undo fabric, plan UI subscription), OnStart (camera
// listeners), OnUpdate (camera blocking while drawing), OnLateUpdate (ceilings and culling),
// OnDestroy (unsubscribes).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/undo/UndoManager.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "plan/IPlanCupboard.h"
#include "plan/IPlanViewHost.h"
#include "plan/PlanArea.h"
#include "plan/PlanViewMode.h"
#include "scene/RoomManager.h"
#include "scene/room/IPlinthMeshSource.h"
#include "scene/store/PlayersPrefsJSONSaver.h"

namespace engine {
class Material;
class NavMeshSurface;
class Transform;
}  // namespace engine

namespace DuduverudIzeriv {

class PlanManager : public RoomManager, public IEntityFabric, public IPlinthMeshSource {
 public:
  /* EVENTS */
  // The new area after creation; null after clearing.
  engine::Event<PlanArea*> onAreaChanged;
  // The area reported that a floor became selected.
  engine::Event<PlanArea::PlanFloor*> onFloorSelected;
  // At the end of CreateRoom().
  engine::Event<> onCreateRoom;
  engine::Event<float> onUpdateCameraHeight;  // every new cull height
  engine::Event<bool> onActiveSubstrate;      // the substrate's visible state
  engine::Event<PlanViewMode> onSwitchViewMode;
  engine::Event<bool> onActiveGround;  // the white plane's new state
  // While a plan project is saved, after the room record is filled: the subsystems above the plan
  // (estimate, dimension lines, notes) write their parts of the record. A failing handler is logged.
  engine::Event<Serialization::PlanAreaData*> onSerializePlanRecord;

  /* SETTINGS */
  static constexpr float CULL_UPDATE_DELAY = 0.1f;  // seconds between two culling passes
  float cullCameraHeightHidden = 0.3f;
  float cullCameraHeightShowed = 1.0f;  // the first-person walk
  bool enableNodeInstancing = true;
  // Floor-scheme JSON texts for new plans; the last one is taken as it is, without the settings.
  std::vector<std::string> roomTemplates;
  int currentTemplate = 0;
  bool diactivateCeilObjectsWithCeil = true;
  float cullCameraHeight = 0.3f;
  engine::Color defaultWallsColor{0, 0, 0, 0};  // alpha 0: template walls keep their colours
  // The plinth profile of new wall sides, set in the scene; none: the built-in profiles.
  engine::Handle<engine::Mesh> defaultPlinthMesh;
  engine::Vector3 defaultPlinthRotation;  // Euler angles, degrees
  engine::Mesh* DefaultPlinthMesh() const override { return defaultPlinthMesh.Get(); }
  engine::Vector3 DefaultPlinthRotation() const override { return defaultPlinthRotation; }
  // The surface that builds the walking mesh; taken from the children at creation when not set.
  engine::Handle<engine::NavMeshSurface> m_navMeshSurf;

  /* STATE */
  engine::Handle<PlanArea> planArea;  // empty before creation and after clearing
  bool forceHideRoof = false;         // while set, the ceilings are left as they are
  float cachedCullCameraHeight = 1.0f;
  float m_fLastCullUpdate = -3.4028235e38f;
  static inline bool CeilShadowsActive = false;
  static inline PlanViewMode currentViewMode = PlanViewMode::_2D;
  static inline engine::Handle<PlanManager> Inst;

  // Local store of plans (main key "Plans", the server allowed) and of saved complex objects
  // ("ComplexObjs", never the server); made on first use.
  static PlayersPrefsJSONSaver& PlanSaver();
  static PlayersPrefsJSONSaver& ComplexObjectsSaver();

  PlanArea* Area() const { return planArea.Get(); }
  RoomArea* Room() const override { return planArea.Get(); }
  bool GroundIsActive() const;
  bool WhitePlaneIsActive() const;
  bool Is2dMode() const { return currentViewMode == PlanViewMode::_2D; }
  bool WallsAO() const { return wallsAO_; }

  /* PLAN CREATION */
  // Makes the plan when there is none (a template or the 5 × 5 m room) and prepares the plan mode.
  void CreateRoom() override;
  // A width × height metre room centred on the plan origin, on the area's first floor.
  static void CreateRoom(PlanArea& area, float width, float height);
  // Loads a floor-scheme template into the own area's first floor; empty text does nothing.
  void CreateRoom(const std::string& templateJson, PlanArea* area);
  // When set, replaces the reading of a floor-scheme text into a floor (tests watch templates).
  static inline std::function<void(PlanArea::PlanFloor&, const std::string&)> s_loadFloorScheme;
  // Loads a floor-scheme text on top of the floor; a text that does not load is logged and adds
  // nothing.
  static void LoadFloorScheme(PlanArea::PlanFloor& floor, const std::string& json);
  void SetRoomTemplate(int templateNumber) { currentTemplate = templateNumber; }
  // The new-project entry of the plan mode.
  virtual void SetRoomTemplateAndCreateRoom(int templateNumber);
  // Clamped to the height restriction, then given to the selected floor.
  void ChangeHeight(float val) override;
  void ChangeWallsWidth(float width) override;
  bool IsWallsWidthDifferent() const;
  // Destroys the plan's objects and floors and raises onAreaChanged(null); guarded.
  void ClearRoom() override;
  // The plan has no box room and so no four walls.
  void CreateWalls(const engine::Bounds& rb, float wallsWidth) override { (void)rb, (void)wallsWidth; }
  void UpdateWalls(const engine::Bounds& rb, float wallsWidth) override { (void)rb, (void)wallsWidth; }

  /* FLOORS */
  // A copy of the top floor; nothing without an area.
  void AddNewFloor();
  // Selects the clamped index; floors below stay visible unless bDisableOthers.
  void SelectFloor(int index, bool bDisableOthers);
  // The last floor is never removed.
  void RemoveFloorAt(int idx);
  void OnFloorModified(PlanArea::PlanFloor* floor, int idx, FloorModifyAction fma);

  /* VIEW */
  virtual void Set2dMode();
  virtual void Set3dMode();
  void SwitchWallsEditMode(int id);
  void SetRenderScene();
  // The plan UI's mode switch: 0 edit nodes, 1 draw walls, 2 edit substrate.
  void OnSwitchMode(int id);
  void BlockCmaera(bool block);
  void SetActivePlanUI(bool active);
  // In the 2D view only: true hides the plan UI and the walls' metrics, false shows them.
  void SetActivePlanUIAndMetrics(bool active);
  void ShowPlanUIAndMetrics() { SetActivePlanUIAndMetrics(true); }
  void HidePlanUIAndMetrics() { SetActivePlanUIAndMetrics(false); }
  static const std::vector<std::string>& TopPanelButtons3d();
  static const std::vector<std::string>& TopPanelButtons2d();

  /* CULLING, CEILINGS AND LIGHTS */
  void SetCullCameraHeight(float height);
  void ResetCullCameraHeight();
  void RevertCullCameraHeight();
  void ForceHideRoof(bool hide);
  void UpdateWallsCull(PlanArea::PlanFloor& floor);
  void UpdateActiveCeiling(const engine::Transform& roomTrs, const engine::Bounds& roomBounds);
  void SetActiveCeiling(bool active);
  void SetActiveCeilShadow(bool active);
  void TestActivateCeilShadows() { SetActiveCeilShadow(true); }
  // The area's ceiling light at intensity 1; nothing without an area.
  void CreateLightForCeilings();
  // The first floor's walls cut to half their height.
  void SetCullTest();
  // Every live wall side of every room switches its ambient occlusion.
  virtual void UpdateWallsAO(bool enableAO);

  /* SUBSTRATE, GROUND, WHITE PLANE, GRID */
  void ShowHideSubstrate(bool show);
  void ShowHideSubstrate();
  void SetActiveSubstrateOrCreate(bool active);
  void OnUpdateSubstrateActive(bool active) { onActiveSubstrate.Invoke(active); }
  void SetActiveGround(bool active);
  void SwitchGround();
  void SetActiveWhitePlane(bool active);
  void SetActiveGrid();
  void SetActiveGrid(bool active);
  void InitGLGrid(const engine::Vector2& position, const engine::Vector2& size);

  /* NAVIGATION MESH */
  // False without a surface; otherwise the surface builds the walking mesh from the objects
  // below it only, and the answer is true.
  bool UpdatePlanNavmesh();

  /* WARDROBE EDITING IN THE PLAN */
  // Follows `cupboard` (a component implementing IPlanCupboard; null stops following): it is
  // moved up or down at once and at every bounds change so that it stands on its floor's level.
  void SetupCupboardEditor(engine::Component* cupboard);
  void OnCupboardBoundChange();
  void DestroyCupboardEvents();
  engine::Handle<engine::Component> lastCupboardArea;

  /* STORAGE */
  // False when the store refused the project.
  virtual bool SaveCurrentRoomToPlayersPrefs(const std::string& roomName, bool takeScreenshot, bool isAutoSave,
                                             int scrWidth, int scrHeight);
  void LoadRoomFromPlayersPrefs(const std::string& roomName) override;
  void LoadRoomFromPlayersPrefsByLink(const std::string& link) override;
  void LoadRoomByRenderId(const std::string& renderId) override;
  void LoadRoomByPanoramaId(const std::string& panoramaId) override;
  // Loads roomName when it is the open project's title and the plan was not restored yet.
  void LoadRoomIfNotLoaded(const std::string& roomName);
  std::string GetCurrentProjectName() const;

  /* EXPORTS */
  // The scene as a 3D file in the exports folder (UtilsFiles::ExportFilePath of the project's
  // name, "План" without one): every root object of the active scene but the interface's
  // canvases, through the scene file exporter. A toast names the file; a failure is logged and
  // shown in an alert.
  void ExportToFBX();
  void ExportToObj();
  // The OBJ export itself; false when nothing was written.
  bool StartExportToOBJ();
  // The file the last export wrote; empty when it wrote none.
  std::filesystem::path lastExportPath;

  /* DRAWING, immediate mode (call from a camera's render callback) */
  static void DrawGL(const engine::Transform* trs, const std::function<void()>& drawAction, const engine::Color& color,
                     engine::Material* mat);
  static void DrawGLWalls(const engine::Transform* trs, const std::vector<std::shared_ptr<PlanArea::Wall>>& walls,
                          const engine::Color& color, engine::Material* mat);
  void DrawGLLineLocal(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Color& col, float z);
  void DrawGLLineLocalSwapYZ(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Color& col, float y);
  // The outline of a band 2·width wide around the segment; nothing for a segment below 1e-5.
  void DrawGlWireLineLocalSwapYZ(const engine::Vector2& p1, const engine::Vector2& p2, float width,
                                 const engine::Color& col, float y);

  /* RECORDS */
  // The room record of the plan area, with the parts written by onSerializePlanRecord.
  std::shared_ptr<Serialization::BoxAreaData> Serialize() override;

  /* IEntityFabric */
  engine::Object* EntityFabric() const override { return planArea.Get(); }

 protected:
  // A plan project reads as a PlanAreaData, the older node form upgraded; a record whose floor
  // schemes do not hold together throws ProjectRecordRejected with the reason.
  std::shared_ptr<Serialization::RoomAreaData> ReadRecord(const std::string& json) override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void CreateArea(float height, float wallsWidth);
  void AdaptTemplate(float height, float wallsWidth, float settingsWidth, float settingsLength, bool settingsGiven);
  bool SubstrateHasPicture() const;
  void EnsureMaterials();

  bool wallsAO_ = false;
  engine::Subscription modeSwitch_;  // to the plan UI's mode switch
  engine::Subscription cupboardBounds_;  // to the followed wardrobe's bounds changes
};

}  // namespace DuduverudIzeriv
