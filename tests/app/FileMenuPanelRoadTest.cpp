// The file rows of the main menu through the running program: the program makes one file panel of
// the project menu, hands it to the feature flags (which show or hide its VR upload), and the
// menu's rows reach the person through it: «Сохранить как шаблон компании» pressed by a person who
// is no administrator says so in an alert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/FunctionalityConfig.h"
#include "core/app/FunctionalityManager.h"
#include "core/projects/SaveFilesPanel.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"
#include "ui/panels/ShowupMenu.h"

namespace {

using namespace DuduverudIzeriv;
using testing_support::StartSceneFixture;

ShowupMenuButton* FileMenuGroupButton(const std::string& name) {
  for (ShowupMenuButton* b : engine::World::Current().FindObjectsOfType<ShowupMenuButton>(true))
    if (b->GetSceneObject().GetName() == name) return b;
  return nullptr;
}

// The texts of the open alerts.
std::vector<std::string> OpenAlertTexts() {
  std::vector<std::string> texts;
  for (engine::ui::DialogAlert* alert : engine::ui::DialogManager::Instance().OpenDialogs())
    for (engine::ui::Text* text : alert->GetSceneObject().GetComponentsInChildren<engine::ui::Text>(false))
      texts.push_back(text->GetText());
  return texts;
}

bool AnAlertReads(const std::string& wanted) {
  for (const std::string& text : OpenAlertTexts())
    if (text == wanted) return true;
  return false;
}

TEST(FileMenuPanelRoad, TheFileRowsOfTheMenuGoThroughTheProgramsFilePanel) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);

  const std::vector<SaveFilesPanel*> panels = engine::World::Current().FindObjectsOfType<SaveFilesPanel>(true);
  ASSERT_EQ(panels.size(), 1u) << "the program makes one file panel";
  FunctionalityManager* flags = engine::World::Current().FindObjectOfType<FunctionalityManager>(true);
  ASSERT_NE(flags, nullptr);
  EXPECT_EQ(flags->_saveFilesPanel.Get(), panels[0]) << "the feature flags reach the panel's VR upload";

  ShowupMenuButton* file = FileMenuGroupButton("FileButton");
  ASSERT_NE(file, nullptr);
  program.Play(testing_support::ClickAt(file->GetSceneObject()), 20);
  ShowupMenu* menu = ShowupMenu::Instance();
  ASSERT_TRUE(menu && menu->IsShowen());
  ShowupMenuItem* row = nullptr;
  for (ShowupMenuItem* item : menu->ShownItems())
    if (item->GetSceneObject().GetName() == "UploadCompanyTemplateButton") row = item;
  ASSERT_NE(row, nullptr) << "the file menu offers the company template";
  EXPECT_FALSE(AnAlertReads("Только администраторы могут сохранять шаблоны проектов в облаке"));
  program.Play(testing_support::ClickAt(row->GetSceneObject()), 20);
  EXPECT_TRUE(AnAlertReads("Только администраторы могут сохранять шаблоны проектов в облаке"))
      << "a person who is not signed in as an administrator is told why nothing is uploaded";
}

}  // namespace

namespace {

// The rows the file menu shows when it opens. «Общее» is opened first: the menu shows the rows it
// built again when the group it shows last is reopened.
std::vector<std::string> ShownFileRows(StartSceneFixture& program) {
  std::vector<std::string> rows;
  ShowupMenuButton* file = FileMenuGroupButton("FileButton");
  ShowupMenuButton* common = FileMenuGroupButton("CommonButton");
  if (!file || !common) return rows;
  program.Play(testing_support::ClickAt(common->GetSceneObject()), 20);
  program.Play(testing_support::ClickAt(common->GetSceneObject()), 20);
  program.Play(testing_support::ClickAt(file->GetSceneObject()), 20);
  if (ShowupMenu* menu = ShowupMenu::Instance(); menu && menu->IsShowen())
    for (ShowupMenuItem* item : menu->ShownItems()) rows.push_back(item->GetSceneObject().GetName());
  program.Play(testing_support::ClickAt(file->GetSceneObject()), 20);  // closed again
  return rows;
}

bool Has(const std::vector<std::string>& rows, const std::string& name) {
  for (const std::string& row : rows)
    if (row == name) return true;
  return false;
}

// The company's feature flags show the VR upload row of the file menu, or take it away.
TEST(FileMenuPanelRoad, TheVrUploadRowFollowsTheCompanysVrProjectsFlag) {
  StartSceneFixture program;
  ASSERT_TRUE(program.Built()) << program.Error();
  program.Frames(3);
  engine::ui::DialogManager::Instance().HideAll();
  program.Frames(2);
  FunctionalityManager* flags = engine::World::Current().FindObjectOfType<FunctionalityManager>(true);
  ASSERT_NE(flags, nullptr);
  ASSERT_TRUE(flags->_saveFilesPanel.Exists());
  ASSERT_TRUE(flags->_saveFilesPanel->uploadVrButton.Exists()) << "the panel's VR upload button is made";

  for (bool allowed : {true, false, true}) {
    FunctionalityConfig config;
    config.vrProjects = allowed;
    flags->SetConfig(config);
    const std::vector<std::string> rows = ShownFileRows(program);
    ASSERT_TRUE(Has(rows, "SaveToFileButton")) << "the file menu opened";
    EXPECT_EQ(Has(rows, "UploadVrProjectButton"), allowed) << "VR projects allowed: " << allowed;
  }
}

}  // namespace
