#pragma once
// TipsController: shows a tip page on a topic the interface asks for and, when random tips are
// on, a random page from time to time (the first after 20 s, then every 15 to 30 s). The user's
// switch is stored as "show_tips". Lifecycle: OnStart (reads the switch), OnUpdate, OnDestroy.
#include <map>
#include <random>
#include <string>

#include "core/base/MonoSingleton.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "ui/toolkit/TipsView.h"

namespace DuduverudIzeriv {

class TipsController : public MonoSingleton<TipsController> {
 public:
  static constexpr const char* kSettingsKey = "show_tips";

  engine::Handle<TipsView> tipsView;
  engine::Vector2 rangeTimer{15, 30};
  std::map<std::string, int> tipsDictionary{{"cells", 0},   {"wall", 3},     {"light", 2},   {"plan3", 1},
                                            {"complex", 5}, {"textures", 6}, {"catalog", 4}};
  int count = 0;
  int number = 0, prevNumber = 0;
  int isShowPrefs = 1;
  float lastShowen = 0;
  float timer = 20;
  bool showTips = false;

  bool ShowRandomTips() const { return showRandomTips; }
  void SetShowRandomTips(bool value) { showRandomTips = value; }
  bool IsShowTips() const { return isShow; }
  // Stores the user's switch.
  void ShowTips(bool show);
  void InitView();
  void ShowRandomTip();
  void RandomSwitching();
  void DictionarySwitching(const std::string& key);

  // The random source of the intervals and pages.
  static inline std::mt19937 random{std::random_device{}()};

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool showRandomTips = true;
  bool isShow = false;
  engine::Subscription closeSubscription_;
};

}  // namespace DuduverudIzeriv
