// The save's output: gathers the bytes of the exchanged pages as slices and
// hands them to the sink in writes of many slices at once.
//
// Two kinds of bytes are gathered: bytes the caller lends (the window over
// the input), which must stay unchanged until the next Flush, and bytes
// copied or converted into a buffer of the gatherer's own. Slices of the own
// buffer are kept as offsets, so that it may grow and move: the views the
// sink takes are made only when the output goes out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "book/book_io.h"

namespace braille {

class OutputGatherer {
 public:
  // `room`: what the own buffer takes before it must go out, reserved at
  // once (with room for small slices besides): the caller flushes with
  // MakeRoom before it would grow.
  OutputGatherer(BookSink& sink, std::size_t room);

  // Bytes that stay unchanged until the next Flush; small ones are copied,
  // so that a book of tiny pages goes out in large writes.
  void AddBorrowed(std::string_view bytes);
  // A copy of the bytes.
  void AddCopy(std::string_view bytes);

  // The own buffer: converted bytes are appended to it, from a size the
  // caller notes before, and then added with AddConverted(from).
  std::string& Converted() { return converted_; }
  void AddConverted(std::size_t from);

  // Flushes where `bytes` more converted bytes might not fit into the room
  // reserved, or where the slices of one write are nearly used up.
  void MakeRoom(std::size_t bytes);

  // Hands the slices gathered to the sink and empties the gatherer; the
  // sink's failures pass on (InOutError).
  void Flush();

 private:
  // A range of the borrowed bytes or of the own buffer.
  struct Slice {
    const char* borrowed = nullptr;  // the borrowed bytes; null for the own buffer
    std::size_t offset = 0;          // into the own buffer
    std::size_t size = 0;
  };

  std::size_t RoomLeft() const { return room_ - std::min(converted_.size(), room_); }

  BookSink& sink_;
  const std::size_t room_;
  std::vector<Slice> slices_;
  std::vector<std::string_view> views_;  // the slices as the sink takes them
  std::string converted_;
};

}  // namespace braille
