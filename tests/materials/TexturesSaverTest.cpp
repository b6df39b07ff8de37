// The cloud texture list against a real local HTTP server: the requests' methods, addresses,
// headers and bodies; the record created, fetched back and updated; queued saves; another user's
// record; failures; the limit and the duplicate-name prompt; the upload form's checks and record.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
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
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogAlert.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "engine/ui/dialogs/DialogPrompt.h"
#include "materials/textures/TexturesLoaderForm.h"
#include "materials/textures/TexturesSaver.h"
#include "net/TokenUtils.h"
#include "tests/net/NetFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;

// The first test searches the log for this text, so it must be distinctive enough not to turn up
// in an ordinary message.
constexpr const char* kToken = "token-5a9e1c";

// Stands in for the texture server with one record kept in memory, and drives a real saver and net
// controller against it. A save travels from the saver through the controller to the POST or PUT
// handler, which replaces the record, and a GET hands that record back. The handlers run on the
// server's threads while the test steps frames, so what they share with the test body is guarded
// by the mutex.
class TexturesSaverTest : public net_testing::NetFixture {
 protected:
  void SetUp() override {
    server.Routes().Get("/api/textures", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      // Any nonzero value is sent as the bare status, and the stored record stays as it was, so a
      // failed save leaves no trace on the server.
      if (failWith) {
        res.status = failWith;
        return;
      }
      // The record is kept as a bare object and wrapped here, because the endpoint answers with an
      // array: no record gives [], one record gives [{...}].
      res.set_content(stored.empty() ? "[]" : "[" + stored + "]", "application/json");
    });
    auto keep = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      if (failWith) {
        res.status = failWith;
        return;
      }
      nlohmann::json record = engine::JsonParse(req.body);
      // An empty id marks a record the server has not seen, so it gets "rec-1". An update that
      // already carries "rec-1" keeps it.
      if (record["id"].get<std::string>().empty()) record["id"] = "rec-1";
      stored = engine::JsonDump(record);
      // The answer leaves out the new id, so the client can learn it only from a GET. That is why
      // a first save costs two requests.
      res.set_content("{}", "application/json");
    };
    // Both methods share one handler: each replaces the whole record, and the tests tell create
    // from update by the method in the request log.
    server.Routes().Post("/api/textures", keep);
    server.Routes().Put("/api/textures", keep);
    server.Start();
    // User id 7 is the owner that fetched records are compared with. A maxTextures of 0 does not
    // refuse anything here: tests below save three textures under it.
    engine::Settings::SetString(UserDataController::kAccountKey, R"({"id":7,"maxTextures":0})");
    net = engine::SceneObject::Create("TexturesNet")->AddComponent<TexturesManagerNetController>();
    net->ServerAddress = server.Url() + "/api";
    engine::SceneObject::Create("FurnitureData")->AddComponent<FurnitureData>();
    saver = engine::SceneObject::Create("TexturesSaver")->AddComponent<TexturesSaver>();
    // Must be set before the first frame, which is when the saver is wired to its controller.
    saver->netController = net;
    world.Step(1.0f / 60);  // the first frame wires the saver; nobody is logged in yet
    // Saved after that frame on purpose. A controller that starts with a token fetches the list by
    // itself, and this extra GET would upset the exact request counts in the tests.
    TokenUtils::SaveToken(kToken);
  }
  // Every texture gets the same data text, so one search of the log can show whether image data
  // leaked into it.
  static TextureData Texture(const std::string& name) {
    TextureData t;
    t.name = name;
    t.data = "iVBORw0KGgo=";
    return t;
  }
  // Names in the order the server holds them. The record's data field is itself a string of JSON,
  // so it is parsed a second time. Nothing stored, or a list that does not parse, gives an empty
  // result. It takes the mutex, which is not recursive, so a caller must not already hold it.
  std::vector<std::string> StoredNames() {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<std::string> names;
    if (stored.empty()) return names;
    const auto list = TexturesListFromJson(engine::JsonParse(stored)["data"].get<std::string>());
    if (list)
      for (const TextureData& t : *list) names.push_back(t.name);
    return names;
  }
  // Steps frames until no request is running. Check the result: false means the controller was
  // still busy when the waiting ended, and what follows would look at a half-finished exchange.
  bool Idle() { return StepUntil([&] { return !net->Busy(); }); }

  testing_support::LocalHttpServer server;
  std::mutex mutex;
  // JSON of the single record, empty while there is none. Tests that preset it do so before the
  // first request goes out.
  std::string stored;
  // HTTP status to answer with, 0 for normal service. The tests change it only while no request is
  // running, so one exchange never sees two values.
  int failWith = 0;
  TexturesManagerNetController* net = nullptr;
  TexturesSaver* saver = nullptr;
};

