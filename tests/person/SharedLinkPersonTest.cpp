// A project shared by its link and opened by another person, as people do it against the demo
// server: the demo account logs in, sets a chair in the room, saves the project into the cloud
// from the file menu, opens access to it from the profile's «Общий доступ» and reads its link
// there. A guest on another data
// folder opens the file menu's «Открыть по ссылке»: a text too short for a link is refused with
// «Некорректная ссылка» (the popup stays for another try), a link that names no shared project
// with «Проект не существует», and the link read before opens the owner's project: its
// furniture list names the chair.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tools/demo_server/lib/DemoServer.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The text the sharing popup's token field shows, or empty.
std::string ShownToken(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && StartsWith(b.path, "AccountCanvas/SharePanel/Token/TokenText/") && b.name == "Text" &&
        !b.text.empty() && !b.Seen().Empty())
      return b.text;
  return {};
}

// The chair in the room's furniture list, or null.
const person::UiBox* ListedChair(const person::UiBoxes& boxes) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == "Стул" && b.path.find("RoomFurnituresList/") != std::string::npos && !b.Seen().Empty())
      return &b;
  return nullptr;
}

// The shown control named `name` of the link popup, or null.
const person::UiBox* LinkPopupControl(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsControl() && b.name == name && StartsWith(b.path, "SharedLinkCanvas/SharedLinkWindow/") && !b.Seen().Empty())
      return &b;
  return nullptr;
}

// Types `text` into the popup's link field (emptied first) and presses «Открыть».
bool TypeLinkAndOpen(person::PersonSession& session, const std::string& text) {
  const person::UiBoxes boxes = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return LinkPopupControl(b, "Link") && LinkPopupControl(b, "Открыть"); }, 20s);
  const person::UiBox* field = LinkPopupControl(boxes, "Link");
  const person::UiBox* open = LinkPopupControl(boxes, "Открыть");
  if (!field || !open) return false;
  session.Click(field->Seen().CenterX(), field->Seen().CenterY());
  session.WaitFrames(3);
  for (int i = 0; i < 48; ++i) session.Key("BackSpace");
  session.Type(text);
  session.WaitFrames(3);
  session.Click(open->Seen().CenterX(), open->Seen().CenterY());
  return true;
}

// Waits for an alert titled `title`, checks its body and answers «OK».
void ExpectAlertAndDismiss(person::PersonSession& session, const std::string& title, const std::string& shot) {
  ASSERT_TRUE(session.WaitForText(title, 30s)) << title << "\n" << session.Log();
  EXPECT_TRUE(session.WaitForText("Проверьте корректность ссылки", 5s));
  session.WaitFrames(5);
  session.Screenshot(session.WorkDir() / shot);
  ASSERT_TRUE(session.ClickText("OK"));
  session.WaitForBoxes([&](const person::UiBoxes& b) { return !b.FindText(title); }, 10s);
}

