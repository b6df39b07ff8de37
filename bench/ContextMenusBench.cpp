// The selection's context menus as the start scene builds them: the ring placed each frame beside
// a world point, a later show of the menu (cached items, reused buttons) and the items built for
// 22 ring buttons, each beside its bare counterpart.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>
#include <string>

#include "bench/BenchTiming.h"
#include "core/utils/UIExtensions.h"
#include "editor/CircleButtons.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/CirclePointer.h"
#include "ui/panels/ContextMenuManager.h"
#include "ui/panels/ContextMenusUi.h"

using namespace DuduverudIzeriv;
using engine::SceneObject;

namespace {

struct Menus {
  Menus() {
    // An in-memory store keeps the menus from reading or changing settings saved on disk. It is
    // set before any menu is built.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    world.Step(0.02f);
    SceneObject& canvasObject = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<engine::Camera>();
    // The camera stands at z = -6, so the points used by the ring benchmark, at z = 1, lie 7 units
    // further along z.
    cameraObject->GetTransform().SetPosition({0, 1.5f, -6});
    manager = &BuildContextMenus(canvasObject, *SceneObject::Create("Managers"));
    ring = manager->circlePointer.Get();
    // Every slot gets a callback that does nothing, so that no button is left without one,
    // whichever flags a benchmark sets.
    for (int slot = 0; slot < static_cast<int>(CirclePointer::kSlots); ++slot) ring->SetButtonCallback(slot, [] {});
    world.Step(0.02f);
  }
  // Declared first, so the world is built before the constructor body creates objects and is
  // destroyed after the other members. The raw pointers below are only views; nothing here deletes
  // them.
  engine::World world;
  engine::ui::Canvas* canvas = nullptr;
  engine::Camera* camera = nullptr;
  ContextMenuManager* manager = nullptr;
  CirclePointer* ring = nullptr;
};

// Every flag that has a ring slot: all 22 buttons.
constexpr int kAllButtons = 0x7FFFFFF & ~(static_cast<int>(CircleButtons::Sinks) | static_cast<int>(CircleButtons::Ovens) |
                                          static_cast<int>(CircleButtons::Hobs));

void BM_RingSetPositionPerFrame(benchmark::State& state) {
  Menus m;
  // Choosing the buttons, showing the ring and one frame come before the measuring, so only the
  // placing is timed.
  m.ring->Set(kAllButtons);
  m.ring->Show();
  m.world.Step(0.02f);
  float t = 0;
  bench::MeasureBesideBare(
      state,
      [&] {
        t += 0.01f;
        // Taking off the whole part keeps x between 0 and 1: t = 2.35 gives 0.35. The point thus
        // moves with every call but stays near the middle of the view.
        m.ring->SetPosition({t - static_cast<float>(static_cast<int>(t)), 0.5f, 1});
      },
      [&] {
        t += 0.01f;
        benchmark::DoNotOptimize(UIExtensions::WorldToCanvas(*m.canvas, {t, 0.5f, 1}, m.camera));
      });
}
BENCHMARK(BM_RingSetPositionPerFrame);

void BM_ShowContextMenuLaterAgainstFirst(benchmark::State& state) {
  Menus m;
  const int buttons = static_cast<int>(CircleButtons::Delete | CircleButtons::Settings | CircleButtons::Copy |
                                       CircleButtons::View | CircleButtons::FlipX | CircleButtons::FreeMovement |
                                       CircleButtons::ARButton);
  // This untimed call makes the first show of these menus, so every show timed as later is a
  // repeat.
  m.manager->ShowContextMenu(buttons, nullptr);
  // Beside each later show, the first show of menus built afresh in the same world (the building
  // itself untimed): items made, fixed panel and list buttons instanced.
  bench::Samples later, first;
  SceneObject* canvasObject = &m.canvas->GetSceneObject();
  for (auto _ : state) {
    later.Time([&] { m.manager->ShowContextMenu(buttons, nullptr); });
    // The pause affects the benchmark library's own clock. The first show below is still measured,
    // because Samples times its lambda separately.
    state.PauseTiming();
    // The fresh menus hang under the same canvas and are not removed here, so after 200 rounds the
    // world holds 200 extra sets.
    ContextMenuManager& fresh = BuildContextMenus(*canvasObject, *SceneObject::Create("Managers"));
    // Only the delete button gets a callback here, and it has to be set before the show; the menus
    // in m received one for every slot.
    fresh.circlePointer->SetDeleteButtonCallback([] {});
    first.Time([&] { fresh.ShowContextMenu(buttons, nullptr); });
    state.ResumeTiming();
  }
  state.counters["ms"] = later.Median();
  state.counters["bare_ms"] = first.Median();
  // A value below 1 means that a repeated show is cheaper than a first one.
  state.counters["ratio_to_bare"] = later.Median() / first.Median();
}
BENCHMARK(BM_ShowContextMenuLaterAgainstFirst)->Iterations(200);

void BM_FillContextMenuOf22Buttons(benchmark::State& state) {
  Menus m;
  m.ring->Set(kAllButtons);
  // One untimed call first, so the timed calls do not include what is done only the first time.
  m.manager->FillContextMenu();
  std::map<std::string, int> names;
  for (int slot = 0; slot < static_cast<int>(CirclePointer::kSlots); ++slot) names[CirclePointer::SlotName(slot)] = slot;
  bench::MeasureBesideBare(
      state, [&] { benchmark::DoNotOptimize(m.manager->FillContextMenu().size()); },
      [&] {
        int sum = 0;
        // The lookup relies on each current button's object bearing the name SlotName gives for
        // its slot, since the result of find is used unchecked. Summing the slots keeps the
        // lookups from being optimized away.
        for (const SceneObject* o : m.ring->CurrentButtons()) sum += names.find(o->GetName())->second;
        benchmark::DoNotOptimize(sum);
      });
}
BENCHMARK(BM_FillContextMenuOf22Buttons);

}  // namespace
