// The device class of a drawing context, read from the driver's version text.
#include <gtest/gtest.h>

#include <string>

#include "engine/gfx/GraphicsContext.h"

namespace {

using engine::GraphicsContext;
using engine::GraphicsDeviceType;

TEST(GraphicsDevice, TheVersionTextNamesTheDeviceClass) {
  struct Case {
    const char* text;
    GraphicsDeviceType type;
  };
  // Profile words after a leading number don't matter: both 4.5 Core and 3.3 Compatibility expect
  // OpenGLCore. Among the ES texts only 3.2 expects OpenGLES3; "ES-CM 1.1" and a text with no
  // number at all both expect OpenGLES2.
  const Case cases[] = {
      {"4.5 (Core Profile) Mesa 22.3.6", GraphicsDeviceType::OpenGLCore},
      {"3.3 (Compatibility Profile) Mesa 23.0", GraphicsDeviceType::OpenGLCore},
      {"OpenGL ES 2.0 Mesa 22.3.6", GraphicsDeviceType::OpenGLES2},
      {"OpenGL ES-CM 1.1 Mesa", GraphicsDeviceType::OpenGLES2},
      {"OpenGL ES 3.2 Mesa 22.3.6", GraphicsDeviceType::OpenGLES3},
      {"OpenGL ES", GraphicsDeviceType::OpenGLES2},
      {"", GraphicsDeviceType::Null},
      {nullptr, GraphicsDeviceType::Null},
  };
  for (const Case& c : cases) {
    // Every row fails at the same EXPECT_EQ, so the trace tells which text was wrong.
    SCOPED_TRACE(c.text ? c.text : "<null>");
    EXPECT_EQ(GraphicsContext::DeviceTypeOf(c.text), c.type);
  }
}

TEST(GraphicsDevice, TheHeadlessContextIsADesktopClassDevice) {
  std::string error;
  GraphicsContext* context = GraphicsContext::SharedHeadless(&error);
  // ASSERT ends the test on null, because the next check calls context->Describe() when it fails.
  ASSERT_NE(context, nullptr) << error;
  EXPECT_EQ(GraphicsContext::CurrentDeviceType(), GraphicsDeviceType::OpenGLCore) << context->Describe();
}

}  // namespace
