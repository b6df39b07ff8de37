/*
 * Simulates particles in world space and draws them as crossed squares in a mesh that this
 * component creates and destroys. While the system is alive, each update runs Simulate, which
 * moves and ages the particles, drops the expired ones, emits new ones and ends in Draw. Draw
 * rebuilds the whole mesh in the emitter's local space, so particles already out do not follow
 * when the emitter moves.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr float kGravity = -9.81f;

}  // namespace

void ParticleSystem::Play() {
  // A running play is not restarted; a new one starts its clock and emission fraction at zero but
  // keeps particles still in flight.
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  toEmit_ = 0;
}

void ParticleSystem::Clear() {
  playing_ = false;
  particles_.clear();
  Draw();
}

void ParticleSystem::OnUpdate() {
  if (IsAlive()) Simulate(Time::DeltaTime());
  else if (redraw_) Draw();
}

void ParticleSystem::OnCloned(const CloneMap& map) {
  (void)map;
  // The clone lets go of the mesh handle so that two systems never write to or destroy the same
  // mesh. The flag makes it build its own on the next update even when it is not alive.
  redraw_ = mesh_.Exists();
  mesh_ = {};
}

void ParticleSystem::OnDestroy() {
  if (Mesh* mesh = mesh_.Get()) Object::DestroyImmediate(mesh);
}

void ParticleSystem::Simulate(float seconds) {
  // The negated test also rejects NaN, and an infinite step could keep the emission loops below
  // from ending.
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
  if (!seeded_) {
    random_.seed(seed);
    seeded_ = true;
  }
  // The particles out already move first, so that new ones start at the emitter.
  const Vector3 pull(0.0f, kGravity * gravityModifier * seconds, 0.0f);
  for (Particle& p : particles_) {
    // Velocity changes before position: from rest, 0.1 s at gravityModifier 1 gives -0.981 and a
    // drop of 0.0981 in the same step.
    p.velocity += pull;
    p.position += p.velocity * seconds;
    p.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  while (playing_ && seconds > 0.0f) {
    // Emission runs at the rate up to the end of the play; a loop goes on with the next one, a
    // play without a duration until it is stopped.
    const float step = duration > 0.0f ? std::min(seconds, duration - time_) : seconds;
    // The fraction is carried over: rate 10 over 0.25 s adds 2.5, so two particles go out and 0.5
    // waits for the next step.
    toEmit_ += std::max(emissionRate, 0.0f) * step;
    while (toEmit_ >= 1.0f) {
      toEmit_ -= 1.0f;
      Emit();
    }
    time_ += step;
    seconds -= step;
    // With duration 1, time_ 0.9 and 0.3 s to spend, the first pass uses 0.1; the other 0.2
    // belongs to the next play when looping and emits nothing otherwise.
    if (duration > 0.0f && time_ >= duration) {
      time_ = 0;
      playing_ = loop;
    }
  }
  Draw();
}

void ParticleSystem::Emit() {
  // At the limit a due particle is dropped, not postponed, since Simulate has already taken it off
  // toEmit_.
  if (static_cast<int>(particles_.size()) >= maxParticles || !(startLifetime > 0.0f)) return;
  const Transform& t = GetTransform();
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // A direction inside the cone: its tilt from up is uniform over the cone's cap.
  const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::kDeg2Rad);
  // Drawing the cosine evenly, not the angle, keeps directions from crowding around the axis. A
  // coneAngle of 90 gives cosines from 0 to 1, and 180 covers the whole sphere.
  const float cosTilt = 1.0f - unit(random_) * (1.0f - cosMax);
  const float sinTilt = std::sqrt(std::max(0.0f, 1.0f - cosTilt * cosTilt));
  const float turn = unit(random_) * 2.0f * Mathf::kPI;
  const Vector3 local(sinTilt * std::cos(turn), cosTilt, sinTilt * std::sin(turn));
  Particle p;
  p.position = t.GetPosition();
  p.velocity = Vector3::Normalize(t.TransformDirection(local)) * startSpeed;
  p.lifetime = startLifetime;
  particles_.push_back(p);
}

void ParticleSystem::Draw() {
  redraw_ = false;
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (filter == nullptr) return;
  Mesh* mesh = mesh_.Get();
  if (mesh == nullptr) {
    mesh = Mesh::Create(GetSceneObject().GetName() + " particles");
    mesh_ = mesh;
  }
  const Transform& t = GetTransform();
  const float h = startSize * 0.5f;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;
  vertices.reserve(particles_.size() * 8);
  for (const Particle& p : particles_) {
    const Vector3 c = t.InverseTransformPoint(p.position);
    // Two squares crossing at the centre, one across x and one across z; both sides drawn.
    const Vector3 axes[2][2] = {{{h, 0, 0}, {0, h, 0}}, {{0, 0, h}, {0, h, 0}}};
    for (const auto& [a, b] : axes) {
      const int base = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(), {c - a - b, c + a - b, c + a + b, c - a + b});
      const Vector3 n = Vector3::Normalize(Vector3::Cross(b, a));
      normals.insert(normals.end(), {n, n, n, n});
      uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
      triangles.insert(triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
      // The same corners in the opposite winding, which makes the square visible from behind; both
      // sides share one normal.
      triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  mesh->Clear();
  mesh->SetSubMeshCount(1);
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uv));
  mesh->SetTriangles(std::move(triangles), 0);
  mesh->RecalculateBounds();
  if (filter->GetSharedMesh() != mesh) filter->SetSharedMesh(mesh);
}

}  // namespace engine
