// Project files (the exact string-stream layout, the listing where ".qzx" wins, the messages of
// the user's export, a failed write that keeps the old file, unreadable files), the copy of a
// stored project as a safe file name, the plan, wardrobe and kitchen savers' tables, the title,
// the menu switch, the drawer's company link, the loading screen and the gallery saver.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

#include "core/base/PhoneFilePicker.h"
#include "core/base/PhoneGallery.h"
#include "core/projects/KitchenSaver.h"
#include "core/projects/PlanSaver.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/ApplicationFocus.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "projects/RoomsListPanel.h"
#include "projects/SaverLoaderImagesAndroid.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/panels/IStartFlow.h"
#include "ui/panels/NavDrawerPanel.h"
#include "ui/panels/RightPanelTitle.h"
#include "ui/panels/StartLoadingScreen.h"
#include "ui/panels/UIMenuManager.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;
using engine::ui::DialogManager;

// Inflates one gzip member held in memory; 16 added to MAX_WBITS makes zlib expect the gzip header
// instead of the zlib one. Output is collected in 4096-byte pieces until inflate returns something
// other than Z_OK, which is Z_STREAM_END at the end of the member or an error code. On an error
// the bytes decoded so far are returned, so a caller sees damage as a payload that doesn't match.
std::string Gunzip(const std::string& bytes) {
  z_stream z{};
  inflateInit2(&z, 16 + MAX_WBITS);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char buf[4096];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buf);
    z.avail_out = sizeof buf;
    rc = inflate(&z, Z_NO_FLUSH);
    // avail_out is what inflate left unused, so the difference is what it wrote in this round. The
    // last round is usually a partial one, and it must be appended before the loop tests rc.
    out.append(buf, sizeof buf - z.avail_out);
  }
  inflateEnd(&z);
  return out;
}

// The counterpart of Gunzip, used to wrap deliberately damaged payloads in a valid gzip shell, so
// that a load fails on the records inside and not on the compression.
std::string Gzip(const std::string& raw) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
  z.avail_in = static_cast<uInt>(raw.size());
  // A single deflate call with Z_FINISH must fit its whole result into this buffer. Payloads of a
  // few dozen bytes can come out larger than they went in because of the gzip header and trailer,
  // which the extra 128 bytes cover.
  std::string out(raw.size() + 128, '\0');
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  // Cuts off the unused tail; without this the zero bytes of the buffer would follow the gzip
  // member.
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

// Returns the file's bytes unchanged, as binary mode prevents newline translation. A file that
// can't be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test its own temporary data folder and puts the process-wide state back afterwards.
// Settings, paths and the phone handlers are static, so anything left in them would reach the next
// test.
class Storage : public ::testing::Test {
 protected:
  Storage() {
    engine::Settings::SetStore(nullptr);
    engine::Paths::SetPersistentDataPath(data.Path());
  }
  // The tests install lambdas that capture their own locals by reference, so the handlers have to
  // be dropped before another test can call them. The body runs before the members are destroyed,
  // so the path is also reset while the temporary folder still exists.
  ~Storage() override {
    PhoneFilePicker::exportHandler = nullptr;
    PhoneGallery::checkPermission = nullptr;
    PhoneGallery::requestPermission = nullptr;
    PhoneGallery::saveHandler = nullptr;
    engine::Paths::SetPersistentDataPath({});
    engine::Settings::SetStore(nullptr);
  }
  // Copies the texts of the toasts the dialog manager holds, in its order, so a test can compare
  // the whole sequence and also prove that nothing was shown.
  std::vector<std::string> ToastTexts() {
    std::vector<std::string> out;
    for (const auto& t : DialogManager::Instance().Toasts()) out.push_back(t.text);
    return out;
  }
  std::string TopAlert() {
    auto* top = DialogManager::Instance().TopDialog();
    return top ? top->GetBody() + " / " + top->GetTitle() : "<none>";
  }

  engine::World world;
  testing_support::TempDir data;
  testing_support::LogCapture log;
};

