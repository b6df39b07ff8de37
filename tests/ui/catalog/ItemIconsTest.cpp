/*
 * Runs the icon loading of catalog items in a small scene: a canvas, a 300 by 300 viewport and
 * list items moved in and out of it. A fake loader records requests and answers the byte fetch
 * itself, then leaves caching and retries to the real base class, so requests and downloads can be
 * counted apart. An item with a viewport reacts to a new position or a finished download when the
 * world steps, so the tests alternate moves, steps and checks. The tests at the end cover the
 * title fitter and the icon loader, which need the world but no textures.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/TexturesLoader.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/toolkit/icons/IItemTextSizeFitter.h"
#include "projects/IconLoader.h"
#include "ui/catalog/ItemSpriteLoader.h"
#include "ui/toolkit/icons/ItemTextSizeFitter.h"

namespace {

using namespace DuduverudIzeriv;
using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;

// Serves PNG images of the sizes it knows; every other address fails. Counts the downloads.
class FakeTexturesLoader : public TexturesLoader {
 public:
  // Keyed by bare file name; x and y are the width and height in pixels of the PNG to serve.
  std::map<std::string, Vector2> images;
  std::vector<std::string> requests;   // every LoadTexture call
  std::vector<std::string> downloads;  // every fetch

  // Records the call before passing it on unchanged, so a request that the cache answers is
  // counted as well. The settings are copied out of the pointer because a test reads them after
  // the call has returned; a null pointer leaves lastSettings empty.
  void LoadTexture(const std::string& url, OnTextureLoaded done, bool isUsers, bool isLocal,
                   const DuduverudIzeriv::TextureSettings* settings) override {
    requests.push_back(url);
    lastSettings = settings ? std::optional(*settings) : std::nullopt;
    TexturesLoader::LoadTexture(url, std::move(done), isUsers, isLocal, settings);
  }
  std::optional<DuduverudIzeriv::TextureSettings> lastSettings;

 protected:
  // Stands in for the network: true with the PNG in bytes is a finished download, false a failed
  // one. The base class passes a full address, so NameOf turns it back into the name that images
  // and the tests use. The name is recorded before the lookup, so failed tries count too.
  std::optional<bool> FetchBytesAtOnce(const std::string& fullUrl, std::vector<std::uint8_t>& bytes) override {
    const std::string url = TextureContainer::NameOf(fullUrl);
    downloads.push_back(url);
    auto it = images.find(url);
    if (it == images.end()) return false;
    engine::Texture2D image(static_cast<int>(it->second.x), static_cast<int>(it->second.y));
    bytes = image.EncodeToPNG();
    return true;
  }
};

// The scene shared by the tests. Members are initialised before the constructor body runs, so the
// world exists before the first scene object is made.
class ItemIcons : public ::testing::Test {
 protected:
  ItemIcons() {
    drive.SetScreen(1280, 720);
    SceneObject& root = engine::ui::CreateUIObject("Canvas", nullptr);
    root.AddComponent<engine::ui::Canvas>();
    SceneObject& view = engine::ui::CreateUIObject("viewport", &root.GetTransform());
    viewport = &engine::ui::EnsureRectTransform(view);
    viewport->SetSizeDelta({300, 300});
    // Items are not handed this loader but find it themselves, so destroying its object gives a
    // test a world without one.
    loader = SceneObject::Create("textures")->AddComponent<FakeTexturesLoader>();
    loader->images = {{"a.png", {512, 512}}, {"b.png", {64, 32}}, {"wide.png", {500, 200}},
                      {"huge.png", {1000, 400}}, {"small.png", {200, 100}}};
    world.Step(0.02f);
  }
  // A list item with an image (or raw image) at `y` in the viewport.
  ItemSpriteLoader* Item(const std::string& url, float y, bool raw = false, bool withRoot = true) {
    SceneObject& o = engine::ui::CreateUIObject("item " + url, &viewport->GetTransform());
    engine::ui::EnsureRectTransform(o).SetSizeDelta({50, 50});
    engine::ui::EnsureRectTransform(o).SetAnchoredPosition({0, y});
    auto* item = o.AddComponent<ItemSpriteLoader>();
    SceneObject& indicator = engine::ui::CreateUIObject("progress", &o.GetTransform());
    // Starts hidden, so an indicator found active was switched on by the item. It is assigned
    // before Init because, without a root, Init requests the texture straight away.
    indicator.SetActive(false);
    item->progressIndicator = &indicator;
    RectTransform* root = withRoot ? viewport : nullptr;
    // The type of the graphic picks the path: an Image gets a sprite cut from the texture, read
    // through icon, while a RawImage shows the texture itself, read through rawImage.
    if (raw)
      item->Init(root, url, o.AddComponent<engine::ui::RawImage>());
    else
      item->Init(root, url, o.AddComponent<engine::ui::Image>());
    return item;
  }
  // Changes the position alone; the item notices at the next world step. Items are 50 high and the
  // viewport 300, so y = 0 is inside, while at 400 the near edge of the item, 375, is well past
  // the viewport's edge at 150.
  static void MoveTo(ItemSpriteLoader* item, float y) {
    engine::ui::EnsureRectTransform(item->GetSceneObject()).SetAnchoredPosition({0, y});
  }
  // Counts real fetches: answers from the cache do not show here, retries do.
  int Downloads(const std::string& url) const {
    return static_cast<int>(std::count(loader->downloads.begin(), loader->downloads.end(), url));
  }

  engine::World world;
  engine::InputDriver drive;
  RectTransform* viewport = nullptr;
  FakeTexturesLoader* loader = nullptr;
};

TEST_F(ItemIcons, OnlyItemsInViewAskAndTheSpriteIsCutFromTheOrigin) {
  ItemSpriteLoader* inside = Item("a.png", 0);
  ItemSpriteLoader* below = Item("b.png", -400);
  world.Step(0.02f);  // the visibility test asks for the item in view only
  EXPECT_EQ(loader->requests, std::vector<std::string>{"a.png"});
  EXPECT_TRUE(inside->progressIndicator->ActiveSelf());
  EXPECT_TRUE(inside->IsLoadedOrLoading());
  EXPECT_FALSE(inside->GetTextureBytes().has_value());
  EXPECT_FALSE(below->IsLoadedOrLoading());

  world.Step(0.02f);  // the download ends
  const auto& sprite = inside->icon->GetSprite();
  ASSERT_TRUE(sprite);
  // The sprite takes at most 256 a side: min(512, 256) = 256 here, while the 64 by 32 texture
  // below is used whole. LoadedTextureSize still reports the full texture, not the cut.
  EXPECT_EQ(sprite->GetRect(), engine::Rect(0, 0, 256, 256));
  EXPECT_EQ(sprite->GetPivot(), Vector2(0, 0));
  EXPECT_EQ(inside->LoadedTextureSize, Vector2(512, 512));
  EXPECT_FALSE(inside->progressIndicator->ActiveSelf());
  EXPECT_TRUE(inside->textureConteiner->isShowing);
  ASSERT_TRUE(inside->GetTextureBytes().has_value());
  EXPECT_FALSE(inside->GetTextureBytes()->empty());

  // A texture smaller than the square gives the whole texture.
  MoveTo(below, 0);
  world.StepFrames(2, 0.02f);
  EXPECT_EQ(below->icon->GetSprite()->GetRect(), engine::Rect(0, 0, 64, 32));

  // Leaving view frees the icon; coming back asks again (the cache answers at once).
  MoveTo(inside, 400);
  world.Step(0.02f);
  EXPECT_FALSE(inside->icon->GetSprite());
  EXPECT_FALSE(inside->texture.Exists());
  MoveTo(inside, 0);
  world.Step(0.02f);
  // Two requests for a.png and one for b.png; the single download of a.png shows that its second
  // request was served from the cache.
  EXPECT_EQ(loader->requests.size(), 3u);
  EXPECT_TRUE(inside->icon->GetSprite());
  EXPECT_EQ(Downloads("a.png"), 1);
}

// At y = 1000 the item would be far out of view, but with a null root the request is made inside
// Init, before any step. The component is then disabled, so later frames do not free the icon.
TEST_F(ItemIcons, WithoutAScrollRectTheIconLoadsAtOnceAndStays) {
  ItemSpriteLoader* item = Item("a.png", 1000, false, false);
  EXPECT_EQ(loader->requests.size(), 1u);
  EXPECT_FALSE(item->IsEnabled());
  world.StepFrames(3, 0.02f);
  EXPECT_TRUE(item->icon->GetSprite());
  EXPECT_FALSE(item->textureIsLoading);
}

// Leaving view frees an icon only if the item had it while in view. One that arrives while the
// item is outside therefore survives until the next visit and departure, and the single request
// shows that the visit used the texture already there.
TEST_F(ItemIcons, AnItemLeavingBeforeItsTextureArrivesKeepsTheRequest) {
  ItemSpriteLoader* item = Item("a.png", 0);
  world.Step(0.02f);
  MoveTo(item, 400);
  world.Step(0.02f);  // out of view and the texture arrives
  EXPECT_TRUE(item->icon->GetSprite());
  world.Step(0.02f);
  EXPECT_TRUE(item->icon->GetSprite());  // freed only after coming in and leaving again
  MoveTo(item, 0);
  world.Step(0.02f);
  MoveTo(item, 400);
  world.Step(0.02f);
  EXPECT_FALSE(item->icon->GetSprite());
  EXPECT_EQ(loader->requests.size(), 1u);
}

// With hideIconOutsideRect, leaving view disables the graphic and keeps the texture, so coming
// back just enables it again.
TEST_F(ItemIcons, HiddenOutsideTheRectTheSameTextureReturnsWithoutARequest) {
  ItemSpriteLoader* item = Item("a.png", 0, true);
  item->hideIconOutsideRect = true;
  world.StepFrames(2, 0.02f);
  engine::Handle<engine::Object> shown = item->rawImage->GetTexture();
  ASSERT_TRUE(shown.Exists());
  MoveTo(item, 400);
  world.Step(0.02f);
  EXPECT_FALSE(item->rawImage->IsEnabled());
  EXPECT_TRUE(shown.Exists());
  MoveTo(item, 0);
  world.Step(0.02f);
  EXPECT_TRUE(item->rawImage->IsEnabled());
  EXPECT_EQ(item->rawImage->GetTexture(), shown);
  EXPECT_EQ(loader->requests.size(), 1u);
}

TEST_F(ItemIcons, AMissingIconIsTriedFiveTimesAndNotAskedForAgain) {
  testing_support::LogCapture log;
  ItemSpriteLoader* item = Item("missing.png", 0);
  int loaded = 0;
  item->onTextureLoaded.Add([&] { ++loaded; });
  // One visit and one departure, ending with the item moved back; that return is seen by the
  // frames that open the next cycle.
  auto cycle = [&] {
    world.StepFrames(2, 0.02f);
    MoveTo(item, 400);
    world.Step(0.02f);
    MoveTo(item, 0);
  };
  // 300 frames of 0.02 s make 6 s, enough for five tries with four gaps of a second between them.
  world.StepFrames(300, 0.02f);  // five tries, a second apart
  EXPECT_EQ(loaded, 1);          // raised after a failed load too
  EXPECT_FALSE(item->progressIndicator->ActiveSelf());
  EXPECT_FALSE(item->texture.Exists());
  // The item keeps its container after the failure, marked as not found, although it has no
  // texture.
  ASSERT_TRUE(item->textureConteiner.Exists());
  EXPECT_TRUE(item->textureConteiner->TextureNotFound());
  cycle();
  cycle();
  EXPECT_EQ(Downloads("missing.png"), 5);
  EXPECT_EQ(loader->requests.size(), 1u) << "a picture not found is not asked for again";
  // The error is logged once for the request, not once per try.
  EXPECT_EQ(log.Count(engine::LogType::Error, "unable to load texture by url "), 1);
}

TEST_F(ItemIcons, ATextureSharedByTwoItemsIsFreedOnlyByItsLastUser) {
  ItemSpriteLoader* first = Item("a.png", 0, true);
  // At y = 60 the item spans 35 to 85, still inside the viewport, so both items show the texture
  // at the same time.
  ItemSpriteLoader* second = Item("a.png", 60, true);
  world.StepFrames(2, 0.02f);
  engine::Handle<engine::Object> shared = second->rawImage->GetTexture();
  ASSERT_TRUE(shared.Exists());
  EXPECT_EQ(first->rawImage->GetTexture(), shared);
  EXPECT_EQ(Downloads("a.png"), 1);

  MoveTo(first, 400);
  world.Step(0.02f);
  EXPECT_FALSE(first->rawImage->GetTexture().Exists());
  EXPECT_TRUE(shared.Exists());  // the other item still shows it
  EXPECT_EQ(second->rawImage->GetTexture(), shared);
  // The flag sits on the container both items share, so it must stay set until the second one
  // leaves too.
  EXPECT_TRUE(second->textureConteiner->isShowing);

  MoveTo(second, 400);
  world.Step(0.02f);
  EXPECT_FALSE(shared.Exists());  // the last user frees it
  EXPECT_FALSE(second->textureConteiner->isShowing);
  MoveTo(second, 0);
  world.StepFrames(2, 0.02f);  // the cache does not hand out the freed texture: it loads again
  EXPECT_TRUE(second->rawImage->GetTexture().Exists());
  EXPECT_EQ(Downloads("a.png"), 2);
}

// Each divisor applies to the native size, not to the previous result. For 500 by 200 in a 300
// wide parent, 1.3 gives about 385 and 1.5 about 333, both too wide, and 2 gives 250 by 100;
// chained, 1.3 and 1.5 would already have fitted at about 256. For 1000 by 400 the result is the
// size divided by 2.5, kept even though 400 is still over 300.
TEST_F(ItemIcons, SizeCorrectionScalesTheNativeSizeStepwise) {
  struct Case {
    const char* url;
    Vector2 end;
  } cases[] = {
      {"wide.png", {250, 100}},   // still too wide after the 1.3 and 1.5 steps
      {"huge.png", {400, 160}},   // stays too large after the last step
      {"small.png", {200, 100}},  // fits: not enlarged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    SceneObject& parent = engine::ui::CreateUIObject("parent", &viewport->GetTransform());
    engine::ui::EnsureRectTransform(parent).SetSizeDelta({300, 300});
    SceneObject& o = engine::ui::CreateUIObject("icon", &parent.GetTransform());
    auto* item = o.AddComponent<ItemSpriteLoader>();
    item->NativeSizeWithCorrection = true;
    item->Init(nullptr, c.url, o.AddComponent<engine::ui::RawImage>());
    world.StepFrames(8, 0.02f);
    const engine::Rect r = engine::ui::EnsureRectTransform(o).GetRect();
    EXPECT_NEAR(r.width, c.end.x, 1e-3);
    EXPECT_NEAR(r.height, c.end.y, 1e-3);
  }
}

TEST_F(ItemIcons, TextureSizesSettingsCallbacksAndReset) {
  ItemSpriteLoader* item = Item("b.png", 0, true);
  item->useTextureSize = true;
  item->SetTextureSize({10, 10});  // nothing shown yet: ignored
  EXPECT_EQ(item->rawImage->GetRectTransform().GetSizeDelta(), Vector2(50, 50));
  // Called before the first step, because the settings travel with the request made in that step.
  item->SetIconTextureSettings();
  int first = 0, second = 0;
  item->onTextureLoaded.Add([&] { ++first; });
  // This call replaces the listeners added earlier instead of joining them, so first stays 0 while
  // second reaches 1.
  item->SetTextureLoadedCallback([&] { ++second; });
  world.StepFrames(2, 0.02f);
  ASSERT_TRUE(loader->lastSettings.has_value());
  EXPECT_FALSE(loader->lastSettings->enableMipMaps);
  EXPECT_FALSE(loader->lastSettings->markNonReadable);
  EXPECT_TRUE(loader->lastSettings->overrideTextureFormat);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(item->rawImage->GetRectTransform().GetSizeDelta(), Vector2(64, 32));  // native size
  item->SetTextureSize({20, 30});
  // With the anchors together at the centre, the size delta is the size itself and not a
  // difference from the parent's size.
  EXPECT_EQ(item->rawImage->GetRectTransform().GetAnchorMin(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(item->rawImage->GetRectTransform().GetSizeDelta(), Vector2(20, 30));

  // Taken before the release, so the container can be inspected whatever the item does with its
  // own handle.
  engine::Handle<TextureContainer> entry = item->textureConteiner;
  item->ReleaseTexture();
  EXPECT_FALSE(entry->isShowing);
  EXPECT_TRUE(entry->assignToObjects.empty());
  // Takes the texture off the graphic without destroying it, unlike leaving view; the container
  // still holds it.
  item->ResetTexture();
  EXPECT_FALSE(item->rawImage->GetTexture().Exists());
  EXPECT_EQ(item->GetTexture(), nullptr);
  EXPECT_TRUE(entry->texture.Exists());  // nothing is freed
}

TEST_F(ItemIcons, WithoutATextureLoaderTheRequestIsLoggedAndNothingHappens) {
  // From here on the loader member points to a destroyed component, so this test must not use it.
  engine::Object::DestroyImmediate(&loader->GetSceneObject());
  testing_support::LogCapture log;
  ItemSpriteLoader* item = Item("a.png", 0);
  world.Step(0.02f);
  EXPECT_FALSE(item->textureIsLoading);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No texture loader for the icon a.png"));
}

// Puts the show and hide title events on a component. The fitter is given no pointer to it and has
// to find it on the object they share.
class TitleView : public engine::Component, public IItemTextSizeFitter {};

TEST_F(ItemIcons, FullTitleFollowsTheView) {
  SceneObject& o = engine::ui::CreateUIObject("item", &viewport->GetTransform());
  auto* view = o.AddComponent<TitleView>();
  SceneObject& label = engine::ui::CreateUIObject("title", &o.GetTransform());
  auto* title = label.AddComponent<engine::ui::Text>();
  auto* titleFitter = label.AddComponent<engine::ui::ContentSizeFitter>();
  auto* fitter = o.AddComponent<ItemTextSizeFitter>();
  fitter->title = title;
  fitter->titleSizeFitter = titleFitter;
  fitter->defaultTitleHeight = 36;
  // The fitter must be listening before the events are invoked, so a frame passes first.
  world.Step(0.02f);
  view->onHideFullTitle.Invoke();
  EXPECT_FALSE(titleFitter->IsEnabled());
  EXPECT_FLOAT_EQ(title->GetRectTransform().GetRect().height, 36);
  view->onShowFullTitle.Invoke();
  EXPECT_TRUE(titleFitter->IsEnabled());
}

// Notes the name and then runs the real request, so both the forwarding and the real controller's
// log message can be checked.
class CountingNetController : public RoomManagerNetController {
 public:
  bool GetIconRequest(const std::string& name, RoomItem* item) override {
    asked.push_back(name);
    return RoomManagerNetController::GetIconRequest(name, item);
  }
  std::vector<std::string> asked;
};

TEST_F(ItemIcons, IconLoaderForwardsToTheCloudStore) {
  testing_support::LogCapture log;
  SceneObject* o = SceneObject::Create("icons");
  auto* net = o->AddComponent<CountingNetController>();
  auto* icons = o->AddComponent<IconLoader>();
  icons->GetIcon("Кухня", nullptr);  // no controller yet: nothing
  icons->roomManagerNetController = net;
  icons->GetIcon("Кухня", o->AddComponent<RoomItem>());
  // The single entry also shows that the call made before the controller was assigned never
  // reached it.
  EXPECT_EQ(net->asked, std::vector<std::string>{"Кухня"});
  EXPECT_TRUE(log.Has(engine::LogType::Log, "нет проекта для данной иконки"));
  bool called = false;
  icons->LoadIcon("data", [&](const std::string&) { called = true; });
  EXPECT_FALSE(called);
}

}  // namespace
