/*
 * Checks the named project store on its three sides: the entries it keeps in the settings, the
 * cloud client it may hand saves and requests to, and the callbacks, events, toasts and log lines
 * it answers with. A save goes to the cloud first if the store, the client and the project allow
 * it, and lands in the settings if the cloud does not take it or later reports failure. Loads run
 * through one pending callback, which is filled at once from local data or later by the client's
 * event. The fake client records calls and lets a test deliver the answers by hand. The last test
 * covers the choice of a store by item type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "scene/store/INetSaver.h"
#include "scene/store/JsonSaverManager.h"
#include "scene/store/PlayersPrefsJSONSaver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

// This file's own names, apart from the other files compiled in its unit.
namespace scene_store_players_prefs_jsonsaver_test_file {

namespace {

using namespace DuduverudIzeriv;
using engine::LogType;
using engine::Settings;
using engine::ui::DialogManager;
using testing_support::LogCapture;

// The cloud client as the store sees it; records the calls.
class FakeCloud : public INetSaver {
 public:
  // Tests set these fields to choose the client's answers. By default saves are started and
  // deletes accepted, while downloads by name are not started.
  bool authorized = true;
  CloudSaveResult answer = CloudSaveResult::Started;
  bool startsDownloads = false;
  bool startsDeletes = true;
  std::vector<std::string> cloudNames;
  // Requests share one list with a prefix for their kind, so a test can compare kinds, arguments
  // and order in a single check.
  std::vector<std::string> saved, deleted, requested;
  // Kept instead of called, so that a test can look at the state between the request and the
  // cloud's answer.
  std::function<void(bool)> pendingDeleteAnswer;

  bool IsAuthorizedToSaveProjects() const override { return authorized; }
  CloudSaveResult SavingRequest(const std::string&, const std::string&, const std::string& name, bool) override {
    // Recorded before answering, so a refused or ignored save still counts as sent.
    saved.push_back(name);
    return answer;
  }
  bool DeleteProjectRequest(const std::string& name, std::function<void(bool)> onAnswer) override {
    // A delete that does not start leaves no record and drops the callback without calling it.
    if (!startsDeletes) return false;
    deleted.push_back(name);
    pendingDeleteAnswer = std::move(onAnswer);
    return true;
  }
  bool GetProjectRequest(const std::string& name) override {
    requested.push_back("name " + name);
    return startsDownloads;
  }
  bool GetTemplateProjectRequest(const std::string& name) override {
    requested.push_back("template " + name);
    return startsDownloads;
  }
  bool GetShareProjectRequest(const std::string& link) override {
    requested.push_back("link " + link);
    return true;
  }
  void GetProjectFromId(std::int64_t id) override { requested.push_back("id " + std::to_string(id)); }
  void GetProjectByRenderId(const std::string& id) override { requested.push_back("render " + id); }
  void GetProjectByPanoramaId(const std::string& id) override { requested.push_back("panorama " + id); }
  bool HaveProject(const std::string& name) const override {
    return std::find(cloudNames.begin(), cloudNames.end(), name) != cloudNames.end();
  }
  void ResetOpenedProject() override { requested.push_back("reset"); }
};

// A tiny PNG, so that icons decode.
std::vector<std::uint8_t> Png(int size) {
  engine::Texture2D* t = engine::Texture2D::Create(size, size, engine::TextureFormat::RGB24, false);
  std::vector<std::uint8_t> png = t->EncodeToPNG();
  engine::Object::DestroyImmediate(t);
  return png;
}

// Stores of different tests use the same keys, such as Plans and Rooms, and read their lists when
// they are made, so the shared settings store is reset on both sides of each test.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest() { Settings::SetStore(nullptr); }
  ~StoreTest() override { Settings::SetStore(nullptr); }

  // Reads the list from the settings and not from a store's memory, which shows whether a change
  // was really written. The local record mirrors the stored shape, {"names":[...]}.
  static std::vector<std::string> StoredNames(const std::string& key) {
    struct Names : engine::JsonRecord {
      std::vector<std::string> names;
      void Fields(engine::JsonFields& f) override { f("names", names); }
    };
    return engine::JsonUtility::FromJson<Names>(Settings::GetString(key)).names;
  }
  static int Toasts() { return static_cast<int>(DialogManager::Instance().Toasts().size()); }

  engine::World world;
  LogCapture log;
};

TEST_F(StoreTest, LocalSaveWritesBothEntriesAndTheNameList) {
  // This store allows the cloud, but no client is set, so its saves stay local.
  PlayersPrefsJSONSaver rooms("Rooms", true);
  std::vector<std::string> events;
  rooms.onSaveJsonData.Add(
      [&events](PlayersPrefsJSONSaver*, const std::string& name, const std::string&) { events.push_back(name); });
  ASSERT_TRUE(rooms.SaveAllData("Кухня", Png(4), "{\"a\":1}", false, false));
  EXPECT_EQ(Settings::GetString("Rooms_json_Кухня"), "{\"a\":1}");
  EXPECT_FALSE(Settings::GetString("Rooms_icon_Кухня").empty());
  EXPECT_EQ(StoredNames("Rooms"), std::vector<std::string>{"Кухня"});
  // Comparing the whole list also proves that the event came once for the save.
  EXPECT_EQ(events, std::vector<std::string>{"Кухня"});
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, "Проект сохранен локально.");

  // The same name again: one list entry, the JSON replaced.
  rooms.SaveAllData("Кухня", Png(4), "{\"a\":2}", false, false);
  EXPECT_EQ(rooms.Names(), std::vector<std::string>{"Кухня"});
  EXPECT_EQ(rooms.GetDataJSON("Кухня"), "{\"a\":2}");

  // A second store of the same key reads the list back.
  PlayersPrefsJSONSaver again("Rooms", true);
  EXPECT_EQ(again.Names(), std::vector<std::string>{"Кухня"});
  EXPECT_FALSE(rooms.SaveAllData("", Png(4), "{}", false, false));
}

TEST_F(StoreTest, StoresMadeOnFirstUseReadTheSettingsStoreOfANewStartAgain) {
  Settings::SetStore(engine::SettingsStore::OpenInMemory());
  PlayersPrefsJSONSaver plans("Plans", true);
  ASSERT_TRUE(plans.SaveAllData("Дача", Png(4), "{\"a\":1}", false, false));
  // Fills the icon cache first; without this load the null icon further down would not show that
  // the cache was dropped.
  ASSERT_NE(plans.LoadTextureOrGetFromCache("Дача"), nullptr);
  // The program starts again on another data folder: its settings store lists other projects.
  Settings::SetStore(engine::SettingsStore::OpenInMemory());
  ASSERT_TRUE(Settings::SetString("Plans", "{\"names\":[\"Квартира\"]}"));
  EXPECT_EQ(plans.Names(), std::vector<std::string>{"Дача"}) << "read once, when it was made";
  // The call is static and names no store, yet it renews this one: stores that already exist must
  // read their lists again when the settings store is exchanged.
  PlayersPrefsJSONSaver::ReadAllAgain();
  EXPECT_EQ(plans.Names(), std::vector<std::string>{"Квартира"});
  EXPECT_EQ(plans.LoadTextureOrGetFromCache("Дача"), nullptr) << "the icon of the other start is forgotten";
  // A store with nothing listed reads an empty list; a list that does not read is logged.
  Settings::SetStore(engine::SettingsStore::OpenInMemory());
  PlayersPrefsJSONSaver::ReadAllAgain();
  EXPECT_TRUE(plans.Names().empty());
  ASSERT_TRUE(Settings::SetString("Plans", "{\"names\":[\"Обрез"));
  PlayersPrefsJSONSaver::ReadAllAgain();
  EXPECT_TRUE(plans.Names().empty());
  // The list was empty before this read too, so the log line is what tells an unreadable list from
  // an empty one.
  EXPECT_TRUE(log.Has(LogType::Error, "does not read"));
}

TEST_F(StoreTest, AStoreThatCouldNotOpenItsFileSavesNoProjectAndSaysSo) {
  // The settings file's folder is a file: the store falls back to memory, which a quit loses.
  const testing_support::TempDir dir;
  ASSERT_TRUE(engine::WriteFileAtomic(dir.Path() / "plain", "a file, not a folder"));
  Settings::SetStore(engine::SettingsStore::Open(dir.Path() / "plain" / "settings.sqlite"));
  // Makes sure that the fallback really happened; on a persistent store the checks below would
  // test an ordinary save.
  ASSERT_FALSE(Settings::Store().IsPersistent());
  ASSERT_FALSE(Settings::Store().Problem().empty());
  // The dialog manager is shared by the tests, so toasts left by an earlier one would be counted
  // here.
  DialogManager::Instance().ClearToasts();
  PlayersPrefsJSONSaver plans("Plans", true);
  EXPECT_FALSE(plans.SaveAllData("Дача", Png(4), "{\"a\":1}", false, false)) << "not saved";
  EXPECT_TRUE(plans.Names().empty()) << "and not listed";
  EXPECT_EQ(Settings::GetString("Plans_json_Дача"), "");
  EXPECT_EQ(Toasts(), 0) << "no word of a saved project";
  EXPECT_TRUE(log.Has(LogType::Error, "is not saved"));
}

TEST_F(StoreTest, AnUnreadableNameListIsLoggedAndTheEntriesStay) {
  Settings::SetString("Rooms", "{\"names\":[\"Зал\"");  // truncated
  Settings::SetString("Rooms_json_Зал", "{}");
  PlayersPrefsJSONSaver rooms("Rooms", false);
  EXPECT_TRUE(rooms.Names().empty());
  EXPECT_TRUE(log.Has(LogType::Error, "does not read"));
  // The JSON is looked up by its own key and not through the list, so losing the list does not
  // make a project unreadable.
  EXPECT_EQ(rooms.GetDataJSON("Зал"), "{}");
}

TEST_F(StoreTest, NamesAreStoredAsTheyAreAndLongOnesAreRefused) {
  PlayersPrefsJSONSaver plans("Plans", true);
  // Holds SQL, a quote and the store's own key infix, so a name that were pasted into a statement
  // or split at the infix would not come back unchanged. The empty icon does not stop the save.
  const std::string tricky = "x'); DROP TABLE settings; --\"_json_";
  ASSERT_TRUE(plans.SaveAllData(tricky, {}, "{}", false, false));
  EXPECT_EQ(plans.GetDataJSON(tricky), "{}");
  EXPECT_TRUE(Settings::HasKey("Plans_json_" + tricky));

  // One more than the limit is the shortest name that must be refused. Saving and looking up apply
  // the same bound.
  const std::string tooLong(PlayersPrefsJSONSaver::kMaxNameLength + 1, 'a');
  EXPECT_FALSE(plans.SaveAllData(tooLong, {}, "{}", false, false));
  EXPECT_FALSE(plans.SaveDataJSON(tooLong, "{}"));
  EXPECT_FALSE(plans.HaveProjectWithName(tooLong));
  EXPECT_TRUE(log.Has(LogType::Error, "too long"));
}

TEST_F(StoreTest, CloudSavesStoreNothingLocallyUnlessTheCloudDidNotTakeThem) {
  // The expected results follow one rule: a project is stored locally if the cloud was not asked
  // or gave an answer other than Started. Thus a refused save has both flags set, while one from
  // an unauthorised user is only stored.
  struct Case {
    const char* name;
    bool storeAllowsCloud;
    bool authorized;
    const char* project;
    CloudSaveResult answer;
    bool sentToCloud;
    bool storedLocally;
  } cases[] = {
      {"started", true, true, "Дом", CloudSaveResult::Started, true, false},
      {"refused autosave", true, true, "Дом", CloudSaveResult::Refused, true, true},
      {"ignored while prompting", true, true, "Дом", CloudSaveResult::Ignored, true, true},
      {"not authorised", true, false, "Дом", CloudSaveResult::Started, false, true},
      {"store without cloud", false, true, "Дом", CloudSaveResult::Started, false, true},
      {"default project stays local", true, true, "Помещение 1", CloudSaveResult::Started, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Most cases use the same project name, so an entry left by the case before would make the
    // checks on keys and names wrong.
    Settings::SetStore(nullptr);
    FakeCloud cloud;
    cloud.authorized = c.authorized;
    cloud.answer = c.answer;
    PlayersPrefsJSONSaver store("Plans", c.storeAllowsCloud);
    store.SetNetController(&cloud);
    DialogManager::Instance().ClearToasts();
    // The result is true on both ways, so it does not tell a caller where the project went.
    EXPECT_TRUE(store.SaveAllData(c.project, Png(2), "{}", true, false));
    EXPECT_EQ(!cloud.saved.empty(), c.sentToCloud);
    EXPECT_EQ(Settings::HasKey(std::string("Plans_json_") + c.project), c.storedLocally);
    EXPECT_EQ(store.Names().size(), c.storedLocally ? 1u : 0u);  // a name only with its JSON
    // The toast belongs to the local save; a save that the cloud has started shows none here.
    EXPECT_EQ(Toasts(), c.storedLocally ? 1 : 0);
    // The client is detached while both objects still exist, so the store keeps no pointer to it
    // beyond the loop body.
    store.SetNetController(nullptr);
  }
}

TEST_F(StoreTest, FailedCloudSaveComesBackAndIsStoredLocally) {
  FakeCloud cloud;
  PlayersPrefsJSONSaver plans("Plans", true);
  plans.SetNetController(&cloud);
  plans.SaveAllData("Офис", Png(2), "{\"x\":1}", false, false);
  // Precondition for what follows: the started save left nothing behind, so the entry found below
  // comes from the failure event.
  ASSERT_FALSE(Settings::HasKey("Plans_json_Офис"));
  // The event carries name, JSON and icon as Base64 text, which is all the store needs to save
  // locally without remembering the project itself.
  cloud.OnDontSaved.Invoke("Офис", "{\"x\":1}", "iVBORw0KGgo=");
  EXPECT_EQ(plans.GetDataJSON("Офис"), "{\"x\":1}");
  EXPECT_EQ(Settings::GetString("Plans_icon_Офис"), "iVBORw0KGgo=");
  EXPECT_EQ(plans.Names(), std::vector<std::string>{"Офис"});

  // An icon text that is not Base64 keeps the JSON and stores no icon.
  cloud.OnDontSaved.Invoke("Склад", "{}", "not base64!");
  EXPECT_TRUE(plans.HaveProjectWithName("Склад"));
  EXPECT_FALSE(Settings::HasKey("Plans_icon_Склад"));
  plans.SetNetController(nullptr);
}

TEST_F(StoreTest, RequestsDeliverToOnePendingCallback) {
  PlayersPrefsJSONSaver rooms("Rooms", true);
  rooms.SaveDataJSON("Зал", "{\"zal\":1}");
  std::vector<std::string> delivered;
  // Local data is handed over twice, as the return value and through the callback, before the call
  // returns; after that no delivery is pending.
  EXPECT_EQ(rooms.GetDataJSON("Зал", [&](const std::string& j) { delivered.push_back(j); }), "{\"zal\":1}");
  EXPECT_EQ(delivered, std::vector<std::string>{"{\"zal\":1}"});
  EXPECT_FALSE(rooms.HasPendingDelivery());

  // Missing locally: logged, the delivery stays pending.
  EXPECT_EQ(rooms.GetDataJSON("Нет", [&](const std::string& j) { delivered.push_back("late " + j); }), "");
  EXPECT_TRUE(log.Has(LogType::Error, "JSON Data with name \"Нет\" is empty"));
  EXPECT_TRUE(rooms.HasPendingDelivery());
  // Text from elsewhere goes to the callback still waiting, here the one left by the missing name.
  rooms.LoadData("{}");
  EXPECT_EQ(delivered.back(), "late {}");

  // Without a cloud client, requests by id, link, render or panorama deliver nothing.
  rooms.GetDataJSON(std::int64_t{42}, [&](const std::string&) { delivered.push_back("id"); });
  rooms.GetDataJSONByLink("abc", [&](const std::string&) { delivered.push_back("link"); });
  EXPECT_EQ(rooms.CurrentLoadProject(), "abc");
  // Still the two earlier deliveries, the local project and the late one.
  EXPECT_EQ(delivered.size(), 2u);
  EXPECT_TRUE(log.Has(LogType::Log, "запрос на получение проекта по ссылке"));
}

TEST_F(StoreTest, CloudRequestsArriveLaterThroughTheClient) {
  FakeCloud cloud;
  cloud.startsDownloads = true;
  PlayersPrefsJSONSaver plans("Plans", true);
  plans.SetNetController(&cloud);
  std::string delivered;
  // The empty return value means that the download has started and the text will come through the
  // callback.
  EXPECT_EQ(plans.GetDataJSON("Дача", [&](const std::string& j) { delivered = j; }), "");
  // There is one pending callback, so this request replaces that of the first. The event below
  // carries no name and goes to whichever callback is waiting: the result has the prefix "render
  // ", which the first callback would not have added.
  plans.GetProjectByRenderId("r7", [&](const std::string& j) { delivered = "render " + j; });  // takes over
  cloud.OnOpened.Invoke("{\"p\":1}");
  EXPECT_EQ(delivered, "render {\"p\":1}");
  plans.GetTemplateDataJSON("Шаблон", [](const std::string&) {});
  plans.GetProjectByPanoramaId("p9", [](const std::string&) {});
  plans.GetDataJSON(std::int64_t{5}, [](const std::string&) {});
  plans.ResetCurrentProject();
  EXPECT_EQ(cloud.requested, (std::vector<std::string>{"name Дача", "render r7", "template Шаблон", "panorama p9",
                                                        "id 5", "reset"}));
  // The lookup asks the client as well as the local list. Once the client is detached the same
  // name is unknown, as nothing was stored locally.
  cloud.cloudNames = {"Облако"};
  EXPECT_TRUE(plans.HaveProjectWithName("Облако"));
  plans.SetNetController(nullptr);
  EXPECT_FALSE(plans.HaveProjectWithName("Облако"));
}

TEST_F(StoreTest, IconsAreDecodedOnceAndDroppedOnSave) {
  PlayersPrefsJSONSaver rooms("Rooms", false);
  // Lists the name first, since an icon is accepted only for a listed name.
  rooms.SaveDataJSON("Спальня", "{}");
  EXPECT_EQ(rooms.LoadTextureOrGetFromCache("Спальня"), nullptr);  // no icon yet: cached as none
  // Written past the store, which therefore does not learn of the change. The cached "none" stays
  // in force until the icon is saved through the store.
  Settings::SetString("Rooms_icon_Спальня", "garbage but cached");
  EXPECT_EQ(rooms.LoadTextureOrGetFromCache("Спальня"), nullptr);
  ASSERT_TRUE(rooms.SaveDataICON("Спальня", Png(8)));
  engine::Texture2D* icon = rooms.LoadTextureOrGetFromCache("Спальня");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetWidth(), 8);
  // The same pointer again: the decoded texture is shared between calls, so a caller must not
  // treat it as its own copy.
  EXPECT_EQ(rooms.LoadTextureOrGetFromCache("Спальня"), icon);
  EXPECT_FALSE(rooms.SaveDataICON("Чужой", Png(8)));  // only for listed names
  ASSERT_TRUE(rooms.GetDataICON("Спальня").has_value());
  EXPECT_FALSE(rooms.GetDataICON("Чужой").has_value());
}

TEST_F(StoreTest, DeleteRemovesBothEntriesAndAsksTheCloud) {
  PlayersPrefsJSONSaver rooms("Rooms", true);
  rooms.SaveAllData("Балкон", Png(2), "{}", false, false);
  EXPECT_TRUE(rooms.DeleteData("Балкон"));
  EXPECT_FALSE(Settings::HasKey("Rooms_json_Балкон"));
  EXPECT_FALSE(Settings::HasKey("Rooms_icon_Балкон"));
  EXPECT_TRUE(StoredNames("Rooms").empty());
  EXPECT_FALSE(rooms.DeleteData("Балкон"));  // nothing there: false, nothing changes

  FakeCloud cloud;
  PlayersPrefsJSONSaver plans("Plans", true);
  // Saved before the client is set, so that a local entry exists which the cloud delete has to
  // clear away too.
  plans.SaveDataJSON("Гараж", "{}");
  plans.SetNetController(&cloud);
  bool answered = false;
  EXPECT_TRUE(plans.DeleteData("Гараж", [&answered](bool deleted) { answered = deleted; }));
  EXPECT_EQ(cloud.deleted, std::vector<std::string>{"Гараж"});
  // The local entries are gone before the cloud has answered; the caller's callback waits for that
  // answer.
  EXPECT_FALSE(Settings::HasKey("Plans_json_Гараж"));  // no local leftovers
  EXPECT_TRUE(plans.Names().empty());
  // Calling an empty std::function throws, so the test stops here if the store passed no callback
  // on.
  ASSERT_TRUE(cloud.pendingDeleteAnswer);
  cloud.pendingDeleteAnswer(true);
  EXPECT_TRUE(answered);
  plans.SetNetController(nullptr);
}

TEST_F(StoreTest, SaveEventErrorsAreLoggedAndTheSaveGoesOn) {
  PlayersPrefsJSONSaver rooms("Rooms", false);
  // The listener throws in the middle of a save. The store must catch this, log it and still
  // return true with the JSON in place, so that one listener cannot cost the user a project.
  rooms.onSaveJsonData.Add([](PlayersPrefsJSONSaver*, const std::string&, const std::string&) {
    throw std::runtime_error("listener broke");
  });
  EXPECT_TRUE(rooms.SaveAllData("Холл", {}, "{}", false, false));
  EXPECT_TRUE(log.Has(LogType::Exception, "listener broke"));
  EXPECT_EQ(rooms.GetDataJSON("Холл"), "{}");
}

TEST_F(StoreTest, JsonSaverManagerPicksTheStoreOfAModularItem) {
  // Addresses are compared because both overloads must lead to the one shared kitchen store and
  // not to an equal copy.
  EXPECT_EQ(JsonSaverManager::GetJsonSaver(FurnitureType::ModularKitchen), &JsonSaverManager::KitchenSaver());
  EXPECT_EQ(JsonSaverManager::KitchenSaver().MainKey(), "Kitchens");
  EXPECT_FALSE(JsonSaverManager::KitchenSaver().SaveToServer());
  EXPECT_EQ(JsonSaverManager::GetJsonSaver(ModularType::Kitchen), &JsonSaverManager::KitchenSaver());
  EXPECT_EQ(JsonSaverManager::GetJsonSaver(ModularType::None), nullptr);
  EXPECT_EQ(JsonSaverManager::GetJsonSaver(ModularType::Cupboard), nullptr);  // no wardrobe manager yet
  PlayersPrefsJSONSaver cupboards("Cupboards", false);
  JsonSaverManager::cupboardSaver = &cupboards;
  EXPECT_EQ(JsonSaverManager::GetJsonSaver(FurnitureType::ModularCupboard), &cupboards);
  EXPECT_EQ(JsonSaverManager::GetJsonSaver(ModularType::Cupboard), &cupboards);
  // The pointer is static while the store is local to this test; left set, it would dangle once
  // the test ends.
  JsonSaverManager::cupboardSaver = nullptr;
}

}  // namespace

}  // namespace scene_store_players_prefs_jsonsaver_test_file