TEST_F(Storage, TheFileIsOneGzipMemberOfExactlyTheThreeStringRecords) {
  const fs::path file = data / "abc.qzx";
  ASSERT_TRUE(FileJsonSaver::SaveToFile(file.string(), "abc"));
  const std::string payload = Gunzip(ReadAll(file));
  // The decompressed payload is compared byte for byte, because a reader of this format depends on
  // the exact layout. For "abc" the length byte sits at index 22 and the text at 23 to 25,
  // followed by one closing byte; the tests below rely on these positions.
  const std::vector<unsigned char> expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
                                               0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x03, 0x61, 0x62, 0x63, 0x0B};
  EXPECT_EQ(payload, std::string(expected.begin(), expected.end()));
  // 128 UTF-8 bytes (64 Cyrillic letters) take the two-byte length 80 01.
  std::string cyrillic;
  for (int i = 0; i < 64; ++i) cyrillic += "ж";
  ASSERT_TRUE(FileJsonSaver::SaveToFile(file.string(), cyrillic));
  const std::string longer = Gunzip(ReadAll(file));
  // The length is written seven bits at a time, low bits first, with the top bit set while more
  // follow. 128 has zero in its low seven bits, so the first byte is 0x80 and the second is 1. At
  // 127 bytes one length byte would still be enough.
  EXPECT_EQ(static_cast<unsigned char>(longer[22]), 0x80);
  EXPECT_EQ(static_cast<unsigned char>(longer[23]), 0x01);
  // A shorter project over a longer file leaves exactly the new member.
  ASSERT_TRUE(FileJsonSaver::SaveToFile(file.string(), "abc"));
  EXPECT_EQ(Gunzip(ReadAll(file)), std::string(expected.begin(), expected.end()));
  std::string json;
  // The same bytes load under three different extensions, so the loader goes by content and not by
  // the file name.
  for (const char* ext : {".dat", ".qzx", ".bin"}) {
    const fs::path copy = data / (std::string("copy") + ext);
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(FileJsonSaver::LoadFromFile(copy.string(), json)) << ext;
    EXPECT_EQ(json, "abc");
  }
  EXPECT_FALSE(log.Has(engine::LogType::Log, "LoadFromFile " + file.string() + ": abc"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "3 bytes of project text")) << "the size is logged, not the text";
  EXPECT_TRUE(ToastTexts().empty()) << "writing a file shows nothing";
}

TEST_F(Storage, AnEmptyTextIsStoredAsAStringOfLengthZeroAndReadsBackAsSuccess) {
  const fs::path file = data / "empty.qzx";
  // A longer file is put there first, so the empty save has to replace it; skipping the write for
  // an empty text would leave the old bytes and fail the comparison.
  ASSERT_TRUE(engine::WriteFileAtomic(file, "an older, longer file"));
  ASSERT_TRUE(FileJsonSaver::SaveToFile(file.string(), ""));
  const std::vector<unsigned char> expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                               0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B};
  EXPECT_EQ(Gunzip(ReadAll(file)), std::string(expected.begin(), expected.end()));
  EXPECT_EQ(TopAlert(), "<none>") << "an empty project is no failure";
  // The variable starts out non-empty to prove that the load itself clears it. Success is told by
  // the return value, since an empty text is a legal result here.
  std::string json = "left over";
  EXPECT_TRUE(FileJsonSaver::LoadFromFile(file.string(), json));
  EXPECT_EQ(json, "");
  // The backups write through the same form.
  const fs::path backup = data / "backup.qzx";
  FileJsonSaver::WriteProjectFile(backup.string(), "");
  // Compares the compressed files, not just their payloads, so both write paths must also produce
  // the same gzip header and compression.
  EXPECT_EQ(ReadAll(backup), ReadAll(file));
}

