// Every picture of the playing field: grounds, the frame strips beside the
// program, map objects, walls, landmarks, items, the status strip and the
// banners drawn over the field.
#include "tools/artgen/field_draw.h"

namespace artgen {

void AddFieldPictures(std::vector<Picture>& out, std::vector<BesideFile>& files) {
  field::AddScenery(out, files);
  field::AddObjects(out);
  field::AddWalls(out);
  field::AddBosses(out);
  field::AddStatusPictures(out);
  field::AddItems(out);
  field::AddBanners(out);
}

}  // namespace artgen
