#include "platform/win32/character_boundary.h"

#include "platform/win32/system.h"

namespace platform::win32 {
namespace {

bool IsUtf8Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The number of bytes that a UTF-8 sequence opened by `lead` has; 1 for a
// byte that opens none.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

std::size_t Utf8WholeLength(std::string_view bytes) {
  // The last sequence starts at most three continuation bytes before the end.
  std::size_t start = bytes.size();
  while (start > 0 && bytes.size() - start < 4) {
    --start;
    const auto byte = static_cast<unsigned char>(bytes[start]);
    if (!IsUtf8Continuation(byte)) {
      const bool complete = bytes.size() - start >= Utf8SequenceLength(byte);
      return complete ? bytes.size() : start;
    }
  }
  // Only continuation bytes: they complete nothing and never will.
  return bytes.size();
}

std::size_t DoubleByteWholeLength(std::uint32_t code_page, std::string_view bytes) {
  // After a byte that is no lead byte a character starts, whether that byte
  // stood alone or ended a pair. From there the lead-byte values that end the
  // piece pair up; an odd one out at the end is a lead byte without its
  // second byte.
  std::size_t run = 0;
  while (run < bytes.size() &&
         ::IsDBCSLeadByteEx(code_page, static_cast<BYTE>(bytes[bytes.size() - 1 - run]))) {
    ++run;
  }
  return run % 2 == 1 ? bytes.size() - 1 : bytes.size();
}

}  // namespace

std::size_t WholeCharactersLength(std::uint32_t code_page, std::string_view bytes) {
  if (bytes.empty()) return 0;
  if (code_page == CP_UTF8) return Utf8WholeLength(bytes);
  CPINFO info{};
  if (::GetCPInfo(code_page, &info) && info.MaxCharSize == 2) {
    return DoubleByteWholeLength(code_page, bytes);
  }
  return bytes.size();
}

}  // namespace platform::win32
