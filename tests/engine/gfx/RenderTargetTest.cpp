/*
 * Draws a small scene of flat-coloured cubes to the screen and into render targets, and checks the
 * pixels that come back. Pictures are read by several routes that must agree: the frame itself,
 * ReadPixels on a target or, given null, on the screen, a blit back to the screen, and encoded
 * screenshots. The fixture puts a red cube in the middle of the view, so a red middle pixel shows
 * that the scene was drawn there. Temporary targets come from a pool and can be handed out again
 * only after ReleaseTemporary.
 */
#include "GfxFixture.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LogCapture.h"

namespace engine::gfxtest {
namespace {

struct RenderTargets : GfxFixture {
  Camera* camera = nullptr;
  void SetUp() override {
    GfxFixture::SetUp();
    // A fatal failure in the base's SetUp returns only from that function, so without this check
    // the set-up would go on with whatever the base left unmade.
    if (HasFatalFailure()) return;
    camera = MakeCamera();
    MakeShape(PrimitiveType::Cube, {0, 0, 3}, MakeMaterial("Unlit/Color", Color::Red()));
    // Off the middle both sideways and upwards, so a picture that came back flipped or mirrored
    // would not equal the screen.
    MakeShape(PrimitiveType::Cube, {1.2f, 0.8f, 3}, MakeMaterial("Unlit/Color", Color::Green()));
  }
};

TEST_F(RenderTargets, TargetReadBackMatchesTheScreen) {
  const auto screen = Frame();
  RenderTexture* target = RenderTexture::GetTemporary(kWidth, kHeight, 24);
  // The target has the screen's size, so the two pictures can be compared pixel for pixel, without
  // tolerance.
  render->RenderCamera(*camera, target);
  EXPECT_EQ(render->ReadPixels(target, 0, 0, kWidth, kHeight), screen);

  // A blit of the target back to a cleared screen gives the same pixels again.
  Texture2D* black = Texture2D::Create(1, 1, TextureFormat::RGB24, false);
  black->SetPixel(0, 0, Color::Black());
  // One black pixel stretched over the whole screen. The check after it matters: if the old frame
  // were still there, the comparison with `screen` would pass without the target having been
  // blitted.
  render->Blit(black, nullptr);
  EXPECT_TRUE(Near(render->ReadScreen().at(kWidth * kHeight / 2 + kWidth / 2), Color::Black()));
  render->Blit(target, nullptr);
  EXPECT_EQ(render->ReadScreen(), screen);
  RenderTexture::ReleaseTemporary(target);

  // A capture is a readable texture of the screen.
  Texture2D* capture = render->CaptureScreenshotAsTexture();
  ASSERT_EQ(capture->GetWidth(), kWidth);
  ASSERT_EQ(capture->GetHeight(), kHeight);
  EXPECT_TRUE(Near(Color32(capture->GetPixel(kWidth / 2, kHeight / 2)), Color::Red()));
  // The block starts 4 pixels from the right edge and is 8 wide. It is refused whole, with an
  // empty result, rather than cut to fit.
  EXPECT_EQ(render->ReadPixels(nullptr, kWidth - 4, 0, 8, 8), std::vector<Color32>{});

  // Read-back into part of an existing texture; blocks that do not fit change nothing.
  Texture2D into(16, 16);
  // Writes columns and rows 12 to 15 of a 16 × 16 texture, the last place where a 4 × 4 block
  // fits. Pixel (13, 13) lies inside it and (0, 0) must stay as it was.
  ASSERT_TRUE(render->ReadPixels(nullptr, kWidth / 2 - 2, kHeight / 2 - 2, 4, 4, into, 12, 12));
  EXPECT_TRUE(Near(Color32(into.GetPixel(13, 13)), Color::Red()));
  EXPECT_EQ(into.GetPixel(0, 0), Color::Clear());
  testing_support::LogCapture log;
  // Here the destination is too small (12 + 8 = 20, over 16); in the next call the source is, by 2
  // columns. Each logs one error, which makes the count of 2.
  EXPECT_FALSE(render->ReadPixels(nullptr, 0, 0, 8, 8, into, 12, 12));
  EXPECT_FALSE(render->ReadPixels(nullptr, kWidth - 2, 0, 4, 4, into, 0, 0));
  EXPECT_EQ(log.Count(LogType::Error, "does not fit"), 2);
  EXPECT_EQ(into.GetPixel(0, 0), Color::Clear());
}

// A headless screen drawn every fourth frame keeps the last picture between its frames, while a
// camera with a target texture draws every frame and a screenshot draws the scene as it is now.
TEST_F(RenderTargets, AHeadlessScreenEveryFourthFrameKeepsTargetsAndScreenshotsCurrent) {
  SceneObject* side = SceneObject::Create("Side Camera");
  Camera* sideCamera = side->AddComponent<Camera>();
  sideCamera->SetClearFlags(CameraClearFlags::SolidColor);
  RenderTexture* target = RenderTexture::Create(kWidth, kHeight, 24);
  side->AddComponent<CameraTarget>()->SetTargetTexture(target);
  render->SetHeadlessScreenEvery(RenderSystem::kHeadlessScreenEvery);

  // The background colour the screen should be showing; it moves on only in the frames that draw
  // the screen.
  Color drawn = Color::Black();  // the set-up's frame, before any camera
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(::testing::Message() << "frame " << i);
    // Red rises by 0.1 a frame, so no two frames share a colour and an old picture can be told
    // from a new one.
    const Color now(0.1f * static_cast<float>(i), 0.5f, 0.2f, 1.0f);
    camera->SetBackgroundColor(now);
    sideCamera->SetBackgroundColor(now);
    world->Step(1.0f / 60);
    // The count is read after the step, so it is that of the frame just made. Nine frames in a row
    // hold at least two multiples of 4, whatever the count was at the start.
    if (render->FrameCount() % RenderSystem::kHeadlessScreenEvery == 0) drawn = now;
    EXPECT_TRUE(Near(render->ReadPixels(target, 0, 0, 1, 1).at(0), now)) << "the target camera draws every frame";
    EXPECT_TRUE(Near(render->ReadScreen().at(0), drawn));
    // Taken in every frame, also those that leave the screen alone. The next round's check of the
    // screen then shows that the screenshot did not write over the kept picture.
    const std::vector<std::uint8_t> png = render->Screenshot(*camera, kWidth, kHeight);
    Texture2D image(2, 2);
    ASSERT_TRUE(image.LoadImage(png));
    EXPECT_TRUE(Near(Color32(image.GetPixel(0, 0)), now)) << "a screenshot draws the scene as it is";
  }
  render->SetHeadlessScreenEvery(1);
  camera->SetBackgroundColor(Color::White());
  EXPECT_TRUE(Near(Frame().at(0), Color::White())) << "every frame again";
}

TEST_F(RenderTargets, ScreenshotHasTheAskedSize) {
  struct Case {
    int width, height;
  };
  // A square, a wide strip and the smallest size there is. For 1 × 1 the middle is pixel (0, 0),
  // as 1 / 2 rounds down.
  for (const Case c : {Case{256, 256}, Case{100, 30}, Case{1, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    const std::vector<std::uint8_t> png = render->Screenshot(*camera, c.width, c.height);
    ASSERT_FALSE(png.empty());
    Texture2D image(2, 2);
    ASSERT_TRUE(image.LoadImage(png));
    EXPECT_EQ(image.GetWidth(), c.width);
    EXPECT_EQ(image.GetHeight(), c.height);
    EXPECT_TRUE(Near(Color32(image.GetPixel(c.width / 2, c.height / 2)), Color::Red()));
  }
  // A size of 0 gives empty bytes and an error that names both numbers, not an image.
  testing_support::LogCapture log;
  EXPECT_TRUE(render->Screenshot(*camera, 0, 10).empty());
  EXPECT_TRUE(log.Has(LogType::Error, "Screenshot: bad size 0 x 10"));
}

TEST_F(RenderTargets, CameraWithATargetDrawsIntoItAndOthersCanShowIt) {
  RenderTexture* target = RenderTexture::Create(32, 32, 16);
  camera->GetSceneObject().AddComponent<CameraTarget>()->SetTargetTexture(target);
  auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Color::Black()));  // nothing on the screen
  EXPECT_TRUE(Near(render->ReadPixels(target, 16, 16, 1, 1).at(0), Color::Red()));

  // A second camera looks at a quad that shows the target.
  Camera* viewer = MakeCamera("Viewer");
  viewer->GetTransform().SetPosition({100, 0, 0});
  // Layer 3 holds only the quad. The viewer sees nothing else, and the first camera is given the
  // opposite mask below, so the target is never drawn with the quad that samples it.
  viewer->SetCullingMask(1 << 3);
  Material* screenMaterial = MakeMaterial("Unlit/Texture", Color::White());
  screenMaterial->SetMainTexture(target);
  SceneObject* tv = MakeShape(PrimitiveType::Quad, {100, 0, 1}, screenMaterial);
  tv->SetLayer(3);
  tv->GetTransform().SetLocalScale({4, 4, 1});
  camera->SetCullingMask(~(1 << 3));
  pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Color::Red()));
}

