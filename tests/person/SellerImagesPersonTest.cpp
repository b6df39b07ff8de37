// The seller page's icon and banner as a person sets them: «Смета» → «Настройки экспорта» →
// «Продавец», the image's load button, the picture's path typed into the open dialog, the picture
// shown in its view and kept in the data folder; the delete button empties the view again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/person/PersonSession.h"
#include "tests/person/PersonSteps.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Clicks the caption until `shown` is on the screen (a click taken while a window still opens
// is given again, as a person would); false when it never shows.
bool ClickUntilShown(person::PersonSession& session, const std::string& caption, const std::string& shown) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!session.ClickText(caption)) return false;
    if (session.WaitForText(shown, 10s)) return true;
  }
  return false;
}

// «Смета» → «Настройки экспорта» → «Продавец»: true once the page's image buttons show.
bool OpenSellerPage(person::PersonSession& session) {
  return ClickUntilShown(session, "Смета", "Настройки экспорта") &&
         ClickUntilShown(session, "Настройки экспорта", "Продавец") &&
         ClickUntilShown(session, "Продавец", "Загрузить логотип") && session.WaitForText("Загрузить баннер", 10s);
}

struct Rgb {
  int r, g, b;
};

// The colour at the middle of the named image view in a new screenshot (none: -1s).
Rgb ViewColour(person::PersonSession& session, const std::string& view, const fs::path& shot = {}) {
  const person::UiBoxes boxes = session.Boxes();
  const person::UiBox* box = boxes.FindName(view);
  if (!box || box->Seen().Empty()) return {-1, -1, -1};
  const person::Image image = session.Screenshot(shot);
  if (image.Empty()) return {-1, -1, -1};
  const std::uint8_t* p = image.At(box->Seen().CenterX(), box->Seen().CenterY());
  return {p[0], p[1], p[2]};
}

// The empty view: a pale grey field.
bool IsPale(Rgb c) { return c.r > 190 && c.g > 190 && c.b > 190 && std::abs(c.r - c.b) < 30; }

TEST(SellerImagesPersonTest, TheIconAndTheBannerAreChosenInTheOpenDialogShownAndDeleted) {
  PERSON_SESSION_OR_SKIP(session);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  struct Case {
    const char* load;
    const char* remove;
    const char* dialog;
    const char* view;
    const char* file;
    const char* colour;                // the picture's, for ImageMagick
    bool (*shows)(Rgb);                // that colour read back from the screen
    const char* kept;                  // the copy in the data folder
  };
  const Case cases[] = {
      {"Загрузить логотип", "Удалить логотип", "Логотип компании", "CompanyIconView", "logo.png", "#e63319",
       [](Rgb c) { return c.r > 180 && c.g < 110 && c.b < 100; }, "company_icon.png"},
      {"Загрузить баннер", "Удалить баннер", "Баннер", "BannerView", "banner.png", "#1f4fd8",
       [](Rgb c) { return c.b > 170 && c.r < 90 && c.g < 130; }, "banner.png"},
  };

  ASSERT_TRUE(OpenSellerPage(session)) << session.Log();
  session.Screenshot(session.WorkDir() / "seller-page.png");
  {
    // The views and their buttons stand inside the settings window, nothing drawn over another.
    const person::UiBoxes page = session.Boxes();
    const person::UiBox* settings = page.FindName("EstimateExportSettings");
    ASSERT_NE(settings, nullptr);
    for (const char* name : {"CompanyIconViewFrame", "BannerViewFrame", "Загрузить логотип", "Удалить логотип",
                             "Загрузить баннер", "Удалить баннер"}) {
      const person::UiBox* box = page.FindName(name) ? page.FindName(name) : page.FindText(name, true);
      ASSERT_NE(box, nullptr) << name;
      EXPECT_TRUE(box->Seen().Inside(settings->Seen())) << person::Describe(*box);
    }
    for (const person::Overlap& o : person::Covered(page))
      EXPECT_FALSE(o.a->Within(*settings)) << person::Describe(*o.a) << "\n  under " << person::Describe(*o.b);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    EXPECT_TRUE(IsPale(ViewColour(session, c.view))) << "the view stands empty before a picture is chosen";
    const fs::path picture = session.WorkDir() / c.file;
    ASSERT_EQ(std::system(("convert -size 240x160 xc:'" + std::string(c.colour) + "' '" + picture.string() + "'").c_str()),
              0);

    ASSERT_TRUE(session.ClickText(c.load));
    ASSERT_TRUE(person::ChooseInFileDialog(session, c.dialog, picture, false,
                                           session.WorkDir() / (std::string(c.view) + "-dialog.png")))
        << session.Log();
    EXPECT_TRUE(person::WaitUntil([&] { return c.shows(ViewColour(session, c.view)); }, 30s))
        << "the chosen picture shows in its view";
    ViewColour(session, c.view, session.WorkDir() / (std::string(c.view) + "-chosen.png"));
    {
      // A picture half as wide again as high keeps its proportions inside the view's frame.
      const person::UiBoxes shown = session.Boxes();
      const person::UiBox* view = shown.FindName(c.view);
      const person::UiBox* frame = shown.FindName(std::string(c.view) + "Frame");
      ASSERT_TRUE(view && frame);
      EXPECT_NEAR(static_cast<double>(view->Seen().w) / view->Seen().h, 1.5, 0.1);
      EXPECT_TRUE(view->Seen().Inside(frame->Seen()));
      EXPECT_GE(std::max(view->Seen().w - frame->Seen().w, view->Seen().h - frame->Seen().h), -3)
          << "the picture fills its frame along one side";
    }
    EXPECT_TRUE(fs::exists(session.DataDir() / "CompanyIcons" / c.kept)) << "the picture is kept for the estimates";
    EXPECT_FALSE(session.LogContains("cannot be used")) << session.Log();

    ASSERT_TRUE(session.ClickText(c.remove));
    EXPECT_TRUE(person::WaitUntil([&] { return IsPale(ViewColour(session, c.view)); }, 30s))
        << "the delete button empties the view";
    ViewColour(session, c.view, session.WorkDir() / (std::string(c.view) + "-deleted.png"));
  }
}

