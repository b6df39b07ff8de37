/*
 * Builds the objects of the online mode and joins them through their handles. InstallOnlineScreen
 * creates the network and chat objects, then a canvas on which the local builders place the chat
 * panel, the status button and the online panel. Each builder sets its component's handles before
 * it returns a reference, so the installer only links finished parts. A join or a disconnect then
 * reaches ChatController through NetworkManager and ChatManager, while a click on the status
 * button goes through OnlineUIManager to the online panel.
 */
#include "views/presence/OnlineScreen.h"

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/FormControls.h"
#include "ui/toolkit/LabelledButton.h"
#include "views/NetworkManager.h"
#include "views/presence/CharactersOnlineManager.h"
#include "views/presence/ChatManager.h"
#include "views/presence/ChatPanel.h"
#include "views/presence/NetworkListener.h"
#include "views/presence/OnlineUI.h"

namespace DuduverudIzeriv {

namespace {

const engine::Color kPanel(1, 1, 1, 0.96f), kInk(0.12f, 0.12f, 0.14f, 1), kField(0.95f, 0.96f, 0.98f, 1);
const engine::Color kOnline(0.3f, 0.7f, 0.35f, 1), kOffline(0.62f, 0.64f, 0.68f, 1), kBadge(0.85f, 0.25f, 0.2f, 1);

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const std::string& text, engine::Vector2 at,
                        engine::Vector2 size, int fontSize = 14) {
  engine::SceneObject& o = form::Block(parent, name, at, size);
  auto* label = o.AddComponent<engine::ui::Text>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->alignment = engine::ui::TextAnchor::MiddleLeft;
  label->SetColor(kInk);
  // Labels lie on top of buttons, badges and inputs; as a raycast target the text would catch the
  // pointer before them.
  label->SetRaycastTarget(false);
  return *label;
}

// One message: the sender's name over a coloured bubble with the text (own lines right, others'
// left). The text takes the height of its wrapped lines; the item's size fitter keeps the item as
// high as the name and the text together, and the bubble, stretched down the item under the
// name's row, grows with it.
ChatMessageItem& MessageTemplate(engine::SceneObject& parent) {
  // kTextInset is the gap above and below the text together, so the message starts 2 down in the
  // bubble. For a text 56 high the fitter gets 18 + 56 + 4 = 78, which leaves the bubble 78 - 18 =
  // 60.
  constexpr float kNameHeight = 18, kTextInset = 4;
  engine::SceneObject& item = form::Block(parent, "ChatMessageItem", {0, 0}, {300, 52});
  auto* itemTemplate = item.AddComponent<ChatMessageItem>();
  itemTemplate->myMessageColor = engine::Color(0.82f, 0.9f, 1, 1);
  itemTemplate->otherMessageColor = engine::Color(0.92f, 0.93f, 0.95f, 1);
  itemTemplate->m_userName = &Label(item, "UserName", "", {10, 0}, {280, kNameHeight}, 12);
  engine::SceneObject& bubble = engine::ui::CreateUIObject("Bubble", &item.GetTransform());
  auto* bubbleRect = engine::ui::RectTransform::Of(bubble);
  bubbleRect->SetAnchorMin({0, 0});
  bubbleRect->SetAnchorMax({0, 1});
  bubbleRect->SetPivot({0, 0.5f});
  // The anchors span the item's full height, and the size delta is added to it: an item of 52
  // gives a bubble of 52 - 18 = 34. Around the middle pivot that leaves 9 free at both ends, so
  // the position below moves the bubble down by 9 and all 18 end up on the name's side.
  bubbleRect->SetSizeDelta({240, -kNameHeight});
  bubbleRect->SetAnchoredPosition({10, -kNameHeight / 2});
  itemTemplate->m_messageRect = bubbleRect;
  itemTemplate->m_background = bubble.AddComponent<engine::ui::Image>();
  engine::ui::Text& message = Label(bubble, "Message", "", {8, kTextInset / 2}, {224, 28});
  message.alignment = engine::ui::TextAnchor::UpperLeft;
  message.GetSceneObject().AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  itemTemplate->m_message = &message;
  auto* element = item.AddComponent<engine::ui::LayoutElement>();
  element->minHeight = element->preferredHeight = 52;
  auto* fitter = item.AddComponent<LayoutElementSizeFitter>();
  fitter->layoutElement = element;
  // The bubble is not among the contents: its height is derived from the item's, so counting it
  // would make the item's height depend on itself.
  fitter->contents.emplace_back(engine::ui::RectTransform::Of(itemTemplate->m_userName->GetSceneObject()));
  fitter->contents.emplace_back(engine::ui::RectTransform::Of(message.GetSceneObject()));
  fitter->offset = kTextInset;
  itemTemplate->m_layoutElementSizeFitter = fitter;
  item.SetActive(false);
  return *itemTemplate;
}

ChatPanel& BuildChatPanel(engine::SceneObject& canvas) {
  engine::SceneObject& panelObject = engine::ui::CreateUIObject("ChatPanel", &canvas.GetTransform());
  form::Place(panelObject, {-10, 56}, {320, 300}, {1, 0});
  panelObject.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  auto* panel = panelObject.AddComponent<ChatPanel>();
  // In the panel of 300 the list covers 10 to 250 and the input 256 to 290, which leaves a gap of
  // 6 between them and a margin of 10 at the bottom.
  engine::SceneObject& list = form::Block(panelObject, "Messages", {10, 10}, {300, 240});
  auto* layout = list.AddComponent<engine::ui::VerticalLayoutGroup>();
  layout->spacing = 4;
  // The messages' heights are their layout elements' (each kept by its size fitter).
  layout->childControlWidth = false;
  layout->childControlHeight = true;
  layout->childForceExpandWidth = layout->childForceExpandHeight = false;
  panel->m_container = engine::ui::RectTransform::Of(list);
  // The template hangs below the panel and not below the list, so the list's layout group has only
  // real messages to arrange.
  panel->itemTemplate = &MessageTemplate(panelObject);
  engine::SceneObject& input = form::Block(panelObject, "ChatInput", {10, 256}, {300, 34});
  input.AddComponent<engine::ui::Image>()->SetColor(kField);
  auto* field = input.AddComponent<engine::ui::InputField>();
  field->textComponent = &Label(input, "Text", "", {6, 0}, {288, 34});
  panel->m_chatInput = field;
  panelObject.SetActive(false);
  return *panel;
}

// The status button: its face takes the online or offline colour, the red badge the unread count.
OnlineStatusButton& BuildStatusButton(engine::SceneObject& canvas) {
  engine::SceneObject& object = CreateLabelledButton(canvas, "Онлайн", {160, 10});
  object.SetName("OnlineStatusButton");
  engine::ui::RectTransform::Of(object)->SetPivot({0, 0});
  auto* button = object.AddComponent<OnlineStatusButton>();
  engine::ui::Image* face = object.GetComponent<engine::ui::Image>();
  if (!face) face = object.AddComponent<engine::ui::Image>();
  button->targetButton = face;
  button->onlineColor = kOnline;
  button->oflineColor = kOffline;
  engine::SceneObject& badge = engine::ui::CreateUIObject("Notify", &object.GetTransform());
  form::Place(badge, {-4, -4}, {20, 20}, {1, 1});
  auto* icon = badge.AddComponent<engine::ui::Image>();
  icon->SetColor(kBadge);
  icon->SetRaycastTarget(false);
  button->notifyIcon = icon;
  engine::ui::Text& count = Label(badge, "Count", "0", {0, 0}, {20, 20}, 12);
  count.alignment = engine::ui::TextAnchor::MiddleCenter;
  count.SetColor(engine::Color::White());
  button->notifyText = &count;
  // Both calls work through the handles set above and skip missing ones, so they have to come
  // last. They give the starting state: counter 0, badge hidden, offline colour.
  button->SetNotifyCounter(0);
  button->SetActiveOnlineMode(false);
  return *button;
}

// The online panel: a window over the room that tells the state of the connection.
OnlinePanel& BuildOnlinePanel(engine::SceneObject& canvas) {
  engine::SceneObject& holder = engine::ui::CreateUIObject("OnlinePanel", &canvas.GetTransform());
  // The component sits on the holder, which stays active, and only the window below it is hidden.
  // On the window itself it would become inactive together with it.
  auto* popup = holder.AddComponent<OnlinePanel>();
  engine::SceneObject& window = engine::ui::CreateUIObject("Window", &holder.GetTransform());
  form::Place(window, {0, 0}, {360, 150}, {0.5f, 0.5f});
  engine::ui::RectTransform::Of(window)->SetPivot({0.5f, 0.5f});
  window.AddComponent<engine::ui::Image>()->SetColor(kPanel);
  Label(window, "Title", "Онлайн", {20, 14}, {320, 28}, 18);
  Label(window, "Status", "Нет подключения", {20, 50}, {320, 28});
  CreateCornerCloseButton(window, *popup);
  popup->panel = &window;
  window.SetActive(false);
  return *popup;
}

}  // namespace

