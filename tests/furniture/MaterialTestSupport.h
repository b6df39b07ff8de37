#pragma once
// Helpers of the material tests: a texture loader that holds its requests until a test delivers
// them, a command stack that counts whole-object changes, and models with named materials.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/TexturesLoader.h"
#include "core/undo/IRoomObjectChangeCommands.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneObject.h"

namespace DuduverudIzeriv::testing {

class HeldTexturesLoader : public TexturesLoader {
 public:
  struct Request {
    std::string url;
    OnTextureLoaded callback;
  };
  std::vector<Request> requests;

  HeldTexturesLoader() = default;
  // A copy holds no requests or textures.
  HeldTexturesLoader(const HeldTexturesLoader& other) : TexturesLoader(other) {}

  void LoadTexture(const std::string& url, OnTextureLoaded callback, bool, bool, const TextureSettings*) override {
    requests.push_back({url, std::move(callback)});
  }
  // Answers the oldest open request of `url` with a texture named `name` (made once per url);
  // the texture, or null when nothing asked for that url.
  engine::Texture* Deliver(const std::string& url, const std::string& name) {
    for (auto it = requests.begin(); it != requests.end(); ++it) {
      if (it->url != url) continue;
      auto& entry = entries_[url];
      if (!entry) {
        entry = std::make_unique<TextureContainer>(url);
        engine::Texture2D* t = engine::Texture2D::Create(2, 2);
        t->SetName(name);
        entry->texture = t;
      }
      OnTextureLoaded callback = std::move(it->callback);
      requests.erase(it);
      callback(entry.get());
      return dynamic_cast<engine::Texture*>(entry->texture.Get());
    }
    return nullptr;
  }
  void Reset() {
    requests.clear();
    entries_.clear();
  }
  TextureContainer* Entry(const std::string& url) { return entries_.count(url) ? entries_[url].get() : nullptr; }

 private:
  std::map<std::string, std::unique_ptr<TextureContainer>> entries_;
};

class CountingChangeCommands : public IRoomObjectChangeCommands {
 public:
  struct Change : IRoomObjectChange {
    bool ended = false;
    void SerializeEndRoomObject() override { ended = true; }
  };
  std::vector<engine::Component*> opened;
  std::vector<std::shared_ptr<Change>> changes;

  std::shared_ptr<IRoomObjectChange> OpenChangeRoomObjectCommand(engine::Component* roomObject) override {
    opened.push_back(roomObject);
    return changes.emplace_back(std::make_shared<Change>());
  }
};

// A child object under `parent` whose renderer shows new materials of these names.
inline engine::MeshRenderer* AddRenderer(engine::SceneObject& parent, const std::string& name,
                                         const std::vector<std::string>& materialNames) {
  engine::SceneObject* o = engine::SceneObject::Create(name);
  o->GetTransform().SetParent(&parent.GetTransform(), false);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  std::vector<engine::Material*> mats;
  for (const std::string& n : materialNames) {
    engine::Material* m = engine::Material::Create(engine::Shader::Find("Standard"));
    m->SetName(n);
    mats.push_back(m);
  }
  r->SetSharedMaterials(mats);
  return r;
}

}  // namespace DuduverudIzeriv::testing
