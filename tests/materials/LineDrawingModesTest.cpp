// The line drawings of the pictures: for 2D dimensions (nothing when already in the asked state,
// dimensions shown without the objects' own) and with transparent fronts (leaving another line
// drawing first, a frame later); both switch the edge-line effect held, and leaving hides the
// dimensions only when a drawing was on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Provider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "materials/IMetricsDisplay.h"
#include "materials/MaterialsManager.h"

namespace {

using namespace DuduverudIzeriv;

struct RecordingMetrics : IMetricsDisplay {
  std::vector<std::string> calls;
  void ShowAllMetrics(bool a, bool b, bool c) override {
    calls.push_back("all " + std::to_string(a) + std::to_string(b) + std::to_string(c));
  }
  void UpdateRoomsMetrics(bool inner, bool objects) override {
    calls.push_back("rooms " + std::to_string(inner) + std::to_string(objects));
  }
  void UpdateLookRoomsMetrics(const engine::Camera* cam) override { calls.push_back(cam ? "look" : "look none"); }
};

// A component standing for the edge-line effect.
class Effect : public engine::Component {};

class LineDrawingModes : public ::testing::Test {
 protected:
  LineDrawingModes() {
    Provider<IMetricsDisplay>::Set([this]() -> IMetricsDisplay* { return &metrics; });
    materials = engine::SceneObject::Create("Materials")->AddComponent<MaterialsManager>();
    effect = engine::SceneObject::Create("Effect")->AddComponent<Effect>();
    effect->SetEnabled(false);
    materials->edgeLinePostEffect = effect;
  }
  ~LineDrawingModes() override { Provider<IMetricsDisplay>::Set(nullptr); }

  engine::World world;
  RecordingMetrics metrics;
  MaterialsManager* materials = nullptr;
  Effect* effect = nullptr;
};

TEST_F(LineDrawingModes, TheDrawingFor2dDimensionsSwitchesOnlyWhenTheStateChanges) {
  EXPECT_FALSE(materials->IsOutlineEnabled());
  materials->ShowWireframeModeFor2dMetricks(true, true);
  EXPECT_TRUE(materials->_isActive);
  EXPECT_TRUE(materials->IsWireframeFor2dMetricks());
  EXPECT_TRUE(materials->IsOutlineEnabled());
  materials->ShowWireframeModeFor2dMetricks(true, false);  // already on
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"all 110"}));
  materials->ShowWireframeModeFor2dMetricks(false, false);
  materials->ShowWireframeModeFor2dMetricks(false, false);  // already off
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"all 110", "all 001"}));
  EXPECT_FALSE(materials->_isActive);
  EXPECT_FALSE(materials->IsOutlineEnabled());
}

TEST_F(LineDrawingModes, TheTransparentDrawingLeavesAnotherDrawingFirst) {
  materials->ShowWireframeModeFor2dMetricks(true, false);
  materials->ShowWireframeWithTransparent();
  world.StepFrames(1);
  EXPECT_FALSE(materials->IsWireframeFor2dMetricks());
  EXPECT_TRUE(materials->IsWireframeWithTransparent());
  EXPECT_TRUE(materials->IsOutlineEnabled());
  materials->HideWireframeMode();
  EXPECT_FALSE(materials->IsWireframeWithTransparent());
  EXPECT_FALSE(materials->IsOutlineEnabled());
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"all 100", "all 001", "all 001"}));
  // Leaving when no drawing is on hides none.
  materials->HideWireframeMode();
  EXPECT_EQ(metrics.calls.size(), 3u);
}

TEST_F(LineDrawingModes, RoomDimensionsAreForwardedAndEverythingWorksWithoutEffectOrDisplay) {
  materials->ShowRooms2dMetricks(false, true);
  materials->UpdateRooms2dMetricks(nullptr);
  EXPECT_EQ(metrics.calls, (std::vector<std::string>{"rooms 01", "look none"}));
  Provider<IMetricsDisplay>::Set(nullptr);
  engine::Object::DestroyImmediate(effect);
  materials->ShowWireframeModeFor2dMetricks(true, false);
  materials->ShowRooms2dMetricks(true, true);
  EXPECT_FALSE(materials->IsOutlineEnabled());
  materials->HideWireframeMode();
  EXPECT_FALSE(materials->_isActive);
  EXPECT_EQ(metrics.calls.size(), 2u);
}

}  // namespace
