/*
 * Checks that the company card fills its labels and logo from the configuration the loader holds,
 * and that OpenUrl opens a mail link. The fixture builds a loader and an inactive card wired to
 * seven text labels, steps the world once, and replaces the global URL opener with one that
 * records. Tests put data on the loader or the labels, call the card, then read back the labels or
 * the recorded URLs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/CatalogLoader.h"
#include "core/shell/FactoryInformationForm.h"
#include "core/utils/Utils.h"
#include "engine/core/JsonUtility.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;

class CompanyCard : public ::testing::Test {
 protected:
  CompanyCard() {
    // The hook is global and its lambda holds this, so the destructor must clear it; otherwise a
    // later call would write into a destroyed fixture.
    Utils::urlOpener = [this](const std::string& url) { opened.push_back(url); };
    loader = SceneObject::Create("CatalogLoader")->AddComponent<CatalogLoader>();
    SceneObject* cardObject = SceneObject::Create("Card");
    card = cardObject->AddComponent<FactoryInformationForm>();
    card->icon = SceneObject::Create("Logo")->AddComponent<engine::ui::Image>();
    // The list holds pointers to the card's handles, so assigning through label gives each handle
    // its own Text.
    for (auto* label : {&card->name, &card->url, &card->phone, &card->email, &card->fullAdress, &card->description,
                        &card->activity})
      *label = SceneObject::Create("Label")->AddComponent<engine::ui::Text>();
    // A marker text: if Show wrote even an empty string here, the later comparison would fail.
    card->activity.Get()->SetText("мебель");
    // Starting inactive lets the tests prove that Show itself activates the card.
    cardObject->SetActive(false);
    world.Step(0.02f);
  }
  ~CompanyCard() override { Utils::urlOpener = nullptr; }
  static std::string Label(const engine::Handle<engine::ui::Text>& label) { return label.Get()->GetText(); }

  engine::World world;
  CatalogLoader* loader = nullptr;
  FactoryInformationForm* card = nullptr;
  std::vector<std::string> opened;
};

// mainConfig stays unset here, so the expected values can only come from companyConfig.
TEST_F(CompanyCard, ShowFillsTheCardFromTheCompanyConfiguration) {
  loader->companyConfig = std::make_shared<CompanyConfig>(engine::JsonUtility::FromJson<CompanyConfig>(
      R"({"companyConfig":{"companyName":"Мебель Плюс","companyUrl":"https://mebel.example","phone":"+7 900 000-00-00",
         "companyEmail":"info@mebel.example","address":"Москва, ул. Ленина, 1","description":"Кухни на заказ"}})"));
  engine::Texture2D* logo = engine::Texture2D::Create(8, 8);
  loader->companyLogo = engine::ui::Sprite::Create(logo, {8, 8}, {0, 0, 8, 8});

  card->Show();
  EXPECT_TRUE(card->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Label(card->name), "Мебель Плюс");
  EXPECT_EQ(Label(card->url), "https://mebel.example");
  EXPECT_EQ(Label(card->phone), "+7 900 000-00-00");
  EXPECT_EQ(Label(card->email), "info@mebel.example");
  EXPECT_EQ(Label(card->fullAdress), "Москва, ул. Ленина, 1");
  EXPECT_EQ(Label(card->description), "Кухни на заказ");
  EXPECT_EQ(Label(card->activity), "мебель");  // never filled
  EXPECT_EQ(card->icon.Get()->GetSprite(), loader->companyLogo);

  card->Hide();
  EXPECT_FALSE(card->GetSceneObject().ActiveSelf());
}

// The configuration the catalogs load brought is the one in force: the card shows it, not the
// build's own asset.
TEST_F(CompanyCard, TheLoadedConfigurationWinsOverTheBuildsAsset) {
  loader->companyConfig = std::make_shared<CompanyConfig>(engine::JsonUtility::FromJson<CompanyConfig>(
      R"({"companyConfig":{"companyName":"Сборка","phone":"+7 000"}})"));
  // Name and phone differ between the two sources, so each expectation tells which one was read.
  MainConfig loaded;
  loaded.companyName = "Загруженная фабрика";
  loaded.phone = "+7 495 111-22-33";
  loader->mainConfig = loaded;
  card->Show();
  EXPECT_EQ(Label(card->name), "Загруженная фабрика");
  EXPECT_EQ(Label(card->phone), "+7 495 111-22-33");
}

TEST_F(CompanyCard, OpenUrlOpensTheEmailLabelAsAMailLink) {
  // A bare address gains the mailto: prefix, a prefixed one is not prefixed twice, and an empty
  // label opens nothing.
  struct Case {
    const char* label;
    std::vector<std::string> opened;
  } cases[] = {
      {"info@mebel.example", {"mailto:info@mebel.example"}},
      {"mailto:sales@mebel.example", {"mailto:sales@mebel.example"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    opened.clear();
    // The web label is filled in each case, yet no expected list contains it: the email label
    // decides.
    card->url.Get()->SetText("https://mebel.example");
    card->email.Get()->SetText(c.label);
    card->OpenUrl();
    EXPECT_EQ(opened, c.opened);
  }
}

TEST_F(CompanyCard, WithoutAConfigurationTheLabelsStayAndAWarningIsLogged) {
  testing_support::LogCapture log;
  card->name.Get()->SetText("—");
  card->Show();
  EXPECT_TRUE(card->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Label(card->name), "—");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, "no company configuration"));
}

}  // namespace
