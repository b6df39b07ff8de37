/*
 * Runs an automated check of a factory's catalog: it places furniture in a room, tries additional
 * parts and colours, compares prices with a configuration, then exports estimates, a screenshot
 * and logs. A launch finds the configuration by factory name and starts the LaunchTest coroutine,
 * which copies the settings into fields, prepares prices, picks the furniture and awaits
 * CreateAllFurnituresFromCatalog. Objects are requested from the room editor, whose creation event
 * fills the current handles that the waiting coroutine polls. Those handles are shared state, so
 * objects are created strictly one after another. The abort flag is read between steps, and text
 * gathers in two logs saved at the end.
 */
#include "core/app/PriceAndObjectsIntegrationTest.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "catalog/model/AditionalPartsGroup.h"
#include "catalog/model/Furniture.h"
#include "catalog/model/FurnitureElement.h"
#include "catalog/model/MaterialPreset.h"
#include "catalog/model/TexturePreset.h"
#include "catalog/model/registry/FurnitureData.h"
#include "content/CatalogLoader.h"
#include "core/app/PlanProjectManager.h"
#include "core/shell/ConsolePanelManager.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SystemInfo.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"
#include "engine/scene/Time.h"
#include "engine/render/Renderer.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "furniture/FurnitureController.h"
#include "materials/GraphicQualityManager.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "plan/PlanRoom.h"
#include "prices/ExelManager.h"
#include "prices/export/ExcelExportCompanyEstimate.h"
#include "prices/export/ExportManagers.h"
#include "prices/export/ExportRecords.h"
#include "prices/shops/ShopManager.h"
#include "projects/ProjectLoaderStatus.h"
#include "ui/toolkit/SmallLoader.h"
#include "views/Screenshot.h"

namespace fs = std::filesystem;

namespace DuduverudIzeriv {

namespace {

// The default stream format keeps six significant digits, so 12345.67 is written as 12345.7. The
// comparison in TestConfig works on the numbers themselves, so two prices may differ and still
// print alike.
std::string PriceText(float price) {
  std::ostringstream text;
  text << price;
  return text.str();
}

// Underscores stand where slashes and colons would be, so the stamp can be part of a folder name.
// It is exact to the minute: two stamps taken within the same minute are equal. With a four-digit
// year the text has 16 characters, well inside the buffer.
std::string LocalTimeFolderStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m_%d_%Y %H_%M", &local);
  return text;
}

// The count rule: a rule of n > 0 forces the deletion once n objects of that kind are kept.
bool CountRuleSays(int rule, int kept) { return rule > 0 && kept >= rule; }

}  // namespace

// True also runs the full abort, while false merely clears the flag and neither resumes nor starts
// a test.
void PriceAndObjectsIntegrationTest::abortTest(bool value) {
  abortTest_ = value;
  if (value) AbortTest();
}

void PriceAndObjectsIntegrationTest::OnStart() { Init(); }

// Called from OnStart and again from LaunchTest, since a test may be launched before OnStart has
// run; the flag makes the second call return at once. Handles that are already set are kept, and
// only the empty ones are searched for.
void PriceAndObjectsIntegrationTest::Init() {
  if (inited) return;
  inited = true;
  if (!roomController.Exists()) roomController = RoomTestGUI::Instance();
  engine::World& world = engine::World::Current();
  if (!planProjectManager.Exists()) planProjectManager = world.FindObjectOfType<PlanProjectManager>(true);
  if (!furnitureData.Exists()) furnitureData = world.FindObjectOfType<FurnitureData>(true);
}

void PriceAndObjectsIntegrationTest::OnUpdate() {
  if (testLaunched && engine::Input::GetKeyDown(engine::KeyCode::Space)) abortTest(true);
}

// The save path is static and so shared with ordinary exports. It is cleared here as well as in
// StopTest, so that disabling the component by another route also resets it.
void PriceAndObjectsIntegrationTest::OnDisable() { ExcelExportCompanyEstimate::defaultSavePath.clear(); }

// Without a catalog loader the factory name is empty, and the launch then depends on whether a
// configuration answers to an empty name.
void PriceAndObjectsIntegrationTest::LaunchTest() {
  engine::Log::Info("LaunchTest");
  const CatalogLoader* loader = CatalogLoader::Instance();
  LaunchTest(loader ? loader->GetCompanyName() : std::string());
}

