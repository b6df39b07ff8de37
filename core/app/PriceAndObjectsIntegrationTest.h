#pragma once
// PriceAndObjectsIntegrationTest: the built-in self-test of a company's catalog against its
// prices. For one company's test configuration it may clear the stored prices, load a price file
// or start the online shops, then places the catalog's items (or the listed ones) into a test
// room one after the other, waits for each, tries its parts and colours, compares its price with
// the expected ones, deletes or keeps it, and at the end runs the estimate exports, takes a
// screenshot and writes its logs into <data>/<testFolder>/<factory>_MM_dd_yyyy HH_mm/. Space
// aborts a running test. The factory name becomes one safe folder name below the data folder.
// The program's developer option (--self-test <factory>) runs it with the configurations kept as
// JSON files in <data>/IntegrationTestConfigs/. Lifecycle: OnStart (Init), OnUpdate (Space),
// OnDisable (the factory export's save path).

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "content/tools/IntegrationTestConfigs.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "prices/ExelManager.h"

namespace DuduverudIzeriv {

class Furniture;
class FurnitureController;
class FurnitureData;
class PlanProjectManager;
class RoomTestGUI;
struct FurnitureElement;

class PriceAndObjectsIntegrationTest : public engine::Component {
 public:
  std::string testFolder = "TestOuput";
  std::string testOutputPath;
  QuenvaleIntegrationTestConfig testConfig;
  float createTimeout = 60;
  engine::Vector2 roomSize{20, 20};
  bool deleteComplexAfterCreation = true;
  bool deleteSimpleAfterCreation = true;
  bool delteElemetnAfterCreation = false;
  bool changeAdditionalParts = false;
  bool changeColors = false;
  bool disablePriceQueue = false;
  bool clearPriceBeforeStart = false;
  bool testExlsExport = true;
  std::string defaulExlsExportName = "ExcelEstiamate.xlsx";
  bool testPdfExport = true;
  std::string defaultPdfExportName = "PdfEstimate.pdf";
  bool testFactoryExlsExport = true;
  std::string defaultFactoryExportName = "ExcelFactoryExport.xlsx";
  bool turnOffCamera = false;
  bool hideMeshes = false;
  bool forceUnloadMeshesAndTextures = false;

  /* RUN STATE */
  engine::Handle<RoomTestGUI> roomController;
  engine::Handle<PlanProjectManager> planProjectManager;
  engine::Handle<FurnitureData> furnitureData;
  Furniture* currentFurnitureToCreate = nullptr;
  bool currentCreated = false;
  engine::Handle<FurnitureController> currentComplexFurniture, currentSimpleFurniture;
  std::string currentFactoryName;
  std::ostringstream testLog, priceLog;
  bool testLaunched = false;
  bool inited = false;
  CompanyIntegrationTestConfig companyIntegrationTestConfig;  // only its count rules are read

  bool abortTest() const { return abortTest_; }
  void abortTest(bool value);

  void Init();
  void LaunchTest();
  // The configuration of `factory` (company or test factory name); none: logged, nothing starts.
  void LaunchTest(const std::string& factory);
  // The test routine with a configuration (null: the component's own settings).
  engine::Task LaunchTest(CompanyIntegrationTestConfig* config);
  // The configurations kept as JSON files in `folder` (one company's each), through LoadFromFile.
  int LoadConfigsFromFolder(const std::filesystem::path& folder);
  // The developer option: reads the configurations of <data>/IntegrationTestConfigs/, waits for the
  // catalogs and tests `factory`; with `quitWhenDone` the program ends after the test.
  void LaunchWhenCatalogsLoaded(const std::string& factory, bool quitWhenDone);
  static constexpr const char* kConfigsFolder = "IntegrationTestConfigs";
  void AbortTest();
  void StopTest();
  ExelManager::ExelRouter* TestLoadPrice(const std::string& path);

  std::filesystem::path GetTestOutputPath(const std::string& fileName);
  std::filesystem::path GetTestOutputPath();
  void SaveTestLog();
  void SaveDefaultLog();
  void SaveTextToLogFile(const std::string& text, const std::string& file);
  void Log(const std::string& message, bool dump = false, const std::string& title = "");
  bool IsMemoryEnought();
  static bool DontNotDestroy(const CompanyIntegrationTestConfig* config, const std::string& name);

  engine::Task CreateAllFurnituresFromCatalog(int testAmount, int limitElemtsAmount, std::vector<Furniture*> furnitures,
                                              CompanyIntegrationTestConfig* config);
  engine::Task WaitingForCreation();
  void OnFurnitureCreated(FurnitureController* fc);
  engine::Task ChangeAdditionalParts(engine::Handle<FurnitureController> fc);
  engine::Task ChangeMaterialsAndColors(engine::Handle<FurnitureController> fc);
  void TestConfig(FurnitureTestConfiguration* config, FurnitureController& fc);
  void TestFurnitureConfig(CompanyIntegrationTestConfig* config, Furniture& item, FurnitureController& fc);
  void TestElementConfig(CompanyIntegrationTestConfig* config, const FurnitureElement& element,
                         FurnitureController& fc);

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  engine::Task LaunchWhenLoaded(std::string factory, bool quitWhenDone);
  bool abortTest_ = false;
  engine::TaskHandle running_;
};

}  // namespace DuduverudIzeriv