TEST_F(TexturesSaverTest, TheFirstSaveCreatesTheRecordFetchesItsIdAndTheNextUpdatesIt) {
  ASSERT_TRUE(saver->SaveTexture(Texture("Дуб")));
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(StepUntil([&] { return net->isSaved; }));
  std::vector<testing_support::LocalHttpServer::Received> requests = server.Requests();
  // One save, two requests: the POST creates the record and the GET brings back the id that the
  // POST's answer lacks.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[1].method, "GET");
  const nlohmann::json posted = engine::JsonParse(requests[0].body);
  EXPECT_EQ(posted["userId"], 7);
  EXPECT_EQ(posted["id"], "");
  EXPECT_EQ(requests[0].headers.find("Authorization")->second, std::string("Bearer ") + kToken);
  EXPECT_EQ(requests[0].headers.find("Content-Type")->second, "application/json;charset=utf-8");
  EXPECT_EQ(requests[0].headers.find("Accept")->second, "application/json, text/plain, */*");
  // A GET has no body, so it must not announce a content type.
  EXPECT_EQ(requests[1].headers.count("Content-Type"), 0u);
  EXPECT_TRUE(net->isExsist);
  EXPECT_EQ(net->textures->id, "rec-1");
  // One for the POST and one for the GET; the PUT below makes it 3.
  EXPECT_EQ(net->cacheBuster, 2);

  ASSERT_TRUE(saver->SaveTexture(Texture("Бук")));
  ASSERT_TRUE(Idle());
  requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[2].method, "PUT");
  EXPECT_EQ(engine::JsonParse(requests[2].body)["id"], "rec-1");
  // The server replaces the record rather than merging, so the first texture survives only because
  // the update sends the whole list again.
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Дуб", "Бук"}));
  EXPECT_EQ(net->cacheBuster, 3) << "the counter grows with every request";
  EXPECT_FALSE(log.Has(engine::LogType::Log, kToken));
  EXPECT_FALSE(log.Has(engine::LogType::Log, "iVBORw0KGgo=")) << "the image never reaches the log";
  CatalogTexture* cloud = FurnitureData::inst()->GetTextureCatalog("Облачные текстуры");
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->GetSubcatalogByName("Текстуры")->textures.size(), 2u);
}

// Without a known id, a second save sent at once would create a second record, so later saves
// wait. Traced: A goes out as a POST, B and C are queued, the GET fetches the id, and then a
// single PUT carries A, B and C. Two queued saves thus cost one request, 3 in all rather than 4.
TEST_F(TexturesSaverTest, SavesAskedBeforeTheFirstAnswerWaitAndCarryEveryChange) {
  saver->SaveTexture(Texture("A"));
  saver->SaveTexture(Texture("B"));
  saver->SaveTexture(Texture("C"));
  // No frame is stepped between the three saves, so A's answer has not been handled yet.
  EXPECT_EQ(net->QueuedSaves(), 2u) << "B and C wait for A's answer";
  ASSERT_TRUE(Idle());
  EXPECT_EQ(server.Requests().size(), 3u) << "A's create and fetch, then one update with the newest list";
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B", "C"}));
  saver->DeleteTexture("B");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "C"}));
  const std::size_t sent = server.Requests().size();
  saver->DeleteTexture("nothing");
  EXPECT_FALSE(net->Busy()) << "deleting a name not in the list sends nothing";
  EXPECT_EQ(server.Requests().size(), sent);
}

