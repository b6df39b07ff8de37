// The local textures: the textures folder read into subcatalogs, remembered paths, the file
// prompt's answer, the picked image written under a safe name, deletion, and the answer to a
// project's local texture address.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/Provider.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "tests/support/StubFileDialogs.h"
#include "materials/textures/TexturesLocal.h"
#include "scene/materials/ILocalTextures.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

// Gives the bytes of a blank square PNG of the given size. The length is passed on explicitly
// because PNG data contains zero bytes, at which a plain C string would end.
std::string Png(int size = 4) {
  engine::Texture2D image(size, size, engine::TextureFormat::RGBA32, false);
  image.Apply();
  const auto bytes = image.EncodeToPNG();
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Fixture with a data folder of its own on disk and settings held in memory, so a test can neither
// read nor change what a real user has stored.
class TexturesLocalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store and the data path are replaced before the components are created, so nothing they
    // read at their creation can come from the real ones.
    engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
    engine::Paths::SetPersistentDataPath(data.Path());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    local = engine::SceneObject::Create("TexturesLocal")->AddComponent<TexturesLocal>();
  }
  // Both replacements are global to the process and are undone here, while the temporary folder
  // still exists.
  void TearDown() override {
    engine::Paths::SetPersistentDataPath({});
    engine::Settings::SetStore(nullptr);
  }
  // Creates the folders on the way as well. A failed ASSERT in here leaves only this helper; the
  // test itself goes on and would then fail at its own checks.
  void Write(const std::filesystem::path& relative, const std::string& bytes) {
    std::filesystem::create_directories((data / relative).parent_path());
    ASSERT_TRUE(engine::WriteFileAtomic(data / relative, bytes));
  }
  // Answers with an empty list for a missing catalog or subcatalog just as for an empty one. A
  // test that cares about the difference has to look the subcatalog up itself.
  std::vector<std::string> Names(const std::string& subcatalog) {
    std::vector<std::string> names;
    CatalogTexture* catalog = registry->GetTextureCatalog("Локальные текстуры");
    SubcatalogTexture* sub = catalog ? catalog->GetSubcatalogByName(subcatalog) : nullptr;
    if (sub)
      for (const MaterialTexture& t : sub->textures) names.push_back(t.name);
    return names;
  }

  // Declared before the world and so destroyed after it: the folder outlasts the components that
  // work with its files.
  testing_support::TempDir data;
  engine::World world;
  FurnitureData* registry = nullptr;
  TexturesLocal* local = nullptr;
};

TEST_F(TexturesLocalTest, TheFolderAndItsDirectSubfoldersBecomeSubcatalogsOfImagesOnly) {
  Write("Textures/a.png", Png());
  Write("Textures/B.JPG", Png());
  Write("Textures/notes.txt", "x");
  Write("Textures/picture.bmp", "x");
  Write("Textures/Камень/one.png", Png());
  Write("Textures/Камень/two.png", Png());
  Write("Textures/Камень/deeper/three.png", Png());
  CatalogTexture* catalog = local->UpdateTexturesFromFolder();
  ASSERT_NE(catalog, nullptr);
  EXPECT_EQ(catalog->name, "Локальные текстуры");
  // The names come in plain character order, in which capital letters stand before small ones:
  // B.JPG before a.png.
  EXPECT_EQ(Names("Текстуры"), (std::vector<std::string>{"B.JPG", "a.png"}));
  EXPECT_EQ(Names("Камень"), (std::vector<std::string>{"one.png", "two.png"}));
  const MaterialTexture& one = catalog->GetSubcatalogByName("Камень")->textures.front();
  EXPECT_TRUE(one.isLocal);
  EXPECT_EQ(one.format, ".png");
  EXPECT_EQ(one.FullUrl(), "file:Камень/one.png") << "named below the textures folder";
  // The scan runs once: a file added later appears at the next start.
  Write("Textures/c.png", Png());
  local->UpdateTexturesFromFolder();
  EXPECT_EQ(Names("Текстуры").size(), 2u);
}

// A missing folder is a normal first start and not an error. It is logged at the ordinary level,
// and the default subcatalog is made all the same, so added textures have somewhere to go.
TEST_F(TexturesLocalTest, WithoutTheFolderTheDefaultSubcatalogIsStillThereAndTheFolderIsLogged) {
  testing_support::LogCapture log;
  ASSERT_NE(local->UpdateTexturesFromFolder(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "No Folder " + (data / "Textures/").string()));
  EXPECT_NE(registry->GetTextureCatalog("Локальные текстуры")->GetSubcatalogByName("Текстуры"), nullptr);
}

