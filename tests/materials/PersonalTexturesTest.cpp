// Personal textures against a real local HTTP server: the catalog rebuilt from the list, the upload
// view's checks and its request (PNG or JPEG as Base64 in the form field "data"), the user's
// messages for refused uploads and deletions, picked files that are missing, no image or too
// large, and the permission check; the texture editor form's reading, checks and records.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "catalog/model/CatalogTexture.h"
#include "catalog/model/registry/FurnitureData.h"
#include "core/base/UtilsFiles.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/core/JsonUtility.h"
#include "materials/textures/ApiTexturesController.h"
#include "materials/TexturesItemsPanel.h"
#include "materials/textures/PersonalTextureManager.h"
#include "materials/textures/TexturesPanelController.h"
#include "materials/textures/TexturesEditorForm.h"
#include "materials/textures/TexturesLoaderForm.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "tests/support/StubFileDialogs.h"
#include "materials/textures/TexturesSaver.h"
#include "net/TokenUtils.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

// Drives the real form, view, manager and controller of one test world against a server in the
// same process, whose routes record what arrives and answer from fixture fields the tests set. A
// test usually saves the token first, because the first world step starts the list fetch; a user
// action then leads to a request, and the reply is handled in later steps. That is why results of
// requests are awaited with StepUntil rather than checked at once. Strings written by route
// handlers are guarded by a mutex. The derived fixture adds a store for editor records, and the
// last test checks a pure conversion without a server.
constexpr const char* kToken = "token-personal-71";

// Returns void because ASSERT_TRUE needs a function without a return value. A failed write ends
// this helper only, and the calling test goes on with the failure recorded.
void WriteImage(const std::filesystem::path& file, int w, int h, bool jpeg) {
  engine::Texture2D image(w, h, engine::TextureFormat::RGBA32, false);
  // The left half is more red than the right: with w = 8, columns 0 to 3 get 0.9 and columns 4 to
  // 7 get 0.2.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, engine::Color(x < w / 2 ? 0.9f : 0.2f, 0.4f, 0.1f, 1));
  image.Apply();
  const std::vector<std::uint8_t> bytes = jpeg ? image.EncodeToJPG(90) : image.EncodeToPNG();
  ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

class PersonalTexturesTest : public net_testing::NetFixture {
 protected:
  // Routes are registered before the server starts, and the components are linked by hand before a
  // test takes its first world step, when their start runs. No token is saved here, so a test
  // decides whether that start finds a login.
  void SetUp() override {
    server.Routes().Get("/pt", [this](const httplib::Request&, httplib::Response& res) {
      // Handlers run on the server's threads while the test runs on its own, hence the lock around
      // the fixture fields they share.
      std::lock_guard<std::mutex> lock(mutex);
      res.status = listStatus;
      res.set_content(list, "application/json");
    });
    server.Routes().Post("/pt", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      // A request without the form field leaves this empty, so a wait for a non-empty upload would
      // time out instead of accepting a body sent in another shape.
      uploaded = req.has_param("data") ? req.get_param_value("data") : "";
      res.status = uploadStatus;
      // Non-200 answers go out as text/html even when their body is JSON, as with the 400 case
      // further down, so the client has to judge the body itself and not its content type.
      res.set_content(uploadAnswer, uploadStatus == 200 ? "application/json" : "text/html");
    });
    server.Routes().Post("/pt/check_permission", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      checked = req.body;
      // The reply is the same single violation whatever was asked. Tests learn what the client
      // sent from the recorded body, not from the answer.
      res.set_content(R"([{"name":"Дуб","subcatalog":"Текстуры","violation":0,"description":"Слишком большой"}])",
                      "application/json");
    });
    server.Routes().Delete(R"(/pt/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      // The target is the raw request line's path with its percent escapes intact. The decoded
      // path would hide whether spaces and slashes in names were escaped.
      deleted = req.target;
      res.status = deleteStatus;
    });
    server.Start();
    engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    form = &CreateTexturesEditorForm(canvas);
    view = form->GetComponent<AddPersonalTextureView>();
    engine::SceneObject& personal = *engine::SceneObject::Create("Personal");
    manager = personal.AddComponent<PersonalTextureManager>();
    api = personal.AddComponent<ApiTextureController>();
    // The address is taken from the running server, so this has to follow Start().
    api->baseUrl = server.Url() + "/pt";
    manager->apiTextureController = api;
    controller = personal.AddComponent<PersonalTextureController>();
    controller->personalTextureManager = manager;
    controller->addPersonalTextureView = view;
  }
  // Only saves the token. Called before the first world step it makes the start fetch the list;
  // called after it, no request follows by itself.
  void Login() { TokenUtils::SaveToken(kToken); }
  // Logged in, with the start's list fetched and shown.
  void LoginAndSettle() {
    // The token has to be there before the step, because the manager's start reads the saved login
    // to decide on the fetch.
    Login();
    world.Step(1.0f / 60);
    // The fetch ends some frames later, and the catalog's presence marks that the list was taken
    // in. Uploads tested afterwards then cannot be mixed up with a late list reply that rebuilds
    // the catalog.
    ASSERT_TRUE(StepUntil([&] { return manager->GetCloudCatalog() != nullptr; }));
    world.StepFrames(2);
  }
  // Gives an empty string when no dialog is open, so a missing alert shows up as a failed
  // comparison and not as a null access.
  std::string AlertTitle() {
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    return alert ? alert->GetTitle() : std::string();
  }
  std::string AlertBody() {
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    return alert ? alert->GetBody() : std::string();
  }
  // Empty while no toast is shown, which lets StepUntil poll it from the first frame on.
  std::string Toast() {
    const engine::ui::Toast* toast = engine::ui::DialogManager::Instance().CurrentToast();
    return toast ? toast->text : std::string();
  }
  // Names come in catalog order, which the list test relies on. Before a cloud catalog exists the
  // result is empty, so it can be polled while the fetch is running.
  std::vector<std::string> SubcatalogNames() {
    std::vector<std::string> names;
    if (CatalogTexture* cloud = manager->GetCloudCatalog())
      for (const SubcatalogTexture& sub : cloud->subcatalogs) names.push_back(sub.name);
    return names;
  }
  // The view shown with a picked file and its inputs.
  void Pick(const std::filesystem::path& file) {
    // The view is shown and stepped once before the file is loaded, so the name and path are
    // filled into a form that is already open. Files that are expected to fail must not come
    // through here, since the load is asserted.
    view->Show();
    world.Step(1.0f / 60);
    ASSERT_TRUE(controller->LoadTextureFromPath(file.string()));
  }
  // Returns a copy made under the lock, so the caller can parse it while a handler may already be
  // storing the next upload.
  std::string Uploaded() {
    std::lock_guard<std::mutex> lock(mutex);
    return uploaded;
  }

  testing_support::LocalHttpServer server;
  testing_support::TempDir dir;
  std::mutex mutex;
  // The default list is a valid empty one: the start's fetch succeeds and leaves no textures that
  // could clash with the names used in the tests.
  std::string list = "[]", uploaded, checked, deleted;
  // The name matches the oak.png most upload tests pick, and the smoothness is the 0.25 typed in
  // the upload test. The url is what the saved entry must carry afterwards.
  std::string uploadAnswer = R"({"id":3,"name":"oak","subCatalog":"Текстуры","url":"https://cdn.example/oak.png","smoothness":0.25,"metallic":0})";
  int listStatus = 200, uploadStatus = 200, deleteStatus = 200;
  TexturesEditorForm* form = nullptr;
  AddPersonalTextureView* view = nullptr;
  PersonalTextureManager* manager = nullptr;
  ApiTextureController* api = nullptr;
  PersonalTextureController* controller = nullptr;
};

