// The smart-home estimate as a person reaches it in the real program on the demo server: two
// «Умное реле» and a «Датчик протечки» dragged from the «Умный дом» catalog onto the floor, the
// estimate window's «Оборудование» tab asks the demo server's equipment prices and lists a row per
// model with its amount, devices price and work, and the total row under them. The sensors panel's
// equipment buttons: «Подбор» opens the compilation panel, whose «Подобрать» tells its result;
// «Экспорт» writes Json/SensorsExport.json in the data folder and opens the plan tables (each
// device's picture, the relay's channel with the lamp that listens to it), whose «Excel» has the
// estimate server make the workbook of both; «На сервер» asks the equipment prices and tells how
// many models came back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/EstimateDocuments.h"

namespace {

using namespace std::chrono_literals;

TEST(SmartHomeEquipmentPersonTest, TheEquipmentTabListsThePricedDevicesAndTheirTotal) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Умный дом", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Умное реле", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Умное реле", 560, 400));
  session.WaitFrames(30);
  ASSERT_TRUE(person::DragCardByCaption(session, "Умное реле", 660, 420));
  session.WaitFrames(30);
  ASSERT_TRUE(person::DragCardByCaption(session, "Датчик протечки", 760, 440));
  session.WaitFrames(30);

  ASSERT_TRUE(session.WaitForText("Смета", 30s));
  ASSERT_TRUE(session.ClickText("Смета"));
  ASSERT_TRUE(session.WaitForText("Оборудование", 30s));
  ASSERT_TRUE(session.ClickText("Оборудование"));
  // Two relays: 2 × 1990 of devices and 2 × 500 of work; the leak sensor 1490 and 500.
  const person::UiBoxes tab = session.WaitForBoxes(
      [](const person::UiBoxes& b) { return b.FindText("4980", true) && b.FindText("Цена работ", true); }, 60s);
  session.Screenshot(session.WorkDir() / "smart-home-equipment.png");
  ASSERT_NE(tab.FindText("4980", true), nullptr) << "the relays' row\n" << session.Log();
  EXPECT_NE(tab.FindText("3980", true), nullptr) << "two relays";
  EXPECT_NE(tab.FindText("1000", true), nullptr) << "their work";
  EXPECT_NE(tab.FindText("1490", true), nullptr) << "the leak sensor";
  EXPECT_NE(tab.FindText("Умное реле", true), nullptr);
  // The total row stands under the rows it adds up.
  const person::UiBox* relays = tab.FindText("Умное реле", true);
  const person::UiBox* total = nullptr;
  for (const person::UiBox* t : tab.Texts())
    if (t->text == "Итого" && t->path.find("Content") != std::string::npos && !t->Seen().Empty()) total = t;
  ASSERT_NE(total, nullptr) << "the total row";
  ASSERT_NE(relays, nullptr);
  EXPECT_GT(total->Seen().y, relays->Seen().y) << "the total row is the last";
  const person::UiBox* leak = tab.FindText("Датчик протечки", true);
  ASSERT_NE(leak, nullptr);
  EXPECT_GT(total->Seen().y, leak->Seen().y);
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// The shown box named `name` whose path holds `within`; null when none is shown.
const person::UiBox* ShownNamed(const person::UiBoxes& boxes, const std::string& name, const std::string& within) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find(within) != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

bool ClickShownNamed(person::PersonSession& session, const std::string& name, const std::string& within) {
  const person::UiBoxes boxes =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return ShownNamed(b, name, within) != nullptr; }, 20s);
  const person::UiBox* box = ShownNamed(boxes, name, within);
  if (!box) return false;
  session.Click(box->Seen().CenterX(), box->Seen().CenterY());
  return true;
}

