// Fonts and bitmaps of the screen class, loaded once at start-up.
#include <cstdint>

#include "app/font_bitmap_tables.h"
#include "app/module_path.h"
#include "app/screen_layout.h"

namespace {

struct FontSpec {
  LONG height240, weight240;
  LONG height480, weight480;  // height 0: the 480 class has no such font
};

// Every font is Tahoma; a positive height is the cell height in pixels.
const FontSpec FontSpecs[FontTableSize] = {
    {14, 700, 27, 700}, {12, 700, 24, 700}, {14, 400, 27, 400}, {14, 700, 27, 700},
    {15, 400, 29, 400}, {15, 700, 29, 700}, {15, 900, 29, 900}, {16, 400, 31, 400},
    {16, 700, 31, 700}, {16, 900, 31, 900}, {18, 700, 35, 700}, {18, 900, 35, 900},
    {20, 400, 39, 400}, {20, 700, 39, 700}, {24, 700, 0, 0},    {27, 700, 0, 0},
};

struct BitmapSlot {
  std::int32_t id240;     // resource of the 240 class, 0 when the slot has none
  std::int32_t id480;     // resource of the 480 class, 0 when the slot has none
  const WCHAR* file240;   // or a file beside the program
  const WCHAR* file480;
  std::int32_t reload320;  // 320x320 screen: 0 keeps the 240-class image,
                           // -1 takes the 480-class file, else this resource
};

const BitmapSlot BitmapSlots[BitmapTableSize] = {
    {1162, 1156, nullptr, nullptr, 0},  // 0
    {1157, 1158, nullptr, nullptr, 0},  // 1
    {1159, 1160, nullptr, nullptr, 0},  // 2
    {1163, 1161, nullptr, nullptr, 0},  // 3
    {1165, 1164, nullptr, nullptr, 0},  // 4
    {1168, 1169, nullptr, nullptr, 0},  // 5
    {1172, 1173, nullptr, nullptr, 0},  // 6
    {1176, 1177, nullptr, nullptr, 0},  // 7
    {1180, 1181, nullptr, nullptr, 0},  // 8
    {1166, 1167, nullptr, nullptr, 0},  // 9
    {1170, 1171, nullptr, nullptr, 0},  // 10
    {1174, 1175, nullptr, nullptr, 0},  // 11
    {1178, 1179, nullptr, nullptr, 0},  // 12
    {1182, 1183, nullptr, nullptr, 0},  // 13
    {0, 0, u"Pista1_Down_Q.bmp", u"Pista1_Down_V.bmp", -1},  // 14
    {0, 0, u"Pista1_Left_Q.bmp", u"Pista1_Left_V.bmp", -1},  // 15
    {0, 0, u"Pista1_Right_Q.bmp", u"Pista1_Right_V.bmp", -1},  // 16
    {0, 0, u"Pista1_Up_Q.bmp", u"Pista1_Up_V.bmp", -1},  // 17
    {1191, 1192, nullptr, nullptr, 1192},  // 18
    {0, 0, u"Pista2_Down_Q.bmp", u"Pista2_Down_V.bmp", -1},  // 19
    {0, 0, u"Pista2_Left_Q.bmp", u"Pista2_Left_V.bmp", -1},  // 20
    {0, 0, u"Pista2_Right_Q.bmp", u"Pista2_Right_V.bmp", -1},  // 21
    {0, 0, u"Pista2_Up_Q.bmp", u"Pista2_Up_V.bmp", -1},  // 22
    {1201, 1202, nullptr, nullptr, 1202},  // 23
    {0, 0, u"Pista3_Down_Q.bmp", u"Pista3_Down_V.bmp", -1},  // 24
    {0, 0, u"Pista3_Left_Q.bmp", u"Pista3_Left_V.bmp", -1},  // 25
    {0, 0, u"Pista3_Right_Q.bmp", u"Pista3_Right_V.bmp", -1},  // 26
    {0, 0, u"Pista3_Up_Q.bmp", u"Pista3_Up_V.bmp", -1},  // 27
    {1211, 1212, nullptr, nullptr, 1212},  // 28
    {0, 0, u"Pista4_Down_Q.bmp", u"Pista4_Down_V.bmp", -1},  // 29
    {0, 0, u"Pista4_Left_Q.bmp", u"Pista4_Left_V.bmp", -1},  // 30
    {0, 0, u"Pista4_Right_Q.bmp", u"Pista4_Right_V.bmp", -1},  // 31
    {0, 0, u"Pista4_Up_Q.bmp", u"Pista4_Up_V.bmp", -1},  // 32
    {1221, 1222, nullptr, nullptr, 1222},  // 33
    {1270, 1271, nullptr, nullptr, 1271},  // 34
    {1272, 1273, nullptr, nullptr, 1273},  // 35
    {1274, 1275, nullptr, nullptr, 1275},  // 36
    {1276, 1277, nullptr, nullptr, 1277},  // 37
    {1278, 1279, nullptr, nullptr, 1279},  // 38
    {1280, 1281, nullptr, nullptr, 1281},  // 39
    {1282, 1283, nullptr, nullptr, 1283},  // 40
    {1284, 1285, nullptr, nullptr, 1285},  // 41
    {1286, 1287, nullptr, nullptr, 1287},  // 42
    {1288, 1289, nullptr, nullptr, 1289},  // 43
    {1290, 1291, nullptr, nullptr, 1291},  // 44
    {1292, 1293, nullptr, nullptr, 1293},  // 45
    {1438, 1437, nullptr, nullptr, 1437},  // 46
    {1322, 1323, nullptr, nullptr, 1323},  // 47
    {1324, 1325, nullptr, nullptr, 1325},  // 48
    {1326, 1327, nullptr, nullptr, 1327},  // 49
    {1328, 1329, nullptr, nullptr, 1329},  // 50
    {1330, 1331, nullptr, nullptr, 1331},  // 51
    {1332, 1333, nullptr, nullptr, 1333},  // 52
    {1334, 1335, nullptr, nullptr, 1335},  // 53
    {1336, 1337, nullptr, nullptr, 1337},  // 54
    {1338, 1339, nullptr, nullptr, 1339},  // 55
    {1340, 1341, nullptr, nullptr, 1341},  // 56
    {1445, 1446, nullptr, nullptr, 1446},  // 57
    {1447, 1448, nullptr, nullptr, 1448},  // 58
    {1370, 1371, nullptr, nullptr, 1371},  // 59
    {1372, 1373, nullptr, nullptr, 1373},  // 60
    {1374, 1375, nullptr, nullptr, 1375},  // 61
    {1376, 1377, nullptr, nullptr, 1377},  // 62
    {1378, 1379, nullptr, nullptr, 1379},  // 63
    {1380, 1381, nullptr, nullptr, 1381},  // 64
    {1382, 1383, nullptr, nullptr, 1383},  // 65
    {1384, 1385, nullptr, nullptr, 1385},  // 66
    {1386, 1387, nullptr, nullptr, 1387},  // 67
    {1388, 1389, nullptr, nullptr, 1389},  // 68
    {1456, 1457, nullptr, nullptr, 1457},  // 69
    {1458, 1459, nullptr, nullptr, 1459},  // 70
    {1462, 1460, nullptr, nullptr, 1460},  // 71
    {1461, 1455, nullptr, nullptr, 1455},  // 72
    {1226, 1227, nullptr, nullptr, 1227},  // 73
    {1228, 1229, nullptr, nullptr, 1229},  // 74
    {1230, 1231, nullptr, nullptr, 1231},  // 75
    {1232, 1233, nullptr, nullptr, 1233},  // 76
    {1234, 1235, nullptr, nullptr, 1235},  // 77
    {1236, 1237, nullptr, nullptr, 1237},  // 78
    {1238, 1239, nullptr, nullptr, 1239},  // 79
    {1240, 1241, nullptr, nullptr, 1241},  // 80
    {1470, 1471, nullptr, nullptr, 1471},  // 81
    {1472, 1473, nullptr, nullptr, 1473},  // 82
    {1474, 1469, nullptr, nullptr, 1469},  // 83
    {1266, 1267, nullptr, nullptr, 1267},  // 84
    {1318, 1319, nullptr, nullptr, 1319},  // 85
    {1366, 1367, nullptr, nullptr, 1367},  // 86
    {1414, 1415, nullptr, nullptr, 1415},  // 87
    {1302, 1303, nullptr, nullptr, 1303},  // 88
    {1304, 1305, nullptr, nullptr, 1305},  // 89
    {1312, 1313, nullptr, nullptr, 1313},  // 90
    {1306, 1307, nullptr, nullptr, 1307},  // 91
    {1314, 1315, nullptr, nullptr, 1315},  // 92
    {1316, 1317, nullptr, nullptr, 1317},  // 93
    {1308, 1309, nullptr, nullptr, 1309},  // 94
    {1310, 1311, nullptr, nullptr, 1311},  // 95
    {1350, 1351, nullptr, nullptr, 1351},  // 96
    {1352, 1353, nullptr, nullptr, 1353},  // 97
    {1360, 1361, nullptr, nullptr, 1361},  // 98
    {1354, 1355, nullptr, nullptr, 1355},  // 99
    {1362, 1363, nullptr, nullptr, 1363},  // 100
    {1364, 1365, nullptr, nullptr, 1365},  // 101
    {1356, 1357, nullptr, nullptr, 1357},  // 102
    {1358, 1359, nullptr, nullptr, 1359},  // 103
    {1398, 1399, nullptr, nullptr, 1399},  // 104
    {1400, 1401, nullptr, nullptr, 1401},  // 105
    {1408, 1409, nullptr, nullptr, 1409},  // 106
    {1402, 1403, nullptr, nullptr, 1403},  // 107
    {1410, 1411, nullptr, nullptr, 1411},  // 108
    {1412, 1413, nullptr, nullptr, 1413},  // 109
    {1404, 1405, nullptr, nullptr, 1405},  // 110
    {1406, 1407, nullptr, nullptr, 1407},  // 111
    {1250, 1251, nullptr, nullptr, 1251},  // 112
    {1252, 1253, nullptr, nullptr, 1253},  // 113
    {1260, 1261, nullptr, nullptr, 1261},  // 114
    {1254, 1255, nullptr, nullptr, 1255},  // 115
    {1262, 1263, nullptr, nullptr, 1263},  // 116
    {1264, 1265, nullptr, nullptr, 1265},  // 117
    {1256, 1257, nullptr, nullptr, 1257},  // 118
    {1258, 1259, nullptr, nullptr, 1259},  // 119
    {0, 0, u"map_Q.bmp", u"map_V.bmp", 0},  // 120
    {1417, 1418, nullptr, nullptr, 0},  // 121
    {1419, 1420, nullptr, nullptr, 0},  // 122
    {1423, 1416, nullptr, nullptr, 0},  // 123
    {1421, 1422, nullptr, nullptr, 0},  // 124
    {0, 0, nullptr, nullptr, 1424},  // 125
    {0, 0, u"map2_1_Q.bmp", u"map2_1_V.bmp", 0},  // 126
    {0, 0, u"map2_2_Q.bmp", u"map2_2_V.bmp", 0},  // 127
    {0, 0, u"map2_3_Q.bmp", u"map2_3_V.bmp", 0},  // 128
    {0, 0, u"map2_4_Q.bmp", u"map2_4_V.bmp", 0},  // 129
    {1434, 1435, nullptr, nullptr, 0},  // 130
    {1436, 1433, nullptr, nullptr, 0},  // 131
    {1442, 1440, nullptr, nullptr, 1440},  // 132
    {1443, 1441, nullptr, nullptr, 1441},  // 133
    {1444, 1439, nullptr, nullptr, 1439},  // 134
    {1450, 1451, nullptr, nullptr, 1451},  // 135
    {1452, 1453, nullptr, nullptr, 1453},  // 136
    {1454, 1449, nullptr, nullptr, 1449},  // 137
    {1464, 1465, nullptr, nullptr, 1465},  // 138
    {1466, 1467, nullptr, nullptr, 1467},  // 139
    {1468, 1463, nullptr, nullptr, 1463},  // 140
    {1476, 1477, nullptr, nullptr, 1477},  // 141
    {1478, 1479, nullptr, nullptr, 1479},  // 142
    {1480, 1475, nullptr, nullptr, 1475},  // 143
    {1482, 1481, nullptr, nullptr, 0},  // 144
    {1146, 1147, nullptr, nullptr, 0},  // 145
    {1140, 1141, nullptr, nullptr, 0},  // 146
    {1142, 1143, nullptr, nullptr, 0},  // 147
    {1144, 1145, nullptr, nullptr, 0},  // 148
    {1148, 1139, nullptr, nullptr, 0},  // 149
    {1484, 1485, nullptr, nullptr, 0},  // 150
    {1486, 1487, nullptr, nullptr, 0},  // 151
    {1488, 1489, nullptr, nullptr, 0},  // 152
    {1490, 1491, nullptr, nullptr, 0},  // 153
    {1492, 1483, nullptr, nullptr, 0},  // 154
    {1494, 1495, nullptr, nullptr, 0},  // 155
    {1496, 1497, nullptr, nullptr, 0},  // 156
    {1498, 1499, nullptr, nullptr, 0},  // 157
    {1500, 1493, nullptr, nullptr, 0},  // 158
    {768, 765, nullptr, nullptr, 0},  // 159
    {766, 767, nullptr, nullptr, 0},  // 160
    {368, 386, nullptr, nullptr, 0},  // 161
    {255, 265, nullptr, nullptr, 0},  // 162
    {256, 266, nullptr, nullptr, 0},  // 163
    {257, 267, nullptr, nullptr, 0},  // 164
    {258, 268, nullptr, nullptr, 0},  // 165
    {165, 164, nullptr, nullptr, 0},  // 166
    {716, 715, nullptr, nullptr, 0},  // 167
    {162, 163, nullptr, nullptr, 0},  // 168
    {762, 761, nullptr, nullptr, 0},  // 169
    {702, 701, nullptr, nullptr, 701},  // 170
    {764, 763, nullptr, nullptr, 0},  // 171
    {375, 385, nullptr, nullptr, 0},  // 172
    {275, 280, nullptr, nullptr, 0},  // 173
    {276, 281, nullptr, nullptr, 0},  // 174
    {277, 282, nullptr, nullptr, 0},  // 175
    {278, 283, nullptr, nullptr, 0},  // 176
    {279, 284, nullptr, nullptr, 0},  // 177
    {260, 269, nullptr, nullptr, 0},  // 178
    {261, 270, nullptr, nullptr, 0},  // 179
    {262, 271, nullptr, nullptr, 0},  // 180
    {263, 272, nullptr, nullptr, 0},  // 181
    {264, 273, nullptr, nullptr, 0},  // 182
    {259, 274, nullptr, nullptr, 0},  // 183
    {169, 173, nullptr, nullptr, 0},  // 184
    {167, 171, nullptr, nullptr, 0},  // 185
    {168, 172, nullptr, nullptr, 0},  // 186
    {166, 170, nullptr, nullptr, 0},  // 187
    {820, 821, nullptr, nullptr, 0},  // 188
    {822, 823, nullptr, nullptr, 0},  // 189
    {824, 819, nullptr, nullptr, 0},  // 190
    {986, 985, nullptr, nullptr, 985},  // 191
    {1011, 1012, nullptr, nullptr, 1012},  // 192
    {1009, 1010, nullptr, nullptr, 1010},  // 193
    {1013, 1014, nullptr, nullptr, 1014},  // 194
    {987, 988, nullptr, nullptr, 988},  // 195
    {991, 992, nullptr, nullptr, 992},  // 196
    {993, 994, nullptr, nullptr, 994},  // 197
    {989, 990, nullptr, nullptr, 990},  // 198
    {995, 996, nullptr, nullptr, 996},  // 199
    {997, 998, nullptr, nullptr, 998},  // 200
    {999, 1000, nullptr, nullptr, 1000},  // 201
    {1003, 1004, nullptr, nullptr, 1004},  // 202
    {1001, 1002, nullptr, nullptr, 1002},  // 203
    {1007, 1008, nullptr, nullptr, 1008},  // 204
    {1005, 1006, nullptr, nullptr, 1006},  // 205
    {1018, 1015, nullptr, nullptr, 1015},  // 206
    {1017, 1016, nullptr, nullptr, 1016},  // 207
    {1036, 1037, nullptr, nullptr, 1037},  // 208
    {1032, 1033, nullptr, nullptr, 1033},  // 209
    {1028, 1029, nullptr, nullptr, 1029},  // 210
    {1024, 1025, nullptr, nullptr, 1025},  // 211
    {1020, 1021, nullptr, nullptr, 1021},  // 212
    {1038, 1019, nullptr, nullptr, 1019},  // 213
    {1034, 1035, nullptr, nullptr, 1035},  // 214
    {1030, 1031, nullptr, nullptr, 1031},  // 215
    {1026, 1027, nullptr, nullptr, 1027},  // 216
    {1022, 1023, nullptr, nullptr, 1023},  // 217
    {1048, 1039, nullptr, nullptr, 1039},  // 218
    {1046, 1047, nullptr, nullptr, 1047},  // 219
    {1044, 1045, nullptr, nullptr, 1045},  // 220
    {1042, 1043, nullptr, nullptr, 1043},  // 221
    {1040, 1041, nullptr, nullptr, 1041},  // 222
    {1092, 1087, nullptr, nullptr, 0},  // 223
    {1090, 1091, nullptr, nullptr, 0},  // 224
    {1088, 1089, nullptr, nullptr, 0},  // 225
    {1094, 1093, nullptr, nullptr, 1093},  // 226
    {1105, 1106, nullptr, nullptr, 1106},  // 227
    {1107, 1108, nullptr, nullptr, 1108},  // 228
    {1109, 1110, nullptr, nullptr, 1110},  // 229
    {1111, 1112, nullptr, nullptr, 1112},  // 230
    {1113, 1114, nullptr, nullptr, 1114},  // 231
    {1119, 1120, nullptr, nullptr, 1120},  // 232
    {700, 699, nullptr, nullptr, 699},  // 233
    {698, 697, nullptr, nullptr, 697},  // 234
    {1115, 1116, nullptr, nullptr, 1116},  // 235
    {1123, 1124, nullptr, nullptr, 0},  // 236
    {1125, 1126, nullptr, nullptr, 0},  // 237
    {1127, 1128, nullptr, nullptr, 1128},  // 238
    {1130, 1129, nullptr, nullptr, 1129},  // 239
    {1131, 1132, nullptr, nullptr, 0},  // 240
    {1138, 0, nullptr, nullptr, 0},  // 241
};

// The 240-class screens, where the menus and the field are drawn at base size.
bool UsesSmallImages(std::int32_t mode) { return mode == 1 || mode == 2 || mode == 5 || mode == 7; }
bool UsesLargeImages(std::int32_t mode) { return mode == 3 || mode == 4 || mode == 6; }

HBITMAP LoadFileBitmap(const WCHAR* fileName) {
  BuildModuleFilePath(fileName);
  return SHLoadDIBitmap(FilePathBuffer);
}

HBITMAP LoadResourceBitmap(std::int32_t id) { return LoadBitmapW(AppInstance, MAKEINTRESOURCEW(id)); }

}  // namespace

