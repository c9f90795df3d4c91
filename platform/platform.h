// The operating system services seitentausch uses, behind one interface.
//
// There are two implementations, chosen when the program is built:
// platform/win32/ calls the Win32 functions; platform/posix/ stands in for
// them on Linux and other POSIX systems. Nothing above this layer includes an
// operating system header.
//
// Conventions of the interface:
// - Text is UTF-16 (std::u16string). Bytes appear only where text leaves or
//   enters the program: files, standard output, code page conversion.
// - Failures are reported as error codes with Windows' numbering on every
//   platform (0 is success), so that messages are the same in both builds.
// - Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using Text = std::u16string;
using TextView = std::u16string_view;

// ---------------------------------------------------------------- errors

using ErrorCode = std::uint32_t;

inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kFileNotFound = 2;
inline constexpr ErrorCode kPathNotFound = 3;
inline constexpr ErrorCode kTooManyOpenFiles = 4;
inline constexpr ErrorCode kAccessDenied = 5;
inline constexpr ErrorCode kNotEnoughMemory = 8;
inline constexpr ErrorCode kInvalidData = 13;
inline constexpr ErrorCode kWriteFault = 29;
inline constexpr ErrorCode kReadFault = 30;
inline constexpr ErrorCode kSharingViolation = 32;
inline constexpr ErrorCode kInvalidParameter = 87;
inline constexpr ErrorCode kBrokenPipe = 109;
inline constexpr ErrorCode kDiskFull = 112;
inline constexpr ErrorCode kInvalidName = 123;
inline constexpr ErrorCode kNoUnicodeTranslation = 1113;
inline constexpr ErrorCode kNoData = 232;

// ---------------------------------------------------------------- process

// Called once, first thing in main(). The POSIX layer keeps argv and makes a
// write to a pipe whose reader has gone fail with an error instead of a signal.
void InitProcess(int argc, char** argv);

// How the command line reaches the program and how options are written.
enum class ArgumentConvention {
  // The whole command line as one text (GetCommandLineW), split by the
  // program itself; options open with "/" anywhere in an argument.
  kWindows,
  // A ready list of arguments (argv); an option is a whole argument that
  // starts with "-", and "--" ends the options.
  kPosix,
};
ArgumentConvention ArgumentConventionInUse();

// The whole command line, program name included (Windows convention only;
// empty elsewhere).
Text WholeCommandLine();

// The process arguments after the program's name (POSIX convention only;
// empty elsewhere). Bytes that are not UTF-8 are kept as U+DC80..U+DCFF.
std::vector<Text> ArgumentList();

// Full path of the running program's own file (GetModuleFileNameW).
Text ExecutablePath();

// A short tag naming the platform the program was built for ("Linux", "Win64").
TextView BuildTag();

// True for the characters after which a file name starts in a path:
// "\" and ":" on Windows, "/" on POSIX.
bool IsPathSeparator(char16_t c);

// The process error mode (SetErrorMode): sets the new mode and returns the old.
inline constexpr std::uint32_t kFailCriticalErrors = 1;  // SEM_FAILCRITICALERRORS
std::uint32_t SetErrorMode(std::uint32_t mode);

// The default sound (MessageBeep with MB_OK); BEL on standard error on POSIX.
void MessageBeep();

// True where the beep is a byte on a standard stream (POSIX: BEL on standard
// error), which a log of both streams mixes with standard output: what
// standard output still buffers must go out before it. False where the beep
// is a sound of its own (Windows).
bool BeepIsWrittenToAStream();

// ---------------------------------------------------------------- console

enum class StdStream { kInput, kOutput };

// An opaque standard handle (GetStdHandle).
using StdHandle = std::intptr_t;
StdHandle GetStdHandle(StdStream stream);

// Reads the console mode of the handle, sets or clears the given bits and
// writes it back. Failures (a handle that is no console) are ignored.
inline constexpr std::uint32_t kProcessedOutput = 1;  // ENABLE_PROCESSED_OUTPUT
inline constexpr std::uint32_t kProcessedInput = 1;   // ENABLE_PROCESSED_INPUT
void ChangeConsoleMode(StdHandle handle, std::uint32_t bits, bool set);

enum class OutputKind {
  kMissing,     // the type of standard output cannot be determined
  kConsole,     // a character device: a console or terminal
  kRedirected,  // a disk file, a pipe, anything else
};
OutputKind StdOutputKind();

// One write of the bytes to standard output (WriteFile).
ErrorCode WriteStdOutput(const char* data, std::size_t size);

// The line end of console text: CR LF on Windows; LF on POSIX, where text
// files and terminals end their lines with LF. Braille files are no console
// text: their lines end with CR LF on every platform.
TextView ConsoleLineEnd();

