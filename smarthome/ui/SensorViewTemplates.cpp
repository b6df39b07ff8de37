#include "smarthome/ui/SensorViewTemplates.h"

#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "smarthome/devices/HubSensorController.h"
#include "smarthome/devices/MotionSensorController.h"
#include "smarthome/devices/SensorKindControllers.h"
#include "smarthome/ui/AlertSensorView.h"
#include "smarthome/ui/ControlSensorView.h"
#include "smarthome/ui/SensorValueParamView.h"
#include "smarthome/ui/SensorsViewManager.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kBadge = 56;         // the disk, canvas units
constexpr float kBadgeScale = 0.004f;  // world units per canvas unit at rest
constexpr int kDiskPixels = 96;
const engine::Color kLabelInk(0.12f, 0.14f, 0.18f, 1);

engine::ui::RectTransform& Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot,
                                 engine::Vector2 at, engine::Vector2 size) {
  auto* rt = o.GetComponent<engine::ui::RectTransform>();
  rt->SetAnchorMin(anchor);
  rt->SetAnchorMax(anchor);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition(at);
  rt->SetSizeDelta(size);
  return *rt;
}

// A white disk with a soft edge, or a colour wheel (hue round, saturation outwards).
std::shared_ptr<engine::ui::Sprite> DiskSprite(bool wheel) {
  engine::Texture2D* texture = engine::Texture2D::Create(kDiskPixels, kDiskPixels, engine::TextureFormat::RGBA32, false);
  const float r = kDiskPixels * 0.5f;
  for (int y = 0; y < kDiskPixels; ++y)
    for (int x = 0; x < kDiskPixels; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float alpha = std::clamp(r - d, 0.0f, 1.0f);
      engine::Color c(1, 1, 1, alpha);
      if (wheel) {
        float hue = std::atan2(dy, dx) / (2 * engine::Mathf::kPI);
        if (hue < 0) hue += 1;
        c = engine::Color::HSVToRGB(hue, std::min(1.0f, d / r), 1);
        c.a = alpha;
      }
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), {kDiskPixels, kDiskPixels},
                                    engine::Rect(0, 0, kDiskPixels, kDiskPixels));
}

struct Sprites {
  std::shared_ptr<engine::ui::Sprite> disk = DiskSprite(false);
  std::shared_ptr<engine::ui::Sprite> wheel = DiskSprite(true);
};

engine::ui::Text& AddText(engine::SceneObject& parent, const char* name, const std::string& text, int size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rt = o.GetComponent<engine::ui::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({-8, 0});
  auto* t = o.AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->SetColor(kLabelInk);
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  t->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  t->SetRaycastTarget(false);
  return *t;
}

// The value label: a light plate with the value's text; its size follows the text.
engine::SceneObject& BuildValueLabel(engine::SceneObject& parent) {
  engine::SceneObject& o = engine::ui::CreateUIObject("ValueTemplate", &parent.GetTransform());
  Place(o, {0, 1}, {0, 1}, {0, 0}, {150, 24});
  auto* plate = o.AddComponent<engine::ui::Image>();
  plate->SetColor(engine::Color(1, 1, 1, 0.92f));
  plate->SetRaycastTarget(false);
  auto* label = o.AddComponent<SensorValueParamView>();
  label->Background = plate;
  label->Text = &AddText(o, "Text", "", 15);
  o.SetActive(false);
  return o;
}

// The holder of the labels, right of the disk, a column from the top.
engine::ui::RectTransform& BuildHolder(engine::SceneObject& badge, const char* name, engine::Vector2 at) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &badge.GetTransform());
  engine::ui::RectTransform& rt = Place(o, {1, 1}, {0, 1}, at, {150, 4 * 26});
  auto* column = o.AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 2;
  column->childForceExpandHeight = false;
  column->childControlHeight = false;
  column->childAlignment = engine::ui::TextAnchor::UpperLeft;
  return rt;
}

// The badge of a look with the controller of its kind (none for the parameter badge).
template <class View, class Controller = void>
View& BuildBadge(engine::SceneObject& holder, const std::string& look, const Sprites& sprites) {
  engine::SceneObject& root = engine::ui::CreateUIObject(look, &holder.GetTransform());
  Place(root, {0, 0}, {0.5f, 0.5f}, {0, 0}, {kBadge, kBadge});
  root.AddComponent<engine::ui::Canvas>()->SetRenderMode(engine::ui::RenderMode::WorldSpace);
  auto* group = root.AddComponent<engine::ui::CanvasGroup>();

  engine::SceneObject& back = engine::ui::CreateUIObject("Background", &root.GetTransform());
  auto* backRt = back.GetComponent<engine::ui::RectTransform>();
  backRt->SetAnchorMin({0, 0});
  backRt->SetAnchorMax({1, 1});
  backRt->SetSizeDelta({0, 0});
  auto* disk = back.AddComponent<engine::ui::Image>();
  disk->SetSprite(sprites.disk);

  engine::SceneObject& iconObject = engine::ui::CreateUIObject("Icon", &root.GetTransform());
  Place(iconObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBadge - 16, kBadge - 16});
  auto* icon = iconObject.AddComponent<engine::ui::RawImage>();
  icon->SetEnabled(false);  // shown once a texture arrives
  icon->SetRaycastTarget(false);

  engine::SceneObject& valuePrefab = BuildValueLabel(root);
  engine::ui::RectTransform& container = BuildHolder(root, "Container", {6, -4});

  auto* view = root.AddComponent<View>();
  view->background = disk;
  view->icon = icon;
  view->canvasGroup = group;
  view->Container = &container;
  view->SensorValuePrefab = valuePrefab.GetComponent<SensorValueParamView>();
  view->_scale = {kBadgeScale, kBadgeScale, kBadgeScale};
  root.GetTransform().SetLocalScale(view->_scale);  // its size at rest from the first frame on
  view->m_fCamProjectDist = 4;
  if constexpr (!std::is_void_v<Controller>) root.AddComponent<Controller>();
  return *view;
}

