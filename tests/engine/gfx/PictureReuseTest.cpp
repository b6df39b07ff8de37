// The screen's 3D picture is drawn again only when something it shows changed: every kind of
// change draws it anew in the very next frame, a frame with nothing changed shows the kept
// picture, and what is read back is always what a full redraw gives.
#include <functional>
#include <string>

#include "GfxFixture.h"
#include "engine/gfx/CameraTarget.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Texture2D.h"

namespace engine::gfxtest {
namespace {

// ScreenResized halves both, so its frames shrink from 19200 pixels to 4800.
constexpr int kReuseWidth = 160;
constexpr int kReuseHeight = 120;

// A small furnished room: a floor, a plain and a textured cube, a mesh of its own, a line, a
// callback's immediate list and a sun that casts shadows.
struct Room {
  // SetUp fills these plain pointers, and a row of kChanges reaches the scene through them.
  // TearDown uses none of them, so a row may destroy an object, as CubeRemoved does with
  // `textured`.
  Camera* camera = nullptr;
  Light* sun = nullptr;
  SceneObject* cube = nullptr;
  SceneObject* textured = nullptr;
  SceneObject* triangle = nullptr;
  Material* paint = nullptr;
  Material* wood = nullptr;
  Texture2D* grain = nullptr;
  Mesh* shape = nullptr;
  LineRenderer* line = nullptr;
  // What the render-object callback draws: a line from the origin to `tip`, an outline or not.
  Vector3 tip{1, 2, 0};
  // Neither this nor `tip` goes through an engine setter: the callback reads both while it runs,
  // so a new value shows only in what the callback draws next.
  bool outlined = false;
  // Holds the callback's registration until TearDown resets it.
  Subscription drawing;
};

// Squares of one pixel: pixel 0 gives (0 + 0) % 2 = 0 and takes `b`, its neighbours 1 and 8 both
// give 1 and take `a`. Such fine detail is what makes a change of filter visible in TextureFilter.
Texture2D* Checker(const Color32& a, const Color32& b) {
  Texture2D* t = Texture2D::Create(8, 8, TextureFormat::RGBA32, false);
  std::vector<Color32> pixels(64);
  for (int i = 0; i < 64; ++i) pixels[static_cast<std::size_t>(i)] = ((i / 8 + i % 8) % 2) ? a : b;
  t->SetPixels32(pixels);
  t->Apply(false);
  return t;
}

// One row of kChanges and one run of the test. Most changes are drawn once and then kept (true,
// true); "Nothing" is never drawn anew (false, true); a target that a camera draws into is drawn
// every time (true, false).
struct Change {
  const char* name;
  // Runs between two frames. Some rows ignore the room and set QualitySettings or RenderSettings,
  // which belong to no object in it.
  std::function<void(Room&)> apply;
  bool redrawn;  // the frame after the change draws the cameras
  bool settles;  // the frame after that shows the kept picture again
};

// Builds the room anew for each row, so that no change sees what another left behind. The
// parameter comes from WithParamInterface; a plain TEST_F on a derived fixture works too, as long
// as it never calls GetParam.
struct PictureReuse : GfxFixture, ::testing::WithParamInterface<Change> {
  Room room;

