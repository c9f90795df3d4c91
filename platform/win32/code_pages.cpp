// Text services: the code pages in use and the conversions between them and
// UTF-16 (MultiByteToWideChar, WideCharToMultiByte).
#include "codec/unicode.h"
#include "platform/platform.h"
#include "platform/win32/character_boundary.h"
#include "platform/win32/system.h"

namespace platform {
namespace {

// Appends the decoded bytes, which are at most kMaxPieceSize long.
void AppendDecoded(UINT code_page, std::string_view bytes, Text& out) {
  const int size = static_cast<int>(bytes.size());
  const int needed = ::MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  if (needed <= 0) return;
  const std::size_t old_size = out.size();
  out.resize(old_size + static_cast<std::size_t>(needed));
  const int written =
      ::MultiByteToWideChar(code_page, 0, bytes.data(), size, win32::Wide(&out[old_size]), needed);
  out.resize(old_size + static_cast<std::size_t>(written > 0 ? written : 0));
}

// Appends the encoded text, piece by piece for a text too long for one call.
// `used_default` (nullptr where the code page or the flags allow none) tells
// whether a character had no bytes of its own. False when a call fails.
bool AppendEncoded(UINT code_page, DWORD flags, TextView text, std::string& out,
                   bool* used_default) {
  while (!text.empty()) {
    std::size_t count = std::min(text.size(), win32::kMaxPieceSize);
    // A surrogate pair stays in one piece.
    if (count < text.size() && codec::IsHighSurrogate(text[count - 1])) --count;
    const int size = static_cast<int>(count);
    BOOL used = FALSE;
    BOOL* used_slot = used_default != nullptr ? &used : nullptr;
    const int needed = ::WideCharToMultiByte(code_page, flags, win32::Wide(text.data()), size,
                                             nullptr, 0, nullptr, used_slot);
    if (needed <= 0) return false;
    const std::size_t old_size = out.size();
    out.resize(old_size + static_cast<std::size_t>(needed));
    if (::WideCharToMultiByte(code_page, flags, win32::Wide(text.data()), size, &out[old_size],
                              needed, nullptr, used_slot) != needed) {
      return false;
    }
    if (used) *used_default = true;
    text.remove_prefix(count);
  }
  return true;
}

}  // namespace

std::uint32_t AnsiCodePage() { return ::GetACP(); }

std::uint32_t ConsoleOutputCodePage() { return ::GetConsoleOutputCP(); }

std::uint32_t RedirectedOutputCodePage() { return ::GetACP(); }

std::size_t DecodeAnsi(std::uint32_t code_page, std::string_view bytes, bool last, Text& out) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::string_view piece = bytes.substr(done, win32::kMaxPieceSize);
    const bool final_piece = done + piece.size() == bytes.size();
    if (!(last && final_piece)) {
      piece = piece.substr(0, win32::WholeCharactersLength(code_page, piece));
    }
    if (piece.empty()) break;
    AppendDecoded(code_page, piece, out);
    done += piece.size();
  }
  return done;
}

bool EncodeExact(std::uint32_t code_page, TextView text, std::string& out) {
  if (code_page == kUtf8CodePage) {
    // UTF-8 has bytes for every character; only a lone surrogate has none.
    return AppendEncoded(code_page, WC_ERR_INVALID_CHARS, text, out, nullptr);
  }
  bool used_default = false;
  return AppendEncoded(code_page, WC_NO_BEST_FIT_CHARS, text, out, &used_default) && !used_default;
}

bool CodePageKeepsBytes(std::uint32_t code_page) {
  CPINFO info{};
  if (!::GetCPInfo(code_page, &info) || info.MaxCharSize != 1) return false;
  for (int byte = 0; byte < 256; ++byte) {
    const char in = static_cast<char>(byte);
    wchar_t unit = 0;
    if (::MultiByteToWideChar(code_page, 0, &in, 1, &unit, 1) != 1) return false;
    char out = 0;
    BOOL used_default = FALSE;
    if (::WideCharToMultiByte(code_page, WC_NO_BEST_FIT_CHARS, &unit, 1, &out, 1, nullptr,
                              &used_default) != 1 ||
        used_default || out != in) {
      return false;
    }
  }
  return true;
}

std::string EncodeForDisplay(std::uint32_t code_page, TextView text) {
  std::string out;
  AppendEncoded(code_page, 0, text, out, nullptr);
  return out;
}

}  // namespace platform
