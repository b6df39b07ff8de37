// The session's own steps against the real program: a wait of frames lasts that many of the
// program's finished frames, the boxes read after it are of a later frame, and a wait once the
// program has ended does not hold the test.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/person/PersonSession.h"

namespace {

using namespace std::chrono_literals;

TEST(SessionPersonTest, AWaitOfFramesLastsThatManyOfTheProgramsOwnFrames) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  const long long started = session.Frames();
  ASSERT_GT(started, 0) << "the program counts its frames";
  for (const int frames : {1, 2, 5}) {
    const long long from = session.Frames();
    session.WaitFrames(frames);
    EXPECT_GE(session.Frames(), from + frames + 1) << frames << " whole frames after the call";
  }
  const long long before = session.Frames();
  const person::UiBoxes boxes = session.Boxes();
  ASSERT_FALSE(boxes.Empty());
  EXPECT_GE(boxes.frame + 1, before) << "the boxes of a frame finished after the ask";
  // The pointer and key steps go through and the program goes on drawing.
  session.Move(session.ScreenWidth() / 2, session.ScreenHeight() / 2);
  session.Key("Escape");
  EXPECT_GT(session.Frames(), before);
  EXPECT_EQ(session.Stop(), 0) << session.Log();
  const auto stopped = std::chrono::steady_clock::now();
  session.WaitFrames(1000);
  EXPECT_LT(std::chrono::steady_clock::now() - stopped, 5s) << "no frames come from a program that has ended";
}

}  // namespace