TEST_F(PersonalTexturesTest, TheListRebuildsTheCatalogWithTheDefaultSubcatalogFirstAndOneEntryPerName) {
  // Entries 1 and 2 share name and subcatalog, so just one of them may stay. The default
  // subcatalog appears last in the reply, so finding it first shows that the order is not simply
  // the server's.
  list = R"([{"id":1,"name":"Сосна","subCatalog":"Дерево","url":"https://cdn.example/1.png"},)"
         R"({"id":2,"name":"Сосна","subCatalog":"Дерево","url":"https://cdn.example/2.png"},)"
         R"({"id":3,"name":"Мрамор","subCatalog":"Текстуры","url":"https://cdn.example/3.png","smoothness":0.8}])";
  // Stands for leftovers that a rebuild has to drop: the expected names below contain no such
  // subcatalog.
  manager->GetCloudSubcatalogOrCreate("Старое");  // what an earlier login left
  Login();
  world.Step(1.0f / 60);  // the start fetches with the saved login
  ASSERT_TRUE(StepUntil([&] { return SubcatalogNames().size() == 2; }));
  EXPECT_EQ(SubcatalogNames(), (std::vector<std::string>{"Текстуры", "Дерево"}));
  SubcatalogTexture* wood = manager->GetCloudCatalog()->GetSubcatalogByName("Дерево");
  ASSERT_EQ(wood->textures.size(), 1u);
  // The first of the two equal names wins; the one ending in 2.png is ignored.
  EXPECT_EQ(wood->textures[0].downloadUrl, "https://cdn.example/1.png");
  EXPECT_TRUE(wood->textures[0].isUsers);
  EXPECT_FALSE(wood->textures[0].isLocal);
  EXPECT_TRUE(manager->TextureExists("Текстуры", "Мрамор"));
  // Names are compared with their case: the same word with a small first letter counts as another
  // texture.
  EXPECT_FALSE(manager->TextureExists("Текстуры", "мрамор"));
  EXPECT_FALSE(manager->TextureExists("Камень", "Мрамор"));
  // Runs after the whole fetch, so messages logged for the request and its reply are covered too.
  for (const auto& entry : log.Entries())
    EXPECT_EQ(entry.message.find(kToken), std::string::npos) << "the token is never logged: " << entry.message;
}

