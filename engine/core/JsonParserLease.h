#pragma once
// The simdjson parser a read borrows (the records' reader, the price routers' reader).

#include <cstddef>
#include <memory>

#include <simdjson.h>

namespace engine {

// A parser for one read. The thread keeps one, with its buffers, so a run of reads (a project's
// records, the catalog files, the price lists) allocates once, and a large project's outer record
// (tens of MB) lands on pages the previous open already touched instead of on fresh ones, which
// also spares the rebuild after it the kernel's page work; a read inside a read gets a parser of
// its own that goes when the read ends. Buffers grown past kKeptParserBytes by a large text (a
// price list of a hundred MB) are kept for the next large text, which then reads as fast as a
// small one per byte, and dropped by the first read of a text within that size.
class JsonParserLease {
 public:
  explicit JsonParserLease(std::size_t bytes) {
    Kept& kept = ThreadKept();
    if (!kept.busy) {
      if (bytes <= kKeptParserBytes && kept.parser.capacity() > kKeptParserBytes) kept.parser = simdjson::dom::parser();
      kept.busy = true;
      kept_ = &kept;
    } else {
      own_ = std::make_unique<simdjson::dom::parser>();
    }
  }
  ~JsonParserLease() {
    if (kept_) kept_->busy = false;
  }
  JsonParserLease(const JsonParserLease&) = delete;
  JsonParserLease& operator=(const JsonParserLease&) = delete;

  simdjson::dom::parser& Parser() { return kept_ ? kept_->parser : *own_; }

 private:
  static constexpr std::size_t kKeptParserBytes = std::size_t{64} << 20;
  struct Kept {
    simdjson::dom::parser parser;
    bool busy = false;
  };
  static Kept& ThreadKept() {
    thread_local Kept kept;
    return kept;
  }

  Kept* kept_ = nullptr;
  std::unique_ptr<simdjson::dom::parser> own_;
};

}  // namespace engine
