#pragma once
// GraphicsContext: an OpenGL 3.3 core context the renderer draws with — a window's (see Window)
// or a headless one made through EGL on Mesa (surfaceless, else a pbuffer), which needs no display.

#include <memory>
#include <string>

namespace engine {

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

  // A headless context, or null with `error` telling why.
  static std::unique_ptr<GraphicsContext> CreateHeadless(std::string& error);
  // The process-wide headless context, made on first use (tests share it); null on failure.
  static GraphicsContext* SharedHeadless(std::string* error = nullptr);
};

}  // namespace engine
