// A project saved, opened again and saved again through the program itself (its start scene,
// headless, on the demo factory's content, scripted input only) gives the same material records.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "projects/RoomItem.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/road/RoadSteps.h"
#include "tests/support/DemoContentPack.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/RoadControls.h"
#include "tests/support/start/ScriptedInput.h"
#include "tests/support/start/StartSceneFixture.h"

namespace {

using namespace DuduverudIzeriv;
using namespace testing_support;

// Every material record of a project text (an object with an "emission" record), with where it
// lies; records written as texts inside the project are looked into too.
void MaterialRecords(const nlohmann::json& node, const std::string& where, std::vector<std::string>& out) {
  // A text that does not begin with '{' counts as a plain value, so an array written as a text is
  // not entered. The parse is told not to throw: a text like "{abc" comes back discarded and is
  // passed over.
  if (node.is_string()) {
    const std::string& text = node.get_ref<const std::string&>();
    if (text.empty() || text.front() != '{') return;
    const nlohmann::json inner = nlohmann::json::parse(text, nullptr, false);
    // The "$" marks the step from a text into the record written inside it: a text at "/a/0" that
    // holds a record under "b" gives the path "/a/0$/b".
    if (!inner.is_discarded()) MaterialRecords(inner, where + "$", out);
    return;
  }
  if (node.is_object()) {
    if (node.contains("emission") && node.contains("materialName")) {
      // Path and full dump go into one line, so comparing two lists compares place and values
      // together. The return below keeps records nested inside this one from being listed again.
      out.push_back(where + " " + node.dump());
      return;
    }
    // nlohmann::json keeps object keys sorted, so the order of keys in the stored text changes
    // neither the walk nor the dump.
    for (const auto& [key, value] : node.items()) MaterialRecords(value, where + "/" + key, out);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) MaterialRecords(node[i], where + "/" + std::to_string(i), out);
  }
}

std::vector<std::string> MaterialRecords(const std::string& project) {
  std::vector<std::string> out;
  const nlohmann::json parsed = nlohmann::json::parse(project, nullptr, false);
  // A text that does not parse fails the test here without stopping it. The discarded value is
  // neither string, object nor array, so the list then stays empty.
  EXPECT_FALSE(parsed.is_discarded()) << "the stored project reads as JSON";
  MaterialRecords(parsed, "", out);
  return out;
}

void SaveAs(StartSceneFixture& program, const std::string& name) {
  ASSERT_TRUE(road::ClickMenuRow(program, "FileButton", "SaveProjectButton"));
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr) << "saving a new project asks for a name";
  program.Play(TypeInto(Centre(prompt->GetInputField()->GetSceneObject()), name), 3);
  program.Play(ClickAt(*prompt->GetAffirmativeButton()), 10);
  const std::vector<std::string> names = PlanManager::PlanSaver().Names();
  ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " is stored";
}

TEST(ReopenRoad, AProjectSavedOpenedAndSavedAgainWritesTheSameMaterialRecords) {
  ASSERT_FALSE(DemoContentPack::Folder().empty()) << DemoContentPack::Error();
  road::ContentRootScope root(DemoContentPack::Folder().string());
  TempDir data;
  std::string first;
  {
    // The inner scope ends the first run before a second program starts on the same data folder;
    // what the second half needs is copied into `first`.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    ASSERT_TRUE(road::WaitForCatalogs(program));
    program.Frames(10);
    ASSERT_GE(PlanManager::Inst->planArea->FirstFloor()->RoomsCount(), 1) << "the start room";
    SaveAs(program, "Комната");
    // An ASSERT inside SaveAs returns from SaveAs alone, so the failure has to be looked for here
    // before the stored text is read.
    if (HasFatalFailure()) return;
    first = PlanManager::PlanSaver().GetDataJSON("Комната");
  }
  const std::vector<std::string> saved = MaterialRecords(first);
  // Without this check two empty lists would compare equal at the end and the test would prove
  // nothing.
  ASSERT_FALSE(saved.empty()) << "the walls and the room have material records";

  StartSceneFixture again(data.Path());
  ASSERT_TRUE(again.Built()) << again.Error();
  ASSERT_TRUE(road::WaitForCatalogs(again));
  again.Frames(10);
  engine::SceneObject* window = engine::SceneObject::Find("ProjectsWindow");
  // The window may already be open at a start with stored projects, and then the file menu is not
  // needed.
  if (!window || !window->ActiveInHierarchy()) {
    ASSERT_TRUE(road::ClickMenuRow(again, "FileButton", "OpenProjectsButton"));
  }
  RoomItem* tile = road::ProjectTile("Комната");
  ASSERT_NE(tile, nullptr) << "the projects window lists the project";
  ASSERT_TRUE(tile->roomPoolItem.Exists());
  again.Play(ClickAt(tile->roomPoolItem->GetSceneObject()), 10);
  ASSERT_TRUE(road::StepsUntil(again, [] { return PlanManager::Inst->GetCurrentProjectName() == "Комната"; }, 30));
  again.Frames(60);
  // Saved again from the file menu under the name it was opened by (the stored text emptied
  // first, so what is read back is this save's own).
  PlayersPrefsJSONSaver& store = PlanManager::PlanSaver();
  ASSERT_TRUE(engine::Settings::SetString(store.GetCorrectNameJSON("Комната"), "{}"));
  ASSERT_TRUE(road::ClickMenuRow(again, "FileButton", "SaveProjectButton"));
  again.Frames(10);
  const std::string second = store.GetDataJSON("Комната");
  // A save that wrote nothing would leave the "{}" put there above, and the comparison must not
  // run on that.
  ASSERT_NE(second, "{}") << "saved again";
  EXPECT_EQ(MaterialRecords(second), saved);
}

}  // namespace
