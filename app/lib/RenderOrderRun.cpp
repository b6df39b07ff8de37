#include "app/lib/RenderOrderRun.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "content/BundlesLoader.h"
#include "content/TexturesLoader.h"
#include "core/projects/ProjectsManager.h"
#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/gfx/PanoramaDrawing.h"
#include "engine/gfx/QualitySettings.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "materials/GraphicQualityManager.h"
#include "materials/GraphicQualitySettings.h"
#include "materials/postprocessing/AmbientOcclusionController.h"
#include "materials/postprocessing/AntiAliasingController.h"
#include "plan/PlanArea.h"
#include "plan/PlanFloor.h"
#include "plan/PlanManager.h"
#include "projects/FileJsonSaver.h"
#include "projects/ProjectLoaderStatus.h"
#include "scene/RoomManager.h"
#include "scene/records/ProjectRecords.h"
#include "views/GridManager.h"

namespace interior {

namespace {

// The picture sides the run draws: an ordered size outside them is refused.
constexpr int kMinSide = 16, kMaxSide = 8192;
// Frames the screen's picture must keep its signature before it is taken as at rest (a picture
// arriving later changes it): kStillFrames while models or pictures are still on their way, and
// kIdleStillFrames once nothing is; and the most frames waited for that once the project's objects
// are in. Each such frame draws the room in full (shadow maps, its reflection probe).
constexpr int kStillFrames = 4, kIdleStillFrames = 2, kMostSettlingFrames = 600;
// The screen the run waits on is small: nobody sees it, and only its signature is read.
constexpr int kWaitingScreenWidth = 320, kWaitingScreenHeight = 180;

// The camera record of a project text; the rest of the project is not read here.
struct SavedCamera : engine::JsonRecord {
  DuduverudIzeriv::Serialization::CameraData camData;
  void Fields(engine::JsonFields& f) override { f("camData", camData); }
};

bool ReadInt(std::string_view text, int& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ReadFloat(std::string_view text, float& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The walls and the ceiling as a camera at `eye` sees them (the plan culls them by its own
// camera, which stands elsewhere for a panorama): the walls between the eye and the room hidden,
// the ceiling on when the eye is below it.
void SeenFrom(engine::World& world, const engine::Vector3& eye) {
  using namespace DuduverudIzeriv;
  PlanManager* plan = world.FindObjectOfType<PlanManager>();
  if (!plan) return;
  if (PlanArea* area = plan->Area())
    if (PlanArea::PlanFloor* floor = area->SelectedFloor()) floor->UpdateWallsCullByCamera(eye, plan->cullCameraHeight);
  plan->SetActiveCeiling(eye.y < plan->height);
}

// Whether models or pictures are still on their way: a model queued or waited for, a picture
// whose load runs.
bool ContentOnItsWay() {
  using namespace DuduverudIzeriv;
  if (const BundlesLoader* bundles = BundlesLoader::Instance())
    if (bundles->LeftBundlesToLoad() > 0 || !bundles->pendingRequests.empty()) return true;
  if (const TexturesLoader* textures = TexturesLoader::Instance())
    if (textures->CalculateLoadedAmount() > 0) return true;
  return false;
}

}  // namespace

int ParseRenderOrderOption(const std::vector<std::string>& args, std::size_t& i, RenderOrderOptions& options,
                           std::string& error) {
  const std::string& a = args[i];
  if (a != "--render" && a != "--render-size" && a != "--render-quality" && a != "--render-panorama") return 0;
  if (i + 1 >= args.size() || args[i + 1].empty()) {
    error = a + " needs a value";
    return -1;
  }
  const std::string& v = args[++i];
  if (a == "--render") {
    options.picture = v;
  } else if (a == "--render-size") {
    const std::size_t x = v.find_first_of("x*");
    int w = 0, h = 0;
    if (x == std::string::npos || !ReadInt(std::string_view(v).substr(0, x), w) ||
        !ReadInt(std::string_view(v).substr(x + 1), h) || w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) {
      error = "--render-size needs WIDTHxHEIGHT, each from " + std::to_string(kMinSide) + " to " +
              std::to_string(kMaxSide) + ", not \"" + v + "\"";
      return -1;
    }
    options.width = w;
    options.height = h;
  } else if (a == "--render-quality") {
    int q = -1;
    if (!ReadInt(v, q) || q < 0 || q > 3) {
      error = "--render-quality needs 0, 1, 2 or 3, not \"" + v + "\"";
      return -1;
    }
    options.quality = q;
  } else {
    engine::Vector3 at;
    const std::size_t c1 = v.find(','), c2 = c1 == std::string::npos ? c1 : v.find(',', c1 + 1);
    const std::string_view s(v);
    if (c2 == std::string::npos || !ReadFloat(s.substr(0, c1), at.x) || !ReadFloat(s.substr(c1 + 1, c2 - c1 - 1), at.y) ||
        !ReadFloat(s.substr(c2 + 1), at.z)) {
      error = "--render-panorama needs a point X,Y,Z, not \"" + v + "\"";
      return -1;
    }
    options.panoramaAt = at;
  }
  return 1;
}

RenderOrderRun::RenderOrderRun(RenderOrderOptions options, std::filesystem::path project)
    : options_(std::move(options)), project_(std::move(project)), started_(std::chrono::steady_clock::now()) {}

bool RenderOrderRun::Fail(int code, std::string reason) {
  exitCode_ = code;
  reason_ = std::move(reason);
  phase_ = Phase::Done;
  engine::Log::Error("Render: " + reason_);
  std::fprintf(stderr, "interior-designer: render: %s\n", reason_.c_str());
  return true;
}

bool RenderOrderRun::CheckProject() {
  if (project_.empty()) return !Fail(4, "no project file is named");
  std::string& json = json_;
  if (!DuduverudIzeriv::FileJsonSaver::LoadFromFile(project_.string(), json) || json.empty())
    return !Fail(4, "the project file " + project_.string() + " cannot be read as a project");
  rejectedBefore_ = DuduverudIzeriv::RoomManager::RejectedLoads();
  try {
    const SavedCamera saved = engine::JsonUtility::FromJson<SavedCamera>(json);
    const auto& c = saved.camData;
    if (!c.isOrthographic && (c.position != engine::Vector3::Zero() || !(c.rotation == engine::Quaternion::Identity()))) {
      savedPosition_ = c.position;
      savedRotation_ = c.rotation;
    }
  } catch (const std::exception& e) {
    // The program's own reading of the project tells what is wrong with it.
    engine::Log::Warning(std::string("Render: the project's camera does not read: ") + e.what());
  }
  return true;
}

bool RenderOrderRun::AfterFrame(engine::World& world, engine::RenderSystem* render) {
  using namespace DuduverudIzeriv;
  if (phase_ == Phase::Done) return true;
  if (!render) return Fail(5, "there is no drawing context");
  if (std::chrono::steady_clock::now() - started_ > options_.limit)
    return Fail(5, "the project and its content did not come in " + std::to_string(options_.limit.count()) + " s");
  if (RoomManager::RejectedLoads() != rejectedBefore_) return Fail(4, "the project does not open");
  switch (phase_) {
    case Phase::Opening: {
      // The command-line road opens the project a few frames after the start.
      PlanManager* plan = world.FindObjectOfType<PlanManager>();
      if (!plan) return Fail(5, "the program has no plan to open the project in");
      // A render's look is the order's, the same however long the program has run: the frame-rate
      // measurement of an interactive start, which would switch the quality pattern once it ends
      // (a render worker outlives it), is stopped, and with it its drawing of every frame in full;
      // a frame that changed nothing shows the kept picture, and keeps its signature.
      if (GraphicQualityManager* quality = GraphicQualityManager::Find()) quality->DisableFPSCounter();
      // Nothing is drawn while the project comes in; the picture settles on a small screen.
      engine::RenderSystem::SetScreenSize(kWaitingScreenWidth, kWaitingScreenHeight);
      render->SetHeadlessScreenEvery(1 << 30);
      deserializeComplete_ = plan->onDeserializeComplete.Subscribe([this] { deserialized_ = true; });
      phase_ = Phase::Loading;
      if (opensItself_) {
        ProjectsManager* projects = ProjectsManager::inst();
        if (!projects) return Fail(5, "the program has no projects front to open the project in");
        projects->LoadProjectFromJson(json_);
        json_.clear();
      }
      return false;
    }
    case Phase::Loading:
      if (deserialized_ && ProjectLoaderStatus::ProjectLoaded) {
        StartSettling(world);
        render->SetHeadlessScreenEvery(1);
      }
      return false;
    case Phase::Settling: {
      ++settlingFrames_;
      const std::uint64_t signature = render->LastPictureSignature();
      stillFrames_ = signature != 0 && signature == lastSignature_ ? stillFrames_ + 1 : 0;
      lastSignature_ = signature;
      const bool atRest = stillFrames_ >= kStillFrames || (stillFrames_ >= kIdleStillFrames && !ContentOnItsWay());
      if (!atRest && settlingFrames_ < kMostSettlingFrames) return false;
      if (!atRest)
        engine::Log::Warning("Render: the picture did not come to rest; drawn as it stands");
      if (!Draw(world, *render)) return true;
      phase_ = Phase::Done;
      return true;
    }
    case Phase::Done: return true;
  }
  return true;
}

void RenderOrderRun::StartSettling(engine::World& world) {
  using namespace DuduverudIzeriv;
  phase_ = Phase::Settling;
  engine::Log::Info("Render: the project is open, its picture settles");
  // The look of a render: soft sun shadows, the sky, ambient occlusion and anti-aliasing by the
  // order's quality.
  engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
  for (engine::Light* light : world.FindObjectsOfType<engine::Light>())
    if (light->GetType() == engine::LightType::Directional) light->SetShadows(engine::LightShadows::Soft);
  if (GraphicQualitySettings* settings = GraphicQualitySettings::Instance()) {
    if (AmbientOcclusionController* ao = settings->ambientOcclusion.Get())
      ao->SetQuality(options_.quality >= 1 ? 2.0f : 1.0f);
    if (AntiAliasingController* aa = settings->antialising.Get()) aa->SetQuality(options_.quality >= 2 ? 3.0f : 2.0f);
  }
  // A render is a picture of the room: the 3D view, its camera where the project left it.
  if (PlanManager* plan = world.FindObjectOfType<PlanManager>()) plan->Set3dMode();
}

bool RenderOrderRun::Draw(engine::World& world, engine::RenderSystem& render) {
  using namespace DuduverudIzeriv;
  engine::Camera* camera = engine::Camera::GetMain();
  if (!camera) return Fail(5, "there is no camera to draw with");
  // The plan's grid is a drawing aid, not part of the room.
  if (GridManager* grid = GridManager::Instance()) grid->SetActiveGrid(false);
  std::vector<std::uint8_t> png;
  const auto began = std::chrono::steady_clock::now();
  if (options_.panoramaAt) {
    SeenFrom(world, *options_.panoramaAt);
    const float nearPlane = camera->GetNearClipPlane();
    camera->SetNearClipPlane(0.05f);
    const engine::CubeViews views =
        engine::DrawCubeViews(render, *camera, *options_.panoramaAt, engine::CubeViewSizeFor(options_.width));
    camera->SetNearClipPlane(nearPlane);
    const std::vector<engine::Color32> pixels =
        engine::EquirectangularFromCubeViews(views, options_.width, options_.height);
    engine::Texture2D image(options_.width, options_.height, engine::TextureFormat::RGB24, false);
    if (!pixels.empty() && image.SetPixels32(pixels)) png = image.EncodeToPNG();
  } else {
    // The saved view as the project holds it; without one, the view the opened project shows.
    engine::Transform& t = camera->GetTransform();
    const engine::Vector3 position = t.GetPosition();
    const engine::Quaternion rotation = t.GetRotation();
    if (savedPosition_) {
      SeenFrom(world, *savedPosition_);
      t.SetPosition(*savedPosition_);
      t.SetRotation(savedRotation_);
    }
    camera->SetAspect(static_cast<float>(options_.width) / static_cast<float>(options_.height));
    png = render.Screenshot(*camera, options_.width, options_.height, false);
    camera->ResetAspect();
    t.SetPosition(position);
    t.SetRotation(rotation);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (png.empty()) return !Fail(5, "the picture could not be drawn");
  std::string error;
  if (!engine::WriteFileAtomic(options_.picture,
                               std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), &error))
    return !Fail(5, "the picture could not be written to " + options_.picture.string() + ": " + error);
  char line[160];
  std::snprintf(line, sizeof line, "Render: %d x %d drawn in %.3f s, %.3f s after the start", options_.width,
                options_.height, seconds,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
  engine::Log::Info(line);
  std::fprintf(stdout, "%s\n", line);
  exitCode_ = 0;
  return true;
}

}  // namespace interior