TEST_F(PersonalTexturesTest, AFailedOrUnreadableListKeepsTheCatalog) {
  // The first case pairs a perfectly valid empty list with status 500. Were the status ignored,
  // that body would empty the catalog, so the entry's survival proves the status is checked. The
  // second has a good status and a body that cannot be parsed.
  for (const auto& [status, body] : {std::pair{500, std::string("[]")}, {200, std::string("<html>")}}) {
    // Resets to an empty catalog and adds one entry per round, so the count below is 1 in the
    // second round as well and not 2.
    manager->OnTexturesLoaded({});
    manager->GetDefaultCloudSubcatalogOrCreate().AddTexture(MaterialTexture{});
    listStatus = status;
    list = body;
    Login();
    ASSERT_TRUE(manager->InitPersonalTextures());
    world.StepFrames(3);
    // The error line is the sign that the reply has been handled. Checking the count earlier would
    // pass simply because nothing had happened yet.
    ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Error, "[PersonalTextures]"); }));
    EXPECT_EQ(manager->GetDefaultCloudSubcatalogOrCreate().textures.size(), 1u) << status;
    // Without clearing, the second round's wait would be satisfied by the first round's error.
    log.Clear();
  }
}

TEST_F(PersonalTexturesTest, APickedPngIsUploadedAsTheFormFieldDataAndJoinsTheCatalog) {
  LoginAndSettle();
  WriteImage(dir / "oak.png", 8, 4, false);
  Pick(dir / "oak.png");
  EXPECT_EQ(form->textureName->GetText(), "oak") << "the file's name without extension";
  EXPECT_EQ(form->texturePath->GetText(), (dir / "oak.png").string());
  // Typed with a decimal comma; the request must carry the number 0.25, so the comma is read like
  // a point.
  form->smoothness->SetText("0,25");
  view->OnSaveButtonPressed.Invoke();
  // This wait ends once the server has the request. The client handles the reply later, which is
  // why the toast is awaited separately below.
  ASSERT_TRUE(StepUntil([&] { return !Uploaded().empty(); }));
  const nlohmann::json sent = engine::JsonParse(Uploaded());
  EXPECT_EQ(sent["name"], "oak");
  EXPECT_EQ(sent["sub_catalog"], "Текстуры");
  EXPECT_FLOAT_EQ(sent["smoothness"].get<float>(), 0.25f);
  const auto bytes = UtilsFiles::FromBase64(sent["texture"].get<std::string>());
  // A PNG file begins with an 8-byte signature whose second byte is the letter P, so more than 8
  // bytes are needed before looking at index 1.
  ASSERT_TRUE(bytes && bytes->size() > 8);
  EXPECT_EQ((*bytes)[1], 'P') << "PNG bytes";
  const auto requests = server.Requests();
  ASSERT_FALSE(requests.empty());
  // The list fetch from the login is among the recorded requests too, so the upload is looked up
  // as the last one.
  EXPECT_EQ(requests.back().method, "POST");
  EXPECT_EQ(requests.back().headers.find("Authorization")->second, std::string("Bearer ") + kToken);
  ASSERT_TRUE(StepUntil([&] { return Toast() == "Текстура сохранена"; }));
  EXPECT_FALSE(view->IsShown());
  const MaterialTexture* saved = manager->GetDefaultCloudSubcatalogOrCreate().GetTexture("oak");
  ASSERT_NE(saved, nullptr);
  // The address comes from the server's answer, while the picture itself is the one already in
  // memory.
  EXPECT_EQ(saved->downloadUrl, "https://cdn.example/oak.png");
  ASSERT_NE(saved->CachedTexture(), nullptr) << "the uploaded picture needs no download";
  // The save handlers are attached for one upload only. If they stayed, the next save would run
  // them twice.
  EXPECT_EQ(manager->OnSaveSuccess.Count(), 0u) << "the controller's handlers are gone";
}

TEST_F(PersonalTexturesTest, ALargePickIsShrunkTo1024AndAJpegIsUploadedAsJpeg) {
  WriteImage(dir / "wide.png", 2048, 512, false);
  Pick(dir / "wide.png");
  // The larger side, 2048, is halved to 1024 and the other follows the same factor, 512 to 256, so
  // the proportions are kept. No login is needed for picking.
  const engine::Texture2D* picture = form->GetTexture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetWidth(), 1024);
  EXPECT_EQ(picture->GetHeight(), 256);

  Login();
  WriteImage(dir / "plank.jpg", 16, 8, true);
  // Picking again replaces the wide picture, so the upload below carries the small JPEG.
  Pick(dir / "plank.jpg");
  view->OnSaveButtonPressed.Invoke();
  ASSERT_TRUE(StepUntil([&] { return !Uploaded().empty(); }));
  const auto bytes = UtilsFiles::FromBase64(engine::JsonParse(Uploaded())["texture"].get<std::string>());
  ASSERT_TRUE(bytes && bytes->size() > 2);
  // FF D8 is the start marker of a JPEG stream. It shows that the picture was not turned into a
  // PNG on its way.
  EXPECT_EQ((*bytes)[0], 0xFF);
  EXPECT_EQ((*bytes)[1], 0xD8) << "JPEG bytes";
}

