// The fast order under the render panel, as a person reaches it with the demo server as the render
// service: logged in as the demo account, they open «3D», «Снимок»; under the render panel the
// «Быстрый заказ» box offers the best render and the best panorama their balance affords, each
// button naming its quality, resolution, cost against the balance and automatic light. One press
// of the render button queues the render («Рендер поставлен в очередь») and «Баланс» shows its
// cost taken; once drawn, «Обновить список» shows it in the panel's «Мои рендеры». Nothing of the box covers
// another control. Every screen is written to the session folder.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"

namespace {

using namespace std::chrono_literals;

// The shown text inside the fast-render box's object `button` ("FastRender", "FastPanorama").
const person::UiBox* FastRenderLabel(const person::UiBoxes& boxes, const std::string& button) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && !b.Seen().Empty() && b.path.find("FastRenderPanel/" + button + "/") != std::string::npos)
      return &b;
  return nullptr;
}

bool FastRenderFilled(const person::UiBoxes& boxes, const std::string& button) {
  const person::UiBox* label = FastRenderLabel(boxes, button);
  return label && label->text.rfind("Качество: ", 0) == 0;
}

// The number the render panel shows in its row named `name`, or -1.
int FastRenderFigure(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.name == name && !b.Seen().Empty() && b.path.find("OctaneRenderPanel/Price") != std::string::npos &&
        !b.text.empty())
      return std::atoi(b.text.c_str());
  return -1;
}

// The shown control of the render panel whose label reads `text`.
const person::UiBox* FastRenderPanelButton(const person::UiBoxes& boxes, const std::string& text) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.IsText() && b.text == text && !b.Seen().Empty() && b.path.find("OctaneRenderPanel/") != std::string::npos &&
        b.path.find("FastRenderPanel") == std::string::npos)
      return &b;
  return nullptr;
}

TEST(FastRenderPerson, OnePressOrdersTheBestRenderTheBalanceAffordsAndTheListIsAskedForAgain) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Спальня", 120s));
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();

  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Снимок"));
  ASSERT_TRUE(session.WaitForText("Быстрый заказ", 30s));
  const person::UiBoxes filled = session.WaitForBoxes(
      [](const person::UiBoxes& b) {
        return FastRenderFilled(b, "FastRender") && FastRenderFilled(b, "FastPanorama") &&
               FastRenderFigure(b, "Balance") > 0;
      },
      60s);
  session.Screenshot(session.WorkDir() / "fast-render-panel.png");
  ASSERT_TRUE(FastRenderFilled(filled, "FastRender")) << session.Log();
  ASSERT_TRUE(FastRenderFilled(filled, "FastPanorama"));
  const person::UiBox* label = FastRenderLabel(filled, "FastRender");
  EXPECT_NE(label->text.find("\nРазрешение: "), std::string::npos) << label->text;
  EXPECT_NE(label->text.find("\nАвтосвет: "), std::string::npos) << label->text;
  EXPECT_FALSE(label->textCut) << "the four lines fit the button: " << label->text;
  const int balance = FastRenderFigure(filled, "Balance");
  ASSERT_GT(balance, 0);
  // "Стоимость: cost/balance": the price of the chosen render and the balance it is paid from.
  const std::size_t at = label->text.find("Стоимость: ");
  ASSERT_NE(at, std::string::npos);
  const int cost = std::atoi(label->text.c_str() + at + std::string("Стоимость: ").size());
  ASSERT_GT(cost, 0);
  EXPECT_LE(cost, balance);
  EXPECT_NE(label->text.find("/" + std::to_string(balance)), std::string::npos) << label->text;

  // The box stands clear of the render panel's other controls and inside the window.
  const person::UiBox* box = filled.FindName("FastRenderPanel");
  ASSERT_NE(box, nullptr);
  EXPECT_LE(box->Seen().Bottom(), session.ScreenHeight());
  for (const person::UiBox* control : filled.Controls()) {
    if (control->path.find("FastRenderPanel") == std::string::npos && !control->Seen().Empty()) {
      EXPECT_FALSE(box->Seen().Overlaps(control->Seen(), 2)) << control->path;
    }
  }
  ASSERT_NE(FastRenderPanelButton(filled, "Смотреть рендер"), nullptr);

  // One press orders the render.
  session.Click(label->Seen().CenterX(), label->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Рендер поставлен в очередь", 60s)) << session.Log();
  session.Screenshot(session.WorkDir() / "fast-render-queued.png");
  ASSERT_TRUE(session.ClickText("OK"));
  const person::UiBoxes paid = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return FastRenderFigure(b, "Balance") == balance - cost; }, 30s);
  EXPECT_EQ(FastRenderFigure(paid, "Balance"), balance - cost) << "the fast render's cost is taken";

  // Once the service has drawn it, «Обновить список» brings the render with its preview into the
  // panel's own list, «Мои рендеры».
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(demo.OrderPicture("demo-render-1")); }, 240s))
      << "the service draws the render";
  const person::UiBox* update = FastRenderPanelButton(paid, "Обновить список");
  ASSERT_NE(update, nullptr);
  session.Click(update->Seen().CenterX(), update->Seen().CenterY());
  auto listed = [](const person::UiBoxes& b) {
    for (const person::UiBox& item : b.boxes)
      if (item.name == "Icon" && item.path.find("MyRenders/") != std::string::npos &&
          item.path.find("demo-render-1") != std::string::npos && !item.Seen().Empty())
        return true;
    return false;
  };
  EXPECT_TRUE(listed(session.WaitForBoxes(listed, 60s))) << "the drawn render in the panel's list";
  session.Screenshot(session.WorkDir() / "fast-render-listed.png");
}

