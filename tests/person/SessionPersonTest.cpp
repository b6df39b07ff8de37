// The session's own steps against the real program: the program counts its frames, the boxes
// read are of a frame finished after the ask and counted, the pointer and key steps go through,
// and a wait of frames once the program has ended does not hold the test.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/person/PersonSession.h"

namespace {

using namespace std::chrono_literals;

TEST(SessionPersonTest, TheProgramCountsItsFramesAndTheBoxesReadAreOfAFrameAfterTheAsk) {
  person::SessionOptions options;
  PERSON_SESSION_OR_SKIP(session, options);
  const long long started = session.Frames();
  ASSERT_GT(started, 0) << "the program counts its frames";
  // The boxes asked for are of a frame finished after the ask, and counted once they are read.
  const long long before = session.Frames();
  const person::UiBoxes boxes = session.Boxes();
  ASSERT_FALSE(boxes.Empty());
  EXPECT_GE(boxes.frame + 1, before) << "the boxes of a frame finished after the ask";
  EXPECT_GE(session.Frames(), boxes.frame + 1) << "the frame whose boxes were read is counted";
  session.WaitFrames(2);
  EXPECT_GE(session.Frames(), boxes.frame + 1);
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
