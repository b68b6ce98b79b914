// The system's odds and ends beside the windows: screen metrics, the tick
// count, the program's own path, the game's random numbers, formatted text
// and message boxes.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "backend.h"
#include "util.h"

using namespace plat;

// The screen size comes from the current backend and stays 0 by 0 without one. The caption height
// goes by the smaller side: 800 by 480 gives 52, while 640 by 400, or no backend, gives 26.
int GetSystemMetrics(int index) {
  int w = 0, h = 0;
  if (Backend* backend = CurrentBackend()) backend->ScreenSize(&w, &h);
  switch (index) {
    case SM_CXSCREEN: return w;
    case SM_CYSCREEN: return h;
    case SM_CYCAPTION: return std::min(w, h) >= 480 ? 52 : 26;
    default: return 0;
  }
}

DWORD GetTickCount() { return CurrentBackend() ? CurrentBackend()->TickCount() : 0; }

void Sleep(DWORD ms) {
  if (Backend* backend = CurrentBackend()) backend->Sleep(ms);
}

DWORD GetModuleFileNameW(HINSTANCE, LPWSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  char path[4096];
  // readlink writes no terminator, so one byte is held back and the length n bounds the view; a
  // failed or empty read leaves an empty buffer.
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) {
    buffer[0] = 0;
    return 0;
  }
  std::u16string wide = FromUtf8(std::string_view(path, static_cast<std::size_t>(n)));
  // The copy is cut to size - 1 units so the terminator always fits: a 10-unit path in a 5-unit
  // buffer copies 4 and returns 4, never counting the terminator.
  DWORD count = static_cast<DWORD>(std::min<std::size_t>(wide.size(), size - 1));
  std::copy(wide.begin(), wide.begin() + count, buffer);
  buffer[count] = 0;
  return count;
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::u16string body = text ? std::u16string(text, Utf16Length(text)) : std::u16string();
  std::u16string title = caption ? std::u16string(caption, Utf16Length(caption)) : std::u16string(u"Error");
  Backend* backend = CurrentBackend();
  // Without a backend no box is shown and the answer is IDOK.
  int answer = backend ? backend->ShowMessageBox(owner, body, title, type) : IDOK;
  // The box took the key-ups of keys that were down when it opened; give them
  // back so the game does not think a key is still held.
  ReleaseHeldKeys();
  return answer;
}

namespace ce {
namespace {
std::uint32_t& Seed() {
  static std::uint32_t state = 1;
  return state;
}
}  // namespace
int rand() {
  // A linear congruential step modulo 2^32 on its own state, apart from the C library's rand; bits
  // 16 to 30 give 0 to 32767. From state 1 the state becomes 2745024 and the result is 41.
  Seed() = Seed() * 214013u + 2531011u;
  return static_cast<int>((Seed() >> 16) & 0x7FFF);
}
void srand(unsigned int seed) { Seed() = seed; }
}  // namespace ce

int wsprintfW(LPWSTR buffer, LPCWSTR format, ...) {
  if (!buffer || !format) return 0;
  constexpr int kMax = 1024;  // as the system's own limit
  std::u16string out;
  va_list args;
  va_start(args, format);
  for (const WCHAR* p = format; *p && out.size() < kMax; ++p) {
    if (*p != u'%') {
      out += *p;
      continue;
    }
    ++p;
    if (*p == u'%') {
      out += u'%';
      continue;
    }
    bool left = false, zero = false;
    // Flags come before the width, in any order; '-' wins over '0', so zero padding is then
    // skipped.
    for (; *p == u'-' || *p == u'0'; ++p) (*p == u'-' ? left : zero) = true;
    int width = 0;
    for (; *p >= u'0' && *p <= u'9'; ++p) width = width * 10 + (*p - u'0');
    while (*p == u'l' || *p == u'h') ++p;
    std::u16string field;
    switch (*p) {
      case u'd':
      case u'i': {
        // Read as int but held as long long so negating INT_MIN cannot overflow. Zero padding
        // counts the sign: %05d of -42 gives -0042.
        long long v = va_arg(args, int);
        std::string digits = std::to_string(v < 0 ? -v : v);
        if (v < 0) field += u'-';
        if (zero && !left)
          for (int k = static_cast<int>(digits.size() + field.size()); k < width; ++k) field += u'0';
        field += FromUtf8(digits);
        break;
      }
      case u'u': field = FromUtf8(std::to_string(va_arg(args, unsigned int))); break;
      case u'x':
      case u'X': {
        char hex[16];
        std::snprintf(hex, sizeof hex, *p == u'x' ? "%x" : "%X", va_arg(args, unsigned int));
        field = FromUtf8(hex);
        if (zero && !left && static_cast<int>(field.size()) < width)
          field = std::u16string(std::size_t(width) - field.size(), u'0') + field;
        break;
      }
      case u'c': field += static_cast<char16_t>(va_arg(args, int)); break;
      case u's': {
        const WCHAR* s = va_arg(args, const WCHAR*);
        field = s ? std::u16string(s, Utf16Length(s)) : std::u16string(u"(null)");
        break;
      }
      default:
        // An unknown conversion prints nothing; at the terminator p steps back so the loop's ++p
        // lands on it rather than past it.
        if (!*p) --p;
        continue;
    }
    if (static_cast<int>(field.size()) < width) {
      std::u16string pad(std::size_t(width) - field.size(), u' ');
      field = left ? field + pad : pad + field;
    }
    out += field;
  }
  va_end(args);
  // A field that crosses kMax is added whole, so the text is cut here; the buffer must hold kMax +
  // 1 units with the terminator.
  if (out.size() > kMax) out.resize(kMax);
  std::copy(out.begin(), out.end(), buffer);
  buffer[out.size()] = 0;
  return static_cast<int>(out.size());
}