// The alert on top, as "title: body"; empty when none is shown.
std::string TopAlert() {
  // There may be no dialog manager yet, which counts as no alert.
  engine::ui::DialogManager* dialogs = engine::ui::DialogManager::InstanceOrNull();
  const engine::ui::DialogAlert* top = dialogs ? dialogs->TopDialog() : nullptr;
  return top ? top->GetTitle() + ": " + top->GetBody() : std::string();
}

// Only images lying directly in the chosen folder count. Each refused folder gets an alert with
// its reason, except the empty path, which is turned down without a word.
TEST_F(TexturesLocalTest, AUserFolderGivesASubcatalogOfItsOwnImagesOrAnAlertWhyNot) {
  Write("folders/Плитка/a.png", Png());
  Write("folders/Плитка/B.JPG", Png());
  Write("folders/Плитка/notes.txt", "x");
  Write("folders/Плитка/deeper/c.png", Png());
  Write("folders/Документы/notes.txt", "x");
  std::filesystem::create_directories(data / "folders/Пусто");
  const std::string title = "Ошибка добавления каталога с текстурами: ";
  // A folder that does not exist and one with nothing in it share a message, while one with files
  // but no images has its own. The last path ends in a slash and still has to give the folder's
  // name to the subcatalog.
  struct Case {
    std::string path;
    bool added;
    std::string alert;
  } cases[] = {
      {"", false, ""},
      {(data / "folders/Нет").string(), false, title + "Не удалось добавить каталог."},
      {(data / "folders/Пусто").string(), false, title + "Не удалось добавить каталог."},
      {(data / "folders/Документы").string(), false, title + "В каталоге не найдено изображений формата .jpg или .png!"},
      {(data / "folders/Плитка/").string(), true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(local->LoadTexturesFromCustomFolder(c.path), c.added) << c.path;
    EXPECT_EQ(TopAlert(), c.alert) << c.path;
    // Alerts are cleared between the cases; otherwise the top one could still be that of the case
    // before.
    engine::ui::DialogManager::Instance().HideAll();
  }
  EXPECT_EQ(Names("Плитка"), (std::vector<std::string>{"B.JPG", "a.png"})) << "named after the folder, no deeper level";
}

// No dialog stub is set up here, so the folder is asked for by a typed path. The second half
// starts anew with one of the two remembered folders deleted.
TEST_F(TexturesLocalTest, AFolderChosenInThePromptIsRememberedAndComesBackAtTheNextStart) {
  Write("folders/Камень/one.png", Png());
  Write("folders/Дерево/two.png", Png());
  local->UpdateTexturesFromFolder();
  std::vector<std::string> raised;
  int added = 0;
  local->onAddTexturesFolder.Add([&](const std::string& folder) { raised.push_back(folder); });
  local->onAddTexture.Add([&] { ++added; });
  // The first folder is chosen again at the end, to show that a repeat is announced like any other
  // choice but neither listed nor remembered twice.
  for (const char* folder : {"folders/Камень", "folders/Дерево", "folders/Камень"}) {
    local->SelectFolderForTextures();
    auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
    ASSERT_NE(prompt, nullptr);
    // The blanks around the path have to be trimmed, or no such folder would be found and the
    // remembered path would differ from the real one.
    prompt->SetInputText("  " + (data / folder).string() + " ");
    prompt->PressAffirmative();
  }
  EXPECT_EQ(raised.size(), 3u);
  EXPECT_EQ(added, 3);
  EXPECT_EQ(Names("Камень"), (std::vector<std::string>{"one.png"})) << "the same folder twice lists its files once";
  // Three choices leave two remembered folders, in the order in which they were first chosen.
  EXPECT_EQ(local->CustomTexturesFolders(),
            (std::vector<std::string>{(data / "folders/Камень").string(), (data / "folders/Дерево").string()}));

  // The next start: a folder that is gone is forgotten and the list stored without it.
  std::filesystem::remove_all(data / "folders/Дерево");
  {
    // Both objects are replaced, so what the new pair shows can come only from the settings and
    // the disk.
    engine::Object::DestroyImmediate(&registry->GetSceneObject());
    engine::Object::DestroyImmediate(&local->GetSceneObject());
    registry = engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    local = engine::SceneObject::Create("TexturesLocal")->AddComponent<TexturesLocal>();
    local->UpdateTexturesFromFolder();
    EXPECT_EQ(Names("Камень"), (std::vector<std::string>{"one.png"}));
    EXPECT_TRUE(Names("Дерево").empty());
    // The list is stored as a JSON array of full paths. The vanished folder has been taken out of
    // the stored text too, not just skipped while reading.
    EXPECT_EQ(engine::Settings::GetString(TexturesLocal::kFoldersKey),
              "[\"" + (data / "folders/Камень").string() + "\"]");
    // A stored list that does not read keeps nothing and says so.
    engine::Settings::SetString(TexturesLocal::kFoldersKey, "{broken");
    testing_support::LogCapture log;
    local->LoadLocalTexturesFolders();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "[TexturesLocal] the remembered texture folders cannot be read"));
    local->ClearTexturesFolders();
    EXPECT_EQ(engine::Settings::GetString(TexturesLocal::kFoldersKey), "");
  }
}

