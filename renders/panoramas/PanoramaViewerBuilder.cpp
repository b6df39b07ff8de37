#include "renders/panoramas/PanoramaViewerBuilder.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plan/PlanManager.h"
#include "renders/orders/OctaneComponents.h"
#include "renders/panoramas/PanoramaManager.h"
#include "renders/panoramas/PanoramaUIManager.h"

namespace DuduverudIzeriv::PanoramaSystem {

namespace {

constexpr float kEntryWidth = 300, kEntryHeight = 44;

engine::ui::RectTransform& Placed(engine::SceneObject& o, engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(o);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return *rect;
}

engine::ui::Text& Label(engine::SceneObject& parent, const std::string& text, engine::Vector2 size, int fontSize) {
  auto* label = engine::ui::CreateUIObject("Text", &parent.GetTransform()).AddComponent<engine::ui::Text>();
  engine::ui::RectTransform::Of(label->GetSceneObject())->SetSizeDelta(size);
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleCenter;
  label->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  return *label;
}

engine::ui::Button& TextButton(engine::SceneObject& parent, const char* name, const std::string& text,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  engine::SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  Placed(o, anchor, position, size);
  o.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  Label(o, text, size, 15);
  return *o.AddComponent<engine::ui::Button>();
}

// The icon template: a marker with the panorama sign; a click activates its panorama.
PanoramaIconUI& BuildIconTemplate(engine::SceneObject& holder) {
  engine::SceneObject& icon = engine::ui::CreateUIObject("PanoramaIcon", &holder.GetTransform());
  Placed(icon, {0, 0}, {0, 0}, {44, 44}).SetPivot({0.5f, 0.5f});
  icon.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.15f, 0.45f, 0.85f, 0.9f));
  Label(icon, "360", {44, 44}, 13).SetColor(engine::Color(1, 1, 1, 1));
  return *icon.AddComponent<PanoramaIconUI>();
}

// The list entry template: the picture and the panorama's name; a click activates its panorama.
PanoramaEntryUI& BuildEntryTemplate(engine::SceneObject& holder) {
  engine::SceneObject& entry = engine::ui::CreateUIObject("PanoramaEntry", &holder.GetTransform());
  engine::ui::RectTransform::Of(entry)->SetSizeDelta({kEntryWidth, kEntryHeight});
  entry.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* element = entry.AddComponent<engine::ui::LayoutElement>();
  element->preferredHeight = kEntryHeight;
  element->preferredWidth = kEntryWidth;
  engine::SceneObject& picture = engine::ui::CreateUIObject("Picture", &entry.GetTransform());
  Placed(picture, {0, 0.5f}, {4, 0}, {72, 36}).SetPivot({0, 0.5f});
  auto* raw = picture.AddComponent<engine::ui::RawImage>();
  raw->SetColor(engine::Color(1, 1, 1, 1));
  auto* name = engine::ui::CreateUIObject("Name", &entry.GetTransform()).AddComponent<engine::ui::Text>();
  Placed(name->GetSceneObject(), {0, 0.5f}, {82, 0}, {kEntryWidth - 86, kEntryHeight}).SetPivot({0, 0.5f});
  name->fontSize = 13;
  name->alignment = engine::ui::TextAnchor::MiddleLeft;
  name->SetColor(engine::Color(0.13f, 0.13f, 0.13f, 1));
  auto* component = entry.AddComponent<PanoramaEntryUI>();
  component->m_text = name;
  component->m_icon = raw;
  return *component;
}

}  // namespace