TEST_F(Storage, UnreadableFilesGiveFalseAndAnEmptyText) {
  // Saves a real project and reads back its bytes. The damaged cases are derived from this file,
  // so each differs from a loadable one in a single respect.
  const std::string good = ReadAll([&] {
    const fs::path f = data / "good.qzx";
    FileJsonSaver::SaveToFile(f.string(), "{\"a\":1}");
    return f;
  }());
  const std::string payload = Gunzip(good);
  std::string notString = payload;
  notString[17] = 0x07;  // another record kind than BinaryObjectString
  std::string trailing = payload;
  // Doubles the closing byte, so data is left over after the point where the records should end.
  // The loader must refuse this instead of returning the text it has already read.
  trailing.insert(trailing.end() - 1, '\x0B');
  // Each case fails at a different stage. Half of a gzip file can't be inflated to its end, while
  // the rewrapped payloads inflate well and fail in the records. Dropping 3 of the 31 payload
  // bytes leaves 5 characters of a string that declares 7.
  const std::pair<const char*, std::string> cases[] = {
      {"not gzip", "plain text, not a project"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"non-string root", Gzip(notString)},
      {"truncated records", Gzip(payload.substr(0, payload.size() - 3))},
      {"trailing records", Gzip(trailing)},
      {"empty", ""},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const fs::path f = data / "bad.qzx";
    ASSERT_TRUE(engine::WriteFileAtomic(f, bytes));
    // A failed load must empty the output, not leave the caller with the text of a project loaded
    // earlier.
    std::string json = "left over";
    EXPECT_FALSE(FileJsonSaver::LoadFromFile(f.string(), json));
    EXPECT_EQ(json, "");
    // This variant has no success flag; its result for an unreadable file is an empty text.
    EXPECT_EQ(FileJsonSaver::BinLoadFromPath(json, f.string()), "");
  }
  std::string json;
  EXPECT_FALSE(FileJsonSaver::LoadFromFile("", json));
  EXPECT_FALSE(FileJsonSaver::LoadFromFile((data / "missing.qzx").string(), json));
}

TEST_F(Storage, AWriteThatCannotHappenShowsTheAlertAndReportsFalse) {
  // A plain file takes the place of the parent folder, so creating anything beneath it must fail
  // on every system and for every user, which permissions alone would not ensure.
  ASSERT_TRUE(engine::WriteFileAtomic(data / "plain", "a file, not a folder"));
  EXPECT_FALSE(FileJsonSaver::SaveToFile((data / "plain" / "plan.qzx").string(), "{}"));
  EXPECT_EQ(TopAlert(), "Ошибка сохранения проекта! / Не удалось сохранить проект!");
  EXPECT_EQ(ReadAll(data / "plain"), "a file, not a folder");
  DialogManager::Instance().HideAll();
  EXPECT_FALSE(FileJsonSaver::SaveToFile("", "{}"));
  EXPECT_EQ(TopAlert(), "<none>") << "an empty path does nothing";
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndShowsTheAlert) {
  const fs::path folder = data / "ro";
  fs::create_directories(folder);
  const fs::path file = folder / "plan.qzx";
  ASSERT_TRUE(FileJsonSaver::SaveToFile(file.string(), "old"));
  const std::string before = ReadAll(file);
  // Without write permission on the folder no entry can be created or renamed in it, although
  // plan.qzx itself stays writable. The failure therefore comes from replacing the file, not from
  // opening the old one.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const bool written = FileJsonSaver::SaveToFile(file.string(), "new");
  // Write permission comes back before the skip or the checks can leave the test; otherwise the
  // temporary folder could not be emptied.
  fs::permissions(folder, fs::perms::owner_all);
  if (written) GTEST_SKIP() << "the folder cannot be made read-only here (running as a superuser)";
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_EQ(TopAlert(), "Ошибка сохранения проекта! / Не удалось сохранить проект!");
}

