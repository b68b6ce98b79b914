/*
 * Reverses a score export code. It undoes the second swap scramble over the whole code and splits
 * it at the first "!" into a decimal games count and a tagged score. It then undoes the first
 * scramble on the tagged part and checks the mode tag, the common tag, the separator and the eight
 * hex digits. Last, it checks that the trailing short digits match the score, and any failed step
 * gives std::nullopt.
 */
#include "tests/support/export_decoder.h"

namespace test {

namespace {

// Applies the swap pairs last to first, so a scramble made by doing them first to last is undone;
// an index past the text ends it with false, leaving the text partly swapped.
bool UndoSwaps(std::u16string& text, const ScrambleSwaps& swaps) {
  for (std::int32_t i = swaps.count - 1; i >= 0; --i) {
    const auto a = static_cast<std::size_t>(swaps.first[i]);
    const auto b = static_cast<std::size_t>(swaps.second[i]);
    if (a >= text.size() || b >= text.size()) return false;
    std::swap(text[a], text[b]);
  }
  return true;
}

std::optional<std::int64_t> Decimal(const std::u16string& digits) {
  // At most ten digits, so the value stays below 10^10 and fits in int64.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  std::int64_t value = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::optional<std::int64_t> Hex(const std::u16string& digits) {
  // Exactly eight uppercase hex digits; lowercase letters are rejected.
  if (digits.size() != 8) return std::nullopt;
  std::int64_t value = 0;
  for (char16_t c : digits) {
    int d = c >= u'0' && c <= u'9' ? c - u'0' : c >= u'A' && c <= u'F' ? c - u'A' + 10 : -1;
    if (d < 0) return std::nullopt;
    value = value * 16 + d;
  }
  return value;
}

// Gives the leading digits kept as the short part: 12345 gives 12345 / 1000 = 12, 950 gives 9, and
// from 1000000 up the whole score is kept.
std::int64_t ShortOf(std::int64_t score) {
  if (score < 10000) return score / 100;
  if (score < 100000) return score / 1000;
  if (score < 1000000) return score / 10000;
  return score;
}

}  // namespace

std::optional<std::u16string> UnscrambleTaggedScore(const std::u16string& code, const SiteSettingsRecord& settings) {
  std::u16string text = code;
  if (!UndoSwaps(text, settings.secondScramble)) return std::nullopt;
  const std::size_t bang = text.find(u'!');
  if (bang == std::u16string::npos || bang == 0) return std::nullopt;
  std::u16string tagged = text.substr(bang + 1);
  if (!UndoSwaps(tagged, settings.firstScramble)) return std::nullopt;
  return tagged;
}

std::optional<DecodedExport> DecodeExportCode(const std::u16string& code, const SiteSettingsRecord& settings) {
  std::u16string text = code;
  if (!UndoSwaps(text, settings.secondScramble)) return std::nullopt;
  const std::size_t bang = text.find(u'!');
  if (bang == std::u16string::npos) return std::nullopt;
  const auto games = Decimal(text.substr(0, bang));
  auto tagged = UnscrambleTaggedScore(code, settings);
  if (!games || !tagged) return std::nullopt;
  const std::u16string& t = *tagged;
  // This is the shortest accepted tagged text: both tags, "!", eight hex digits and one short
  // digit.
  if (t.size() < ModeTagLength + CommonTagLength + 1 + 8 + 1) return std::nullopt;
  DecodedExport out{};
  out.mode = 0;
  // Every mode tag is tried, so if two match, the later mode wins.
  for (int m = 0; m < 3; ++m)
    if (t.compare(0, ModeTagLength, settings.modeTags[m]) == 0) out.mode = m + 1;
  if (out.mode == 0) return std::nullopt;
  if (t.compare(ModeTagLength, CommonTagLength, settings.commonTag) != 0) return std::nullopt;
  if (t[ModeTagLength + CommonTagLength] != u'!') return std::nullopt;
  const auto score = Hex(t.substr(ModeTagLength + CommonTagLength + 1, 8));
  out.shortPart = t.substr(ModeTagLength + CommonTagLength + 1 + 8);
  const auto shortValue = Decimal(out.shortPart);
  if (!score || !shortValue || *shortValue != ShortOf(*score)) return std::nullopt;
  out.score = *score;
  out.gamesPlayed = *games;
  return out;
}

}  // namespace test