void LoadFontsAndBitmaps() {
  const bool small = UsesSmallImages(ScreenMode);
  const bool large = UsesLargeImages(ScreenMode);

  // 1. Fonts of the class.
  for (int slot = 0; slot < FontTableSize && (small || large); ++slot) {
    const LONG height = small ? FontSpecs[slot].height240 : FontSpecs[slot].height480;
    const LONG weight = small ? FontSpecs[slot].weight240 : FontSpecs[slot].weight480;
    if (height == 0) continue;
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    const char16_t face[] = u"Tahoma";
    for (int i = 0; face[i] != 0; ++i) font.lfFaceName[i] = face[i];
    FontTable[slot] = CreateFontIndirectW(&font);
  }
  // 2. Bitmaps of the class, from the files beside the program and from the resources.
  for (int slot = 0; slot < BitmapTableSize && (small || large); ++slot) {
    const BitmapSlot& s = BitmapSlots[slot];
    if (s.file240 != nullptr) {
      BitmapTable[slot] = LoadFileBitmap(small ? s.file240 : s.file480);
    } else {
      const std::int32_t id = small ? s.id240 : s.id480;
      if (id != 0) BitmapTable[slot] = LoadResourceBitmap(id);
    }
  }

  // 3. The 320x320 screen draws the field at double size: its pictures are
  //    taken from the 480 class, and the map gets its square frame.
  if (ScreenMode == Display320x320) {
    for (int slot = 0; slot < BitmapTableSize; ++slot) {
      const BitmapSlot& s = BitmapSlots[slot];
      if (s.reload320 == -1) BitmapTable[slot] = LoadFileBitmap(s.file480);
      else if (s.reload320 > 0) BitmapTable[slot] = LoadResourceBitmap(s.reload320);
    }
  }}
