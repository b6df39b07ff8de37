#pragma once
// PriceGuideController and GraphicsGuideController: the two first-run guides. A stored
// do-not-show-again choice ("PriceGuide", "GraphicsGuide": 1 or 0, missing -1) always wins.
// Lifecycle: PriceGuideController OnCreate (view's hide event), OnDestroy; GraphicsGuideController
// OnStart (finds the quality manager).

#include "core/shell/IGuide.h"
#include "core/shell/PriceGuideView.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "materials/GraphicQualityManager.h"

namespace DuduverudIzeriv {

class PriceGuideController : public engine::Component, public IGuide {
 public:
  static constexpr const char* kKey = "PriceGuide";

  engine::Handle<PriceGuideView> priceGuideView;
  bool _notShowByDefault = false;
  engine::Event<> onHideEvent;
  bool isShowen = false;

  bool IsShowen() const override { return isShowen; }
  void SetIsShowen(bool value) override { isShowen = value; }
  bool NotShowByDefault() override;
  void SetNotShowByDefault(bool value) override { _notShowByDefault = value; }
  engine::Event<>& onHide() override { return onHideEvent; }
  void Show() override;
  void Hide() override;
  void Init();
  void DoNotShowAgain(bool value);
  void ResetStoredChoice();
  void OnHide() { onHideEvent.Invoke(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Delegate<void()> hideHandler_;
  engine::Handle<PriceGuideView> subscribedView_;
};

class GraphicsGuideController : public engine::Component, public IGuide {
 public:
  static constexpr const char* kKey = "GraphicsGuide";

  engine::Handle<GraphicQualityManager> graphicQualityManager;
  engine::Handle<GraphicsGuideView> graphicsGuideView;
  int selectedGraphicsOption = -1;  // none chosen
  bool _notShowByDefault = false;
  engine::Event<> onHideEvent;
  bool isShowen = false;
  bool lastLiteVersionAnswer = false;  // what Show() last learned

  bool IsShowen() const override { return isShowen; }
  void SetIsShowen(bool value) override { isShowen = value; }
  bool NotShowByDefault() override;
  void SetNotShowByDefault(bool value) override { _notShowByDefault = value; }
  engine::Event<>& onHide() override { return onHideEvent; }
  // Only asks whether the device runs the light version; the view is not shown.
  void Show() override;
  void TestShow() { Show(); }
  void Hide() override;
  void Init();
  void SelectOption(int option) { selectedGraphicsOption = option; }
  // Hides the view and applies the option: 0 → level 6, 1 → 3, 2 → 0, 3 → automatic.
  void Apply();
  void DoNotShowAgain(bool value);
  void ResetStoredChoice();

 protected:
  void OnStart() override;
};

}  // namespace DuduverudIzeriv
