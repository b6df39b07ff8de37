/*
 * Routes a line by thread-local state: dropped while muted, else kept by the newest notes, else
 * logged.
 */
#include "engine/core/JsonReadNotes.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {
thread_local JsonReadNotes* tCurrent = nullptr;
// A count, not a flag: with two mutes nested, the inner one's end leaves 1, still muted.
thread_local int tMuted = 0;
}  // namespace

JsonReadNotes::JsonReadNotes() : previous_(tCurrent) { tCurrent = this; }
JsonReadNotes::~JsonReadNotes() { tCurrent = previous_; }

void JsonReadNotes::Add(std::string line) {
  if (tMuted > 0) return;
  if (tCurrent) {
    tCurrent->lines_.push_back(std::move(line));
  } else {
    Log::Warning(line);
  }
}

namespace detail {
JsonNotesMuted::JsonNotesMuted() { ++tMuted; }
JsonNotesMuted::~JsonNotesMuted() { --tMuted; }
}  // namespace detail

}  // namespace engine
