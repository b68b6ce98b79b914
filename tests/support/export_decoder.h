// What a checking site does with a score export code: undo the two
// scrambles, check the tags and that the short part agrees with the score.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screens/site_settings.h"

namespace test {

struct DecodedExport {
  std::int32_t mode;         // GameMode 1 to 3
  std::int64_t score;
  std::int64_t gamesPlayed;
  std::u16string shortPart;  // the leading digits as written in the code
};

std::optional<DecodedExport> DecodeExportCode(const std::u16string& code, const SiteSettingsRecord& settings);

// The tagged score before the first scramble would act on it, for checking
// the parts themselves: tags, "!", 8 hex digits, the short part.
std::optional<std::u16string> UnscrambleTaggedScore(const std::u16string& code, const SiteSettingsRecord& settings);

}  // namespace test