TEST(SmartHomeEquipmentPersonTest, TheSensorsPanelsButtonsCompileExportTheTablesAndAskThePrices) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Умный дом", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Умное реле", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Умное реле", 560, 400));
  session.WaitFrames(30);
  ASSERT_TRUE(person::DragCardByCaption(session, "Датчик протечки", 760, 440));
  session.WaitFrames(30);
  ASSERT_TRUE(person::DragCardByCaption(session, "Лампа RGB", 660, 420));
  session.WaitFrames(30);

  // The lamp listens to the relay's first channel: the relay's badge selects it (a right click),
  // its first «Добавить слушателя» offers the lamp, ticked it listens.
  {
    const person::UiBoxes placed = session.WaitForBoxes([](const person::UiBoxes& b) {
      return ShownNamed(b, "Background", "SensorControl") && ShownNamed(b, "Background", "SensorRGB");
    }, 60s);
    const person::UiBox* relayBadge = ShownNamed(placed, "Background", "SensorControl");
    ASSERT_NE(relayBadge, nullptr) << session.Log();
    session.Click(relayBadge->Seen().CenterX(), relayBadge->Seen().CenterY(), 3);
    const person::UiBoxes menu = session.WaitForBoxes(
        [](const person::UiBoxes& b) { return ShownNamed(b, "AddListenerButton", "SensorSubscriberPanel") != nullptr; }, 30s);
    const person::UiBox* add = nullptr;
    for (const person::UiBox& b : menu.boxes)
      if (b.name == "AddListenerButton" && !b.Seen().Empty() && (!add || b.Seen().y < add->Seen().y)) add = &b;
    ASSERT_NE(add, nullptr) << "the relay's channels take listeners\n" << session.Log();
    session.Click(add->Seen().CenterX(), add->Seen().CenterY());
    const person::UiBoxes finder =
        session.WaitForBoxes([](const person::UiBoxes& b) { return person::FinderCellToggle(b, "Лампа RGB") != nullptr; }, 30s);
    const person::UiBox* lamp = person::FinderCellToggle(finder, "Лампа RGB");
    ASSERT_NE(lamp, nullptr) << "the lamp is offered\n" << session.Log();
    session.Click(lamp->Seen().CenterX(), lamp->Seen().CenterY());
    session.WaitFrames(10);
    ASSERT_TRUE(person::ClickRightmostText(session, "Закрыть"));
    bool linked = false;
    session.WaitForBoxes([&linked](const person::UiBoxes& b) {
      for (const person::UiBox& x : b.boxes)
        if (x.name == "Title" && x.path.find("SensorSubscriberPanel") != std::string::npos && x.text == "Лампа RGB") linked = true;
      return linked;
    }, 30s);
    session.Screenshot(session.WorkDir() / "relay-listener.png");
    ASSERT_TRUE(linked) << "the lamp's listener item under the relay's channel\n" << session.Log();
  }

  ASSERT_TRUE(person::ClickNamed(session, "SensorsButton")) << "the toolbar offers «Датчики»";
  // The content comes from the server, and so do the groups' titles: the relay's own is «Свет».
  const auto filterShows = [](const person::UiBoxes& b, const std::string& title) {
    for (const person::UiBox* t : b.Texts())
      if (t->text == title && t->path.find("SensorsFilterItems") != std::string::npos && !t->Seen().Empty()) return true;
    return false;
  };
  const person::UiBoxes filter =
      session.WaitForBoxes([&](const person::UiBoxes& b) { return filterShows(b, "Освещение"); }, 30s);
  EXPECT_TRUE(filterShows(filter, "Освещение")) << "the lighting group titled from the server's Configs/SmartHome.json";
  EXPECT_FALSE(filterShows(filter, "Свет"));
  ASSERT_TRUE(ClickShownNamed(session, "CompilationButton", "SensorsPanel")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Подбор оборудования", 20s));
  ASSERT_TRUE(ClickShownNamed(session, "Compile", "SensorsCompilationPanel"));
  // The demo company's devices are wireless and it sells no wired modules: the panel says so.
  const person::UiBoxes compiled = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* names = ShownNamed(b, "DevicesNames", "SensorsCompilationPanel");
    return names && !names->text.empty();
  }, 30s);
  session.Screenshot(session.WorkDir() / "compilation.png");
  const person::UiBox* names = ShownNamed(compiled, "DevicesNames", "SensorsCompilationPanel");
  ASSERT_NE(names, nullptr) << "«Подобрать» tells its result\n" << session.Log();
  EXPECT_TRUE(names->text.find("Стоимость: ") != std::string::npos ||
              names->text.find("Подходящее оборудование не найдено") != std::string::npos)
      << names->text;
  ASSERT_TRUE(ClickShownNamed(session, "Close", "SensorsCompilationPanel"));

  // «Экспорт»: the file in the data folder, and the plan tables.
  const std::filesystem::path exported = session.DataDir() / "Json" / "SensorsExport.json";
  ASSERT_TRUE(ClickShownNamed(session, "ExportSensorsButton", "SensorsPanel"));
  ASSERT_TRUE(person::WaitUntil([&] { return std::filesystem::exists(exported); }, 30s)) << session.Log();
  person::WaitUntil([&] { return nlohmann::json::accept(person::ReadWholeFile(exported)); }, 10s);
  const nlohmann::json devices = nlohmann::json::parse(person::ReadWholeFile(exported), nullptr, false);
  ASSERT_TRUE(devices.is_array()) << person::ReadWholeFile(exported);
  EXPECT_EQ(devices.size(), 3u) << "the relay, the leak sensor and the lamp";
  ASSERT_TRUE(session.WaitForText("Местоположение датчиков", 30s)) << session.Log();
  EXPECT_TRUE(session.WaitForText("Список датчиков", 10s));
  {
    // «Иконка»: each device's picture over its ground, not an empty cell.
    const person::UiBoxes tables = session.WaitForBoxes([](const person::UiBoxes& b) {
      return ShownNamed(b, "Picture", "Местоположение датчиков") != nullptr;
    }, 20s);
    const person::Image shot = session.Screenshot(session.WorkDir() / "plan-tables.png");
    int pictures = 0;
    for (const person::UiBox& b : tables.boxes)
      if (b.name == "Picture" && !b.Seen().Empty() && b.path.find("Местоположение датчиков") != std::string::npos) {
        ++pictures;
        ASSERT_FALSE(shot.Empty());
        const std::uint8_t* px = shot.At(b.Seen().CenterX(), b.Seen().CenterY());
        EXPECT_TRUE(px[0] < 200 || px[1] < 200 || px[2] < 200)
            << "the picture is drawn: " << int(px[0]) << "," << int(px[1]) << "," << int(px[2]);
      }
    EXPECT_EQ(pictures, 3) << "one picture per device in «Местоположение датчиков»\n" << session.Log();
    // «Список каналов»: the relay's first channel names the lamp that listens to it, and its
    // second channel's line is drawn under it, inside the table.
    const person::UiBox* channels = nullptr;
    for (const person::UiBox* t : tables.Texts())
      if (t->text.find("Канал 1: Лампа RGB, ") != std::string::npos) channels = t;
    ASSERT_NE(channels, nullptr) << "the relay's channel lists its listener";
    EXPECT_NE(channels->text.find("Канал 2"), std::string::npos) << channels->text;
    EXPECT_FALSE(channels->textCut) << "every channel's line is shown: " << channels->Seen();
    EXPECT_GE(channels->Seen().h, 26) << "two lines";
    // The row under the relay's starts below the relay's lines.
    const person::UiBox* locations = tables.FindText("Местоположение датчиков", true);
    ASSERT_NE(locations, nullptr);
    EXPECT_GE(locations->Seen().y, channels->Seen().Bottom()) << channels->Seen() << " " << locations->Seen();
    const person::UiBox* relayName = nullptr;
    for (const person::UiBox* t : tables.Texts())
      if (t->text == "Умное реле" && t->path.find("Список датчиков") != std::string::npos && !t->Seen().Empty()) relayName = t;
    ASSERT_NE(relayName, nullptr) << "the relay's name in «Список датчиков»";
    EXPECT_LT(std::abs(relayName->Seen().CenterY() - channels->Seen().CenterY()), 6)
        << "the row's cells stand as high as the row: " << relayName->Seen() << " " << channels->Seen();
  }
  const std::filesystem::path workbook = session.DataDir() / "Estimate" / "Смета.xlsx";
  ASSERT_TRUE(ClickShownNamed(session, "Excel", "ExportButtons")) << "the plan tables' «Excel»";
  ASSERT_TRUE(person::WaitUntil([&] { return person::ReadWholeFile(workbook).size() > 100; }, 60s)) << session.Log();
  const auto cells = testing_support::SheetCells(person::ReadWholeFile(workbook));
  ASSERT_TRUE(cells.count("A1")) << "the estimate server made the workbook";
  EXPECT_EQ(cells.at("A1"), "Список датчиков");
  bool locations = false;
  for (const auto& [cell, value] : cells) locations = locations || value == "Местоположение датчиков";
  EXPECT_TRUE(locations) << "both tables";
  session.Key("Escape");
  session.WaitFrames(10);

  // «На сервер»: the pricing service's answer is told.
  // The message is watched from the click on: a loaded machine may see it late.
  ASSERT_TRUE(ClickShownNamed(session, "ExportSensorsServerButton", "SensorsPanel"));
  bool told = false;
  session.WaitForBoxes([&](const person::UiBoxes& b) {
    told = told || b.FindText("Цены оборудования получены: 3", true) != nullptr;
    return told;
  }, 30s);
  EXPECT_TRUE(told) << session.Log();
  session.Screenshot(session.WorkDir() / "prices.png");
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace

