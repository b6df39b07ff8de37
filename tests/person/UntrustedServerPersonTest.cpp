// The program started against a content server whose certificate it does not accept (the demo
// server with its own certificate, not handed to the program): instead of an empty catalog column
// and errors only in the log, a person reads one Russian alert saying the catalog was not loaded
// because the server's certificate was not accepted, and what to check; «OK» puts it away.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown texts of the open alerts' bodies.
std::vector<const person::UiBox*> AlertBodies(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.rfind("DialogManager/DialogAlert/Panel/Body/", 0) == 0 && !t->Seen().Empty()) out.push_back(t);
  return out;
}

TEST(UntrustedServerPersonTest, TheCatalogNotLoadedForTheServersCertificateIsToldInOneAlert) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::SessionOptions options = demo.Session();
  options.args = {"--content", demo.Server().Url()};  // its certificate not trusted
  person::PersonSession session(options);
  ASSERT_TRUE(session.Start(error)) << error;
  const std::string told = "сертификат сервера не принят";
  const person::UiBoxes shown = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return b.FindText(told) != nullptr; }, 60s);
  session.Screenshot(session.WorkDir() / "untrusted-server.png");
  const person::UiBox* body = shown.FindText(told);
  ASSERT_NE(body, nullptr) << "no alert about the certificate\n" << session.Log();
  EXPECT_NE(body->text.find("Каталог не загружен"), std::string::npos) << body->text;
  EXPECT_NE(body->text.find("дату и время"), std::string::npos) << "what to check: " << body->text;
  EXPECT_NE(body->text.find("адрес сервера"), std::string::npos) << "what to check: " << body->text;
  EXPECT_FALSE(body->textCut) << body->text;
  EXPECT_TRUE(body->Seen().Inside({0, 0, session.ScreenWidth(), session.ScreenHeight()})) << body->Seen();
  EXPECT_TRUE(session.LogContains("SSL certificate problem")) << "the cause in the log";
  // Every load that failed alike tells the one alert; no English words of the request layer.
  session.Wait(5s);
  const person::UiBoxes later = session.Boxes();
  const std::vector<const person::UiBox*> bodies = AlertBodies(later);
  ASSERT_EQ(bodies.size(), 1u) << "alerts stacked";
  EXPECT_EQ(bodies.front()->text.find("SSL"), std::string::npos) << bodies.front()->text;
  const person::UiBox* ok = nullptr;
  for (const person::UiBox* t : later.Texts())
    if (t->text == "OK" && t->path.rfind("DialogManager/DialogAlert/", 0) == 0 && !t->Seen().Empty()) ok = t;
  ASSERT_NE(ok, nullptr) << "the alert's «OK»";
  session.Click(ok->Seen().CenterX(), ok->Seen().CenterY());
  const person::UiBoxes after = session.WaitForBoxes([&](const person::UiBoxes& b) { return !b.FindText(told); }, 10s);
  EXPECT_EQ(after.FindText(told), nullptr) << "the alert stays after «OK»";
  EXPECT_TRUE(AlertBodies(after).empty()) << "another alert under it";
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
