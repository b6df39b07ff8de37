#include "projects/BakedPlanWindowBuilder.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plan/PlanManager.h"
#include "projects/BakedPlanController.h"
#include "projects/BakedPlanRecords.h"
#include "projects/BakedPlanView.h"
#include "projects/BakingHttpClient.h"
#include "projects/BakingHttpServer.h"
#include "projects/PlanLightBaker.h"
#include "projects/RoomManagerNetController.h"
#include "ui/toolkit/LabelledButton.h"
#include "ui/toolkit/PopupPanel.h"

namespace DuduverudIzeriv {

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr Vector2 kTile{220, 200};

SceneObject& Box(SceneObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                 Vector2 offsetMax) {
  SceneObject& o = engine::ui::CreateUIObject(name, &parent.GetTransform());
  RectTransform* r = RectTransform::Of(o);
  r->SetAnchorMin(anchorMin);
  r->SetAnchorMax(anchorMax);
  r->SetOffsetMin(offsetMin);
  r->SetOffsetMax(offsetMax);
  return o;
}

engine::ui::Text& Label(SceneObject& parent, const char* name, const std::string& text, int size) {
  SceneObject& o = Box(parent, name, {0, 0}, {1, 1}, {8, 0}, {-8, 0});
  auto* t = o.AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  t->SetColor(engine::Color(0.1f, 0.1f, 0.1f, 1));
  t->SetRaycastTarget(false);
  return *t;
}

SceneObject& TopButton(SceneObject& window, const char* label, Vector2 at, Vector2 anchor) {
  SceneObject& o = CreateLabelledButton(window, label, at, anchor);
  RectTransform::Of(o)->SetPivot(anchor);
  return o;
}

// A labelled button that stays pressed while on.
engine::ui::Toggle& PlatformToggle(SceneObject& window, const char* label, Vector2 at, bool on) {
  return AddPressedFace(TopButton(window, label, at, {0, 1}), on);
}

void BuildTile(SceneObject& holder, BakedPlanView& view) {
  SceneObject& tile = engine::ui::CreateUIObject("BakedPlanViewItem", &holder.GetTransform());
  RectTransform::Of(tile)->SetSizeDelta(kTile);
  tile.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.97f, 0.97f, 0.97f, 1));
  auto* item = tile.AddComponent<BakedPlanViewItem>();
  item->selectButton = tile.AddComponent<engine::ui::Button>();
  SceneObject& icon = Box(tile, "Icon", {0, 0}, {1, 1}, {8, 44}, {-8, -8});
  item->icon = icon.AddComponent<engine::ui::RawImage>();
  item->icon->SetRaycastTarget(false);
  SceneObject& title = Box(tile, "Title", {0, 0}, {1, 0}, {0, 4}, {0, 40});
  item->title = &Label(title, "Text", "", 18);
  SceneObject& remove = CreateLabelledButton(tile, "Удалить", {-6, -6}, {1, 1});
  RectTransform::Of(remove)->SetPivot({1, 1});
  item->deleteButton = remove.AddComponent<engine::ui::Button>();
  tile.SetActive(false);
  view.bakedPlanViewItem = &tile;
}

}  // namespace

