#include "core/app/RoomModeInstaller.h"

#include <string>

#include "core/app/ProjectManager.h"
#include "core/app/RoomProjectManager.h"
#include "core/app/SingleRoomFraming.h"
#include "core/base/StartScene.h"
#include "editor/RoomTestGUI.h"
#include "editor/RoomWallsPanel.h"
#include "editor/RoomsPanel.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/editor/ColorPickerPanel.h"
#include "materials/editor/CustomMaterialItem.h"
#include "materials/editor/CustomMaterialsPanel.h"
#include "plan/PlanManager.h"
#include "scene/RoomManager.h"
#include "ui/panels/BottomPanelManager.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/toolkit/AddValueToInput.h"
#include "ui/toolkit/FormControls.h"
#include "views/RoomCamera.h"

namespace DuduverudIzeriv {

namespace {

const engine::Color kRoomPanel(1, 1, 1, 0.96f), kRoomField(0.95f, 0.96f, 0.98f, 1), kRoomInk(0.12f, 0.12f, 0.14f, 1);

engine::SceneObject& RoomButton(engine::SceneObject& parent, const char* name, const std::string& caption,
                                engine::Vector2 at, engine::Vector2 size) {
  engine::SceneObject& o = form::Block(parent, name, at, size);
  o.AddComponent<engine::ui::Image>()->SetColor(kRoomField);
  form::Label(o, "Text", caption, {0, 0}, size, 14, kRoomInk, engine::ui::TextAnchor::MiddleCenter);
  o.AddComponent<engine::ui::Button>();
  return o;
}

// A caption with its number input beside it, in metres, and its − / + buttons, which step the
// number by 10 cm and end the field's edit as a typed value does.
engine::ui::InputField& RoomSizeRow(engine::SceneObject& panel, const char* name, const std::string& caption, float y) {
  engine::SceneObject& row = form::Block(panel, name, {12, y}, {230, 30});
  form::Label(row, "Caption", caption, {0, 0}, {62, 30}, 14, kRoomInk);
  engine::SceneObject& box = form::Block(row, "Input", {64, 0}, {82, 30});
  box.AddComponent<engine::ui::Image>()->SetColor(kRoomField);
  auto* field = box.AddComponent<engine::ui::InputField>();
  field->textComponent = &form::Label(box, "Text", "", {6, 0}, {70, 30}, 14, kRoomInk);
  const struct {
    const char* name;
    const char* sign;
    float x, step;
  } steps[] = {{"Minus", "−", 150, -0.1f}, {"Plus", "+", 178, 0.1f}};
  for (const auto& s : steps) {
    engine::SceneObject& button = RoomButton(row, s.name, s.sign, {s.x, 3}, {24, 24});
    auto* modifier = button.AddComponent<ButtonInputValueModifire>();
    modifier->input = field;
    modifier->step = s.step;
    const engine::Handle<ButtonInputValueModifire> bound(modifier);
    button.GetComponent<engine::ui::Button>()->onClick.AddListener([bound] {
      if (bound.Exists()) bound->ChangeValue();
    });
  }
  form::Label(row, "Units", "м", {208, 0}, {22, 30}, 14, kRoomInk);
  return *field;
}


// One material editor of the walls panel: its caption and a «Цвет» button with the surface's
// colour as a swatch; the colour window takes the changes.
CustomMaterialsPanel& SurfaceRow(engine::SceneObject& parent, const char* name, const std::string& caption, float y,
                                 ColorPickerPanel* colors, TexturesItemsPanel* textures) {
  engine::SceneObject& row = form::Block(parent, name, {0, y}, {150, 30});
  form::Label(row, "Caption", caption, {0, 0}, {56, 30}, 14, kRoomInk);
  auto* panel = row.AddComponent<CustomMaterialsPanel>();
  auto* item = row.AddComponent<CustomMaterialItem>();
  panel->materialItem = item;
  panel->colorPicker = colors;
  panel->texturePicker = textures;
  item->colorPicker = colors;
  item->texturePicker = textures;
  engine::SceneObject& button = RoomButton(row, "Color", "Цвет", {58, 0}, {90, 30});
  engine::SceneObject& swatch = form::Block(button, "Swatch", {66, 6}, {18, 18});
  item->color = swatch.AddComponent<engine::ui::Image>();
  item->color->SetRaycastTarget(false);
  const engine::Handle<CustomMaterialItem> bound(item);
  button.GetComponent<engine::ui::Button>()->onClick.AddListener([bound] {
    if (bound.Exists() && bound->currentMaterial.Exists()) bound->SelectColor();
  });
  return *panel;
}

// The plan's material for a surface, or a plain one of `color` when the plan has none.
engine::Material* SurfaceMaterial(const char* name, engine::Material* planMaterial, const engine::Color& color) {
  if (planMaterial) return planMaterial;
  engine::Material* made = engine::Material::Create(engine::Shader::Find("Standard"));
  made->SetName(name);
  made->SetColor(color);
  return made;
}

// The room's manager beside the plan's, hidden; its walls and floor start with the plan's
// materials, and the camera starts in the room's near corner looking in.
RoomManager& CreateSingleRoom(PlanManager& plan) {
  engine::SceneObject& object = *engine::SceneObject::Create("SingleRoomManager");
  object.SetActive(false);
  auto* room = object.AddComponent<RoomManager>();
  room->height = 2.7f;
  room->width = 4;
  room->length = 5;
  room->roofMaterial = SurfaceMaterial("SingleRoomCeiling", plan.roofMaterial.Get(), engine::Color(0.97f, 0.97f, 0.96f, 1));
  room->floorMaterial = SurfaceMaterial("SingleRoomFloor", plan.floorMaterial.Get(), engine::Color(0.72f, 0.56f, 0.4f, 1));
  room->wallsMaterial = SurfaceMaterial("SingleRoomWalls", plan.wallsMaterial.Get(), engine::Color(0.93f, 0.91f, 0.86f, 1));
  room->plinthMaterial = SurfaceMaterial("SingleRoomPlinth", plan.plinthMaterial.Get(), engine::Color(0.98f, 0.98f, 0.98f, 1));
  engine::SceneObject& start = *engine::SceneObject::Create("SingleRoomCamera");
  start.GetTransform().SetParent(&object.GetTransform(), false);
  start.GetTransform().SetLocalPosition({0.4f, 1.6f, 0.4f});
  room->cameraPosition = &start.GetTransform();
  object.AddComponent<SingleRoomFraming>()->room = room;
  return *room;
}

// The room camera orbits the point it is turned to: the room's floor is centred there, and the
// camera starts in front of the room and above it.
void StandRoomInView(RoomManager& room) {
  const RoomCamera* rig = RoomCamera::inst();
  const engine::Vector3 centre = rig ? rig->m_targetPosition : engine::Vector3::Zero();
  room.GetTransform().SetPosition({centre.x - room.width / 2, 0, centre.z - room.length / 2});
  if (engine::Transform* start = room.cameraPosition.Get())
    start->SetPosition({centre.x, centre.y + 6, centre.z - 8});
}

// The size panel (left) and the walls panel (right) as one block of the bottom slot.
RoomsPanel* BuildRoomPanels(RoomManager& room) {
  BottomPanelManager* bottom = BottomPanelManager::Instance();
  if (!bottom) return nullptr;
  engine::SceneObject& panelObject = form::Block(bottom->GetSceneObject(), "SingleRoomPanel", {0, 22}, {560, 128});
  panelObject.AddComponent<engine::ui::Image>()->SetColor(kRoomPanel);
  auto* panel = panelObject.AddComponent<RoomsPanel>();
  engine::SceneObject& sizes = form::Block(panelObject, "RoomSettings", {0, 0}, {250, 128});
  panel->roomSettingsPanel = &sizes;
  panel->height = &RoomSizeRow(sizes, "Height", "Высота", 10);
  panel->width = &RoomSizeRow(sizes, "Width", "Ширина", 48);
  panel->length = &RoomSizeRow(sizes, "Length", "Длина", 86);

  engine::SceneObject& wallsObject = form::Block(panelObject, "RoomWallsPanel", {260, 10}, {150, 68});
  auto* walls = wallsObject.AddComponent<RoomWallsPanel>();
  walls->roomManger = &room;
  walls->colorPickerPanel = ColorPickerPanel::inst();
  walls->texturePickerPanel = TexturesItemsPanel::inst();
  walls->wallsMaterials =
      &SurfaceRow(wallsObject, "Walls", "Стены", 0, walls->colorPickerPanel.Get(), walls->texturePickerPanel.Get());
  walls->floorMaterials =
      &SurfaceRow(wallsObject, "Floor", "Пол", 38, walls->colorPickerPanel.Get(), walls->texturePickerPanel.Get());

  engine::SceneObject& back = RoomButton(panelObject, "BackToPlanButton", "К плану", {430, 10}, {116, 30});
  back.GetComponent<engine::ui::Button>()->onClick.AddListener([] {
    if (ProjectManager* modes = ProjectManager::Instance()) modes->ShowPlan();
  });
  panelObject.SetActive(false);
  return panel;
}

}  // namespace

void InstallRoomMode(StartScene& scene, ProjectManager& modes, PlanManager& plan, RoomTestGUI& editor) {
  RoomManager& room = CreateSingleRoom(plan);
  auto* mode = scene.Managers().AddComponent<RoomProjectManager>();
  mode->roomManager = &room;
  mode->roomCamera = RoomCamera::inst();
  mode->roomController = &editor;
  if (RoomsPanel* panel = BuildRoomPanels(room)) mode->roomMenu = &panel->GetSceneObject();
  modes.roomProjectManager = mode;

  // The view menu's row that enters the mode; «К плану» on its panel leaves it.
  if (ShowupMenuConfig* menus = ShowupMenuConfig::Instance())
    if (ShowupMenuConfigGroup* view = menus->GetShowupMenuConfig("ViewButton")) {
      ShowupMenuConfigItem single;
      single.id = "SingleRoomButton";
      single.name = "Одна комната";
      const engine::Handle<RoomManager> shown(&room);
      single.clickedEvent->AddListener([shown] {
        if (shown.Exists()) StandRoomInView(*shown.Get());
        if (ProjectManager* switcher = ProjectManager::Instance()) switcher->ShowRoom();
        // Open from above, as the plan's rooms are in the 3D view, and seen whole.
        if (shown.Exists() && shown->roof.Exists()) shown->roof->SetActive(false);
        if (shown.Exists())
          if (SingleRoomFraming* framing = shown->GetSceneObject().GetComponent<SingleRoomFraming>()) framing->Frame();
      });
      view->items.push_back(std::move(single));
    }
}

}  // namespace DuduverudIzeriv
