// The picture generator's machinery (see framework.h).
#include "tools/artgen/framework.h"
#include "app/snake_atlas_data.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace artgen {

bool FieldGroupAbsent = false;
bool SnakeGroupAbsent = false;

const std::vector<SlotInfo>& SlotTable() {
  // slot, 240-class id, 480-class id, file stem, 240-class size, 320x320 load
  static const std::vector<SlotInfo> table = {
    {0, 1162, 1156, "", 153, 111, 0},
    {1, 1157, 1158, "", 320, 160, 0},
    {2, 1159, 1160, "", 320, 160, 0},
    {3, 1163, 1161, "", 199, 102, 0},
    {4, 1165, 1164, "", 84, 19, 0},
    {5, 1168, 1169, "", 84, 19, 0},
    {6, 1172, 1173, "", 84, 19, 0},
    {7, 1176, 1177, "", 84, 19, 0},
    {8, 1180, 1181, "", 84, 19, 0},
    {9, 1166, 1167, "", 84, 19, 0},
    {10, 1170, 1171, "", 84, 19, 0},
    {11, 1174, 1175, "", 84, 19, 0},
    {12, 1178, 1179, "", 84, 19, 0},
    {13, 1182, 1183, "", 84, 19, 0},
    {14, 0, 0, "Pista1_Down", 240, 104, -1},
    {15, 0, 0, "Pista1_Left", 88, 240, -1},
    {16, 0, 0, "Pista1_Right", 88, 240, -1},
    {17, 0, 0, "Pista1_Up", 240, 88, -1},
    {18, 1191, 1192, "", 144, 128, 1192},
    {19, 0, 0, "Pista2_Down", 240, 104, -1},
    {20, 0, 0, "Pista2_Left", 88, 240, -1},
    {21, 0, 0, "Pista2_Right", 88, 240, -1},
    {22, 0, 0, "Pista2_Up", 240, 88, -1},
    {23, 1201, 1202, "", 144, 128, 1202},
    {24, 0, 0, "Pista3_Down", 240, 104, -1},
    {25, 0, 0, "Pista3_Left", 88, 240, -1},
    {26, 0, 0, "Pista3_Right", 88, 240, -1},
    {27, 0, 0, "Pista3_Up", 240, 88, -1},
    {28, 1211, 1212, "", 144, 128, 1212},
    {29, 0, 0, "Pista4_Down", 240, 104, -1},
    {30, 0, 0, "Pista4_Left", 88, 240, -1},
    {31, 0, 0, "Pista4_Right", 88, 240, -1},
    {32, 0, 0, "Pista4_Up", 240, 88, -1},
    {33, 1221, 1222, "", 144, 128, 1222},
    {34, 1270, 1271, "", 8, 8, 1271},
    {35, 1272, 1273, "", 8, 8, 1273},
    {36, 1274, 1275, "", 8, 8, 1275},
    {37, 1276, 1277, "", 8, 8, 1277},
    {38, 1278, 1279, "", 16, 16, 1279},
    {39, 1280, 1281, "", 16, 16, 1281},
    {40, 1282, 1283, "", 16, 16, 1283},
    {41, 1284, 1285, "", 16, 16, 1285},
    {42, 1286, 1287, "", 24, 16, 1287},
    {43, 1288, 1289, "", 24, 16, 1289},
    {44, 1290, 1291, "", 24, 16, 1291},
    {45, 1292, 1293, "", 24, 32, 1293},
    {46, 1438, 1437, "", 30, 58, 1437},
    {47, 1322, 1323, "", 8, 8, 1323},
    {48, 1324, 1325, "", 16, 16, 1325},
    {49, 1326, 1327, "", 24, 16, 1327},
    {50, 1328, 1329, "", 16, 16, 1329},
    {51, 1330, 1331, "", 16, 16, 1331},
    {52, 1332, 1333, "", 24, 24, 1333},
    {53, 1334, 1335, "", 24, 24, 1335},
    {54, 1336, 1337, "", 16, 16, 1337},
    {55, 1338, 1339, "", 24, 16, 1339},
    {56, 1340, 1341, "", 24, 16, 1341},
    {57, 1445, 1446, "", 32, 32, 1446},
    {58, 1447, 1448, "", 32, 32, 1448},
    {59, 1370, 1371, "", 8, 8, 1371},
    {60, 1372, 1373, "", 8, 8, 1373},
    {61, 1374, 1375, "", 24, 24, 1375},
    {62, 1376, 1377, "", 16, 16, 1377},
    {63, 1378, 1379, "", 16, 16, 1379},
    {64, 1380, 1381, "", 16, 16, 1381},
    {65, 1382, 1383, "", 16, 16, 1383},
    {66, 1384, 1385, "", 16, 16, 1385},
    {67, 1386, 1387, "", 32, 24, 1387},
    {68, 1388, 1389, "", 16, 16, 1389},
    {69, 1456, 1457, "", 8, 8, 1457},
    {70, 1458, 1459, "", 8, 8, 1459},
    {71, 1462, 1460, "", 8, 8, 1460},
    {72, 1461, 1455, "", 8, 8, 1455},
    {73, 1226, 1227, "", 8, 8, 1227},
    {74, 1228, 1229, "", 8, 8, 1229},
    {75, 1230, 1231, "", 8, 8, 1231},
    {76, 1232, 1233, "", 16, 24, 1233},
    {77, 1234, 1235, "", 24, 16, 1235},
    {78, 1236, 1237, "", 32, 24, 1237},
    {79, 1238, 1239, "", 24, 24, 1239},
    {80, 1240, 1241, "", 16, 16, 1241},
    {81, 1470, 1471, "", 8, 8, 1471},
    {82, 1472, 1473, "", 8, 8, 1473},
    {83, 1474, 1469, "", 8, 8, 1469},
    {84, 1266, 1267, "", 8, 8, 1267},
    {85, 1318, 1319, "", 8, 8, 1319},
    {86, 1366, 1367, "", 8, 8, 1367},
    {87, 1414, 1415, "", 8, 8, 1415},
    {88, 1302, 1303, "", 16, 48, 1303},
    {89, 1304, 1305, "", 16, 48, 1305},
    {90, 1312, 1313, "", 48, 16, 1313},
    {91, 1306, 1307, "", 48, 16, 1307},
    {92, 1314, 1315, "", 48, 48, 1315},
    {93, 1316, 1317, "", 48, 48, 1317},
    {94, 1308, 1309, "", 48, 48, 1309},
    {95, 1310, 1311, "", 48, 48, 1311},
    {96, 1350, 1351, "", 16, 48, 1351},
    {97, 1352, 1353, "", 16, 48, 1353},
    {98, 1360, 1361, "", 48, 16, 1361},
    {99, 1354, 1355, "", 48, 16, 1355},
    {100, 1362, 1363, "", 48, 48, 1363},
    {101, 1364, 1365, "", 48, 48, 1365},
    {102, 1356, 1357, "", 48, 48, 1357},
    {103, 1358, 1359, "", 48, 48, 1359},
    {104, 1398, 1399, "", 16, 48, 1399},
    {105, 1400, 1401, "", 16, 48, 1401},
    {106, 1408, 1409, "", 48, 16, 1409},
    {107, 1402, 1403, "", 48, 16, 1403},
    {108, 1410, 1411, "", 48, 48, 1411},
    {109, 1412, 1413, "", 48, 48, 1413},
    {110, 1404, 1405, "", 48, 48, 1405},
    {111, 1406, 1407, "", 48, 48, 1407},
    {112, 1250, 1251, "", 16, 48, 1251},
    {113, 1252, 1253, "", 16, 48, 1253},
    {114, 1260, 1261, "", 48, 16, 1261},
    {115, 1254, 1255, "", 48, 16, 1255},
    {116, 1262, 1263, "", 48, 48, 1263},
    {117, 1264, 1265, "", 48, 48, 1265},
    {118, 1256, 1257, "", 48, 48, 1257},
    {119, 1258, 1259, "", 48, 48, 1259},
    {120, 0, 0, "map", 240, 240, 0},
    {121, 1417, 1418, "", 40, 240, 0},
    {122, 1419, 1420, "", 40, 240, 0},
    {123, 1423, 1416, "", 240, 40, 0},
    {124, 1421, 1422, "", 240, 40, 0},
    {125, 0, 0, "", 320, 320, 1424},
    {126, 0, 0, "map2_1", 240, 131, 0},
    {127, 0, 0, "map2_2", 240, 131, 0},
    {128, 0, 0, "map2_3", 240, 131, 0},
    {129, 0, 0, "map2_4", 240, 131, 0},
    {130, 1434, 1435, "", 210, 31, 0},
    {131, 1436, 1433, "", 210, 31, 0},
    {132, 1442, 1440, "", 80, 56, 1440},
    {133, 1443, 1441, "", 80, 56, 1441},
    {134, 1444, 1439, "", 80, 56, 1439},
    {135, 1450, 1451, "", 72, 56, 1451},
    {136, 1452, 1453, "", 72, 56, 1453},
    {137, 1454, 1449, "", 72, 56, 1449},
    {138, 1464, 1465, "", 64, 64, 1465},
    {139, 1466, 1467, "", 64, 64, 1467},
    {140, 1468, 1463, "", 64, 64, 1463},
    {141, 1476, 1477, "", 64, 72, 1477},
    {142, 1478, 1479, "", 64, 72, 1479},
    {143, 1480, 1475, "", 64, 72, 1475},
    {144, 1482, 1481, "", 200, 168, 0},
    {145, 1146, 1147, "", 240, 78, 0},
    {146, 1140, 1141, "", 240, 162, 0},
    {147, 1142, 1143, "", 240, 162, 0},
    {148, 1144, 1145, "", 33, 37, 0},
    {149, 1148, 1139, "", 240, 78, 0},
    {150, 1484, 1485, "", 15, 8, 0},
    {151, 1486, 1487, "", 16, 7, 0},
    {152, 1488, 1489, "", 16, 7, 0},
    {153, 1490, 1491, "", 15, 7, 0},
    {154, 1492, 1483, "", 16, 7, 0},
    {155, 1494, 1495, "", 4, 21, 0},
    {156, 1496, 1497, "", 5, 21, 0},
    {157, 1498, 1499, "", 4, 23, 0},
    {158, 1500, 1493, "", 5, 23, 0},
    {159, 768, 765, "", 17, 17, 0},
    {160, 766, 767, "", 17, 17, 0},
    {161, 368, 386, "", 30, 32, 0},
    {162, 255, 265, "", 19, 16, 0},
    {163, 256, 266, "", 19, 16, 0},
    {164, 257, 267, "", 19, 16, 0},
    {165, 258, 268, "", 19, 16, 0},
    {166, 165, 164, "", 103, 29, 0},
    {167, 716, 715, "", 62, 75, 0},
    {168, 162, 163, "", 17, 17, 0},
    {169, 762, 761, "", 24, 12, 0},
    {170, 702, 701, "", 110, 20, 701},
    {171, 764, 763, "", 17, 17, 0},
    {172, 375, 385, "", 50, 17, 0},
    {173, 275, 280, "", 4, 4, 0},
    {174, 276, 281, "", 4, 4, 0},
    {175, 277, 282, "", 4, 4, 0},
    {176, 278, 283, "", 4, 4, 0},
    {177, 279, 284, "", 17, 17, 0},
    {178, 260, 269, "", 113, 23, 0},
    {179, 261, 270, "", 13, 23, 0},
    {180, 262, 271, "", 12, 23, 0},
    {181, 263, 272, "", 12, 23, 0},
    {182, 264, 273, "", 12, 23, 0},
    {183, 259, 274, "", 20, 23, 0},
    {184, 169, 173, "", 240, 10, 0},
    {185, 167, 171, "", 4, 30, 0},
    {186, 168, 172, "", 4, 30, 0},
    {187, 166, 170, "", 240, 26, 0},
    {188, 820, 821, "", 13, 13, 0},
    {189, 822, 823, "", 13, 13, 0},
    {190, 824, 819, "", 13, 13, 0},
    {191, 986, 985, "", 154, 19, 985},
    {192, 1011, 1012, "", 8, 8, 1012},
    {193, 1009, 1010, "", 9, 8, 1010},
    {194, 1013, 1014, "", 9, 8, 1014},
    {195, 987, 988, "", 8, 8, 988},
    {196, 991, 992, "", 8, 8, 992},
    {197, 993, 994, "", 8, 8, 994},
    {198, 989, 990, "", 8, 8, 990},
    {199, 995, 996, "", 8, 8, 996},
    {200, 997, 998, "", 8, 8, 998},
    {201, 999, 1000, "", 8, 8, 1000},
    {202, 1003, 1004, "", 8, 8, 1004},
    {203, 1001, 1002, "", 8, 8, 1002},
    {204, 1007, 1008, "", 8, 8, 1008},
    {205, 1005, 1006, "", 8, 8, 1006},
    {206, 1018, 1015, "", 4, 4, 1015},
    {207, 1017, 1016, "", 4, 4, 1016},
    {208, 1036, 1037, "", 8, 8, 1037},
    {209, 1032, 1033, "", 8, 8, 1033},
    {210, 1028, 1029, "", 8, 8, 1029},
    {211, 1024, 1025, "", 8, 8, 1025},
    {212, 1020, 1021, "", 8, 8, 1021},
    {213, 1038, 1019, "", 8, 8, 1019},
    {214, 1034, 1035, "", 8, 8, 1035},
    {215, 1030, 1031, "", 8, 8, 1031},
    {216, 1026, 1027, "", 8, 8, 1027},
    {217, 1022, 1023, "", 8, 8, 1023},
    {218, 1048, 1039, "", 14, 10, 1039},
    {219, 1046, 1047, "", 14, 10, 1047},
    {220, 1044, 1045, "", 14, 10, 1045},
    {221, 1042, 1043, "", 14, 10, 1043},
    {222, 1040, 1041, "", 14, 10, 1041},
    {223, 1092, 1087, "", 83, 12, 0},
    {224, 1090, 1091, "", 88, 12, 0},
    {225, 1088, 1089, "", 76, 12, 0},
    {226, 1094, 1093, "", 80, 280, 1093},
    {227, 1105, 1106, "", 11, 23, 1106},
    {228, 1107, 1108, "", 8, 8, 1108},
    {229, 1109, 1110, "", 8, 8, 1110},
    {230, 1111, 1112, "", 8, 8, 1112},
    {231, 1113, 1114, "", 8, 8, 1114},
    {232, 1119, 1120, "", 107, 11, 1120},
    {233, 700, 699, "", 72, 11, 699},
    {234, 698, 697, "", 84, 11, 697},
    {235, 1115, 1116, "", 84, 11, 1116},
    {236, 1123, 1124, "", 240, 200, 0},
    {237, 1125, 1126, "", 240, 200, 0},
    {238, 1127, 1128, "", 123, 12, 1128},
    {239, 1130, 1129, "", 144, 48, 1129},
    {240, 1131, 1132, "", 4, 7, 0},
    {241, 1138, 0, "", 24, 24, 0},
  };
  return table;
}

