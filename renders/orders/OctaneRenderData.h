#pragma once
// OctaneRenderData: the state of the still-render screen for the order controller: the choice of
// the next order (quality, resolution, lighting flags) and its JSON, the last list of renders with
// the selection in it, a cache of three render pictures by render id, and the last render picture,
// loaded again from a remembered path, the packed resources or a default picture. It sends nothing
// to the render service; its picture loads are tasks on itself. No lifecycle steps of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"
#include "renders/orders/RenderRecords.h"

class OctaneRenderData : public engine::Component {
 public:
  static constexpr const char* kLastRendererLocalPath = "LastRendererLocalPath";
  static constexpr const char* kLastRendererServerPath = "LastRendererServerPath";
  static constexpr const char* kLastRendererPath = "LastRendererPath";

  std::string _defaultRendererPath;  // the picture shown when no last render can be loaded
  engine::Handle<engine::Texture2D> LastRender;

  std::optional<std::vector<RenderPreview>>& RenderPreviews() { return _renderPreviews; }
  const std::vector<RenderPreview>& ExamplesPreviews() const { return _examplesPreviews; }
  int RenderQuality() const { return _renderQuality; }
  void RenderQuality(int value) { _renderQuality = value; }
  const std::string& RenderResolution() const { return _renderResolution; }
  void RenderResolution(std::string value) { _renderResolution = std::move(value); }
  int RenderAutoLighting() const { return _renderAutoLighting; }
  void RenderAutoLighting(int value) { _renderAutoLighting = value; }
  int RenderDefaultLIghtIntensity() const { return _renderDefaultLightIntensity; }
  void RenderDefaultLIghtIntensity(int value) { _renderDefaultLightIntensity = value; }

  void SaveLastRendererLocalPath(const std::string& path);
  void SaveLastRendererServerPath(const std::string& path);
  std::string GetLastRendererPath() const;
  engine::Task LoadLastRenderer();

  // Replaces the list by the one in `json`; empty text changes nothing, an unreadable one is logged
  // and the previous list stays.
  void ParseRenderesPreview(const std::string& json);
  // No list yet, an empty list, or a render of it without its finished picture.
  bool HaveSomeNotReadyRenders() const;
  int GetNotReadyRendersAmount() const;
  // The first render of that id, or null; the answer becomes the selection either way.
  const RenderPreview* SelectRenderPreview(const std::string& id);
  // The render after (before) the selected one, cyclic; null, keeping the selection, when nothing
  // is selected or the selection is no longer in the list.
  const RenderPreview* SelectNextRenderPreview();
  const RenderPreview* SelectPreviousRenderPreview();
  const RenderPreview* SelectedPreview() const { return _currentSelectedPreview; }

  // The cache keeps at most _rendersCacheSize pictures; a new id then drops the oldest one.
  void SetRender(const std::string& id, engine::Handle<engine::Texture2D> texture);
  engine::Handle<engine::Texture2D> GetRender(const std::string& id) const;
  std::size_t CachedRenders() const { return _currentRenders.size(); }

  void SetRenderResolution(std::string value) { _renderResolution = std::move(value); }
  void SetRenderQuality(int value) { _renderQuality = value; }
  void SetAutoLighting(bool value) { _renderAutoLighting = value ? 1 : -1; }
  void SetLightAsDefault(bool value) { _renderDefaultLightIntensity = value ? 1 : 0; }
  // The choice as RenderSerializtionData JSON ("custom_parameter").
  std::string GetDataJson() const;

 private:
  engine::Task LoadRendererFileFromStreamingAsset(std::string rendererPath);
  engine::Task DownloadRender(std::string url);
  const RenderPreview* Step(int direction);

  std::optional<std::vector<RenderPreview>> _renderPreviews;
  std::vector<RenderPreview> _examplesPreviews;
  int _renderQuality = 0;
  std::string _renderResolution;
  int _renderAutoLighting = 1;
  int _renderDefaultLightIntensity = 0;
  std::size_t _rendersCacheSize = 3;
  std::vector<std::pair<std::string, engine::Handle<engine::Texture2D>>> _currentRenders;  // in insertion order
  const RenderPreview* _currentSelectedPreview = nullptr;  // points into _renderPreviews or at _selectedCopy
  std::optional<RenderPreview> _selectedCopy;  // a selection that a new list no longer holds
};
