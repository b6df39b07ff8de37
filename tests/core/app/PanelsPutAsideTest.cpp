#include "core/app/PanelsPutAside.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace {

using DuduverudIzeriv::PanelsPutAside;
using engine::SceneObject;

class PanelsPutAsideTest : public ::testing::Test {
 protected:
  SceneObject* Panel(const char* name, bool shown) {
    SceneObject* panel = SceneObject::Create(name);
    panel->SetActive(shown);
    return panel;
  }
  engine::World world;
  PanelsPutAside aside;
};

TEST_F(PanelsPutAsideTest, EachPanelComesBackAsItWasLeft) {
  SceneObject* shown = Panel("shown", true);
  SceneObject* hidden = Panel("hidden", false);
  aside.PutAside({shown, nullptr, hidden});
  EXPECT_FALSE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_TRUE(aside.Holds(shown));
  EXPECT_TRUE(aside.Holds(hidden));
  aside.Restore();
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_TRUE(aside.Empty());
  EXPECT_FALSE(aside.Holds(shown));
}

// Put aside again before they came back (a mode shown twice over, or a panel shown meanwhile by
// someone else): the first state is the one restored, and the panel is hidden again.
TEST_F(PanelsPutAsideTest, PutAsideAgainKeepsTheFirstState) {
  SceneObject* shown = Panel("shown", true);
  SceneObject* hidden = Panel("hidden", false);
  aside.PutAside({shown});
  aside.PutAside({shown, hidden});
  hidden->SetActive(true);
  aside.PutAside({hidden});
  EXPECT_FALSE(hidden->ActiveSelf());
  aside.Restore();
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(hidden->ActiveSelf());
}

// A panel destroyed while aside is passed over; restoring twice leaves what came after alone.
TEST_F(PanelsPutAsideTest, ADestroyedPanelIsPassedOverAndASecondRestoreDoesNothing) {
  SceneObject* gone = Panel("gone", true);
  SceneObject* kept = Panel("kept", true);
  aside.PutAside({gone, kept});
  engine::Object::DestroyImmediate(gone);
  EXPECT_NO_THROW(aside.Restore());
  EXPECT_TRUE(kept->ActiveSelf());
  kept->SetActive(false);  // the user closes it afterwards
  aside.Restore();
  EXPECT_FALSE(kept->ActiveSelf());
}

}  // namespace