// ---------------------------------------------------------------- code pages

inline constexpr std::uint32_t kUtf8CodePage = 65001;

// The system ANSI code page (GetACP); 1252 on POSIX.
std::uint32_t AnsiCodePage();

// The console's output code page (GetConsoleOutputCP); UTF-8 on POSIX.
std::uint32_t ConsoleOutputCodePage();

// The code page of redirected standard output: the ANSI code page on Windows,
// UTF-8 on POSIX, where standard streams carry UTF-8 text.
std::uint32_t RedirectedOutputCodePage();

// Decodes bytes of the ANSI code page (MultiByteToWideChar, no flags): every
// byte sequence decodes. The text is appended to `out`. A file may be decoded
// in pieces: unless `last` is set, a final byte that opens a character the
// piece does not complete (double-byte code pages only) is left undecoded.
// Returns the number of bytes decoded.
std::size_t DecodeAnsi(std::string_view bytes, bool last, Text& out);

// Encodes text exactly (WideCharToMultiByte with WC_NO_BEST_FIT_CHARS):
// appends the bytes to `out` and returns true when every character has its
// own bytes in the code page; false when one has none (`out` is then
// unspecified).
bool EncodeExact(std::uint32_t code_page, TextView text, std::string& out);

// Encodes text for display (WideCharToMultiByte, no flags): a character the
// code page lacks becomes its best-fit or default character.
std::string EncodeForDisplay(std::uint32_t code_page, TextView text);

// True where every byte decodes in the ANSI code page to a character that
// encodes back to that byte alone, as in 1252: a file without a mark then
// needs no decoding to be copied.
bool AnsiCodePageKeepsBytes();

// Simple upper-casing, one code unit for one code unit (CharUpperBuffW).
Text UpperCase(TextView text);

// ---------------------------------------------------------------- files

// What tells whether an open file is still the one it was: which file it is,
// its size and the time of its last change (to the nanosecond where the
// system keeps it).
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
struct FileStamp {
  FileIdentity identity;
  std::int64_t size = 0;
  std::int64_t modified = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// An open file, closed by the destructor (CloseHandle).
class File {
 public:
  enum class Mode {
    // GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING: the input, which no
    // writer can open while it is held.
    kReadShared,
    // GENERIC_READ | GENERIC_WRITE, no sharing, OPEN_ALWAYS: the output,
    // created where it is missing and otherwise kept as it is until Truncate.
    kWriteExclusive,
  };

  File() = default;
  ~File() { Close(); }
  File(File&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  ErrorCode Open(TextView name, Mode mode);
  bool IsOpen() const { return handle_ != kClosed; }

  // One read of at most `size` bytes from the file position, which moves on;
  // `done` is 0 at the end of the file.
  ErrorCode Read(void* buffer, std::size_t size, std::size_t& done);
  // One read of at most `size` bytes from `offset`, wherever the file
  // position stands (Windows moves it, POSIX does not); `done` is 0 at or
  // beyond the end of the file.
  ErrorCode ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& done);
  // Writes every byte of the slices, in order, at the file position (writev
  // where the system has it). On failure some of the bytes may be written.
  ErrorCode WriteAll(std::span<const std::string_view> slices);
  ErrorCode Stamp(FileStamp& stamp);
  // Cuts the file at `length` bytes and moves the file position there
  // (SetFilePointerEx, SetEndOfFile).
  ErrorCode Truncate(std::int64_t length);
  ErrorCode Close();

 private:
  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;
};

// The existence test, links followed: true for an existing file that is not
// a directory.
bool FileExists(TextView name);

// True where the file system takes names without regard to case (Windows).
bool FileNamesIgnoreCase();

// Full-path expansion (GetFullPathNameW, 260 code units and then the size it
// asks for): absolute against the current directory. On POSIX the folder
// part is resolved as the system resolves it (links followed, as realpath()
// does) and the last name put after it, so that the expansion reaches the
// file the name reaches; only where the folder does not exist are "." and
// ".." and repeated "/" removed as text. Empty when the name cannot be
// expanded.
Text FullPathName(TextView name);

// The size of the first directory entry a lookup of the full path finds
// (FindFirstFileW; a link's target on POSIX), or nothing.
std::optional<std::int64_t> FindFirstEntrySize(TextView full_path);

// Sets the attributes of an existing file (a link's final target) so that
// the save can replace it: SetFileAttributesW to 0 on Windows, owner write
// permission on POSIX. The outcome is not reported.
void MakeReplaceable(TextView name);

// Identity of an existing file, links followed (volume and file index, or
// device and inode), to tell whether two names reach the same file.
std::optional<FileIdentity> IdentityOf(TextView name);

}  // namespace platform
