/*
 * Exercises saving, opening, listing, backing up and deleting projects against a real scene, with
 * a plan that merely records what it is told to open. A test usually puts settings and files in
 * place, calls Start, which wires the components and runs one frame, and then drives the saver
 * directly or through the front panel. That order matters, because the registry of project files
 * is read and leftovers of broken writes are removed in that first frame. Results are read back
 * from the recorded opens, the two project stores, the settings text, the files on disk and the
 * messages shown. Stores, settings, data path and file picker are static state, so the fixture
 * resets them around each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/app/PlanProjectManager.h"
#include "core/app/ProjectManager.h"
#include "core/base/OnlineUtils.h"
#include "core/base/PhoneFilePicker.h"
#include "core/projects/ProjectsBrowserHost.h"
#include "core/projects/ProjectsManager.h"
#include "core/projects/RoomSaver.h"
#include "editor/RoomTestGUI.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/Dialogs.h"
#include "plan/PlanArea.h"
#include "plan/PlanManager.h"
#include "projects/ProjectLoaderStatus.h"
#include "projects/RoomsListPanel.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StubFileDialogs.h"
#include "tests/support/TempDir.h"
#include "ui/panels/RightPanelTitle.h"

namespace {

using namespace DuduverudIzeriv;
using ProjectSaver::ProjectLocationType;
using ProjectSaver::RoomSaver;
using engine::SceneObject;
using engine::ui::DialogManager;
namespace fs = std::filesystem;

// Records opens in place of building a scene. A text handed over directly is kept as it is and a
// load by name gets the prefix "store ", so a test can tell which of the two ways a project came
// in.
class FakePlan : public PlanManager {
 public:
  std::vector<std::string> opened;
  // What serializing returns, so a test that finds this text in a written file knows it came from
  // the open plan.
  std::string json = "{\"floors\":[]}";
  std::string SerializeToJson(bool) override { return json; }
  void DeserializeFromJson(const std::string& text) override { opened.push_back(text); }
  void LoadRoomFromPlayersPrefs(const std::string& name) override { opened.push_back("store " + name); }
};

// Saves through the real editor code until fail is set; then it throws, which lets a test follow
// an exception on its way out of a save.
class FakeEditor : public RoomTestGUI {
 public:
  bool fail = false;
  SavedRoom SaveRoom(bool isAutoSave) override {
    if (fail) throw std::runtime_error("disk full");
    return RoomTestGUI::SaveRoom(isAutoSave);
  }
};

class Saver : public ::testing::Test {
 protected:
  Saver() {
    engine::Settings::SetStore(nullptr);
    // Backups go below this folder, to data/AutoSave in the temporary directory.
    engine::Paths::SetPersistentDataPath(dir / "data");
    // The rooms store and the plan store are static and would carry projects over from an earlier
    // test, upsetting the exact name lists compared below.
    for (PlayersPrefsJSONSaver* store : {&RoomManager::RoomSaver(), &PlanManager::PlanSaver()})
      for (const std::string& name : store->Names()) store->DeleteData(name);
    // A fixed launch time makes backup names predictable. Its punctuation other than the
    // underscore is dropped in them, so the 9:05 part ends up as 905.
    ProjectManager::launchTime = "18.12.2026_9:05";
  }
  // Both values are static; left alone, the next user would get a folder that is about to be
  // deleted and a picker answering with an old path.
  ~Saver() override {
    engine::Paths::SetPersistentDataPath({});
    PhoneFilePicker::pickHandler = nullptr;
  }
  // Builds the scene; the registry is read at the saver's first frame.
  void Start() {
    // The references between components are set by hand here, and all of them before the step at
    // the end, so the first frame already sees a complete scene.
    plan = SceneObject::Create("plan")->AddComponent<FakePlan>();
    plan->planArea = SceneObject::Create("area")->AddComponent<PlanArea>();
    editor = SceneObject::Create("editor")->AddComponent<FakeEditor>();
    editor->roomManager = plan;
    title = SceneObject::Create("title")->AddComponent<RightPanelTitle>();
    // This title is the project's name: it is the key in the stores and the start of the file
    // names expected below.
    title->SetName("Кухня", true);
    status = SceneObject::Create("status")->AddComponent<ProjectLoaderStatus>();
    mode = SceneObject::Create("mode")->AddComponent<PlanProjectManager>();
    mode->planManager = plan;
    mode->roomController = editor;
    front = SceneObject::Create("front")->AddComponent<ProjectsManager>();
    saver = SceneObject::Create("saver")->AddComponent<RoomSaver>();
    saver->roomController = editor;
    saver->planProjectManager = mode;
    saver->projectLoadedStatus = status;
    saver->SetCurrent();
    // Anything that must be found at startup, such as the LocalProjects setting or leftover
    // temporary files, has to exist before this step.
    world.Step(0.02f);
  }
  void Run(float seconds) {
    // Moves in whole seconds and rounds a fraction up: Run(2) makes two steps, Run(0.5) one. The
    // small margin keeps a rounding error in the sum from adding a step.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f) world.Step(1.0f);
  }
  // Stores the text gzipped, the form the saver reads. Tests pass folders that do not exist yet,
  // so the write has to create them. The path comes back as a string, ready for the registry's
  // JSON or the picker.
  std::string WriteProject(const fs::path& path, const std::string& json) {
    engine::WriteFileAtomic(path, [&] {
      auto bytes = Network::OnlineUtils::StrToGzipArray(json).value();
      return std::string(bytes.begin(), bytes.end());
    }());
    return path.string();
  }
  // The handler calls done before it returns, so the whole open has finished when LoadFromFile
  // comes back and tests can check at once, without stepping the world. The path is captured by
  // copy, and the handler answers with it until it is replaced.
  void PickFile(const std::string& path) {
    PhoneFilePicker::pickHandler = [path](const std::vector<std::string>&, std::function<void(const std::string&)> done) {
      done(path);
      return PhoneFilePicker::Permission::Granted;
    };
  }

  // Declared before the world so that it is destroyed after it: the folder outlasts the scene's
  // components.
  testing_support::TempDir dir;
  engine::World world;
  testing_support::LogCapture log;
  // These pointers are set in Start and hold nothing usable before it. The fixture does not delete
  // the components.
  FakePlan* plan;
  FakeEditor* editor;
  RightPanelTitle* title;
  ProjectLoaderStatus* status;
  PlanProjectManager* mode;
  ProjectsManager* front;
  RoomSaver* saver;
};

TEST_F(Saver, TheRegistryDropsGoneFilesAndSurvivesBrokenText) {
  const std::string kept = WriteProject(dir / "a.qzx", "{}");
  // The registry is a JSON object from project name to file path. The second path was never
  // written, so that entry is dropped on reading and "a" remains.
  engine::Settings::SetString("LocalProjects", "{\"a\":\"" + kept + "\",\"gone\":\"" + (dir / "gone.qzx").string() + "\"}");
  Start();
  ASSERT_EQ(saver->LocalProjects().size(), 1u);
  EXPECT_EQ(saver->LocalProjects()[0].first, "a");

  // The first text is not JSON at all, while the second is valid JSON but an array instead of an
  // object. Either must leave an empty registry and an error naming the setting.
  for (const char* text : {"{broken", "[1,2]"}) {
    SCOPED_TRACE(text);
    // Without this the error of the first text would also satisfy the check for the second.
    log.Clear();
    engine::Settings::SetString("LocalProjects", text);
    // Called directly to read the setting again, as the first frame is already over. The entry
    // read there must be gone too, not merely left unextended.
    saver->DeseializeLocalFiles();
    EXPECT_TRUE(saver->LocalProjects().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "LocalProjects"));
  }
}

TEST_F(Saver, UpdateProjectsRefillsTheListFromTheRoomsStore) {
  Start();
  saver->UpdateProjects();  // no list in the scene: nothing to refill
  auto* list = SceneObject::Create("list")->AddComponent<RoomsListPanel>();
  RoomManager::RoomSaver().SaveData("Гостиная", "{}", "");
  // The list is filled from the rooms store and the registered files, so a project kept in the
  // plan store alone must not show up.
  PlanManager::PlanSaver().SaveData("Только план", "{}", "");
  saver->AddLocalProject("С диска", WriteProject(dir / "С диска.qzx", "{}"));
  saver->UpdateProjects();
  // Equality alone would also hold for two lists wrong in the same way, hence the searches for
  // single names that follow.
  EXPECT_EQ(list->roomsFromPlayerPrefs, saver->GetAllProjectsNames());
  EXPECT_NE(std::find(list->roomsFromPlayerPrefs.begin(), list->roomsFromPlayerPrefs.end(), "Гостиная"),
            list->roomsFromPlayerPrefs.end());
  EXPECT_NE(std::find(list->roomsFromPlayerPrefs.begin(), list->roomsFromPlayerPrefs.end(), "С диска"),
            list->roomsFromPlayerPrefs.end());
  EXPECT_EQ(std::find(list->roomsFromPlayerPrefs.begin(), list->roomsFromPlayerPrefs.end(), "Только план"),
            list->roomsFromPlayerPrefs.end());
}

TEST_F(Saver, PickedFilesAreRegisteredByName) {
  Start();
  const std::string first = WriteProject(dir / "one" / "Дача.qzx", "{\"n\":1}");
  // Same file name in another folder. The registry key is the name without folder and extension,
  // so this file takes over the entry of the first one.
  const std::string second = WriteProject(dir / "two" / "Дача.qzx", "{\"n\":2}");
  bool loaded = false;
  PickFile(first);
  // Through the front panel the open reports success by the first callback, and the plan receives
  // the unpacked JSON, not the file's bytes.
  EXPECT_TRUE(front->LoadFromFile([&] { loaded = true; }, {}));
  EXPECT_TRUE(loaded);
  EXPECT_EQ(plan->opened, std::vector<std::string>{"{\"n\":1}"});
  EXPECT_EQ(engine::Settings::GetString("LocalProjects"), "{\"Дача\":\"" + first + "\"}");

  PickFile(second);
  saver->LoadFromFile();
  EXPECT_EQ(engine::Settings::GetString("LocalProjects"), "{\"Дача\":\"" + second + "\"}");
  // A marker that is not even valid registry text. It survives the next open only if the saver
  // compares the pick with the registry it holds in memory and skips the write when the path is
  // unchanged.
  engine::Settings::SetString("LocalProjects", "unchanged");
  saver->LoadFromFile();  // the same file again writes nothing
  EXPECT_EQ(engine::Settings::GetString("LocalProjects"), "unchanged");
}

TEST_F(Saver, ABrokenProjectFileOpensNothing) {
  Start();
  const fs::path bad = dir / "bad.qzx";
  // Readable JSON under the right extension, but not gzipped. Unpacking has to fail before
  // anything is opened or registered.
  engine::WriteFileAtomic(bad, "{\"not\":\"gzip\"}");
  PickFile(bad.string());
  saver->LoadFromFile();
  EXPECT_TRUE(plan->opened.empty());
  EXPECT_TRUE(saver->LocalProjects().empty());
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "not a gzip"));
}

TEST_F(Saver, WhatIsNotAProjectFileOpensNothingAndIsReported) {
  Start();
  engine::WriteFileAtomic(dir / "empty.qzx", "");
  // Reading a pipe that nobody writes to would block, and /dev/zero never ends, so the kind of
  // file has to be checked before its content is read; otherwise this test would hang instead of
  // failing.
  ASSERT_EQ(mkfifo((dir / "fifo.qzx").c_str(), 0600), 0);
  fs::create_directories(dir / "folder.qzx");
  struct Case {
    fs::path file;
    // A part of the logged exception text, which shows that the file was turned down for the
    // expected cause and not for another one.
    const char* reason;
  } cases[] = {{dir / "empty.qzx", "is empty"},
               {dir / "fifo.qzx", "не является обычным файлом"},
               {"/dev/zero", "не является обычным файлом"},
               {dir / "folder.qzx", "не является обычным файлом"},
               {dir / "missing.qzx", "не удалось открыть"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    log.Clear();
    bool loaded = false;
    PickFile(c.file.string());
    // The success callback must stay silent as well, otherwise the caller would go on as if a
    // project were open.
    front->LoadFromFile([&] { loaded = true; }, {});
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(plan->opened.empty());
    EXPECT_TRUE(saver->LocalProjects().empty());
    EXPECT_TRUE(log.Has(engine::LogType::Exception, c.reason));
  }
}

TEST_F(Saver, TitlesThatLookAlikeGetFilesOfTheirOwn) {
  // The two titles share their first 250 bytes and differ in the last one, so shortening them by
  // cutting the end would make them equal unless something more is added to the name.
  const std::string longA = std::string(100, 'a') + std::string(150, 'b') + "1";
  const std::string longB = std::string(100, 'a') + std::string(150, 'b') + "2";
  // Simply putting an underscore in place of forbidden characters would merge these pairs:
  // "План/1" would become "План_1", and "Кухня?" and "Кухня*" would both become "Кухня_". CON is a
  // reserved device name on Windows.
  const std::pair<std::string, std::string> alike[] = {
      {"План/1", "План_1"}, {"Кухня?", "Кухня*"}, {longA, longB}, {"..", "."}, {"CON", "_CON"}};
  for (const auto& [first, second] : alike) {
    SCOPED_TRACE(first);
    // Backups carry the launch stamp in their name and files saved by the user do not, so both
    // forms must keep titles apart.
    for (const std::string& stamp : {std::string("18122026_905"), std::string()}) {
      const std::string a = RoomSaver::ProjectFileName(first, stamp);
      const std::string b = RoomSaver::ProjectFileName(second, stamp);
      EXPECT_NE(a, b);
      for (const std::string& name : {a, b}) {
        // A shortened name has to lose bytes from the title, never from the stamp or the
        // extension.
        EXPECT_TRUE(name.ends_with(stamp + ".qzx")) << name;
        EXPECT_LE(name.size(), engine::Paths::kMaxFileNameBytes);
        EXPECT_EQ(engine::Paths::SafeFileName(name), name);  // kept whole by the safe path
        // Something of the title must be left in front of the separator. For the 12-byte stamp the
        // name without extension needs at least 14 bytes: one for the title, one for the
        // underscore and the stamp.
        EXPECT_GT(fs::path(name).stem().string().size(), stamp.size() + 1) << name;
      }
      EXPECT_EQ(RoomSaver::ProjectFileName(first, stamp), a);  // the same title, the same file
    }
  }
  EXPECT_EQ(RoomSaver::ProjectFileName("Кухня", "18122026_905"), "Кухня_18122026_905.qzx");
  EXPECT_EQ(RoomSaver::ProjectFileName("Кухня", ""), "Кухня.qzx");
  // An acceptable title is used unchanged, as the two checks above show. Here nothing usable is
  // left of the dots, so an underscore stands for the title and "~" begins the part that tells it
  // from others.
  EXPECT_TRUE(RoomSaver::ProjectFileName("..", "").starts_with("_~"));
  // A cut falls between whole letters.
  std::string letters;
  // Each of these letters takes two bytes in UTF-8, so the title is 300 bytes long and has to be
  // cut.
  for (int i = 0; i < 150; ++i) letters += "ж";
  const std::string cut = RoomSaver::ProjectFileName(letters, "s");
  // The part before "~" is what was kept of the title. Were there no "~", this would be the whole
  // name, and its extension would fail the prefix comparison below.
  const std::string kept = cut.substr(0, cut.find('~'));
  EXPECT_FALSE(kept.empty());
  EXPECT_EQ(letters.substr(0, kept.size()), kept);
  // With two bytes to a letter, an odd size would mean that the last letter was split in half.
  EXPECT_EQ(kept.size() % 2, 0u);
}

TEST_F(Saver, BackupsCutOffByACrashAreRemovedAtStartAndNeverListed) {
  // Yields a process id that belongs to no running process. The child leaves by _exit, so it
  // neither runs the test program's exit handlers nor flushes output buffers copied from the
  // parent.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  // An ended child keeps its process id until it is waited for, and would still look alive to a
  // check by id.
  waitpid(gone, nullptr, 0);
  const fs::path folder = dir / "data" / "AutoSave";
  // A write in progress is named with a leading dot, the target's name, ".tmp-", the writer's
  // process id and a number. The id decides whether the file is a leftover.
  const fs::path crashed = folder / (".Кухня_18122026_905.qzx.tmp-" + std::to_string(gone) + "-0");
  const fs::path writing = folder / ".Дача_18122026_905.qzx.tmp-1-0";  // pid 1 still runs
  WriteProject(crashed, "{}");
  // The content is a valid project in both temporary files, so it must be the name that keeps this
  // one out of the list.
  WriteProject(writing, "{}");
  WriteProject(folder / "Дача_18122026_905.qzx", "{}");
  Start();
  EXPECT_FALSE(fs::exists(crashed));
  EXPECT_TRUE(fs::exists(writing));
  EXPECT_EQ(saver->GetAllProjectsNames(), std::vector<std::string>{"Дача_18122026_905"});
}

TEST_F(Saver, WritesCutOffBesideListedProjectFilesAreRemovedAtStart) {
  // As in the test above, this gets the id of a process that has ended.
  const pid_t gone = fork();
  ASSERT_GE(gone, 0);
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const std::string project = WriteProject(dir / "projects" / "Дача.qzx", "{}");
  const fs::path crashed = dir / "projects" / (".Дача.qzx.tmp-" + std::to_string(gone) + "-3");
  const fs::path deeper = dir / "projects" / "old" / (".Дача.qzx.tmp-" + std::to_string(gone) + "-4");
  WriteProject(crashed, "{}");
  WriteProject(deeper, "{}");
  // The folder to tidy is known only through this registered project, so the setting must be in
  // place before Start.
  engine::Settings::SetString("LocalProjects", "{\"Дача\":\"" + project + "\"}");
  Start();
  EXPECT_FALSE(fs::exists(crashed));
  EXPECT_TRUE(fs::exists(deeper));  // only the project's own folder: it may be anywhere, the home folder too
  EXPECT_TRUE(fs::exists(project));
}

TEST_F(Saver, BackupsAreTimedSilentAndStayInTheirFolder) {
  Start();
  saver->useBackupToFile = true;
  saver->backupToFileTimeout = 30;
  // With a timeout of 30, even a hundred seconds bring no backup; the value of 60 below does.
  Run(100);
  EXPECT_FALSE(fs::exists(dir / "data" / "AutoSave"));

  saver->backupToFileTimeout = 60;
  saver->LoadFromJson("{}");  // an open restarts the clock
  const fs::path backup = dir / "data" / "AutoSave" / "Кухня_18122026_905.qzx";
  // The clock starts at the open above: 59 seconds are still short of the timeout, and two more
  // make 61, past it.
  Run(59);
  EXPECT_FALSE(fs::exists(backup));
  Run(2);
  ASSERT_TRUE(fs::exists(backup));
  std::string json;
  // A backup is not a save by the user, so it neither becomes the last project nor shows a toast
  // or a dialog.
  EXPECT_TRUE(saver->GetLastProject().empty());
  EXPECT_EQ(Network::OnlineUtils::StrFromGzipArray(engine::ReadFile(backup).value()), plan->json);
  EXPECT_EQ(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_TRUE(DialogManager::Instance().OpenDialogs().empty());

  // The title climbs two folders up. Used as it stands, it would place the backup outside
  // AutoSave, so the parent folder is compared exactly.
  title->SetName("../../Вне", true);
  const fs::path escaped = saver->BackupPath();
  EXPECT_EQ(escaped.parent_path(), dir / "data" / "AutoSave");
  // The previous backup restarted the clock, so another full timeout has to pass before the file
  // appears under the new title.
  Run(61);
  EXPECT_TRUE(fs::exists(escaped));
}

TEST_F(Saver, AFailedSaveIsShownAndNotRemembered) {
  Start();
  // A known earlier value, so that an unwanted overwrite by the failed save would be seen.
  RoomSaver::SetLastProject("Старый");
  editor->fail = true;
  // The exception from the editor must end here as an error dialog, and the time of the last save
  // must stay at zero.
  front->SaveProject();
  EXPECT_EQ(RoomSaver::GetLastProject(), "Старый");
  ASSERT_NE(DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_EQ(DialogManager::Instance().TopDialog()->GetTitle(), "Ошибка");
  EXPECT_FLOAT_EQ(front->LastSave(), 0);

  editor->fail = false;
  // A disabled editor saves nothing and does not throw, so Save reports it by returning false.
  editor->SetEnabled(false);  // nothing saved: the last project stays
  EXPECT_FALSE(saver->Save());
  EXPECT_EQ(RoomSaver::GetLastProject(), "Старый");
  editor->SetEnabled(true);
  EXPECT_TRUE(saver->Save());
  EXPECT_EQ(RoomSaver::GetLastProject(), "Кухня");
  EXPECT_TRUE(PlanManager::PlanSaver().HaveProjectWithName("Кухня"));
}

TEST_F(Saver, AProjectTheStoreRefusesIsReportedAndNotRemembered) {
  Start();
  RoomSaver::SetLastProject("Старый");
  // One byte above the limit, the shortest name the store turns down.
  const std::string tooLong(PlayersPrefsJSONSaver::kMaxNameLength + 1, 'a');
  title->SetName(tooLong, true);
  const RoomTestGUI::SavedRoom result = editor->SaveRoom(false);
  // The result separates two failures: a name with saved false means the store refused the
  // project, while an empty name, as in the next test, means there was nothing to save.
  EXPECT_EQ(result.name, tooLong);
  EXPECT_FALSE(result.saved);
  EXPECT_FALSE(saver->Save());
  EXPECT_EQ(RoomSaver::GetLastProject(), "Старый");
  ASSERT_NE(DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_EQ(DialogManager::Instance().TopDialog()->GetTitle(), "Ошибка");
}

TEST_F(Saver, NothingIsSavedWithoutARoom) {
  Start();
  // Without a plan area there is no room, so the save stops before it reaches the plan store.
  plan->planArea.Reset();
  EXPECT_EQ(editor->SaveRoom(false).name, "");
  EXPECT_FALSE(saver->Save());
  EXPECT_FALSE(PlanManager::PlanSaver().HaveProjectWithName("Кухня"));
}

TEST_F(Saver, SavingToAFileWritesAProjectFileEvenOfAnEmptyText) {
  Start();
  front->SaveToFile();
  // No file dialogs are set up here, so the file goes to the cache folder under the project's
  // title.
  const fs::path file = engine::Paths::TemporaryCachePath() / "Кухня.qzx";
  EXPECT_EQ(Network::OnlineUtils::StrFromGzipArray(engine::ReadFile(file).value()), plan->json);
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(DialogManager::Instance().Toasts().size(), 1u);
  DialogManager::Instance().ClearToasts();

  plan->json.clear();  // an empty project text is stored as a text of length 0
  front->SaveToFile();
  EXPECT_EQ(DialogManager::Instance().TopDialog(), nullptr);
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  // Comparing with an optional holding "" keeps a stored empty text apart from a failed unpacking,
  // which yields no value.
  EXPECT_EQ(Network::OnlineUtils::StrFromGzipArray(engine::ReadFile(file).value()), std::optional<std::string>(""));
  DialogManager::Instance().ClearToasts();
  // A later test checks that the cache folder holds no file of this name, so it must not be left
  // behind.
  fs::remove(file);
}

TEST_F(Saver, LocationsListingAndDelete) {
  Start();
  const std::string disk = WriteProject(dir / "Диск.qzx", "{}");
  // Given a path alone, the project is registered under the file's name without its extension,
  // here "Диск".
  saver->AddLocalProject(disk);
  saver->AddLocalProject("Оба", disk);
  WriteProject(dir / "data" / "AutoSave" / "Копия.qzx", "{}");
  WriteProject(dir / "data" / "AutoSave" / "Оба.qzx", "{}");
  RoomManager::RoomSaver().SaveDataJSON("Оба", "{}");
  RoomManager::RoomSaver().SaveDataJSON("Склад", "{}");

  std::vector<std::string> names = saver->GetAllProjectsNames();
  ASSERT_EQ(names.size(), 6u);
  std::sort(names.begin(), names.begin() + 2);  // backups come in the file system's order
  // Backups come first, then the rooms store, then the registered files, two names from each. A
  // name found in several places is listed once for each, which is why "Оба" appears three times.
  EXPECT_EQ(names, (std::vector<std::string>{"Копия", "Оба", "Оба", "Склад", "Диск", "Оба"}));
  // "Оба" exists in all three places and the rooms store wins. A name found nowhere is also
  // reported as Local.
  struct Case {
    const char* name;
    ProjectLocationType type;
  } cases[] = {{"Диск", ProjectLocationType::LocalFromDisk},
               {"Копия", ProjectLocationType::Backup},
               {"Оба", ProjectLocationType::Local},
               {"Склад", ProjectLocationType::Local},
               {"Нет", ProjectLocationType::Local}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(saver->GetProjectLocationType(c.name), c.type);
  }

  saver->DeleteProject("Диск");  // forgotten, the file stays
  EXPECT_TRUE(fs::exists(disk));
  saver->DeleteProject("Копия");  // the backup file goes
  EXPECT_FALSE(fs::exists(dir / "data" / "AutoSave" / "Копия.qzx"));
  saver->DeleteProject("Оба");  // stored and registered: the stored one goes, the registration stays
  EXPECT_FALSE(RoomManager::RoomSaver().HaveProjectWithName("Оба"));
  // Two files were registered; "Диск" was forgotten above, so "Оба" is the one left.
  EXPECT_EQ(saver->LocalProjects().size(), 1u);
}

TEST_F(Saver, OpeningAndNewProjects) {
  Start();
  // Moves the clock off zero; otherwise the backup time compared below could match without having
  // been set.
  Run(5);
  // The name is not a registered file, so the load goes to the store and the name becomes the last
  // project, which LoadLastProject then opens again.
  saver->Load("Кухня 2");
  EXPECT_EQ(plan->opened, std::vector<std::string>{"store Кухня 2"});
  EXPECT_EQ(RoomSaver::GetLastProject(), "Кухня 2");
  EXPECT_FLOAT_EQ(saver->LastBackupTime(), engine::Time::GetTime());
  saver->LoadLastProject();
  EXPECT_EQ(plan->opened.size(), 2u);
  // Four objects still to come mean the project is not loaded; a count of zero marks it as done.
  plan->onStartLoadingObjects.Invoke(4, true);  // the status counts the objects of every load
  EXPECT_FALSE(ProjectLoaderStatus::ProjectLoaded);
  plan->onStartLoadingObjects.Invoke(0, false);
  EXPECT_TRUE(ProjectLoaderStatus::ProjectLoaded);
  EXPECT_EQ(saver->GetDefaultName(), "Помещение 1");
}

TEST_F(Saver, OnTheDesktopTheProjectIsSavedToTheFileChosenInTheSaveDialog) {
  Start();
  testsupport::StubFileDialogs dialogs;
  // Differs from the suggested name in both folder and file name, so a save that ignored the
  // user's choice would be noticed.
  const fs::path chosen = dir / "Мои проекты" / "Кухня на даче.qzx";
  fs::create_directories(chosen.parent_path());
  dialogs.Choose(chosen.string());
  // Clears older messages so that the count below covers this save alone.
  DialogManager::Instance().ClearToasts();
  front->SaveToFile();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Save);
  EXPECT_EQ(dialogs.Last().title, "Сохранить в файл");
  EXPECT_EQ(dialogs.Last().filters, (std::vector<FileDialogFilter>{{"Quenvale3d File", {"*.qzx"}}}));
  EXPECT_EQ(dialogs.Last().suggestedName, "Кухня.qzx");
  EXPECT_EQ(Network::OnlineUtils::StrFromGzipArray(engine::ReadFile(chosen).value()), plan->json);
  ASSERT_EQ(DialogManager::Instance().Toasts().size(), 1u) << "one message for the save";
  EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, "Проект успешно сохранен");
  EXPECT_FALSE(fs::exists(engine::Paths::TemporaryCachePath() / "Кухня.qzx")) << "nothing beside the chosen file";
  DialogManager::Instance().ClearToasts();

  // A cancel writes nothing and says nothing; no dialog is told.
  dialogs.Cancel();
  // Changing the plan's text makes an unwanted write visible: after the cancel the chosen file
  // must still hold the old text.
  plan->json = "{\"changed\":1}";
  front->SaveToFile();
  EXPECT_NE(Network::OnlineUtils::StrFromGzipArray(engine::ReadFile(chosen).value()), plan->json);
  EXPECT_TRUE(DialogManager::Instance().Toasts().empty());
  // Unlike a cancel, a dialog that cannot be shown is reported, since the user would otherwise see
  // nothing happen.
  dialogs.Refuse(FileDialogResult::Unavailable);
  front->SaveToFile();
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, kFileDialogUnavailableText);
  DialogManager::Instance().ClearToasts();
}

TEST_F(Saver, OnTheDesktopAProjectFileIsOpenedFromTheOpenDialog) {
  Start();
  testsupport::StubFileDialogs dialogs;
  const std::string file = WriteProject(dir / "Дача.qzx", "{\"n\":7}");
  dialogs.Choose(file);
  saver->LoadFromFile();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Open);
  EXPECT_EQ(dialogs.Last().title, "Загрузить из файла");
  // Opening accepts .dat files besides .qzx, whereas saving offers .qzx alone.
  EXPECT_EQ(dialogs.Last().filters,
            (std::vector<FileDialogFilter>{{"Quenvale3d File", {"*.qzx"}}, {"Bin File", {"*.dat"}}}));
  EXPECT_EQ(plan->opened, std::vector<std::string>{"{\"n\":7}"});
  EXPECT_EQ(engine::Settings::GetString("LocalProjects"), "{\"Дача\":\"" + file + "\"}");

  // A cancel opens nothing and says nothing.
  dialogs.Cancel();
  saver->LoadFromFile();
  EXPECT_EQ(plan->opened.size(), 1u);
  EXPECT_EQ(DialogManager::Instance().TopDialog(), nullptr);

  // A file that is not a project: the alert, the open project stays.
  const fs::path bad = dir / "bad.qzx";
  engine::WriteFileAtomic(bad, "not a project");
  dialogs.Choose(bad.string());
  saver->LoadFromFile();
  EXPECT_EQ(plan->opened.size(), 1u);
  ASSERT_NE(DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_EQ(DialogManager::Instance().TopDialog()->GetTitle(), "Ошибка");
  DialogManager::Instance().HideAll();
}

TEST_F(Saver, OnTheDesktopAListedProjectIsSavedToTheFileChosenForIt) {
  Start();
  // This project is in the store and not open in the plan, so the exported text must come from the
  // store. Its text differs from what the fake plan serializes, which makes a mix-up show.
  PlanManager::PlanSaver().SaveData("Дача", "{\"d\":1}", "");
  testsupport::StubFileDialogs dialogs;
  const fs::path chosen = dir / "Дача на диске.qzx";
  dialogs.Choose(chosen.string());
  ProjectsBrowserHost host;
  host.SaveProjectToFile("Дача");
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.Last().title, "Сохранить в файл");
  EXPECT_EQ(dialogs.Last().suggestedName, "Дача.qzx");
  ASSERT_TRUE(fs::exists(chosen));
  EXPECT_EQ(Network::OnlineUtils::StrFromGzipArray(engine::ReadFile(chosen).value()), std::optional<std::string>("{\"d\":1}"));
  DialogManager::Instance().ClearToasts();
}

}  // namespace
