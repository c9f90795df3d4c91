#include "exchange/output_gatherer.h"

#include <algorithm>

namespace braille {
namespace {

// The slices one write of the sink takes at most.
constexpr std::size_t kMostSlices = 1024;
// Slices up to this size are copied rather than handed on.
constexpr std::size_t kSmallSlice = 256;

}  // namespace

OutputGatherer::OutputGatherer(BookSink& sink, std::size_t room)
    : sink_(sink), room_(room + kSmallSlice) {
  slices_.reserve(kMostSlices);
  views_.reserve(kMostSlices);
  converted_.reserve(room_);
}

void OutputGatherer::AddBorrowed(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.size() <= kSmallSlice && RoomLeft() >= kSmallSlice) {
    // A small slice costs the system more than a copy.
    AddCopy(bytes);
    return;
  }
  if (slices_.size() + 1 >= kMostSlices) Flush();
  slices_.push_back({bytes.data(), 0, bytes.size()});
}

void OutputGatherer::AddCopy(std::string_view bytes) {
  if (slices_.size() + 1 >= kMostSlices) Flush();
  const std::size_t from = converted_.size();
  converted_.append(bytes);
  AddConverted(from);
}

void OutputGatherer::AddConverted(std::size_t from) {
  if (from == converted_.size()) return;
  if (!slices_.empty() && slices_.back().borrowed == nullptr &&
      slices_.back().offset + slices_.back().size == from) {
    slices_.back().size += converted_.size() - from;
  } else {
    slices_.push_back({nullptr, from, converted_.size() - from});
  }
}

void OutputGatherer::MakeRoom(std::size_t bytes) {
  if (RoomLeft() < bytes + kSmallSlice || slices_.size() + 2 > kMostSlices) Flush();
}

void OutputGatherer::Flush() {
  views_.clear();
  for (const Slice& slice : slices_) {
    const char* const data =
        slice.borrowed != nullptr ? slice.borrowed : converted_.data() + slice.offset;
    views_.emplace_back(data, slice.size);
  }
  if (!views_.empty()) sink_.Write(views_);
  slices_.clear();
  converted_.clear();
}

}  // namespace braille
