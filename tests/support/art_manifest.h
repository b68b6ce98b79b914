// The picture generator's manifest (res/art-manifest.tsv): one row for every
// image it wrote, with its class, size, colour key and bitmap table slot.
#pragma once

#include <string>
#include <vector>

namespace test {

struct ArtRgb {
  int r, g, b;
  bool operator==(const ArtRgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

struct ArtEntry {
  std::string name, path, role;
  int cls = 0, width = 0, height = 0, slot = -1;
  bool keyed = false;
  ArtRgb key{};
};

// The build's resource folder, where the manifest lies.
std::string ArtResDir();
// Every row, read once; empty when the generator has not run.
const std::vector<ArtEntry>& ReadArtManifest();
// The row of the image called `name` (a resource id, "icon133" or a file name).
const ArtEntry* FindArt(const std::string& name);
// The image file a row names, in the resource folder or beside the program.
std::string ArtFilePath(const ArtEntry& e);

}  // namespace test
