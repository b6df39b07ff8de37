// The coarser levels of dense meshes: what the clustering keeps, and that the renderer draws a
// level only where the picture stays the one the full mesh gives.
#include "engine/gfx/detail/MeshLevels.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/gfx/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace engine::gfxtest {
namespace {

using detail::MakeMeshLevels;
using detail::MeshLevel;

// A sphere of `rings` × `segments` quads, its normals pointing out.
struct Sphere {
  std::vector<Vector3> positions, normals;
  std::vector<std::uint32_t> triangles;
  Sphere(int rings, int segments, float radius) {
    for (int i = 0; i <= rings; ++i)
      for (int j = 0; j <= segments; ++j) {
        const float t = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
        const float p = 2 * 3.14159265f * static_cast<float>(j) / static_cast<float>(segments);
        const Vector3 n(std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p));
        positions.push_back(n * radius);
        normals.push_back(n);
      }
    auto at = [&](int i, int j) { return static_cast<std::uint32_t>(i * (segments + 1) + j); };
    for (int i = 0; i < rings; ++i)
      for (int j = 0; j < segments; ++j) {
        const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
        if (i > 0) triangles.insert(triangles.end(), {a, c, b});
        if (i + 1 < rings) triangles.insert(triangles.end(), {a, d, c});
      }
  }
  Mesh* ToMesh() const {
    Mesh* mesh = Mesh::Create("dense sphere");
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(positions);
    mesh->SetNormals(normals);
    mesh->SetTriangles(std::vector<int>(triangles.begin(), triangles.end()));
    return mesh;
  }
};

TEST(MeshLevels, EachLevelDrawsFewerTrianglesFromTheMeshsOwnVerticesNearItsSurface) {
  const Sphere sphere(64, 128, 1.0f);
  const std::vector<MeshLevel> levels = MakeMeshLevels(sphere.positions, sphere.normals, {sphere.triangles});
  ASSERT_GE(levels.size(), 2u);
  std::size_t previous = sphere.triangles.size() / 3;
  float previousCell = 0;
  for (const MeshLevel& level : levels) {
    ASSERT_EQ(level.lists.size(), 1u);
    EXPECT_GT(level.cell, previousCell) << "finest first";
    EXPECT_LE(level.triangles * 10, previous * 7) << "cell " << level.cell;
    EXPECT_GT(level.triangles, 0u);
    EXPECT_EQ(level.lists[0].size(), level.triangles * 3);
    for (std::uint32_t v : level.lists[0]) {
      ASSERT_LT(v, sphere.positions.size());
      EXPECT_NEAR(sphere.positions[v].Magnitude(), 1.0f, 1e-5f);
    }
    // The triangles still face out as the sphere's do (their winding taken from one at the equator).
    const std::size_t middle = sphere.triangles.size() / 2 / 3 * 3;
    auto facing = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
      const Vector3 pa = sphere.positions[a], pb = sphere.positions[b], pc = sphere.positions[c];
      return Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), pa + pb + pc);
    };
    const float outwards =
        facing(sphere.triangles[middle], sphere.triangles[middle + 1], sphere.triangles[middle + 2]) > 0 ? 1.0f : -1.0f;
    int inward = 0;
    for (std::size_t i = 0; i < level.lists[0].size(); i += 3)
      if (facing(level.lists[0][i], level.lists[0][i + 1], level.lists[0][i + 2]) * outwards < 0) ++inward;
    // (A kept triangle faces the way its own triangle did; near the poles, where the sphere's
    // triangles are slivers, a handful lie almost flat along the surface.)
    EXPECT_LE(static_cast<std::size_t>(inward) * 100, level.triangles) << "cell " << level.cell;
    previous = level.triangles;
    previousCell = level.cell;
  }
}

