// The operating system services seitentausch uses, behind one interface.
//
// The interface states what the program needs; two implementations, chosen
// when the program is built, provide it: platform/win32/ calls the Win32
// functions; platform/posix/ stands in for them on Linux (the build refuses
// other POSIX systems: the layer opens files again through /proc/self/fd).
// The two folders mirror each other file for file: a file of one
// side does the same part of the work as the file of that name on the other
// (only win32/character_boundary.* has no counterpart: POSIX knows no
// double-byte code page). Logic that needs no system call lives in
// platform/common/, compiled and tested in both builds. Nothing above this
// layer includes an operating system header.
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
#include <variant>
#include <vector>

#include "platform/common/argument_convention.h"
#include "platform/common/file_name_start.h"
#include "platform/posix/traits.h"
#include "platform/win32/traits.h"

namespace platform {

using Text = std::u16string;
using TextView = std::u16string_view;

// ---------------------------------------------------------------- errors

// What went wrong, with Windows' numbers on every platform (0 is success), so
// that a failure reads the same in both builds. The Windows layer passes on
// whatever number a call reports (GetLastError), so a code may hold a value
// that has no name here; the POSIX layer translates errno into the named ones.
// A code must be looked at: one let go on purpose goes through IgnoreError.
// (clang-format 14 would lay out an enum with an attribute as a table.)
// clang-format off
enum class [[nodiscard]] ErrorCode : std::uint32_t {
  kSuccess = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kNotEnoughMemory = 8,
  kWriteProtect = 19,         // the medium or file system is read-only
  kWriteFault = 29,
  kReadFault = 30,
  kSharingViolation = 32,
  kLockViolation = 33,        // another process holds the file's lock
  kHandleDiskFull = 39,
  kInvalidParameter = 87,
  kBrokenPipe = 109,
  kDiskFull = 112,
  kInvalidName = 123,
  kFileNameTooLong = 206,
  kFileTooLarge = 223,        // beyond the largest file the system allows
  kNoData = 232,              // the pipe is being closed: its reader has gone
  kPipeNotConnected = 233,    // no process is on the other end of the pipe
  kDeviceNotConnected = 1167,
  kFileReadOnly = 6009,       // write-protected, and this run cannot lift it
};
// clang-format on

// Lets a failure go on purpose, where it changes nothing about what
// follows; each call says why beside it.
constexpr void IgnoreError(ErrorCode) {}

// ---------------------------------------------------------------- traits

// The facts of the platform that never change while the program runs, as
// constants of the build: PosixTraits (platform/posix/traits.h) or
// Win32Traits (platform/win32/traits.h). Both sets are plain values without
// any system header, so that tests can check either in either build.
#if defined(_WIN32)
using Traits = Win32Traits;
#else
using Traits = PosixTraits;
#endif

// The argument convention of the build.
inline constexpr ArgumentConvention kArgumentConvention = Traits::kArgumentConvention;

// A short tag naming the platform the program was built for ("Linux", "Win64").
inline constexpr TextView kBuildTag = Traits::kBuildTag;

// True for the characters after which a file name starts in a path:
// "\" and ":" on Windows, "/" on POSIX.
constexpr bool IsPathSeparator(char16_t c) { return Traits::IsPathSeparator(c); }

// The separator this system writes between a folder and a name: "\" on
// Windows, "/" on POSIX.
inline constexpr char16_t kPathSeparator = Traits::kPathSeparator;

// Where the file name starts in `path`: after its last path separator, or at
// 0 where it has none.
constexpr std::size_t FileNameStart(TextView path) { return common::FileNameStartBy<Traits>(path); }

// True where the beep is a byte on a standard stream (POSIX: BEL on standard
// error), which a log of both streams mixes with standard output: what
// standard output still buffers must go out before it. False where the beep
// is a sound of its own (Windows).
inline constexpr bool kBeepIsWrittenToAStream = Traits::kBeepIsWrittenToAStream;

// The line end of console text: CR LF on Windows; LF on POSIX, where text
// files and terminals end their lines with LF. Braille files are no console
// text: their lines end with CR LF on every platform.
inline constexpr TextView kConsoleLineEnd = Traits::kConsoleLineEnd;

// True where the file system takes names without regard to case (Windows).
inline constexpr bool kFileNamesIgnoreCase = Traits::kFileNamesIgnoreCase;

// The file name that stands for standard input as the input and for
// standard output as the output: "-" on POSIX; none (empty) on Windows.
inline constexpr TextView kStandardStreamName = Traits::kStandardStreamName;

// ---------------------------------------------------------------- process

// Called once, first thing in main(). The POSIX layer keeps argv, makes a
// write to a pipe whose reader has gone fail with an error instead of a
// signal, and keeps a standard descriptor (0, 1, 2) that is closed taken, by
// a file that fails every read and write, so that no file the program opens
// ever gets its number; the stream still counts as closed.
void InitProcess(int argc, char** argv);

// The command line in the form of the convention in use.
// Windows: the whole command line, program name included (GetCommandLineW).
struct WholeCommandLine {
  Text line;
};
// POSIX: the process arguments after the program's name (argv[1..]), each as
// it stands; bytes that are not UTF-8 are kept as U+DC80..U+DCFF.
struct ArgumentList {
  std::vector<Text> arguments;
};
using CommandLine = std::variant<WholeCommandLine, ArgumentList>;

// The command line of the running process: a WholeCommandLine under the
// Windows convention, an ArgumentList under the POSIX convention.
CommandLine ProcessCommandLine();

// Full path of the running program's own file (GetModuleFileNameW).
Text ExecutablePath();

// The value of the environment variable `name` (GetEnvironmentVariableW;
// POSIX getenv, bytes that are not UTF-8 kept as U+DC80..U+DCFF, as in file
// names); nothing where it is not set.
std::optional<Text> EnvironmentVariable(TextView name);

// The default sound (MessageBeep with MB_OK); BEL on standard error on POSIX.
void MessageBeep();

// True where the program's console window closes with the program, so that
// its last lines vanish unread: the program is the only process attached to
// its console (GetConsoleProcessList gives 1, as when Explorer, "Send To" or a
// shortcut started it, not a command prompt), and standard input and output
// are that console, not redirected. Always false on POSIX, where a terminal
// outlives the programs it runs.
bool ConsoleClosesWithProgram();

// Waits until the user presses Enter on the console, or its input ends.
// Returns at once on POSIX, which never asks for it.
void WaitForEnter();

// ---------------------------------------------------------------- shell links

// The user's "Send To" folder (SHGetKnownFolderPath with FOLDERID_SendTo);
// empty where there is none, and always on POSIX.
Text SendToFolder();

// Creates or replaces the shortcut file `link_path` (.lnk), which starts
// `target` with `arguments` in `working_folder`, through the shell's own
// IShellLinkW and IPersistFile. POSIX has no shortcuts: kInvalidParameter.
ErrorCode CreateShortcut(TextView link_path, TextView target, TextView arguments,
                         TextView working_folder);

// ---------------------------------------------------------------- run settings

// What a run changes in its process and console: set up when the object is
// made and put back when it goes; the run holds one for its whole length.
//
// Construction switches processed output on for standard output and
// processed input on for standard input (console modes; a handle that is no
// console is left as it is) and sets the process error mode so that critical
// errors fail silently (SetErrorMode with SEM_FAILCRITICALERRORS), keeping the
// old mode. Destruction restores the old error mode; the console modes stay
// switched on.
//
// POSIX has no console modes and no error mode: there RunSettings change
// nothing.
class RunSettings {
 public:
  RunSettings();
  ~RunSettings();
  RunSettings(const RunSettings&) = delete;
  RunSettings& operator=(const RunSettings&) = delete;