// Walks through the refusals in one go, removing one obstacle at a time so that the next check is
// the one that answers. Login is saved by hand after the first step has passed, since the settled
// login would leave a list request and break the final check for no requests.
TEST_F(PersonalTexturesTest, SavingRefusesWithoutLoginADuplicateOrNoPictureAndSendsNothing) {
  WriteImage(dir / "oak.png", 4, 4, false);
  Pick(dir / "oak.png");
  view->OnSaveButtonPressed.Invoke();
  EXPECT_EQ(AlertTitle(), "Необходима авторизация");
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetAffirmativeText(), "Авторизация");
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog()->GetDismissiveText(), "Нет");
  engine::ui::DialogManager::Instance().HideAll();

  Login();
  // AddTexture returns the stored entry, so the name is set on the catalog's own copy. It equals
  // the name the pick put into the form.
  manager->GetDefaultCloudSubcatalogOrCreate().AddTexture(MaterialTexture{}).name = "oak";
  view->OnSaveButtonPressed.Invoke();
  EXPECT_EQ(AlertTitle(), "Текстура с таким именем уже существует");
  EXPECT_EQ(AlertBody(), "Повторите ввод");
  engine::ui::DialogManager::Instance().HideAll();

  // Clearing removes the picture and the new name is not taken, so with the login saved only the
  // missing picture can stop the save.
  view->ClearUI();
  form->textureName->SetText("Без картинки");
  view->OnSaveButtonPressed.Invoke();
  EXPECT_EQ(AlertTitle(), "Ошибка при загрузке текстуры!");
  // Gives a request that was started wrongly a few frames to reach the server before the list of
  // requests is judged.
  world.StepFrames(5);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(manager->OnSaveSuccess.Count(), 0u);
}

TEST_F(PersonalTexturesTest, AnEmptyNameUploadsATextureNamedTextura) {
  LoginAndSettle();
  WriteImage(dir / "oak.png", 4, 4, false);
  Pick(dir / "oak.png");
  // Cleared after the pick, because picking fills the field with the file name.
  form->textureName->SetText("");
  view->OnSaveButtonPressed.Invoke();
  ASSERT_TRUE(StepUntil([&] { return !Uploaded().empty(); }));
  EXPECT_EQ(engine::JsonParse(Uploaded())["name"], "Текстура");
}

TEST_F(PersonalTexturesTest, RefusedUploadsTellTheViolationsOrAskToLogIn) {
  // Violations are joined with a line break before each description, so the expected text begins
  // with one. The 401 and 500 bodies are HTML and must not reach the user; fixed texts chosen by
  // status appear instead.
  const struct {
    int status;
    std::string answer, text;
  } cases[] = {
      {400, R"([{"violation":0,"description":"Файл слишком большой"},{"violation":1,"description":"Слишком много текстур"}])",
       "\nФайл слишком большой\nСлишком много текстур"},
      {401, "<html>Unauthorized</html>", "Авторизуйтесь"},
      {500, "<html>oops</html>", "Ошибка"},
  };
  LoginAndSettle();
  WriteImage(dir / "oak.png", 4, 4, false);
  for (const auto& c : cases) {
    uploadStatus = c.status;
    uploadAnswer = c.answer;
    uploaded.clear();
    // The file is picked anew in each round, so a round starts from a shown view with a picture
    // whatever the refused upload before it left behind.
    Pick(dir / "oak.png");
    view->OnSaveButtonPressed.Invoke();
    ASSERT_TRUE(StepUntil([&] { return AlertBody() == c.text; })) << c.status << ": " << AlertBody();
    EXPECT_EQ(AlertTitle(), "Ошибка");
    EXPECT_EQ(manager->GetDefaultCloudSubcatalogOrCreate().GetTexture("oak"), nullptr);
    // Handlers have to go after a failure as well; otherwise the second refusal in this loop would
    // be reported by two of them.
    EXPECT_EQ(manager->OnSaveError.Count(), 0u);
    // Closes the alert so that the next round's wait cannot match an old dialog.
    engine::ui::DialogManager::Instance().HideAll();
  }
}

TEST_F(PersonalTexturesTest, PickedFilesThatAreMissingOrNoImageShowTheLoadError) {
  // The extension says PNG but the content is text, so this file gets past reading and fails at
  // decoding. The missing file fails one step earlier, and both must end in the same message.
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "notes.png", "not an image"));
  for (const std::filesystem::path& file : {dir / "missing.png", dir / "notes.png"}) {
    view->Show();
    EXPECT_FALSE(controller->LoadTextureFromPath(file.string()));
    EXPECT_EQ(AlertTitle(), "Ошибка при загрузке текстуры!");
    EXPECT_EQ(form->GetTexture(), nullptr);
    engine::ui::DialogManager::Instance().HideAll();
  }
}