// ------------------------------------------------------------------- fonts

namespace {

struct FontFaces {
  FT_Library library = nullptr;
  cairo_font_face_t* faces[5] = {};
  cairo_font_options_t* options = nullptr;
};

cairo_font_face_t* LoadFace(FT_Library library, const std::vector<std::string>& candidates) {
  for (const std::string& path : candidates) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) continue;
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // The FreeType face lives as long as the cairo face.
    static const cairo_user_data_key_t key{};
    cairo_font_face_set_user_data(cf, &key, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cf;
  }
  return nullptr;
}

FontFaces& Faces() {
  static FontFaces* faces = [] {
    auto* f = new FontFaces;
    FT_Init_FreeType(&f->library);
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string wine = "/usr/share/wine/fonts/";
    f->faces[0] = LoadFace(f->library, {dejavu + "DejaVuSans.ttf"});
    f->faces[1] = LoadFace(f->library, {dejavu + "DejaVuSans-Bold.ttf"});
    f->faces[2] = LoadFace(f->library, {dejavu + "DejaVuSerif-Bold.ttf", dejavu + "DejaVuSans-Bold.ttf"});
    f->faces[3] = LoadFace(f->library, {wine + "tahoma.ttf", dejavu + "DejaVuSans.ttf"});
    f->faces[4] = LoadFace(f->library, {wine + "tahomabd.ttf", dejavu + "DejaVuSans-Bold.ttf"});
    for (auto* face : f->faces) {
      if (!face) {
        std::fprintf(stderr, "tamberlin-artgen: cannot load the DejaVu fonts (fonts-dejavu-core)\n");
        std::exit(1);
      }
    }
    f->options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(f->options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(f->options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(f->options, CAIRO_ANTIALIAS_GRAY);
    return f;
  }();
  return *faces;
}

}  // namespace

void SelectFont(cairo_t* cr, Font font, double size) {
  FontFaces& f = Faces();
  cairo_set_font_face(cr, f.faces[static_cast<int>(font)]);
  cairo_set_font_size(cr, size);
  cairo_set_font_options(cr, f.options);
}

double TextWidth(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, utf8.c_str(), &e);
  return e.x_advance;
}