// An unknown factory is logged and leaves the component as it was. The coroutine overload is not
// called directly by outside code here: this method enables the component first and keeps the
// task's handle in running_.
void PriceAndObjectsIntegrationTest::LaunchTest(const std::string& factory) {
  CompanyIntegrationTestConfig* config = testConfig.GetConfigByFactory(factory);
  if (!config) {
    engine::Log::Error("No test config founded for company " + factory);
    return;
  }
  engine::Log::Info("Test config ready " + config->companyName);
  SetEnabled(true);
  running_ = StartTask(LaunchTest(config));
}

int PriceAndObjectsIntegrationTest::LoadConfigsFromFolder(const fs::path& folder) {
  // The error code overloads make a missing or unreadable folder end the loop at once, which gives
  // an empty list and a result of 0.
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // Directory iteration has no guaranteed order. Sorting makes the configurations load in the same
  // order on every run, which matters if two files describe the same factory.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  // The result counts the files that were actually loaded: with five .json files of which one is
  // rejected, it is 4.
  for (const fs::path& file : files)
    if (testConfig.LoadFromFile(file)) ++loaded;
  return loaded;
}

// Entry point for a run without a user: the configurations come from the persistent data folder,
// and the test itself waits for the catalogs in LaunchWhenLoaded.
void PriceAndObjectsIntegrationTest::LaunchWhenCatalogsLoaded(const std::string& factory, bool quitWhenDone) {
  const int loaded = LoadConfigsFromFolder(engine::Paths::PersistentDataPath() / kConfigsFolder);
  engine::Log::Info("Test configs loaded: " + std::to_string(loaded));
  SetEnabled(true);
  StartTask(LaunchWhenLoaded(factory, quitWhenDone));
}

// The factory name is taken by value because the coroutine goes on after the caller has returned,
// when a reference to the caller's string could dangle.
engine::Task PriceAndObjectsIntegrationTest::LaunchWhenLoaded(std::string factory, bool quitWhenDone) {
  // The loader is looked up on every poll, as it may not exist yet. Both conditions are needed, so
  // that the test does not start on a finished catalog while another load is running. There is no
  // time limit on this wait.
  co_await engine::WaitUntil([] {
    const CatalogLoader* loader = CatalogLoader::Instance();
    return loader && loader->CatalogLoaded && !loader->IsLoading();
  });
  CompanyIntegrationTestConfig* config = testConfig.GetConfigByFactory(factory);
  if (!config) {
    engine::Log::Error("No test config founded for company " + factory);
  } else {
    engine::Log::Info("Test config ready " + config->companyName);
    co_await LaunchTest(config);
  }
  // Placed after both branches, so a run that was asked to quit also ends when no configuration
  // was found.
  if (quitWhenDone) engine::World::Current().Quit();
}

// The flag is what ends the work: the coroutines read it when they resume, skip the remaining
// exports and reports, and LaunchTest still restores the camera and the unload setting.
void PriceAndObjectsIntegrationTest::AbortTest() {
  abortTest_ = true;
  if (RoomTestGUI* editor = roomController.Get()) editor->onAddRoomObject.Clear();
  StopTest();
}

// Reached from an abort, from the early exit with no furniture and from the normal end of
// LaunchTest. After an abort it can run a second time, when the coroutine reaches its end, so
// steps added here must bear repetition.
void PriceAndObjectsIntegrationTest::StopTest() {
  testLaunched = false;
  ExcelExportCompanyEstimate::defaultSavePath.clear();
  SmallLoader::Hide();
  if (ProjectLoaderStatus* status = ProjectLoaderStatus::inst()) status->HideTemp();
  SetEnabled(false);
}

ExelManager::ExelRouter* PriceAndObjectsIntegrationTest::TestLoadPrice(const std::string& path) {
  ExelManager* prices = ExelManager::Instance();
  return prices ? prices->UpdatePriceFromFile(path) : nullptr;
}

fs::path PriceAndObjectsIntegrationTest::GetTestOutputPath(const std::string& fileName) {
  // The folder is chosen by the first call and reused afterwards, which keeps the logs and the
  // screenshot together even if the minute changes during the run. The overload without a file
  // name shares the same field, so whichever is called first decides the folder.
  if (testOutputPath.empty()) {
    if (currentFactoryName.empty())
      if (const CatalogLoader* loader = CatalogLoader::Instance()) currentFactoryName = loader->GetCompanyName();
    const fs::path base = engine::Paths::PersistentDataPath() / engine::Paths::SafeFileName(testFolder);
    // The factory's name from the configuration is one file name inside the test folder.
    testOutputPath = engine::Paths::SafeChildPath(base, currentFactoryName + "_" + LocalTimeFolderStamp()).string();
  }
  // A failure is logged but the path is still returned; the write that follows then fails and
  // reports its own error.
  std::error_code ec;
  fs::create_directories(testOutputPath, ec);
  if (ec) engine::Log::Error("The test folder cannot be made: " + testOutputPath);
  return engine::Paths::SafeChildPath(testOutputPath, fileName);
}

