#pragma once
// GraphicsContext: an OpenGL 3.3 core context the renderer draws with — a window's (see Window)
// or a headless one made through EGL on Mesa (surfaceless, else a pbuffer), which needs no display.

#include <memory>
#include <string>

namespace engine {

// The class of graphics device a context draws with.
enum class GraphicsDeviceType { Null = 0, OpenGLCore = 1, OpenGLES2 = 2, OpenGLES3 = 3 };

class GraphicsContext {
 public:
  virtual ~GraphicsContext() = default;
  // Makes the context current on this thread; false when that fails.
  virtual bool MakeCurrent() = 0;
  // Shows the default framebuffer (a window swaps; headless does nothing).
  virtual void Present() {}
  virtual bool IsHeadless() const = 0;
  // Renderer and version strings of the driver, for the log.
  std::string Describe() const;
  // The device class of the context current on this thread (Null without one).
  static GraphicsDeviceType CurrentDeviceType();
  // The device class a driver's version text names ("OpenGL ES 2.0 …", "4.6 (Core Profile) …").
  static GraphicsDeviceType DeviceTypeOf(const char* versionText);

  // A headless context, or null with `error` telling why.
  static std::unique_ptr<GraphicsContext> CreateHeadless(std::string& error);
  // The process-wide headless context, made on first use (tests share it); null on failure.
  static GraphicsContext* SharedHeadless(std::string* error = nullptr);
};

}  // namespace engine
