#pragma once
// VertexStream: positions and colours drawn once (the sky's triangle, lines, immediate lists),
// each upload in a buffer of its own within a frame (StreamBuffers), read through one vertex
// array. Merged draws' per-copy matrices go through its buffers too. Main thread, context current.
#include <epoxy/gl.h>

#include "engine/gfx/detail/StreamBuffers.h"

namespace engine::detail {

struct VertexStream {
  GLuint vao = 0;
  StreamBuffers buffers;

  VertexStream() {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(3);
    glBindVertexArray(0);
  }
  ~VertexStream() { glDeleteVertexArrays(1, &vao); }
  VertexStream(const VertexStream&) = delete;
  VertexStream& operator=(const VertexStream&) = delete;

  // Binds the stream array with positions and colours (x y z r g b a) from a buffer of their own.
  void Vertices(const void* data, GLsizeiptr bytes) {
    glBindVertexArray(vao);
    buffers.Upload(data, bytes);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(0));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
  }
};

}  // namespace engine::detail
