// The seller page's icon and banner chosen in the desktop's open dialog: the right dialog, the
// image shown in its view, its copy kept and recorded; a cancel changes nothing; a file that is no
// picture is told; the delete buttons empty the view.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/dialogs/DialogManager.h"
#include "prices/export/EstimateExportConfig.h"
#include "prices/export/EstimateSellerUi.h"
#include "tests/support/CheckerPng.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StubFileDialogs.h"
#include "tests/support/TempDir.h"

namespace {

using namespace DuduverudIzeriv;
namespace fs = std::filesystem;
using engine::ui::DialogManager;

// Builds the seller page without its real scene: two image views, the page, the settings and the
// manager that links page and settings. File dialogs are answered by a stub, so a test first
// prepares the answer, then calls a pick method and steps some frames for the image to load.
class SellerImages : public ::testing::Test {
 protected:
  SellerImages() {
    engine::Settings::SetStore(nullptr);
    // Kept copies of chosen images go below this directory. The path is static, so the destructor
    // resets it.
    engine::Paths::SetPersistentDataPath(dir / "data");
    config = engine::SceneObject::Create("config")->AddComponent<EstimateExportConfig>();
    page = engine::SceneObject::Create("page")->AddComponent<EstimateSellerInfoUI>();
    page->companyIcon = engine::SceneObject::Create("icon")->AddComponent<engine::ui::RawImage>();
    page->bannerIcon = engine::SceneObject::Create("banner")->AddComponent<engine::ui::RawImage>();
    manager = engine::SceneObject::Create("manager")->AddComponent<EstimateExportConfigManager>();
    manager->estimateSellerInfoUI = page;
    manager->estimateExportConfig = config;
    Frames(2);
  }
  ~SellerImages() override { engine::Paths::SetPersistentDataPath({}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0f / 60.0f);
  }

  testing_support::TempDir dir;
  // Has to exist before the constructor's body creates scene objects. The component pointers
  // further down are plain ones into this world and own nothing.
  engine::World world;
  testing_support::LogCapture log;
  testsupport::StubFileDialogs dialogs;
  EstimateExportConfig* config = nullptr;
  EstimateSellerInfoUI* page = nullptr;
  EstimateExportConfigManager* manager = nullptr;
};

TEST_F(SellerImages, ChosenImagesAreShownKeptAndRecordedAndTheDeleteButtonsTakeThemAway) {
  const fs::path icon = dir / "Логотип.png";
  const fs::path banner = dir / "banner.png";
  ASSERT_TRUE(testing_support::WriteCheckerPng(icon, {1, 0, 0, 1}, {1, 1, 1, 1}));
  ASSERT_TRUE(testing_support::WriteCheckerPng(banner, {0, 0, 1, 1}, {1, 1, 1, 1}));

  // One row ties a pick method to the dialog title, the copy's file name, the view and the
  // settings member it must fill. Member pointers let the same steps run for icon and banner, so a
  // mix-up between the two fails in one of the rows.
  struct Case {
    void (EstimateSellerInfoUI::*pick)();
    fs::path file;
    const char* title;
    const char* kept;
    engine::ui::RawImage* view;
    std::string SellerInfo::*recorded;
  };
  const Case cases[] = {
      {&EstimateSellerInfoUI::PickCompanyIcon, icon, "Логотип компании", "company_icon.png", page->companyIcon.Get(),
       &SellerInfo::companyIconPath},
      {&EstimateSellerInfoUI::PickCompanyBanner, banner, "Баннер", "banner.png", page->bannerIcon.Get(),
       &SellerInfo::bannerPath},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The stub's answer has to be in place before the pick, which opens the dialog straight away.
    dialogs.Choose(c.file.string());
    // Called through a local pointer: GCC 12's vptr check of a member-function pointer call whose
    // object is the fixture's own member reads, for a non-virtual function, a stack slot it never
    // wrote, and calls the function on whatever that slot held.
    EstimateSellerInfoUI* const ui = page;
    (ui->*c.pick)();
    EXPECT_EQ(dialogs.Last().kind, FileDialogKind::Open);
    EXPECT_EQ(dialogs.Last().title, c.title);
    EXPECT_EQ(dialogs.Last().filters,
              (std::vector<FileDialogFilter>{{"Картинки (PNG, JPEG)", {"*.png", "*.jpg", "*.jpeg"}}}));
    // Loading ends in some later frame and the test has no event to wait for, so it allows four.
    Frames(4);
    EXPECT_TRUE(c.view->GetTexture().Exists()) << "the image is shown";
    EXPECT_EQ(c.view->GetTextureSize().x, 32);
    // The copy has a fixed name that does not depend on the chosen file: Логотип.png is kept as
    // company_icon.png. The recorded path uses forward slashes, hence the generic form in the
    // comparison.
    const fs::path kept = dir / "data" / "CompanyIcons" / c.kept;
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(config->sellerInfo.*c.recorded, kept.generic_string());
  }
  EXPECT_NE(config->sellerInfo.companyIconPath, config->sellerInfo.bannerPath) << "two copies, kept apart";

  // Deleting takes effect within the call, so no frame is stepped before the checks.
  page->DeleteBannerIcon();
  EXPECT_FALSE(page->bannerIcon->GetTexture().Exists());
  EXPECT_EQ(config->sellerInfo.bannerPath, "");
  page->DeleteCompanyIcon();
  EXPECT_FALSE(page->companyIcon->GetTexture().Exists());
  EXPECT_EQ(config->sellerInfo.companyIconPath, "");
}

TEST_F(SellerImages, ACancelKeepsTheImageAndAFileThatIsNoPictureIsTold) {
  const fs::path icon = dir / "icon.png";
  ASSERT_TRUE(testing_support::WriteCheckerPng(icon, {1, 0, 0, 1}, {1, 1, 1, 1}));
  dialogs.Choose(icon.string());
  page->PickCompanyIcon();
  Frames(4);
  const std::string recorded = config->sellerInfo.companyIconPath;
  // Must hold before going on: with an empty path the later comparisons would pass even if nothing
  // had ever been chosen.
  ASSERT_FALSE(recorded.empty());

  DialogManager::Instance().ClearToasts();
  dialogs.Cancel();
  page->PickCompanyIcon();
  Frames(4);
  EXPECT_EQ(config->sellerInfo.companyIconPath, recorded);
  EXPECT_TRUE(page->companyIcon->GetTexture().Exists());
  EXPECT_TRUE(DialogManager::Instance().Toasts().empty());

  // The file is named like a picture, so it is the content that fails to load. The second path
  // covers a file that does not exist.
  const fs::path text = dir / "notes.png";
  ASSERT_TRUE(engine::WriteFileAtomic(text, "not a picture"));
  for (const fs::path& bad : {text, dir / "missing.png"}) {
    SCOPED_TRACE(bad.string());
    dialogs.Choose(bad.string());
    page->PickCompanyBanner();
    Frames(4);
    ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
    EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, "Не удалось загрузить картинку");
    EXPECT_EQ(config->sellerInfo.bannerPath, "");
    // Empties the list so that the toast seen in the next turn comes from that turn's file.
    DialogManager::Instance().ClearToasts();
  }
  // A dialog that cannot be opened is reported within the call, unlike a bad picture, which is
  // noticed only on loading. The image chosen earlier stays recorded.
  dialogs.Refuse(FileDialogResult::Unavailable);
  page->PickCompanyIcon();
  ASSERT_NE(DialogManager::Instance().CurrentToast(), nullptr);
  EXPECT_EQ(DialogManager::Instance().CurrentToast()->text, kFileDialogUnavailableText);
  EXPECT_EQ(config->sellerInfo.companyIconPath, recorded);
}

