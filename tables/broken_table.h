// The failure of a display table file that cannot be read or is not in the
// format of the field's display tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "errors/exception.h"
#include "platform/platform.h"

namespace tables {

// What is wrong with a table file.
enum class TableFault : std::uint8_t {
  // The file cannot be opened or read: error_code() says why.
  kUnreadable,
  // The file is larger than any display table is (kLargestTableFile).
  kTooLarge,
  // The file's bytes are not UTF-8 (a byte-order mark included, which the
  // field's tables never carry).
  kNotUtf8,
  // A line that the format does not allow: line() says which.
  kBadLine,
  // An include line names a file that no table folder holds.
  kMissingInclude,
  // The includes nest deeper than kDeepestInclude: a table that includes
  // itself, at last.
  kIncludesTooDeep,
};

// The largest table file read: the field's tables are a few KiB.
inline constexpr std::int64_t kLargestTableFile = std::int64_t{1} << 20;
// How deep includes may nest: the field's tables nest one deep.
inline constexpr std::size_t kDeepestInclude = 16;

class BrokenTable : public errors::Exception {
 public:
  // `file` is the path of the file at fault; `line` its line, counted from 1
  // (0 where the whole file is at fault); `error_code` the system's for
  // kUnreadable.
  BrokenTable(TableFault fault, platform::Text file, std::size_t line = 0,
              platform::ErrorCode error_code = platform::ErrorCode::kSuccess)
      : fault_(fault), file_(std::move(file)), line_(line), error_code_(error_code) {}

  std::u16string_view ClassName() const override { return u"EBrokenTable"; }

  TableFault fault() const { return fault_; }
  const platform::Text& file() const { return file_; }
  std::size_t line() const { return line_; }
  platform::ErrorCode error_code() const { return error_code_; }

 private:
  TableFault fault_;
  platform::Text file_;
  std::size_t line_;
  platform::ErrorCode error_code_;
};

}  // namespace tables