TEST_F(TexturesSaverTest, AFetchedRecordOfAnotherUserIsNotAdopted) {
  stored = R"({"userId":99,"id":"theirs","data":"[]"})";
  // True says that the request was sent, not that its answer was accepted.
  ASSERT_TRUE(net->GetTexturesRequest());
  // The record's userId is 99 and the account's is 7. Waiting for the warning proves the answer
  // was handled; without it the checks below would pass simply because nothing had arrived.
  ASSERT_TRUE(StepUntil([&] { return log.Has(engine::LogType::Warning, "another user"); }));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_FALSE(net->isExsist);
  EXPECT_FALSE(net->textures.has_value());
}

// A failed save keeps its texture in the local list. After 401 and 500 the list holds X401 and
// X500, so the save of Y sends three textures and clears the unsynced mark.
TEST_F(TexturesSaverTest, AFailedSaveTellsTheUserAndMarksTheListUnsynced) {
  struct Case {
    int status;
    const char* text;
  } cases[] = {{401, "Авторизуйтесь"}, {500, "Не удалось связаться с сервером текстур"}};
  for (const Case& c : cases) {
    failWith = c.status;
    // Clears the previous case's alert, so that TopDialog can only return the one raised by this
    // save.
    engine::ui::DialogManager::Instance().HideAll();
    saver->SaveTexture(Texture("X" + std::to_string(c.status)));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(saver->unsynced) << c.status;
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    ASSERT_NE(alert, nullptr) << c.status;
    EXPECT_EQ(alert->GetBody(), c.text);
  }
  failWith = 0;
  saver->SaveTexture(Texture("Y"));
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(saver->unsynced) << "a later save carries the whole list";
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"X401", "X500", "Y"}));
}

TEST_F(TexturesSaverTest, LoggedOutNothingIsSentAndTheKnownRecordIsForgotten) {
  TokenUtils::ResetToken();
  EXPECT_FALSE(net->GetTexturesRequest());
  saver->SaveTexture(Texture("A"));
  // Gives a request sent by mistake a few frames to reach the server before the log is found
  // empty.
  world.StepFrames(5);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(net->isExsist);
}

TEST_F(TexturesSaverTest, TheLimitRefusesTheTextureBeyondIt) {
  // The fixture has already run a frame with a limit of 0, so this passes only if the limit is
  // read when a texture is saved. A and B fill the two places, and C is refused before it enters
  // the list.
  engine::Settings::SetString(UserDataController::kAccountKey, R"({"id":7,"maxTextures":2})");
  EXPECT_TRUE(saver->SaveTexture(Texture("A")));
  EXPECT_TRUE(saver->SaveTexture(Texture("B")));
  EXPECT_FALSE(saver->SaveTexture(Texture("C")));
  engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->GetBody(), "Превышено максимальное количество текстур");
  EXPECT_EQ(saver->texturesData.size(), 2u);
}

