#pragma once
// Option panels beside the toolbar and the camera panel. An InnerPanel is a small pop-up list of
// button and switch items made from InnerPanelOption records; it grows open and fades out, and a
// press outside it closes it. CollapsPanel fills one from its options (standing in for the toolbar
// buttons it hides) or from the legacy set ("Текущий проект", "Сетка", "Подложка"). The
// ExpandAnimationPanel is the camera menu that grows and shrinks when its handle is clicked; its
// items are usable only while an object is selected.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Singleton.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
class Selectable;
class Sprite;
class Text;
class Toggle;
class VerticalLayoutGroup;
}  // namespace engine::ui

namespace DuduverudIzeriv {

class StateButton;
class ToggleButton;
class ToggleButtonEvent;

struct InnerPanelOption {
  std::string name;
  std::shared_ptr<engine::ui::Sprite> sprite;
  std::string text;
  std::function<void()> action;
  std::function<void(bool)> booleanAction;
  bool isToggle = false;
  bool isOn = false;
  engine::Handle<StateButton> sourceStateButton;
  int StateButtonOn = 0;
  engine::Handle<ToggleButton> sourceToggleButton;

  std::string GetName() const;
  std::string GetText() const;
  std::shared_ptr<engine::ui::Sprite> GetSprite() const;
  bool SourceStateButtonIsOn() const;
  // The source toggle button's event, or null.
  ToggleButtonEvent* SourceToggleButtonEvent() const;
  void SetStateButton(bool isOn) const;
  std::string GetStateButtonTextOn() const;
  std::string GetStateButtomTextOff() const;

 private:
  int OffState() const { return StateButtonOn == 0 ? 1 : 0; }
};

// One button row of an inner panel.
class InnerPanelItemButton : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::ui::Text> text;
  engine::Handle<engine::ui::Image> image;
  void Init(const std::string& caption, std::shared_ptr<engine::ui::Sprite> sprite, std::function<void()> onClick);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

// One switch row of an inner panel: its caption shows the on or the off text.
class InnerPanelItemSwitch : public engine::Component {
 public:
  engine::Handle<engine::ui::Toggle> toggle;
  engine::Handle<engine::ui::Text> text;
  std::string onText, offText;
  void Init(const std::string& on, const std::string& off, bool isOn, std::function<void(bool)> onChange);
  bool IsOn() const;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

class InnerPanel : public engine::Component {
 public:
  // Templates of the two item kinds (inactive objects cloned under the content).
  engine::Handle<engine::SceneObject> itemButton, itemSwitch;
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Handle<engine::SceneObject> contentPanel;
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::tween::TweenPtr tween;
  std::vector<engine::Handle<engine::SceneObject>> items;
  engine::Vector2 openedSize{0, 0};
  engine::Vector2 closedSize{0, 0};
  float animationDuration = 0.25f;
  engine::Vector2 anchoredPosition{0, 0};
  float itemsHeight = 0;
  engine::Handle<engine::ui::VerticalLayoutGroup> verticalLayout;
  bool outsideClick = false;

  bool Opened() const { return opened_; }
  void Show();
  void Hide();
  void ShowHide();
  void InitButton(const InnerPanelOption& option);
  void InitSwitch(const InnerPanelOption& option);
  bool ContainsButton(const std::string& name) const;
  bool HaveItems() const { return !items.empty(); }

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  float TemplateHeight(const engine::Handle<engine::SceneObject>& templ) const;
  engine::SceneObject* CreateItem(const engine::Handle<engine::SceneObject>& templ, const std::string& name);
  void UpdateOpenedSize();
  void KillTween();
  bool opened_ = false;
};

class CollapsPanel : public engine::Component {
 public:
  std::vector<InnerPanelOption> innerPanelOptions;
  std::vector<std::shared_ptr<engine::ui::Sprite>> images;
  std::vector<std::string> optionNames;
  engine::Handle<InnerPanel> innerPanel;
  engine::Handle<engine::SceneObject> lightSettingsView, cameras, cameraPositionPanel;
  bool initAtStart = false;
  std::map<std::string, std::function<void()>> actionsDictionary;
  std::map<std::string, std::function<void(bool)>> booleanActionsDictionary;
  // Starts a screenshot; opens the current project's menu.
  std::function<void()> takeScreenshot, openCurrentProject;

  void Init() {}
  void InitPanelButtons();
  void InitPanelButtonsLegacy();
  void ShowPanel();
  bool IsButtonInPanel(const std::string& name) const;
  void AddSpaceToOptionNames();
  void AddCurrentProjectListener();
  void AddGridListener(bool on);
  void AddSubstrateListener(bool on);
  void AddLightListener();
  void AddCameraListener();
  void AddScreenshotListener();
  void AddRememberCameraPositionListener();
  void AddListener(InnerPanelOption& option, std::function<void()> action) { option.action = std::move(action); }

 protected:
  void OnCreate() override;

 private:
  static void Toggle(const engine::Handle<engine::SceneObject>& o);
};

// The handle of the camera menu: raises onClick when the pointer clicks it.
class CameraMenuHandleImage : public engine::ui::Image, public engine::ui::IPointerClickHandler {
 public:
  engine::ui::UIEvent<> onClick;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
};

class ExpandAnimationPanel : public engine::Component {
 public:
  engine::Handle<CameraMenuHandleImage> cameraMenuHandleImage;
  engine::Handle<engine::ui::RectTransform> panel;
  engine::Color activeImage{0.25f, 0.55f, 1, 1};
  std::vector<engine::Handle<engine::ui::Selectable>> items;
  float openedSize = 0, closedSize = 0;
  engine::Handle<engine::SceneObject> vrButton, fullscreenButton;
  engine::tween::TweenPtr tween;
  float duration = 0.5f;

  bool IsOpened() const { return opened_; }
  void OnClick();
  void Open();
  void Close();
  void SetEnabledCameraItem(bool enabled);
  void SetActiveVRButton();
  void SetActiveFullscreenButton();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TweenHeight(float height);
  bool opened_ = false;
  engine::Subscription selection_;
  int handleListener_ = -1;
};

}  // namespace DuduverudIzeriv
