#pragma once
// The records the application exchanges with the render service: the order reply
// (RenderPermissionResult), one render of a list (RenderPreview), the custom parameters of a still
// render (RenderSerializtionData) and the render servers (RenderServer, RenderServersList), with the
// readers of the service's bare JSON arrays.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Handle.h"

// The reply to a render or panorama order. `status`: 0 not available to this user, 1 accepted
// (`renderId` names the render), 2 queued, 3 no free slot, 4 balance too low; a reply without the
// key reads as 0.
struct RenderPermissionResult : engine::JsonRecord {
  std::int32_t status = 0;
  std::string description;
  std::string renderId;

  void Fields(engine::JsonFields& f) override {
    f("status", status);
    f("description", description);
    f("renderId", renderId);
  }
};

// One render of a list reply. `renderUrl` stays empty until the render is finished.
struct RenderPreview {
  std::string name;
  std::string id;
  std::string url;        // the small preview picture
  std::string renderUrl;  // the finished full-size picture
  std::string viewUrl;    // the web page of the render
  std::vector<std::uint8_t> previewBytes;        // no operation reads or writes it
  engine::Handle<engine::Texture2D> previewImage;  // no operation reads or writes it

  // Neither a preview nor a finished picture yet.
  bool NotLoaded() const { return url.empty() && renderUrl.empty(); }
  bool IsReady() const { return !renderUrl.empty(); }
};

// The custom parameters of a still-render order ("custom_parameter").
struct RenderSerializtionData : engine::JsonRecord {
  std::string renderResolution;
  std::int32_t renderAutoLighting = 0;           // 1 on, -1 off
  std::int32_t renderDefaultLightIntensity = 0;  // 1 when the user changed the scene light

  void Fields(engine::JsonFields& f) override {
    f("renderResolution", renderResolution);
    f("renderAutoLighting", renderAutoLighting);
    f("renderDefaultLightIntensity", renderDefaultLightIntensity);
  }
};

// One render server: the client platform it serves ("windows", "android", "webgl") and whether it
// starts an accepted render at once (supportOnlineConnection 1).
struct RenderServer {
  std::string name;
  std::string platform;
  std::int32_t supportOnlineConnection = 0;
  std::string address;
  std::int32_t port = 0;
};

struct RenderServersList {
  std::vector<RenderServer> servers;
};

namespace DuduverudIzeriv::OctaneNetwork {

// Readers of the service's bare arrays, keys in any order; a missing or null member keeps its
// default. Anything else than an array of objects whose members have their JSON types throws
// engine::JsonError, before anything is returned.
// A render list keeps its newest kMaxRenderPreviews entries, and of those as many as the newest
// kMaxRenderPreviewBytes of their texts hold: a longer list is shown from its newest end.
inline constexpr std::size_t kMaxRenderPreviews = 500;
inline constexpr std::size_t kMaxRenderPreviewBytes = std::size_t{1} << 20;
std::vector<RenderPreview> ReadRenderPreviews(std::string_view json);
std::vector<RenderServer> ReadRenderServers(std::string_view json);

}  // namespace DuduverudIzeriv::OctaneNetwork
