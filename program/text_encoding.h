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
inline constexpr std::size_t kEncodedBlockSize = std::size_t{256} << 10;

// The encoding a save tries first: the one the list remembers from its last
// load where that has a mark; UTF-8 (with its mark) where the ANSI code page
// is UTF-8; else the ANSI code page, and UTF-8 after all where that lacks a
// character of the text (see EncodeText), so that no character is lost.
TextEncoding SaveEncoding(std::optional<TextEncoding> remembered, std::uint32_t ansi_code_page);

// Encodes the pieces, joined in order, after the mark of the encoding, and
// hands the bytes to `write` block by block. An empty text gives no bytes at
// all, not even a mark. A lone surrogate, which UTF-8 cannot hold, is
// written as U+FFFD there. False when the encoding is the ANSI code page and
// that lacks a character of the text (it would only hold a similar or a
// default one): the blocks before the character have been handed on, and
// the rest is not.
bool EncodeText(TextEncoding encoding, std::uint32_t ansi_code_page,
                std::span<const platform::TextView> pieces,
                const std::function<void(std::string_view)>& write);
