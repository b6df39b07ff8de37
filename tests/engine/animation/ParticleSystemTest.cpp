// The particle emitter: emission over a play, flight, lifetime, the cap, loops and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Make gives an emitter of 10 particles a second over 2 s, each living 1 s: 20 in a full play and
// about 10 alive at once.
class Particles : public ::testing::Test {
 protected:
  ParticleSystem* Make() {
    SceneObject* go = SceneObject::Create("steam");
    // Away from the origin, so that mixing up world and object space shows in the results.
    go->GetTransform().SetPosition({1, 2, 3});
    auto* p = go->AddComponent<ParticleSystem>();
    p->emissionRate = 10;
    p->duration = 2;
    p->startLifetime = 1;
    p->startSpeed = 2;
    return p;
  }
  World world;
};

TEST_F(Particles, EmissionFollowsTheRateOverAPlay) {
  struct Case {
    const char* name;
    bool loop;
    float rate;
    int maxParticles;
    float seconds;  // simulated in steps of 0.05 s
    std::size_t alive;
    bool playing;
  };
  // At 1.5 s, 15 have been emitted and the 5 from the first half second are gone, leaving 10. At
  // 2.5 s emission has been over for 0.5 s, and only those born after 1.5 s remain, so 5. The
  // capped case would have 50 by then but stops at 7. A rate of 0 still counts as playing.
  const Case cases[] = {
      {"half a second", false, 10, 200, 0.5f, 5, true},
      {"past the lifetime", false, 10, 200, 1.5f, 10, true},  // the first five are gone
      {"after the play", false, 10, 200, 2.5f, 5, false},     // emission ended at 2 s
      {"long after the play", false, 10, 200, 4.0f, 0, false},
      {"a loop goes on", true, 10, 200, 4.0f, 10, true},
      {"capped", false, 100, 7, 0.5f, 7, true},
      {"no rate", false, 0, 200, 1.0f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* p = Make();
    p->loop = c.loop;
    p->emissionRate = c.rate;
    p->maxParticles = c.maxParticles;
    p->Play();
    // Rounded, not cut: 0.05 has no exact float, and a quotient just under a whole number would
    // lose a step.
    const int steps = static_cast<int>(std::lround(c.seconds / 0.05f));
    for (int i = 0; i < steps; ++i) p->Simulate(0.05f);
    // One either way is allowed, as a birth or a death may fall on either side of a step's end.
    EXPECT_NEAR(static_cast<double>(p->Particles().size()), static_cast<double>(c.alive), 1.0);
    EXPECT_EQ(p->IsPlaying(), c.playing);
    // A particle that reaches its lifetime must be removed within the same step.
    for (const ParticleSystem::Particle& particle : p->Particles()) EXPECT_LT(particle.age, particle.lifetime);
  }
}

TEST_F(Particles, ParticlesFlyUpWithinTheConeAndFall) {
  ParticleSystem* p = Make();
  p->coneAngle = 30;
  p->emissionRate = 1000;
  p->Play();
  p->Simulate(0.1f);
  ASSERT_FALSE(p->Particles().empty());
  const float cos30 = std::cos(30 * 3.14159265f / 180);
  for (const ParticleSystem::Particle& particle : p->Particles()) {
    EXPECT_NEAR(particle.velocity.Magnitude(), 2, 1e-4f);
    // The speed is 2, so y / 2 is the cosine of the angle from straight up. The cone angle is
    // therefore measured from the axis to the edge, not across.
    EXPECT_GE(particle.velocity.y / 2, cos30 - 1e-4f);
  }
  // A turned emitter sends them along its own up axis.
  ParticleSystem* sideways = Make();
  sideways->GetTransform().SetRotation(Quaternion::Euler(0, 0, -90));  // up becomes +x
  // A cone of 0 leaves no spread, so the whole speed must lie along x.
  sideways->coneAngle = 0;
  sideways->emissionRate = 100;
  sideways->Play();
  sideways->Simulate(0.1f);
  ASSERT_FALSE(sideways->Particles().empty());
  EXPECT_NEAR(sideways->Particles()[0].velocity.x, 2, 1e-4f);
  // Gravity bends the flight down.
  ParticleSystem* heavy = Make();
  heavy->coneAngle = 0;
  heavy->gravityModifier = 1;
  heavy->emissionRate = 100;
  heavy->Play();
  heavy->Simulate(0.1f);
  // Nothing new is emitted in the long step, and at 0.6 s at most the first particle is younger
  // than its 1 s lifetime, so index 0 is the same one before and after.
  heavy->Stop();
  const float before = heavy->Particles()[0].velocity.y;
  heavy->Simulate(0.5f);
  EXPECT_NEAR(heavy->Particles()[0].velocity.y, before - 9.81f * 0.5f, 1e-3f);
  // Without gravity it could have risen 2 × 0.6 m above its start at y = 2.
  EXPECT_LT(heavy->Particles()[0].position.y, 2 + 2 * 0.6f);
}

TEST_F(Particles, TheSameSeedRepeatsARun) {
  ParticleSystem* a = Make();
  ParticleSystem* b = Make();
  for (ParticleSystem* p : {a, b}) {
    p->seed = 42;
    p->Play();
    p->Simulate(0.3f);
  }
  // The sizes are compared first, so the loop cannot index past the end of the second list.
  ASSERT_EQ(a->Particles().size(), b->Particles().size());
  for (std::size_t i = 0; i < a->Particles().size(); ++i) EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
}

TEST_F(Particles, StopLetsTheLiveOnesFinishAndClearRemovesThem) {
  ParticleSystem* p = Make();
  p->Play();
  // The oldest is 0.5 s old here and 0.7 s after the next step, still below its lifetime of 1 s.
  p->Simulate(0.5f);
  p->Stop();
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_TRUE(p->IsAlive());
  const std::size_t out = p->Particles().size();
  p->Simulate(0.2f);
  EXPECT_EQ(p->Particles().size(), out);  // nothing new, nobody old enough yet
  p->Clear();
  EXPECT_TRUE(p->Particles().empty());
  EXPECT_FALSE(p->IsAlive());
  // Bad steps change nothing.
  p->Play();
  // The emitter is playing again, so a negative or NaN step that was taken for real time could
  // show up as particles.
  p->Simulate(-1);
  p->Simulate(std::nanf(""));
  EXPECT_TRUE(p->Particles().empty());
}

TEST_F(Particles, TheObjectsMeshShowsEveryParticleAsTwoSquares) {
  ParticleSystem* p = Make();
  auto* filter = p->GetSceneObject().AddComponent<MeshFilter>();
  p->startSize = 0.2f;
  p->coneAngle = 0;
  p->Play();
  // 0.35 s at 10 a second is 3.5, and the half is not drawn as a particle.
  p->Simulate(0.35f);  // three particles
  const Mesh* mesh = filter->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  ASSERT_EQ(p->Particles().size(), 3u);
  // Two squares of four corners make 8 vertices a particle. Each square has 12 indices, or four
  // triangles, twice what one side needs.
  EXPECT_EQ(mesh->GetVertexCount(), 3u * 8u);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 3u * 2u * 12u);
  // In the object's space: the first square's corners around the particle's place.
  const Vector3 centre = p->GetTransform().InverseTransformPoint(p->Particles()[0].position);
  // Half of the size 0.2 lies on each side of the centre.
  EXPECT_NEAR(mesh->GetVertices()[0].x, centre.x - 0.1f, 1e-5f);
  EXPECT_NEAR(mesh->GetVertices()[2].y, centre.y + 0.1f, 1e-5f);
  p->Clear();
  // Clear empties the mesh at once, without waiting for a step, and leaves the filter with a mesh.
  EXPECT_EQ(filter->GetSharedMesh()->GetVertexCount(), 0u);
}

