#pragma once
// SmallLoader: the loading indicator that follows the pointer, with a text line, over a faint
// blocker; hidden by itself maxTimeout seconds after the last refresh. Driven through static
// operations on the registered instance. Lifecycle: OnCreate (registers), OnStart (blocker size
// and alpha), OnUpdate (follows the pointer, time-out).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/BackgroundLoadingProgress.h"

namespace DuduverudIzeriv {

class SmallLoader : public engine::Component {
 public:
  engine::Handle<engine::ui::Canvas> canvas;
  engine::Handle<engine::ui::RectTransform> loader;
  engine::Handle<engine::ui::Text> text;
  float maxTimeout = 30;
  engine::Handle<engine::SceneObject> circle;         // optional
  engine::Handle<engine::ui::Image> background;       // optional
  engine::Handle<engine::SceneObject> fullScreenLoading;

  static void Show();
  static void Show(bool showCursor);
  static void Show(const std::string& loaderText);
  // Keeps a literal text from choosing Show(bool).
  static void Show(const char* loaderText) { Show(std::string(loaderText)); }
  static void SetActiveCircle(bool active);
  // "Загружаем " + item + line break + percent + "%".
  static void SetProgress(const std::string& itemName, float val);
  static void SetProgress(float val);
  // text + " " + min + "/" + max; shows the indicator.
  static void SetProgress(const std::string& loaderText, int min, int max);
  static void Hide();
  static void ShowBackground();
  static void SetBackgroundLoadingProgress(const std::string& title, float total, float completed);
  static void HideBackgroundLoading();
  static bool IsShowen() { return show; }
  // A foreground loading (a model, a project) is running: the background line (texture batches,
  // downloads) does not count.
  static bool IsMainLoading();

  static SmallLoader* Instance() { return inst.Get(); }
  const std::string& CurrentText() const;
  BackgroundLoadingProgress& Background() { return backgroundLoading; }
  // The percent a progress fraction is shown with: rounded to two decimals, half to even.
  static std::string Percent(float val);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetText(const std::string& value);
  void SetLoaderActive(bool active);
  void SetBackgroundEnabled(bool enabled);

  static inline bool show = false;
  static inline engine::Handle<SmallLoader> inst;
  float _currentTime = 0;
  bool _showCursor = false;
  bool _mainLoading = false;
  BackgroundLoadingProgress backgroundLoading;
};

}  // namespace DuduverudIzeriv