void AddArrows(ControlSensorView& view) {
  engine::SceneObject& arrows = engine::ui::CreateUIObject("Arrows", &view.GetTransform());
  Place(arrows, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBadge, kBadge + 56});
  for (int up = 0; up < 2; ++up) {
    engine::SceneObject& b = engine::ui::CreateUIObject(up ? "Up" : "Down", &arrows.GetTransform());
    Place(b, {0.5f, up ? 1.0f : 0.0f}, {0.5f, up ? 1.0f : 0.0f}, {0, 0}, {32, 24});
    b.AddComponent<engine::ui::Image>()->SetColor(engine::Color(1, 1, 1, 0.92f));
    AddText(b, "Text", up ? "+" : "−", 18);
    b.AddComponent<engine::ui::Button>();
  }
  arrows.SetActive(false);
  view.changeValueArrows = &arrows;
  view.WireArrows();
}

void AddWheel(RGBSensorView& view, const Sprites& sprites) {
  engine::SceneObject& wheel = engine::ui::CreateUIObject("ColorWheel", &view.GetTransform());
  Place(wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBadge * 2.2f, kBadge * 2.2f});
  auto* image = wheel.AddComponent<engine::ui::Image>();
  image->SetSprite(sprites.wheel);
  wheel.SetActive(false);
  view.RGBimage = image;
  view.RootTextPanel = &view.Container->GetSceneObject();
}

void AddRings(AlertSensorView& view, const Sprites& sprites) {
  auto* rings = view.GetSceneObject().AddComponent<SensorAlertAnimation>();
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& ring = engine::ui::CreateUIObject("Ring", &view.GetTransform());
    ring.GetTransform().SetSiblingIndex(0);  // behind the disk
    Place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* image = ring.AddComponent<engine::ui::Image>();
    image->SetSprite(sprites.disk);
    image->SetColor(engine::Color(1, 0, 0, 0.35f));
    image->SetRaycastTarget(false);
    ring.SetActive(false);
    rings->Circles.emplace_back(ring.GetComponent<engine::ui::RectTransform>());
  }
  rings->_targetSize = {kBadge * 3, kBadge * 3};
}

}  // namespace

void BuildSensorViewTemplates(SensorsViewManager& manager, engine::SceneObject& holder) {
  holder.SetActive(false);
  const Sprites sprites;
  auto keep = [&manager](SensorView& view) { manager.sensorsPrefabs.emplace_back(&view.GetSceneObject()); };
  AlertSensorView& alert = BuildBadge<AlertSensorView, AlertSensorController>(holder, kLookAlert, sprites);
  AddRings(alert, sprites);
  keep(alert);
  ControlSensorView& control = BuildBadge<ControlSensorView, ControlSensorController>(holder, kLookControl, sprites);
  AddArrows(control);
  keep(control);
  keep(BuildBadge<DataSensorView, DataSensorController>(holder, kLookData, sprites));
  RGBSensorView& rgb = BuildBadge<RGBSensorView, RGBSensorController>(holder, kLookRgb, sprites);
  AddArrows(rgb);
  AddWheel(rgb, sprites);
  keep(rgb);
  HubSensorView& hub = BuildBadge<HubSensorView, HubSensorController>(holder, kLookHub, sprites);
  AddWheel(hub, sprites);
  hub.RGBsupported = false;
  keep(hub);
  AlertSensorView& contact = BuildBadge<AlertSensorView, OpenCloseSensorController>(holder, kLookOpenClose, sprites);
  AddRings(contact, sprites);
  keep(contact);
  AlertSensorView& motion = BuildBadge<AlertSensorView, MotionSensorController>(holder, kLookMotion, sprites);
  AddRings(motion, sprites);
  keep(motion);
  AlertSensorView& camera = BuildBadge<AlertSensorView, CameraSensorController>(holder, kLookCamera, sprites);
  AddRings(camera, sprites);
  keep(camera);
  RGBSensorView& param = BuildBadge<RGBSensorView>(holder, "ParamView", sprites);
  param.GetSceneObject().AddComponent<SensorParamController>();
  AddWheel(param, sprites);
  manager.ParamViewPrefab = &param.GetSceneObject();
}

}  // namespace DuduverudIzeriv
