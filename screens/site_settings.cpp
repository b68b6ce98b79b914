/*
 * Fills the global SiteSettings record, first from built-in defaults and then from text values
 * under the game's registry key. LoadSiteSettings resets to the defaults, opens or creates the key
 * named by RegistryNames[0], and reads each value's bytes into one shared 256-byte buffer. It
 * hands those bytes and their length to ParseSiteText, ParseTag or ParseScramble. Each parser
 * checks the whole input before writing its target, so an absent or rejected value leaves the
 * default already in place. Text is turned from UTF-8 into WCHAR arrays by DecodeUtf8.
 */
#include "screens/site_settings.h"

#include <cstring>

#include "app/game_status.h"

SiteSettingsRecord SiteSettings;

namespace {

// Names of the text values in the game's registry key.
const WCHAR* const ExportSiteValue = u"ExportSite";
const WCHAR* const SupportWebValue = u"SupportWeb";
const WCHAR* const SupportMailValue = u"SupportMail";
const WCHAR* const ModeTagValues[3] = {u"ExportTagEasy", u"ExportTagHard", u"ExportTagAdventure"};
const WCHAR* const CommonTagValue = u"ExportTagCommon";
const WCHAR* const FirstScrambleValue = u"ExportScrambleFirst";
const WCHAR* const SecondScrambleValue = u"ExportScrambleSecond";

constexpr const char* DefaultExportSite = "https://tamberlin.example/scores";
constexpr const char* DefaultSupportWeb = "tamberlin.example";
constexpr const char* DefaultSupportMail = "support@tamberlin.example";
constexpr const char* DefaultModeTags[3] = {"KQE", "ZRH", "VMA"};
constexpr const char* DefaultCommonTag = "TB";
constexpr const char* DefaultFirstScramble = "0-9,2-13,4-15,6-11,1-7";
constexpr const char* DefaultSecondScramble = "0-12,3-17,5-9,1-14,8-16";

constexpr DWORD ReadLimit = 256;

// Decodes UTF-8 into UTF-16; refuses malformed input, control characters and
// text that does not fit.
bool DecodeUtf8(const char* text, std::size_t length, WCHAR* out, int room) {
  int n = 0;
  for (std::size_t i = 0; i < length;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::uint32_t code = 0;
    int extra = 0;
    if (lead < 0x80) code = lead;
    else if ((lead & 0xE0) == 0xC0) code = lead & 0x1Fu, extra = 1;
    else if ((lead & 0xF0) == 0xE0) code = lead & 0x0Fu, extra = 2;
    else return false;  // no text of ours needs more than the basic plane
    // The last continuation byte sits at i + extra, so that index must be below length; a lone
    // 0xC3 at i = 0 with length 1 gives 0 + 1 >= 1 and is refused.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= length) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    // Overlong forms and UTF-16 surrogate code points are refused; for example C0 80 decodes to 0
    // with one extra byte, which is below 0x80.
    if ((extra == 1 && code < 0x80) || (extra == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))))
      return false;
    if (code < 0x20 || code == 0x7F) return false;
    // One slot is always kept for the terminator, so a room of 96 holds at most 95 units.
    if (n + 1 >= room) return false;
    out[n++] = static_cast<WCHAR>(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  // Empty input still writes the terminator, which needs room of at least 1.
  out[n] = 0;
  return true;
}

// Reads one value's bytes, a trailing line end cut; false when missing or
// longer than any valid setting.
bool ReadValue(HKEY key, const WCHAR* name, char* buffer, std::size_t* length) {
  DWORD type = REG_NONE;
  // Values longer than ReadLimit bytes make RegQueryValueExW fail rather than be cut, so they keep
  // their default.
  DWORD size = ReadLimit;
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
    return false;
  while (size > 0 && (buffer[size - 1] == '\n' || buffer[size - 1] == '\r')) --size;
  *length = size;
  return true;
}

void ApplyText(const char* text, WCHAR* out, int room) { DecodeUtf8(text, std::strlen(text), out, room); }

}  // namespace

bool ParseSiteText(const char* text, std::size_t length, WCHAR* out) {
  // The text is decoded into a scratch buffer so that out is left untouched when decoding fails.
  WCHAR scratch[SiteTextLength];
  if (length == 0 || !DecodeUtf8(text, length, scratch, SiteTextLength)) return false;
  std::memcpy(out, scratch, sizeof scratch);
  return true;
}

