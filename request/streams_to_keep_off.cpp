#include "request/streams_to_keep_off.h"

#include <algorithm>

#include "request/beside_name.h"
#include "request/file_names.h"

namespace run {
namespace {

bool IsOneOf(const std::optional<platform::FileIdentity>& stream,
             const std::vector<platform::FileIdentity>& files) {
  return stream && std::find(files.begin(), files.end(), *stream) != files.end();
}

// Adds the file the name reaches, where it reaches one; `input`: the name is
// an input, which `-` names standard input for.
void AddReached(std::vector<platform::FileIdentity>& files, platform::TextView name, bool input) {
  const auto identity = input && NamesStandardStream(name)
                            ? platform::IdentityOf(platform::StandardStream::kInput)
                            : platform::IdentityOf(name);
  if (identity) files.push_back(*identity);
}

}  // namespace

StreamsToKeepOff StreamsToKeepOffFor(const StreamsAndFiles& found) {
  const bool error_is_book_stream = found.output_is_standard_output && found.book_asked &&
                                    found.standard_error &&
                                    found.standard_error == found.standard_output;
  return {found.output_is_standard_output || IsOneOf(found.standard_output, found.files),
          error_is_book_stream || IsOneOf(found.standard_error, found.files)};
}

StreamsAndFiles FindStreamsAndFiles(std::span<const platform::Text> files,
                                    const RunOptions& options) {
  const auto* reading = std::get_if<OptionReading>(&options.asked);
  const auto* chosen = reading ? std::get_if<ChosenOptions>(reading) : nullptr;
  const bool beside = chosen && chosen->beside;
  StreamsAndFiles found;
  found.standard_output = platform::IdentityOf(platform::StandardStream::kOutput);
  found.standard_error = platform::IdentityOf(platform::StandardStream::kError);
  found.book_asked = chosen && !chosen->report;
  if (chosen && chosen->output) {
    // Every file name is an input, all into the one output.
    found.output_is_standard_output = NamesStandardStream(*chosen->output);
    for (const platform::Text& input : files) AddReached(found.files, input, true);
    if (!found.output_is_standard_output) AddReached(found.files, *chosen->output, false);
    return found;
  }
  found.output_is_standard_output = !beside && files.size() >= 2 && NamesStandardStream(files[1]);
  if (beside || (chosen && chosen->report_each)) {
    // Every file name is an input; each has its output beside it where the
    // books are exchanged.
    for (const platform::Text& input : files) {
      AddReached(found.files, input, true);
      if (beside) AddReached(found.files, BesideName(input), false);
    }
    return found;
  }
  for (std::size_t i = 0; i < files.size() && i < 2; ++i) {
    if (i == 1 && found.output_is_standard_output) break;
    AddReached(found.files, files[i], i == 0);
  }
  return found;
}

}  // namespace run
