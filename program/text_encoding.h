// From text to the bytes of a Braille text file, as the line list saves it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/platform.h"
#include "program/byte_order_mark.h"

// The bytes are handed on in blocks of about this size.
inline constexpr std::size_t kEncodedBlockSize = std::size_t{1} << 20;

// Whether the ANSI code page holds the text exactly: every character has
// bytes of its own, none would be replaced by a similar or default one.
bool AnsiHoldsExactly(std::uint32_t ansi_code_page, platform::TextView text);

// The encoding a save writes: the one the list remembers from its last load
// where that has a mark; else the ANSI code page when it holds the whole text
// exactly, and UTF-8 (with its mark) where it does not, so that no character
// is lost. An ANSI code page of UTF-8 is written as UTF-8 with its mark.
TextEncoding ChooseSaveEncoding(std::optional<TextEncoding> remembered,
                                std::uint32_t ansi_code_page,
                                std::span<const platform::TextView> pieces);

// Encodes the pieces, joined in order, after the mark of the encoding, and
// hands the bytes to `write` block by block. An empty text gives no bytes at
// all, not even a mark. A lone surrogate, which UTF-8 cannot hold, is
// written as U+FFFD there. Raises EInOutError where the ANSI code page lacks
// a character, which ChooseSaveEncoding rules out.
void EncodeText(TextEncoding encoding, std::uint32_t ansi_code_page,
                std::span<const platform::TextView> pieces,
                const std::function<void(std::string_view)>& write);