double CapHeight(cairo_t* cr) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, "H", &e);
  return -e.y_bearing;
}

void TextPath(cairo_t* cr, const std::string& utf8, double x, double baseline, Align align, double maxWidth) {
  double width = TextWidth(cr, utf8);
  double sx = 1.0;
  if (maxWidth > 0 && width > maxWidth) {
    sx = maxWidth / width;
    width = maxWidth;
  }
  double left = x;
  if (align == Align::Centre) left = x - width / 2;
  if (align == Align::Right) left = x - width;
  cairo_save(cr);
  cairo_translate(cr, left, baseline);
  cairo_scale(cr, sx, 1.0);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, utf8.c_str());
  cairo_restore(cr);
}

void Text(cairo_t* cr, const std::string& utf8, double x, double baseline, Align align, Rgb fill, double maxWidth,
          double outline, Rgb outlineColour) {
  cairo_save(cr);
  cairo_new_path(cr);
  TextPath(cr, utf8, x, baseline, align, maxWidth);
  if (outline > 0) {
    SetColour(cr, outlineColour);
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// --------------------------------------------------------------- rendering

Image Render(const DrawFn& draw, int width, int height, int scale) {
  Image image;
  image.width = width * scale;
  image.height = height * scale;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_scale(cr, scale, scale);
  if (draw) draw(cr);
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "tamberlin-artgen: cairo error: %s\n", cairo_status_to_string(cairo_status(cr)));
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    std::copy(row, row + image.width, image.pixels.begin() + static_cast<std::size_t>(y) * image.width);
  }
  cairo_surface_destroy(surface);
  return image;
}

