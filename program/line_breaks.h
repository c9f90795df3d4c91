// The line ends of a text made uniform: CR LF, a lone CR and a lone LF each
// end one line, and every line, the last included, ends with CR LF. LF
// followed by CR is two line ends. The text arrives piece by piece; a CR LF
// that the end of a piece cuts in two is still one line end.
#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "program/large_memory.h"

inline constexpr platform::TextView kLineBreak = u"\r\n";

class LineBreakNormaliser {
 public:
  // Appends the next piece to `out` with its line ends as CR LF.
  void Append(platform::TextView piece, LargeText& out);
  // Ends the text: a last line without a line end gets CR LF.
  void Finish(LargeText& out);

  // The lines ended so far.
  std::size_t LineCount() const { return line_count_; }

 private:
  // The piece holds CR LF line ends only, none cut in two: it goes over in
  // one copy. This is nearly every piece of nearly every file.
  void AppendWhole(platform::TextView piece, LargeText& out);
  // Any other piece goes line by line.
  void AppendByLines(platform::TextView piece, LargeText& out);

  bool after_cr_ = false;   // an LF next belongs to the CR before it
  bool line_open_ = false;  // characters since the last line end
  std::size_t line_count_ = 0;
};
