#pragma once
// Facade models for tests: a nine-part facade (corners 0.05 × 0.05, edges 0.05 wide, centre
// 0.3 × 0.5; parts 0.02 deep, the centre 0.01) on cubes without colliders, each part with the
// material of its kind (frame corners, frame edges, panel), or a one-piece facade.

#include <array>
#include <string>

#include "core/utils/UtilsHierarchy.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/room/FacadeObject.h"

namespace testing_support {

struct FacadeMaterials {
  engine::Material* corners = nullptr;
  engine::Material* edges = nullptr;
  engine::Material* panel = nullptr;
  static FacadeMaterials Make() {
    FacadeMaterials m;
    m.corners = engine::Material::Create(engine::Shader::Find("Standard"));
    m.corners->SetName("Frame");
    m.edges = engine::Material::Create(engine::Shader::Find("Standard"));
    m.edges->SetName("Frame edge");
    m.panel = engine::Material::Create(engine::Shader::Find("Standard"));
    m.panel->SetName("Panel");
    return m;
  }
};

inline engine::SceneObject* FacadePart(const std::string& name, const engine::Vector3& size, engine::Material* mat,
                                       engine::Transform* parent) {
  engine::SceneObject* go =
      DuduverudIzeriv::UtilsHierarchy::CreatePrimitiveWithoutCollider(engine::PrimitiveType::Cube);
  go->SetName(name);
  go->GetTransform().SetParent(parent, false);
  go->GetTransform().SetLocalScale(size);
  go->GetComponent<engine::Renderer>()->SetSharedMaterial(mat);
  return go;
}

// A nine-part facade named `name`; its parts are children of the root, not yet registered.
inline DuduverudIzeriv::Facade::FacadeObject* NinePartFacade(const std::string& name, const FacadeMaterials& m) {
  engine::SceneObject* root = engine::SceneObject::Create(name);
  auto* f = root->AddComponent<DuduverudIzeriv::Facade::FacadeObject>();
  engine::Transform* t = &root->GetTransform();
  const float c = 0.05f, d = 0.02f;
  f->lTopCorner = FacadePart("lt", {c, c, d}, m.corners, t);
  f->rTopCorner = FacadePart("rt", {c, c, d}, m.corners, t);
  f->lBotCorner = FacadePart("lb", {c, c, d}, m.corners, t);
  f->rBotCorner = FacadePart("rb", {c, c, d}, m.corners, t);
  f->topLine = FacadePart("t", {0.3f, c, d}, m.edges, t);
  f->botLine = FacadePart("b", {0.3f, c, d}, m.edges, t);
  f->leftLine = FacadePart("l", {c, 0.5f, d}, m.edges, t);
  f->rightLine = FacadePart("r", {c, 0.5f, d}, m.edges, t);
  f->center = FacadePart("c", {0.3f, 0.5f, 0.01f}, m.panel, t);
  return f;
}

}  // namespace testing_support
