/*
 * Turns a figure's list of animations into radio buttons and checks that switching one on plays
 * its animation. The fixture wires the menu by hand with a container and a template toggle that
 * has two labels. Menu and figure meet only in the callback given to SetAnimations, which receives
 * the name of the chosen animation and passes it on to CharacterAnimation.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "views/Animator.h"
#include "views/presence/CharacterAnimation.h"
#include "views/presence/CharacterMenu.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

class CharacterMenuTest : public ::testing::Test {
 protected:
  CharacterMenuTest() {
    SceneObject& panel = engine::ui::CreateUIObject("Panel", nullptr);
    menu = panel.AddComponent<CharacterMenu>();
    SceneObject& container = engine::ui::CreateUIObject("Buttons", &panel.GetTransform());
    menu->_animationRadioButtonsContainer = engine::ui::RectTransform::Of(container);
    SceneObject& templ = engine::ui::CreateUIObject("Radio", &panel.GetTransform());
    menu->_animationRadioButton = templ.AddComponent<engine::ui::Toggle>();
    engine::ui::CreateUIObject("On", &templ.GetTransform()).AddComponent<engine::ui::Text>();
    engine::ui::CreateUIObject("Off", &templ.GetTransform()).AddComponent<engine::ui::Text>();
    // The template is inactive, so a button made from it has to be switched on, which the first
    // test checks.
    templ.SetActive(false);
    SceneObject* figure = SceneObject::Create("Figure");
    animator = figure->AddComponent<Animator>();
    animation = figure->AddComponent<CharacterAnimation>();
    world.Step(0.02f);
  }
  engine::World world;
  CharacterMenu* menu = nullptr;
  Animator* animator = nullptr;
  CharacterAnimation* animation = nullptr;
};

TEST_F(CharacterMenuTest, TheAvatarsAnimationsBecomeButtonsThatPlayThem) {
  menu->SetAnimations(animation->AvailablesAnimations(),
                      [this](const std::string& name) { animation->PlayAnimationInstant(name); });
  EXPECT_TRUE(menu->GetSceneObject().ActiveSelf());
  ASSERT_EQ(menu->_materialRadios.size(), 2u);
  engine::ui::Toggle* first = menu->_materialRadios[0].Get();
  // The refill below destroys this button and leaves the raw pointer dangling. The handle can
  // still be asked whether its object exists.
  const engine::Handle<engine::ui::Toggle> firstHandle = first;
  // Each entry pairs a state name with a label: the name goes to the object and the callback, the
  // label to both texts.
  EXPECT_EQ(first->GetSceneObject().GetName(), "Dance1");
  EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
  for (engine::ui::Text* t : first->GetSceneObject().GetComponentsInChildren<engine::ui::Text>(true))
    EXPECT_EQ(t->GetText(), "Танец1");
  first->SetIsOn(true);
  EXPECT_EQ(animator->CurrentStateName(), "Dance1");

  // Filled again: the old buttons go.
  menu->SetAnimations({{"Dance2", "Танец2"}}, {});
  EXPECT_EQ(menu->_materialRadios.size(), 1u);
  EXPECT_FALSE(firstHandle.Exists());
}

TEST_F(CharacterMenuTest, NoAnimationsHideTheMenu) {
  menu->SetAnimations({}, {});
  // With nothing to choose from, the whole panel is switched off, not just the button container.
  EXPECT_FALSE(menu->GetSceneObject().ActiveSelf());
}

}  // namespace