TEST(SharedLinkPersonTest, ASharedProjectOpensForAGuestByItsLinkAndWrongLinksAreTold) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  const demo_server::DemoServerOptions& serverOptions = demo.Options();
  std::string token;
  {
    person::PersonSession owner(demo.Session());
    ASSERT_TRUE(owner.Start(error)) << error;
    ASSERT_TRUE(owner.WaitForText("Гостиная", 120s)) << "the catalogs come from the demo server";
    ASSERT_TRUE(person::LogInAsDemo(owner, serverOptions)) << owner.Log();
    // The project holds a chair, so that the one opened by the link is seen to be this one.
    ASSERT_TRUE(person::DropAndSelectTheChair(owner)) << owner.Log();
    owner.Key("Escape");
    owner.WaitFrames(10);
    ASSERT_TRUE(person::SaveProjectAs(owner, "Dacha")) << owner.Log();
    // The profile's «Общий доступ»: the switch opens access and the popup shows the link.
    ASSERT_TRUE(owner.ClickText(serverOptions.demoName));
    ASSERT_TRUE(owner.WaitForText("Общий доступ", 20s));
    owner.WaitFrames(10);
    owner.Screenshot(owner.WorkDir() / "profile.png");
    ASSERT_TRUE(owner.ClickText("Общий доступ"));
    const bool popup = owner.WaitForText("Открыть доступ", 20s);
    owner.Screenshot(owner.WorkDir() / "share-popup.png");
    ASSERT_TRUE(popup) << owner.WorkDir();
    owner.WaitFrames(5);
    ASSERT_TRUE(owner.ClickText("Открыть доступ"));
    ASSERT_TRUE(owner.WaitForText("Закрыть доступ", 30s)) << owner.Log();
    const person::UiBoxes shared = owner.WaitForBoxes([](const person::UiBoxes& b) { return !ShownToken(b).empty(); }, 20s);
    owner.Screenshot(owner.WorkDir() / "shared.png");
    token = ShownToken(shared);
    ASSERT_FALSE(token.empty()) << "the popup shows the link";
    EXPECT_TRUE(owner.WaitForText("Проект открыт по ссылке", 5s));
    EXPECT_GT(token.size(), 29u) << token;
    EXPECT_EQ(token.find('"'), std::string::npos) << token;
    EXPECT_EQ(owner.Stop(), 0) << owner.Log();
  }
  // The server keeps the same reference for the project.
  {
    httplib::SSLClient client("127.0.0.1", demo.Server().Port());
    client.set_ca_cert_path(demo.Server().CaFile().c_str());
    client.enable_server_certificate_verification(true);
    auto byLink = client.Get("/api/v2/projects/by/reference/" + token);
    ASSERT_TRUE(byLink);
    ASSERT_EQ(byLink->status, 200) << byLink->body;
    EXPECT_EQ(Json::parse(byLink->body)["name"], "Dacha");
  }

  person::PersonSession guest(demo.Session());
  ASSERT_TRUE(guest.Start(error)) << error;
  ASSERT_TRUE(guest.WaitForText("Гостиная", 120s));
  ASSERT_FALSE(guest.Boxes().FindText("Dacha")) << "a fresh data folder knows no such project";
  ASSERT_TRUE(person::ClickTopMenuRow(guest, "Файл", "Открыть по ссылке"));
  ASSERT_TRUE(guest.WaitForText("Ссылка на проект", 20s)) << "the popup's empty field";
  guest.WaitFrames(5);
  guest.Screenshot(guest.WorkDir() / "link-popup.png");

  // 29 characters are too few for a link: told, and the popup stays for another try.
  ASSERT_TRUE(TypeLinkAndOpen(guest, std::string(29, 'a')));
  ExpectAlertAndDismiss(guest, "Некорректная ссылка", "too-short.png");
  EXPECT_NE(LinkPopupControl(guest.Boxes(), "Открыть"), nullptr) << "the popup stays open";

  // A link of the right length that names no shared project: the server says no.
  ASSERT_TRUE(TypeLinkAndOpen(guest, std::string(32, '0')));
  ExpectAlertAndDismiss(guest, "Проект не существует", "unknown-link.png");
  EXPECT_TRUE(guest.LogContains("проект не расшарен"));

  // The owner's link opens the project under its name.
  ASSERT_TRUE(person::ClickTopMenuRow(guest, "Файл", "Открыть по ссылке"));
  ASSERT_TRUE(guest.WaitForText("Ссылка на проект", 20s)) << "the popup comes back with its field emptied";
  ASSERT_TRUE(TypeLinkAndOpen(guest, token));
  const person::UiBoxes sent =
      guest.WaitForBoxes([](const person::UiBoxes& b) { return !LinkPopupControl(b, "Открыть"); }, 10s);
  EXPECT_EQ(LinkPopupControl(sent, "Открыть"), nullptr) << "the popup closes once the link is sent";
  ASSERT_TRUE(guest.WaitForLog("DeserializeFromJson", 60s)) << "the shared project opens\n" << guest.Log();
  guest.WaitForBoxes([](const person::UiBoxes& b) { return !b.FindText("Загрузка"); }, 60s);
  guest.WaitFrames(20);
  guest.Screenshot(guest.WorkDir() / "opened.png");
  EXPECT_EQ(guest.Boxes().FindText("Проект не существует"), nullptr);
  // The project opened is the owner's: the room's furniture list names its chair.
  ASSERT_TRUE(person::ClickRightmostText(guest, "Мебель"));
  const person::UiBoxes listed = guest.WaitForBoxes([](const person::UiBoxes& b) { return ListedChair(b) != nullptr; }, 30s);
  guest.Screenshot(guest.WorkDir() / "opened-furniture.png");
  EXPECT_NE(ListedChair(listed), nullptr) << "the opened project's furniture list has the owner's chair";
  EXPECT_FALSE(guest.LogContains("[exception]")) << guest.Log();
  EXPECT_EQ(guest.Stop(), 0) << guest.Log();
}

}  // namespace