namespace {

// Moves a colour out of the key's +-8 neighbourhood by the smallest change to
// one channel, so that no drawn pixel can be mistaken for a near-key halo.
void AvoidKey(int* c, const Rgb& key) {
  const int k[3] = {key.r, key.g, key.b};
  if (std::abs(c[0] - k[0]) > 8 || std::abs(c[1] - k[1]) > 8 || std::abs(c[2] - k[2]) > 8) return;
  int best = -1, bestValue = 0, bestCost = 1 << 30;
  for (int ch = 0; ch < 3; ++ch) {
    for (int target : {k[ch] - 9, k[ch] + 9}) {
      if (target < 0 || target > 255) continue;
      int cost = std::abs(target - c[ch]);
      if (cost < bestCost) {
        bestCost = cost;
        best = ch;
        bestValue = target;
      }
    }
  }
  c[best] = bestValue;
}

}  // namespace

bool FinishImage(Image& image, bool keyed, Rgb key, std::string* error) {
  const std::uint32_t keyPixel = 0xFF000000u | (static_cast<std::uint32_t>(key.r) << 16) |
                                 (static_cast<std::uint32_t>(key.g) << 8) | static_cast<std::uint32_t>(key.b);
  int undrawn = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& p = image.pixels[static_cast<std::size_t>(y) * image.width + x];
      const int a = static_cast<int>(p >> 24);
      if (keyed) {
        if (a < 128) {
          p = keyPixel;
          continue;
        }
        int c[3] = {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                    static_cast<int>(p & 0xFF)};
        for (int& v : c) v = std::min(255, (v * 255 + a / 2) / a);
        AvoidKey(c, key);
        p = 0xFF000000u | (static_cast<std::uint32_t>(c[0]) << 16) | (static_cast<std::uint32_t>(c[1]) << 8) |
            static_cast<std::uint32_t>(c[2]);
      } else if (a != 255) {
        if (undrawn++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
  }
  if (undrawn > 0) {
    std::ostringstream s;
    s << undrawn << " pixels of an opaque picture are not fully drawn (first at " << firstX << "," << firstY << ")";
    *error = s.str();
    return false;
  }
  return true;
}

bool WriteBmp(const std::string& path, const Image& image) {
  const int rowBytes = (image.width * 3 + 3) & ~3;
  const std::uint32_t dataSize = static_cast<std::uint32_t>(rowBytes) * image.height;
  std::vector<unsigned char> out(54 + dataSize, 0);
  auto put16 = [&](std::size_t at, std::uint32_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = (v >> 8) & 0xFF;
  };
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<std::uint32_t>(image.width));
  put32(22, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
  put16(26, 1);
  put16(28, 24);
  put32(30, 0);  // BI_RGB
  put32(34, dataSize);
  put32(38, 2835);
  put32(42, 2835);
  for (int y = 0; y < image.height; ++y) {
    unsigned char* row = out.data() + 54 + static_cast<std::size_t>(image.height - 1 - y) * rowBytes;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t p = image.At(x, y);
      row[x * 3 + 0] = p & 0xFF;
      row[x * 3 + 1] = (p >> 8) & 0xFF;
      row[x * 3 + 2] = (p >> 16) & 0xFF;
    }
  }
  const std::string temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// ---------------------------------------------------------- collecting

namespace {

struct Fault {
  bool any = false;
  void operator()(const std::string& text) {
    std::fprintf(stderr, "tamberlin-artgen: %s\n", text.c_str());
    any = true;
  }
};

std::string Describe(const Picture& p) {
  std::ostringstream s;
  s << "picture " << p.id240 << "/" << p.id480 << " (" << p.role << ")";
  return s.str();
}

}  // namespace

bool BuildAll(std::vector<Output>* outputs, bool verbose) {
  Fault fault;
  std::vector<Picture> ui, field, snake;
  std::vector<BesideFile> uiFiles, fieldFiles;
  AddUiPictures(ui, uiFiles);
  AddFieldPictures(field, fieldFiles);
  AddSnakePictures(snake);
  if (ui.empty() && uiFiles.empty()) fault("the menu and screen group drew no pictures");
  if (field.empty() && fieldFiles.empty()) {
    if (FieldGroupAbsent)
      std::fprintf(stderr, "tamberlin-artgen: warning: the field group is not there yet\n");
    else
      fault("the field group drew no pictures");
  }
  if (snake.empty()) {
    if (SnakeGroupAbsent)
      std::fprintf(stderr, "tamberlin-artgen: warning: the snake group is not there yet\n");
    else
      fault("the snake group drew no pictures");
  }

  std::vector<Picture> pictures;
  for (auto* group : {&ui, &field, &snake})
    for (Picture& p : *group) pictures.push_back(std::move(p));
  std::vector<BesideFile> files;
  for (auto* group : {&uiFiles, &fieldFiles})
    for (BesideFile& f : *group) files.push_back(std::move(f));

  const auto& table = SlotTable();
  std::set<int> seenIds;
  std::set<std::string> seenFiles;
  std::vector<int> pictureSlot(pictures.size(), -1);

  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    if (!p.draw) fault(Describe(p) + " has no drawing");
    for (int id : {p.id240, p.id480}) {
      if (id != 0 && !seenIds.insert(id).second) fault("duplicate picture id " + std::to_string(id));
    }
    if (p.icon) {
      if (p.id240 != IconId || p.id480 != 0 || p.width != 32 || p.height != 32)
        fault(Describe(p) + ": the icon is " + std::to_string(IconId) + ", 32x32, one class");
      continue;
    }
    if (p.id240 == 0 && p.id480 == 0) {
      fault(Describe(p) + " has no id");
      continue;
    }
    const SlotInfo* match = nullptr;
    for (const SlotInfo& s : table) {
      if (p.id240 == MapFrameId && p.id480 == 0 && s.mode7 == MapFrameId) match = &s;
      else if (s.file[0] == 0 && s.id240 == p.id240 && s.id480 == p.id480 && (s.id240 | s.id480) != 0) match = &s;
      if (match) break;
    }
    if (!match) {
      fault(Describe(p) + ": no slot of the bitmap table has these two ids");
      continue;
    }
    pictureSlot[i] = match->slot;
    if (p.width != match->width || p.height != match->height) {
      fault(Describe(p) + ": drawn " + std::to_string(p.width) + "x" + std::to_string(p.height) + ", slot " +
            std::to_string(match->slot) + " needs " + std::to_string(match->width) + "x" +
            std::to_string(match->height));
    }
  }
  std::vector<int> fileSlot(files.size(), -1);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const BesideFile& f = files[i];
    if (!f.draw) fault("file " + f.stem + " has no drawing");
    if (!seenFiles.insert(f.stem).second) fault("duplicate file " + f.stem);
    const SlotInfo* match = nullptr;
    for (const SlotInfo& s : table)
      if (f.stem == s.file) match = &s;
    if (!match) {
      fault("file " + f.stem + " is not one of the bitmap table's files");
      continue;
    }
    fileSlot[i] = match->slot;
    if (f.width != match->width || f.height != match->height)
      fault("file " + f.stem + ": drawn " + std::to_string(f.width) + "x" + std::to_string(f.height) + ", needs " +
            std::to_string(match->width) + "x" + std::to_string(match->height));
  }
  if (fault.any) return false;

  // Slots nobody drew yet: the game would leave them empty.
  for (const SlotInfo& s : table) {
    std::vector<std::string> missing;
    if (s.file[0] != 0) {
      if (!seenFiles.count(s.file)) missing.push_back(s.file);
    } else {
      if (s.id240 && !seenIds.count(s.id240)) missing.push_back(std::to_string(s.id240));
      if (s.id480 && !seenIds.count(s.id480)) missing.push_back(std::to_string(s.id480));
      if (s.mode7 == MapFrameId && !seenIds.count(MapFrameId)) missing.push_back(std::to_string(MapFrameId));
    }
    for (const std::string& m : missing)
      std::fprintf(stderr, "tamberlin-artgen: warning: slot %d has no picture %s\n", s.slot, m.c_str());
  }

  auto finish = [&](Output out, const DrawFn& draw, int w, int h, int scale) {
    out.image = Render(draw, w, h, scale);
    std::string error;
    if (!FinishImage(out.image, out.keyed, out.key, &error)) fault(out.name + " (" + out.role + "): " + error);
    if (verbose) std::fprintf(stderr, "  %s %dx%d\n", out.name.c_str(), out.image.width, out.image.height);
    outputs->push_back(std::move(out));
  };
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const Picture& p = pictures[i];
    Output base;
    base.slot = pictureSlot[i];
    base.keyed = p.keyed;
    base.key = p.keyed ? p.key : Rgb{0, 0, 0};
    base.role = p.role;
    if (p.icon) {
      base.name = "icon" + std::to_string(p.id240);
      base.path = "res:icon/" + std::to_string(p.id240) + ".bmp";
      base.cls = 240;
      finish(base, p.draw, p.width, p.height, 1);
      continue;
    }
    if (p.id240) {
      Output o = base;
      o.name = std::to_string(p.id240);
      o.path = "res:bitmap/" + o.name + ".bmp";
      o.cls = 240;
      finish(o, p.draw, p.width, p.height, 1);
    }
    if (p.id480) {
      Output o = base;
      o.name = std::to_string(p.id480);
      o.path = "res:bitmap/" + o.name + ".bmp";
      o.cls = 480;
      finish(o, p.draw, p.width, p.height, 2);
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    const BesideFile& f = files[i];
    for (int scale : {1, 2}) {
      Output o;
      o.slot = fileSlot[i];
      o.keyed = f.keyed;
      o.key = f.keyed ? f.key : Rgb{0, 0, 0};
      o.role = f.role;
      o.name = f.stem + (scale == 1 ? "_Q.bmp" : "_V.bmp");
      o.path = "bin:" + o.name;
      o.cls = scale == 1 ? 240 : 480;
      finish(o, f.draw, f.width, f.height, scale);
    }
  }
  return !fault.any;
}

