/*
 * Draws the pictures of the sensor badges in code and assembles the badges as scene objects to be
 * cloned later. The pictures are plain functions over coordinates: a disk and a colour wheel
 * shared by the badges, and a sign chosen by look id and rasterised with soft edges.
 * BuildSensorViewTemplates runs BuildBadge for a look, then adds the parts which that view needs
 * (arrows, wheel, rings), and then registers the object with the manager. The extras come second
 * because they hang on the view's transform and, for the wheel, on the Container that BuildBadge
 * has set. LookSignTexture reuses the same sign drawing for callers outside the badges and keeps
 * its own cache.
 */
#include "smarthome/ui/SensorViewTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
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
#include "ui/catalog/ItemSpriteLoader.h"

namespace DuduverudIzeriv {

namespace {

constexpr float kBadge = 56;         // the disk, canvas units
// At rest a badge is 56 * 0.004 = 0.224 world units across.
constexpr float kBadgeScale = 0.004f;  // world units per canvas unit at rest
constexpr int kDiskPixels = 96;
const engine::Color kLabelInk(0.12f, 0.14f, 0.18f, 1);

engine::ui::RectTransform& Place(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 pivot,
                                 engine::Vector2 at, engine::Vector2 size) {
  // The object must already carry a RectTransform, as the result is used without a check. Both
  // anchors go to one point, so the size delta is the real size and not a difference from the
  // parent's.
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
  // Half the side, 48: both the disk's radius and its centre. Pixels are sampled at their middles,
  // hence the 0.5 added to x and y below.
  const float r = kDiskPixels * 0.5f;
  for (int y = 0; y < kDiskPixels; ++y)
    for (int x = 0; x < kDiskPixels; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      const float d = std::sqrt(dx * dx + dy * dy);
      // The edge fades over the last pixel: a distance of 47.5 gives 0.5, 47 or less is opaque,
      // and the corners, about 67 away, come out clear.
      const float alpha = std::clamp(r - d, 0.0f, 1.0f);
      engine::Color c(1, 1, 1, alpha);
      if (wheel) {
        // atan2 gives -pi to pi, so the quotient runs from -0.5 to 0.5, and negative turns are
        // moved up by one: -0.25 becomes 0.75.
        float hue = std::atan2(dy, dx) / (2 * engine::Mathf::kPI);
        if (hue < 0) hue += 1;
        // Outside the circle d / r exceeds 1, so saturation is capped. The conversion replaces the
        // whole colour, which is why alpha is set again after it.
        c = engine::Color::HSVToRGB(hue, std::min(1.0f, d / r), 1);
        c.a = alpha;
      }
      texture->SetPixel(x, y, c);
    }
  texture->Apply();
  return engine::ui::Sprite::Create(engine::Handle<engine::Object>(texture), {kDiskPixels, kDiskPixels},
                                    engine::Rect(0, 0, kDiskPixels, kDiskPixels));
}

// Both pictures are drawn when the struct is constructed, so one instance is made per build and
// handed to the helpers by reference.
struct Sprites {
  std::shared_ptr<engine::ui::Sprite> disk = DiskSprite(false);
  std::shared_ptr<engine::ui::Sprite> wheel = DiskSprite(true);
};

// The look's own picture on the disk until the device's icon comes: a dark sign drawn from a few
// shapes, each given by its signed distance (inside positive) in units of half the picture.
using Shape = std::function<float(float, float)>;

float Circle(float x, float y, float cx, float cy, float r) { return r - std::hypot(x - cx, y - cy); }
// A band of width w centred on radius r. With r 0.55 and w 0.16 it covers distances from 0.47 to
// 0.63.
float Ring(float x, float y, float cx, float cy, float r, float w) {
  return w / 2 - std::fabs(std::hypot(x - cx, y - cy) - r);
}
// hw and hh are half sizes. Past a corner the value is not the true distance, but its sign is
// still right.
float Box(float x, float y, float cx, float cy, float hw, float hh) {
  return std::min(hw - std::fabs(x - cx), hh - std::fabs(y - cy));
}
float Segment(float x, float y, float ax, float ay, float bx, float by, float w) {
  const float dx = bx - ax, dy = by - ay;
  // The place of the nearest point along the segment, held to 0..1 so that the ends come out
  // round. The two ends must differ, otherwise this divides by zero.
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return w / 2 - std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// Shapes are combined by their distances: max joins two, min keeps their overlap, and a negated
// one cuts a hole. An unknown look gives an empty function, which callers must test before
// calling.
Shape SignOf(std::string_view look) {
  if (look == kLookControl)  // a power sign
    return [](float x, float y) {
      // The ring is opened at the top by answering -1, well outside, for the strip 0.48 wide above
      // the middle. The stroke then stands in that gap.
      const float ring = (std::fabs(x) < 0.24f && y > 0) ? -1.0f : Ring(x, y, 0, -0.05f, 0.55f, 0.16f);
      return std::max(ring, Segment(x, y, 0, 0.05f, 0, 0.72f, 0.16f));
    };
  if (look == kLookRgb)  // a bulb
    return [](float x, float y) { return std::max(Circle(x, y, 0, 0.18f, 0.5f), Box(x, y, 0, -0.5f, 0.22f, 0.2f)); };
  if (look == kLookAlert)  // a drop
    return [](float x, float y) {
      // The half width shrinks from 0.45 at y = -0.2, where it meets the circle's full width, to
      // zero at the tip, y = 0.8.
      const float cone = std::min(0.45f * (0.8f - y) / 1.0f - std::fabs(x), y + 0.2f);
      return std::max(Circle(x, y, 0, -0.2f, 0.45f), std::min(cone, 0.8f - y));
    };
  if (look == kLookData)  // a thermometer
    return [](float x, float y) { return std::max(Box(x, y, 0, 0.18f, 0.12f, 0.52f), Circle(x, y, 0, -0.45f, 0.26f)); };
  if (look == kLookHub)  // a node linked to three others
    return [](float x, float y) {
      float d = Circle(x, y, 0, 0, 0.22f);
      // Angles of 90, 210 and 330 degrees in radians, so the outer nodes stand a third of a turn
      // apart.
      for (float a : {1.5708f, 3.6652f, 5.7596f}) {
        const float px = 0.62f * std::cos(a), py = 0.62f * std::sin(a);
        d = std::max({d, Circle(x, y, px, py, 0.15f), Segment(x, y, 0, 0, px, py, 0.09f)});
      }
      return d;
    };
  if (look == kLookOpenClose)  // a door with its knob
    return [](float x, float y) {
      // Taking the absolute distance to the box turns it into an outline reaching 0.06 to either
      // side of the edge.
      return std::max(0.06f - std::fabs(Box(x, y, 0, 0, 0.4f, 0.7f)), Circle(x, y, 0.2f, 0, 0.08f));
    };
  if (look == kLookMotion)  // waves going out from a point
    return [](float x, float y) {
      // Positive in a wedge that opens towards positive x from the point at -0.5. It trims the two
      // full rings to arcs.
      const float cone = (x + 0.5f) - std::fabs(y) * 0.9f;
      const float waves = std::max(Ring(x, y, -0.5f, 0, 0.5f, 0.13f), Ring(x, y, -0.5f, 0, 0.9f, 0.13f));
      return std::max(Circle(x, y, -0.5f, 0, 0.16f), std::min(waves, cone));
    };
  if (look == kLookCamera)  // a camera's body with its lens and its eye cone
    return [](float x, float y) {
      // The negated circle punches the lens out of the body as a clear hole.
      const float body = std::min(Box(x, y, -0.15f, 0, 0.5f, 0.34f), -Circle(x, y, -0.15f, 0, 0.17f));
      // The cone starts at x = 0.38, just past the body's edge at 0.35, and widens from a half
      // height of 0.12 to about 0.37 at x = 0.8.
      const float cone = std::min({x - 0.38f, 0.8f - x, 0.12f + (x - 0.38f) * 0.6f - std::fabs(y)});
      return std::max(body, cone);
    };
  return {};
}

// The shape must not be empty, as calling an empty function throws. Each call makes a new texture;
// sharing is up to the caller.
engine::Texture2D* SignTexture(const Shape& shape) {
  constexpr int kPixels = 64;
  engine::Texture2D* texture = engine::Texture2D::Create(kPixels, kPixels, engine::TextureFormat::RGBA32, false);
  const float half = kPixels * 0.5f;
  for (int y = 0; y < kPixels; ++y)
    for (int x = 0; x < kPixels; ++x) {
      // Pixel middles are mapped to -1..1: column 0 gives (0.5 - 32) / 32, about -0.98.
      const float d = shape((x + 0.5f - half) / half, (y + 0.5f - half) / half);
      // d * half turns the distance back into pixels, and 0.5 centres the fade on the outline: on
      // the edge alpha is 0.5, half a pixel in it is 1, half a pixel out it is 0.
      texture->SetPixel(x, y, engine::Color(0.2f, 0.23f, 0.28f, std::clamp(d * half + 0.5f, 0.0f, 1.0f)));
    }
  texture->Apply();
  return texture;
}

engine::ui::Text& AddText(engine::SceneObject& parent, const char* name, const std::string& text, int size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  auto* rt = o.GetComponent<engine::ui::RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  // With the anchors stretched over the parent this is a difference: the text box is 8 units
  // narrower than its parent and just as high.
  rt->SetSizeDelta({-8, 0});
  auto* t = o.AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->SetColor(kLabelInk);
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  t->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  // Labels take no pointer hits, so a press on the sign of an arrow is not caught by its text.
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
  // Stays inactive, as it serves as the prefab for the view's values and is not a label to be
  // shown itself.
  o.SetActive(false);
  return o;
}

// The holder of the labels, right of the disk, a column from the top.
engine::ui::RectTransform& BuildHolder(engine::SceneObject& badge, const char* name, engine::Vector2 at) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &badge.GetTransform());
  // Room for four labels: each is 24 high and followed by the spacing of 2, hence 4 * 26 = 104.
  engine::ui::RectTransform& rt = Place(o, {1, 1}, {0, 1}, at, {150, 4 * 26});
  auto* column = o.AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 2;
  column->childForceExpandHeight = false;
  // The column places the labels but leaves their heights alone, so a label keeps the height its
  // own rectangle has.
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
  icon->SetRaycastTarget(false);
  // The look's sign until the device's own icon arrives (none on the extra parameter's badge,
  // whose icon is its furniture's).
  if (const Shape sign = SignOf(look)) {
    icon->SetTexture(engine::Handle<engine::Object>(SignTexture(sign)), {64, 64});
  } else {
    icon->SetEnabled(false);  // shown once a texture arrives
  }
  auto* iconLoader = iconObject.AddComponent<ItemSpriteLoader>();