// «Настройки» beside the fast render's caption shows the camera's height before the picture; its
// «Заказать рендер» orders the render the fast button offers, from that height, and closes the
// settings.
TEST(FastRenderPerson, TheSettingsBesideTheFastRenderTakeTheCameraHeightThenOrderTheOfferedRender) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Спальня", 120s));
  ASSERT_TRUE(person::LogInAsDemo(session, demo.Options())) << session.Log();
  ASSERT_TRUE(session.ClickText("3D"));
  session.WaitFrames(20);
  ASSERT_TRUE(session.ClickText("Снимок"));
  const person::UiBoxes filled = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return FastRenderFilled(b, "FastRender") && FastRenderFigure(b, "Balance") > 0; },
      60s);
  ASSERT_TRUE(FastRenderFilled(filled, "FastRender")) << session.Log();
  const int balance = FastRenderFigure(filled, "Balance");
  const person::UiBox* label = FastRenderLabel(filled, "FastRender");
  const std::size_t at = label->text.find("Стоимость: ");
  ASSERT_NE(at, std::string::npos) << label->text;
  const int cost = std::atoi(label->text.c_str() + at + std::string("Стоимость: ").size());
  ASSERT_GT(cost, 0);

  // Each fast order has its settings button, read whole, beside its caption and over no other control.
  for (const char* name : {"FastRenderSettings", "FastPanoramaSettings"}) {
    const person::UiBox* settings = filled.FindName(name);
    ASSERT_NE(settings, nullptr) << name;
    const person::UiBox* text = nullptr;
    for (const person::UiBox* t : filled.Texts())
      if (t->path.find(std::string(name) + "/") != std::string::npos && !t->Seen().Empty()) text = t;
    ASSERT_NE(text, nullptr) << name;
    EXPECT_EQ(text->text, "Настройки");
    EXPECT_FALSE(text->textCut) << name;
    for (const person::UiBox* control : filled.Controls()) {
      if (control->path.find(name) == std::string::npos && !control->Seen().Empty() &&
          control->path.find("FastRenderPanel") != std::string::npos) {
        EXPECT_FALSE(settings->Seen().Overlaps(control->Seen(), 1)) << name << " over " << control->path;
      }
    }
  }
  session.Screenshot(session.WorkDir() / "fast-settings-buttons.png");
  ASSERT_TRUE(person::ClickNamed(session, "FastRenderSettings"));
  ASSERT_TRUE(session.WaitForText("Высота камеры, м", 30s)) << session.Log();
  ASSERT_TRUE(session.WaitForText("Заказать рендер", 10s));
  session.Screenshot(session.WorkDir() / "fast-camera-settings.png");
  // The settings' own «Заказать рендер» (the render panel has one too).
  const person::UiBoxes shownSettings = session.Boxes();
  const person::UiBox* picture = nullptr;
  for (const person::UiBox* t : shownSettings.Texts())
    if (t->text == "Заказать рендер" && t->path.find("RenderCameraSettings/") != std::string::npos && !t->Seen().Empty())
      picture = t;
  ASSERT_NE(picture, nullptr) << "the settings' picture button";
  session.Click(picture->Seen().CenterX(), picture->Seen().CenterY());
  ASSERT_TRUE(session.WaitForText("Рендер поставлен в очередь", 60s)) << session.Log();
  const person::UiBoxes ordered = session.Boxes();
  for (const person::UiBox* t : ordered.Texts())
    EXPECT_FALSE(t->text == "Высота камеры, м" && !t->Seen().Empty()) << "the settings closed with the order";
  ASSERT_TRUE(session.ClickText("OK"));
  const person::UiBoxes paid = session.WaitForBoxes(
      [&](const person::UiBoxes& b) { return FastRenderFigure(b, "Balance") == balance - cost; }, 30s);
  EXPECT_EQ(FastRenderFigure(paid, "Balance"), balance - cost) << "the offered render's cost is taken";
}

}  // namespace