bool WriteOutputs(const std::vector<Output>& outputs, const std::string& resDir, const std::string& besideDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(resDir) / "bitmap", ec);
  fs::create_directories(fs::path(resDir) / "icon", ec);
  fs::create_directories(besideDir, ec);
  bool ok = true;
  std::ostringstream manifest;
  manifest << "# name\tclass\twidth\theight\tkeyed\tkey_r\tkey_g\tkey_b\tslot\tpath\trole\n";
  for (const Output& o : outputs) {
    std::string file;
    if (o.path.rfind("res:", 0) == 0) file = (fs::path(resDir) / o.path.substr(4)).string();
    else file = (fs::path(besideDir) / o.path.substr(4)).string();
    if (!WriteBmp(file, o.image)) {
      std::fprintf(stderr, "tamberlin-artgen: cannot write %s\n", file.c_str());
      ok = false;
    }
    std::string role = o.role;
    std::replace(role.begin(), role.end(), '\t', ' ');
    std::replace(role.begin(), role.end(), '\n', ' ');
    manifest << o.name << '\t' << o.cls << '\t' << o.image.width << '\t' << o.image.height << '\t'
             << (o.keyed ? 1 : 0) << '\t' << o.key.r << '\t' << o.key.g << '\t' << o.key.b << '\t' << o.slot << '\t'
             << o.path << '\t' << role << '\n';
  }
  const std::string path = (fs::path(resDir) / "art-manifest.tsv").string();
  {
    std::ofstream f(path + ".tmp", std::ios::trunc);
    f << manifest.str();
    if (!f) ok = false;
  }
  fs::rename(path + ".tmp", path, ec);
  if (ec) ok = false;
  return ok;
}