  void SetUp() override {
    GfxFixture::SetUp();
    // Quality is static state that outlives a test. Resetting it here gives a known start whatever
    // ran before, and TearDown resets it again for the tests that follow.
    QualitySettings::Reset();
    RenderSystem::SetScreenSize(kReuseWidth, kReuseHeight);
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.25f, 1));
    Room& r = room;
    r.camera = MakeCamera();
    r.camera->GetTransform().SetPosition({0, 4, -7});
    r.camera->GetTransform().SetEulerAngles({30, 0, 0});
    SceneObject* sunObject = SceneObject::Create("sun");
    sunObject->GetTransform().SetEulerAngles({50, 30, 0});
    r.sun = sunObject->AddComponent<Light>();
    r.sun->SetType(LightType::Directional);
    r.sun->SetIntensity(0.9f);
    // ShadowsOff needs shadows in the picture before it takes them away; without them its frames
    // would be equal and the check that the change shows would fail.
    r.sun->SetShadows(LightShadows::Soft);
    SceneObject* floor = MakeShape(PrimitiveType::Quad, {0, 0, 0}, MakeMaterial("Diffuse", Color::White()));
    floor->GetTransform().SetEulerAngles({90, 0, 0});
    floor->GetTransform().SetLocalScale({12, 12, 1});
    r.paint = MakeMaterial("Standard", Color(0.8f, 0.3f, 0.2f, 1));
    r.cube = MakeShape(PrimitiveType::Cube, {-1.5f, 0.5f, 0}, r.paint);
    r.wood = MakeMaterial("Diffuse", Color::White());
    r.grain = Checker(Color32(200, 150, 90, 255), Color32(120, 80, 40, 255));
    // The room keeps `grain` beside the material, so that TexturePixels and TextureFilter can
    // alter the texture itself while `wood` goes on naming the same one.
    r.wood->SetMainTexture(r.grain);
    r.textured = MakeShape(PrimitiveType::Cube, {1.5f, 0.5f, 0}, r.wood);
    // This mesh belongs to the test, unlike the primitives' shapes, so MeshData can rewrite its
    // vertices in place while the filter still points to the same Mesh.
    r.shape = Mesh::Create("triangle");
    r.shape->SetVertices({{0, 0, 0}, {0, 1.5f, 0}, {1.5f, 0, 0}});
    r.shape->SetTriangles({0, 1, 2});
    r.shape->RecalculateNormals();
    r.triangle = SceneObject::Create("triangle");
    r.triangle->GetTransform().SetPosition({-0.5f, 0.2f, 2});
    r.triangle->AddComponent<MeshFilter>()->SetSharedMesh(r.shape);
    Material* unlit = MakeMaterial("Unlit/Color", Color::Green());
    r.triangle->AddComponent<MeshRenderer>()->SetSharedMaterial(unlit);
    SceneObject* lineObject = SceneObject::Create("line");
    r.line = lineObject->AddComponent<LineRenderer>();
    r.line->SetSharedMaterial(MakeMaterial("Unlit/Color", Color::White()));
    r.line->SetPositions({{-3, 0.05f, -1}, {3, 0.05f, -1}});
    r.line->SetStartWidth(0.1f);
    r.line->SetEndWidth(0.1f);
    r.line->SetStartColor(Color::Yellow());
    r.line->SetEndColor(Color::Yellow());
    Room* self = &room;
    // The lambda captures the fixture and a pointer to its room instead of copying values, so it
    // sees `tip` and `outlined` as they are at the time of each call. Both must outlive the
    // subscription, hence the Reset in TearDown.
    r.drawing = render->OnRenderObject().Subscribe([this, self](Camera*) {
      GL::Begin(GL::LINES);
      GL::Color(Color::Magenta());
      GL::Vertex(Vector3::Zero());
      GL::Vertex(self->tip);
      GL::End();
      if (self->outlined)
        render->DrawOutline({self->cube->GetComponent<MeshRenderer>()}, Color::Cyan(), 3);
    });
  }
  void TearDown() override {
    // The callback goes before the base is torn down, since it uses `render` and the room's
    // objects.
    room.drawing.Reset();
    QualitySettings::Reset();
    GfxFixture::TearDown();
  }
  // The frame with the cameras drawn whatever the kept picture.
  std::vector<Color32> FullFrame() {
    // Reuse is off for this one frame only. Were it left off, the last frame of the idle test,
    // which must be a reused one, would be drawn instead.
    render->SetPictureReuse(false);
    std::vector<Color32> pixels = Frame();
    render->SetPictureReuse(true);
    return pixels;
  }
  // Counts pixels that are not exactly equal, alpha included, with no tolerance: 0 means the same
  // size and the same bytes.
  static int Differing(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    // Pictures of different sizes count as wholly different, by the larger one: 19200 pixels
    // against 4800 give 19200. Returning here also keeps the loop from reading past the end of the
    // shorter one.
    if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) ++differing;
    return differing;
  }
};

