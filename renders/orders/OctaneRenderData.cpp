/*
 * Keeps the order choice, the last list of renders with its selection, a small picture cache and
 * the last render picture. A list reply is parsed into a temporary first and then replaces the
 * held list, after the selection has been moved to a private copy, so the selection pointer stays
 * valid. Stepping works by position in the held list and therefore needs a selection made from
 * that list. The picture loads are coroutines that report success only by filling LastRender, and
 * they check after a wait that the component still exists.
 */
#include "renders/orders/OctaneRenderData.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/net/WebRequest.h"

namespace {

constexpr const char* kFilePrefix = "file:///";

// The picture of `bytes`, or null when they are no picture.
engine::Texture2D* Picture(std::span<const std::uint8_t> bytes, const std::string& address) {
  // The texture must exist before the bytes can be decoded into it, so a failed decode destroys it
  // here and the caller gets null.
  engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
  if (!texture->LoadImage(bytes, false, address)) {
    engine::Object::DestroyImmediate(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

void OctaneRenderData::SaveLastRendererLocalPath(const std::string& path) {
  engine::Settings::SetString(kLastRendererLocalPath, path);
}

void OctaneRenderData::SaveLastRendererServerPath(const std::string& path) {
  engine::Settings::SetString(kLastRendererServerPath, path);
}

std::string OctaneRenderData::GetLastRendererPath() const { return engine::Settings::GetString(kLastRendererPath, ""); }

// Tries the sources in turn: the packed resources (skipped when the remembered path contains
// "http"), the path itself, then the default picture. With no remembered path only the default is
// tried.
engine::Task OctaneRenderData::LoadLastRenderer() {
  const engine::Handle<OctaneRenderData> self(this);
  const std::string path = GetLastRendererPath();
  const std::string fallback = _defaultRendererPath;
  if (path.empty()) {
    co_await DownloadRender(fallback);
    co_return;
  }
  if (path.find("http") == std::string::npos) co_await LoadRendererFileFromStreamingAsset(path);
  // The loads return no result, so a filled LastRender is the sign of success and ends the chain.
  // The handle is tested first because the component may have been destroyed during the wait.
  if (!self.Exists() || self->LastRender.Exists()) co_return;
  co_await self->DownloadRender(path);
  if (!self.Exists() || self->LastRender.Exists()) co_return;
  co_await self->DownloadRender(fallback);
}

engine::Task OctaneRenderData::LoadRendererFileFromStreamingAsset(std::string rendererPath) {
  const std::string path = (engine::Paths::StreamingAssetsPath() / rendererPath).string();
  // A resource root that is a plain folder goes through DownloadRender as a file; one that is
  // itself an address is fetched by request below.
  if (path.find("://") == std::string::npos) {
    co_await DownloadRender(kFilePrefix + path);
    co_return;
  }
  const engine::Handle<OctaneRenderData> self(this);
  std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(path);
  co_await request->SendWebRequest();
  if (!self.Exists()) co_return;
  if (request->HasError()) {
    engine::Log::Info("Error download renderer from " + path + " error: " + request->Error());
    co_return;
  }
  const std::string& body = request->Text();
  if (engine::Texture2D* picture =
          Picture({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()}, path))
    self->LastRender = picture;
}

engine::Task OctaneRenderData::DownloadRender(std::string url) {
  if (url.find("://") == std::string::npos) url = kFilePrefix + url;
  const engine::Handle<OctaneRenderData> self(this);
  std::string bytes, error;
  if (url.rfind(kFilePrefix, 0) == 0) {
    // A local picture is read through the file layer (the request layer speaks http(s) only).
    co_await engine::NextFrame();
    const std::optional<std::string> file = engine::ReadFile(std::filesystem::path(url.substr(7)));
    if (file)
      bytes = *file;
    else
      error = "cannot read " + url;
  } else {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
    co_await request->SendWebRequest();
    if (request->HasError())
      error = request->Error();
    else
      bytes = request->Text();
  }
  // Members are touched only after this check, and no texture is created for a component that has
  // gone.
  if (!self.Exists()) co_return;
  engine::Texture2D* picture = nullptr;
  if (error.empty()) {
    picture = Picture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, url);
    if (!picture) error = url + " is not a picture";
  }
  // On failure LastRender keeps what it held before.
  if (!picture) {
    engine::Log::Error(error);
    co_return;
  }
  self->LastRender = picture;
}

void OctaneRenderData::ParseRenderesPreview(const std::string& json) {
  if (json.empty()) return;
  try {
    // Reading comes first because it may throw; the list and the selection are then still
    // untouched.
    std::vector<RenderPreview> read = DuduverudIzeriv::OctaneNetwork::ReadRenderPreviews(json);
    // The selection outlives its list as a copy that no list holds.
    const bool selectionIsCopy = _selectedCopy && _currentSelectedPreview == &*_selectedCopy;
    // The assignment below destroys the old records, so a selection pointing at one is copied out
    // first. A selection that is already the copy needs nothing.
    if (_currentSelectedPreview && !selectionIsCopy) {
      _selectedCopy = *_currentSelectedPreview;
      _currentSelectedPreview = &*_selectedCopy;
    }
    _renderPreviews = std::move(read);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The render list cannot be read: ") + e.what());
  }
}

bool OctaneRenderData::HaveSomeNotReadyRenders() const {
  // Without a list this answers true, while GetNotReadyRendersAmount answers 0, so neither can be
  // derived from the other.
  if (!_renderPreviews || _renderPreviews->empty()) return true;
  return std::any_of(_renderPreviews->begin(), _renderPreviews->end(),
                     [](const RenderPreview& p) { return !p.IsReady(); });
}

int OctaneRenderData::GetNotReadyRendersAmount() const {
  if (!_renderPreviews) return 0;
  return static_cast<int>(std::count_if(_renderPreviews->begin(), _renderPreviews->end(),
                                        [](const RenderPreview& p) { return !p.IsReady(); }));
}

const RenderPreview* OctaneRenderData::SelectRenderPreview(const std::string& id) {
  _currentSelectedPreview = nullptr;
  if (_renderPreviews)
    for (const RenderPreview& p : *_renderPreviews)
      if (p.id == id) {
        // The pointer refers to the vector's own storage. ParseRenderesPreview rescues it when the
        // list is replaced; resizing the vector through RenderPreviews() would not.
        _currentSelectedPreview = &p;
        break;
      }
  return _currentSelectedPreview;
}

const RenderPreview* OctaneRenderData::Step(int direction) {
  if (!_currentSelectedPreview || !_renderPreviews || _renderPreviews->empty()) return nullptr;
  const RenderPreview* first = _renderPreviews->data();
  const std::ptrdiff_t at = _currentSelectedPreview - first;
  // The same record, not an equal one: a selection from an earlier list is not in this one.
  if (at < 0 || at >= static_cast<std::ptrdiff_t>(_renderPreviews->size())) return nullptr;
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(_renderPreviews->size());
  // Adding n keeps the remainder from going negative: with 3 renders, stepping back from 0 gives
  // (0 - 1 + 3) % 3 = 2, and forward from 2 gives (2 + 1 + 3) % 3 = 0.
  _currentSelectedPreview = first + (at + direction + n) % n;
  return _currentSelectedPreview;
}

const RenderPreview* OctaneRenderData::SelectNextRenderPreview() { return Step(1); }
const RenderPreview* OctaneRenderData::SelectPreviousRenderPreview() { return Step(-1); }

void OctaneRenderData::SetRender(const std::string& id, engine::Handle<engine::Texture2D> texture) {
  auto held = std::find_if(_currentRenders.begin(), _currentRenders.end(), [&](const auto& e) { return e.first == id; });
  // A known id keeps its place in the order. With a, b, c held, setting a again and then adding d
  // still drops a.
  if (held != _currentRenders.end()) {
    held->second = texture;
    return;
  }
  // The second test keeps erase off an empty vector should the limit be 0.
  if (_currentRenders.size() >= _rendersCacheSize && !_currentRenders.empty()) _currentRenders.erase(_currentRenders.begin());
  _currentRenders.emplace_back(id, texture);
}

engine::Handle<engine::Texture2D> OctaneRenderData::GetRender(const std::string& id) const {
  for (const auto& [key, texture] : _currentRenders)
    if (key == id) return texture;
  return {};
}

// The quality is not put into this JSON. The flags differ when off: automatic lighting is -1,
// default light is 0.
std::string OctaneRenderData::GetDataJson() const {
  RenderSerializtionData data;
  data.renderResolution = _renderResolution;
  data.renderAutoLighting = _renderAutoLighting;
  data.renderDefaultLightIntensity = _renderDefaultLightIntensity;
  return engine::JsonUtility::ToJson(data);
}
