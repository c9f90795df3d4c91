// The new file that replaces a named regular output once the book in it is
// whole. Not built on this side yet: MakeWritable writes every output in
// place, and there is never a replacement to commit.
#include "platform/platform.h"

namespace platform {

ErrorCode ReachedOutput::MakeWritable(WritableOutput& output) {
  output.emplace<File>();
  return MakeWritable(std::get<File>(output));
}

ErrorCode OutputReplacement::Commit() { return ErrorCode::kInvalidParameter; }

void OutputReplacement::Abandon() noexcept { armed_ = false; }

}  // namespace platform
