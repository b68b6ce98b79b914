// Empty stand-ins for art groups whose sources are not in the tree; the
// group's own definitions replace them at link time.
#include "tools/artgen/framework.h"

namespace artgen {

__attribute__((weak)) void AddFieldPictures(std::vector<Picture>&, std::vector<BesideFile>&) {
  FieldGroupAbsent = true;
}

__attribute__((weak)) void AddSnakePictures(std::vector<Picture>&) { SnakeGroupAbsent = true; }

}  // namespace artgen