// With a folder dialog at hand the outcome decides what follows: a cancel ends quietly, a choice
// adds the folder, and an unavailable dialog leads to the typed prompt.
TEST_F(TexturesLocalTest, OnTheDesktopTheFolderIsChosenInTheFolderDialog) {
  Write("folders/Камень/one.png", Png());
  local->UpdateTexturesFromFolder();
  testsupport::StubFileDialogs dialogs;
  std::vector<std::string> raised;
  local->onAddTexturesFolder.Add([&](const std::string& folder) { raised.push_back(folder); });
  // The stub's answer is set before each call, and the request it records is looked at afterwards.
  dialogs.Cancel();
  local->SelectFolderForTextures();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Folder);
  EXPECT_EQ(dialogs.Last().title, "Локальные текстуры");
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr) << "a cancel asks nothing more";
  EXPECT_TRUE(raised.empty());

  dialogs.Choose((data / "folders/Камень").string());
  local->SelectFolderForTextures();
  EXPECT_EQ(raised, std::vector<std::string>{(data / "folders/Камень").string()});
  EXPECT_EQ(Names("Камень"), (std::vector<std::string>{"one.png"}));
  EXPECT_EQ(local->CustomTexturesFolders(), std::vector<std::string>{(data / "folders/Камень").string()});

  // A folder without pictures gets its alert.
  Write("folders/Пусто/notes.txt", "x");
  dialogs.Choose((data / "folders/Пусто").string());
  local->SelectFolderForTextures();
  ASSERT_NE(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetTitle(), "Ошибка добавления каталога с текстурами");
  engine::ui::DialogManager::Instance().HideAll();
  // The folder was refused, so listeners were not told of it: the count is still one, from the
  // good folder.
  EXPECT_EQ(raised.size(), 1u);

  // Where no dialog opens, the path is typed.
  dialogs.Refuse(FileDialogResult::Unavailable);
  // An unavailable dialog must not be treated like a cancel, or the user would have no way left to
  // name a folder.
  local->SelectFolderForTextures();
  EXPECT_NE(dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog()), nullptr);
  engine::ui::DialogManager::Instance().HideAll();
}

// The stored map leads from "subcatalog/name" to the full path of a file outside the textures
// folder. Entries are checked against the disk at the start.
TEST_F(TexturesLocalTest, RememberedPathsComeBackWhileTheirFilesExist) {
  Write("elsewhere/kept.png", Png());
  Write("elsewhere/old.png", Png());
  engine::Settings::SetString(TexturesLocal::kPathMapKey,
                              "{\"Мои/kept.png\":\"" + (data / "elsewhere/kept.png").string() + "\",\"old.png\":\"" +
                                  (data / "elsewhere/old.png").string() + "\",\"gone.png\":\"" +
                                  (data / "elsewhere/gone.png").string() + "\"}");
  local->UpdateTexturesFromFolder();
  EXPECT_EQ(Names("Мои"), (std::vector<std::string>{"kept.png"}));
  EXPECT_EQ(Names("Текстуры"), (std::vector<std::string>{"old.png"})) << "a key without \"/\" lands in the default";
  // The bare key old.png has been rewritten with the default subcatalog in front, so from then on
  // it has the same form as the others.
  EXPECT_EQ(local->PathMap().count("Текстуры/old.png"), 1u);
  EXPECT_EQ(local->PathMap().count("gone.png"), 0u) << "a file that is gone is forgotten";
  // Three entries were stored and the one without a file was dropped, which leaves two.
  EXPECT_EQ(local->PathMap().size(), 2u);
}