TEST_F(PersonalTexturesTest, OnTheDesktopTheUploadsPictureIsChosenInTheOpenDialogOrTypedWhereNoneOpens) {
  WriteImage(dir / "oak.png", 8, 4, false);
  // Takes the place of the system's file dialogs. An answer is set with Choose, Cancel or Refuse
  // before the controller asks.
  testsupport::StubFileDialogs dialogs;
  view->Show();
  world.Step(1.0f / 60);
  dialogs.Choose((dir / "oak.png").string());
  controller->LoadTextureFile();
  // Exactly one dialog is opened per request for a file, which also makes Last() below the request
  // in question.
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.Last().title, "Загрузить текстуру");
  EXPECT_EQ(dialogs.Last().filters,
            (std::vector<FileDialogFilter>{{"Картинки (PNG, JPEG)", {"*.png", "*.jpg", "*.jpeg"}}}));
  EXPECT_EQ(form->texturePath->GetText(), (dir / "oak.png").string());
  EXPECT_EQ(form->textureName->GetText(), "oak");

  // A cancel keeps the picture; a file that is no picture gets the load error.
  dialogs.Cancel();
  controller->LoadTextureFile();
  EXPECT_EQ(form->texturePath->GetText(), (dir / "oak.png").string());
  // A cancel is no error: neither an alert nor a prompt may appear.
  EXPECT_EQ(engine::ui::DialogManager::Instance().TopDialog(), nullptr);
  ASSERT_TRUE(engine::WriteFileAtomic(dir / "notes.png", "not an image"));
  dialogs.Choose((dir / "notes.png").string());
  controller->LoadTextureFile();
  EXPECT_EQ(AlertTitle(), "Ошибка при загрузке текстуры!");
  engine::ui::DialogManager::Instance().HideAll();

  dialogs.Refuse(FileDialogResult::Unavailable);
  controller->LoadTextureFile();
  // The cast gives null both when no dialog is open and when the open one is a plain alert, so
  // this demands the prompt itself.
  EXPECT_NE(dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog()), nullptr)
      << "the path is typed instead";
  engine::ui::DialogManager::Instance().HideAll();
}

TEST_F(PersonalTexturesTest, AnUnnamedPictureWithoutPathIsNamedTextureAndANumber) {
  view->Show();
  engine::Texture2D* picture = engine::Texture2D::Create(2, 2);
  // With an empty path there is no file name to take over, so a name has to be generated.
  controller->OnSetTexture(picture, "");
  const std::string name = form->textureName->GetText();
  // rfind with position 0 tests for the prefix. It is asserted because the next line cuts off
  // those 7 letters and std::stoi throws when no digits follow; Texture42 gives 42.
  ASSERT_EQ(name.rfind("Texture", 0), 0u) << name;
  const int number = std::stoi(name.substr(7));
  EXPECT_GE(number, 0);
  EXPECT_LT(number, 1000000);
}

TEST_F(PersonalTexturesTest, ADeletionIsToldAndTheCatalogFollowsOnlyWhenTheServerConfirms) {
  LoginAndSettle();
  // Spaces and a slash in the name test the escaping: both would change the request's path if they
  // were sent as they are.
  manager->GetCloudSubcatalogOrCreate("Мои обои").AddTexture(MaterialTexture{}).name = "Синие / полосы";
  controller->DeleteTexture("Мои обои", "Синие / полосы");
  ASSERT_TRUE(StepUntil([&] { return Toast() == "Текстура Синие / полосы удалена"; }));
  EXPECT_EQ(deleted.find("/pt/"), 0u);
  EXPECT_EQ(deleted.find(' '), std::string::npos);
  // Cuts off the 4 characters of "/pt/" and looks for a second slash in the rest. With
  // subcatalog/name there is one slash and the search gives npos; an unescaped slash in the name
  // would be the second.
  EXPECT_EQ(deleted.substr(4).find('/', deleted.substr(4).find('/') + 1), std::string::npos)
      << "the slash stays inside its segment: " << deleted;
  EXPECT_FALSE(manager->TextureExists("Мои обои", "Синие / полосы"));

  // From here the server refuses, so the entry added next must outlive the request.
  deleteStatus = 403;
  manager->GetCloudSubcatalogOrCreate("Мои обои").AddTexture(MaterialTexture{}).name = "Клетка";
  engine::ui::DialogManager::Instance().HideAll();
  world.StepFrames(400);  // the first toast ends
  controller->DeleteTexture("Мои обои", "Клетка");
  ASSERT_TRUE(StepUntil([&] { return Toast() == "Ошибка"; }));
  EXPECT_TRUE(manager->TextureExists("Мои обои", "Клетка"));
  // The handlers are gone after the refusal too, so a later deletion would not report twice.
  EXPECT_EQ(manager->OnDeleteSuccess.Count(), 0u);
}

TEST_F(PersonalTexturesTest, ThePermissionCheckMeasuresEachPictureByItsFormat) {
  Login();
  engine::Texture2D* picture = engine::Texture2D::Create(16, 16);
  // The three formats are a plain one, one with a leading dot and one that is neither PNG nor
  // JPEG. The dot must not keep the second from being treated as JPEG.
  MaterialTexture png, jpeg, other;
  png.name = "Дуб";
  png.format = "png";
  jpeg.name = "Бук";
  jpeg.format = ".jpg";
  other.name = "Клён";
  other.format = "tga";
  for (MaterialTexture* t : {&png, &jpeg, &other}) {
    t->SetCatalog("Облачные текстуры", "Текстуры");
    // All three share one cached picture, so the sizes sent differ only through the encoding and
    // nothing has to be downloaded.
    t->CachedTexture(picture);
  }
  std::vector<CheckPersonalTexturePermissionResponse> answers;
  ASSERT_TRUE(Run(manager->CheckLoadTexturesPermission(
      {png, jpeg, other}, [&](std::vector<CheckPersonalTexturePermissionResponse> a) { answers = std::move(a); }, {})));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].description, "Слишком большой");
  const nlohmann::json sent = engine::JsonParse(checked);
  ASSERT_EQ(sent.size(), 2u) << "the texture of another format is left out";
  // Sizes are those of the encoded files, not of the pixels in memory. The JPEG size matches only
  // if the manager also encodes with quality 90.
  EXPECT_EQ(sent[0]["size"].get<std::int64_t>(), static_cast<std::int64_t>(picture->EncodeToPNG().size()));
  EXPECT_EQ(sent[1]["size"].get<std::int64_t>(), static_cast<std::int64_t>(picture->EncodeToJPG(90).size()));
  EXPECT_EQ(sent[1]["subcatalog"], "Текстуры");
}