TEST_F(Storage, TheUsersExportShowsOneMessageForItsOutcome) {
  // One row for each way an export can end. "dialog" says whether a file picker is installed and
  // "exported" what it reports; without a picker "exported" has no effect, and the saved file
  // alone counts as success.
  struct Case {
    bool dialog, exported;
    std::vector<std::string> toasts;
    std::string alert;
  };
  const Case cases[] = {
      {false, false, {"Проект успешно сохранен"}, "<none>"},
      {true, true, {"Проект успешно сохранен"}, "<none>"},
      {true, false, {}, "Ошибка сохранения проекта! / Не удалось сохранить проект!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dialog) + std::to_string(c.exported));
    // Dialogs and toasts outlive a round because the manager is shared, so both are cleared to
    // keep the messages of one row out of the next.
    DialogManager::Instance().HideAll();
    DialogManager::Instance().ClearToasts();
    std::vector<std::string> offered;
    PhoneFilePicker::exportHandler = nullptr;
    if (c.dialog)
      PhoneFilePicker::exportHandler = [&, ok = c.exported](const std::string& path, std::function<void(bool)> done) {
        offered.push_back(path);
        // The answer is given inside the call, so the toast or alert is already there when
        // SaveToFileMobile returns.
        done(ok);
      };
    const fs::path file = data / "Экспорт.qzx";
    // The result is true in all three rows, even when the picker reports a failure: the return
    // value doesn't tell how the export ended, only the message does.
    EXPECT_TRUE(FileJsonSaver::SaveToFileMobile(file.string(), "{}"));
    EXPECT_EQ(ToastTexts(), c.toasts);
    EXPECT_EQ(TopAlert(), c.alert);
    EXPECT_EQ(offered.size(), c.dialog ? 1u : 0u);
  }
}

TEST_F(Storage, TheListingPrefersQzxAndTheStoredCopyGetsASafeFileName) {
  fs::create_directories(data / "Projects");
  // Five files make three entries: a.dat and a.qzx share a name and collapse into the .qzx, b.dat
  // is listed for lack of a newer form, and d.txt has no project extension.
  for (const char* f : {"a.dat", "a.qzx", "b.dat", "c.qzx", "d.txt"}) ASSERT_TRUE(engine::WriteFileAtomic(data / "Projects" / f, "x"));
  const FileJsonSaver::NamedPaths listed = FileJsonSaver::GetFileNamesFromPersistentPath("Projects");
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], std::make_pair(std::string("a"), (data / "Projects" / "a.qzx").string()));
  EXPECT_EQ(listed[1].first, "b");
  EXPECT_EQ(listed[2].first, "c");
  EXPECT_TRUE(FileJsonSaver::GetFileNamesFromPersistentPath("Nothing").empty());

  PlayersPrefsJSONSaver store("Plans", false);
  // The key holds parent-folder steps and a slash. Used as a path it would leave the store's
  // folder or create a subfolder, so it has to be turned into a plain file name first.
  FileJsonSaver::OnSavedToPlayerPrefs(&store, "../../Дача/план", R"({"roomName":"Дача"})");
  std::vector<fs::path> written;
  // The search starts at the data folder but counts just the .qzx files lying directly in Plans,
  // so a copy put into a subfolder would not be counted.
  for (const auto& e : fs::recursive_directory_iterator(data.Path()))
    if (e.path().extension() == ".qzx" && e.path().parent_path() == data / "Plans") written.push_back(e.path());
  ASSERT_EQ(written.size(), 1u) << "one file, inside the store's folder";
  std::string json;
  EXPECT_TRUE(FileJsonSaver::LoadFromFile(written[0].string(), json));
  EXPECT_EQ(json, R"({"roomName":"Дача"})");
  PlayersPrefsJSONSaver unnamed("", false);
  FileJsonSaver::OnSavedToPlayerPrefs(&unnamed, "x", "{}");
  EXPECT_FALSE(fs::exists(data / "x.qzx"));
}

TEST_F(Storage, TheStreamIsReadWholeInChunks) {
  std::string big(40000, 'q');
  // The last character differs from the rest, so a lost or repeated final chunk shows up in the
  // content as well as in the size.
  big[39999] = 'z';
  std::istringstream in(big);
  const std::vector<std::uint8_t> bytes = FileJsonSaver::ReadFully(in);
  ASSERT_EQ(bytes.size(), big.size());
  EXPECT_EQ(bytes.back(), 'z');
  // Unlike SaveToFile, which stores an empty project, the conversion answers an empty text with no
  // value.
  EXPECT_FALSE(FileJsonSaver::ConvertJsonToGzipBytes("").has_value());
  EXPECT_TRUE(FileJsonSaver::ConvertJsonToGzipBytes("{}").has_value());
}