OnlineUIManager& InstallOnlineScreen() {
  // The receiving side: the listener the networking client hands its events to, and the managers
  // that apply them.
  engine::SceneObject* network = engine::SceneObject::Create("Network");
  network->AddComponent<NetworkListener>();
  network->AddComponent<NetworkInvoker>();
  network->AddComponent<CharactersOnlineManager>();
  network->AddComponent<FurnitureAnimationOnlineManager>();
  auto* manager = network->AddComponent<NetworkManager>();
  engine::SceneObject* chatObject = engine::SceneObject::Create("ChatManager");
  auto* controller = chatObject->AddComponent<ChatController>();
  auto* chat = chatObject->AddComponent<ChatManager>();
  auto* bubbles = chatObject->AddComponent<ChatBubblesManager>();
  // The controller and the chat manager point at each other, so both must exist before they are
  // linked. NetworkManager gets only the chat manager and finds the controller through it.
  chat->chatController = controller;
  chat->bubblesManager = bubbles;
  controller->chatManager = chat;
  manager->m_chatManager = chat;

  engine::SceneObject& canvas = engine::ui::CreateUIObject("OnlineCanvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  controller->chatPanel = &BuildChatPanel(canvas);
  auto* ui = canvas.AddComponent<OnlineUIManager>();
  // Has to be set before the manager's OnStart runs: the subscription to the unread counter is
  // made there and is skipped while this handle is empty.
  ui->m_chatController = controller;
  ui->m_onlineStatusButton = &BuildStatusButton(canvas);
  ui->m_onlinePanel = &BuildOnlinePanel(canvas);
  engine::ui::Button* click = ui->m_onlineStatusButton->GetComponent<engine::ui::Button>();
  if (!click) click = ui->m_onlineStatusButton->GetSceneObject().AddComponent<engine::ui::Button>();
  // The listener belongs to the button and could outlive the manager; with the handle a late click
  // does nothing, where a raw pointer would dangle.
  click->onClick.AddListener([handle = engine::Handle<OnlineUIManager>(ui)] {
    if (handle.Exists()) handle->ShowOnlinePanel();
  });
  return *ui;
}

}  // namespace DuduverudIzeriv
