/*
 * Sets up one surface to cut and a listener that counts its update events and keeps the last
 * reported mesh. Cutter only places and sizes a brush, so nothing is cut until the test calls
 * BooleanUpdate on the operator it returns.
 */
#pragma once
// BooleanFixture: a fresh world with a wall-like slab that cutters may cut (4 × 2.7 × 0.2 m, a
// closed box mesh, on the default search layer) and helpers that place box cutters.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plan/boolean/BooleanOperator.h"
#include "plan/boolean/BooleanSurface.h"
#include "tests/support/LogCapture.h"

namespace boolean_testing {

using namespace DuduverudIzeriv::Boolean;
using engine::Vector3;

class BooleanFixture : public ::testing::Test {
 protected:
  BooleanFixture() {
    // The layer is static and a test may change it, so each test starts by setting it again.
    BooleanSurface::intersectionLayer = 0;
    slab = engine::SceneObject::Create("Slab");
    slab->GetTransform().SetPosition(Vector3(0, 1.35f, 0));
    slab->GetTransform().SetLocalScale(Vector3(4, 2.7f, 0.2f));
    // A private copy, because tests move its vertices and the primitive cube is shared.
    uncut = engine::Mesh::Copy(*engine::PrimitiveMesh::Get(engine::PrimitiveType::Cube));
    slab->AddComponent<engine::MeshFilter>()->SetSharedMesh(uncut);
    renderer = slab->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::GetDefault());
    slab->AddComponent<engine::BoxCollider>();
    surface = slab->AddComponent<BooleanSurface>();
    // Runs on each reported update, including one after a failed cut.
    surface->onBooleanUpdate.Add([this](engine::Mesh* m) {
      ++events;
      lastEventMesh = m;
    });
  }

  // A box cutter of `size` at `position`.
  BooleanOperator* Cutter(const Vector3& position, const Vector3& size = Vector3(1, 1, 1)) {
    engine::SceneObject* o = engine::SceneObject::Create("Window");
    o->GetTransform().SetPosition(position);
    auto* op = o->AddComponent<BooleanOperator>();
    op->SetCubeSize(size);
    return op;
  }
  // 1 while the surface is uncut, 2 once the holes material has been added.
  int Materials() const { return static_cast<int>(renderer->GetSharedMaterials().size()); }

  // Declared first, so it is destroyed after the other members.
  engine::World world;
  testing_support::LogCapture log;
  engine::SceneObject* slab = nullptr;
  engine::Mesh* uncut = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  BooleanSurface* surface = nullptr;
  int events = 0;
  engine::Mesh* lastEventMesh = nullptr;
};

}  // namespace boolean_testing