// A map that does not parse must not stop the start: the catalog is still built, with an error
// logged and no remembered paths.
TEST_F(TexturesLocalTest, AnUnreadablePathMapIsLoggedAndChangesNothing) {
  engine::Settings::SetString(TexturesLocal::kPathMapKey, "{not json");
  testing_support::LogCapture log;
  ASSERT_NE(local->UpdateTexturesFromFolder(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "cannot be read"));
  EXPECT_TRUE(local->PathMap().empty());
}

// The empty subcatalog name stands for the default one. Adding the same file again succeeds and
// raises the event again, but the list keeps a single entry.
TEST_F(TexturesLocalTest, TheFilePromptsAnswerJoinsTheSubcatalogOnceAndIsRemembered) {
  local->UpdateTexturesFromFolder();
  Write("pick/wood.png", Png());
  int added = 0;
  local->onAddTexture.Add([&] { ++added; });
  ASSERT_TRUE(local->AddTextureFromOpenDialog(data / "pick/wood.png", ""));
  ASSERT_TRUE(local->AddTextureFromOpenDialog(data / "pick/wood.png", ""));
  EXPECT_EQ(Names("Текстуры"), (std::vector<std::string>{"wood.png"}));
  EXPECT_EQ(added, 2);
  EXPECT_NE(engine::Settings::GetString(TexturesLocal::kPathMapKey).find("Текстуры/wood.png"), std::string::npos);
}

// Each bad answer returns false with its own reason in the out parameter, and leaves both the list
// and the remembered paths untouched.
TEST_F(TexturesLocalTest, BadAnswersOfTheFilePromptSayWhyAndAddNothing) {
  local->UpdateTexturesFromFolder();
  Write("pick/readme.txt", "x");
  // A folder with an image's name passes a test of the extension or of mere existence, so the path
  // has to be checked for being a regular file.
  std::filesystem::create_directories(data / "pick/folder.png");
  struct Case {
    std::filesystem::path path;
    std::string why;
  } cases[] = {
      {"", "не указан файл"},
      {data / "pick/none.png", "нет такого файла"},
      {data / "pick/folder.png", "нет такого файла"},
      {data / "pick/readme.txt", "нужен файл .png или .jpg"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(local->AddTextureFromOpenDialog(c.path, "", &why)) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
  }
  EXPECT_TRUE(Names("Текстуры").empty());
  EXPECT_TRUE(local->PathMap().empty());
}

// The picture's name is used to form a file name. This one holds steps up the folder tree, and the
// parent folder checked below shows that they do not carry over into the path.
TEST_F(TexturesLocalTest, APickedImageIsWrittenUnderOneSafeUniqueNameInsideTheTexturesFolder) {
  engine::Texture2D image(4, 4, engine::TextureFormat::RGBA32, false);
  image.Apply();
  image.SetName("../../etc/passwd");
  const std::filesystem::path first = local->SaveTextureToPersistentDataPath(image);
  // The same picture is saved again under the same name, so only the uniqueness rule keeps the
  // first file from being overwritten.
  const std::filesystem::path second = local->SaveTextureToPersistentDataPath(image);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.parent_path(), data / "Textures");
  EXPECT_EQ(second.parent_path(), data / "Textures");
  EXPECT_NE(first, second) << "a second image never replaces the first";
  EXPECT_TRUE(std::filesystem::is_regular_file(first));
  EXPECT_TRUE(std::filesystem::is_regular_file(second));
}