/* The texture editor form */

class TexturesEditorFormTest : public PersonalTexturesTest {
 protected:
  // The saver is assigned before the step, so the form already has its store when its start runs.
  // That step passes without a login; a test that needs the cloud list must ask for it itself.
  void SetUp() override {
    PersonalTexturesTest::SetUp();
    saver = engine::SceneObject::Create("TexturesSaver")->AddComponent<TexturesSaver>();
    form->texturesSaver = saver;
    world.Step(1.0f / 60);
  }
  // Builds a record that passes the form's picture, metallic, smoothness and size checks. The
  // picture lives only during this call; the record carries it on as converted data.
  TextureData Record(const std::string& name, float width) {
    engine::Texture2D picture(4, 4, engine::TextureFormat::RGBA32, false);
    TextureData record;
    record.name = name;
    record.data = TexturesEditorForm::ConvertImage(picture);
    record.info.name = name;
    record.info.metallic = 0.5f;
    record.info.smoothness = 0.25f;
    record.info.specs.sizeX = width;
    record.info.specs.sizeY = 2;
    return record;
  }
  TexturesSaver* saver = nullptr;
};

TEST_F(TexturesEditorFormTest, AStoreTextureOpensWithItsValuesAndPictureAndIsSavedInItsPlaceAtTheEnd) {
  saver->texturesData = {Record("Дуб", 1), Record("Бук", 1)};
  form->SetData(saver->texturesData[0]);
  EXPECT_TRUE(form->IsShown());
  EXPECT_EQ(form->textureName->GetText(), "Дуб");
  EXPECT_EQ(form->metallic->GetText(), "0.5");
  EXPECT_EQ(form->width->GetText(), "1");
  ASSERT_NE(form->GetTexture(), nullptr) << "the record's picture is shown";
  // The record's size fields are edited with a comma, while the offset below uses a point; both
  // spellings must be accepted.
  form->width->SetText("0,53");
  // The record brings no values for these three inputs, and the check refuses a save while one it
  // needs is empty.
  form->wallpaper->inputPackSize->SetText("6");
  form->wallpaper->inputOffset->SetText("0.32");
  form->wallpaper->inputPrice->SetText("1490");
  ASSERT_TRUE(form->CheckField());
  ASSERT_EQ(saver->texturesData.size(), 2u);
  // The store goes from Дуб, Бук to Бук, Дуб: the old record is taken out and the edited one
  // appended, so the count stays 2.
  EXPECT_EQ(saver->texturesData[1].name, "Дуб") << "the edited record moves to the end";
  EXPECT_FLOAT_EQ(saver->texturesData[1].info.specs.sizeX, 0.53f);
  EXPECT_EQ(saver->texturesData[1].info.specs.packSize, 6);
  EXPECT_FALSE(form->IsShown());
  form->CloseTexturesLoaderForm();
  // Index 0 is now the other record, Бук. It has a picture of its own, so the form must show one
  // again after it was closed.
  form->SetData(saver->texturesData[0]);
  EXPECT_NE(form->GetTexture(), nullptr) << "reopened, the picture shows again";
}

TEST_F(TexturesEditorFormTest, TheChecksStopAtTheFirstEmptyOrNonNumericInput) {
  // Every entry spoils a form that is otherwise complete. The one with metallic and width both
  // empty fixes the order: only the metallic message may appear.
  const struct {
    const char* what;
    std::function<void(TexturesEditorForm&)> spoil;
    std::string title;
  } cases[] = {
      {"no picture", [](TexturesEditorForm& f) { f.ClearUI(); }, "Необходимо загрузить текстуру"},
      {"metal and width empty", [](TexturesEditorForm& f) { f.metallic->SetText(""); f.width->SetText(""); },
       "Необходимо ввести значение металла"},
      {"smoothness no number", [](TexturesEditorForm& f) { f.smoothness->SetText("гладко"); },
       "Необходимо ввести значение отражения"},
      {"height empty", [](TexturesEditorForm& f) { f.height->SetText(""); }, "Необходимо ввести высоту"},
      {"pack size empty (type 0's inputs while hidden)", [](TexturesEditorForm& f) { f.wallpaper->inputPackSize->SetText(""); },
       "Необходимо ввести количество"},
  };
  for (const auto& c : cases) {
    saver->texturesData.clear();
    // A fresh record that is not in the store, so an empty store afterwards proves that the
    // refused form saved nothing.
    form->SetData(Record("Дуб", 1));
    // Completes the inputs the record does not fill, so the spoiled field is the only reason left
    // for a refusal.
    form->wallpaper->inputPackSize->SetText("6");
    form->wallpaper->inputOffset->SetText("0");
    form->wallpaper->inputPrice->SetText("10");
    c.spoil(*form);
    EXPECT_FALSE(form->CheckField()) << c.what;
    EXPECT_EQ(AlertTitle(), c.title) << c.what;
    EXPECT_EQ(AlertBody(), "Повторите ввод") << c.what;
    EXPECT_TRUE(saver->texturesData.empty()) << c.what;
    engine::ui::DialogManager::Instance().HideAll();
  }
}

