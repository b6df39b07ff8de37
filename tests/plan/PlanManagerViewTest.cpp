/*
 * Checks what the plan manager shows and hands on: the 2D and 3D views, editing modes, ceilings,
 * wall culling, substrate, file export, the render scene and the ceiling light. The fixture's host
 * stands in for the surrounding program: it supplies the camera and the drawing state, and notes
 * the calls made to it by name in host.calls, so a test can compare their order. Tests clear that
 * list to look at one action alone. The view mode, the ceiling shadow flag, the ceiling light and
 * the exporter provider are static, so they are shared by all manager objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/ISceneFileExport.h"
#include "core/base/Provider.h"
#include "engine/core/Paths.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "plan/PlanNode.h"
#include "plan/PlanRoom.h"
#include "plan/PlanRoomMono.h"
#include "plan/PlanWall.h"
#include "plan/PlanWallMono.h"
#include "plan/PlanWallsRaycastDisabler.h"
#include "tests/plan/PlanManagerFixture.h"
#include "tests/support/TempDir.h"

namespace plan_testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class PlanManagerView : public PlanManagerFixture {
 protected:
  PlanManagerView() { manager->CreateRoom(); }
  // Gives the position of the first such call. A call that was not made gets the size of the list,
  // which is greater than any real position, so it cannot pass as the earlier one in a comparison.
  std::size_t IndexOf(const std::string& call) const {
    return static_cast<std::size_t>(std::find(host.calls.begin(), host.calls.end(), call) - host.calls.begin());
  }
  // Looks at the first room of the first floor, and a room with no scene object yet counts as
  // having no ceiling shown.
  bool CeilingShown() const {
    PlanRoomMono* mono = FirstFloor()->Rooms().front()->RoomMono();
    return mono && mono->Ceil().GO()->ActiveSelf();
  }
  // The wall of the first floor whose nodes both lie at plan y.
  std::shared_ptr<PlanArea::Wall> WallAtY(float y) const {
    // Exact comparison works because the default room's corners lie at plus and minus 2.5, which a
    // float holds exactly. Plan y is world z, so -2.5 picks the southern wall, the one nearest a
    // camera placed at a lower z.
    for (const auto& w : FirstFloor()->Walls())
      if (w->N1()->Position().y == y && w->N2()->Position().y == y) return w;
    return nullptr;
  }
};

TEST_F(PlanManagerView, TheThreeDViewShowsTwelveButtonsAndTheTwoDViewElevenInOrder) {
  std::vector<PlanViewMode> switched;
  manager->onSwitchViewMode.Add([&](PlanViewMode m) { switched.push_back(m); });
  manager->Set3dMode();
  EXPECT_EQ(PlanManager::currentViewMode, PlanViewMode::_3D);
  EXPECT_EQ(host.buttons, (std::vector<std::string>{"WireframeMode", "PriceButton", "SubstrateButton", "CameraButton",
                                                    "LightSettingsButton", "ScreenShot", "CurrentProjectButton",
                                                    "CurrentComplexObject", "EnableEditWalls", "SensorsButton",
                                                    "ProjectMenuButton", "RulerButton"}));
  // These pairs form one chain: camera, plan UI mode, top panel buttons, light, restored lights,
  // and last the tab.
  EXPECT_LT(IndexOf("Set3dCamera"), IndexOf("ui.mode0"));
  EXPECT_LT(IndexOf("ui.mode0"), IndexOf("top.buttons"));
  EXPECT_LT(IndexOf("top.buttons"), IndexOf("light3d"));
  EXPECT_LT(IndexOf("light3d"), IndexOf("lights.restored"));
  EXPECT_LT(IndexOf("lights.restored"), IndexOf("top.3dtab"));

  host.calls.clear();
  manager->Set2dMode();
  EXPECT_EQ(PlanManager::currentViewMode, PlanViewMode::_2D);
  std::vector<std::string> expected = PlanManager::TopPanelButtons3d();
  // The 2D panel is the 3D list without the camera button, twelve less one, in the same order.
  expected.erase(std::find(expected.begin(), expected.end(), "CameraButton"));
  EXPECT_EQ(host.buttons, expected);
  // First person mode is left before anything else in the switch to 2D, and the tab is marked when
  // all the rest is done.
  EXPECT_EQ(host.calls.front(), "DisableFPSMode");
  EXPECT_LT(IndexOf("Set2dCamera"), IndexOf("ui.buttons"));
  EXPECT_LT(IndexOf("top.buttons"), IndexOf("planbottom.show"));
  EXPECT_LT(IndexOf("light2d"), IndexOf("lights.cached"));
  EXPECT_EQ(host.calls.back(), "top.2dtab");
  EXPECT_EQ(switched, (std::vector<PlanViewMode>{PlanViewMode::_3D, PlanViewMode::_2D}));
}

// Follows one height through both views. The 0.6 set in 2D is not remembered, so entering 3D
// brings back 1. After 0.3 is set in 3D, a reset goes to 1 and a revert returns to 0.3.
TEST_F(PlanManagerView, TheCullHeightIsCachedAndRestoredOnlyInTheThreeDView) {
  std::vector<float> heights;
  manager->onUpdateCameraHeight.Add([&](float h) { heights.push_back(h); });
  manager->Set2dMode();
  manager->SetCullCameraHeight(0.6f);
  manager->ResetCullCameraHeight();  // 2D: nothing
  EXPECT_FLOAT_EQ(manager->cullCameraHeight, 0.6f);
  manager->Set3dMode();  // takes the cached height (1 at start)
  EXPECT_FLOAT_EQ(manager->cullCameraHeight, 1.0f);
  manager->SetCullCameraHeight(0.3f);
  manager->ResetCullCameraHeight();
  EXPECT_FLOAT_EQ(manager->cullCameraHeight, 1.0f);
  manager->RevertCullCameraHeight();
  EXPECT_FLOAT_EQ(manager->cullCameraHeight, 0.3f);
  // Five events for six calls that could change the height: the reset made in 2D raised none.
  EXPECT_EQ(heights, (std::vector<float>{0.6f, 1.0f, 0.3f, 1.0f, 0.3f}));
}

TEST_F(PlanManagerView, SwitchingToAnEditingModeFromThreeDGoesToTwoDFirst) {
  manager->Set3dMode();
  host.calls.clear();
  manager->SwitchWallsEditMode(1);
  EXPECT_EQ(PlanManager::currentViewMode, PlanViewMode::_2D);
  // The editing mode is applied after the whole switch to 2D. Applied earlier it would be lost,
  // since changing the view sets a plan UI mode of its own.
  EXPECT_EQ(host.calls.back(), "ui.mode1");
  // Going from 3D to an editing mode marks the 2D tab twice within this one call.
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "top.2dtab"), 2);
  // Already in 2D: only the mode changes.
  host.calls.clear();
  manager->SwitchWallsEditMode(0);
  EXPECT_EQ(host.calls, std::vector<std::string>{"ui.mode0"});
}

TEST_F(PlanManagerView, WallDrawingBlocksTheCameraEachFrameAndAModeSwitchFreesIt) {
  host.camera = Vector3(0, 10, 0);
  host.wallDrawing = true;
  Step();
  Step();
  // The camera is blocked anew in each frame while a wall is drawn, so two steps leave two calls.
  // Releasing it is left to the mode switch below.
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "camera.off"), 2);
  host.wallDrawing = false;
  // Raised through the host's event, as if the plan UI had changed its mode. The manager reacts by
  // freeing the camera and setting the wall renderers.
  host.modes.Invoke(2);  // substrate editing hides the walls
  EXPECT_EQ(host.calls.back(), "camera.on");
  for (const auto& w : FirstFloor()->Walls())
    for (auto* r : w->wallMono->GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      EXPECT_FALSE(r->IsEnabled());
  host.modes.Invoke(0);
  for (const auto& w : FirstFloor()->Walls())
    for (auto* r : w->wallMono->GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(true))
      EXPECT_TRUE(r->IsEnabled());
}

TEST_F(PlanManagerView, CeilingsShowWhileTheCameraIsNotAboveTheFloor) {
  // The floor is 2.7 m high: a camera at 2.0 is under its top and sees the ceiling, while one at
  // 6.0 looks down into the room and must not have it in the way.
  host.camera = Vector3(-5, 2.0f, -5);
  Step();
  EXPECT_TRUE(CeilingShown());
  host.camera = Vector3(-5, 6.0f, -5);
  Step();
  EXPECT_FALSE(CeilingShown());
  EXPECT_FALSE(FirstFloor()->RoofActive());
  // The camera goes back under the ceiling, so height alone would show it. The flag overrules that
  // at the next step.
  manager->forceHideRoof = true;
  host.camera = Vector3(-5, 1.0f, -5);
  Step();
  EXPECT_FALSE(CeilingShown());
  manager->forceHideRoof = false;
  manager->ForceHideRoof(false);
  Step();
  EXPECT_TRUE(CeilingShown());
  // No step follows: hiding through the method acts at once, whereas showing again is checked
  // after a frame.
  manager->ForceHideRoof(true);
  EXPECT_FALSE(CeilingShown());
}

TEST_F(PlanManagerView, WithoutARoomCameraNothingIsSwitchedOrCulled) {
  // The ceilings are switched off by hand first. With no camera given to the host, a step that
  // still worked on them would turn them on again.
  FirstFloor()->SetActiveRoomsCeilings(false);
  Step();
  EXPECT_FALSE(CeilingShown());
  // The time of the last pass still has its starting value, so no culling pass has run.
  EXPECT_EQ(manager->m_fLastCullUpdate, -3.4028235e38f);
}

TEST_F(PlanManagerView, TheWallInFrontOfTheCameraIsCulledAtMostEveryTenthOfASecond) {
  manager->Set3dMode();
  // Has to come after Set3dMode, which puts the cached height of 1 back and would undo a lower one
  // set before it.
  manager->SetCullCameraHeight(0.3f);
  // The room's middle is at world z -5, so the camera stands 10 m south of it. The wall at plan y
  // -2.5 is at world z -7.5, between the camera and the room; the one at 2.5 is behind the room.
  host.camera = Vector3(-5, 8, -15);  // south of the room, looking north
  std::vector<float> passes;
  for (int frame = 0; frame < 40; ++frame) {
    const float before = manager->m_fLastCullUpdate;
    Step(0.016f);
    // A pass leaves no other trace per frame, so it is recognised by the change of its time stamp.
    if (manager->m_fLastCullUpdate != before) passes.push_back(manager->m_fLastCullUpdate);
  }
  // Forty frames of 0.016 s make 0.64 s. A gap of at least 0.1 s takes seven frames, or 0.112 s,
  // which leaves room for more than the four passes asked for.
  ASSERT_GE(passes.size(), 4u);
  // The small allowance takes up the rounding of times added in floats.
  for (std::size_t i = 1; i < passes.size(); ++i) EXPECT_GE(passes[i] - passes[i - 1], 0.1f - 1e-5f);
  ASSERT_NE(WallAtY(-2.5f), nullptr);
  EXPECT_TRUE(FirstFloor()->wallsToCull.Contains(WallAtY(-2.5f)));
  EXPECT_FALSE(FirstFloor()->wallsToCull.Contains(WallAtY(2.5f)));
}

TEST_F(PlanManagerView, PlanUiAndMetricsFollowOnlyInTheTwoDView) {
  manager->Set2dMode();
  host.calls.clear();
  manager->ShowPlanUIAndMetrics();
  // The method names run against the effect: Show hides the plan UI and the metrics, Hide brings
  // both back and then places the UI again. In 3D neither reaches the host.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ui.hide", "metrics.hide"}));
  host.calls.clear();
  manager->HidePlanUIAndMetrics();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"ui.show", "metrics.show", "ui.position"}));
  manager->Set3dMode();
  host.calls.clear();
  manager->ShowPlanUIAndMetrics();
  manager->HidePlanUIAndMetrics();
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(PlanManagerView, TheGroundAndTheWhitePlaneAreSwitchedOnRequest) {
  std::vector<bool> ground;
  manager->onActiveGround.Add([&](bool a) { ground.push_back(a); });
  EXPECT_FALSE(manager->GroundIsActive());
  manager->SwitchGround();
  EXPECT_TRUE(manager->GroundIsActive());
  manager->SetActiveWhitePlane(true);
  EXPECT_TRUE(manager->WhitePlaneIsActive());
  EXPECT_EQ(ground, std::vector<bool>{true});  // only the white plane tells
}

TEST_F(PlanManagerView, ShowingAMissingSubstrateOffersToLoadOne) {
  std::vector<bool> shown;
  manager->onActiveSubstrate.Add([&](bool a) { shown.push_back(a); });
  manager->ShowHideSubstrate(true);
  // Listeners are told false although true was asked for, because there is no substrate to show. A
  // toggle bound to this event therefore goes back to off.
  EXPECT_EQ(shown, std::vector<bool>{false});
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(), "Загрузить прямо сейчас?");
  EXPECT_EQ(alert->GetTitle(), "Необходимо загрузить подложку");
  // The alert is answered from the 3D view, to show that agreeing first goes to 2D and then enters
  // substrate editing, mode 2.
  manager->Set3dMode();
  host.calls.clear();
  alert->PressAffirmative();
  EXPECT_EQ(PlanManager::currentViewMode, PlanViewMode::_2D);
  EXPECT_EQ(host.calls.back(), "ui.mode2");
  // The toggle and the switch raise "hidden" without an alert.
  manager->ShowHideSubstrate();
  manager->SetActiveSubstrateOrCreate(false);
  EXPECT_EQ(shown, (std::vector<bool>{false, false}));
}

TEST_F(PlanManagerView, TheTwoStores) {
  EXPECT_EQ(PlanManager::PlanSaver().MainKey(), "Plans");
  EXPECT_TRUE(PlanManager::PlanSaver().SaveToServer());
  EXPECT_EQ(PlanManager::ComplexObjectsSaver().MainKey(), "ComplexObjs");
  EXPECT_FALSE(PlanManager::ComplexObjectsSaver().SaveToServer());
  // The accessor returns a reference to one shared store, so the addresses are equal on each call.
  EXPECT_EQ(&PlanManager::PlanSaver(), &PlanManager::PlanSaver());
}

// A scene file exporter that records what it is handed and answers as told.
class RecordingExport : public ISceneFileExport {
 public:
  // Names are copied instead of object pointers, so a record stays readable whatever happens to
  // the scene afterwards.
  struct Call {
    std::string format;
    std::vector<std::string> roots;
    std::filesystem::path file;
  };
  std::vector<Call> calls;
  bool succeed = true;
  bool ExportOBJ(const std::vector<engine::SceneObject*>& o, const std::filesystem::path& f, std::string& e) override {
    return Record("obj", o, f, e);
  }
  bool ExportFBX(const std::vector<engine::SceneObject*>& o, const std::filesystem::path& f, std::string& e) override {
    return Record("fbx", o, f, e);
  }

 private:
  // The call is noted before the answer is given, so a refused export is counted too. The error
  // text is written only on refusal, and the manager is expected to pass it on to the user.
  bool Record(const char* format, const std::vector<engine::SceneObject*>& objects, const std::filesystem::path& file,
              std::string& error) {
    Call call{format, {}, file};
    for (const engine::SceneObject* o : objects) call.roots.push_back(o->GetName());
    calls.push_back(call);
    if (!succeed) error = "disk full";
    return succeed;
  }
};

TEST_F(PlanManagerView, ExportsHandTheSceneButTheInterfaceToTheFileExporter) {
  testing_support::TempDir data;
  // Exports are written below the data folder, so it is pointed at a temporary one. The setting is
  // static and is cleared on the last line of the test.
  engine::Paths::SetPersistentDataPath(data.Path());
  RecordingExport exporter;
  Provider<ISceneFileExport>::Set([&exporter]() -> ISceneFileExport* { return &exporter; });
  // One root of each kind: a visible object that must be exported, a canvas that is interface, and
  // an inactive object. The last two must be left out.
  engine::SceneObject::Create("Стол")->AddComponent<engine::MeshRenderer>();
  engine::SceneObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
  engine::SceneObject::Create("Спрятан")->SetActive(false);

  manager->ExportToFBX();
  ASSERT_TRUE(manager->StartExportToOBJ());
  manager->ExportToObj();
  ASSERT_EQ(exporter.calls.size(), 3u);
  const std::vector<std::string> formats{"fbx", "obj", "obj"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(exporter.calls[i].format, formats[i]);
    const auto& roots = exporter.calls[i].roots;
    EXPECT_NE(std::find(roots.begin(), roots.end(), "Стол"), roots.end());
    EXPECT_EQ(std::find(roots.begin(), roots.end(), "Canvas"), roots.end());
    EXPECT_EQ(std::find(roots.begin(), roots.end(), "Спрятан"), roots.end());
  }
  // Without a project name the plan is written as "План" into the data folder's exports.
  EXPECT_EQ(exporter.calls[0].file, data.Path() / "Exports" / "План.fbx");
  EXPECT_EQ(exporter.calls[1].file, data.Path() / "Exports" / "План.obj");
  EXPECT_EQ(manager->lastExportPath, exporter.calls[2].file);
  // Three successful exports have opened no alert, so the one examined next belongs to the refused
  // write.
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr);

  // A refused write is told in an alert and reported as such.
  exporter.succeed = false;
  EXPECT_FALSE(manager->StartExportToOBJ());
  // The path was set by the exports before. A failure empties it, so it never points to a file
  // from an earlier attempt.
  EXPECT_TRUE(manager->lastExportPath.empty());
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  // The message joins the file's name without its folder to the reason given by the exporter.
  EXPECT_EQ(alert->GetBody(), "Не удалось сохранить файл План.obj: disk full");
  EXPECT_EQ(alert->GetTitle(), "Экспорт в OBJ");
  // Closed here, so that the alert found after the next export is a new one.
  alert->PressAffirmative();

  // With no exporter in the program nothing claims success either.
  Provider<ISceneFileExport>::Set({});
  manager->ExportToFBX();
  EXPECT_TRUE(manager->lastExportPath.empty());
  ASSERT_NE(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetTitle(), "Экспорт в FBX");
  engine::Paths::SetPersistentDataPath({});
}

TEST_F(PlanManagerView, TheRenderSceneIsThreeDWithWholeWallsAndShadowedCeilings) {
  auto* disabler = engine::SceneObject::Create("Camera")->AddComponent<PlanWallsRaycastDisabler>();
  // Set beforehand so that SetRenderScene has something to undo: it must clear the permanent flag
  // as well as disable the component.
  disabler->activePermanently = true;
  manager->SetRenderScene();
  EXPECT_FALSE(disabler->activePermanently);
  EXPECT_FALSE(disabler->IsEnabled());  // walls are not hidden in a render
  EXPECT_EQ(PlanManager::currentViewMode, PlanViewMode::_3D);
  EXPECT_FLOAT_EQ(manager->cullCameraHeight, 1.0f);
  EXPECT_TRUE(PlanManager::CeilShadowsActive);
  EXPECT_TRUE(FirstFloor()->CeilShadowsEnabled);
  // The plan UI is hidden after the 3D view, and the 3D light is set last.
  const auto hidden = std::find(host.calls.rbegin(), host.calls.rend(), "ui.hide");
  const auto tab = std::find(host.calls.rbegin(), host.calls.rend(), "top.3dtab");
  // Both searches run from the back of the list, so the smaller iterator is the later call.
  EXPECT_LT(hidden, tab);
  EXPECT_EQ(host.calls.back(), "light3d");
  // The flag is static and would carry ceiling shadows into other tests.
  PlanManager::CeilShadowsActive = false;
}

TEST_F(PlanManagerView, TheCeilingLightIsMadeOnceAndLightsOnlyTheCeilings) {
  manager->CreateLightForCeilings();
  engine::Light* light = PlanArea::s_lightForCeils.Get();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->GetSceneObject().GetName(), "Light");
  // A mask has one bit for each layer: 16 is 1 << 4, which is layer 4, the layer the ceilings are
  // on below. Moving them to another layer means changing both.
  EXPECT_EQ(light->GetCullingMask(), 16);
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1.0f);
  EXPECT_EQ(light->GetTransform().GetLocalPosition(), Vector3(0.0f, -1.0f, 0.0f));
  EXPECT_EQ(FirstFloor()->Rooms().front()->RoomMono()->Ceil().GO()->GetLayer(), 4);
  manager->AddNewFloor();
  // A second request passes 3, yet the existing light is kept as it was, with intensity 1. The
  // ceilings of the floor added since then are on the light's layer too.
  Area()->CreateLightForCeilings(3.0f);
  EXPECT_EQ(PlanArea::s_lightForCeils.Get(), light);
  EXPECT_FLOAT_EQ(light->GetIntensity(), 1.0f);
  EXPECT_EQ(Area()->GetFloorAt(1)->Rooms().front()->RoomMono()->Ceil().GO()->GetLayer(), 4);
  // The light outlives the plan.
  manager->ClearRoom();
  // The light is held by a static handle on the area class and does not hang from the plan's own
  // objects, so clearing the plan leaves it for the next one.
  EXPECT_TRUE(PlanArea::s_lightForCeils.Exists());
}

TEST_F(PlanManagerView, TheCullTestHalvesTheFirstFloorAndAResetRestoresIt) {
  manager->SetCullTest();
  EXPECT_FLOAT_EQ(FirstFloor()->ConstantCullValue(), 0.5f);
  // Values above 1 are brought down to 1, here from 7.
  FirstFloor()->SetConstantCullValue(7.0f);
  EXPECT_FLOAT_EQ(FirstFloor()->ConstantCullValue(), 1.0f);
  // Halved again first, because the value is already 1 and a reset would otherwise have nothing to
  // show.
  manager->SetCullTest();
  Area()->ResetWallsCull();
  EXPECT_FLOAT_EQ(FirstFloor()->ConstantCullValue(), 1.0f);
}

}  // namespace
}  // namespace plan_testing