// Two textures are added in the same way, but one file was written by the program into its
// textures folder and the other belongs to the user. Deleting removes both from the list and the
// map, but only the first from the disk.
TEST_F(TexturesLocalTest, DeletingATextureDropsItsRememberedPathAndTheFileTheProgramWrote) {
  local->UpdateTexturesFromFolder();
  engine::Texture2D image(4, 4, engine::TextureFormat::RGBA32, false);
  image.Apply();
  image.SetName("written");
  const std::filesystem::path written = local->SaveTextureToPersistentDataPath(image);
  ASSERT_TRUE(local->AddTextureFromOpenDialog(written, ""));
  Write("elsewhere/users.png", Png());
  ASSERT_TRUE(local->AddTextureFromOpenDialog(data / "elsewhere/users.png", ""));
  ASSERT_EQ(local->PathMap().size(), 2u);

  // The first call leaves the subcatalog empty and the second names the default one. Both must
  // find the same list.
  EXPECT_TRUE(local->RemoveTexture("file://" + written.string(), ""));
  EXPECT_FALSE(std::filesystem::exists(written)) << "the program's own copy goes";
  EXPECT_TRUE(local->RemoveTexture("file://" + (data / "elsewhere/users.png").string(), "Текстуры"));
  EXPECT_TRUE(std::filesystem::exists(data / "elsewhere/users.png")) << "the user's own file stays";
  EXPECT_TRUE(Names("Текстуры").empty());
  EXPECT_TRUE(local->PathMap().empty());
  // After the last removal an empty map is written. Had the old text stayed in the store, the
  // user's file, which still exists, would come back at the next start.
  EXPECT_EQ(engine::Settings::GetString(TexturesLocal::kPathMapKey), "{}");
  // Nothing comes back at the next start.
  local->GetSceneObject().SetActive(false);
  engine::Object::DestroyImmediate(&local->GetSceneObject());
  auto* again = engine::SceneObject::Create("TexturesLocal2")->AddComponent<TexturesLocal>();
  // The registry is kept here, so it is emptied by hand; whatever then appears has been read from
  // the folder or the settings.
  registry->ClearTextures();
  again->UpdateTexturesFromFolder();
  EXPECT_TRUE(Names("Текстуры").empty());
}

// The first call names an unknown subcatalog, which is logged. The second means the default
// subcatalog, which exists but holds no such texture. Both answer false.
TEST_F(TexturesLocalTest, AMissingSubcatalogOrNameRefusesTheDeletion) {
  local->UpdateTexturesFromFolder();
  testing_support::LogCapture log;
  EXPECT_FALSE(local->RemoveTexture("file:///x/a.png", "Нет такого"));
  EXPECT_TRUE(log.Has(engine::LogType::Log, "[TexturesLocal] not found textures subcatalog Нет такого"));
  EXPECT_FALSE(local->RemoveTexture("file:///x/a.png", ""));
}

// A second request for the same texture returns the very same entry without decoding again. A file
// that cannot be decoded also gets an entry, marked as failed and without a texture, so callers
// have to check for more than null.
TEST_F(TexturesLocalTest, AnEntryIsDecodedOnceAndAFileThatIsNoImageIsMarkedFailed) {
  Write("Textures/good.png", Png(8));
  Write("Textures/bad.png", "not an image");
  local->UpdateTexturesFromFolder();
  SubcatalogTexture* sub = registry->GetTextureCatalog("Локальные текстуры")->GetSubcatalogByName("Текстуры");
  TextureContainer* good = local->GetTextureEntry(*sub->GetTexture("good.png"));
  ASSERT_NE(good, nullptr);
  ASSERT_TRUE(good->texture.Exists());
  EXPECT_EQ(local->GetTextureEntry(*sub->GetTexture("good.png")), good);
  testing_support::LogCapture log;
  TextureContainer* bad = local->GetTextureEntry(*sub->GetTexture("bad.png"));
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(bad->loadingError);
  EXPECT_FALSE(bad->texture.Exists());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "bad.png"));
}