fs::path PriceAndObjectsIntegrationTest::GetTestOutputPath() {
  if (testOutputPath.empty())
    testOutputPath = (engine::Paths::PersistentDataPath() / engine::Paths::SafeFileName(testFolder)).string();
  return testOutputPath;
}

void PriceAndObjectsIntegrationTest::SaveTextToLogFile(const std::string& text, const std::string& file) {
  const fs::path target = GetTestOutputPath(file);
  std::string error;
  if (!engine::WriteFileAtomic(target, text, &error))
    engine::Log::Error("The test file cannot be written: " + target.string() + " " + error);
}

void PriceAndObjectsIntegrationTest::SaveTestLog() { SaveTextToLogFile(testLog.str(), "test_log.txt"); }

// With no console panel in the world the text stays empty and the file is still written.
void PriceAndObjectsIntegrationTest::SaveDefaultLog() {
  std::string text;
  if (const ConsolePanelManager* console = engine::World::Current().FindObjectOfType<ConsolePanelManager>(true))
    text = console->GetLogsString();
  SaveTextToLogFile(text, "default_log.txt");
}

// The title goes into the test log alone, not into the engine log. A dump rewrites the whole
// test_log.txt from the buffer, so lines gathered earlier without a dump reach the file as well.
void PriceAndObjectsIntegrationTest::Log(const std::string& message, bool dump, const std::string& title) {
  engine::Log::Info(message);
  testLog << title << message << "\n";
  if (dump) SaveTestLog();
}

// Keeps a reserve of 100 MB below the system's memory. With 8192 MB installed the run may go on
// while less than 8092 MB is allocated, and at 8092 the result is false, which ends the creation
// loop.
bool PriceAndObjectsIntegrationTest::IsMemoryEnought() {
  const std::int64_t allocatedMb = engine::SystemInfo::AllocatedMemoryBytes() / (1024 * 1024);
  if (engine::SystemInfo::SystemMemorySizeMb() - 100 > allocatedMb) return true;
  engine::Log::Error("Memory allocated error " + std::to_string(allocatedMb));
  return false;
}

// True means that the object must stay in the scene. Without a configuration nothing is protected
// and the answer is false.
bool PriceAndObjectsIntegrationTest::DontNotDestroy(const CompanyIntegrationTestConfig* config,
                                                    const std::string& name) {
  return config && config->furnituresTestConfig.DoNotDestroy(name);
}