 private:
  // The error mode found (Windows).
  [[maybe_unused]] std::uint32_t saved_error_mode_ = 0;
};

// True when a critical error (a drive without its medium, a failing disk)
// fails the call that met it instead of asking the user: on Windows while the
// process error mode says so, as it does while RunSettings are in force;
// always on POSIX, which never asks. Tests see the run's settings through it.
bool CriticalErrorsFailSilently();

// ---------------------------------------------------------------- console

enum class StandardStream { kInput, kOutput, kError };

enum class OutputKind {
  kMissing,     // the type of the stream cannot be determined
  kConsole,     // a character device: a console or terminal
  kRedirected,  // a disk file, a pipe, anything else
};
// What stands behind standard output or standard error.
OutputKind StreamKind(StandardStream stream);

// Writes the bytes to standard output or standard error (WriteFile: one
// call on Windows; POSIX repeats the write until every byte is out).
ErrorCode WriteStream(StandardStream stream, const char* data, std::size_t size);

// ---------------------------------------------------------------- code pages

inline constexpr std::uint32_t kUtf8CodePage = 65001;

// The system ANSI code page (GetACP); 1252 on POSIX.
std::uint32_t AnsiCodePage();

// The console's output code page (GetConsoleOutputCP); UTF-8 on POSIX.
std::uint32_t ConsoleOutputCodePage();

// The code page of redirected standard output: the ANSI code page on Windows,
// UTF-8 on POSIX, where standard streams carry UTF-8 text.
std::uint32_t RedirectedOutputCodePage();

// Decodes bytes of an ANSI code page (MultiByteToWideChar, no flags): every
// byte sequence decodes. The text is appended to `out`. A file may be decoded
// in pieces: unless `last` is set, final bytes that open a character the
// piece does not complete (double-byte code pages and UTF-8) are left
// undecoded. Returns the number of bytes decoded. On POSIX only 1252 and
// UTF-8 are known (an invalid byte of UTF-8 becomes U+FFFD); any other code
// page is decoded as 1252.
std::size_t DecodeAnsi(std::uint32_t code_page, std::string_view bytes, bool last, Text& out);

// Encodes text exactly (WideCharToMultiByte with WC_NO_BEST_FIT_CHARS):
// appends the bytes to `out` and returns true when every character has its
// own bytes in the code page; false when one has none (`out` is then
// unspecified).
bool EncodeExact(std::uint32_t code_page, TextView text, std::string& out);

// Encodes text for display (WideCharToMultiByte, no flags): a character the
// code page lacks becomes its best-fit or default character.
std::string EncodeForDisplay(std::uint32_t code_page, TextView text);

// True where every byte decodes in the code page to a character that
// encodes back to that byte alone, as in 1252: a file without a mark then
// needs no decoding to be copied. On POSIX true for 1252 alone.
bool CodePageKeepsBytes(std::uint32_t code_page);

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
  File() = default;
  ~File() { GiveWay(); }
  File(File&& other) noexcept
      : handle_(std::exchange(other.handle_, kClosed)),
        stream_(other.stream_),
        origin_(other.origin_) {}
  File& operator=(File&& other) noexcept {
    if (this != &other) {
      GiveWay();
      handle_ = std::exchange(other.handle_, kClosed);
      stream_ = other.stream_;
      origin_ = other.origin_;
    }
    return *this;
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens the existing file `name` for reading, as the input, closing a
  // file open before. Returns kSuccess, or the error of the system's open;
  // the file is then closed. Windows opens it with GENERIC_READ and
  // FILE_SHARE_READ, so that no writer can open it while it is held; POSIX
  // has no share modes, and a writer may still change it (the save finds
  // that by the input's stamp and its pages' fingerprint).
  // An input that is no regular file (POSIX: a FIFO, a pipe reached through
  // /dev/fd/N, a character device) is opened as a stream, to be read once in
  // order; a FIFO's open waits for its writer, as every reader of a FIFO
  // does.
  ErrorCode Open(TextView name);

  // Standard input as the input. A regular file is opened anew and read
  // from where standard input stands to its end: its positions (Read,
  // ReadAt, the size of Stamp) count from there, and the position of
  // standard input itself does not move. Anything else (a pipe, a terminal)
  // is a stream. Only POSIX names standard input: Windows returns
  // kInvalidParameter.
  ErrorCode OpenStandardInput();
  // An empty temporary file for reading and writing, which has no name
  // anyone could open or find left behind: POSIX makes it unnamed in
  // $TMPDIR, else the system's temporary folder; Windows in its temporary
  // folder (GetTempPathW), held without sharing, so that no one else opens
  // it, and deleted when it is closed. It vanishes with the process at the
  // latest.
  ErrorCode OpenTemporary();
  // Standard output as the output, written where it stands and never
  // emptied; a stream unless it is a regular file. Ready for writing as it
  // is. Windows returns kInvalidParameter.
  ErrorCode OpenStandardOutput();
  bool IsOpen() const { return handle_ != kClosed; }
  // True for an open file that is read or written as a stream, where it
  // stands: read once, in order, and never emptied: anything but a regular
  // file (a device, a FIFO, a pipe; on Windows a handle whose type is not a
  // disk file, such as NUL, a printer or a named pipe).
  bool IsStream() const { return stream_; }

  // One read of at most `size` bytes from the file position, which moves on;
  // `done` is 0 at the end of the file. A stream that has no data yet is
  // waited for, also where someone else made it non-blocking. Returns
  // kSuccess or the system's error code.
  ErrorCode Read(void* buffer, std::size_t size, std::size_t& done);
  // One read of at most `size` bytes from `offset`, wherever the file
  // position stands (Windows moves it, POSIX does not); `done` is 0 at or
  // beyond the end of the file. Returns kSuccess or the system's error code.
  ErrorCode ReadAt(std::uint64_t offset, void* buffer, std::size_t size, std::size_t& done);
  // Writes every byte of the slices, in order, at the file position: POSIX
  // hands them to writev as they stand; Windows copies small slices together
  // into large writes. Returns kSuccess or the error code of the write that
  // failed; some of the bytes may be written then.
  ErrorCode WriteAll(std::span<const std::string_view> slices);
  // Fills `stamp` with the open file's identity, size and time of its last
  // change. Returns kSuccess, or the system's error code (`stamp` is then
  // empty).
  ErrorCode Stamp(FileStamp& stamp) const;
  // Where the next write lands: the file position, or the end of a file
  // opened for appending (as standard output may be).
  ErrorCode WritePosition(std::int64_t& position) const;
  // Cuts the file at `length` bytes and moves the file position there
  // (SetFilePointerEx, SetEndOfFile). Returns kSuccess or the system's error
  // code.
  ErrorCode Truncate(std::int64_t length);
  // Closes the file; a closed file stays closed and gives kSuccess. Returns
  // the error the system reports for the close (data that may not have
  // reached the disk); the file is closed whatever it returns.
  ErrorCode Close();

 private:
  friend class CutOnInterruption;
  friend class OutputReplacement;
  friend class ReachedOutput;

  // Closes the file where it goes, or gives way to another: what the close
  // reports is let go, as nobody is left to tell (File's opens, its
  // destructor and its assignment).
  void GiveWay() { IgnoreError(Close()); }

  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;
  bool stream_ = false;
  // Where the file's position 0 lies in the file the system knows: where
  // standard input stood when it was opened, else 0.
  std::int64_t origin_ = 0;
};

class ReachedOutput;

// The new file that takes the place of a named regular output once the book
// in it is whole, so that a failed or killed save leaves the old output as it
// was (or no output where there was none), SIGKILL and a power cut included.
//
// ReachedOutput::MakeWritable makes it: the new file beside the output, in
// the folder that holds the reached file (a link's target's folder, so that
// the link stays a link), created exclusively under a name that tells it as
// this program's (common/replacement_name.h), empty, and held exclusively as
// the output is; the old output is held exclusively too, so that a second
// run on the same output fails with kSharingViolation on Windows, with
// kLockViolation on POSIX (for a new name: the new file under its name is
// held). Until Commit the new file belongs to
// nobody else: POSIX makes it unnamed beside an existing output where the
// file system can (O_TMPFILE), else under that name with no access for
// anyone but the owner; Windows holds it without sharing and marked for
// deletion, so that the end of the process removes it however the process
// ends. At Commit it gets what the save has always left the old output
// with: the old output's rights with owner write added (Windows: its
// attributes as the save sets them, and its permissions), its owner and
// group where the system allows (POSIX), and for a new name the rights a
// new file gets (0666 less the umask).
//
// While it lives, every catchable terminating signal (POSIX: SIGHUP, SIGINT,
// SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
// SIGXFSZ, those that are ignored left ignored; Windows: every console
// control event) removes the new file and then ends the process by that
// signal. Destroyed without a Commit that succeeded, it removes the new file
// and leaves the old output untouched. One lives at a time.
class OutputReplacement {
 public:
  // Nothing to write and nothing to commit.
  OutputReplacement() = default;
  ~OutputReplacement() { Abandon(); }
  OutputReplacement(OutputReplacement&& other) noexcept { TakeOver(other); }
  OutputReplacement& operator=(OutputReplacement&& other) noexcept {
    if (this != &other) {
      Abandon();
      TakeOver(other);
    }
    return *this;
  }
  OutputReplacement(const OutputReplacement&) = delete;
  OutputReplacement& operator=(const OutputReplacement&) = delete;