// ---------------------------------------------------------- contact sheets

namespace {


cairo_surface_t* PreviewSurface(const Output& o, bool showKey) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, o.image.width, o.image.height);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const std::uint32_t keyPixel = 0xFF000000u | (o.key.r << 16) | (o.key.g << 8) | o.key.b;
  for (int y = 0; y < o.image.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < o.image.width; ++x) {
      std::uint32_t p = o.image.At(x, y) | 0xFF000000u;
      row[x] = (o.keyed && !showKey && p == keyPixel) ? 0 : p;
    }
  }
  cairo_surface_mark_dirty(s);
  return s;
}

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  const double cell = 6;
  for (int j = 0; j * cell < h; ++j)
    for (int i = 0; i * cell < w; ++i) {
      bool dark = (i + j) % 2;
      cairo_set_source_rgb(cr, dark ? 0.62 : 0.78, dark ? 0.62 : 0.78, dark ? 0.66 : 0.82);
      cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
      cairo_fill(cr);
    }
  cairo_restore(cr);
}

bool SheetForClass(const std::vector<const Output*>& items, int cls, const std::string& path) {
  const int pageWidth = cls == 240 ? 1800 : 2600;
  const int pad = 10, labelHeight = 40;
  struct Cell {
    const Output* o;
    int zoom, x, y, w, h;
  };
  std::vector<Cell> cells;
  int x = pad, y = pad + 30, rowHeight = 0;
  for (const Output* o : items) {
    const int longest = std::max(o->image.width, o->image.height);
    int zoom = std::clamp((cls == 240 ? 48 : 96) / std::max(1, longest), 1, 4);
    int w = std::max(o->image.width * zoom, 150);
    int h = o->image.height * zoom + labelHeight;
    if (x + w + pad > pageWidth && x > pad) {
      x = pad;
      y += rowHeight + pad;
      rowHeight = 0;
    }
    cells.push_back({o, zoom, x, y, w, h});
    x += w + pad;
    rowHeight = std::max(rowHeight, h);
  }
  const int pageHeight = y + rowHeight + pad;
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageWidth, pageHeight);
  cairo_t* cr = cairo_create(page);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.18);
  cairo_paint(cr);
  SelectFont(cr, Font::SansBold, 16);
  Text(cr, "Tamberlin pictures, " + std::to_string(cls) + " class (" + std::to_string(items.size()) + " images)",
       pad, 24, Align::Left, {240, 240, 240});
  for (const Cell& c : cells) {
    const Output& o = *c.o;
    const double iw = o.image.width * c.zoom, ih = o.image.height * c.zoom;
    if (o.keyed) Checkerboard(cr, c.x, c.y, iw, ih);
    cairo_surface_t* s = PreviewSurface(o, false);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, c.zoom, c.zoom);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    std::ostringstream l1, l2;
    if (o.slot >= 0) l1 << "slot " << o.slot << "  ";
    l1 << o.name << "  " << o.image.width << "x" << o.image.height;
    if (c.zoom > 1) l1 << " (x" << c.zoom << ")";
    if (o.keyed) l2 << "key " << o.key.r << "," << o.key.g << "," << o.key.b << "  ";
    l2 << o.role;
    SelectFont(cr, Font::SansBold, 11);
    Text(cr, l1.str(), c.x, c.y + ih + 14, Align::Left, {235, 235, 235});
    SelectFont(cr, Font::Sans, 10);
    cairo_save(cr);
    cairo_rectangle(cr, c.x, c.y + ih, c.w, labelHeight);
    cairo_clip(cr);
    Text(cr, l2.str(), c.x, c.y + ih + 28, Align::Left, {170, 200, 230});
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(page, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  return ok;
}