// A project stores addresses that may come from another computer or an older form. They are
// matched against the local list and are not opened as paths, so a file that exists on disk but is
// not listed gets no answer.
TEST_F(TexturesLocalTest, AProjectsAddressGetsThePictureOnlyWhenTheLocalListHoldsIt) {
  Write("Textures/brick.png", Png(8));
  Write("Textures/Камень/one.png", Png(8));
  Write("Textures/Камень/deeper/three.png", Png(8));
  Write("elsewhere/secret.png", Png(8));
  Write("picked/mine.png", Png(8));
  ASSERT_TRUE(local->AddTextureFromOpenDialog(data / "picked/mine.png", ""));
  // The component registers itself under the interface, so the project's code can ask for local
  // textures without knowing this class.
  ASSERT_EQ(Provider<ILocalTextures>::Get(), local) << "the instance answers for the project";
  const std::string folder = "file://" + (data / "Textures").string();
  // Another data folder's textures (another computer, a restored backup), in the older full form.
  const std::string other = "file:///home/someone/.local/share/Дизайн/Textures";
  const std::string picked = "file://" + (data / "picked/mine.png").string();
  struct Case {
    std::string url;
    std::string answeredAs;  // the entry's address; empty: no answer
  };
  // Full addresses are matched by what follows the textures folder: another computer's
  // Textures/Камень/one.png finds file:Камень/one.png here. When the subfolder is unknown, the
  // file name alone is tried, so Дерево/brick.png finds brick.png. Steps upwards, deeper levels
  // and other schemes find nothing.
  const Case cases[] = {
      {"file:brick.png", "file:brick.png"},
      {"file:Камень/one.png", "file:Камень/one.png"},
      {folder + "/brick.png", "file:brick.png"},
      {folder + "/Камень/one.png", "file:Камень/one.png"},
      {other + "/brick.png", "file:brick.png"},
      {other + "/Камень/one.png", "file:Камень/one.png"},
      {other + "/Дерево/brick.png", "file:brick.png"},  // a folder this one has not: the picture of that name
      {picked, picked},
      {folder + "/Камень/deeper/three.png", ""},  // deeper than the subfolders
      {"file:Камень/deeper/three.png", ""},
      {"file://" + (data / "elsewhere/secret.png").string(), ""},
      {folder + "/../elsewhere/secret.png", ""},
      {"file:../elsewhere/secret.png", ""},
      {"file:/etc/passwd", ""},
      {"file:", ""},
      {folder + "/missing.png", ""},
      {other + "/missing.png", ""},
      {"textures/brick.png", ""},
      {"https://example.com/brick.png", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    TextureContainer* entry = local->SavedLocalTexture(c.url);
    EXPECT_EQ(entry != nullptr, !c.answeredAs.empty());
    // A case without an answer is finished here, as the checks below need an entry.
    if (!entry) continue;
    EXPECT_TRUE(entry->texture.Exists()) << "decoded";
    // The entry carries the short form even if it was asked for by a full address, so an old
    // project changes over to the short one. A picked file outside the folder keeps its full path.
    EXPECT_EQ(entry->url, c.answeredAs) << "what the project names from now on";
    EXPECT_EQ(local->SavedLocalTexture(c.url), entry) << "one entry per picture";
  }
}

// Names below the textures folder stay valid when the data folder moves; a file from elsewhere can
// be named only by its full path.
TEST_F(TexturesLocalTest, APictureOfTheTexturesFolderIsNamedBelowItAndAPickedOneByItsPath) {
  Write("Textures/brick.png", Png(8));
  Write("Textures/Камень/one.png", Png(8));
  Write("picked/mine.png", Png(8));
  local->UpdateTexturesFromFolder();
  // The dotted path is tidied before it is compared and becomes brick.png. The file two levels
  // down gets the full form, since the short one reaches only direct subfolders. It is never
  // written, so the address comes from the path alone.
  struct Case {
    std::filesystem::path file;
    std::string url;
  } cases[] = {
      {data / "Textures/brick.png", "file:brick.png"},
      {data / "Textures/Камень/one.png", "file:Камень/one.png"},
      {data / "Textures/./Камень/../brick.png", "file:brick.png"},
      {data / "picked/mine.png", "file://" + (data / "picked/mine.png").string()},
      {data / "Textures/Камень/deeper/three.png", "file://" + (data / "Textures/Камень/deeper/three.png").string()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(local->UrlOfFile(c.file), c.url) << c.file;
    // The way back has to end at the same file. The weak form of canonical is used because it also
    // accepts a path whose last part does not exist.
    EXPECT_EQ(std::filesystem::weakly_canonical(local->PathOfUrl(c.url)), std::filesystem::weakly_canonical(c.file)) << c.url;
  }
  // The short form takes only names below the textures folder. Steps upwards, with slashes or
  // backslashes, an absolute path, another scheme and an empty address all give an empty path.
  for (const char* unsafe : {"file:../picked/mine.png", "file:/etc/passwd", "file:a\\..\\b.png", "https://x/brick.png", ""})
    EXPECT_EQ(local->PathOfUrl(unsafe), "") << unsafe;
}

}  // namespace
