// The scene panoramas and their viewer: room ids from the walls' MD5, the panorama's sphere and
// render texture, URL and texture panoramas, activation and the camera swap, the nearest
// position panorama, binding finished server panoramas, the events' listener isolation, the
// viewer camera's drag, pitch limit, pinch and gyroscope, and the UI's icons, entries and gaze.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/TextureContainer.h"
#include "content/TexturesLoader.h"
#include "net/UserDataController.h"
#include "plan/PlanManager.h"
#include "renders/orders/OctaneComponents.h"
#include "tests/support/LocalHttpServer.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "renders/panoramas/Panorama.h"
#include "renders/panoramas/PanoramaCameraController.h"
#include "renders/panoramas/PanoramaManager.h"
#include "renders/panoramas/PanoramaUIManager.h"
#include "plan/PlanRoom.h"
#include "tests/plan/PlanFixture.h"

namespace DuduverudIzeriv::PanoramaSystem {
namespace {

using engine::Vector3;
using Types = Panorama::PanoramaTypes;

// Both later fixtures derive from this one, so its constructor runs before theirs and `manager` is
// ready when they wire up the loader or the UI. Names such as Step, log, world, floor and area
// come from PlanFixture.
class PanoramaSystemTest : public plan_testing::PlanFixture {
 protected:
  PanoramaSystemTest() {
    engine::SceneObject* o = engine::SceneObject::Create("PanoramaManager");
    manager = o->AddComponent<PanoramaManager>();
    Step();  // the start step makes the (inactive) camera
  }
  static engine::Texture2D* Picture() { return engine::Texture2D::Create(4, 2, engine::TextureFormat::RGBA32, false); }
  // The preview, full and view addresses differ in their path, so a test can tell which of them a
  // panorama took. `camPos` is the whole parameter string, not just a position, which lets a test
  // pass broken or empty JSON through the same helper.
  static PanoramaResultEntry Entry(const std::string& id, const std::string& camPos) {
    PanoramaResultEntry e;
    e.id = id;
    e.name = "pano " + id;
    e.url = "http://127.0.0.1:1/preview-" + id + ".jpg";
    e.renderUrl = "http://127.0.0.1:1/full-" + id + ".jpg";
    e.viewUrl = "http://127.0.0.1:1/view/" + id;
    e.customParameters = camPos;
    return e;
  }
  PanoramaManager* manager = nullptr;
};

TEST(PanoramaIdTest, TheIdOfADigestReadAsAGuid) {
  struct Case {
    std::array<std::uint8_t, 16> digest;
    std::int32_t id;
  };
  std::array<std::uint8_t, 16> counting{}, full{}, zero{};
  // Each byte holds its own index, so every byte of the expected id shows which places of the
  // digest it was mixed from.
  for (int i = 0; i < 16; ++i) counting[i] = static_cast<std::uint8_t>(i);
  full.fill(0xFF);
  // For the counting digest, 0x03020100 ^ 0x05040706 gives 0x06060606, and ^ 0x0A00000F gives
  // 0x0C060609. In the full digest the first two terms are both 0xFFFFFFFF and cancel to 0, which
  // leaves 0xFF000000 | 0xFF. Bytes 8, 9 and 11 to 14 take no part in the id.
  const Case cases[] = {
      {zero, 0},
      // a 0x03020100 ^ (b 0x0504 << 16 | c 0x0706) ^ (f 0x0A << 24 | k 0x0F)
      {counting, 0x0C060609},
      // The high bits of `a` and of the short fields take part as unsigned values.
      {full, static_cast<std::int32_t>(0xFF0000FFu)},
  };
  for (const Case& c : cases) EXPECT_EQ(PanoramaIdOf(c.digest), c.id);
}

TEST_F(PanoramaSystemTest, APanoramaHasAnInsideSphereOfRadiusOneWithoutColliderAndAHalfFloatCubeTexture) {
  Panorama* pan = manager->CreatePanorama(Vector3(1, 2, 3));
  engine::SceneObject* sphere = pan->Sphere();
  ASSERT_NE(sphere, nullptr);
  EXPECT_FALSE(sphere->ActiveSelf());
  // The sphere has radius 0.5 at scale one, so a scale of two gives radius one.
  EXPECT_EQ(sphere->GetTransform().GetLocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(sphere->GetTransform().GetPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(sphere->GetComponent<engine::Collider>(), nullptr);
  ASSERT_NE(pan->SphereRender(), nullptr);
  EXPECT_EQ(pan->SphereRender()->GetSharedMaterial()->GetShader(), engine::Shader::Find(Panorama::kShaderName));
  engine::RenderTexture* cube = pan->RenderTex();
  ASSERT_NE(cube, nullptr);
  EXPECT_TRUE(cube->IsCube());
  EXPECT_EQ(cube->GetWidth(), Panorama::RENDER_SIZE);
  EXPECT_EQ(cube->GetFormat(), engine::RenderTextureFormat::ARGBHalf);
  EXPECT_EQ(cube->GetDepth(), 0);
  // The name matters beyond debugging: the UI's entries show it as their text.
  EXPECT_EQ(pan->GetSceneObject().GetName(), "Panorama_" + std::to_string(pan->ID()));
  EXPECT_FALSE(pan->GetSceneObject().ActiveSelf());  // made hidden
  EXPECT_EQ(pan->PanType(), Types::Position);

  // Destroyed, it releases its render texture and leaves the manager with an event.
  const engine::Handle<engine::RenderTexture> texture(cube);
  std::vector<Panorama*> removed;
  manager->onPanoramaRemove.Add([&](Panorama* p) { removed.push_back(p); });
  // The id is read while the panorama still lives, because the lookup after the destruction needs
  // it. The texture is likewise checked through a handle, not through the raw `cube` pointer.
  const std::int32_t id = pan->ID();
  // The immediate form makes the release, the removal from the manager and the event visible to
  // the next lines without a step.
  engine::Object::DestroyImmediate(&pan->GetSceneObject());
  EXPECT_FALSE(texture.Exists());
  EXPECT_EQ(manager->GetPanorama(id), nullptr);
  EXPECT_EQ(removed.size(), 1u);
}

TEST_F(PanoramaSystemTest, UrlAndTexturePanoramasAndTheirSetters) {
  // A refused request must leave nothing registered either: the list checked below holds just the
  // two panoramas that were made, in the order of their creation.
  EXPECT_EQ(manager->CreateURLPanorama(""), nullptr);
  EXPECT_EQ(manager->CreateTexturePanorama(nullptr), nullptr);
  Panorama* url = manager->CreateURLPanorama("http://127.0.0.1:1/a.jpg");
  EXPECT_EQ(url->PanType(), Types::URL);
  EXPECT_EQ(url->Url(), "http://127.0.0.1:1/a.jpg");
  engine::Texture2D* picture = Picture();
  Panorama* tex = manager->CreateTexturePanorama(picture);
  EXPECT_EQ(tex->PanType(), Types::Texture);
  EXPECT_EQ(tex->LoadedTexture(), picture);
  EXPECT_EQ(tex->SphereRender()->GetSharedMaterial()->GetMainTexture(), picture);
  EXPECT_EQ(manager->AllPanorams(), (std::vector<Panorama*>{url, tex}));
  EXPECT_TRUE(manager->PositionPanorams().empty());

  // The same address keeps the kind; the same texture does nothing.
  Panorama* pos = manager->CreatePanorama(Vector3(0, 0, 0));
  // This panorama has no address yet, so the empty string equals the one it holds and the call
  // must not turn it into a URL panorama.
  pos->SetURL("");
  EXPECT_EQ(pos->PanType(), Types::Position);
  // A different address changes the kind, even though the picture set before is still held.
  tex->SetURL("http://127.0.0.1:1/b.jpg");
  EXPECT_EQ(tex->PanType(), Types::URL);
  // The panorama still holds `picture`, so setting it again is a no-op and does not turn the kind
  // back to Texture. The check depends on the SetURL call just before it.
  tex->SetTexture(picture);
  EXPECT_EQ(tex->PanType(), Types::URL);
  url->SetURL(url->Url());
  EXPECT_EQ(url->PanType(), Types::URL);

  // Without an address Activate answers false and changes nothing.
  std::vector<Panorama*> activated;
  manager->onPanoramaActivate.Add([&](Panorama* p) { activated.push_back(p); });
  EXPECT_FALSE(pos->Activate());
  EXPECT_FALSE(pos->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(activated.empty());
  EXPECT_EQ(manager->CurrentActivePanorama(), nullptr);

  // The answer tells whether the flag changed: false to true answers true, true to true answers
  // false, and true to false answers true again.
  EXPECT_TRUE(pos->SetRenderProcessFlag(true));
  EXPECT_FALSE(pos->SetRenderProcessFlag(true));
  EXPECT_TRUE(pos->SetRenderProcessFlag(false));
}

TEST_F(PanoramaSystemTest, ActivationShowsOnePanoramaMovesTheCameraAndDeactivationSwitchesBack) {
  Panorama* a = manager->CreatePanorama(Vector3(1, 1, 1));
  Panorama* b = manager->CreatePanorama(Vector3(4, 1, 0));
  PanoramaCameraController* cam = manager->m_panoramaCam.Get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->GetSceneObject().GetName(), "PanoramaCam");
  EXPECT_FALSE(cam->GetSceneObject().ActiveSelf());
  EXPECT_FLOAT_EQ(cam->Cam()->GetNearClipPlane(), 0.2f);

  std::vector<Panorama*> activated;
  // A listener that throws is logged; the next listener still hears the event.
  manager->onPanoramaActivate.Add([](Panorama*) { throw std::runtime_error("listener broke"); });
  manager->onPanoramaActivate.Add([&](Panorama* p) { activated.push_back(p); });
  // `b` has no address, so its own Activate would answer false, as the test above shows. The
  // manager's route still shows it, moves the camera to its position and makes it current.
  manager->ActivatePanorama(b);
  EXPECT_TRUE(log.Has(engine::LogType::Exception, "listener broke"));
  EXPECT_TRUE(b->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(b->Sphere()->ActiveSelf());
  EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(cam->GetSceneObject().ActiveSelf());
  EXPECT_EQ(cam->GetTransform().GetPosition(), Vector3(4, 1, 0));
  EXPECT_EQ(manager->CurrentActivePanorama(), b);

  // Deactivation raises the same event with a null panorama, so every listener of
  // onPanoramaActivate has to accept null.
  manager->DeactivateCurrentPanorama();
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(cam->GetSceneObject().ActiveSelf());
  // A current panorama that is not null therefore does not mean the viewer is open; the camera
  // object's active state tells that.
  EXPECT_EQ(manager->CurrentActivePanorama(), b);  // left as it was
  EXPECT_EQ(activated, (std::vector<Panorama*>{b, nullptr}));

  // A URL panorama made outside the manager registers at its first activation, once.
  engine::SceneObject* outside = engine::SceneObject::Create("outside");
  Panorama* lone = outside->AddComponent<Panorama>();
  // AddComponent alone leaves a panorama without a manager. Init supplies the id and the manager,
  // but the panorama is still not in the manager's list at this point.
  lone->Init(77, manager);
  manager->ActivatePanorama(lone);
  manager->ActivatePanorama(lone);
  EXPECT_EQ(manager->GetPanorama(77), lone);
  // The three are `a`, `b` and `lone`; the second activation of `lone` added no duplicate.
  EXPECT_EQ(manager->AllPanorams().size(), 3u);

  // Destroying the current panoramas removes all of them at the end of the frame.
  manager->DestroyCurrentPanorama();
  Step();
  EXPECT_TRUE(manager->AllPanorams().empty());
}

TEST_F(PanoramaSystemTest, TheNearestPositionPanoramaFirstInOrderOnTies) {
  EXPECT_EQ(manager->GetPanorama(Vector3(0, 0, 0)), nullptr);
  // Its object also has a position, so without a filter on the kind it would be found by the
  // lookup below.
  manager->CreateURLPanorama("http://127.0.0.1:1/u.jpg");  // not a position panorama
  EXPECT_EQ(manager->GetPanorama(Vector3(0, 0, 0)), nullptr);
  Panorama* left = manager->CreatePanorama(Vector3(-2, 0, 0));
  Panorama* right = manager->CreatePanorama(Vector3(2, 0, 0));
  Panorama* far = manager->CreatePanorama(Vector3(50, 0, 0));
  struct Case {
    Vector3 at;
    Panorama* nearest;
  };
  // At the origin `left` and `right` are both 2 away, and `left` wins because it was created
  // first. At x = 1 the distances are 3 and 1, so `right` wins; at x = 40 they are 38 to `right`
  // and 10 to `far`.
  const Case cases[] = {{{0, 0, 0}, left}, {{1, 0, 0}, right}, {{-100, 0, 0}, left}, {{40, 0, 0}, far}};
  for (const Case& c : cases) EXPECT_EQ(manager->GetPanorama(c.at), c.nearest);
}

TEST_F(PanoramaSystemTest, FinishedServerPanoramasBindToTheNearestPositionPanoramaOnce) {
  Panorama* kitchen = manager->CreatePanorama(Vector3(0, 1.5f, 0));
  Panorama* hall = manager->CreatePanorama(Vector3(6, 1.5f, 0));
  // The position in e1 is about 0.54 from the hall and 5.5 from the kitchen; the one in e4 is 0.5
  // from the kitchen and 5.5 from the hall. The three unusable entries stand between them, so the
  // kitchen gets its entry only if a bad entry does not end the loop.
  const std::vector<PanoramaResultEntry> entries = {
      Entry("e1", R"({"camPos":{"x":5.5,"y":1.5,"z":0.2},"quality":"high","resolution":"2000x1000"})"),
      Entry("e2", "not json"),     // logged and skipped
      Entry("", R"({"camPos":{"x":0,"y":0,"z":0}})"),  // no id
      Entry("e3", ""),             // no parameters
      Entry("e4", R"({"camPos":{"x":0.5,"y":1.5,"z":0}})"),
  };
  manager->OnPanoramaListLoaded(entries);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "not json"));
  ASSERT_TRUE(hall->RenderEntry().has_value());
  EXPECT_EQ(hall->RenderEntry()->id, "e1");
  // The address for showing comes from renderUrl, not from the entry's url, which is the preview.
  EXPECT_EQ(hall->Url(), "http://127.0.0.1:1/full-e1.jpg");
  // The view address is the entry's viewUrl with "/vr" appended.
  EXPECT_EQ(hall->ViewUrl, "http://127.0.0.1:1/view/e1/vr");
  // Binding sets the address without the change of kind that SetURL makes, so the panorama still
  // takes part in the search for the nearest position.
  EXPECT_EQ(hall->PanType(), Types::Position);  // the kind stays
  ASSERT_TRUE(kitchen->RenderEntry().has_value());
  EXPECT_EQ(kitchen->RenderEntry()->id, "e4");

  // A second binding of the same panorama is ignored; a cached entry is not bound again.
  Panorama* another = manager->CreatePanorama(Vector3(5.5f, 1.5f, 0.2f));
  // `another` stands exactly at the position in e1 and would be the nearest if the entry were
  // matched again. Its empty entry shows that a known id is skipped before any matching.
  manager->OnPanoramaListLoaded({Entry("e1", R"({"camPos":{"x":5.5,"y":1.5,"z":0.2}})")});
  EXPECT_FALSE(another->RenderEntry().has_value());
  // This goes past the manager's list straight to the panorama, which must itself keep its first
  // entry.
  hall->SetReadyURL(Entry("e9", R"({"camPos":{"x":6,"y":1.5,"z":0}})"));
  EXPECT_EQ(hall->RenderEntry()->id, "e1");
  // An empty list is valid input and has to pass without effect.
  manager->OnPanoramaListLoaded({});

  EXPECT_EQ(entries[0].ToString(), "id = e1; url = http://127.0.0.1:1/preview-e1.jpg; renderUrl = "
                                   "http://127.0.0.1:1/full-e1.jpg; customParameters = " + entries[0].customParameters);
}

TEST_F(PanoramaSystemTest, RoomPanoramasTakeTheRoomsIdsAndARoomFoundAgainKeepsItsPanorama) {
  // The two rings share the wall at x = 4, which gives two rooms of 4 by 3 side by side.
  Ring({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  Ring({{4, 0}, {8, 0}, {8, 3}, {4, 3}});
  // The rooms are read after a step, once the floor has had a frame to detect them from the walls.
  Step();
  const auto rooms = floor->Rooms();
  ASSERT_EQ(rooms.size(), 2u);
  std::vector<Panorama*> created;
  manager->onPanoramaCreate.Add([&](Panorama* p) {
    // A listener has to use the pointer it is given, because looking the panorama up by its id
    // finds nothing while this event runs.
    EXPECT_EQ(manager->GetPanorama(p->ID()), nullptr);  // raised before it is registered
    created.push_back(p);
  });
  manager->CreatePanoramaForAllRooms(area);
  ASSERT_EQ(created.size(), 2u);
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    // The panoramas are created in the order of the floor's rooms, so the same index pairs a room
    // with its panorama.
    EXPECT_EQ(created[i]->ID(), PanoramaIdOf(rooms[i]->CalculateRoomMD5()));
    EXPECT_EQ(manager->GetPanorama(created[i]->ID()), created[i]);
  }
  // The rooms have the same size and shape, so their ids must depend on more than the dimensions.
  EXPECT_NE(created[0]->ID(), created[1]->ID());
  // Detected again: the map keeps one panorama per id, and no second one is made.
  EXPECT_EQ(manager->CreatePanorama(rooms[0].get()), created[0]);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Panorama " + std::to_string(created[0]->ID()) + " of the room already exists"));
  // Returning the panorama that exists raises no second creation event.
  EXPECT_EQ(created.size(), 2u);
  EXPECT_EQ(manager->AllPanorams().size(), 2u);
  // The cast names the room overload, since CreatePanorama also takes a position.
  EXPECT_EQ(manager->CreatePanorama(static_cast<PlanRoom*>(nullptr)), nullptr);
}

TEST_F(PanoramaSystemTest, AnActivationWithoutATextureLoaderIsLoggedAndStillShowsThePanorama) {
  Panorama* pan = manager->CreateURLPanorama("http://127.0.0.1:1/c.jpg");
  // No texture loader in this scene: activation still shows the panorama, with an error logged.
  EXPECT_TRUE(pan->Activate());
  // The flag records that a load was asked for, not that one succeeded: it is set here although no
  // loader exists.
  EXPECT_TRUE(pan->LoadFromUrlStarted());
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No texture loader for panorama"));
  EXPECT_TRUE(pan->GetSceneObject().ActiveSelf());
}

TEST_F(PanoramaSystemTest, ABakeWhileRealtimeProbesAreOffEndsAtOnceWithTheSphereShown) {
  Panorama* pan = manager->CreatePanorama(Vector3(0, 0, 0));
  pan->Show();
  // The setting is global, so it is switched off just around the start of the bake and reset
  // before the checks, to keep it from reaching other tests.
  engine::QualitySettings::SetRealtimeReflectionProbes(false);
  // No step follows before the checks, so the refusal, its log line and the move of the panorama
  // must all happen while the task is being started.
  pan->StartTask(pan->BakeFromReflectionProbe(Vector3(1, 1, 1)));
  engine::QualitySettings::Reset();
  EXPECT_TRUE(log.Has(engine::LogType::Error, "the panorama is not baked"));
  EXPECT_TRUE(pan->Sphere()->ActiveSelf());
  // The move to the requested point happens even though the bake is refused.
  EXPECT_EQ(pan->GetTransform().GetPosition(), Vector3(1, 1, 1));
}

TEST_F(PanoramaSystemTest, WithoutItsShaderAPanoramaSaysSoAndKeepsTheDefaultMaterial) {
  // The definition is kept, because the shader registry is shared and the shader must be put back
  // for the tests that follow.
  std::optional<engine::ShaderDefinition> definition = engine::UnregisterShader(Panorama::kShaderName);
  ASSERT_TRUE(definition.has_value());
  Panorama* pan = manager->CreatePanorama(Vector3(0, 0, 0));
  // Registered again right after the creation, before an assertion can end the test early. The
  // comparison below also needs the lookup to find the real shader; otherwise it would only
  // compare with a missing one.
  engine::Shader::Register(*definition);
  EXPECT_TRUE(log.Has(engine::LogType::Error, "No shader for panorama"));
  ASSERT_NE(pan->SphereRender(), nullptr);
  engine::Material* material = pan->SphereRender()->GetSharedMaterial();
  ASSERT_NE(material, nullptr);
  ASSERT_NE(material->GetShader(), nullptr);
  EXPECT_NE(material->GetShader(), engine::Shader::Find(Panorama::kShaderName));
  // The panorama still takes its picture on the default material.
  engine::Texture2D* picture = Picture();
  pan->SetTexture(picture);
  EXPECT_EQ(pan->SphereRender()->GetSharedMaterial()->GetMainTexture(), picture);
}

TEST_F(PanoramaSystemTest, ARenderRequestWithoutAUserIsLoggedAndSendsNothing) {
  // The token is static and could be left from another test, so it is cleared to make sure there
  // is no user.
  UserDataController::ResetToken();
  // Made inactive: present for the check, but never connecting.
  engine::SceneObject* services = engine::SceneObject::Create("Services");
  services->SetActive(false);
  manager->m_octaneClient = services->AddComponent<OctaneNetwork::OctaneClient>();
  manager->m_planManager = services->AddComponent<PlanManager>();
  Panorama* pan = manager->CreatePanorama(Vector3(0, 0, 0));
  // The client and the plan manager are both present here, so the request gets as far as the check
  // for the user. The count then has to stay at one: a rise after a later request would mean that
  // it had reached this check too.
  pan->SendRenderRequest();
  EXPECT_EQ(log.Count(engine::LogType::Error, "No user for render"), 1);
  // Without the render client the request stops before the user is asked for.
  manager->m_octaneClient = engine::Handle<OctaneNetwork::OctaneClient>();
  pan->SendRenderRequest();
  EXPECT_EQ(log.Count(engine::LogType::Error, "No user for render"), 1);
  // A panorama without a manager forwards nothing.
  engine::SceneObject* lone = engine::SceneObject::Create("lone");
  lone->AddComponent<Panorama>()->SendRenderRequest();
  EXPECT_EQ(log.Count(engine::LogType::Error, "No user for render"), 1);
}

// Pictures of the local test server: a 64 × 32 PNG, a text that is no picture, and 404s.
class PanoramaDownloadTest : public PanoramaSystemTest {
 protected:
  PanoramaDownloadTest() {
    // The picture is encoded once, and each route captures its own copy of the bytes, because the
    // handlers run long after this constructor's locals are gone.
    engine::Texture2D picture(64, 32, engine::TextureFormat::RGBA32, false);
    const auto png = picture.EncodeToPNG();
    server.Routes().Get("/pano/full.png", [png](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    server.Routes().Get("/pano/preview.png", [png](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    // The reply is a success and claims to be a PNG, so the failure can only show when the bytes
    // are decoded. The path missing.png has no route and covers the other failure, a 404.
    server.Routes().Get("/pano/text.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("no picture here", "image/png");
    });
    // The routes are added before the start, because the server's threads read them from then on.
    server.Start(3);
    // With this component in the scene an activation can download its picture, unlike in the test
    // above that runs without a loader.
    loader = engine::SceneObject::Create("TexturesLoader")->AddComponent<TexturesLoader>();
    loader->downloadTryAmount = 0;
    Step();
  }
  std::string At(const std::string& path) const { return server.HttpUrl() + path; }
  // Steps the scene until `done` holds and returns false on a timeout, so callers wrap it in
  // ASSERT_TRUE. The condition is tested before each step, which makes one that already holds cost
  // no step, and once more after the last step.
  bool PanoramaStepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 1500; ++i) {
      if (done()) return true;
      Step();
      // The transfer runs in real time, while steps alone would be used up almost at once. 1500
      // rounds of 2 ms give it at least 3 seconds.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  testing_support::LocalHttpServer server;
  TexturesLoader* loader = nullptr;
};

TEST_F(PanoramaDownloadTest, AFailedFullPictureKeepsThePictureShownBeforeAndItsLoaderEntry) {
  Panorama* pan = manager->CreateURLPanorama(At("/pano/full.png"));
  int arrived = 0;
  // The comparison adds one for this panorama and zero for others, so the event has to name the
  // right one to be counted.
  manager->onPanoramaTextureLoaded.Add([&](Panorama* p) { arrived += p == pan; });
  ASSERT_TRUE(pan->Activate());
  ASSERT_TRUE(PanoramaStepUntil([&] { return pan->LoadedTexture() != nullptr; }));
  engine::Texture* shown = pan->LoadedTexture();
  EXPECT_EQ(shown->GetWidth(), 64);
  EXPECT_EQ(pan->SphereRender()->GetSharedMaterial()->GetMainTexture(), shown);
  EXPECT_EQ(arrived, 1);
  // The container is the loader's entry for the picture. Its isShowing flag marks the picture as
  // in use and has to stay set as long as the sphere displays it.
  TextureContainer* held = pan->HeldTextureContainer();
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->isShowing);

  struct Case {
    const char* path;
    const char* logged;
  };
  const Case cases[] = {{"/pano/missing.png", "unable to load texture by url"},
                        {"/pano/text.png", "unable to load texture by url"}};
  for (const Case& c : cases) {
    // Both cases log the same text, so the second must wait for the count to rise; a plain search
    // would already find the line of the first.
    const int before = log.Count(engine::LogType::Error, c.logged);
    // A new address on a shown panorama loads nothing by itself in this flow; the activation after
    // it starts the download.
    pan->SetURL(At(c.path));
    ASSERT_TRUE(pan->Activate());
    ASSERT_TRUE(PanoramaStepUntil([&] { return log.Count(engine::LogType::Error, c.logged) > before; })) << c.path;
    // One more step lets anything that follows the log line take effect before the old picture is
    // checked.
    Step();
    EXPECT_EQ(pan->LoadedTexture(), shown) << c.path;
    EXPECT_EQ(pan->SphereRender()->GetSharedMaterial()->GetMainTexture(), shown) << c.path;
    EXPECT_EQ(pan->HeldTextureContainer(), held) << c.path;
    EXPECT_TRUE(held->isShowing) << c.path;
  }
  // The one arrival is the first picture; a failed load must not raise the event.
  EXPECT_EQ(arrived, 1);

  // Destroyed, it gives up the loader's entry of its picture.
  engine::Object::DestroyImmediate(&pan->GetSceneObject());
  EXPECT_FALSE(held->isShowing);
}

TEST_F(PanoramaDownloadTest, AFailedPreviewIsLoggedAndLeavesThePreviewEmpty) {
  struct Case {
    const char* path;
    bool arrives;
  };
  const Case cases[] = {{"/pano/preview.png", true}, {"/pano/missing.png", false}, {"/pano/text.png", false}};
  for (const Case& c : cases) {
    // Each case needs a new panorama, because one that is already bound ignores a second entry.
    Panorama* pan = manager->CreatePanorama(Vector3(0, 0, 0));
    PanoramaResultEntry entry = Entry("e", R"({"camPos":{"x":0,"y":0,"z":0}})");
    entry.url = At(c.path);
    // The full picture would load without trouble, so every error counted below belongs to the
    // preview.
    entry.renderUrl = At("/pano/full.png");
    const int errors = log.Count(engine::LogType::Error);
    pan->SetReadyURL(entry);
    EXPECT_FALSE(pan->LoadFromUrlStarted()) << "hidden, it loads no full picture";
    // The wait ends on either outcome, so a case with the wrong result reaches the checks below
    // instead of running into the timeout.
    ASSERT_TRUE(PanoramaStepUntil([&] {
      return pan->PreviewTexture() != nullptr || log.Count(engine::LogType::Error) > errors;
    })) << c.path;
    EXPECT_EQ(pan->PreviewTexture() != nullptr, c.arrives) << c.path;
    EXPECT_EQ(log.Count(engine::LogType::Error) > errors, !c.arrives) << c.path;
    if (c.arrives) {
      EXPECT_EQ(pan->PreviewTexture()->GetWidth(), 64);
    }
    // The deletion is followed by a step, so the panorama is gone before the next case makes its
    // own at the same place.
    pan->DeletePanorama();
    Step();
  }
  // Without a callback the routine asks for nothing.
  const int errors = log.Count(engine::LogType::Error);
  // The address is one that logs an error when it is requested, so an unchanged count stands for
  // no request.
  manager->StartTask(Panorama::LoadFromUrlRoutine(At("/pano/missing.png"), nullptr));
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(log.Count(engine::LogType::Error), errors);
}

/* CAMERA */

TEST(PanoramaPitchTest, ThePitchIsWrappedAndClamped) {
  struct Case {
    float pitch, limit, applied;
  };
  // Angles are first brought into the range around zero, then clamped: 350 becomes -10 and passes,
  // while 260 becomes -100 and is held at -80. A negative limit counts by its size, so 30 with a
  // limit of -20 gives 20.
  const Case cases[] = {{350, 80, -10}, {100, 80, 80}, {-100, 80, -80}, {45, 80, 45}, {260, 80, -80}, {30, -20, 20}};
  for (const Case& c : cases)
    EXPECT_NEAR(PanoramaCameraController::ApplyPitchLimit(c.pitch, c.limit), c.applied, 1e-4f) << c.pitch;
}

TEST_F(PanoramaSystemTest, TheViewerCameraTurnsByDragZoomsByPinchAndFollowsAnEnabledGyroscope) {
  PanoramaCameraController* cam = manager->m_panoramaCam.Get();
  // No panorama is activated here, so the camera's object has to be switched on by hand before it
  // reacts to input.
  cam->GetSceneObject().SetActive(true);
  EXPECT_FLOAT_EQ(cam->Cam()->GetFieldOfView(), 60);
  engine::InputDriver drive;
  drive.MoveMouse({400, 300});
  drive.MouseDown(0);
  // The press gets a step of its own, so the drag has a starting point from which the next move is
  // measured.
  Step();
  drive.MoveMouse({500, 280});
  Step();
  // 100 px right turns 7° right; 20 px down raises the pitch by 1.4°.
  EXPECT_NEAR(cam->GetTransform().GetEulerAngles().y, 7, 0.05f);
  // Euler angles may read 0 to 360, where a slight upward tilt would be close to 360.
  // ApplyPitchLimit turns the value into a signed one; both axes turn 0.07° per pixel, so 20 px
  // make 1.4°.
  EXPECT_NEAR(PanoramaCameraController::ApplyPitchLimit(cam->GetTransform().GetEulerAngles().x, 80), 1.4f, 0.05f);
  drive.MouseUp(0);
  Step();

  // Spreading two fingers to twice their distance halves the view, never below 40; pinching
  // together never goes above 90.
  drive.PinchBegin({400, 300}, 100);
  Step();
  drive.PinchTo({400, 300}, 140);
  Step();
  // The fingers went from 100 to 140 apart, a ratio of 1.4, so the view narrows from 60 to about
  // 42.9.
  EXPECT_NEAR(cam->Cam()->GetFieldOfView(), 60 / 1.4f, 0.1f);
  drive.PinchTo({400, 300}, 280);
  Step();
  // At 280 apart the view would be 60 / 2.8, about 21.4, and is held at the lower limit.
  EXPECT_FLOAT_EQ(cam->Cam()->GetFieldOfView(), 40);
  drive.PinchTo({400, 300}, 20);
  Step();
  EXPECT_FLOAT_EQ(cam->Cam()->GetFieldOfView(), 90);
  drive.PinchEnd({400, 300}, 20);
  Step();
  // Switched on again, the view starts from the default.
  cam->GetSceneObject().SetActive(false);
  cam->GetSceneObject().SetActive(true);
  EXPECT_FLOAT_EQ(cam->Cam()->GetFieldOfView(), 60);

  // A gyroscope switched on turns the camera only with rotateBySwipe off.
  drive.SetGyroscope(engine::Quaternion::Identity());
  Step();
  engine::Input::SetGyroEnabled(true);
  // Taken after the gyroscope is enabled but before a step, so the comparison covers exactly one
  // frame in which swiping still has priority.
  const Vector3 before = cam->GetTransform().GetEulerAngles();
  Step();
  EXPECT_NEAR(cam->GetTransform().GetEulerAngles().y, before.y, 1e-3f);
  cam->rotateBySwipe = false;
  Step();
  // The order of the factors matters, as quaternion products do not commute: the world correction
  // stands left of the device's attitude and the added rotation right of it.
  const Vector3 expected = (PanoramaCameraController::GyroWR() * engine::Quaternion::Identity() *
                            PanoramaCameraController::GyroAdd).EulerAngles();
  // DeltaAngle compares around the full circle, so 359.99 and 0.01 count as nearly equal.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(cam->GetTransform().GetEulerAngles().y, expected.y), 0, 0.05f);
  EXPECT_NEAR(cam->GetTransform().GetEulerAngles().z, 0, 0.05f);
  drive.SetNoGyroscope();
  Step();
}

/* UI */

class PanoramaUITest : public PanoramaSystemTest {
 protected:
  PanoramaUITest() {
    engine::SceneObject& canvasObject = engine::ui::CreateUIObject("PanoramaCanvas", nullptr);
    canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& panel = engine::ui::CreateUIObject("Panel", &canvasObject.GetTransform());
    // The panel stays inactive while the manager and the prefabs are assigned, so the UI component
    // does not begin its work with empty fields. It is switched on once all of them are set.
    panel.SetActive(false);
    ui = panel.AddComponent<PanoramaUIManager>();
    ui->manager = manager;
    engine::SceneObject& templates = engine::ui::CreateUIObject("Templates", &panel.GetTransform());
    // The templates sit under an inactive parent, so they are not shown themselves and serve just
    // as sources for the clones.
    templates.SetActive(false);
    engine::SceneObject& icon = engine::ui::CreateUIObject("Icon", &templates.GetTransform());
    engine::ui::RectTransform::Of(icon)->SetSizeDelta({40, 40});
    icon.AddComponent<engine::ui::Image>();
    ui->iconPrefab = icon.AddComponent<PanoramaIconUI>();
    engine::SceneObject& entry = engine::ui::CreateUIObject("Entry", &templates.GetTransform());
    auto* text = engine::ui::CreateUIObject("Name", &entry.GetTransform()).AddComponent<engine::ui::Text>();
    auto* component = entry.AddComponent<PanoramaEntryUI>();
    component->m_text = text;
    ui->entryPrefab = component;
    panel.SetActive(true);
    // The icons are placed by projecting through the main camera, which is found by its tag.
    camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag(engine::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    Step();
  }
  engine::ui::Canvas* canvas = nullptr;
  PanoramaUIManager* ui = nullptr;
  engine::SceneObject* camera = nullptr;
};

TEST_F(PanoramaUITest, PositionPanoramasGetIconsEveryPanoramaAnEntryAndRemovalDropsBoth) {
  Panorama* pos = manager->CreatePanorama(Vector3(0, 0, 5));
  Panorama* url = manager->CreateURLPanorama("http://127.0.0.1:1/u.jpg");
  ASSERT_NE(ui->GetIconUI(pos), nullptr);
  EXPECT_EQ(ui->GetIconUI(url), nullptr);
  ASSERT_NE(ui->GetEntryUI(url), nullptr);
  PanoramaEntryUI* entry = ui->GetEntryUI(pos);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_text->GetText(), pos->GetSceneObject().GetName());  // the clone's own text
  EXPECT_TRUE(ui->GetIconUI(pos)->GetTransform().IsChildOf(ui->IconsRoot()->GetTransform()));

  // Placed over the panorama's point in front of the camera, off screen behind it.
  Step();
  // The panorama lies on the camera's axis and so lands at the middle of the screen. Both
  // coordinates are above zero there because the anchored position is counted from a corner, not
  // from the centre.
  const engine::Vector2 front = ui->GetIconUI(pos)->Trs()->GetAnchoredPosition();
  EXPECT_GT(front.x, 0);
  EXPECT_GT(front.y, 0);
  // A point behind the camera can still project to valid screen coordinates, so the icon has to be
  // moved away explicitly.
  camera->GetTransform().SetEulerAngles({0, 180, 0});
  Step();
  EXPECT_EQ(ui->GetIconUI(pos)->Trs()->GetAnchoredPosition(),
            engine::Vector2(PanoramaIconUI::kOffScreen, PanoramaIconUI::kOffScreen));

  ui->SetActiveList(Types::URL, false);
  EXPECT_FALSE(ui->GetEntryUI(url)->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(entry->GetSceneObject().ActiveSelf());

  // The removal event fires during the immediate destruction, so the icon and the entry must be
  // gone without a step.
  engine::Object::DestroyImmediate(&pos->GetSceneObject());
  EXPECT_EQ(ui->GetIconUI(pos), nullptr);
  EXPECT_EQ(ui->GetEntryUI(pos), nullptr);
}

TEST_F(PanoramaUITest, ActivationHidesTheShownPanoramasIconAndRaisesTheViewerEvents) {
  Panorama* a = manager->CreatePanorama(Vector3(0, 0, 5));
  Panorama* b = manager->CreatePanorama(Vector3(2, 0, 5));
  a->SetURL("http://127.0.0.1:1/a.jpg");
  int shown = 0, closed = 0;
  ui->onPanoramaActivate.Add([&] { ++shown; });
  ui->onPanoramaDeActivate.Add([&] { ++closed; });
  manager->ActivatePanorama(a);
  EXPECT_FALSE(ui->GetIconUI(a)->GetSceneObject().ActiveSelf());
  manager->ActivatePanorama(b);
  EXPECT_TRUE(ui->GetIconUI(a)->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(ui->GetIconUI(b)->GetSceneObject().ActiveSelf());
  ui->DeactivateCurrentPanorama();
  // Two activations raise the event twice. Switching from `a` to `b` does not count as closing the
  // viewer; only the explicit deactivation does.
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(closed, 1);
  // The entry's click activates its panorama.
  ui->GetEntryUI(a)->ActivatePanorama();
  // Deactivation leaves `b` as the current panorama, so finding `a` here proves that the click
  // went through.
  EXPECT_EQ(manager->CurrentActivePanorama(), a);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Click Entry"));
}

TEST_F(PanoramaUITest, GazeSelectionActivatesAnIconHeldAtTheCentreForMoreThanItsTime) {
  // The viewer stands in `inside`; `target` lies straight ahead, its icon at the screen's centre.
  Panorama* inside = manager->CreatePanorama(Vector3(0, 0, 0));
  Panorama* target = manager->CreatePanorama(Vector3(0, 0, 10));
  target->SetURL("http://127.0.0.1:1/t.jpg");
  inside->SetURL("http://127.0.0.1:1/i.jpg");
  manager->ActivatePanorama(inside);
  engine::InputDriver drive;
  drive.SetScreen(800, 600);
  Step();
  Step();
  ASSERT_NE(ui->LastSelectedIcon(), nullptr);
  // The icon of `inside` is hidden while its panorama is shown, which leaves `target` as the
  // candidate at the centre.
  EXPECT_EQ(ui->LastSelectedIcon()->Pan(), target);
  // The loop allows up to 10 simulated seconds and stops at the first switch, so a further gaze
  // cannot move the viewer on before the check.
  for (int i = 0; i < 100 && manager->CurrentActivePanorama() == inside; ++i) world.Step(0.1f);
  EXPECT_EQ(manager->CurrentActivePanorama(), target);
  EXPECT_TRUE(log.Has(engine::LogType::Log, "Click Icon"));

  // Turned off, nothing is activated however long an icon stays.
  ui->m_fSelectVrMaxTime = 0;
  // Going back brings the icon of `target` to the centre again. The 80 steps then hold it there
  // for 8 simulated seconds, so a selection that still ran would have had its chance.
  manager->ActivatePanorama(inside);
  for (int i = 0; i < 80; ++i) world.Step(0.1f);
  EXPECT_EQ(manager->CurrentActivePanorama(), inside);
}

}  // namespace
}  // namespace DuduverudIzeriv::PanoramaSystem
