/*
 * Offers the console as free functions over process-wide state: one pair of stream handles and one
 * buffered channel to standard output. StartKonsole fetches the handles and then sets the console
 * modes through them. Text passes from WriteLine and WriteText into the channel, and a flush, a
 * beep that is written to a stream, or the call at exit pushes out what it still buffers.
 */
#include "console/konsole.h"

#include "console/exception.h"
#include "console/format.h"
#include "console/output_channel.h"

namespace {

// Fixed texts of the banner.
constexpr std::u16string_view kNotice = u"Copyright (C) ";
constexpr std::u16string_view kMaker = u"Seitentausch-Projekt";
constexpr std::u16string_view kEmail = u"seitentausch@example.org";
constexpr std::u16string_view kWeb = u"https://example.org/seitentausch";

// Standard output as the platform provides it.
class PlatformOutputDevice : public OutputDevice {
 public:
  platform::OutputKind Kind() override { return platform::StdOutputKind(); }
  std::uint32_t ConsoleCodePage() override { return platform::ConsoleOutputCodePage(); }
  std::uint32_t RedirectedCodePage() override { return platform::RedirectedOutputCodePage(); }
  std::string Encode(std::uint32_t code_page, platform::TextView text) override {
    return platform::EncodeForDisplay(code_page, text);
  }
  platform::ErrorCode Write(const char* data, std::size_t size) override {
    return platform::WriteStdOutput(data, size);
  }
};

struct KonsoleState {
  platform::StdHandle input = 0;
  platform::StdHandle output = 0;
};

// The handles stay 0 until InitKonsole stores them.
KonsoleState& State() {
  static KonsoleState state;
  return state;
}

// Both objects are made on the first call. The device comes first because the channel is built on
// it, and statics are destroyed in reverse order, so it also outlives the channel.
OutputChannel& StandardOutput() {
  static PlatformOutputDevice device;
  static OutputChannel channel(device);
  return channel;
}

}  // namespace

// InitKonsole must come first, since both mode changes use the handles it stores.
void StartKonsole() {
  InitKonsole();
  SetRawOutput(false);
  SetInputProcessing(true);
}

void InitKonsole() {
  State().input = platform::GetStdHandle(platform::StdStream::kInput);
  State().output = platform::GetStdHandle(platform::StdStream::kOutput);
}

void SetRawOutput(bool raw) {
  // The flag is the opposite of the argument: raw output means processed output is turned off.
  platform::ChangeConsoleMode(State().output, platform::kProcessedOutput, !raw);
}

void SetInputProcessing(bool on) {
  platform::ChangeConsoleMode(State().input, platform::kProcessedInput, on);
}

void WriteText(std::u16string_view text) { StandardOutput().Write(text); }

void WriteLine(std::u16string_view text) {
  platform::Text line(text);
  line.append(platform::ConsoleLineEnd());
  WriteText(line);
}

void ShowBanner(std::u16string_view years, std::u16string_view version) {
  WriteLine(Format(u"%s %s (%s)", {ExecutableFileName(), version, platform::BuildTag()}));
  WriteText(kNotice);
  WriteLine(Format(u"%s %s", {kMaker, years}));
  WriteLine(Format(u"    E-Mail: %s, Internet: %s", {kEmail, kWeb}));
}

void FlushStandardOutput() {
  const platform::ErrorCode error = StandardOutput().Flush();
  if (error != platform::kSuccess) throw EInOutError(static_cast<std::int32_t>(error));
}

void Beep() {
  platform::ErrorCode error = platform::kSuccess;
  // Flushing first keeps buffered text ahead of the beep. An error is held until after the sound,
  // so the beep is made even when the flush fails.
  if (platform::BeepIsWrittenToAStream()) error = StandardOutput().Flush();
  platform::MessageBeep();
  if (error != platform::kSuccess) throw EInOutError(static_cast<std::int32_t>(error));
}

// Reports failure by its result instead of throwing, unlike FlushStandardOutput.
bool FlushKonsoleAtExit() { return StandardOutput().Flush() == platform::kSuccess; }

platform::Text ExecutableFileName() {
  const platform::Text path = platform::ExecutablePath();
  // Walks back from the end to just after the last separator: "/bin/app" stops at index 5 and
  // gives "app". A path without a separator is returned whole.
  std::size_t start = path.size();
  while (start > 0 && !platform::IsPathSeparator(path[start - 1])) --start;
  return path.substr(start);
}
