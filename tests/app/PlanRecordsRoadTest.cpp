// The plan project's records through the program itself (its start scene, headless): the repair
// estimate's own lines (custom materials and works) are saved with the project, come back when it
// is opened from the store and from its file, and are written again by the next save; a project
// saved without them opens without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/projects/RoomSaver.h"
#include "prices/estimates/EstimateCustom.h"
#include "tests/support/TempDir.h"
#include "tests/support/start/StartSceneFixture.h"

namespace app_PlanRecordsRoadTest_file {

using DuduverudIzeriv::EstimateBase;
using DuduverudIzeriv::EstimateCustom;
using testing_support::StartSceneFixture;

// The custom lines as "<name> <amount> <units>", materials then works.
std::vector<std::string> CustomLines() {
  std::vector<std::string> lines;
  EstimateCustom* custom = EstimateCustom::Instance();
  if (!custom) return lines;
  for (auto* list : {&custom->GetCustomMaterials(), &custom->GetCustomWorks()})
    for (const EstimateBase& line : list->objects) lines.push_back(line.name + " " + std::to_string(line.amount) + " " + line.units);
  return lines;
}

DuduverudIzeriv::ProjectSaver::RoomSaver& Saver() { return *DuduverudIzeriv::ProjectSaver::RoomSaver::inst(); }

TEST(PlanRecordsRoad, TheEstimatesOwnLinesSurviveOpenAndSaveThroughTheStoreAndTheFile) {
  testing_support::TempDir data;
  const std::filesystem::path file = data / "Смета.qzx";
  const std::vector<std::string> expected = {"Плинтус 12 м", "Поклейка обоев 3 м2"};
  {
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    EstimateCustom* custom = EstimateCustom::Instance();
    ASSERT_NE(custom, nullptr);
    EstimateBase skirting;
    skirting.name = "Плинтус";
    skirting.amount = 12;
    skirting.units = "м";
    skirting.price = 150;
    custom->GetCustomMaterials().AddObject(skirting);
    EstimateBase papering;
    papering.name = "Поклейка обоев";
    papering.amount = 3;
    papering.units = "м2";
    papering.price = 250;
    custom->GetCustomWorks().AddObject(papering);
    program.Frames(2);
    ASSERT_TRUE(Saver().Save());
    Saver().AutoSaveToFile(file.string());
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  {
    // Opened from the store and saved again as it came.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    EXPECT_TRUE(CustomLines().empty()) << "a new start has none of its own";
    Saver().LoadLastProject();
    program.Frames(90);
    EXPECT_EQ(CustomLines(), expected) << "the lines of the opened project";
    ASSERT_TRUE(Saver().Save());
  }
  {
    // Opened again after that save: the lines were written back.
    StartSceneFixture program(data.Path());
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(5);
    Saver().LoadLastProject();
    program.Frames(90);
    EXPECT_EQ(CustomLines(), expected) << "the second save kept them";
    // Emptied and saved: the project opens without them.
    EstimateCustom::Instance()->Clear();
    ASSERT_TRUE(Saver().Save());
  }
  {
    // The project file on the command line still has them.
    StartSceneFixture program(data.Path(), {file.string()});
    ASSERT_TRUE(program.Built()) << program.Error();
    program.Frames(95);
    EXPECT_EQ(CustomLines(), expected) << "the file's lines";
    // The emptied project from the store replaces them with none.
    Saver().LoadLastProject();
    program.Frames(90);
    EXPECT_TRUE(CustomLines().empty()) << "the project saved without lines opens without them";
  }
}

}  // namespace app_PlanRecordsRoadTest_file
