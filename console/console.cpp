/*
 * Carries text from the callers through an optional quiet filter into a buffered output channel.
 * WriteText either passes text on to Send or collects it in `held_`, and Send drops it when
 * standard error is kept off. Beep is the turning point of a quiet run: it releases the open line
 * and lets later text through. Failed writes surface as InOutError, except in FlushAtExit, which
 * returns a bool.
 */
#include "console/console.h"

#include <optional>
#include <utility>

#include "console/format.h"
#include "console/output_channel.h"
#include "errors/exception.h"

namespace console {
namespace {

// Fixed texts of the banner.
constexpr std::u16string_view kNotice = u"Copyright (C) ";
constexpr std::u16string_view kMaker = u"Seitentausch-Projekt";
constexpr std::u16string_view kEmail = u"seitentausch@example.org";
constexpr std::u16string_view kWeb = u"https://example.org/seitentausch";

}  // namespace

// Standard output, or standard error, as the platform provides it.
class PlatformOutputDevice : public OutputDevice {
 public:
  platform::OutputKind Kind() override { return platform::StreamKind(stream); }
  std::uint32_t ConsoleCodePage() override { return platform::ConsoleOutputCodePage(); }
  std::uint32_t RedirectedCodePage() override { return platform::RedirectedOutputCodePage(); }
  std::string Encode(std::uint32_t code_page, platform::TextView text) override {
    return platform::EncodeForDisplay(code_page, text);
  }
  platform::ErrorCode Write(const char* data, std::size_t size) override {
    return platform::WriteStream(stream, data, size);
  }

  // Read afresh at each call of Kind and Write, so UseStandardError can redirect the device after
  // the channel was built on it.
  platform::StandardStream stream = platform::StandardStream::kOutput;
};

// Relies on `platform_device_` being declared before `channel_` in the class: members are built in
// that order, and the channel needs the device.
Console::Console()
    : platform_device_(std::make_unique<PlatformOutputDevice>()), channel_(*platform_device_) {}

void Console::UseStandardError() {
  if (platform_device_) platform_device_->stream = platform::StandardStream::kError;
}

Console::Console(OutputDevice& device) : channel_(device) {}

bool Console::WritesToStandardOutput() const {
  return platform_device_ && platform_device_->stream == platform::StandardStream::kOutput;
}

// Defined here because the header only forward-declares PlatformOutputDevice, and the unique_ptr
// needs the complete type to delete it.
Console::~Console() = default;

void Console::Send(std::u16string_view text) {
  const bool to_standard_error =
      platform_device_ && platform_device_->stream == platform::StandardStream::kError;
  if (to_standard_error && standard_error_kept_off_) return;
  channel_.Write(text);
}

void Console::WriteText(std::u16string_view text) {
  if (quiet_ != Quiet::kHoldingBack) {
    Send(text);
    return;
  }
  // The search covers all held text, so a line end split over two calls is still found. "Lade..."
  // stays held; once "OK." and its line end follow, the whole line is erased.
  held_.append(text);
  // A line that ended without a beep reported no problem.
  const std::size_t line_end = held_.rfind(platform::kConsoleLineEnd);
  if (line_end != platform::Text::npos) {
    held_.erase(0, line_end + platform::kConsoleLineEnd.size());
  }
}

void Console::WriteLine(std::u16string_view text) {
  platform::Text line(text);
  line.append(platform::kConsoleLineEnd);
  WriteText(line);
}

// Goes straight to Send, so an open line in `held_` stays held and is not mixed into this one.
void Console::WriteRequestedLine(std::u16string_view text) {
  platform::Text line(text);
  line.append(platform::kConsoleLineEnd);
  Send(line);
}

void Console::ShowBanner(std::u16string_view years, std::u16string_view version) {
  WriteLine(Format(u"%s %s (%s)", {ExecutableFileName(), version, platform::kBuildTag}));
  // Without a line end: the maker and years written next complete this line.
  WriteText(kNotice);
  WriteLine(Format(u"%s %s", {kMaker, years}));
  WriteLine(Format(u"    E-Mail: %s, Internet: %s", {kEmail, kWeb}));
}

void Console::Flush() { errors::ThrowOnError(channel_.Flush()); }

void Console::Beep() {
  // A problem is reported from here on: the line it ends goes out first.
  std::optional<errors::InOutError> held_failure;
  if (quiet_ == Quiet::kHoldingBack) {
    // Set before the write, so that later text goes out even if sending the held line fails.
    quiet_ = Quiet::kAfterBeep;
    try {
      // The exchange empties `held_` before Send runs, so a failed line is not sent again by a
      // later beep.
      if (!held_.empty()) Send(std::exchange(held_, {}));
    } catch (const errors::InOutError& failure) {
      held_failure = failure;
    }
  }
  platform::ErrorCode error = platform::ErrorCode::kSuccess;
  if (platform::kBeepIsWrittenToAStream && !held_failure) error = channel_.Flush();
  // A beep that is a byte on standard error is not made while that is kept
  // off; a sound of its own reaches no file.
  if (!(platform::kBeepIsWrittenToAStream && standard_error_kept_off_)) platform::MessageBeep();
  // Thrown only now, so that a failed write does not silence the beep.
  if (held_failure) throw *held_failure;
  errors::ThrowOnError(error);
}

bool Console::FlushAtExit() { return channel_.Flush() == platform::ErrorCode::kSuccess; }

platform::Text ExecutableFileName() {
  const platform::Text path = platform::ExecutablePath();
  return path.substr(platform::FileNameStart(path));
}

}  // namespace console
