// The wardrobe saver: the question before the wardrobe editor closes, save-as for the default or an
// already stored name, and one name for saving and placing when the title was edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "constructors/cupboard/CupboardCoverManager.h"
#include "constructors/cupboard/CupboardManager.h"
#include "constructors/cupboard/CupboardTestGUI.h"
#include "core/projects/CupboardSaver.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "ui/panels/RightPanelTitle.h"

namespace {

using namespace DuduverudIzeriv;
using engine::ui::DialogManager;

// Sets up a wardrobe editor on one item, with the saver and the title panel connected to it. The
// counters show which of the two callbacks of SaveBeforeClose has run.
class CupboardSaverTest : public ::testing::Test {
 protected:
  CupboardSaverTest() {
    engine::Settings::SetStore(nullptr);
    // The wardrobe store is shared by all instances, so it is reset before and after each test; a
    // name left from another test would turn the plain question into the save-as prompt.
    CupboardManager::ResetJsonSaver();
    engine::SceneObject* go = engine::SceneObject::Create("CupboardManager");
    go->AddComponent<CupboardCoverManager>();
    manager = go->AddComponent<CupboardManager>();
    gui = engine::SceneObject::Create("CupboardTestGUI")->AddComponent<CupboardTestGUI>();
    gui->cpbManager = manager;
    title = engine::SceneObject::Create("Title")->AddComponent<RightPanelTitle>();
    saver = engine::SceneObject::Create("Saver")->AddComponent<CupboardSaver>();
    saver->editor = gui;
    item.name = "Шкаф-купе";
    // Init takes the address of the fixture's item, and the last test reads its new name back from
    // the same object. The frames that follow let the components start and the title receive the
    // save name.
    gui->Init(&item, false, "", false);
    Frames(2);
  }
  ~CupboardSaverTest() override {
    CupboardManager::ResetJsonSaver();
    engine::Settings::SetStore(nullptr);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
  }
  // Returns null when no dialog is open, so tests check the result before they press anything.
  engine::ui::DialogAlert* Top() { return DialogManager::Instance().TopDialog(); }
  bool Stored(const std::string& name) const {
    const auto names = CupboardManager::JsonSaver().Names();
    return std::find(names.begin(), names.end(), name) != names.end();
  }

  engine::World world;
  CupboardManager* manager = nullptr;
  CupboardTestGUI* gui = nullptr;
  RightPanelTitle* title = nullptr;
  CupboardSaver* saver = nullptr;
  Furniture item;
  int saved = 0, cancelled = 0;
};

// The save name is the item's name with "_1" added. Nothing is stored under it yet, so the saver
// asks a plain yes or no question.
TEST_F(CupboardSaverTest, ANewNameIsAskedAboutAndYesStoresItUnderTheTitle) {
  EXPECT_EQ(title->GetName(), "Шкаф-купе_1") << "the editable title starts from the save name";
  saver->SaveBeforeClose(title->GetName(), [&] { ++saved; }, [&] { ++cancelled; });
  engine::ui::DialogAlert* alert = Top();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(), "Сохранить текущий шкаф?");
  EXPECT_EQ(alert->GetTitle(), "Внимнаие");
  EXPECT_EQ(alert->GetAffirmativeText(), "ДА");
  EXPECT_EQ(alert->GetDismissiveText(), "НЕТ");
  alert->PressAffirmative();
  // The wardrobe is stored and the callback has run by the time the button press returns, so no
  // frame is stepped.
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(cancelled, 0);
  EXPECT_TRUE(Stored("Шкаф-купе_1"));
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, "Шкаф сохранен");
}

// Refusing counts as cancelled and must leave the store empty, not just skip the saved callback.
TEST_F(CupboardSaverTest, NoStoresNothing) {
  saver->SaveBeforeClose("Шкаф в прихожую", [&] { ++saved; }, [&] { ++cancelled; });
  ASSERT_NE(Top(), nullptr);
  Top()->PressDismissive();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(saved, 0);
  EXPECT_TRUE(CupboardManager::JsonSaver().Names().empty());
}

TEST_F(CupboardSaverTest, TheDefaultOrAStoredNameAsksForANewNameAndTheWardrobeTakesIt) {
  // Saving directly asks nothing and makes the current name a stored one, which the second name in
  // the loop depends on.
  ASSERT_TRUE(saver->Save());
  ASSERT_TRUE(Stored("Шкаф-купе_1"));
  // The two names reach the prompt for different reasons: the first is the default and is not
  // stored, the second is stored already.
  for (const char* name : {"Шкаф", "Шкаф-купе_1"}) {
    SCOPED_TRACE(name);
    saver->SaveBeforeClose(name, [&] { ++saved; }, [&] { ++cancelled; });
    auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(Top());
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetTitle(), "Сохранить как");
    EXPECT_EQ(prompt->GetHint(), "Название проекта");
    // Closing the prompt runs the cancelled callback, once for each name, which gives the count of
    // 2 after the loop.
    prompt->PressDismissive();
  }
  EXPECT_EQ(cancelled, 2);
  saver->SaveBeforeClose("Шкаф", [&] { ++saved; }, [&] { ++cancelled; });
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(Top());
  ASSERT_NE(prompt, nullptr);
  prompt->SetInputText("Шкаф в детскую");
  prompt->PressAffirmative();
  EXPECT_EQ(saved, 1);
  // The typed name must reach four places: the title, the store, the editor's save name and the
  // item. If one kept the old name, the wardrobe would be saved and placed under different names.
  EXPECT_EQ(title->GetName(), "Шкаф в детскую");
  EXPECT_TRUE(Stored("Шкаф в детскую")) << "saved under the name the title shows";
  EXPECT_EQ(gui->saveName, "Шкаф в детскую");
  EXPECT_EQ(item.SavedName(), "Шкаф в детскую");
}

}  // namespace
