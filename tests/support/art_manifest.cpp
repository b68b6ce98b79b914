/*
 * Reads the image generator's tab-separated manifest from the build's resource folder into
 * ArtEntry rows once per process, and lets tests look up a row by name and turn its path into a
 * file path.
 */
#include "tests/support/art_manifest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

std::string ArtResDir() { return std::string(TAMBERLIN_BIN_DIR) + "/../res"; }

const std::vector<ArtEntry>& ReadArtManifest() {
  // The static is filled on the first call only, so a missing file leaves the list empty for the
  // rest of the run.
  static const std::vector<ArtEntry> entries = [] {
    std::vector<ArtEntry> list;
    std::ifstream in(ArtResDir() + "/art-manifest.tsv");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> f;
      std::stringstream s(line);
      std::string field;
      while (std::getline(s, field, '\t')) f.push_back(field);
      // Rows with fewer than eleven tab fields are skipped, and any extra fields are ignored.
      if (f.size() < 11) continue;
      ArtEntry e;
      e.name = f[0];
      e.cls = std::atoi(f[1].c_str());
      e.width = std::atoi(f[2].c_str());
      e.height = std::atoi(f[3].c_str());
      e.keyed = f[4] == "1";
      e.key = {std::atoi(f[5].c_str()), std::atoi(f[6].c_str()), std::atoi(f[7].c_str())};
      e.slot = std::atoi(f[8].c_str());
      e.path = f[9];
      e.role = f[10];
      list.push_back(e);
    }
    return list;
  }();
  return entries;
}

const ArtEntry* FindArt(const std::string& name) {
  for (const ArtEntry& e : ReadArtManifest())
    if (e.name == name) return &e;
  return nullptr;
}

std::string ArtFilePath(const ArtEntry& e) {
  if (e.path.rfind("res:", 0) == 0) return ArtResDir() + "/" + e.path.substr(4);
  return std::string(TAMBERLIN_BIN_DIR) + "/" + e.path.substr(4);
}

}  // namespace test