  // The new file, open for writing at its start, a regular file.
  File& NewFile() { return new_file_; }

  // Puts the new file in place of the output, in one step: its bytes to the
  // disk first (POSIX: fdatasync), its rights and owner as said above, then
  // the name (POSIX: renameat within the held folder, the folder synced;
  // Windows: the new file renamed through its handle, over the old output,
  // which is let go just before, as a rename replaces no open file, and
  // loses its read-only, hidden and system attributes then; a rename that
  // fails gives them back). The output's name must still reach the file
  // that was reached (or still be missing), else kSharingViolation and
  // nothing is replaced. Returns kSuccess with the new file closed and the
  // old output let go; or the error, the old output untouched (the
  // destructor removes the new file) — but for a failed close of the new
  // file once it has taken the name, as a close in place fails once every
  // byte is written.
  ErrorCode Commit();

 private:
  friend class ReachedOutput;

  // Removes the new file where it was not committed and lets the guard
  // against signals go (the destructor and the assignment).
  void Abandon() noexcept;
  void TakeOver(OutputReplacement& other) noexcept {
    new_file_ = std::move(other.new_file_);
    held_output_ = std::move(other.held_output_);
    folder_ = std::move(other.folder_);
    output_name_ = std::move(other.output_name_);
    new_name_ = std::move(other.new_name_);
    rights_ = other.rights_;
    named_ = other.named_;
    armed_ = std::exchange(other.armed_, false);
  }

