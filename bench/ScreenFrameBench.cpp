// One frame of the screen frame (the camera panel's placement, the seen checks of 200 news items
// in a list, the show-up menu's and an open option panel's outside-press tests) against an empty
// frame of the same world; ShowTopButtons over 40 buttons
// against a bare activation loop of them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchTiming.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/News.h"
#include "ui/panels/OptionPanels.h"
#include "ui/panels/ScreenLayout.h"
#include "ui/panels/ShowupMenu.h"
#include "ui/panels/TopPanelButtonsManager.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

void BM_ScreenFrameOneFrame(benchmark::State& state) {
  engine::World world;
  world.Step(0.02f);
  SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
  canvas.AddComponent<engine::ui::Canvas>();
  // The list: 200 items, 3 of them inside the visible area, none seen yet (they never become
  // seen: their text stays outside the area's rectangle, so every frame checks all of them).
  SceneObject& frameRoot = engine::ui::CreateUIObject("Frame", &canvas.GetTransform());
  SceneObject& viewport = engine::ui::CreateUIObject("Viewport", &canvas.GetTransform());
  auto* root = engine::ui::RectTransform::Of(viewport);
  root->SetSizeDelta({600, 400});
  std::vector<NewsViewItem*> items;
  for (int i = 0; i < 200; ++i) {
    SceneObject& o = engine::ui::CreateUIObject("Item" + std::to_string(i), &frameRoot.GetTransform());
    engine::ui::RectTransform::Of(o)->SetAnchoredPosition({2000, -150.0f * static_cast<float>(i)});
    auto* item = o.AddComponent<NewsViewItem>();
    item->SetNews("t", "s", "b", "", "", "d", root, true);
    item->curTimeout = 1;
    items.push_back(item);
  }
  SceneObject& panel = engine::ui::CreateUIObject("ShowupMenu", &frameRoot.GetTransform());
  auto* menu = panel.AddComponent<ShowupMenu>();
  menu->rectTranform = engine::ui::RectTransform::Of(panel);
  // The camera panel kept at its place on the screen, and an open option panel.
  SceneObject& camera = engine::ui::CreateUIObject("CameraPanel", &frameRoot.GetTransform());
  auto* sizes = frameRoot.AddComponent<TopPanelChangerSize>();
  sizes->cameraPanel = engine::ui::RectTransform::Of(camera);
  SceneObject& optionsHost = engine::ui::CreateUIObject("Options", &frameRoot.GetTransform());
  SceneObject& optionsPanel = engine::ui::CreateUIObject("Panel", &optionsHost.GetTransform());
  auto* inner = optionsHost.AddComponent<InnerPanel>();
  inner->panel = engine::ui::RectTransform::Of(optionsPanel);
  inner->openedSize = {200, 120};
  inner->Show();
  world.Step(0.02f);
  // The frame's own work runs in the world's step (the items' seen checks, the menu's outside-click
  // test); the empty frame is the same step with the frame switched off.
  bench::Samples frame, empty;
  for (auto _ : state) {
    frame.Time([&] { world.Step(1.0f / 60); });
    state.PauseTiming();
    frameRoot.SetActive(false);
    empty.Time([&] { world.Step(1.0f / 60); });
    frameRoot.SetActive(true);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(items.front()->Showen);
  benchmark::DoNotOptimize(inner->Opened());
  state.counters["ms"] = frame.Median();
  state.counters["bare_ms"] = empty.Median();
  state.counters["ratio_to_bare"] = frame.Median() / empty.Median();
}
BENCHMARK(BM_ScreenFrameOneFrame)->Unit(benchmark::kMicrosecond);

void BM_ShowTopButtons40(benchmark::State& state) {
  engine::World world;
  world.Step(0.02f);
  auto* top = SceneObject::Create("TopPanel")->AddComponent<TopPanelButtonsManager>();
  top->isTablet = [] { return true; };
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    SceneObject* b = SceneObject::Create("Button" + std::to_string(i));
    top->topButtons.emplace_back(b);
    top->mobileTopButtons.emplace_back(b);
    if (i % 2 == 0) names.push_back(b->GetName());
  }
  bench::MeasureBesideBare(
      state, [&] { top->ShowTopButtons(names); },
      [&] {
        for (const auto& b : top->topButtons) b->SetActive(false);
        for (std::size_t i = 0; i < top->topButtons.size(); i += 2) top->topButtons[i]->SetActive(true);
      });
}
BENCHMARK(BM_ShowTopButtons40)->Unit(benchmark::kMicrosecond);

}  // namespace