// A null configuration is logged but does not end the run: the fields keep the values they already
// hold and the whole catalog is tested without price comparison.
engine::Task PriceAndObjectsIntegrationTest::LaunchTest(CompanyIntegrationTestConfig* config) {
  Init();
  testLog.str("");
  priceLog.str("");
  SetEnabled(true);
  // An earlier abort leaves the flag set, and without this reset the new run would skip its
  // creation and export steps.
  abortTest_ = false;
  testLaunched = true;
  if (!config) engine::Log::Error("test config is null");
  if (config) {
    // Done before any object is created, because the deletion step asks the same list which
    // furniture has to stay.
    config->furnituresTestConfig.InitDonNotDestroyFurnitures();
    currentFactoryName = config->testFactory;
    changeAdditionalParts = config->testChangebleParts;
    changeColors = config->testColors;
    deleteSimpleAfterCreation = config->destroySimpleAfterCreation;
    deleteComplexAfterCreation = config->destroyComplexAfterCreation;
    delteElemetnAfterCreation = config->deleteElementAfterCreation;
    testExlsExport = config->testExlsExport;
    defaulExlsExportName = config->defaulExlsExportName;
    testPdfExport = config->testPdfExport;
    defaultPdfExportName = config->defaultPdfExportName;
    testFactoryExlsExport = config->testFactoryExlsExport;
    defaultFactoryExportName = config->defaultFactoryExportName;
    clearPriceBeforeStart = config->clearPriceBeforeStart;
    roomSize = config->roomSize;
    createTimeout = config->creationTimeout;
  }
  ExelManager* prices = ExelManager::Instance();
  // Clearing has to come before the price file or the shops are read, otherwise it would wipe the
  // prices just loaded for the test.
  if (clearPriceBeforeStart && prices) {
    Log("Try clear prices");
    prices->ClearJsonFilePrices(true);
    prices->HidePriceView();
    Log("Clear prices complete");
    engine::ui::DialogManager::ShowToast("Цены сброшены");
  }
  if (config) {
    // A price file takes precedence: online shop prices are requested only when the configuration
    // does not ask for the file test.
    if (config->testPrice) {
      if (TestLoadPrice(config->pathToPrice))
        Log("Price router loaded success! " + config->pathToPrice);
      else
        Log("Price router not founded! " + currentFactoryName);
    } else if (config->shopManager) {
      if (ShopSystem::ShopManager* shops = ShopSystem::ShopManager::inst()) {
        std::string message;
        const bool started = shops->TestShops(config->testFactory, message);
        Log("Shops init result: " + message);
        engine::ui::DialogManager::ShowToast("Начали грузить онлайн цены (ждем 8 секунд)");
        SmallLoader::Show("Load online prices");
        // A fixed pause and not a signal that the prices have arrived. It is skipped when
        // TestShops says that nothing was started.
        if (started) co_await engine::WaitForSeconds(8);
        SmallLoader::Hide();
        engine::ui::DialogManager::ShowToast("Дождались онлайн цен");
      }
    }
  }

  std::vector<Furniture*> furnitures;
  FurnitureData* registry = furnitureData.Get();
  if (config && config->testOnlyFurnituresInList) {
    for (const FurnitureTestConfiguration& c : config->furnituresTestConfig.furnitureTestConfigurations) {
      // An id of -1 means that the entry is looked up by name, and any other id is used even if a
      // name is given. For example, id 15 with the name "Table" searches for 15. An entry with -1
      // and an empty name matches neither branch and is passed over silently.
      if (c.objectId == -1 && !c.objectName.empty()) {
        Furniture* f = registry ? registry->GetFurniture(c.catalogName, c.subcatalogName, c.objectName) : nullptr;
        if (f) furnitures.push_back(f);
        else Log("No furniture with name " + c.objectName);
      } else if (c.objectId != -1) {
        Furniture* f = registry ? registry->GetFurniture(c.catalogName, c.subcatalogName, c.objectId) : nullptr;
        if (f) furnitures.push_back(f);
        else Log("No furniture with id " + std::to_string(c.objectId));
      }
    }
  } else {
    if (registry) furnitures = registry->GetAllFurnitures();
    if (config && config->testOnlyFactoryFurnitures) {
      const std::string factory = config->testFactory;
      // Null pointers are removed here too, and the null test has to stand first because the
      // factory comparison dereferences the pointer. Without the factory filter they remain in the
      // list and the creation loop skips them.
      std::erase_if(furnitures, [&](const Furniture* f) { return !f || f->Factory() != factory; });
    }
    if (furnitures.empty()) {
      // The dump writes the log at once, because this path returns before the saving steps at the
      // end of the method.
      Log("No furnitures founded to test", true, "[TestLog]");
      engine::Log::Error("No furnitures to test");
      StopTest();
      co_return;
    }
  }

  // The unload switch is static and affects the whole application, so its value is remembered here
  // and put back after the run.
  const bool savedUnload = GraphicQualityManager::IsMeshesAndTexturesUnload;
  engine::Camera* camera = engine::Camera::GetMain();
  if (!abortTest_) {
    if (turnOffCamera && camera) camera->SetEnabled(false);
    GraphicQualityManager::IsMeshesAndTexturesUnload = forceUnloadMeshesAndTextures;
    Log("furnitures amount " + std::to_string(furnitures.size()));
    // A limit of 0 means no limit, which is also what a missing configuration gives.
    co_await CreateAllFurnituresFromCatalog(config ? config->limitTestObjectsAmount : 0,
                                            config ? config->limitTestElementsAmount : 0, furnitures, config);
  }
  Log("Calculate furnitures finished");
  const std::string name = currentFactoryName;
  // The abort flag is tested again before every export, since an abort can arrive during any of
  // the waits in between.
  if (!abortTest_ && testExlsExport) {
    Log("Начинаем экспорт сметы в exls " + name);
    SmallLoader::Show("Формируем xcel смету");
    if (auto* excel = engine::World::Current().FindObjectOfType<ExcelExportManager>(true))
      excel->ExportXls(UserDataOrderForm{}, true, false);
    // Gives the application a frame between the exports, so that the loader's text can change on
    // screen.
    co_await engine::NextFrame();
    Log("Excel export finished");
  }
  if (!abortTest_ && testPdfExport) {
    Log("Начинаем экспорт сметы в pdf " + name);
    SmallLoader::Show("Формируем pdf смету");
    if (PDFManager* pdf = PDFManager::Instance()) pdf->ExportPDF(true, false);
    co_await engine::NextFrame();
    Log("Pdf export finished");
  }
  if (!abortTest_ && testFactoryExlsExport) {
    Log("Начинаем экспорт выгрузки компании в Excel " + name);
    SmallLoader::Show("Формируем excel выгрузку");
    if (prices && prices->HaveExcelExport()) prices->ExportExcel();
  }
  if (!abortTest_) {
    const fs::path shot = GetTestOutputPath("TestScreenshot.png");
    if (Screenshot* screenshot = Screenshot::inst()) co_await screenshot->ScreeAndSave(shot.string());
    Log("Screenshot finished");
  }
  if (!abortTest_) {
    if (prices && !prices->NotFoundedPriceMessages().empty()) {
      Log("Not founded furnitures price" + std::string(42, '.'));
      for (const std::string& message : prices->NotFoundedPriceMessages()) {
        Log(message);
        priceLog << message << "\n";
      }
      Log(std::string(70, '.'));
    }
    // priceLog holds more than the missing prices: TestConfig has already added its comparison
    // lines, so both kinds end up in this file. It is not written when there are none.
    if (!priceLog.str().empty()) SaveTextToLogFile(priceLog.str(), "NotFoundedModules.txt");
    SaveDefaultLog();
    SaveTestLog();
  }
  // Restoring stands outside the abort checks, so an aborted run also gets its camera and unload
  // setting back.
  if (camera && turnOffCamera) camera->SetEnabled(true);
  GraphicQualityManager::IsMeshesAndTexturesUnload = savedUnload;
  StopTest();
}