TEST_F(Storage, ThePlanSaverListsAndDeletesByWhereANameLives) {
  // "Общий" is placed in the store, the backup folder and on disk, so the test can show which
  // place wins when a name is ambiguous. The other three names live in one place each.
  PlanManager::PlanSaver().SaveDataJSON("Общий", "{}");
  PlanManager::PlanSaver().SaveDataJSON("Квартира", "{}");
  fs::create_directories(data / "AutoSave");
  ASSERT_TRUE(engine::WriteFileAtomic(data / "AutoSave" / "Общий.qzx", "x"));
  ASSERT_TRUE(engine::WriteFileAtomic(data / "AutoSave" / "Копия.qzx", "x"));
  ASSERT_TRUE(engine::WriteFileAtomic(data / "Диск.qzx", "x"));
  ASSERT_TRUE(engine::WriteFileAtomic(data / "Общий.qzx", "x"));
  auto* list = engine::SceneObject::Create("list")->AddComponent<RoomsListPanel>();
  auto* saver = engine::SceneObject::Create("saver")->AddComponent<PlanSaver>();
  saver->AddLocalProject("Диск", (data / "Диск.qzx").string());
  saver->AddLocalProject("Общий", (data / "Общий.qzx").string());
  // Names come grouped by place: backups, then stored projects, then files from disk. The groups
  // are joined without removing duplicates, so "Общий" appears three times and the four names give
  // six entries.
  const std::vector<std::string> names = saver->GetAllProjectsNames();
  std::vector<std::string> mine;  // the process-wide plans store may hold names of earlier tests
  for (const std::string& n : names)
    if (n == "Общий" || n == "Копия" || n == "Квартира" || n == "Диск") mine.push_back(n);
  ASSERT_EQ(mine.size(), 6u);
  // A directory iterator promises no order, so the two backup names are sorted before the
  // comparison.
  std::sort(mine.begin(), mine.begin() + 2);  // the backups in the folder's order
  EXPECT_EQ(mine, (std::vector<std::string>{"Копия", "Общий", "Общий", "Квартира", "Диск", "Общий"}));
  EXPECT_TRUE(saver->HaveProjects());
  EXPECT_EQ(saver->GetProjectLocationType("Копия"), ProjectLocationType::Backup);
  EXPECT_EQ(saver->GetProjectLocationType("Диск"), ProjectLocationType::LocalFromDisk);
  // The stored project takes precedence over the backup and the disk file of the same name.
  EXPECT_EQ(saver->GetProjectLocationType("Общий"), ProjectLocationType::Local);
  saver->UpdateProjects();
  EXPECT_EQ(list->roomsFromPlayerPrefs, names);

  saver->DeleteProject("Общий");  // stored, backup and disk file: the stored project goes
  EXPECT_FALSE(PlanManager::PlanSaver().HaveProjectWithName("Общий"));
  EXPECT_TRUE(fs::exists(data / "AutoSave" / "Общий.qzx"));
  saver->DeleteProject("Диск");  // a file from disk is forgotten, not deleted
  EXPECT_TRUE(fs::exists(data / "Диск.qzx"));
  // Local is also the answer for a name found nowhere, so this shows that the disk entry has been
  // dropped.
  EXPECT_EQ(saver->GetProjectLocationType("Диск"), ProjectLocationType::Local);
  saver->DeleteProject("Копия");  // a backup file is deleted
  EXPECT_FALSE(fs::exists(data / "AutoSave" / "Копия.qzx"));
  // UpdateProjects isn't called after the deletion, so DeleteProject must refresh the panel
  // itself.
  EXPECT_EQ(std::count(list->roomsFromPlayerPrefs.begin(), list->roomsFromPlayerPrefs.end(), "Копия"), 0);
}

TEST_F(Storage, TheKitchenSaverSavesOnlyThroughItsQuestionsAndRefusesTheRest) {
  auto* kitchen = engine::SceneObject::Create("kitchen")->AddComponent<KitchenSaver>();
  EXPECT_EQ(kitchen->GetDefaultName(), "Кухня");
  // None of these four calls may write to the kitchen store, which is checked below by its empty
  // list of names.
  kitchen->AutoSave();
  kitchen->LoadFromJson("{}");
  EXPECT_FALSE(kitchen->SaveToFile());
  kitchen->Load("x");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "KitchenSaver.SaveToFile is not implemented"));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "KitchenSaver.Load is not implemented"));
  EXPECT_TRUE(JsonSaverManager::KitchenSaver().Names().empty());
  bool saved = false, cancelled = false;
  // The kitchen still bears its default name, so the saver asks for a name first. With a name of
  // its own, as further down, it just asks whether to save.
  kitchen->SaveBeforeClose("Кухня", [&] { saved = true; }, [&] { cancelled = true; });
  auto* prompt = DialogManager::Instance().TopDialog();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->GetTitle(), "Сохранить как");
  // Dismissing the prompt must run the cancel callback, or the caller that is waiting to close
  // would get no answer.
  prompt->PressDismissive();
  EXPECT_TRUE(cancelled);
  kitchen->SaveBeforeClose("Моя кухня", [&] { saved = true; }, [&] { cancelled = true; });
  EXPECT_EQ(TopAlert(), "Сохранить кухню? / Внимнаие");
}

