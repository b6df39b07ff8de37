#pragma once
// The panorama viewer's UI over the scene: PanoramaUIManager (on a panel inside a canvas) keeps
// an icon (PanoramaIconUI) for every position panorama, placed over the panorama's point, and a
// list entry (PanoramaEntryUI) for every panorama; tapping either activates its panorama, and so
// does keeping an icon at the centre of the screen for more than m_fSelectVrMaxTime seconds
// while the panorama camera is on (gaze selection, for the phone VR viewer).
// Lifecycle: PanoramaUIManager's OnCreate stretches the panel and makes "IconsRoot"; OnStart
// takes its defaults, adds the manager's panoramas and subscribes to its events; OnUpdate runs
// the gaze selection. PanoramaIconUI's OnUpdate places the icon.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "renders/panoramas/Panorama.h"

namespace DuduverudIzeriv::PanoramaSystem {

class PanoramaManager;
class PanoramaUIManager;

// A click on the entry (its picture or name) activates its panorama.
class PanoramaEntryUI : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Handle<engine::ui::Text> m_text;
  engine::Handle<engine::ui::RawImage> m_icon;

  Panorama* Pan() const { return m_pan.Get(); }
  void Init(PanoramaUIManager* manager, Panorama* pan);
  // Bound to the entry's click.
  void ActivatePanorama();
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Handle<PanoramaUIManager> m_manager;
  engine::Handle<Panorama> m_pan;
};

// A click on the icon activates its panorama.
class PanoramaIconUI : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  static constexpr float kOffScreen = -100;

  engine::ui::RectTransform* Trs() const { return engine::ui::RectTransform::Of(GetSceneObject()); }
  Panorama* Pan() const { return m_pan.Get(); }
  void Init(PanoramaUIManager* manager, Panorama* pan);
  // Bound to the icon's click; gaze selection calls it too.
  void ActivatePanorama();
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  // Puts the icon over its panorama's point as the viewing camera sees it now, off screen when
  // the point lies behind that camera (done every frame).
  void Place();

 protected:
  void OnUpdate() override { Place(); }

 private:
  engine::Handle<PanoramaUIManager> m_manager;
  engine::Handle<Panorama> m_pan;
  engine::Handle<engine::ui::Canvas> m_canvas;
};

class PanoramaUIManager : public engine::Component {
 public:
  float m_fSelectVrMaxTime = 5;
  engine::Handle<PanoramaManager> manager;
  engine::Handle<PanoramaIconUI> iconPrefab;
  engine::Handle<PanoramaEntryUI> entryPrefab;
  engine::Handle<engine::ui::LayoutGroup> m_layout;
  engine::Event<> onPanoramaActivate;
  engine::Event<> onPanoramaDeActivate;

  engine::ui::Canvas* Canv() const { return m_canvas.Get(); }
  engine::ui::RectTransform* IconsRoot() const { return m_iconsRoot.Get(); }
  float SelectVrTime() const { return m_fSelectVrTime; }
  PanoramaIconUI* LastSelectedIcon() const { return m_lastSelIcon.Get(); }
  PanoramaEntryUI* GetEntryUI(Panorama* pan) const;

  void DeactivateCurrentPanorama();
  // The camera the icons are placed for: the panorama camera while it is on, else the main
  // camera (looked up once a frame).
  engine::Camera* ViewingCamera();
  PanoramaIconUI* GetIconUI(Panorama* pan) const;
  void SetActiveList(Panorama::PanoramaTypes panType, bool bActive);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void OnPanoramaCreate(Panorama* pan);
  void OnPanoramaRemove(Panorama* pan);
  void OnPanoramaActivate(Panorama* pan);
  void AddIconUI(Panorama* pan);
  void AddEntryUI(Panorama* pan);
  PanoramaIconUI* IconRaycast(engine::Vector2 mousePos) const;

  engine::Handle<engine::ui::RectTransform> m_iconsRoot;
  engine::Handle<engine::ui::Canvas> m_canvas;
  engine::Handle<PanoramaIconUI> m_lastSelIcon;
  float m_fSelectVrTime = 0;
  engine::Handle<Panorama> m_selectedPan;
  std::unordered_map<const Panorama*, engine::Handle<PanoramaIconUI>> m_iconsMap;
  std::unordered_map<const Panorama*, engine::Handle<PanoramaEntryUI>> m_entriesMap;
  engine::Subscription m_create, m_remove, m_activate;
  engine::Handle<engine::Camera> m_mainCamera;
  std::int64_t m_mainCameraFrame = -1;
};

}  // namespace DuduverudIzeriv::PanoramaSystem