TEST_F(TexturesSaverTest, ANameInTheListAsksForAnotherOrOverwrites) {
  saver->SaveTexture(Texture("A"));
  TextureData again = Texture("A");
  again.data = "other";
  // True although nothing is stored yet: the name is taken, so the call only opens the prompt and
  // the outcome depends on the button pressed.
  EXPECT_TRUE(saver->SaveTexture(again));
  auto* prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr);
  // The dismissive button means overwrite here, not cancel, so pressing it below changes the list.
  EXPECT_EQ(prompt->GetDismissiveText(), "Перезаписать");
  prompt->SetInputText("A");
  prompt->PressAffirmative();  // still taken: asked again
  prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr);
  prompt->SetInputText("B");
  prompt->PressAffirmative();
  ASSERT_EQ(saver->texturesData.size(), 2u);
  EXPECT_EQ(saver->texturesData[1].name, "B");
  EXPECT_TRUE(saver->SaveTexture(again));
  prompt = dynamic_cast<engine::ui::DialogPrompt*>(engine::ui::DialogManager::Instance().TopDialog());
  ASSERT_NE(prompt, nullptr);
  prompt->PressDismissive();
  // Overwriting replaces the entry in place: still two textures, with A now holding the new data.
  ASSERT_EQ(saver->texturesData.size(), 2u);
  EXPECT_EQ(saver->GetTexture("A")->data, "other");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace

namespace {

// The token is already saved when the new controller starts, so it fetches without being asked.
// The record must be stored first, and its userId of 7 must match the account or it would be
// rejected.
TEST_F(TexturesSaverTest, ALoggedInStartFetchesTheListIntoTheCloudCatalog) {
  stored = R"({"userId":7,"id":"mine","data":"[{\"name\":\"Дуб\",\"data\":\"\",\"info\":{}}]"})";
  auto* started = engine::SceneObject::Create("TexturesNet2")->AddComponent<TexturesManagerNetController>();
  started->ServerAddress = server.Url() + "/api";
  saver->netController = started;
  // Takes the fixture's saver out of play, so the list checked below is the one the second saver
  // received.
  saver->GetSceneObject().SetActive(false);
  auto* second = engine::SceneObject::Create("TexturesSaver2")->AddComponent<TexturesSaver>();
  second->netController = started;
  ASSERT_TRUE(StepUntil([&] { return started->isExsist; }));
  // The awaited flag belongs to the controller; these frames let the list travel on to the saver
  // and the catalog.
  world.StepFrames(2);
  EXPECT_EQ(started->textures->id, "mine");
  ASSERT_EQ(second->texturesData.size(), 1u);
  EXPECT_EQ(second->texturesData[0].name, "Дуб");
  CatalogTexture* cloud = FurnitureData::inst()->GetTextureCatalog("Облачные текстуры");
  ASSERT_NE(cloud, nullptr);
  EXPECT_NE(cloud->GetSubcatalogByName("Текстуры")->GetTexture("Дуб"), nullptr);
}

}  // namespace

/* The upload form sends through the same list */

