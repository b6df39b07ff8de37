#pragma once
// JsonReadNotes: what a JSON read refused without failing: a value that is no finite number
// ("NaN", "Infinity") or a number that does not fit its field. The field keeps its value and the
// read goes on; each such field gives one line. While a JsonReadNotes is alive on this thread the
// lines are kept in it (so a read on a worker thread can hand them to the thread that logs);
// otherwise each is logged as a warning. Notes nest: the newest one keeps the lines.

#include <string>
#include <vector>

namespace engine {

class JsonReadNotes {
 public:
  JsonReadNotes();
  ~JsonReadNotes();
  JsonReadNotes(const JsonReadNotes&) = delete;
  JsonReadNotes& operator=(const JsonReadNotes&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> Take() { return std::move(lines_); }

  // Keeps the line in this thread's newest notes, or logs it as a warning.
  static void Add(std::string line);

 private:
  JsonReadNotes* previous_;
  std::vector<std::string> lines_;
};

namespace detail {
// While alive, Add drops its lines: a second read of the same text tells nothing new.
class JsonNotesMuted {
 public:
  JsonNotesMuted();
  ~JsonNotesMuted();
  JsonNotesMuted(const JsonNotesMuted&) = delete;
  JsonNotesMuted& operator=(const JsonNotesMuted&) = delete;
};
}  // namespace detail

}  // namespace engine