TEST_F(Particles, TheUpdateStepRunsAPlayingEmitter) {
  ParticleSystem* p = Make();
  p->Play();
  // The test never calls Simulate here: half a second of world steps has to do it.
  for (int i = 0; i < 10; ++i) world.Step(0.05f);
  EXPECT_FALSE(p->Particles().empty());
}

TEST_F(Particles, ACopyDrawsIntoAMeshOfItsOwnAndOutlivesTheOriginal) {
  const struct {
    const char* what;
    bool playing;  // the original still emitting when copied
  } cases[] = {{"copied while it plays", true}, {"copied after its play", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSystem* p = Make();
    auto* filter = p->GetSceneObject().AddComponent<MeshFilter>();
    p->Play();
    p->Simulate(0.35f);
    // In this case the copy is expected not to be playing, and Clear is called without Stop.
    if (!c.playing) p->Clear();
    const Mesh* original = filter->GetSharedMesh();
    ASSERT_NE(original, nullptr);
    SceneObject* copy = SceneObject::Instantiate(p->GetSceneObject());
    auto* copied = copy->GetComponent<ParticleSystem>();
    auto* copiedFilter = copy->GetComponent<MeshFilter>();
    ASSERT_TRUE(copied && copiedFilter);
    // The copy's mesh is looked at only after the copy has lived through a step.
    world.Step(0.05f);
    const Mesh* own = copiedFilter->GetSharedMesh();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, original) << "the copy shows a mesh of its own";
    EXPECT_EQ(filter->GetSharedMesh(), original);
    // From here p, filter and original dangle; only the copy's pointers may be used.
    Object::DestroyImmediate(&p->GetSceneObject());
    // The handle asks whether the mesh still exists without reading through the pointer.
    EXPECT_TRUE(Handle<Mesh>(const_cast<Mesh*>(own)).Exists()) << "the original took its own mesh only";
    world.Step(0.05f);
    EXPECT_EQ(copiedFilter->GetSharedMesh(), own);
    EXPECT_EQ(copied->IsPlaying(), c.playing);
    Object::DestroyImmediate(copy);
  }
}

}  // namespace
}  // namespace engine