BakedPlanWindow BuildBakedPlanWindow(SceneObject& managers, const BakingOptions& options) {
  SceneObject& canvasObject = engine::ui::CreateUIObject("BakedPlanCanvas", nullptr);
  canvasObject.AddComponent<engine::ui::Canvas>()->SetSortingOrder(12);
  SceneObject& window = Box(canvasObject, "BakedPlanWindow", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // Built inactive: its first showing asks for the list.
  window.SetActive(false);
  window.AddComponent<engine::ui::Image>()->SetColor(engine::Color(0.9f, 0.91f, 0.93f, 1));
  auto* view = window.AddComponent<BakedPlanView>();
  SceneObject& heading = Box(window, "Heading", {0, 1}, {0, 1}, {20, -60}, {420, -16});
  Label(heading, "Text", "Статичные сцены", 24);

  const engine::Handle<BakedPlanView> viewHandle(view);
  auto bind = [viewHandle](SceneObject& o, void (BakedPlanView::*action)()) {
    o.AddComponent<engine::ui::Button>()->onClick.AddListener([viewHandle, action] {
      if (viewHandle.Exists()) (viewHandle.Get()->*action)();
    });
  };
  SceneObject& order = TopButton(window, "Заказать статичную сцену", {20, -76}, {0, 1});
  bind(order, &BakedPlanView::OnStartBaking);
  view->bakePlanButton = &order;
  SceneObject& cancel = TopButton(window, "Отменить", {20, -76}, {0, 1});
  bind(cancel, &BakedPlanView::OnCancelBaking);
  view->cancelBakePlanButton = &cancel;
  view->SetActiveBakePlanButton();
  SceneObject& refresh = TopButton(window, "Обновить", {-140, -16}, {1, 1});
  bind(refresh, &BakedPlanView::OnUpdateBakedPlans);

  // The platforms; the build's own is on at first.
  const char* labels[] = {"Windows", "Android", "iOS", "Web"};
  engine::Handle<engine::ui::Toggle>* fields[] = {&view->windowsPlatform, &view->androidPlatform, &view->iosPlatform,
                                                  &view->webPlatform};
  for (int i = 0; i < 4; ++i) {
    engine::ui::Toggle& toggle = PlatformToggle(window, labels[i], {20.0f + 130.0f * static_cast<float>(i), -124}, i == 1);
    *fields[i] = &toggle;
    const engine::Handle<engine::ui::Toggle> self(&toggle);
    toggle.onValueChanged.AddListener([viewHandle, self](bool on) {
      if (self.Exists() && self->graphic.Exists()) self->graphic->SetEnabled(on);
      if (viewHandle.Exists()) viewHandle->OnUpdatePlatformList();
    });
  }

  SceneObject& area = Box(window, "BakedPlans", {0, 0}, {1, 1}, {20, 20}, {-20, -180});
  auto* grid = area.AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = kTile;
  grid->spacing = {16, 16};
  view->container = &area.GetTransform();
  SceneObject& holder = Box(window, "Templates", {0, 0}, {0, 0}, {0, 0}, kTile);
  holder.SetActive(false);
  BuildTile(holder, *view);

  auto* popup = canvasObject.AddComponent<PopupPanel>();
  popup->panel = &window;
  SceneObject& close = TopButton(window, "Закрыть", {-20, -16}, {1, 1});
  const engine::Handle<PopupPanel> popupHandle(popup);
  close.AddComponent<engine::ui::Button>()->onClick.AddListener([popupHandle] {
    if (popupHandle.Exists()) popupHandle->Hide();
  });

  auto* model = managers.AddComponent<BakedPlanModel>();
  auto* client = managers.AddComponent<BakingHttpClient>();
  if (!options.serverUrl.empty()) client->m_sServerURL = options.serverUrl;
  client->m_secret = options.secret;
  auto* controller = managers.AddComponent<BakedPlanController>();
  controller->bakedPlanView = view;
  controller->bakedPlanModel = model;
  controller->bakingHttpClient = client;
  controller->roomManagerNetController = managers.GetComponent<RoomManagerNetController>();
  controller->pmgr = PlanManager::Inst;
  return {controller, popup};
}

BakingHttpServer* InstallBakingHost(const BakingOptions& options) {
  if (!options.host) return nullptr;
  // Made inactive, so that the listener opens (at its creation step) with these settings.
  SceneObject& host = *SceneObject::Create("BakingHost");
  host.SetActive(false);
  auto* server = host.AddComponent<BakingHttpServer>();
  server->m_iPort = options.port;
  server->m_secret = options.secret;
  server->m_sPeerRoot = options.peerRoot;
  // The host's own bake, unless the program was handed another before the scene was built.
  if (!BakingHttpServer::s_bakeInEditorAction) BakingHttpServer::s_bakeInEditorAction = &PlanLightBaker::BakeIntoDataFolder;
  auto peer = std::make_shared<EditorP2PClient>();
  peer->m_iPort = options.peerPort;
  if (peer->Open()) server->m_editorP2P = std::move(peer);
  host.SetActive(true);
  if (server->IsListening())
    engine::Log::Info("[BakingHttpServer] Listening on port " + std::to_string(server->Port()));
  else
    engine::Log::Error("[BakingHttpServer] Not listening: no bake request can come in");
  return server;
}

}  // namespace DuduverudIzeriv