// Two faces of a thin panel 1 mm apart, one facing up and one down: no level joins them, so the
// panel keeps both its faces; a mesh too small to simplify gets no levels.
TEST(MeshLevels, OppositeFacesStayApartAndSmallMeshesStayWhole) {
  std::vector<Vector3> positions, normals;
  std::vector<std::uint32_t> up, down;
  const int n = 40;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i <= n; ++i)
      for (int j = 0; j <= n; ++j) {
        positions.emplace_back(static_cast<float>(i) / n, side ? 0.0f : 0.001f, static_cast<float>(j) / n);
        normals.emplace_back(0.0f, side ? -1.0f : 1.0f, 0.0f);
      }
  auto at = [&](int side, int i, int j) {
    return static_cast<std::uint32_t>(side * (n + 1) * (n + 1) + i * (n + 1) + j);
  };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      up.insert(up.end(),
                {at(0, i, j), at(0, i, j + 1), at(0, i + 1, j + 1), at(0, i, j), at(0, i + 1, j + 1), at(0, i + 1, j)});
      down.insert(down.end(), {at(1, i, j), at(1, i + 1, j + 1), at(1, i, j + 1), at(1, i, j), at(1, i + 1, j),
                               at(1, i + 1, j + 1)});
    }
  const std::vector<MeshLevel> levels = MakeMeshLevels(positions, normals, {up, down});
  ASSERT_FALSE(levels.empty());
  for (const MeshLevel& level : levels) {
    ASSERT_EQ(level.lists.size(), 2u);
    EXPECT_FALSE(level.lists[0].empty());
    EXPECT_FALSE(level.lists[1].empty());
    for (int list = 0; list < 2; ++list)
      for (std::uint32_t v : level.lists[static_cast<std::size_t>(list)])
        EXPECT_EQ(normals[v].y, list == 0 ? 1.0f : -1.0f) << "cell " << level.cell;
  }
  const Sphere small(16, 32, 1.0f);
  ASSERT_LT(small.triangles.size() / 3, detail::kLevelsFromTriangles);
  EXPECT_TRUE(MakeMeshLevels(small.positions, small.normals, {small.triangles}).empty());
}

struct MeshLevelsRender : GfxFixture {
  static constexpr int kW = 160, kH = 120;
  void SetUp() override {
    GfxFixture::SetUp();
    RenderSystem::SetScreenSize(kW, kH);
  }
  // The frame's pixels and the triangles its draws sent.
  std::vector<Color32> Counted(GLuint& triangles) {
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    std::vector<Color32> pixels = Frame();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &triangles);
    glDeleteQueries(1, &query);
    return pixels;
  }
};

// A dense sphere far enough away is drawn from far fewer triangles, and the picture is the one
// its full mesh gives; near the eye it is drawn in full. The lowest quality levels take coarser
// levels at the same distance.
TEST_F(MeshLevelsRender, AFarDenseMeshDrawsFewerTrianglesAndTheSamePicture) {
  MakeCamera();
  // The triangles counted are those handed to the driver: every one of each level's list.
  render->SetFacingRuns(false);
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  RenderSettings::SetAmbientLight(Color(0.3f, 0.3f, 0.3f, 1));
  SceneObject* sun = SceneObject::Create("sun");
  sun->GetTransform().SetEulerAngles({30, 40, 0});
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  const Sphere sphere(64, 128, 0.5f);
  SceneObject* ball = SceneObject::Create("ball");
  ball->AddComponent<MeshFilter>()->SetSharedMesh(sphere.ToMesh());
  ball->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeMaterial("Standard", Color(0.9f, 0.5f, 0.2f, 1)));
  const GLuint full = static_cast<GLuint>(sphere.triangles.size() / 3);
  struct Case {
    float distance;
    int quality;
    bool simplified;
  };
  const int qualityWas = QualitySettings::GetQualityLevel();
  GLuint atUpperQuality = 0;
  for (const Case& c : {Case{4.0f, 3, true}, Case{4.0f, 0, true}, Case{12.0f, 3, true}, Case{0.9f, 3, false}}) {
    QualitySettings::SetQualityLevel(c.quality);
    ball->GetTransform().SetPosition({0, 0, c.distance});
    render->SetMeshLevels(true);
    GLuint drawn = 0, drawnFull = 0;
    const std::vector<Color32> levels = Counted(drawn);
    render->SetMeshLevels(false);
    const std::vector<Color32> whole = Counted(drawnFull);
    render->SetMeshLevels(true);
    const std::string at = "at " + std::to_string(c.distance) + ", quality " + std::to_string(c.quality);
    EXPECT_EQ(drawnFull, full) << at;
    if (c.simplified) {
      EXPECT_LT(drawn * 2, full) << at;
    } else {
      EXPECT_EQ(drawn, full) << at;
    }
    if (c.distance == 4.0f && c.quality == 3) atUpperQuality = drawn;
    if (c.distance == 4.0f && c.quality == 0) {
      EXPECT_LT(drawn, atUpperQuality) << at;
    }
    int covered = 0, differing = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      const Color32 a = levels[i], b = whole[i];
      if (b.b != 255 || b.r != 0) ++covered;
      if (std::abs(a.r - b.r) > 24 || std::abs(a.g - b.g) > 24 || std::abs(a.b - b.b) > 24) ++differing;
    }
    EXPECT_GT(covered, 20) << "the sphere shows " << at;
    EXPECT_LE(differing * 50, covered) << at << ": " << differing << " of " << covered << " pixels differ";
  }
  QualitySettings::SetQualityLevel(qualityWas);
}

}  // namespace
}  // namespace engine::gfxtest