TEST_F(RenderTargets, TargetFirstMadeByAMaterialMidFrameLeavesTheFrameIntact) {
  Material* shows = MakeMaterial("Unlit/Texture", Color::White());
  shows->SetMainTexture(RenderTexture::Create(16, 16));
  // Nearer, so drawn before the cubes; its target is made on the GPU during the pass.
  MakeShape(PrimitiveType::Quad, {-1.2f, -0.8f, 2}, shows)->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
  // Making a target in the middle of a pass must not redirect the draws that follow: the red cube,
  // drawn after the quad, and the background in the corner must both still reach the screen.
  const auto pixels = Frame();
  EXPECT_TRUE(Near(At(pixels, kWidth / 2, kHeight / 2), Color::Red()));
  EXPECT_TRUE(Near(At(pixels, 2, kHeight - 2), kBackground));
}

TEST_F(RenderTargets, ImagesBlitIntoTargetsAndTemporariesArePooled) {
  Texture2D* image = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  // With point filtering and equal sizes each pixel is copied one to one, so the sharp edge
  // between red and blue survives and the result can be compared exactly.
  image->SetFilterMode(FilterMode::Point);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) image->SetPixel(x, y, x < 4 ? Color::Red() : Color::Blue());
  image->Apply();
  RenderTexture* a = RenderTexture::GetTemporary(8, 8);
  render->Blit(image, a);
  const auto pixels = render->ReadPixels(a, 0, 0, 8, 8);
  ASSERT_EQ(pixels.size(), 64u);
  EXPECT_EQ(pixels, image->GetPixels32());
  // Changed pixels reach the GPU on the next use.
  image->SetPixel(0, 0, Color::Green());
  image->Apply();
  render->Blit(image, a);
  EXPECT_TRUE(Near(render->ReadPixels(a, 0, 0, 1, 1).at(0), Color::Green()));

  RenderTexture* b = RenderTexture::GetTemporary(8, 8);
  // `a` has not been released yet, so the pool must give another target of the same size.
  EXPECT_NE(a, b);
  RenderTexture::ReleaseTemporary(a);
  // Once released, the very same object comes back for an equal request; `b` is still in use and
  // cannot.
  EXPECT_EQ(RenderTexture::GetTemporary(8, 8), a);
  EXPECT_NE(RenderTexture::GetTemporary(8, 8, 24), a);
}

TEST_F(RenderTargets, OneChangedPixelOfALargeTextureReachesTheGpu) {
  // Large enough that sampling the pixels would miss a single change.
  Texture2D* image = Texture2D::Create(1024, 1024, TextureFormat::RGBA32, false);
  image->SetFilterMode(FilterMode::Point);
  RenderTexture* target = RenderTexture::GetTemporary(1024, 1024);
  // Puts the unchanged image on the GPU first, so the second blit shows green only if the changed
  // pixel was sent after it.
  render->Blit(image, target);
  const int x = 517, y = 389;
  image->SetPixel(x, y, Color::Green());
  image->Apply();
  render->Blit(image, target);
  EXPECT_TRUE(Near(render->ReadPixels(target, x, y, 1, 1).at(0), Color::Green()));
  RenderTexture::ReleaseTemporary(target);
}

}  // namespace
}  // namespace engine::gfxtest