PanoramaManager& BuildPanoramaViewer(engine::SceneObject& managers, engine::SceneObject& canvasObject,
                                     OctaneNetwork::OctaneClient* client) {
  // Set up while inactive, so that its start step sees the settings.
  engine::SceneObject* holder = engine::SceneObject::Create("Panoramas");
  holder->GetTransform().SetParent(&managers.GetTransform(), false);
  holder->SetActive(false);
  auto* manager = holder->AddComponent<PanoramaManager>();
  manager->m_autoCreateRoomPanorama = true;
  manager->m_octaneClient = client;
  holder->SetActive(true);

  if (engine::Camera* main = engine::Camera::GetMain())
    main->GetSceneObject().AddComponent<PanoramaCreator>()->mainCamera = main;

  engine::SceneObject& panel = engine::ui::CreateUIObject("PanoramaUI", &canvasObject.GetTransform());
  panel.SetActive(false);
  auto* ui = panel.AddComponent<PanoramaUIManager>();
  ui->manager = manager;
  // The templates wait hidden in their own holder.
  engine::SceneObject& templates = engine::ui::CreateUIObject("Templates", &panel.GetTransform());
  templates.SetActive(false);
  ui->iconPrefab = &BuildIconTemplate(templates);
  ui->entryPrefab = &BuildEntryTemplate(templates);

  // The list at the bottom middle (the catalog takes the left edge, the view's switches the right
  // corner), above its button; closed until the button opens it.
  engine::SceneObject& list = engine::ui::CreateUIObject("PanoramaList", &panel.GetTransform());
  Placed(list, {0.5f, 0}, {0, 56}, {kEntryWidth + 8, 300});
  list.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.2f, 0.2f, 0.22f, 0.85f));
  auto* layout = list.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 4;
  layout->padding = {4, 4, 4, 4};
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::ui::TextAnchor::UpperLeft;
  // As tall as its entries, growing upwards from above the button.
  list.AddComponent<engine::ui::ContentSizeFitter>()->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  ui->m_layout = layout;
  list.SetActive(false);
  const engine::Handle<engine::SceneObject> listHandle(&list);
  TextButton(panel, "PanoramasButton", "Панорамы", {0.5f, 0}, {0, 10}, {140, 36}).onClick.AddListener([listHandle] {
    if (listHandle.Exists()) listHandle->SetActive(!listHandle->ActiveSelf());
  });

  // Shown while a panorama is, under the toolbar's two rows: the way back to the room.
  engine::ui::Button& close =
      TextButton(panel, "ClosePanorama", "Закрыть панораму", {0.5f, 1}, {0, -110}, {200, 40});
  const engine::Handle<PanoramaUIManager> uiHandle(ui);
  close.onClick.AddListener([uiHandle] {
    if (uiHandle.Exists()) uiHandle->DeactivateCurrentPanorama();
  });
  close.GetSceneObject().SetActive(false);
  const engine::Handle<engine::SceneObject> closeHandle(&close.GetSceneObject());
  // The icons of the other panoramas show inside the viewer; over the room view they would stand
  // on the toolbars wherever the plan's points fall.
  panel.SetActive(true);
  engine::Handle<engine::SceneObject> iconsHandle;
  if (engine::ui::RectTransform* icons = ui->IconsRoot()) {
    iconsHandle = &icons->GetSceneObject();
    icons->GetSceneObject().SetActive(false);
  }
  ui->onPanoramaActivate.Add([closeHandle, listHandle, iconsHandle] {
    if (closeHandle.Exists()) closeHandle->SetActive(true);
    if (listHandle.Exists()) listHandle->SetActive(false);
    if (iconsHandle.Exists()) iconsHandle->SetActive(true);
  });
  ui->onPanoramaDeActivate.Add([closeHandle, iconsHandle] {
    if (closeHandle.Exists()) closeHandle->SetActive(false);
    if (iconsHandle.Exists()) iconsHandle->SetActive(false);
  });
  // Panoramas are a 3D matter: in the plan's 2D views the bottom middle holds the plan's own
  // panel, and the icons would stand over the drawing.
  PlanManager* plan = PlanManager::Inst.Get();
  panel.SetActive(!plan || !plan->Is2dMode());
  if (plan) {
    const engine::Handle<engine::SceneObject> panelHandle(&panel);
    plan->onSwitchViewMode.Add([panelHandle](PlanViewMode mode) {
      if (panelHandle.Exists()) panelHandle->SetActive(mode == PlanViewMode::_3D);
    });
  }
  return *manager;
}

}  // namespace DuduverudIzeriv::PanoramaSystem
