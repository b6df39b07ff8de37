// Headless OpenGL through EGL: the Mesa surfaceless platform first, then the default display
// with a 1 × 1 pbuffer. Rendering goes to framebuffer objects, so no surface is drawn to.
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/gfx/GraphicsContext.h"

namespace engine {
namespace {

// Matches whole space-separated names, so EGL_KHR_image is not found inside EGL_KHR_image_base. A
// null list, which eglQueryString returns on failure, counts as having no extensions.
bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// eglGetError also resets the stored code, so this must run straight after the failing call and
// only once for it.
std::string EglError(const char* what) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, " (EGL error 0x%04x)", static_cast<unsigned>(eglGetError()));
  return std::string(what) + buffer;
}

// Owns the display, context and surface. Each handle stays at its EGL_NO_ value until obtained,
// which lets the destructor clean up after an Open that stopped halfway.
class EglContext final : public GraphicsContext {
 public:
  ~EglContext() override {
    if (display_ == EGL_NO_DISPLAY) return;
    // Released first, because EGL puts off destroying a context or surface while it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
    eglTerminate(display_);
  }

  bool Open(std::string& error) {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
      display_ = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Reached with no display when the surfaceless platform is missing, and also when that
    // platform exists but fails to initialise; both fall back to the default display.
    if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
      display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
      if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, nullptr, nullptr)) {
        // Cleared so that the destructor does not terminate a display that never initialised.
        display_ = EGL_NO_DISPLAY;
        error = EglError("no EGL display could be initialised");
        return false;
      }
    }
    // Must precede eglCreateContext, since EGL's default client API is OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) {
      error = EglError("EGL has no desktop OpenGL");
      return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no config is not yet an error: count stays 0, and the context can still be made
    // without one if the display allows it.
    eglChooseConfig(display_, configAttributes, &config, 1, &count);
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    const char* displayExtensions = eglQueryString(display_, EGL_EXTENSIONS);
    const bool configless = HasExtension(displayExtensions, "EGL_KHR_no_config_context") ||
                            HasExtension(displayExtensions, "EGL_MESA_configless_context");
    const bool surfaceless = HasExtension(displayExtensions, "EGL_KHR_surfaceless_context");
    if (count < 1 && !configless) {
      error = "EGL offers no OpenGL configuration";
      return false;
    }
    context_ = eglCreateContext(display_, count > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttributes);
    if (context_ == EGL_NO_CONTEXT) {
      error = EglError("no OpenGL 3.3 core context could be made");
      return false;
    }
    // The pbuffer is the fallback both when surfaceless contexts are unsupported and when making
    // one current fails. It needs a config, so with count 0 surface_ stays empty and Open reports
    // the error.
    if (!surfaceless || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      if (count > 0) surface_ = eglCreatePbufferSurface(display_, config, pbufferAttributes);
      if (surface_ == EGL_NO_SURFACE || !eglMakeCurrent(display_, surface_, surface_, context_)) {
        error = EglError("the OpenGL context could not be made current");
        return false;
      }
    }
    return true;
  }

  bool MakeCurrent() override {
    if (eglGetCurrentContext() == context_) return true;
    // After a surfaceless Open, surface_ is still EGL_NO_SURFACE, so the same call serves both
    // setups.
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
  }
  bool IsHeadless() const override { return true; }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
  EGLSurface surface_ = EGL_NO_SURFACE;
};

}  // namespace

std::unique_ptr<GraphicsContext> GraphicsContext::CreateHeadless(std::string& error) {
  auto context = std::make_unique<EglContext>();
  // Returning null here also destroys the partly opened context, releasing whatever Open had
  // obtained.
  if (!context->Open(error)) return nullptr;
  return context;
}

GraphicsContext* GraphicsContext::SharedHeadless(std::string* error) {
  // Declared before `shared` because CreateHeadless writes into it. Both are initialised once, so
  // a failed first attempt is remembered and every later call reports the same message without
  // retrying.
  static std::string failure;
  static std::unique_ptr<GraphicsContext> shared = CreateHeadless(failure);
  if (!shared && error) *error = failure;
  // Done on each call, since another context may have become current in between. The static keeps
  // ownership, so callers must not delete the pointer.
  if (shared) shared->MakeCurrent();
  return shared.get();
}

// "4.6 (Core Profile)" has no ES name and gives OpenGLCore; "OpenGL ES 3.2" gives OpenGLES3;
// "OpenGL ES-CM 1.1" gives OpenGLES2, as does an ES text without digits.
GraphicsDeviceType GraphicsContext::DeviceTypeOf(const char* versionText) {
  if (!versionText || !*versionText) return GraphicsDeviceType::Null;
  const std::string_view text(versionText);
  constexpr std::string_view es = "OpenGL ES";
  const std::size_t at = text.find(es);
  if (at == std::string_view::npos) return GraphicsDeviceType::OpenGLCore;
  // "OpenGL ES 2.0", "OpenGL ES-CM 1.1" and the like: the first digit after the name.
  for (std::size_t i = at + es.size(); i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') return text[i] <= '2' ? GraphicsDeviceType::OpenGLES2 : GraphicsDeviceType::OpenGLES3;
  return GraphicsDeviceType::OpenGLES2;
}

GraphicsDeviceType GraphicsContext::CurrentDeviceType() {
  // glGetString needs a current context, and that may have come from SDL rather than this file's
  // EGL path, so both are asked first.
  if (eglGetCurrentContext() == EGL_NO_CONTEXT && SDL_GL_GetCurrentContext() == nullptr) return GraphicsDeviceType::Null;
  return DeviceTypeOf(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

std::string GraphicsContext::Describe() const {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

}  // namespace engine