  File new_file_;
  // The old output, held exclusively until Commit; closed for a new name.
  File held_output_;
  // POSIX: the folder that holds the output, where every step is made.
  File folder_;
  // POSIX: the output's name in folder_; Windows: its full path.
  Text output_name_;
  // POSIX: the new file's name in folder_; Windows: its full path.
  Text new_name_;
  // POSIX: the mode the new file gets at Commit; Windows: the old output's
  // attributes, given back where the rename fails.
  std::uint32_t rights_ = 0;
  // POSIX: the new file has its name already (it was not made unnamed).
  bool named_ = false;
  // Made by MakeWritable and neither committed nor abandoned.
  bool armed_ = false;
};

// How the save writes the output MakeWritable readied:
// - a File: a stream (a device, a FIFO, a pipe), written where it stands, or
//   a regular file written in place (the designed write, cut back where the
//   save fails): an output with more than one hard link, whose other names
//   would keep the old book, an existing output in a folder where no new
//   file can be created (POSIX: EACCES, EROFS, EPERM; Windows: access
//   denied; a name too long for the new file's), one whose owner and group
//   the new file may not be given (POSIX: another user's file that this run
//   may write), and one whose access the new file would not carry over
//   (POSIX: an access control list; Windows carries the permissions over);
// - an OutputReplacement: every other regular file, and a new name.
using WritableOutput = std::variant<File, OutputReplacement>;

// The output, reached in two steps, so that nothing about it changes before
// the caller has seen which file it is (Stamp, IsStream): what Open reached
// offers no write, and MakeWritable is its one way on, to what the save
// writes.
class ReachedOutput {
 public:
  // Reaches what `name` reaches, links followed, and changes nothing: not an
  // existing file's bytes, rights or attributes, and a missing name is
  // reached as missing, nothing created (IsMissing), where its folder
  // exists. A pipe or a device is connected once at most (Windows: one
  // CreateFileW with write access, no sharing; POSIX: the open takes no side
  // of a FIFO yet). Folders are refused with kAccessDenied, and on POSIX
  // sockets and block devices too; a missing folder with kPathNotFound. An
  // output reached before gives way. Returns kSuccess, or the error of the
  // system's open; nothing is reached then.
  ErrorCode Open(TextView name);
  // True while something is reached, a missing name included.
  bool IsOpen() const { return reached_.IsOpen() || missing_; }
  // True where the name reached no file: there is nothing to compare, and
  // the save makes a new one.
  bool IsMissing() const { return missing_; }
  // As File::IsStream and File::Stamp of what Open reached (a missing name
  // is no stream and has no stamp: kInvalidParameter).
  bool IsStream() const { return reached_.IsStream(); }
  ErrorCode Stamp(FileStamp& stamp) const { return reached_.Stamp(stamp); }