bool SnakeSheet(const Output& o, int cls, const std::string& path) {
  const int zoom = 4, f = cls / 240;
  const int w = o.image.width * zoom, h = o.image.height * zoom;
  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(page);
  cairo_surface_t* s = PreviewSurface(o, true);
  cairo_save(cr);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
  const double unit = zoom * f;
  SelectFont(cr, Font::Sans, cls == 240 ? 8 : 11);
  // The game's own atlas, so the outlines are exactly what it draws from.
  for (int id = FirstSnakeSprite; id <= LastSnakeSprite; ++id) {
    const SnakeSpriteRect& r = SnakeSpriteAtlas[id - FirstSnakeSprite];
    if (r.width == 0) continue;
    const double rx = r.sourceX * unit, ry = r.sourceY * unit;
    cairo_rectangle(cr, rx + 0.5, ry + 0.5, r.width * unit - 1, r.height * unit - 1);
    cairo_set_source_rgb(cr, 0.0, 0.75, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Text(cr, std::to_string(id - 5000), rx + 2, ry + (cls == 240 ? 9 : 12), Align::Left, {0, 40, 120});
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(page, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(page);
  return ok;
}

}  // namespace

bool WriteContactSheets(const std::vector<Output>& outputs, const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  for (int cls : {240, 480}) {
    std::vector<const Output*> items;
    for (const Output& o : outputs)
      if (o.cls == cls) items.push_back(&o);
    std::stable_sort(items.begin(), items.end(), [](const Output* a, const Output* b) {
      int sa = a->slot < 0 ? 1000 : a->slot, sb = b->slot < 0 ? 1000 : b->slot;
      return sa < sb;
    });
    const std::string path = dir + "/pictures-" + std::to_string(cls) + ".png";
    if (!SheetForClass(items, cls, path)) ok = false;
    else std::printf("%s\n", path.c_str());
  }
  for (const Output& o : outputs) {
    if (o.name == "1094" || o.name == "1093") {
      const std::string path = dir + "/snake-sheet-" + o.name + "-x4.png";
      if (!SnakeSheet(o, o.cls, path)) ok = false;
      else std::printf("%s\n", path.c_str());
    }
  }
  return ok;
}

}  // namespace artgen