// Five frames in a fixed order: one to draw the picture, one that must reuse it, one right after
// the change, one more to see whether it settles, and a forced redraw to compare with. Reuse is
// judged by LastFrameStats, so each check of it must come before the next frame.
TEST_P(PictureReuse, TheChangeShowsInTheNextFrameAndThePictureIsAFullRedraws) {
  const Change& change = GetParam();
  // Draws the picture that the next frame is to reuse. The checks on that frame are ASSERTs
  // because without a kept picture the rest of the test would prove nothing.
  Frame();
  const std::vector<Color32> before = Frame();
  ASSERT_TRUE(render->LastFrameStats().reused) << "a frame with nothing changed shows the kept picture";
  ASSERT_GT(render->LastFrameStats().draws, 0) << "the kept picture's figures are those of its frame";

  change.apply(room);
  const std::vector<Color32> after = Frame();
  EXPECT_EQ(render->LastFrameStats().reused, !change.redrawn);
  if (change.redrawn) {
    EXPECT_GT(render->LastFrameStats().draws, 0);
    // Also guards the table: if a change altered no pixel, a stale picture would pass every
    // comparison below.
    EXPECT_GT(Differing(before, after), 0) << "the change shows in the very next frame";
  }
  const std::vector<Color32> next = Frame();
  EXPECT_EQ(render->LastFrameStats().reused, change.settles);
  // Holds for a row that does not settle as well: its picture is drawn again but must come out the
  // same.
  EXPECT_EQ(Differing(after, next), 0);
  const std::vector<Color32> full = FullFrame();
  EXPECT_FALSE(render->LastFrameStats().reused);
  EXPECT_EQ(Differing(next, full), 0) << "pixels the kept picture shows otherwise than a full redraw";
  // Follows from the two zero counts above when both hold; when one fails, this tells whether the
  // changed frame or the one after it is wrong.
  EXPECT_EQ(Differing(after, full), 0);
}

// To cover a new kind of change, add a row whose effect can be seen from the room's camera, with a
// name no other row has.
const Change kChanges[] = {
    {"Nothing", [](Room&) {}, false, true},
    {"CubeMoved", [](Room& r) { r.cube->GetTransform().SetPosition({-1.0f, 0.5f, -0.5f}); }, true, true},
    {"CubeTurned", [](Room& r) { r.cube->GetTransform().SetEulerAngles({0, 30, 0}); }, true, true},
    {"CameraOrbited",
     [](Room& r) {
       r.camera->GetTransform().SetPosition({2, 4, -6.5f});
       r.camera->GetTransform().SetEulerAngles({30, -15, 0});
     },
     true, true},
    {"CameraZoomed", [](Room& r) { r.camera->SetFieldOfView(40); }, true, true},
    {"BackgroundColour", [](Room& r) { r.camera->SetBackgroundColor(Color::Red()); }, true, true},
    {"MaterialColour", [](Room& r) { r.paint->SetColor(Color(0.2f, 0.3f, 0.8f, 1)); }, true, true},
    {"MaterialValue", [](Room& r) { r.paint->SetFloat("_Metallic", 0.9f); }, true, true},
    {"MaterialPicked",
     [](Room& r) { r.cube->GetComponent<MeshRenderer>()->SetSharedMaterial(r.wood); }, true, true},
    {"TextureArrives",
     [](Room& r) { r.paint->SetMainTexture(Checker(Color32(20, 20, 200, 255), Color32(240, 240, 240, 255))); },
     true, true},
    {"TexturePixels",
     [](Room& r) {
       // Same size, same texture object, same material: only the contents differ, so a comparison
       // of which texture is used would miss it.
       std::vector<Color32> pixels(64, Color32(30, 200, 60, 255));
       r.grain->SetPixels32(pixels);
       r.grain->Apply(false);
     },
     true, true},
    {"TextureFilter", [](Room& r) { r.grain->SetFilterMode(FilterMode::Point); }, true, true},
    {"MeshData",
     [](Room& r) {
       // Still three vertices, so the triangle list stays valid, and still in the plane z = 0, so
       // the normals hold. The bounds do need renewing, because the shape now reaches 2.5 along x
       // where it ended at 1.5.
       r.shape->SetVertices({{0, 0, 0}, {0, 2.0f, 0}, {2.5f, 0, 0}});
       r.shape->RecalculateBounds();
     },
     true, true},
    {"SunTurned", [](Room& r) { r.sun->GetTransform().SetEulerAngles({35, 80, 0}); }, true, true},
    {"SunDimmed", [](Room& r) { r.sun->SetIntensity(0.4f); }, true, true},
    {"ShadowsOff", [](Room&) { QualitySettings::SetShadows(ShadowQuality::Disable); }, true, true},
    {"AmbientLight", [](Room&) { RenderSettings::SetAmbientLight(Color(0.6f, 0.5f, 0.4f, 1)); }, true, true},
    {"Fog",
     [](Room&) {
       RenderSettings::SetFog(true);
       RenderSettings::SetFogDensity(0.2f);
     },
     true, true},
    {"CubeHidden", [](Room& r) { r.cube->GetComponent<MeshRenderer>()->SetEnabled(false); }, true, true},
    {"SphereAdded",
     [](Room&) { GfxFixture::MakeShape(PrimitiveType::Sphere, {0, 1, -2}, GfxFixture::MakeMaterial("Diffuse", Color::Blue())); },
     true, true},
    {"CubeRemoved", [](Room& r) { Object::DestroyImmediate(r.textured); }, true, true},
    {"LineMoved", [](Room& r) { r.line->SetPositions({{-3, 0.05f, -2}, {3, 0.05f, 1}}); }, true, true},
    {"CallbacksListMoved", [](Room& r) { r.tip = Vector3(-2, 1, 1); }, true, true},
    {"OutlineDrawn", [](Room& r) { r.outlined = true; }, true, true},
    {"ScreenResized", [](Room&) { RenderSystem::SetScreenSize(kReuseWidth / 2, kReuseHeight / 2); }, true, true},
    {"QualityStep", [](Room&) { QualitySettings::SetPixelLightCount(0); }, true, true},
    {"FxaaAdded", [](Room& r) { r.camera->GetSceneObject().AddComponent<FullScreenFxaa>(); }, true, true},
    // A drawn target on a cube changes with whatever draws into it: every frame is drawn.
    {"DrawnTargetShown",
     [](Room& r) {
       // A second camera fills `target`, and the cube's material then shows it. With `settles`
       // false the frame after must be drawn too.
       SceneObject* eye = SceneObject::Create("mirror camera");
       eye->GetTransform().SetPosition({0, 1, -4});
       Camera* mirror = eye->AddComponent<Camera>();
       mirror->SetClearFlags(CameraClearFlags::SolidColor);
       mirror->SetBackgroundColor(Color::Yellow());
       mirror->SetDepth(-1);
       RenderTexture* target = RenderTexture::Create(32, 32);
       eye->AddComponent<CameraTarget>()->SetTargetTexture(target);
       r.paint->SetMainTexture(target);
     },
     true, false},
};