// The furniture list is taken by value, so the coroutine iterates over its own copy while it is
// suspended. The Furniture objects themselves are not copied and must outlive the run.
engine::Task PriceAndObjectsIntegrationTest::CreateAllFurnituresFromCatalog(int testAmount, int limitElemtsAmount,
                                                                           std::vector<Furniture*> furnitures,
                                                                           CompanyIntegrationTestConfig* config) {
  RoomTestGUI* editor = roomController.Get();
  // Ends just the creation part; LaunchTest goes on with its exports and logs.
  if (!editor) {
    engine::Log::Error("No room editor for the test");
    co_return;
  }
  PlanManager* plan = engine::World::Current().FindObjectOfType<PlanManager>(true);
  if (PlanProjectManager* mode = planProjectManager.Get()) {
    // Objects need a room to stand in, so a missing plan is built from template 0. The area is
    // read again afterwards because the call may have created it, and a room is added only if the
    // selected floor has none.
    if (!plan || !plan->Area()) mode->CreateNewProject(0);
    PlanArea* area = plan ? plan->Area() : nullptr;
    PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
    if (floor && floor->RoomsCount() == 0) mode->CreateRoom();
  }
  // A size of 0 by 0 leaves the room as it is. One non-zero side is enough for both to be applied,
  // and only the floor's first room is resized.
  if (roomSize.x != 0 || roomSize.y != 0) {
    PlanArea* area = plan ? plan->Area() : nullptr;
    PlanArea::PlanFloor* floor = area ? area->SelectedFloor() : nullptr;
    if (floor && floor->RoomsCount() > 0) floor->Rooms().front()->SetSizeByBounds(roomSize.x, roomSize.y, true);
  }
  const engine::Handle<PriceAndObjectsIntegrationTest> self(this);
  // Subscribed before the first request, so that no creation event is missed. The handle in the
  // callback keeps an event from reaching this component after it is gone.
  engine::Subscription created = editor->onAddRoomObject.Subscribe([self](FurnitureController* fc) {
    if (self.Exists()) self->OnFurnitureCreated(fc);
  });
  // The number shown as the end of the progress: with a limit of 20 and 300 items it is 20,
  // without a limit it is 300. Invisible items stay in the 300 but do not advance the tested
  // counter.
  const int total = testAmount > 0 ? testAmount : static_cast<int>(furnitures.size());
  int tested = 0, keptSimple = 0, keptComplex = 0;
  ProjectLoaderStatus* status = ProjectLoaderStatus::inst();
  for (Furniture* item : furnitures) {
    if (!item || !item->visible) continue;
    if (status) status->SetLoadingProgress("Тестируем " + item->name, tested, total);
    if (abortTest_ || (testAmount > 0 && tested >= testAmount) || !IsMemoryEnought()) break;
    // The flag and the handles are reset before the request. If the object were created at once, a
    // later reset would erase its event and the wait would run into the timeout.
    currentCreated = false;
    currentFurnitureToCreate = item;
    currentSimpleFurniture = {};
    currentComplexFurniture = {};
    const bool complex = item->IsComplex();
    if (complex) {
      Log("Create complex furniture " + item->name);
      // The task runs on the editor and is not awaited. Completion is learned from the creation
      // event, which is why WaitingForCreation follows.
      editor->StartTask(editor->CreateComplexFurnitureCoroutine(item));
      co_await WaitingForCreation();
      int keptElements = 0;
      std::vector<FurnitureElement*> elements;
      if (FurnitureData* registry = furnitureData.Get())
        if (auto found = registry->GetElements(item)) elements = *found;
      for (FurnitureElement* element : elements) {
        // Leaves the whole method, not just the element loop, so the current furniture is neither
        // compared nor deleted.
        if (abortTest_) co_return;
        if (!element) continue;
        Log("Create element " + element->name);
        currentCreated = false;
        currentSimpleFurniture = {};
        editor->StartTask(editor->CreateAttachedObjectCoroutine(element));
        co_await WaitingForCreation();
        co_await engine::NextFrame();
        FurnitureController* placed = currentSimpleFurniture.Get();
        // An element that timed out leaves the handle empty; it is skipped and does not count as
        // kept.
        if (!placed) continue;
        Log("Element created " + element->name + " price " + PriceText(placed->GetPrice()));
        if (element->HasMoreThenOneAdditional()) {
          float waited = 0;
          // Elements with several additional parts may need more frames before they are ready. The
          // handle is tested on every pass because the object can disappear during the wait, and
          // after about 10 seconds the test goes on with the element as it is.
          while (currentSimpleFurniture.Exists() && !currentSimpleFurniture->IsReady()) {
            if (waited > 10) {
              engine::Log::Error("Timeout for module: " + element->name);
              break;
            }
            co_await engine::NextFrame();
            waited += engine::Time::DeltaTime();
          }
        }
        if (changeColors) co_await ChangeMaterialsAndColors(currentSimpleFurniture);
        if (changeAdditionalParts) co_await ChangeAdditionalParts(currentSimpleFurniture);
        if (config && currentSimpleFurniture.Exists()) TestElementConfig(config, *element, *currentSimpleFurniture);
        // With a rule of 2 the first two elements raise the counter from 0 to 2 and stay. The
        // third finds 2 >= 2 and is deleted, and since a deletion does not raise the counter, the
        // later ones go as well.
        const bool rule = CountRuleSays(companyIntegrationTestConfig.deleteElementsAfterCount, keptElements);
        if ((delteElemetnAfterCreation || rule) && currentSimpleFurniture.Exists())
          editor->DeleteRoomObject(currentSimpleFurniture.Get(), false);
        else
          ++keptElements;
        // The steps after this loop prefer the simple object when it exists. Clearing the handle
        // makes them work on the complex furniture and not on its last element.
        currentSimpleFurniture = {};
        if (limitElemtsAmount > 0 && keptElements >= limitElemtsAmount) break;
      }
    } else {
      Log("Create simple furniture " + item->name);
      editor->CreateSimpleOrComplexFurniture(item, false);
      co_await WaitingForCreation();
    }
    if (FurnitureController* s = currentSimpleFurniture.Get(); s && !complex)
      Log("Furniture Creaded: " + item->name + " price: " + PriceText(s->GetPrice()));
    if (FurnitureController* c = currentComplexFurniture.Get())
      Log("Furniture Creaded: " + item->name + " price: " + PriceText(c->CurrentPrice()));
    if (changeAdditionalParts)
      co_await ChangeAdditionalParts(currentSimpleFurniture.Exists() ? currentSimpleFurniture : currentComplexFurniture);
    if (changeColors)
      co_await ChangeMaterialsAndColors(currentSimpleFurniture.Exists() ? currentSimpleFurniture
                                                                        : currentComplexFurniture);
    // Compared after the parts and colours have been cycled, so the comparison starts from the
    // last choices made, not from the object's initial state.
    if (config) {
      if (complex && currentComplexFurniture.Exists())
        TestFurnitureConfig(config, *item, *currentComplexFurniture);
      else if (currentSimpleFurniture.Exists())
        TestFurnitureConfig(config, *item, *currentSimpleFurniture);
    }
    if (complex) {
      const bool rule = CountRuleSays(companyIntegrationTestConfig.deleteComplexAfterCount, keptComplex);
      // The exemption by name wins over both the setting and the count rule. An exempt object
      // counts as kept, so it uses up a place in the count.
      if (((deleteComplexAfterCreation && currentComplexFurniture.Exists()) || rule) &&
          !DontNotDestroy(config, item->name) && currentComplexFurniture.Exists())
        editor->DeleteRoomObject(currentComplexFurniture.Get(), false);
      else
        ++keptComplex;
    } else {
      const bool rule = CountRuleSays(companyIntegrationTestConfig.deleteSimpleAfterCount, keptSimple);
      if (((deleteSimpleAfterCreation && currentSimpleFurniture.Exists()) || rule) &&
          !DontNotDestroy(config, item->name) && currentSimpleFurniture.Exists())
        editor->DeleteRoomObject(currentSimpleFurniture.Get(), false);
      else
        ++keptSimple;
    }
    ++tested;
    if (status) status->SetLoadingProgress("Протестировано", tested, total);
  }
  // From here on, objects added to the room no longer change the test's handles.
  created.Reset();
}