// A view standing in a frame of its own takes the picture's proportions inside the frame (a logo
// is not stretched), and fills the frame again when the picture is deleted.
TEST_F(SellerImages, APictureKeepsItsProportionsInsideTheViewsFrame) {
  // The frame and the view both start at 72 by 72. The page must then work with the view put in
  // below, in place of the one from the constructor.
  engine::SceneObject& frame = engine::ui::CreateUIObject("frame", nullptr);
  engine::ui::RectTransform::Of(frame)->SetSizeDelta({72, 72});
  engine::SceneObject& view = engine::ui::CreateUIObject("view", &frame.GetTransform());
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(view);
  rect->SetSizeDelta({72, 72});
  page->companyIcon = view.AddComponent<engine::ui::RawImage>();

  struct Case {
    int width, height;
    engine::Vector2 shown;
  };
  // The picture is scaled by the smaller of the two ratios to the frame. For 48x32 these are 1.5
  // and 2.25, so 1.5 gives 72 by 48; for 20x40 they are 3.6 and 1.8, so 1.8 gives 36 by 72;
  // 300x300 shrinks to the full square.
  const Case cases[] = {{48, 32, {72, 48}}, {20, 40, {36, 72}}, {300, 300, {72, 72}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::Texture2D image(c.width, c.height, engine::TextureFormat::RGBA32, false);
    const std::vector<std::uint8_t> png = image.EncodeToPNG();
    const fs::path file = dir / ("picture-" + std::to_string(c.width) + ".png");
    // The length is passed along because PNG data contains zero bytes, at which a plain C string
    // would end.
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size())));
    dialogs.Choose(file.string());
    page->PickCompanyIcon();
    Frames(4);
    ASSERT_TRUE(page->companyIcon->GetTexture().Exists());
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, c.shown.x);
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, c.shown.y);
  }
  page->DeleteCompanyIcon();
  EXPECT_FALSE(page->companyIcon->GetTexture().Exists());
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().x, 72);
  EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 72);
}

}  // namespace
