// The interface pass of the program's start scene at 1600 × 900, drawn headless (Mesa llvmpipe)
// and waited for, against the bare GL work of the same vertex count in the same iteration: one
// upload of that many vertices and one draw of them (small blended quads over the screen). The
// counter "ratio" is the pass's wall time over the bare draw's, "cpu_ratio" the same for the
// main thread's processor time (the rasteriser's threads, which fill the panels, are not in it);
// "draws" and "vertices" are what the pass sent. The scene is built and stepped outside the timings; the canvases are not changed
// between iterations, as on the idle start screen.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lib/StartScene.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/SettingsStore.h"
#include "engine/gfx/GraphicsContext.h"
#include "engine/gfx/RenderSystem.h"
#include "engine/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time, in seconds.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// One upload of `count` vertices (x y z u v r g b a, as the pass sends them) and one draw.
struct BareDraw {
  GLuint program = 0, vao = 0, buffer = 0, texture = 0;
  std::vector<float> vertices;
  explicit BareDraw(long long count) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / 800.0 - 1.0, aPosition.y / 450.0 - 1.0, 0.0, 1.0);
})");
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUV); })");
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &buffer);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Quads of 10 × 16 pixels (a glyph's size) in rows over the screen.
    for (long long q = 0; q < count / 6; ++q) {
      const float x = static_cast<float>((q * 12) % (kWidth - 12)), y = static_cast<float>((q * 12 / kWidth * 18) % kHeight);
      const float c[4][2] = {{x, y}, {x, y + 16}, {x + 10, y + 16}, {x + 10, y}};
      for (int k : {0, 1, 2, 0, 2, 3})
        vertices.insert(vertices.end(), {c[k][0], c[k][1], 0.0f, 0.5f, 0.5f, 0.2f, 0.2f, 0.2f, 0.8f});
    }
  }
  ~BareDraw() {
    glDeleteProgram(program);
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &texture);
  }
  void Draw() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    glUseProgram(program);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 9));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    unsigned char pixel[4];
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
  }
};

void BM_StartSceneInterfacePass(benchmark::State& state) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "interior-ui-pass-bench";
  std::filesystem::create_directories(data);
  engine::Paths::SetPersistentDataPath(data);
  engine::Settings::SetStore(engine::SettingsStore::OpenInMemory());
  engine::Log::SetStderr(false);
  {
    std::string error;
    std::unique_ptr<engine::GraphicsContext> context = engine::GraphicsContext::CreateHeadless(error);
    if (!context) {
      state.SkipWithError(("no headless OpenGL context: " + error).c_str());
      return;
    }
    auto world = std::make_unique<engine::World>();
    engine::RenderSystem::SetScreenSize(kWidth, kHeight);
    auto render = std::make_unique<engine::RenderSystem>(*world, *context);
    if (!interior::BuildStartScene(*world, {}, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    for (int i = 0; i < 5; ++i) world->Step(1.0f / 60.0f);
    render->RenderCanvases(nullptr);
    const engine::RenderSystem::CanvasStats stats = render->LastCanvasStats();
    BareDraw bare(stats.vertices);
    bare.Draw();
    double pass = 0, plain = 0, passCpu = 0, plainCpu = 0;
    for (auto _ : state) {
      const auto t0 = Clock::now();
      const double c0 = ThreadSeconds();
      render->RenderCanvases(nullptr);
      benchmark::DoNotOptimize(render->ReadPixels(nullptr, kWidth / 2, kHeight / 2, 1, 1));
      const auto t1 = Clock::now();
      const double c1 = ThreadSeconds();
      context->MakeCurrent();
      bare.Draw();
      const auto t2 = Clock::now();
      const double c2 = ThreadSeconds();
      pass += std::chrono::duration<double>(t1 - t0).count();
      plain += std::chrono::duration<double>(t2 - t1).count();
      passCpu += c1 - c0;
      plainCpu += c2 - c1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pass_ms"] = 1000 * pass / n;
    state.counters["bare_ms"] = 1000 * plain / n;
    state.counters["ratio"] = plain > 0 ? pass / plain : 0;
    state.counters["pass_cpu_ms"] = 1000 * passCpu / n;
    state.counters["bare_cpu_ms"] = 1000 * plainCpu / n;
    state.counters["cpu_ratio"] = plainCpu > 0 ? passCpu / plainCpu : 0;
    state.counters["draws"] = render->LastCanvasStats().draws;
    state.counters["vertices"] = static_cast<double>(render->LastCanvasStats().vertices);
    world->Quit();
    render.reset();
    world.reset();
  }
  engine::Paths::SetPersistentDataPath({});
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartSceneInterfacePass)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
