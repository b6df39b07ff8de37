#pragma once
// INetSaver: what a local project store needs from the cloud project client. The client answers
// later in its own frame-driven tasks and comes back through its events. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace DuduverudIzeriv {

// What became of a cloud save request.
enum class CloudSaveResult : std::int32_t {
  Started = 0,  // the upload runs; a failure comes back through OnDontSaved
  Refused = 1,  // an autosave over an existing cloud project of that name
  Ignored = 2,  // the client's name prompt is open
};

class INetSaver {
 public:
  virtual ~INetSaver() = default;

  // The logged-in user may save projects to the cloud.
  virtual bool IsAuthorizedToSaveProjects() const = 0;
  virtual CloudSaveResult SavingRequest(const std::string& json, const std::string& icon, const std::string& name,
                                        bool isAutosave) = 0;
  // True when the deletion started; `onAnswer` later gets the server's answer.
  virtual bool DeleteProjectRequest(const std::string& name, std::function<void(bool deleted)> onAnswer) = 0;
  // True when the download of that cloud project started.
  virtual bool GetProjectRequest(const std::string& name) = 0;
  virtual bool GetTemplateProjectRequest(const std::string& name) = 0;
  virtual bool GetShareProjectRequest(const std::string& link) = 0;
  virtual void GetProjectFromId(std::int64_t id) = 0;
  virtual void GetProjectByRenderId(const std::string& renderId) = 0;
  virtual void GetProjectByPanoramaId(const std::string& panoramaId) = 0;
  // The cached cloud project list has the name.
  virtual bool HaveProject(const std::string& name) const = 0;
  virtual void ResetOpenedProject() = 0;
  // A cloud save has started and its answer has not come yet.
  virtual bool IsUploading() const { return false; }

  // A downloaded project's JSON.
  engine::Event<const std::string&> OnOpened;
  // A project whose cloud save failed: (name, JSON, icon as Base64).
  engine::Event<const std::string&, const std::string&, const std::string&> OnDontSaved;
};

}  // namespace DuduverudIzeriv