TEST_F(TexturesEditorFormTest, TheRepairTypeShowsItsPanelAndEmptyNumbersReadZero) {
  form->Show();
  world.Step(1.0f / 60);
  form->repairTypeDropdown->SetValue(1);
  EXPECT_TRUE(form->repairSizePanel->ActiveSelf());
  EXPECT_TRUE(form->floorTile->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(form->wallpaper->GetSceneObject().ActiveSelf());
  form->repairTypeDropdown->SetValue(4);
  // Type 4 has no settings panel, so the current one must become null and the panel of type 1 must
  // not stay visible.
  EXPECT_EQ(form->currentRepairTypeSettings.Get(), nullptr);
  EXPECT_FALSE(form->floorTile->GetSceneObject().ActiveSelf());
  form->repairTypeDropdown->SetValue(0);
  EXPECT_FALSE(form->repairSizePanel->ActiveSelf()) << "type 0 hides the repair panel";

  form->ClearUI();
  const PersonalTextureViewData data = form->GetData();
  EXPECT_EQ(data.smoothness, 0);
  EXPECT_EQ(data.metallic, 0);
  // The path field shows a placeholder text when nothing is chosen. GetData must return an empty
  // path and not that placeholder.
  EXPECT_TRUE(data.path.empty());
  EXPECT_EQ(form->texturePath->GetText(), "Текстура не выбрана");
}

TEST_F(TexturesEditorFormTest, ALocalTexturesSettingsAreStoredOncePerNameAndAnUnreadableStoreIsKept) {
  TextureData local;
  local.name = "Плитка.png";
  // Saves the same name twice with different widths. One stored entry with width 2 then means that
  // the second save replaced the first.
  for (const char* width : {"1", "2"}) {
    form->SetLocalData("file:///tmp/Плитка.png", local);
    EXPECT_TRUE(form->saveSettingsButton->ActiveSelf());
    form->metallic->SetText("0");
    form->smoothness->SetText("0.5");
    form->width->SetText(width);
    form->height->SetText("1");
    form->wallpaper->inputPackSize->SetText("1");
    form->wallpaper->inputOffset->SetText("0");
    form->wallpaper->inputPrice->SetText("5");
    ASSERT_TRUE(form->OnSaveTextureData());
  }
  // Reads the settings text directly, so it checks what was persisted and not what the saver holds
  // in memory.
  const auto stored = TexturesListFromJson(engine::Settings::GetString(TexturesSaver::kLocalTexturesKey));
  ASSERT_TRUE(stored.has_value());
  ASSERT_EQ(stored->size(), 1u);
  EXPECT_FLOAT_EQ((*stored)[0].info.specs.sizeX, 2);

  // Text that cannot be parsed may still hold a user's data. Saving through a new component must
  // leave it as it is rather than overwrite it with a list of one.
  engine::Settings::SetString(TexturesSaver::kLocalTexturesKey, "[{broken");
  auto* fresh = engine::SceneObject::Create("TexturesSaver2")->AddComponent<TexturesSaver>();
  fresh->SaveLocalTextureData(local);
  EXPECT_EQ(engine::Settings::GetString(TexturesSaver::kLocalTexturesKey), "[{broken");
}

TEST_F(TexturesEditorFormTest, TheMarksOfOwnTilesDeleteThroughTheirOwnStoreAndEditOpensTheForm) {
  Login();
  // The fixture's first step ran before the login, so the list has to be requested explicitly
  // here.
  ASSERT_TRUE(manager->InitPersonalTextures());
  ASSERT_TRUE(StepUntil([&] { return manager->GetCloudCatalog() != nullptr; }));
  world.StepFrames(2);
  engine::SceneObject& canvas = *engine::SceneObject::Find("Canvas");
  TexturesItemsPanel& panel = CreateTexturesItemsPanel(canvas);
  auto* panels = engine::SceneObject::Create("TexturesPanelController")->AddComponent<TexturesPanelController>();
  panels->view = &panel;
  // The panel only raises these callbacks; linking them to the controller is what makes the marks
  // on the tiles act.
  panel.onDeleteTextureItem = [panels](const std::string& url, const std::string& name) { panels->OnDeleteTextureItem(url, name); };
  panel.onEditTexture = [panels](const std::string& name, const std::string& url, bool local) {
    panels->OnEditTexture(name, url, local);
  };
  // A personal texture next to a record of the cloud list, in one catalog.
  MaterialTexture personal;
  personal.name = "Мрамор";
  personal.downloadUrl = "https://cdn.example/m.png";
  personal.isUsers = true;
  manager->GetDefaultCloudSubcatalogOrCreate().AddTexture(personal);
  saver->texturesData = {Record("Дуб", 1)};
  // Copied from the record's info, so this tile has a counterpart in the saver. The personal
  // texture has none, and that difference decides where a deletion goes.
  MaterialTexture listed = saver->texturesData[0].info;
  listed.isUsers = true;
  manager->GetDefaultCloudSubcatalogOrCreate().AddTexture(listed);
  panel.SetUsersData(manager->GetCloudCatalog());
  panel.ShowTexturesPanel("Облачные текстуры");
  ASSERT_EQ(panel.TileNames(), (std::vector<std::string>{"Мрамор", "Дуб"}));
  ASSERT_NE(panel.Tile("Дуб")->GetTransform().Find("Edit"), nullptr);

  // Invokes the click handler of the mark's button directly, without pointer input. The mark has
  // to exist, since the result of Find is used at once.
  auto press = [](engine::SceneObject* tile, const char* mark) {
    tile->GetTransform().Find(mark)->GetSceneObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
  };
  press(panel.Tile("Дуб"), "Edit");
  EXPECT_TRUE(form->IsShown());
  EXPECT_EQ(form->textureName->GetText(), "Дуб");
  form->Hide();

  press(panel.Tile("Мрамор"), "Delete");
  EXPECT_NE(panel.Tile("Мрамор"), nullptr) << "the tile waits for the server";
  // The tile goes only after the server's reply, and by then the delete route has stored its
  // target.
  ASSERT_TRUE(StepUntil([&] { return panel.Tile("Мрамор") == nullptr; }));
  // Subcatalog and name, Текстуры and Мрамор, are escaped as UTF-8 bytes, while the slash between
  // them stays a separator.
  EXPECT_EQ(deleted, "/pt/%D0%A2%D0%B5%D0%BA%D1%81%D1%82%D1%83%D1%80%D1%8B/%D0%9C%D1%80%D0%B0%D0%BC%D0%BE%D1%80");

  press(panel.Tile("Дуб"), "Delete");
  // Checked without a step in between: a record of the list is removed locally, with no server to
  // wait for.
  EXPECT_EQ(panel.Tile("Дуб"), nullptr);
  EXPECT_TRUE(saver->texturesData.empty()) << "the cloud list's record goes from the list";
}

/* The company texture catalogs' reply */

TEST(ApiTexturesController, JoinsTheListsByIdsAndDropsWhatMatchesNoCatalog) {
  // No reply at all gives an empty result, not an error.
  EXPECT_TRUE(ApiTexturesController::ToTextures(std::nullopt).empty());
  const auto response = engine::JsonUtility::FromJson<TextureResponse>(R"({
    "catalog_textures":[{"id":1,"group_id":4,"name":"Ламинат","visible":false},{"id":2,"group_id":0,"name":"Плитка"}],
    "catalog_categories_textures":[{"id":10,"catalog_texture_id":1,"name":"Дуб"},{"id":11,"catalog_texture_id":9,"name":"Ничей"},
                                   {"id":12,"catalog_texture_id":2,"name":"Кафель"}],
    "texture":[{"id":100,"catalog_textures_id":1,"catalog_categories_texture_id":10,"name":"Дуб светлый","format":"jpg",
                "group_name":"Дерево","color":"#aabbcc","is_users":true,"is_local":false,"price":12.5,"metallic":0.1,
                "smoothness":0.6,"folder":"f","vendor_code":"V1","url":"https://x/1.jpg"},
               {"id":101,"catalog_textures_id":2,"catalog_categories_texture_id":10,"name":"Чужой"},
               {"id":102,"catalog_textures_id":9,"catalog_categories_texture_id":11,"name":"Ничейный"}]})");
  // Category 11 names catalog 9, which is not in the reply, so it is dropped and texture 102 with
  // it. Texture 101 names catalog 2 but category 10, which belongs to catalog 1, so it fits
  // nowhere.
  const std::vector<CatalogTexture> catalogs = ApiTexturesController::ToTextures(response);
  // The catalog marked as not visible is still returned; the conversion does not filter by that
  // flag.
  ASSERT_EQ(catalogs.size(), 2u);
  EXPECT_EQ(catalogs[0].groupId, 4);
  ASSERT_EQ(catalogs[0].subcatalogs.size(), 1u);
  ASSERT_EQ(catalogs[0].subcatalogs[0].textures.size(), 1u);
  const MaterialTexture& oak = catalogs[0].subcatalogs[0].textures[0];
  EXPECT_EQ(oak.id, 100);
  EXPECT_EQ(oak.groupName, "Дерево");
  EXPECT_EQ(oak.hexColor, "#aabbcc");
  EXPECT_FLOAT_EQ(oak.price, 12.5f);
  // Catalog and subcatalog names are taken from the parents found by id, not from the texture's
  // own group name.
  EXPECT_EQ(oak.CatalogName(), "Ламинат");
  EXPECT_EQ(oak.SubCatalogName(), "Дуб");
  EXPECT_TRUE(oak.downloadUrl.empty()) << "the address is not taken over";
  ASSERT_EQ(catalogs[1].subcatalogs.size(), 1u);
  EXPECT_TRUE(catalogs[1].subcatalogs[0].textures.empty()) << "a texture of another category is not there";
}

}  // namespace
