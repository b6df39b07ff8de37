#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "net/BugReportController.h"
#include "net/HttpConfigController.h"
#include "net/HttpWWWController.h"
#include "tests/core/shell/ShellFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

namespace shell_test {
namespace {

using engine::Log;
using engine::LogType;

class BugReport : public ShellFixture {
 protected:
  BugReport() {
    server.Routes().Post("/api/bug-reports", [this](const httplib::Request&, httplib::Response& res) {
      res.status = answerStatus;
      res.set_content(answerText, "text/plain");
    });
    server.Start();
    HttpConfigController::Config().serverAddress = server.Url();
  }
  ~BugReport() override { HttpConfigController::Config() = HttpConfig{}; }

  void MakeSender() {
    SceneObject* sender = SceneObject::Create("Sender");
    sender->AddComponent<HttpWWWController>();
    sender->AddComponent<BugReportController>();
  }

  // The raw UTF-8 body of the only report the server got, parsed.
  nlohmann::json ReceivedReport() {
    EXPECT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    const auto requests = server.Requests();
    if (requests.size() != 1) return {};
    return engine::JsonParse(requests[0].body);
  }

  testing_support::LocalHttpServer server;
  int answerStatus = 200;
  std::string answerText = "{}";
};

TEST_F(BugReport, SendsDescriptionLogsAndPicture) {
  MakeConsole();
  MakeSender();
  MakeBugReport();
  Log::Write(LogType::Error, "wall missing", "at Plan");
  Log::Info("saved");
  manager->ShowBugReport();
  ASSERT_TRUE(popup->GetSceneObject().ActiveSelf());
  EXPECT_EQ(popup->causeType, BugReportCauseType::Manual);
  popup->inputField->SetText("Стена пропала");
  popup->screenshotData = std::vector<std::uint8_t>{1, 2, 3};
  testing_support::LogCapture log;
  popup->OnClickSend();

  EXPECT_TRUE(log.Has(LogType::Log, "отправка отчета"));
  // Closing cleared every field.
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
  EXPECT_EQ(popup->inputField->GetText(), "");
  EXPECT_FALSE(popup->screenshotData.has_value());
  EXPECT_TRUE(popup->logsList.empty());
  // Only the sender's own line is new since.
  ASSERT_EQ(console->GetUnsendedMessages().size(), 1u);
  EXPECT_EQ(console->GetUnsendedMessages()[0]->condition, "отправка отчета");

  const nlohmann::json report = ReceivedReport();
  EXPECT_EQ(report.value("text", ""), "Стена пропала\n{\nwall missing\nat Plan}{\nsaved\n}");
  EXPECT_EQ(report.value("img", ""), "AQID");
  const auto headers = server.Requests()[0].headers;
  EXPECT_EQ(headers.find("Accept")->second, "application/json, text/plain, */*");
  EXPECT_EQ(headers.find("Accept-Language")->second, "ru-RU,ru;q=0.8,en-US;q=0.6,en;q=0.4");
  EXPECT_EQ(headers.find("Content-Type")->second, "application/json;charset=utf-8");
  EXPECT_EQ(server.Requests()[0].path, "/api/bug-reports");
}

TEST_F(BugReport, AnExceptionLeavesTheMachineOnlyInTheReportThePersonSends) {
  MakeConsole(30, /*autoSend*/ true);
  MakeSender();
  MakeBugReport();
  Log::Write(LogType::Error, "earlier error", "at Plan");
  Log::Exception("crash", "at Step");
  Log::Exception("crash", "at Step");
  Run(0.5f);
  // Nothing is sent by itself, nor does the popup open; the records stay unsent.
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(server.Requests().empty());
  const auto messages = console->Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_FALSE(messages[0]->sended);
  EXPECT_FALSE(messages[1]->sended);
  EXPECT_EQ(messages[1]->count, 2);

  // The report the person opens holds both; «Отправить» sends them once.
  manager->ShowBugReport();
  ASSERT_EQ(popup->logsList.size(), 2u);
  EXPECT_EQ(popup->logsList[1]->condition, "crash");
  popup->OnClickSend();
  const nlohmann::json report = ReceivedReport();
  EXPECT_NE(report.value("text", "").find("crash\nat Step"), std::string::npos) << report.dump();
  EXPECT_TRUE(messages[1]->sended);
}

TEST_F(BugReport, AnEmptyReportIsTheDescriptionAndALineFeed) {
  MakeConsole();
  MakeSender();
  MakeBugReport();
  Log::Error("already reported");
  for (const auto& message : console->Messages()) message->sended = true;
  manager->ShowBugReport();
  EXPECT_TRUE(popup->logsList.empty());
  popup->inputField->SetText("пусто");
  popup->OnClickSend();
  const nlohmann::json report = ReceivedReport();
  EXPECT_EQ(report.value("text", "?"), "пусто\n");
  EXPECT_EQ(report.value("img", "?"), "");  // no picture taken
}

TEST_F(BugReport, WithoutASenderRecordsAreStillMarkedSent) {
  MakeConsole();
  MakeBugReport();  // no BugReportController in the scene
  Log::Error("lonely");
  manager->ShowBugReport();
  popup->OnClickSend();
  Run(0.2f);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(console->Messages()[0]->sended);
  EXPECT_FALSE(popup->GetSceneObject().ActiveSelf());
}

TEST_F(BugReport, AServerErrorIsLogged) {
  answerStatus = 500;
  answerText = "server down";
  MakeSender();
  MakeBugReport();
  testing_support::LogCapture log;
  popup->ShowManualLogs({});
  popup->OnClickSend();
  ASSERT_TRUE(StepUntil([&] { return log.Has(LogType::Error, "[BugReportController]"); }));
  EXPECT_TRUE(log.Has(LogType::Error, "server down"));
}

TEST_F(BugReport, ClosingWithoutSendingKeepsRecordsForTheNextReport) {
  MakeConsole();
  MakeBugReport();
  Log::Error("one");
  Log::Error("two");
  manager->ShowBugReport();
  manager->ShowBugReport();  // while open, a second opening appends again
  EXPECT_EQ(popup->logsList.size(), 4u);
  popup->GetSceneObject().SetActive(false);
  EXPECT_TRUE(popup->logsList.empty());
  manager->ShowBugReport();
  ASSERT_EQ(popup->logsList.size(), 2u);
  EXPECT_EQ(popup->logsList[0]->condition, "one");
  EXPECT_FALSE(popup->logsList[0]->sended);
}

TEST(BugReportScreenshot, EachSideIsCappedByItself) {
  struct Case {
    int width, height, expectedWidth, expectedHeight;
  } cases[] = {{800, 600, 800, 600}, {2560, 1440, 1024, 1024}, {1920, 1080, 1024, 1024}, {1024, 700, 1024, 700},
               {600, 1600, 600, 1024}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const auto [w, h] = ErrorReportPopupView::ScreenshotSize(c.width, c.height);
    EXPECT_EQ(w, c.expectedWidth);
    EXPECT_EQ(h, c.expectedHeight);
  }
}

TEST(BugReportScreenshot, TakesAPngOfTheMainCamera) {
  std::string error;
  engine::GraphicsContext* context = engine::GraphicsContext::SharedHeadless(&error);
  ASSERT_NE(context, nullptr) << error;
  engine::World world;
  engine::RenderSystem::SetScreenSize(1280, 600);
  engine::RenderSystem render(world, *context);
  SceneObject* cameraObject = SceneObject::Create("Main Camera");
  cameraObject->SetTag(engine::kMainCameraTag);
  cameraObject->AddComponent<engine::Camera>();
  auto* popup = SceneObject::Create("BugReport")->AddComponent<ErrorReportPopupView>();
  world.Step(0.02f);

  popup->RefreshScreenshotData();
  ASSERT_TRUE(popup->screenshotData.has_value());
  engine::Texture2D* image = engine::Texture2D::Create(2, 2);
  ASSERT_TRUE(image->LoadImage(*popup->screenshotData));
  EXPECT_EQ(image->GetWidth(), 1024);
  EXPECT_EQ(image->GetHeight(), 600);
  engine::Camera::SetScreenSize(1920, 1080);
}

}  // namespace
}  // namespace shell_test
