/*
 * Converts text between UTF-16 and UTF-8, turning unpaired surrogates and malformed bytes into
 * U+FFFD so conversion never fails. ToUtf8 walks UTF-16 through NextCodePoint, while FromUtf8
 * decodes UTF-8 itself and re-encodes to surrogate pairs. Beside these sit path separators, a
 * strict screen size parser and a quoter for error lines.
 */
#include "util.h"

#include <cstdio>

namespace plat {

std::size_t Utf16Length(const WCHAR* text) {
  if (!text) return 0;
  std::size_t n = 0;
  while (text[n]) ++n;
  return n;
}

// Needs i < text.size(). A high surrogate with a low one after it joins them: D83D DE00 gives
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; a lone high or stray low unit gives U+FFFD and
// consumes one unit.
char32_t NextCodePoint(std::u16string_view text, std::size_t& i) {
  char32_t c = text[i++];
  if (c >= 0xD800 && c <= 0xDBFF) {
    if (i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i] - 0xDC00);
      ++i;
    } else {
      c = 0xFFFD;
    }
  } else if (c >= 0xDC00 && c <= 0xDFFF) {
    c = 0xFFFD;
  }
  return c;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = NextCodePoint(text, i);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string ToUtf8(const WCHAR* text) { return text ? ToUtf8(std::u16string_view(text, Utf16Length(text))) : std::string(); }

std::u16string FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    char32_t c;
    int extra;
    if (b < 0x80) { c = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else { out += u'\uFFFD'; ++i; continue; }
    bool bad = false;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) { bad = true; break; }
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // A bad lead byte or a broken sequence costs one U+FFFD and one byte, so the bytes after it
    // are read again as fresh leads.
    if (bad) { out += u'\uFFFD'; ++i; continue; }
    i += extra + 1;
    // Above U+FFFF the value splits into a pair: U+1F600 less 0x10000 is 0xF600, giving D83D and
    // DE00. Encoded surrogates and values past U+10FFFF become U+FFFD.
    if (c >= 0x10000 && c <= 0x10FFFF) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else if (c < 0xD800 || (c > 0xDFFF && c < 0x10000)) {
      out += static_cast<char16_t>(c);
    } else {
      out += u'\uFFFD';
    }
  }
  return out;
}

std::string NativePath(const WCHAR* path) {
  std::string out = ToUtf8(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

namespace {

// One side: digits only, read with no chance to wrap.
bool ParseSide(std::string_view text, int* side) {
  if (text.empty()) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    // Checked at every digit, so value never passes 40969 and cannot wrap however long the text;
    // leading zeros pass, so 0800 reads 800.
    if (value > MaxScreenSide) return false;
  }
  if (value == 0) return false;
  *side = value;
  return true;
}

}  // namespace

bool ParseScreenSize(std::string_view text, int* width, int* height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w, h;
  // The split is at the first x, so 800x600x2 fails on the second side; width and height are
  // written only when both sides pass.
  if (!ParseSide(text.substr(0, x), &w) || !ParseSide(text.substr(x + 1), &h)) return false;
  *width = w;
  *height = h;
  return true;
}

namespace {

// How much of a word an error quotes back: a few characters.
constexpr std::size_t ShownWordLength = 80;

}  // namespace

std::string ShownWord(std::string_view word) {
  std::size_t cut = word.size();
  if (cut > ShownWordLength) {
    cut = ShownWordLength;
    while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
  }
  std::string shown;
  for (std::size_t i = 0; i < cut; ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c < 0x20 || c == 0x7F) {
      // Four characters and the terminator.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    } else {
      shown += word[i];
    }
  }
  return cut < word.size() ? shown + "..." : shown;
}

}  // namespace plat
