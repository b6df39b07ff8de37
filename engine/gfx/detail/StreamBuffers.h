#pragma once
// StreamBuffers: vertex buffers for data drawn once (the sky's triangle, lines, UI batches). A
// software rasteriser bins a frame's draws and shades them later; writing new data into a buffer
// that a binned draw still reads makes it shade everything binned so far first, and the main
// thread waits for that. So every upload of a frame goes into a buffer of its own, and the buffers
// are filled again only from the next frame on, once the frame that read them has been drawn.
// Main thread, context current.
#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace engine::detail {

class StreamBuffers {
 public:
  StreamBuffers() = default;
  ~StreamBuffers() {
    if (!buffers_.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
  }
  StreamBuffers(const StreamBuffers&) = delete;
  StreamBuffers& operator=(const StreamBuffers&) = delete;

  // A new frame: its uploads may take the buffers of the frames before.
  void NextFrame() { next_ = 0; }
  // With `false` every upload refills one buffer (waiting for the draws that read it), as a check
  // and a measure of what the separate buffers save.
  void SetSeparate(bool on) { separate_ = on; }

  // Fills a buffer that no draw of this frame reads yet with `bytes` of `data` and leaves it bound
  // to GL_ARRAY_BUFFER (the caller points its vertex attributes at it). Past kMost uploads in one
  // frame (many draws without a frame, as in a long series of captures) the first buffer is taken
  // again.
  GLuint Upload(const void* data, GLsizeiptr bytes) {
    if (next_ >= kMost || !separate_) next_ = 0;
    if (next_ == buffers_.size()) {
      GLuint buffer = 0;
      glGenBuffers(1, &buffer);
      buffers_.push_back(buffer);
    }
    const GLuint buffer = buffers_[next_++];
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes, data, GL_STREAM_DRAW);
    return buffer;
  }

  // The buffers made so far (tests).
  std::size_t Count() const { return buffers_.size(); }

 private:
  static constexpr std::size_t kMost = 4096;
  std::vector<GLuint> buffers_;
  std::size_t next_ = 0;
  bool separate_ = true;
};

}  // namespace engine::detail