// The row's name becomes the end of the test's name, so GoogleTest needs it unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Changes, PictureReuse, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A window that shows nothing new keeps showing its kept picture, frame after frame, and the
// screen read back, its copy as a texture and a camera's screenshot are those of a full redraw.
struct IdlePicture : PictureReuse {};

// Nothing is applied to the room here, so every redraw comes from FullFrame or InvalidatePicture.
TEST_F(IdlePicture, AnIdleScreenReusesItsPictureAndReadsBackAsAFullRedraw) {
  Frame();
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_TRUE(render->LastFrameStats().reused) << "frame " << i;
    EXPECT_NE(render->LastPictureSignature(), 0u);
  }
  // All three readings are taken while the kept picture is the latest one; after FullFrame they
  // would only compare a redraw with itself.
  const std::vector<Color32> kept = render->ReadScreen();
  const std::vector<std::uint8_t> keptShot = render->Screenshot(*room.camera, kReuseWidth, kReuseHeight);
  Texture2D* keptCopy = render->CaptureScreenshotAsTexture(TextureFormat::RGBA32);
  const std::vector<Color32> full = FullFrame();
  EXPECT_EQ(Differing(kept, full), 0);
  EXPECT_EQ(Differing(keptCopy->GetPixels32(), full), 0);
  // Compares the encoded bytes, so the two images must agree exactly, not just look alike.
  EXPECT_EQ(keptShot, render->Screenshot(*room.camera, kReuseWidth, kReuseHeight));

  // The scene is unchanged, so only this call can cause the redraw. It counts for one frame: the
  // one after is reused again.
  render->InvalidatePicture();
  Frame();
  EXPECT_FALSE(render->LastFrameStats().reused) << "an invalidated picture is drawn again";
  Frame();
  EXPECT_TRUE(render->LastFrameStats().reused);
}

}  // namespace
}  // namespace engine::gfxtest