  engine::SceneObject& valuePrefab = BuildValueLabel(root);
  engine::ui::RectTransform& container = BuildHolder(root, "Container", {6, -4});

  // The view is added after the parts it points to, and its fields are filled before the
  // controller joins the same object.
  auto* view = root.AddComponent<View>();
  view->background = disk;
  view->icon = icon;
  view->iconLoader = iconLoader;
  view->canvasGroup = group;
  view->Container = &container;
  view->SensorValuePrefab = valuePrefab.GetComponent<SensorValueParamView>();
  view->_scale = {kBadgeScale, kBadgeScale, kBadgeScale};
  root.GetTransform().SetLocalScale(view->_scale);  // its size at rest from the first frame on
  view->m_fCamProjectDist = 4;
  // With the default void no controller is added here, and the caller attaches one itself.
  if constexpr (!std::is_void_v<Controller>) root.AddComponent<Controller>();
  return *view;
}

void AddArrows(ControlSensorView& view) {
  engine::SceneObject& arrows = engine::ui::CreateUIObject("Arrows", &view.GetTransform());
  // The box is 112 high, so the buttons at its two ends span 32 to 56 from the centre and leave a
  // gap of 4 to the disk, whose edge is at 28.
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
  // Runs last, once both buttons exist and changeValueArrows points to their parent.
  view.WireArrows();
}

void AddWheel(RGBSensorView& view, const Sprites& sprites) {
  engine::SceneObject& wheel = engine::ui::CreateUIObject("ColorWheel", &view.GetTransform());
  Place(wheel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kBadge * 2.2f, kBadge * 2.2f});
  auto* image = wheel.AddComponent<engine::ui::Image>();
  image->SetSprite(sprites.wheel);
  wheel.SetActive(false);
  view.RGBimage = image;
  // The labels' column made by BuildBadge, so Container must be set before the wheel is added.
  view.RootTextPanel = &view.Container->GetSceneObject();
}