// Returns normally in both outcomes, so callers recognise a timeout by the empty handle. With a
// timeout of 2 and frames of 0.5 seconds the sum reaches 2 after four frames, which is not yet
// over the limit, and the fifth frame ends the wait. An object that already exists costs no frame.
engine::Task PriceAndObjectsIntegrationTest::WaitingForCreation() {
  float waited = 0;
  while (!currentCreated) {
    if (waited > createTimeout) {
      engine::Log::Error("CreationTimeout!!! " +
                         (currentFurnitureToCreate ? currentFurnitureToCreate->name : std::string()));
      co_return;
    }
    co_await engine::NextFrame();
    waited += engine::Time::DeltaTime();
  }
}

void PriceAndObjectsIntegrationTest::OnFurnitureCreated(FurnitureController* fc) {
  // Set before the null check, so an event without a controller also ends the wait, with the
  // handles left empty.
  currentCreated = true;
  if (!fc) return;
  // Switches off just the renderers; the object stays in the scene and can still be priced.
  if (hideMeshes)
    for (engine::Renderer* r : fc->GetSceneObject().GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
  const Furniture* item = fc->GetFurniture();
  // A controller without furniture data is treated as a simple object.
  if (item && item->IsComplex())
    currentComplexFurniture = fc;
  else
    currentSimpleFurniture = fc;
}

engine::Task PriceAndObjectsIntegrationTest::ChangeAdditionalParts(engine::Handle<FurnitureController> fc) {
  if (!fc.Exists() || !fc->GetFurniture()) co_return;
  // The parts are copied into a list of their own first, so that selecting one cannot disturb the
  // iteration if the furniture's groups change. Empty parts are left out.
  std::vector<std::pair<std::string, AdditionalParts>> parts;
  for (AditionalPartsGroup& group : fc->GetFurniture()->additionalParts)
    for (AdditionalParts& part : group.Parts())
      if (!part.Empty) parts.emplace_back(group.name, part);
  for (const auto& [group, part] : parts) {
    if (!fc.Exists()) co_return;
    // A part that throws is logged as a warning and the remaining ones are still tried.
    try {
      fc->SelectAdditionalParts(part);
    } catch (const std::exception& error) {
      engine::Log::Warning(error.what());
      continue;
    }
    co_await engine::NextFrame();
    // The object may have been deleted during the frame just awaited, so the handle is checked
    // again before it is used.
    if (!fc.Exists()) co_return;
    Log("Furniture " + fc->GetSceneObject().GetName() + " with part " + group + "/" + part.name +
        " price: " + PriceText(fc->GetPrice()));
  }
}

engine::Task PriceAndObjectsIntegrationTest::ChangeMaterialsAndColors(engine::Handle<FurnitureController> fc) {
  if (!fc.Exists()) co_return;
  // Holds names and positions instead of texture pointers, because applying a texture may change
  // the preset lists and a stored pointer could then be stale. The index counts null entries too,
  // so it still matches the position in TexturePresets().
  struct Choice {
    std::string materialName, presetName, textureName, attached;
    int index;
    std::size_t preset;
  };
  std::vector<Choice> choices;
  for (std::size_t p = 0; p < fc->materialPresets.size(); ++p) {
    Presets::MaterialPreset& preset = fc->materialPresets[p];
    const std::vector<Presets::TexturePreset*> textures = preset.TexturePresets();
    for (std::size_t t = 0; t < textures.size(); ++t)
      if (textures[t])
        choices.push_back({preset.materialName, preset.presetName, textures[t]->textureName,
                           textures[t]->attachedMaterialName, static_cast<int>(t), p});
  }
  for (const Choice& c : choices) {
    // The lists are read afresh for every choice. A vanished object or preset ends the routine,
    // while a missing texture skips only that choice.
    if (!fc.Exists() || c.preset >= fc->materialPresets.size()) co_return;
    std::vector<Presets::TexturePreset*> textures = fc->materialPresets[c.preset].TexturePresets();
    if (c.index >= static_cast<int>(textures.size()) || !textures[c.index]) continue;
    try {
      fc->SetTexturePreset(textures[c.index], c.materialName, c.presetName, c.index);
    } catch (const std::exception& error) {
      engine::Log::Warning(error.what());
      continue;
    }
    co_await engine::NextFrame();
    if (!fc.Exists()) co_return;
    Log("Furniture " + fc->GetSceneObject().GetName() + " with color " + c.attached + "/" + c.textureName +
        " price: " + PriceText(fc->GetPrice()));
  }
}

// Colours are applied first, then parts, then the price is read. Nothing is undone between price
// entries, so an entry that names no colour is priced with the colour left by the one before it.
void PriceAndObjectsIntegrationTest::TestConfig(FurnitureTestConfiguration* config, FurnitureController& fc) {
  if (!config) return;
  for (const PriceTestConfiguration& price : config->priceTestConfigurations) {
    for (const TestColor& color : price.colors) fc.SetMaterialTexturePreset(color.materialName, color.colorName);
    for (const TestPriceParts& part : price.additionalParts) fc.SelectAdditionalPart(part.group, part.currentPart);
    const float actual = fc.GetPrice();
    const std::string name = fc.GetFurniture() ? fc.GetFurniture()->name : fc.GetSceneObject().GetName();
    // The prices must match exactly: 100 against 100.5 is reported as not equal, with no
    // tolerance.
    const std::string message = actual == price.price
                                    ? "Price equal for " + name + "::" + PriceText(actual)
                                    : "Price not equal for " + name + " config price: " + PriceText(price.price) +
                                          " program price: " + PriceText(actual);
    Log(message, false, "[TestLog]");
    priceLog << message << "\n";
  }
}

void PriceAndObjectsIntegrationTest::TestFurnitureConfig(CompanyIntegrationTestConfig* config, Furniture& item,
                                                         FurnitureController& fc) {
  if (!config) return;
  FurnituresTestConfig& list = config->furnituresTestConfig;
  std::string catalog = item.catalogName, subcatalog = item.subCatalogName;
  if (FurnitureData* registry = furnitureData.Get())
    if (auto names = registry->GetCatalogAndSubcatlogName(&item); !names.first.empty()) std::tie(catalog, subcatalog) = names;
  FurnitureTestConfiguration* found = list.FindFurniture(catalog, subcatalog, item.name);
  // The name is tried before the id, so an entry found by name wins when both would match. No
  // match is only an information message, since a configuration need not cover every item.
  if (!found) found = list.FindFurniture(catalog, subcatalog, item.id);
  if (!found) {
    engine::Log::Info("No test config for " + item.name);
    return;
  }
  TestConfig(found, fc);
}

void PriceAndObjectsIntegrationTest::TestElementConfig(CompanyIntegrationTestConfig* config,
                                                       const FurnitureElement& element, FurnitureController& fc) {
  if (!config) return;
  std::string catalog = element.catalogName, subcatalog = element.subCatalogName;
  // If either name is missing, both are replaced with those of the complex furniture being built.
  // This relies on currentComplexFurniture, so the method has to be called while that object is
  // still the current one.
  if (catalog.empty() || subcatalog.empty())
    if (FurnitureData* registry = furnitureData.Get()) {
      const Furniture* parent = currentComplexFurniture.Exists() ? currentComplexFurniture->GetFurniture() : nullptr;
      if (parent) std::tie(catalog, subcatalog) = registry->GetCatalogAndSubcatlogName(parent);
    }
  const std::string collection = element.ComplexParentObjectName();
  // Logged before the search, so that an element without a matching entry can be traced by the
  // exact key that was used.
  Log("Try to find config for: " + catalog + "::" + subcatalog + "::" + collection + "::" + element.name);
  TestConfig(config->furnituresTestConfig.FindFurniture(catalog, subcatalog, collection, element.name), fc);
}

}  // namespace DuduverudIzeriv
