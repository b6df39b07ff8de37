// The appliances of «Умный дом» as a person meets them: an air conditioner, a socket and a wall
// switch set down from the catalog; each, selected, shows the smart-home section of its side panel,
// whose «Добавить устройство» offers only the devices that can drive it (the one-channel relay for
// the conditioner and the socket, the smart switch for the wall switch; the relay of two channels
// for none); the device picked is set down
// and attached, the section names it, and the project keeps the link when it is saved.
#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace person_smart_home_appliances_file {

using namespace std::chrono_literals;

struct Appliance {
  const char* name;
  int x, y;  // where it is set down: on the far wall, on the left wall near the eye
  const char* driver;  // the device offered to drive it
  const char* other;   // a device that cannot drive it
};

constexpr Appliance kAppliances[] = {
    {"Кондиционер", 640, 190, "Одноканальное реле", "Умный выключатель"},
    {"Розетка", 420, 325, "Одноканальное реле", "Умный выключатель"},
    {"Выключатель", 470, 280, "Умный выключатель", "Одноканальное реле"},
};

// The shown texts of the alternatives panel: the devices offered.
std::vector<const person::UiBox*> Offered(const person::UiBoxes& boxes) {
  std::vector<const person::UiBox*> out;
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find("AlternativesPanel") != std::string::npos && !t->text.empty() && !t->Seen().Empty())
      out.push_back(t);
  return out;
}

const person::UiBox* OfferedNamed(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox* t : Offered(boxes))
    if (t->text == name) return t;
  return nullptr;
}

std::string OfferedTexts(const person::UiBoxes& boxes) {
  std::string out;
  for (const person::UiBox* t : Offered(boxes)) out += "'" + t->text + "' ";
  return out;
}

// The shown box named `name` inside the furniture's smart-home section of the side panel.
const person::UiBox* SectionBox(const person::UiBoxes& boxes, const std::string& name) {
  for (const person::UiBox& b : boxes.boxes)
    if (b.name == name && b.path.find("FurnitureSensorMenu") != std::string::npos && !b.Seen().Empty()) return &b;
  return nullptr;
}

// The side panel's title (the selected piece's name), line breaks read as spaces.
std::string Title(const person::UiBoxes& boxes) {
  for (const person::UiBox* t : boxes.Texts())
    if (t->path.find("DescriptionMenu/Title") != std::string::npos && !t->Seen().Empty()) {
      std::string name = t->text;
      for (char& c : name)
        if (c == '\n') c = ' ';
      return name;
    }
  return {};
}

TEST(SmartHomeAppliancesPersonTest, EachApplianceIsOfferedTheDevicesThatDriveItAndKeepsThePickedOne) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Умный дом")) << session.Log();
  ASSERT_TRUE(session.ClickText("Умный дом"));
  ASSERT_TRUE(session.WaitForText("Датчик движения", 90s)) << session.Log();
  person::PersonSession::Wait(2s);
  // The appliances' cards come after the sofa's.
  for (const Appliance& a : kAppliances) {
    SCOPED_TRACE(a.name);
    // The cards show again after the last drop before the list is scrolled.
    session.WaitForBoxes(
        [](const person::UiBoxes& b) {
          for (const person::UiBox* t : b.Texts())
            if (t->path.find("/Cards/") != std::string::npos && !t->Seen().Empty()) return true;
          return false;
        },
        30s);
    const bool card = person::ScrollToCard(session, a.name);
    session.Screenshot(session.WorkDir() / (std::string(a.name) + "-card.png"));
    ASSERT_TRUE(card) << "the card\n" << session.Log();
    ASSERT_TRUE(person::DragCardByCaption(session, a.name, a.x, a.y));
    session.WaitFrames(30);
  }
  session.Screenshot(session.WorkDir() / "appliances-dropped.png");

  for (const Appliance& a : kAppliances) {
    SCOPED_TRACE(a.name);
    // A click on the piece opens its ring, whose «Редактировать» opens its side panel.
    session.Click(a.x, a.y);
    ASSERT_TRUE(session.WaitForText("Редактировать", 30s)) << session.Log();
    ASSERT_TRUE(person::ClickNamed(session, "SettingsButton"));
    person::UiBoxes boxes = session.WaitForBoxes(
        [&a](const person::UiBoxes& b) { return Title(b) == a.name && b.FindText("Добавить устройство", true); }, 60s);
    session.Screenshot(session.WorkDir() / (std::string(a.name) + "-section.png"));
    ASSERT_EQ(Title(boxes), a.name) << session.Log();
    ASSERT_NE(boxes.FindText("Добавить устройство", true), nullptr) << "the piece's smart-home section\n" << session.Log();
    EXPECT_EQ(boxes.FindText("Убрать устройство", true), nullptr);
    EXPECT_NE(SectionBox(boxes, "ChannelDropdown"), nullptr) << "a channel of its own on a controller";

    // The devices that can drive it, and no other.
    ASSERT_TRUE(session.ClickText("Добавить устройство"));
    boxes = session.WaitForBoxes([&a](const person::UiBoxes& b) { return OfferedNamed(b, a.driver) != nullptr; }, 30s);
    session.Screenshot(session.WorkDir() / (std::string(a.name) + "-offered.png"));
    const person::UiBox* driver = OfferedNamed(boxes, a.driver);
    ASSERT_NE(driver, nullptr) << OfferedTexts(boxes) << "\n" << session.Log();
    EXPECT_EQ(OfferedNamed(boxes, a.other), nullptr) << OfferedTexts(boxes);
    EXPECT_EQ(OfferedNamed(boxes, "Датчик протечки"), nullptr) << "a leak sensor drives nothing: " << OfferedTexts(boxes);
    EXPECT_EQ(OfferedNamed(boxes, "Умное реле"), nullptr) << "two channels drive no single piece: " << OfferedTexts(boxes);
    session.Click(driver->Seen().CenterX(), driver->Seen().CenterY());
    boxes = session.WaitForBoxes(
        [](const person::UiBoxes& b) {
          return b.FindText("Убрать устройство", true) != nullptr && SectionBox(b, "AttachedSensorName") != nullptr;
        },
        60s);
    session.Screenshot(session.WorkDir() / (std::string(a.name) + "-attached.png"));
    const person::UiBox* attached = SectionBox(boxes, "AttachedSensorName");
    ASSERT_NE(attached, nullptr) << "the attached device is named\n" << session.Log();
    EXPECT_EQ(attached->text.rfind(a.driver, 0), 0u) << attached->text;
    EXPECT_EQ(boxes.FindText("Добавить устройство", true), nullptr);
  }

  // The saved project holds each appliance with the id of the device that drives it.
  ASSERT_TRUE(person::SaveProjectAs(session, "Tekhnika")) << session.Log();
  EXPECT_FALSE(session.LogContains("[exception]")) << session.Log();
  EXPECT_EQ(session.Stop(), 0) << session.Log();
  // The stored project (its record's text escaped inside the store) names three devices the
  // pieces are linked to.
  std::set<std::string> drivers;
  const std::regex link(R"re(attachedSensorId\\?"\s*:\s*\\?"([^"\\]+))re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path()))
    if (entry.is_regular_file())
      if (std::optional<std::string> text = person::ReadFileIfAny(entry.path()); text)
        for (auto it = std::sregex_iterator(text->begin(), text->end(), link); it != std::sregex_iterator(); ++it)
          drivers.insert((*it)[1].str());
  const int linked = static_cast<int>(drivers.size());
  EXPECT_EQ(linked, 3) << "each appliance keeps the device that drives it";
}

}  // namespace person_smart_home_appliances_file