void AddRings(AlertSensorView& view, const Sprites& sprites) {
  auto* rings = view.GetSceneObject().AddComponent<SensorAlertAnimation>();
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& ring = engine::ui::CreateUIObject("Ring", &view.GetTransform());
    ring.GetTransform().SetSiblingIndex(0);  // behind the disk
    // The rings start with no size and inactive, with the animation's list and target size set up
    // for them below.
    Place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* image = ring.AddComponent<engine::ui::Image>();
    image->SetSprite(sprites.disk);
    image->SetColor(engine::Color(1, 0, 0, 0.35f));
    image->SetRaycastTarget(false);
    ring.SetActive(false);
    rings->Circles.emplace_back(ring.GetComponent<engine::ui::RectTransform>());
  }
  // Three times the disk: 168 canvas units.
  rings->_targetSize = {kBadge * 3, kBadge * 3};
}

}  // namespace

void BuildSensorViewTemplates(SensorsViewManager& manager, engine::SceneObject& holder) {
  // Done first, so that the templates are assembled under an inactive parent.
  holder.SetActive(false);
  const Sprites sprites;
  // The list gets the badge's scene object, not the view, and is filled in the order of the calls
  // below.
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
  // The hub has the wheel object like the RGB badge, but its colour support starts switched off.
  hub.RGBsupported = false;
  keep(hub);
  // Contact, motion and camera badges reuse the alert view with its rings; the controller and the
  // sign set them apart.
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
  // BuildBadge was given no controller type here, so the parameter's one is added by hand. This
  // badge goes to ParamViewPrefab and stays out of the list of looks.
  param.GetSceneObject().AddComponent<SensorParamController>();
  AddWheel(param, sprites);
  manager.ParamViewPrefab = &param.GetSceneObject();
}

engine::Texture2D* LookSignTexture(const std::string& look) {
  // The handles do not keep the textures alive, so an entry can outlive its texture. Exists tells
  // the two cases apart, and a dead entry is overwritten with a fresh texture below.
  static std::map<std::string, engine::Handle<engine::Texture2D>, std::less<>> made;
  if (auto found = made.find(look); found != made.end() && found->second.Exists()) return found->second.Get();
  const Shape sign = SignOf(look);
  // Nothing is stored for a look without a sign, so the map grows by known looks alone.
  if (!sign) return nullptr;
  engine::Texture2D* texture = SignTexture(sign);
  made[look] = texture;
  return texture;
}

}  // namespace DuduverudIzeriv
