// The company logo of the main screen: the fitting steps (a logo that fits keeps its native size,
// one twice as wide as the panel ends at half, one more than 2.3 times as large stays larger), a
// whole image made a sprite, an inactive controller showing nothing, the change-company button,
// and which addresses a click opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/UtilsUrls.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "prices/CompanyLogoController.h"
#include "prices/CompanyLogoView.h"
#include "prices/PricesInstaller.h"
#include "tests/support/LogCapture.h"

namespace DuduverudIzeriv {
namespace {

// Builds the company logo under a canvas and checks what the controller makes the view show. The
// constructor creates the controller, takes the view from it and steps two frames, so a test
// starts with the scene already running. Tests hand a sprite or a texture to the controller, step
// a few frames and read the size, the sprite or the button state from the view. The address check
// at the end is a static call and needs no scene.
class CompanyLogoTest : public ::testing::Test {
 protected:
  CompanyLogoTest() {
    canvas = &engine::ui::CreateUIObject("PricesCanvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    controller = &CreateCompanyLogo(*canvas);
    view = controller->companyLogoView.Get();
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }
  // The fixture owns the texture and the sprite gets a handle to it. The textures are held by
  // pointer, so they stay in place when the vector grows.
  std::shared_ptr<engine::ui::Sprite> Logo(float w, float h) {
    textures.push_back(std::make_unique<engine::Texture2D>(static_cast<int>(w), static_cast<int>(h)));
    return engine::ui::Sprite::Create(engine::Handle<engine::Object>(textures.back().get()), {w, h}, {0, 0, w, h});
  }
  engine::Vector2 LogoSize() const { return engine::ui::RectTransform::Of(view->companyLogo->GetSceneObject())->GetSizeDelta(); }

  engine::World world;
  testing_support::LogCapture log;
  std::vector<std::unique_ptr<engine::Texture2D>> textures;
  engine::SceneObject* canvas = nullptr;
  CompanyLogoController* controller = nullptr;
  CompanyLogoView* view = nullptr;
};

TEST_F(CompanyLogoTest, TheLogoShrinksInStepsOfItsNativeSizeUntilItFits) {
  ASSERT_NE(view, nullptr);
  // The sizes in the table are worked out for a panel of 200 x 80; another panel size must stop
  // the test here.
  ASSERT_EQ(kCompanyLogoPanel.x, 200.0f);
  ASSERT_EQ(kCompanyLogoPanel.y, 80.0f);
  struct Case {
    engine::Vector2 native, fitted;
  };
  const Case cases[] = {
      {{150, 60}, {150, 60}},             // fits at its native size
      {{300, 60}, {200, 40}},             // two thirds
      {{400, 100}, {200, 50}},            // twice as wide: one half
      {{500, 200}, {500 / 2.3f, 200 / 2.3f}},  // more than 2.3 times as large: still larger than the panel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.native.x) + " x " + std::to_string(c.native.y));
    // One view serves the whole table, so a logo must be fitted from its own native size and not
    // from the size the previous one ended with.
    controller->SetCompanyIcon(Logo(c.native.x, c.native.y));
    Frames(5);
    EXPECT_NEAR(LogoSize().x, c.fitted.x, 0.01f);
    EXPECT_NEAR(LogoSize().y, c.fitted.y, 0.01f);
  }
}

TEST_F(CompanyLogoTest, AWholeImageBecomesTheSpriteAndAnInactiveControllerShowsNothing) {
  engine::Texture2D image(120, 40);
  controller->SetCompanyIcon(&image);
  Frames(3);
  const std::shared_ptr<engine::ui::Sprite>& sprite = view->companyLogo->GetSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->GetRect().width, 120.0f);
  EXPECT_EQ(sprite->GetRect().height, 40.0f);
  EXPECT_EQ(sprite->GetPivot().x, 0.0f);
  EXPECT_EQ(sprite->GetPivot().y, 0.0f);
  // 120 x 40 lies within the 200 x 80 panel, so the width stays native.
  EXPECT_NEAR(LogoSize().x, 120.0f, 0.01f);

  controller->GetSceneObject().SetActive(false);
  controller->SetCompanyIcon(Logo(50, 20));
  Frames(3);
  EXPECT_EQ(view->companyLogo->GetSprite(), sprite);
  // The cast picks the overload for a plain object, as a bare nullptr would also convert to a
  // shared pointer to a sprite.
  controller->SetCompanyIcon(static_cast<engine::Object*>(nullptr));
}

TEST_F(CompanyLogoTest, TheChangeCompanyButtonFollowsTheConfiguration) {
  ASSERT_TRUE(view->changeCompanyButton.Exists());
  EXPECT_FALSE(view->changeCompanyButton->ActiveSelf());
  controller->SetActiveChangeCatalogButton(true);
  EXPECT_TRUE(view->changeCompanyButton->ActiveSelf());
  controller->SetActiveChangeCatalogButton(false);
  EXPECT_FALSE(view->changeCompanyButton->ActiveSelf());
}

TEST(CompanyLogoUrl, OnlyAnHttpOrHttpsAddressIsOpened) {
  testing_support::LogCapture log;
  std::vector<std::string> opened;
  // The opener is static and this one refers to a local vector, so it has to be taken out again
  // before the test ends.
  UtilsUrls::urlOpener = [&](const std::string& url) { opened.push_back(url); };
  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {{"", false},
                        {"https://company.example/", true},
                        {"HTTP://company.example", true},
                        {"https://", false},
                        {"file:///etc/passwd", false},
                        {"javascript:alert(1)", false},
                        {"ftp://company.example", false},
                        {"https://company.example/a b", false},
                        {"company.example", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    EXPECT_EQ(CompanyLogoController::OpenCompanyUrl(c.url), c.opens);
    EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
  }
  UtilsUrls::urlOpener = nullptr;
}

}  // namespace
}  // namespace DuduverudIzeriv
