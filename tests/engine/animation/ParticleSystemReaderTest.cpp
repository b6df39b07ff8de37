// The particle emitter read from a model's record: every field it names, the defaults for the ones
// it leaves out, and a clear refusal of values the emitter cannot run with (no emitter left then).
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/ParticleSystemReader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The objects below are created without naming a world, so one has to be alive throughout each
// test.
class ParticleSystemRecord : public ::testing::Test {
 protected:
  World world;
};

TEST_F(ParticleSystemRecord, EveryFieldNamedIsTakenAndTheRestKeepTheirDefaults) {
  SceneObject* go = SceneObject::Create("Пар");
  std::string error;
  // Several values sit right on the edge of what is accepted: duration 0, a cone of 180, 10000
  // particles and the largest 32-bit seed. Their neighbours just outside are refused in the next
  // test.
  ASSERT_TRUE(ReadParticleSystem(*go,
                                 R"({"loop": true, "duration": 0, "emissionRate": 28, "startLifetime": 1.8,
                                     "startSpeed": 0.32, "startSize": 0.07, "gravityModifier": -0.015,
                                     "coneAngle": 180, "maxParticles": 10000, "seed": 4294967295})",
                                 error))
      << error;
  const ParticleSystem* p = go->GetComponent<ParticleSystem>();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->loop);
  EXPECT_FLOAT_EQ(p->duration, 0);
  EXPECT_FLOAT_EQ(p->emissionRate, 28);
  EXPECT_FLOAT_EQ(p->startLifetime, 1.8f);
  EXPECT_FLOAT_EQ(p->startSpeed, 0.32f);
  EXPECT_FLOAT_EQ(p->startSize, 0.07f);
  EXPECT_FLOAT_EQ(p->gravityModifier, -0.015f);
  EXPECT_FLOAT_EQ(p->coneAngle, 180);
  EXPECT_EQ(p->maxParticles, 10000);
  // Needs the full unsigned 32-bit range: a float or a signed int on the way could not hold this
  // number.
  EXPECT_EQ(p->seed, 4294967295u);
  EXPECT_FALSE(p->IsPlaying()) << "a model's emitter waits for its call";

  SceneObject* plain = SceneObject::Create("Искры");
  // An object without fields is a valid record, not an error.
  ASSERT_TRUE(ReadParticleSystem(*plain, "{}", error)) << error;
  const ParticleSystem* d = plain->GetComponent<ParticleSystem>();
  ASSERT_NE(d, nullptr);
  SceneObject* made = SceneObject::Create("made");
  // The defaults are compared with a newly added emitter, not with numbers written here, so
  // changing a default needs no change to this test.
  const ParticleSystem* fresh = made->AddComponent<ParticleSystem>();
  EXPECT_EQ(d->loop, fresh->loop);
  EXPECT_FLOAT_EQ(d->duration, fresh->duration);
  EXPECT_FLOAT_EQ(d->emissionRate, fresh->emissionRate);
  EXPECT_FLOAT_EQ(d->startLifetime, fresh->startLifetime);
  EXPECT_FLOAT_EQ(d->startSize, fresh->startSize);
  EXPECT_FLOAT_EQ(d->coneAngle, fresh->coneAngle);
  EXPECT_EQ(d->maxParticles, fresh->maxParticles);
  EXPECT_EQ(d->seed, fresh->seed);
}

TEST_F(ParticleSystemRecord, AValueTheEmitterCannotRunWithIsRefusedWithItsNameAndAddsNothing) {
  // Each record breaks one rule and names the words its error must contain. 1e300 fits a double
  // but not a float. Cut to 32 bits, 4294967296 would become 0 and 18446744073709551615 would
  // become 4294967295, both valid seeds, so the range has to be checked before any narrowing.
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {"[]", "not an object"},
      {"{", ""},
      {R"({"loop": 1})", "loop is not true or false"},
      {R"({"duration": -1})", "duration is not a number not below 0"},
      {R"({"duration": "5"})", "duration is not a number not below 0"},
      {R"({"emissionRate": -0.5})", "emissionRate is not a number not below 0"},
      {R"({"startLifetime": 0})", "startLifetime is not a number above 0"},
      {R"({"startSpeed": -2})", "startSpeed is not a number not below 0"},
      {R"({"startSize": 0})", "startSize is not a number above 0"},
      {R"({"gravityModifier": "вниз"})", "gravityModifier is not a number"},
      {R"({"gravityModifier": 1e300})", "gravityModifier is not a number"},
      {R"({"coneAngle": 181})", "coneAngle is not an angle from 0 to 180 degrees"},
      {R"({"coneAngle": -1})", "coneAngle is not an angle from 0 to 180 degrees"},
      {R"({"maxParticles": 0})", "maxParticles is not a whole number from 1 to 10000"},
      {R"({"maxParticles": 10001})", "maxParticles is not a whole number from 1 to 10000"},
      {R"({"maxParticles": 2.5})", "maxParticles is not a whole number from 1 to 10000"},
      {R"({"maxParticles": -3})", "maxParticles is not a whole number from 1 to 10000"},
      {R"({"seed": -1})", "seed is not a whole number from 0 to 4294967295"},
      {R"({"seed": 4294967296})", "seed is not a whole number from 0 to 4294967295"},
      {R"({"seed": 18446744073709551615})", "seed is not a whole number from 0 to 4294967295"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // A new object for each record: an emitter left by an earlier case would cause a refusal for
    // another reason.
    SceneObject* go = SceneObject::Create("Пар");
    std::string error;
    EXPECT_FALSE(ReadParticleSystem(*go, c.json, error));
    EXPECT_FALSE(error.empty());
    // Looks for the reason anywhere in the error, so the message may say more around it.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // A refusal must leave the object as it was, so a caller can carry on without removing a
    // half-filled emitter.
    EXPECT_EQ(go->GetComponent<ParticleSystem>(), nullptr) << "nothing left of a refused record";
  }
}

TEST_F(ParticleSystemRecord, ASecondEmitterOnTheSameObjectIsRefused) {
  SceneObject* go = SceneObject::Create("Пар");
  std::string error;
  // The two records differ in their rate, so the value read at the end tells which emitter
  // survived: 5 is the first, 9 would be the second.
  ASSERT_TRUE(ReadParticleSystem(*go, R"({"emissionRate": 5})", error)) << error;
  EXPECT_FALSE(ReadParticleSystem(*go, R"({"emissionRate": 9})", error));
  // The error names the object, which lets a reader of the log find the model's part that has two
  // records.
  EXPECT_NE(error.find("Пар has a particle system already"), std::string::npos) << error;
  EXPECT_FLOAT_EQ(go->GetComponent<ParticleSystem>()->emissionRate, 5) << "the first one is kept";
}

}  // namespace
}  // namespace engine