namespace {

// Adds the upload form and a real PNG on disk to the parent fixture, so that a filled form can be
// followed through the saver to the server's record.
class TexturesLoaderFormTest : public TexturesSaverTest {
 protected:
  void SetUp() override {
    // Goes first because the form sends through the saver, controller and token that the parent
    // sets up.
    TexturesSaverTest::SetUp();
    engine::SceneObject& canvas = engine::ui::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::ui::Canvas>();
    form = &CreateTexturesLoaderForm(canvas);
    form->Show();
    world.Step(1.0f / 60);
    // Width and height differ so that swapped dimensions would show after the round trip.
    engine::Texture2D picture(4, 2, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) picture.SetPixel(x, y, engine::Color(0.25f * static_cast<float>(x), 0.5f, 1, 1));
    picture.Apply();
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    pngPath = dir / "Обои в полоску.png";
    // The length is passed explicitly because PNG data contains zero bytes, which would cut short
    // a plain C string.
    ASSERT_TRUE(engine::WriteFileAtomic(pngPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
  }
  // Uploads the picture as the file pick does and fills every input.
  void Fill() {
    // The picture does not appear at once, so frames are stepped until the form holds it.
    TexturesLoaderUpload::inst()->FileSelected("file:///" + pngPath.string());
    ASSERT_TRUE(StepUntil([&] { return form->image.Exists(); }));
    form->textureName->SetText("Полоска");
    form->metallic->SetText("0");
    // Comma and point are mixed on purpose, since both must work as the decimal mark: "0,5" is
    // read as 0.5 and "0.53" as 0.53.
    form->smoothness->SetText("0,5");
    form->width->SetText("0.53");
    form->height->SetText("10");
    form->wallpaper->inputPackSize->SetText("6");
    form->wallpaper->inputOffset->SetText("0,32");
    form->wallpaper->inputPrice->SetText("1490");
  }
  // Title of the top alert, or an empty string when no dialog is open, which then fails the
  // caller's comparison. The body and icon shared by all of the form's alerts are checked on the
  // way, with EXPECT because ASSERT cannot be used in a function that returns a value.
  std::string TopAlertTitle() {
    engine::ui::DialogAlert* alert = engine::ui::DialogManager::Instance().TopDialog();
    if (!alert) return {};
    EXPECT_EQ(alert->GetBody(), "Повторите ввод");
    EXPECT_EQ(alert->GetIcon(), "pan_tool");
    return alert->GetTitle();
  }
  testing_support::TempDir dir;
  std::filesystem::path pngPath;
  TexturesLoaderForm* form = nullptr;
};

TEST_F(TexturesLoaderFormTest, AFilledFormSendsOneRecordWithItsSizesAndTheTypesValues) {
  Fill();
  EXPECT_TRUE(form->textureImage->GetSceneObject().ActiveSelf()) << "the picture is shown";
  EXPECT_FALSE(form->clickUploadText->ActiveSelf());
  // On success this one call validates the inputs, hands the texture to the saver and closes the
  // form.
  ASSERT_TRUE(form->CheckField());
  EXPECT_FALSE(form->GetSceneObject().ActiveSelf()) << "the form closes";
  ASSERT_TRUE(Idle());
  ASSERT_EQ(StoredNames(), (std::vector<std::string>{"Полоска"}));
  // Taken only after StoredNames has returned, since that call locks the same mutex.
  std::lock_guard<std::mutex> lock(mutex);
  const auto list = TexturesListFromJson(engine::JsonParse(stored)["data"].get<std::string>());
  ASSERT_TRUE(list && list->size() == 1);
  const TextureData& sent = list->front();
  EXPECT_FLOAT_EQ(sent.info.metallic, 0);
  EXPECT_FLOAT_EQ(sent.info.smoothness, 0.5f);
  EXPECT_TRUE(sent.info.isUsers);
  EXPECT_FLOAT_EQ(sent.info.specs.sizeX, 0.53f);
  EXPECT_FLOAT_EQ(sent.info.specs.sizeY, 10);
  EXPECT_EQ(sent.info.specs.packSize, 6);
  EXPECT_FLOAT_EQ(sent.info.specs.offset, 0.32f);
  EXPECT_FLOAT_EQ(sent.info.specs.price, 1490);
  engine::Texture2D back(1, 1);
  // Data that fails to decode becomes an empty string, which the LoadImage check below then
  // reports.
  const std::string png = [&] {
    std::string bytes;
    const auto decoded = UtilsFiles::FromBase64(sent.data);
    return decoded ? std::string(decoded->begin(), decoded->end()) : bytes;
  }();
  // Loading replaces the 1x1 placeholder size, so 4 by 2 afterwards proves that the uploaded
  // picture arrived intact in its dimensions.
  ASSERT_TRUE(back.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
  EXPECT_EQ(back.GetWidth(), 4);
  EXPECT_EQ(back.GetHeight(), 2);
}

// The checks run in a fixed order and stop at the first failure. The first case shows it: metal
// and width are both empty, yet only metal is reported.
TEST_F(TexturesLoaderFormTest, TheFirstFailingCheckAlertsAndNothingIsSent) {
  struct Case {
    const char* name;
    std::function<void(TexturesLoaderForm&)> spoil;
    const char* title;
  } cases[] = {
      {"metal and width empty", [](TexturesLoaderForm& f) { f.metallic->SetText(""); f.width->SetText(""); },
       "Необходимо ввести значение металла"},
      {"metal no number", [](TexturesLoaderForm& f) { f.metallic->SetText("много"); }, "Необходимо ввести значение металла"},
      {"smoothness empty", [](TexturesLoaderForm& f) { f.smoothness->SetText(""); }, "Необходимо ввести значение отражения"},
      {"width no number", [](TexturesLoaderForm& f) { f.width->SetText("0,5,3"); }, "Необходимо ввести ширину"},
      {"height empty", [](TexturesLoaderForm& f) { f.height->SetText(""); }, "Необходимо ввести высоту"},
      {"pack size empty", [](TexturesLoaderForm& f) { f.wallpaper->inputPackSize->SetText(""); }, "Необходимо ввести количество"},
      {"offset no number", [](TexturesLoaderForm& f) { f.wallpaper->inputOffset->SetText("x"); }, "Необходимо ввести отступ"},
      {"price empty", [](TexturesLoaderForm& f) { f.wallpaper->inputPrice->SetText(""); }, "Необходимо ввести стоимость"},
  };
  engine::ui::DialogManager::Instance().HideAll();
  // Nothing has been uploaded or typed yet, and the alert is about the picture, so that check
  // comes before those of the inputs.
  EXPECT_FALSE(form->CheckField());
  EXPECT_EQ(TopAlertTitle(), "Необходимо загрузить текстуру");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::ui::DialogManager::Instance().HideAll();
    // Refills every input, so each case starts from a valid form and fails only through its own
    // change.
    Fill();
    c.spoil(*form);
    EXPECT_FALSE(form->CheckField());
    EXPECT_EQ(TopAlertTitle(), c.title);
    EXPECT_TRUE(form->GetSceneObject().ActiveSelf()) << "the form stays open";
  }
  world.StepFrames(5);
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TexturesLoaderFormTest, ATypeWithoutGroupNeedsNoValuesAndAClosedFormNeedsANewUpload) {
  Fill();
  form->dropdownValue->SetValue(4);
  // Type 4 has no group of extra inputs: the wallpaper group is hidden and typeData points at
  // nothing.
  EXPECT_FALSE(form->wallpaper->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(form->typeData.Exists());
  form->dropdownValue->SetValue(1);
  EXPECT_TRUE(form->floorTile->GetSceneObject().ActiveSelf());
  form->dropdownValue->SetValue(5);
  form->CloseTexturesLoaderForm();
  EXPECT_FALSE(form->GetSceneObject().ActiveSelf());
  form->Show();
  EXPECT_TRUE(form->metallic->GetText().empty());
  engine::ui::DialogManager::Instance().HideAll();
  // Closing dropped the picture along with the texts, so the reopened form fails at the picture
  // check again.
  EXPECT_FALSE(form->CheckField());
  EXPECT_EQ(TopAlertTitle(), "Необходимо загрузить текстуру");
  Fill();
  EXPECT_TRUE(form->CheckField()) << "no type group: its values are 0";
  ASSERT_TRUE(Idle());
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Полоска"}));
}

// Covers a path with no file and a file whose name ends in .png but whose content is plain text.
// The content decides, so neither may leave a picture in the form.
TEST_F(TexturesLoaderFormTest, AFileThatIsMissingOrNoImageGivesNoPicture) {
  const std::filesystem::path text = dir / "notes.png";
  ASSERT_TRUE(engine::WriteFileAtomic(text, "not an image"));
  for (const std::string& url : {"file:///" + (dir / "missing.png").string(), "file:///" + text.string()}) {
    TexturesLoaderUpload::inst()->FileSelected(url);
    world.StepFrames(5);
    EXPECT_FALSE(form->image.Exists()) << url;
  }
}

}  // namespace