  // Readies what Open reached for the save and hands it to `output`, always
  // through the open file and never by its name again, and says which way
  // the save goes (WritableOutput): an OutputReplacement for a regular file
  // that can be replaced and for a missing name; a File otherwise. A File
  // that is a regular file is written in place as the other overload
  // readies it. Nothing of the old file's bytes or rights changes here.
  // Replacements of this output that an earlier run left (recognised by
  // their name, regular files that no live run holds and that the name
  // still reaches) are removed first; nothing else is. Returns kSuccess
  // with `output` ready, or the error (`output` then holds a closed File):
  // kSharingViolation (Windows) or kLockViolation (POSIX, the lock) where
  // another run holds the output. What was reached
  // is let go either way.
  ErrorCode MakeWritable(WritableOutput& output);

  // Readies what Open reached to be written in place and hands it to
  // `output`, always through the open file and never by its name again: a
  // missing name is created, new and empty (the system's create, a link
  // that leads nowhere made where it points); a regular file that is
  // write-protected loses the protection (POSIX: owner write permission;
  // Windows: its attributes are set to normal, as for every disk file), is
  // opened for writing where the first open could not, and is held
  // exclusively (Windows: no sharing; POSIX: an exclusive flock), so that a
  // second run on it fails here with kSharingViolation (POSIX:
  // kLockViolation); it must still be the file that Open reached. A FIFO is
  // opened for writing now, and one without a reader fails at once
  // (kPipeNotConnected). A regular file that this run may not write and
  // cannot free of its protection fails with kFileReadOnly (POSIX; Windows
  // passes on what the system says). Devices and pipes keep their rights and
  // attributes. Nothing of the file's bytes changes. Returns kSuccess with
  // `output` open for writing, or the error (`output` is then closed); what
  // was reached is let go either way.
  ErrorCode MakeWritable(File& output);