TEST_F(Storage, TheTitleAndTheMenuSwitchKeepWhatTheyWere) {
  auto* title = engine::SceneObject::Create("title")->AddComponent<RightPanelTitle>();
  title->SetName("Первый", true);
  // The second argument decides whether the editable input follows the title. Here just the shown
  // text changes, so GetName and GetEditableName differ from now on.
  title->SetName("Только текст", false);
  EXPECT_EQ(title->GetEditableName(), "Первый") << "a plain title leaves the input";
  EXPECT_EQ(title->GetName(), "Только текст");
  title->SetName("Второй", true);
  // The previous name is the last editable one; the plain title set in between doesn't count.
  // ResetName relies on this to bring back "Первый".
  EXPECT_EQ(title->PreviousName(), "Первый");
  title->ResetName();
  EXPECT_EQ(title->GetEditableName(), "Первый");

  auto* menus = engine::SceneObject::Create("menus")->AddComponent<UIMenuManager>();
  engine::SceneObject* panels[8];
  const char* names[8] = {"top", "right", "bottom", "rightPanel", "left", "quick", "plan", "window"};
  for (int i = 0; i < 8; ++i) panels[i] = engine::SceneObject::Create(names[i]);
  menus->topMenuPanel = panels[0];
  menus->rightMenuPanel = panels[1];
  menus->bottomMenuPanel = panels[2];
  menus->rightPanel = panels[3];
  menus->leftPanel = panels[4];
  menus->rightQuickPanel = panels[5];
  menus->planUIManager = panels[6];
  menus->projectsWindow = panels[7];
  // The window starts hidden. With no earlier hide there is no remembered state, so the first
  // SetActiveAll(true) must show it along with the others.
  panels[7]->SetActive(false);
  menus->SetActiveAll(true);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(panels[i]->ActiveSelf()) << names[i] << ": shown without an earlier hide";
  // Hidden again before the hide, so the switch has a mixed state to remember: panel 7 was off and
  // panel 2 was on, and the next show must return both to that.
  panels[7]->SetActive(false);
  menus->SetActiveAll(false);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(panels[i]->ActiveSelf()) << names[i];
  menus->SetActiveAll(true);
  EXPECT_FALSE(panels[7]->ActiveSelf()) << "the window comes back as it was";
  EXPECT_TRUE(panels[2]->ActiveSelf());
  menus->SetActiveAllWithBottomPanel(false);
  EXPECT_TRUE(panels[2]->ActiveSelf()) << "the bottom menu stays as it was";
  EXPECT_FALSE(panels[0]->ActiveSelf());
}

TEST_F(Storage, TheDrawerOpensOnlyWebAddressesAndClosesAfterItsSlide) {
  // An address must have a web scheme, a host and no spaces; each entry breaks one of these rules
  // and is refused with false.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "http://", "mailto:a@b.c", "https://a b"})
    EXPECT_FALSE(NavDrawerPanel::OpenCompanyUrl(bad)) << bad;
  engine::SceneObject* root = engine::SceneObject::Create("nav");
  auto* drawer = root->AddComponent<NavDrawerPanel>();
  engine::SceneObject* side = engine::SceneObject::Create("side");
  side->GetTransform().SetParent(&root->GetTransform(), false);
  drawer->materialNavDrawer = side->AddComponent<engine::ui::NavDrawer>();
  root->SetActive(false);
  drawer->Close();
  EXPECT_FALSE(drawer->IsClosing()) << "closing a hidden drawer does nothing";
  drawer->Open();
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(drawer->materialNavDrawer->IsOpen());
  drawer->Close();
  EXPECT_FALSE(drawer->materialNavDrawer->IsOpen());
  // 30 steps make half a second, less than the slide takes. The root has to stay active until the
  // slide ends, or the drawer would vanish in mid-movement.
  for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(root->ActiveSelf()) << "still closing";
  drawer->Open();
  // Two seconds is longer than the slide, as the final close below shows. A pending close that
  // survived Open would hide the root within this time.
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
  EXPECT_TRUE(root->ActiveSelf()) << "opening cancels the close";
  drawer->Close();
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_FALSE(drawer->opened);
}