bool ParseTag(const char* text, std::size_t length, int tagLength, WCHAR* out) {
  // The length must match exactly: with a tagLength of 3, "AB" and "ABCD" are both refused.
  if (length != static_cast<std::size_t>(tagLength)) return false;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    // The code's parts are told apart by "!", and digits would read as the
    // games-played count: tags take letters only.
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<WCHAR>(text[i]);
  out[length] = 0;
  return true;
}

// Accepts "a-b,c-d…": one to MaxScrambleSwaps pairs, each side one to three digits below span,
// with the two sides different and no trailing comma. With a span of 16, "3-5,1-7" gives a count
// of 2, first {3,1} and second {5,7}.
bool ParseScramble(const char* text, std::size_t length, int span, ScrambleSwaps* out) {
  ScrambleSwaps swaps{};
  std::size_t i = 0;
  while (i < length) {
    // Seeing a pair start when the count is already MaxScrambleSwaps means the list is too long.
    if (swaps.count == MaxScrambleSwaps) return false;
    std::int32_t pair[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
      std::size_t digits = 0;
      // Reading stops after three digits; in "1234-5" the side reads 123, then finds '4' where '-'
      // must be, and the input is refused.
      while (i < length && text[i] >= '0' && text[i] <= '9' && digits < 3) {
        pair[side] = pair[side] * 10 + (text[i] - '0');
        ++i, ++digits;
      }
      if (digits == 0 || pair[side] >= span) return false;
      if (side == 0) {
        if (i >= length || text[i] != '-') return false;
        ++i;
      }
    }
    if (pair[0] == pair[1]) return false;
    swaps.first[swaps.count] = pair[0];
    swaps.second[swaps.count] = pair[1];
    ++swaps.count;
    if (i < length) {
      if (text[i] != ',') return false;
      ++i;
      // A comma must be followed by another pair, so "3-5," is refused.
      if (i == length) return false;
    }
  }
  if (swaps.count == 0) return false;
  *out = swaps;
  return true;
}

void ApplyDefaultSiteSettings() {
  // The record is zeroed first, so unused units and scramble slots start at zero.
  SiteSettings = {};
  ApplyText(DefaultExportSite, SiteSettings.exportSite, SiteTextLength);
  ApplyText(DefaultSupportWeb, SiteSettings.supportWeb, SiteTextLength);
  ApplyText(DefaultSupportMail, SiteSettings.supportMail, SiteTextLength);
  for (int m = 0; m < 3; ++m)
    ParseTag(DefaultModeTags[m], ModeTagLength, ModeTagLength, SiteSettings.modeTags[m]);
  ParseTag(DefaultCommonTag, CommonTagLength, CommonTagLength, SiteSettings.commonTag);
  ParseScramble(DefaultFirstScramble, std::strlen(DefaultFirstScramble), FirstScrambleSpan,
                &SiteSettings.firstScramble);
  ParseScramble(DefaultSecondScramble, std::strlen(DefaultSecondScramble), SecondScrambleSpan,
                &SiteSettings.secondScramble);
}

void LoadSiteSettings() {
  // Defaults are applied before reading, so a failed open or any bad value still leaves a usable
  // record.
  ApplyDefaultSiteSettings();
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, RegistryNames[0], 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition) !=
          ERROR_SUCCESS ||
      !key)
    return;
  // One buffer is reused for every value, since each value is parsed before the next read.
  char buffer[ReadLimit];
  std::size_t length = 0;
  if (ReadValue(key, ExportSiteValue, buffer, &length)) ParseSiteText(buffer, length, SiteSettings.exportSite);
  if (ReadValue(key, SupportWebValue, buffer, &length)) ParseSiteText(buffer, length, SiteSettings.supportWeb);
  if (ReadValue(key, SupportMailValue, buffer, &length)) ParseSiteText(buffer, length, SiteSettings.supportMail);
  for (int m = 0; m < 3; ++m)
    if (ReadValue(key, ModeTagValues[m], buffer, &length))
      ParseTag(buffer, length, ModeTagLength, SiteSettings.modeTags[m]);
  if (ReadValue(key, CommonTagValue, buffer, &length))
    ParseTag(buffer, length, CommonTagLength, SiteSettings.commonTag);
  if (ReadValue(key, FirstScrambleValue, buffer, &length))
    ParseScramble(buffer, length, FirstScrambleSpan, &SiteSettings.firstScramble);
  if (ReadValue(key, SecondScrambleValue, buffer, &length))
    ParseScramble(buffer, length, SecondScrambleSpan, &SiteSettings.secondScramble);
  RegCloseKey(key);
}
