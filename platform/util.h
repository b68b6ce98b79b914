// Small helpers shared inside the platform layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "win32.h"

namespace plat {

// Length of a zero-terminated UTF-16 text (0 for null).
std::size_t Utf16Length(const WCHAR* text);

// UTF-16 <-> UTF-8. Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(const WCHAR* text);
std::u16string FromUtf8(std::string_view text);

// A game path as the file system wants it: UTF-8, with the Windows-style
// '\\' separators the game may use turned into '/'.
std::string NativePath(const WCHAR* path);

// Decodes one code point at text[i], advancing i past it.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i);

// The largest side of a screen the programs take.
constexpr int MaxScreenSide = 4096;

// A screen size written WIDTHxHEIGHT: plain digits only (no sign, no
// space), each side from 1 to MaxScreenSide.
bool ParseScreenSize(std::string_view text, int* width, int* height);

// A word as an error quotes it back on one plain line: at most 80
// characters (then "..."), and each control byte (a NUL, a newline) written
// as \xNN.
std::string ShownWord(std::string_view word);

}  // namespace plat