TEST_F(Storage, TheBottomPanelShowsWholePercentsAndTheGallerySaverWaitsForItsPermission) {
  // The argument is a fraction from 0 to 1, not a percentage.
  EXPECT_EQ(BottomProgressLoadingPanel::PercentText(1), "100%");
  EXPECT_EQ(BottomProgressLoadingPanel::PercentText(0.5f), "50%");
  auto* panel = engine::SceneObject::Create("bottom")->AddComponent<BottomProgressLoadingPanel>();
  panel->SetLoadingProgress("стол", 1);
  EXPECT_FALSE(panel->IsShown()) << "1 slides it out in the same call";

  EXPECT_EQ(SaverLoaderImagesAndroid::FileName("plan"), "plan.png");
  EXPECT_EQ(SaverLoaderImagesAndroid::FileName("plan.png"), "plan.png");
  bool granted = false;
  std::vector<std::string> requested, saved;
  std::string answer;
  // The handlers capture "granted" and "answer" by reference, so changing those variables later
  // changes what the phone reports without installing new handlers.
  PhoneGallery::checkPermission = [&](const std::string&) { return granted; };
  PhoneGallery::requestPermission = [&](const std::string& p) { requested.push_back(p); };
  PhoneGallery::saveHandler = [&](const std::vector<std::uint8_t>&, const std::string& album, const std::string& name,
                                  std::function<void(const std::string&)> done) {
    saved.push_back(album + "/" + name);
    done(answer);
  };
  auto* gallery = engine::SceneObject::Create("gallery")->AddComponent<SaverLoaderImagesAndroid>();
  // Without permission the picture is kept in imageToSave and the permission is requested; neither
  // a save nor a message happens yet.
  gallery->Save({1, 2, 3});
  EXPECT_EQ(requested, std::vector<std::string>{"android.permission.WRITE_EXTERNAL_STORAGE"});
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(ToastTexts().empty());
  granted = true;
  // Returning focus is the signal to check the permission again, as the system's question takes
  // the focus away. The waiting picture is then saved and dropped, so a later focus change can't
  // save it twice.
  engine::ApplicationFocus::Set(true);
  EXPECT_EQ(saved, std::vector<std::string>{"Quenvale/Screenshot {0}.png"});
  EXPECT_TRUE(ToastTexts().empty()) << "the waiting screenshot is saved without a toast";
  EXPECT_FALSE(gallery->imageToSave.has_value());
  answer = PhoneGallery::kAccessDenied;
  gallery->Save("план", {1});
  EXPECT_EQ(saved.back(), "Quenvale/план.png");
  EXPECT_EQ(ToastTexts(), std::vector<std::string>{"Доступ к галереи закрыт"});
  answer = "";
  gallery->Save({1});
  EXPECT_EQ(ToastTexts().back(), "Снимок экрана сохранен в галерею");
}

TEST_F(Storage, TheLoadingScreenHidesAtItsTimeoutOrWhenTheStartFlowHasStarted) {
  // A minimal start flow that owns the event the screen waits for, so the test decides when the
  // start counts as done.
  class Flow : public IStartFlow {
   public:
    engine::Event<>& StartedEvent() override { return started; }
    engine::Event<> started;
  } flow;
  engine::SceneObject* view = engine::SceneObject::Create("view");
  auto* screen = engine::SceneObject::Create("screen")->AddComponent<StartLoadingScreen>();
  // The view and the flow are handed over before the first step, and the event is raised after it,
  // when the screen has had a frame to begin listening.
  screen->view = view;
  screen->startController = &flow;
  world.Step(1.0f / 60);
  EXPECT_TRUE(view->ActiveSelf());
  flow.started.Invoke();
  EXPECT_FALSE(view->ActiveSelf());
  screen->notHideOnLoad = true;
  // Shows the view again after the event has hidden it; an earlier start must not keep later loads
  // from having their screen.
  screen->ShowLoadingView(0.5f, true);
  EXPECT_TRUE(view->ActiveSelf());
}

}  // namespace