 private:
  File reached_;
  // POSIX: the folder that holds the reached file, or where a missing name
  // would be.
  File folder_;
  // The name as Open was given it (a missing name is created through it).
  Text name_;
  // POSIX: the reached file's name in folder_.
  Text name_in_folder_;
  bool missing_ = false;
  // The handle that Open got cannot write (POSIX: it reaches the file
  // without any access; Windows: a write-protected file, of which only the
  // attributes were opened): MakeWritable opens the file again.
  bool reopen_for_writing_ = false;
};

// While it lives, an interruption of the process (POSIX: every catchable
// terminating signal, as for OutputReplacement; Windows: every console
// control event) first cuts `file` back to `length` bytes, so that no part
// of a book is left behind, and then ends the process as the interruption
// would have (POSIX: by that signal, so that the shell sees 128 + its
// number). Outside its life the interruptions keep their usual effect. One
// lives at a time; `file` must stay open while it does.
class CutOnInterruption {
 public:
  CutOnInterruption(const File& file, std::int64_t length);
  ~CutOnInterruption();
  CutOnInterruption(const CutOnInterruption&) = delete;
  CutOnInterruption& operator=(const CutOnInterruption&) = delete;
};

// The existence test, links followed: true for an existing file that is not
// a directory.
bool FileExists(TextView name);

// What a name reaches, links followed, as the check of an input tells it.
enum class Presence : std::uint8_t {
  kFile,        // an existing file that is not a folder (FileExists)
  kFolder,      // a folder
  kMissing,     // nothing, or a name no file can have
  kOutOfReach,  // the system refuses to look: no rights to a folder on the way
};
Presence PresenceAt(TextView name);

// Fills `names` with the names (without the folder) of the regular files in
// `folder`, links followed, in the order the system lists them: no folders,
// and on POSIX no FIFOs, devices or sockets. Returns kSuccess, or the
// system's error where the folder cannot be listed (`names` is then empty).
ErrorCode RegularFilesIn(TextView folder, std::vector<Text>& names);

// True where the name reaches an existing file that an input reads as a
// stream, not a regular file (File::IsStream): POSIX a FIFO or a character
// device (stat, links followed); Windows a file whose type is not a disk
// file. Its size says nothing of what it holds.
bool IsStreamAt(TextView name);

// What is known of standard input before it is read: which file it is,
// whether it is a stream, and for a regular file the bytes from where it
// stands to its end. Nothing where it is closed; always nothing on Windows,
// which names no standard stream as a file.
struct StandardInputStatus {
  FileIdentity identity;
  bool stream = false;
  std::int64_t remaining = 0;
};
std::optional<StandardInputStatus> StatusOfStandardInput();

// Full-path expansion (GetFullPathNameW, 260 code units and then the size it
// asks for): absolute against the current directory. On POSIX the folder
// part is resolved as the system resolves it (links followed, as realpath()
// does) and the last name put after it, so that the expansion reaches the
// file the name reaches; only where the folder does not exist are "." and
// ".." and repeated "/" removed as text. Empty when the name cannot be
// expanded.
Text FullPathName(TextView name);

// The size of the file a full path names, as its directory entry gives it
// (FindFirstFileW: 0 for a folder, and the first match of a name with
// wildcards; on POSIX stat(), links followed), or nothing when there is none.
std::optional<std::int64_t> FileSizeAt(TextView full_path);

// Identity of an existing file, links followed (volume and file index, or
// device and inode), to tell whether two names reach the same file. Windows
// asks no name of the device namespace ("\\.\..."): such a name reaches a
// device or a pipe, which an open would connect to, and is no file.
std::optional<FileIdentity> IdentityOf(TextView name);
// The identity of the file or pipe behind a standard stream; nothing where
// it is closed, was closed when the process started, or is a terminal or
// another device, which is no file.
std::optional<FileIdentity> IdentityOf(StandardStream stream);

}  // namespace platform