namespace {

// A wired leak sensor dropped in the room: «Подобрать» finds the DIN-rail module its input line
// needs and the controller that module needs, and tells their cost.
TEST(SmartHomeEquipmentPersonTest, AWiredSensorIsServedByTheCompiledDinModuleAndController) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Умный дом", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  // The card's title shows the name's first line until the pointer is over it.
  ASSERT_TRUE(session.WaitForText("Протечка", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  session.Screenshot(session.WorkDir() / "smart-home-catalog.png");
  ASSERT_TRUE(person::DragCardByCaption(session, "Протечка", 640, 420));
  session.WaitFrames(30);

  ASSERT_TRUE(person::ClickNamed(session, "SensorsButton")) << "the toolbar offers «Датчики»";
  ASSERT_TRUE(ClickShownNamed(session, "CompilationButton", "SensorsPanel")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Подбор оборудования", 20s));
  ASSERT_TRUE(ClickShownNamed(session, "Compile", "SensorsCompilationPanel"));
  const person::UiBoxes compiled = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* names = ShownNamed(b, "DevicesNames", "SensorsCompilationPanel");
    return names && names->text.find("Стоимость: ") != std::string::npos;
  }, 30s);
  session.Screenshot(session.WorkDir() / "compilation-wired.png");
  const person::UiBox* names = ShownNamed(compiled, "DevicesNames", "SensorsCompilationPanel");
  ASSERT_NE(names, nullptr) << session.Log();
  EXPECT_NE(names->text.find("Релейный модуль DIN"), std::string::npos) << names->text;
  EXPECT_NE(names->text.find("Контроллер DIN"), std::string::npos) << names->text;
  EXPECT_NE(names->text.find("Стоимость: 13580"), std::string::npos) << names->text;
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

// Beside the compilation panel, «Список модулей»: «Показать модули» lists the modules of the best
// set for a wired leak sensor, one a line, without their cost; the panel closes with the
// compilation panel.
TEST(SmartHomeEquipmentPersonTest, TheModulesListBesideTheCompilationNamesTheBestSetWithoutItsCost) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  person::ServedDemoServer demo;
  std::string error;
  ASSERT_TRUE(demo.Start(error)) << error;
  person::PersonSession session(demo.Session());
  ASSERT_TRUE(session.Start(error)) << error;
  ASSERT_TRUE(session.WaitForText("Умный дом", 120s)) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Протечка", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  ASSERT_TRUE(person::DragCardByCaption(session, "Протечка", 640, 420));
  session.WaitFrames(30);

  ASSERT_TRUE(person::ClickNamed(session, "SensorsButton")) << "the toolbar offers «Датчики»";
  ASSERT_TRUE(ClickShownNamed(session, "CompilationButton", "SensorsPanel")) << session.Log();
  ASSERT_TRUE(session.WaitForText("Список модулей", 20s)) << session.Log();
  const person::UiBoxes opened = session.Boxes();
  const person::UiBox* plain = opened.FindName("SensorsCompialtionPanel");
  const person::UiBox* compilation = opened.FindName("SensorsCompilationPanel");
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(compilation, nullptr);
  EXPECT_FALSE(plain->Seen().Overlaps(compilation->Seen())) << "beside the compilation panel";
  EXPECT_GE(plain->Seen().x, 0) << "inside the window";
  ASSERT_TRUE(ClickShownNamed(session, "ShowModules", "SensorsCompialtionPanel"));
  const person::UiBoxes listed = session.WaitForBoxes([](const person::UiBoxes& b) {
    const person::UiBox* names = ShownNamed(b, "SolutionList", "SensorsCompialtionPanel");
    return names && !names->text.empty();
  }, 30s);
  session.Screenshot(session.WorkDir() / "modules-list.png");
  const person::UiBox* names = ShownNamed(listed, "SolutionList", "SensorsCompialtionPanel");
  ASSERT_NE(names, nullptr) << session.Log();
  EXPECT_NE(names->text.find("Релейный модуль DIN\n"), std::string::npos) << names->text;
  EXPECT_NE(names->text.find("Контроллер DIN\n"), std::string::npos) << names->text;
  EXPECT_EQ(names->text.find("Стоимость"), std::string::npos) << "no cost: " << names->text;
  EXPECT_FALSE(names->textCut) << names->text;
  ASSERT_TRUE(ClickShownNamed(session, "Close", "SensorsCompilationPanel"));
  const person::UiBoxes closed =
      session.WaitForBoxes([](const person::UiBoxes& b) { return !ShownNamed(b, "SolutionList", "SensorsCompialtionPanel"); }, 10s);
  EXPECT_EQ(ShownNamed(closed, "SolutionList", "SensorsCompialtionPanel"), nullptr) << "closed with the compilation panel";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
