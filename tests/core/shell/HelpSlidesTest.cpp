/*
 * Runs the help panel against a local HTTP server that serves slide packages built in memory as
 * JSON. Make wires the generator, selection, panel and toggle template together and wakes them,
 * which starts the first download; Loaded then steps the world until the server has answered
 * enough requests. Tests switch sets, walk the slides or make the server answer 404, and watch the
 * dialogs, the log and the recorded URLs. The package parser is also fed malformed input directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/shell/FAQPanelEnter.h"
#include "core/shell/FAQScrollSlides.h"
#include "core/shell/FAQToggleGenerator.h"
#include "core/shell/FAQToggleItem.h"
#include "core/shell/FAQToggleSelection.h"
#include "core/shell/HelpPackage.h"
#include "core/shell/SlideObjectContainer.h"
#include "core/utils/Utils.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "net/BugReportController.h"
#include "net/HttpConfigController.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace shell_test {
namespace {

using engine::LogType;
using engine::ui::DialogManager;

// Encodes a throwaway 4 by 3 texture and destroys it at once, so that making a package leaves no
// texture in the world.
std::string Png() {
  engine::Texture2D* texture = engine::Texture2D::Create(4, 3);
  const auto bytes = texture->EncodeToPNG();
  engine::Object::DestroyImmediate(texture);
  return BugReportController::ToBase64(bytes);
}

// Builds a package by joining strings. Nothing is escaped, so youtube must not contain quotes or
// backslashes. Package(1, 2) gives type 1 with "Slide 0" and "Slide 1"; the first slide alone
// carries a picture, so slides without one are covered as well.
std::string Package(int type, int slides, const std::string& youtube = "") {
  std::string json = "{\"type\":" + std::to_string(type) + ",\"youtubeUrl\":\"" + youtube + "\",\"slides\":[";
  for (int i = 0; i < slides; ++i) {
    // The comma goes before every slide but the first, which keeps the array valid for zero or one
    // slide too.
    if (i) json += ",";
    json += "{\"name\":\"Slide " + std::to_string(i) + "\",\"text\":\"Шаг " + std::to_string(i) + "\"" +
            (i == 0 ? ",\"image\":\"" + Png() + "\"" : std::string()) + "}";
  }
  return json + "]}";
}

class Help : public ShellFixture {
 protected:
  Help() : planer(Package(0, 3, "http://video")), cupboard(Package(1, 2)) {
    // Packages are made here: engine objects belong to the main thread, not the server's.
    server.Routes().Get(R"(/res//help/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
      // The captured name picks the package. An unknown name, or a set whose flag is off, falls
      // through to the 404 below, which is how tests make a download fail.
      const std::string name = req.matches[1];
      if (name == "Planer2019_android" && planerOk) return res.set_content(planer, "application/octet-stream");
      if (name == "Cupboard2019_android" && cupboardOk) return res.set_content(cupboard, "application/octet-stream");
      res.status = 404;
    });
    server.Start();
    // This configuration is shared by the whole process, so the destructor puts a default one back
    // for the tests that follow.
    auto& config = HttpConfigController::Config();
    // The secure-scheme step has run, so the test server's http address stays.
    config.protocolInited = true;
    config.resourcesServerAddress = server.Url();
    config.resourcesServerFolder = "res";
    config.protocol = "https://";
    // This address and the manual's have no scheme on purpose: the tests expect the protocol above
    // to be put in front of them.
    config.defaulYoutubeUrl = "youtube.example/channel";
    config.pdfHelpOnlinePath = "example.org/manual.pdf";
    // Keeping the cache in the temporary folder stops a download left elsewhere from answering in
    // place of the server, which would upset the request counts.
    engine::WebRequest::SetCacheFolder((temp / "cache").string());
    Utils::urlOpener = [this](const std::string& url) { opened.push_back(url); };
  }
  ~Help() override {
    HttpConfigController::Config() = HttpConfig{};
    engine::WebRequest::SetCacheFolder("");
    Utils::urlOpener = nullptr;
  }

  // The generator with its selection, panels, toggle template and the help popup; woken at once.
  void Make() {
    SceneObject* templateObject = SceneObject::Create("Toggle");
    auto* item = templateObject->AddComponent<FAQToggleItem>();
    item->highLight = SceneObject::Create("Marker");
    item->highLight->GetTransform().SetParent(&templateObject->GetTransform());
    templateObject->SetActive(false);

    SceneObject* panelObject = SceneObject::Create("HelpPanel");
    panel = panelObject->AddComponent<FAQPanelEnter>();
    panel->panel = panelObject;
    panel->leftButton = SceneObject::Create("LeftSlide");

    SceneObject* root = SceneObject::Create("FAQ");
    // The root stays inactive while its components are added and linked, so none of them wakes
    // with missing references. Activating it at the end wakes them together.
    root->SetActive(false);
    generator = root->AddComponent<FAQToggleGenerator>();
    selection = root->AddComponent<FAQToggleSelection>();
    selection->faqPanel = panel;
    generator->ToggleImage = item;
    generator->faqPanel = &engine::ui::EnsureRectTransform(engine::ui::CreateUIObject("Slides", &root->GetTransform()));
    generator->togglePanel = &engine::ui::EnsureRectTransform(engine::ui::CreateUIObject("Toggles", &root->GetTransform()));
    generator->container = SceneObject::Create("Container");
    generator->fAQPanelEnter = panel;
    generator->folder = "help";
    // The panel and the generator refer to each other, so this link can be set only after both
    // exist.
    panel->fAQToggleGenerator = generator;
    root->SetActive(true);
    world.Step(0.02f);
  }
  // Waits until the server has answered the given number of requests, counted since it started,
  // not since the last call. A 404 counts as an answer. The three extra frames let the client
  // process the reply, and the comma expression turns that step into true.
  bool Loaded(std::size_t requests) {
    return StepUntil([&] { return server.Answered() >= requests; }) && (world.StepFrames(3), true);
  }
  std::vector<FAQToggleItem*> Items() const {
    std::vector<FAQToggleItem*> out;
    for (const auto& i : selection->items) out.push_back(i.Get());
    return out;
  }
  // Finds the current item by identity and returns its position, or -1 if it is not in the list.
  int CurrentIndex() const {
    const auto items = Items();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == selection->currentItem.Get()) return static_cast<int>(i);
    return -1;
  }

  // Members are destroyed in reverse order, so these strings outlive the server whose handler
  // reads them. Being const, they can be read from its thread without a lock.
  const std::string planer, cupboard;
  testing_support::LocalHttpServer server;
  bool planerOk = true, cupboardOk = true;
  std::vector<std::string> opened;
  FAQToggleGenerator* generator = nullptr;
  FAQToggleSelection* selection = nullptr;
  FAQPanelEnter* panel = nullptr;
};

TEST_F(Help, ThePlannerSetIsDownloadedAtStartAndTheWardrobeSetOnce) {
  Make();
  ASSERT_TRUE(Loaded(1));
  EXPECT_EQ(server.Requests()[0].path, "/res//help/Planer2019_android");
  ASSERT_TRUE(generator->IsReadyToShow());
  EXPECT_EQ(generator->faqObjects.size(), 1u);
  EXPECT_EQ(generator->toggles.size(), 3u);
  EXPECT_TRUE(generator->container->ActiveSelf());
  EXPECT_EQ(generator->defaulYoutubeUrl, "https://youtube.example/channel");
  EXPECT_EQ(panel->pdfHelpOnlinePath, "https://example.org/manual.pdf");
  auto* container = generator->currentFAQPanel->GetComponent<SlideObjectContainer>();
  EXPECT_EQ(container->youtubeUrl, "http://video");
  EXPECT_EQ(Items().size(), 3u);
  EXPECT_EQ(CurrentIndex(), 0);
  EXPECT_TRUE(generator->Slides[0]->ActiveSelf());
  EXPECT_FALSE(generator->Slides[1]->ActiveSelf());

  // The wardrobe set has not been fetched yet, so this switch starts the second request; the total
  // to wait for is therefore 2.
  generator->SwitchFAQPanel(FAQType::Cupboard);
  ASSERT_TRUE(Loaded(2));
  EXPECT_EQ(server.Requests()[1].path, "/res//help/Cupboard2019_android");
  EXPECT_EQ(generator->toggles.size(), 2u);
  auto* cupboard = generator->currentFAQPanel->GetComponent<SlideObjectContainer>();
  EXPECT_EQ(cupboard->youtubeUrl, "https://youtube.example/channel");  // empty: the default channel

  generator->SwitchFAQPanel(FAQType::Planer);
  generator->SwitchFAQPanel(FAQType::Cupboard);
  // A few frames give an unwanted repeat download the chance to show up before the requests are
  // counted.
  world.StepFrames(5);
  EXPECT_EQ(server.Requests().size(), 2u);  // loaded sets are reused
  EXPECT_EQ(generator->faqObjects.size(), 2u);

  // A slide control's index beyond the toggles is ignored.
  cupboard->GoToSlide(1);
  EXPECT_EQ(CurrentIndex(), 1);
  // This set has two toggles, so 7 is out of range and the selection stays at 1.
  cupboard->GoToSlide(7);
  EXPECT_EQ(CurrentIndex(), 1);
}

TEST_F(Help, ArrowsWalkTheSlidesAndRightPastTheLastCloses) {
  Make();
  ASSERT_TRUE(Loaded(1));
  panel->Show();
  EXPECT_FALSE(panel->leftButton->ActiveSelf());  // hidden on the first slide only
  // The argument is a direction, not an index: 1 goes left and 2 goes right. With three slides,
  // left from 0 wraps to 2, right from 2 closes the panel and returns to 0, and the next right
  // gives 1.
  selection->SelectSlide(1);
  EXPECT_EQ(CurrentIndex(), 2);  // left from the first shows the last
  EXPECT_TRUE(panel->leftButton->ActiveSelf());
  selection->SelectSlide(2);
  EXPECT_EQ(CurrentIndex(), 0);
  EXPECT_FALSE(panel->IsShowen());  // right past the last closes and rewinds
  EXPECT_FALSE(panel->leftButton->ActiveSelf());
  EXPECT_TRUE(generator->Slides[0]->ActiveSelf());
  EXPECT_FALSE(generator->Slides[2]->ActiveSelf());
  selection->SelectSlide(2);
  EXPECT_EQ(CurrentIndex(), 1);

  SceneObject* arrowObject = SceneObject::Create("RightSlide");
  auto* arrow = arrowObject->AddComponent<FAQScrollSlides>();
  arrow->toggleSelection = selection;
  engine::ui::PointerEventData data;
  // The arrow's direction is left at its default, which goes right: from 1 to 2, where left would
  // have given 0.
  arrow->OnPointerDown(data);
  EXPECT_EQ(CurrentIndex(), 2);
}

TEST_F(Help, AFailedDownloadClosesThePanelAndOffersTheManual) {
  // The flag has to be off before Make, because waking the generator starts the download.
  planerOk = false;
  testing_support::LogCapture log;
  Make();
  ASSERT_TRUE(Loaded(1));
  EXPECT_TRUE(log.Has(LogType::Error, "Fail to load from URL " + server.Url() + "/res//help/Planer2019_android HTTP/1.1 404"));
  EXPECT_FALSE(generator->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(generator->container->ActiveSelf());
  DialogManager& dialogs = DialogManager::Instance();
  ASSERT_NE(dialogs.TopDialog(), nullptr);
  EXPECT_EQ(dialogs.TopDialog()->GetBody(), "Руководство будет открыто в текущей вкладке. Убедитесь, что сохранили проект.");
  EXPECT_EQ(dialogs.TopDialog()->GetAffirmativeText(), "Открыть");
  EXPECT_EQ(dialogs.TopDialog()->GetTitle(), "Внимание!");
  dialogs.TopDialog()->PressAffirmative();
  // Comparing the whole list also shows that the manual was opened exactly once.
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/manual.pdf"});
}

TEST_F(Help, NotOpenPdfSuppressesTheManualOnce) {
  cupboardOk = false;
  Make();
  ASSERT_TRUE(Loaded(1));
  // Any dialog already on screen is cleared first, so the null check below depends on the direct
  // call alone.
  DialogManager::Instance().HideAll();
  world.Step(0.02f);
  panel->notOpenPdf = true;
  // Reports a failed load by hand. The flag is used up by this call, so the second failure offers
  // the manual again.
  generator->OnFaqLoaded(false);
  EXPECT_EQ(DialogManager::Instance().TopDialog(), nullptr);
  EXPECT_FALSE(panel->notOpenPdf);
  generator->OnFaqLoaded(false);
  EXPECT_NE(DialogManager::Instance().TopDialog(), nullptr);
}

TEST_F(Help, ButtonsOpenTheVideoAndStoreTheStartChoice) {
  Make();
  ASSERT_TRUE(Loaded(1));
  panel->ShowByButton();
  generator->currentFAQPanel->GetComponent<SlideObjectContainer>()->OpenYoutube();
  // The button opens the default channel, while the slide container opens the address from its own
  // package.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://youtube.example/channel", "http://video"}));
  panel->ShowAtStart(true);
  EXPECT_EQ(engine::Settings::GetInt("FAQAtStart"), 1);
  panel->ShowAtStart(false);
  // Declining is stored as -1, not 0, so code reading this setting must not treat it as a plain
  // boolean.
  EXPECT_EQ(engine::Settings::GetInt("FAQAtStart"), -1);
}

TEST(HelpPackageFormat, RefusesPackagesThatAreNotHelpSets) {
  // An empty error text means that any message will do, as for broken JSON. The other cases name a
  // fragment, which proves that the package was refused for the intended reason and not by an
  // earlier check.
  struct Case {
    const char* name;
    std::string bytes;
    std::string error;
  } cases[] = {
      {"broken", "{\"type\":0,", ""},
      {"array", "[1]", "not a JSON object"},
      {"no type", R"({"slides":[]})", "no valid type"},
      {"unknown type", R"({"type":5,"slides":[]})", "no valid type"},
      {"no slides", R"({"type":0})", "no valid slide list"},
      {"slide not object", R"({"type":0,"slides":[3]})", "not a JSON object"},
      {"text not string", R"({"type":0,"slides":[{"text":3}]})", "not a string"},
      {"bad base64", R"({"type":0,"slides":[{"image":"@@@"}]})", "not Base64"},
      {"not a picture", R"({"type":0,"slides":[{"image":"AAAA"}]})", "not a PNG or JPEG"},
  };
  engine::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Counted anew for each case, so objects left behind by one refusal are not blamed on the
    // next.
    const std::size_t objects = world.AllObjects().size();
    std::string error;
    EXPECT_EQ(HelpPackage::Build(c.bytes, error), nullptr);
    EXPECT_FALSE(error.empty());
    if (!c.error.empty()) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    EXPECT_EQ(world.AllObjects().size(), objects);  // nothing left behind
  }
  std::string error;
  // The counterpart to the refusals: a valid package must build, and type 1 must come out as the
  // wardrobe set.
  SceneObject* root = HelpPackage::Build(Package(1, 2), error);
  ASSERT_NE(root, nullptr) << error;
  auto* container = root->GetComponent<SlideObjectContainer>();
  EXPECT_EQ(container->slideObject.type, FAQType::Cupboard);
  EXPECT_EQ(container->slideObject.slides.size(), 2u);
}

TEST_F(Help, APackageOfAnotherSetIsAnError) {
  // The fixture's own server is stopped so that the one below is the only source of packages.
  server.Stop();
  testing_support::LocalHttpServer wrong;
  wrong.Routes().Get(R"(/res//help/(\w+))", [this](const httplib::Request&, httplib::Response& res) {
    // Whatever name is asked for, the wardrobe package is sent, so the planner request receives a
    // well-formed package of the wrong type.
    res.set_content(cupboard, "application/octet-stream");
  });
  wrong.Start();
  // The address must change before Make, which starts the download from the configured server.
  HttpConfigController::Config().resourcesServerAddress = wrong.Url();
  testing_support::LogCapture log;
  Make();
  // Waits for the log rather than for an answered request: the HTTP reply itself succeeds, and the
  // mismatch shows only once the package has been read.
  ASSERT_TRUE(StepUntil([&] { return log.Has(LogType::Error, "Fail to load from URL"); }));
  EXPECT_TRUE(log.Has(LogType::Error, "another help set"));
  // A single request shows that the mismatch did not lead to a retry.
  EXPECT_EQ(wrong.Requests().size(), 1u);
  EXPECT_TRUE(generator->faqObjects.empty());
}

}  // namespace
}  // namespace shell_test