// The chosen icon is kept for the estimates: the program started again on the same data folder
// shows it on the seller page.
TEST(SellerImagesPersonTest, AChosenIconIsShownAgainAfterARestart) {
  if (const std::string why = person::PersonSession::Unavailable(); !why.empty()) GTEST_SKIP() << why;
  testing_support::TempDir data;
  const auto red = [](Rgb c) { return c.r > 180 && c.g < 110 && c.b < 100; };
  {
    person::SessionOptions options;
    options.dataDir = data.Path();
    PERSON_SESSION_OR_SKIP(session, options);
    ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
    const fs::path picture = session.WorkDir() / "logo.png";
    ASSERT_EQ(std::system(("convert -size 64x64 xc:'#e63319' '" + picture.string() + "'").c_str()), 0);
    ASSERT_TRUE(OpenSellerPage(session)) << session.Log();
    ASSERT_TRUE(session.ClickText("Загрузить логотип"));
    ASSERT_TRUE(person::ChooseInFileDialog(session, "Логотип компании", picture, false, session.WorkDir() / "dialog.png"))
        << session.Log();
    ASSERT_TRUE(person::WaitUntil([&] { return red(ViewColour(session, "CompanyIconView")); }, 30s));
    // Its exit code is not read: once the desktop's dialog has opened, the leak checker of the
    // sanitizer build reports the font caches the toolkit keeps to the end (fontconfig's), and
    // the program then ends with its code. The second start, with no dialog, is checked.
    session.Stop();
  }
  person::SessionOptions options;
  options.dataDir = data.Path();
  PERSON_SESSION_OR_SKIP(session, options);
  ASSERT_TRUE(session.WaitForText("Гостиная")) << session.Log();
  ASSERT_TRUE(OpenSellerPage(session)) << session.Log();
  EXPECT_TRUE(person::WaitUntil([&] { return red(ViewColour(session, "CompanyIconView")); }, 30s))
      << "the kept icon on the seller page after the restart";
  ViewColour(session, "CompanyIconView", session.WorkDir() / "restarted.png");
  EXPECT_TRUE(IsPale(ViewColour(session, "BannerView"))) << "no banner was chosen";
  EXPECT_EQ(session.Stop(), 0) << session.Log();
}

}  // namespace
