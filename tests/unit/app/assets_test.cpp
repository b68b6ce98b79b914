// LoadFontsAndBitmaps: every slot of both tables on every screen mode, with
// the build's real resources and the files beside the program.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

#include "app/bitmap_slots.h"
#include "app/font_bitmap_tables.h"
#include "app/module_path.h"
#include "app/screen_layout.h"
#include "screens/language_combo.h"
#include "tests/support/art_manifest.h"
#include "tests/support/game_assets.h"

namespace {

// Width and height in pixels; {0, 0} means no picture, which Expected turns into the rule that the
// slot must hold no handle.
struct SlotSize {
  int w, h;
};

// The 240-class size of a bitmap slot's picture as the generator drew it
// (its manifest); the 480 class is exactly twice. {0, 0} when it drew none.
SlotSize BaseSize(int slot) {
  // Scans the manifest for this slot's 240-class row and returns the first match; a slot with no
  // 240-class row comes back as {0, 0}.
  for (const test::ArtEntry& e : test::ReadArtManifest())
    if (e.slot == slot && e.cls == 240) return {e.width, e.height};
  return {0, 0};
}

// Slots the 320x320 screen takes from the 480 class: the field, its frame
// and everything drawn on or beside it.
bool TakenAtDoubleSizeOn320(int slot) {
  // The ranges are inclusive; a slot between them, such as 120 or 124, keeps its 240-class size on
  // mode 7.
  if (slot >= 14 && slot <= 119) return true;   // scenery, objects, rocks, walls
  if (slot >= 132 && slot <= 143) return true;  // landmarks
  if (slot == 170) return true;                 // result box
  if (slot >= 191 && slot <= 222) return true;  // status strip, items, dots, letters, multipliers
  if (slot >= 226 && slot <= 235) return true;  // snake sheet, 11x23, bonus items, banners
  return slot == 238 || slot == 239;
}

// Expected tmHeight for one font slot in each class.
struct FontHeight {
  int h240, h480;  // 0: not created in that class
};
// Indexed like FontTable; the 480 value is not simply double the 240 one (14 gives 27), and the
// last two slots have no 480 font, so large-class modes must leave them null.
constexpr FontHeight kFontHeights[FontTableSize] = {
    {14, 27}, {12, 24}, {14, 27}, {14, 27}, {15, 29}, {15, 29}, {15, 29}, {16, 31},
    {16, 31}, {16, 31}, {18, 35}, {18, 35}, {20, 39}, {20, 39}, {24, 0},  {27, 0},
};

// Every other mode the suite runs (1, 2, 5 and 7) takes the 240 class, with mode 7 doubling some
// slots.
bool IsLargeClass(int mode) { return mode == 3 || mode == 4 || mode == 6; }

// Widens each byte to one UTF-16 unit, so only ASCII paths convert faithfully.
std::u16string Utf16(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The buffer is zeroed first so the copied units stay terminated; the assertion keeps the folder
// shorter than MaxPathLength - 1 units and, when it fails, returns from this helper before
// anything is copied.
void SetModuleDirectory(const std::u16string& dir) {
  std::fill(std::begin(ModuleDirectory), std::end(ModuleDirectory), 0);
  ASSERT_LT(dir.size(), std::size_t{MaxPathLength - 1});
  std::copy(dir.begin(), dir.end(), ModuleDirectory);
}

// The build's bin folder as GetModuleFileNameW would give it: Windows-style
// separators and the trailing separator kept.
std::u16string BinFolder(bool backslashes) {
  // The build supplies this folder; the separator is appended before the loop so it is turned into
  // a backslash too.
  std::string dir = TAMBERLIN_BIN_DIR;
  dir += '/';
  if (backslashes)
    for (char& c : dir)
      if (c == '/') c = '\\';
  return Utf16(dir);
}

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Clear(); }
  void TearDown() override { Clear(); }
  static void Clear() { test::ForgetGameAssets(); }
  // Sets the global mode, clears AppInstance and points the module directory at the bin folder
  // before loading, then resets the language combo record, so every test that loads through here
  // also goes through that reset.
  static void Load(int mode, bool backslashes = true) {
    ScreenMode = mode;
    AppInstance = nullptr;
    SetModuleDirectory(BinFolder(backslashes));
    LoadFontsAndBitmaps();
    ResetLanguageCombo();
  }
  // A null handle and a handle GetObjectW cannot describe both read as {0, 0}, the same as an
  // empty slot.
  static SlotSize SizeOf(HBITMAP bitmap) {
    BITMAP bm{};
    if (!bitmap || GetObjectW(bitmap, sizeof(BITMAP), &bm) == 0) return {0, 0};
    return {bm.bmWidth, bm.bmHeight};
  }
};

// Trace: a w x h picture gives 2w x 2h on modes 3, 4 and 6; on mode 7 it gives 2w x 2h only when
// TakenAtDoubleSizeOn320 picks the slot, else w x h. Slot 125 exists only on mode 7, at w x h, and
// slot 241 is empty in the large class.
SlotSize Expected(int mode, int slot) {
  const SlotSize base = BaseSize(slot);
  if (IsLargeClass(mode)) {
    if (slot == 125 || slot == 241) return {0, 0};
    return {base.w * 2, base.h * 2};
  }
  if (slot == 125) return mode == 7 ? base : SlotSize{0, 0};
  if (mode == 7 && TakenAtDoubleSizeOn320(slot)) return {base.w * 2, base.h * 2};
  return base;
}

class AssetsPerMode : public AssetsTest, public ::testing::WithParamInterface<int> {};

TEST_P(AssetsPerMode, EveryBitmapSlotHasItsClassSize) {
  const int mode = GetParam();
  Load(mode);
  for (int slot = 0; slot < BitmapTableSize; ++slot) {
    const SlotSize want = Expected(mode, slot);
    const SlotSize got = SizeOf(BitmapTable[slot]);
    // A zero width demands a null handle, not merely a zero-sized bitmap.
    if (want.w == 0) {
      EXPECT_EQ(BitmapTable[slot], nullptr) << "slot " << slot << " must stay empty on mode " << mode;
    } else {
      EXPECT_EQ(got.w, want.w) << "slot " << slot << " on mode " << mode;
      EXPECT_EQ(got.h, want.h) << "slot " << slot << " on mode " << mode;
    }
  }
}

TEST_P(AssetsPerMode, FontsHaveTheTableCellHeights) {
  const int mode = GetParam();
  Load(mode);
  // A memory DC is enough for GetTextMetricsW; each font is selected only for its measurement and
  // the previous object is put back before the next slot.
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  for (int slot = 0; slot < FontTableSize; ++slot) {
    const int want = IsLargeClass(mode) ? kFontHeights[slot].h480 : kFontHeights[slot].h240;
    if (want == 0) {
      EXPECT_EQ(FontTable[slot], nullptr) << "font slot " << slot << " on mode " << mode;
      continue;
    }
    ASSERT_NE(FontTable[slot], nullptr) << "font slot " << slot << " on mode " << mode;
    HGDIOBJ old = SelectObject(dc, FontTable[slot]);
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(dc, &tm));
    EXPECT_EQ(tm.tmHeight, want) << "font slot " << slot << " on mode " << mode;
    SelectObject(dc, old);
  }
  DeleteDC(dc);
}

// Mode 8 lies outside this list and is covered by UnsupportedModeCreatesNothingButResetsTheCombo.
INSTANTIATE_TEST_SUITE_P(AllModes, AssetsPerMode, ::testing::Values(1, 2, 3, 4, 5, 6, 7));

TEST_F(AssetsTest, MenusStay240ClassOn320ButTheFieldIsDoubled) {
  Load(7);
  EXPECT_EQ(SizeOf(BitmapTable[SlotMenuButtons]).w, 84);      // EASY button 1165
  EXPECT_EQ(SizeOf(BitmapTable[SlotSnakeSheet]).w, 160);   // snake sheet 1093
  EXPECT_EQ(SizeOf(BitmapTable[SlotSnakeSheet]).h, 560);
  EXPECT_EQ(SizeOf(BitmapTable[AreaScenerySlot(1, SceneryGround)]).w, 288);    // forest ground 1192
  EXPECT_EQ(SizeOf(BitmapTable[AreaScenerySlot(1, SceneryGround)]).h, 256);
  EXPECT_EQ(SizeOf(BitmapTable[SlotAreaMapSquare]).w, 320);   // the map's square frame 1424
  EXPECT_EQ(SizeOf(BitmapTable[SlotAreaMap]).w, 240);   // map_Q.bmp kept
  EXPECT_EQ(SizeOf(BitmapTable[AreaScenerySlot(1, SceneryStripLeft)]).h, 480);    // Pista1_Left_V.bmp
}

// Clear empties the tables between the loads, so the mode 1 size cannot come from the mode 3
// handle; 168 x 38 against 84 x 19 shows this slot's large picture is exactly twice the small one.
TEST_F(AssetsTest, ButtonSlotHoldsTheClassResource) {
  Load(3);
  EXPECT_EQ(SizeOf(BitmapTable[SlotMenuButtons]).w, 168);
  EXPECT_EQ(SizeOf(BitmapTable[SlotMenuButtons]).h, 38);
  Clear();
  Load(1);
  EXPECT_EQ(SizeOf(BitmapTable[SlotMenuButtons]).w, 84);
  EXPECT_EQ(SizeOf(BitmapTable[SlotMenuButtons]).h, 19);
}

// Each slot listed is one the no-files test counts as a file, so each shows that a folder with
// forward slashes still opens its files.
TEST_F(AssetsTest, ForwardSlashFolderLoadsTheFilesToo) {
  Load(1, false);
  for (int slot : {14, 15, 120, 126, 129, 32}) EXPECT_NE(BitmapTable[slot], nullptr) << "slot " << slot;
}

TEST_F(AssetsTest, AMissingFileLeavesOnlyItsSlotEmpty) {
  namespace fs = std::filesystem;
  // Any folder left by an earlier run is removed first, so the left-out file cannot come back from
  // it.
  const fs::path dir = fs::path(::testing::TempDir()) / "tamberlin-assets-missing";
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(TAMBERLIN_BIN_DIR)) {
    if (entry.path().extension() == ".bmp" && entry.path().filename() != "Pista2_Left_Q.bmp")
      fs::copy_file(entry.path(), dir / entry.path().filename());
  }
  // Set directly rather than through Load, so only the mode and folder change and the combo reset
  // is not run.
  ScreenMode = 1;
  SetModuleDirectory(Utf16(dir.string() + "/"));
  LoadFontsAndBitmaps();
  EXPECT_EQ(BitmapTable[AreaScenerySlot(2, SceneryStripLeft)], nullptr);
  for (int slot : {14, 15, 16, 17, 19, 21, 22, 120, 126}) EXPECT_NE(BitmapTable[slot], nullptr) << "slot " << slot;
  EXPECT_NE(BitmapTable[AreaScenerySlot(2, SceneryGround)], nullptr);  // the swamp ground is a resource
  fs::remove_all(dir);
}

// Mode 4 is in the large class, where slots 125 and 241 stay empty; both are left out of the two
// counts.
TEST_F(AssetsTest, AFolderWithoutFilesStillLoadsEveryResource) {
  ScreenMode = 4;
  SetModuleDirectory(u"/nonexistent-tamberlin-folder/");
  LoadFontsAndBitmaps();
  int files = 0, resources = 0;
  for (int slot = 0; slot < BitmapTableSize; ++slot) {
    // File slots: 14 to 32 without every fifth one starting at 18 (18, 23, 28), which makes 16,
    // plus 120 and 126 to 129, 21 in all; with the 219 resources and the two empty slots the table
    // has 242.
    const bool isFile = (slot >= 14 && slot <= 32 && (slot - 14) % 5 != 4) || slot == 120 ||
                        (slot >= 126 && slot <= 129);
    if (isFile) {
      EXPECT_EQ(BitmapTable[slot], nullptr) << "slot " << slot;
      ++files;
    } else if (slot != 125 && slot != 241) {
      EXPECT_NE(BitmapTable[slot], nullptr) << "slot " << slot;
      ++resources;
    }
  }
  EXPECT_EQ(files, 21);
  EXPECT_EQ(resources, 219);
}

TEST_F(AssetsTest, UnsupportedModeCreatesNothingButResetsTheCombo) {
  // The record is filled with values a reset must change; mode 8 is not a supported mode, so both
  // tables must stay empty.
  LanguageCombo = {1, 1, 3, 50, 60, 70, 80, 90, 84, 5};
  Load(8);
  for (HFONT f : FontTable) EXPECT_EQ(f, nullptr);
  for (HBITMAP b : BitmapTable) EXPECT_EQ(b, nullptr);
  EXPECT_EQ(LanguageCombo.ready, 0);
  EXPECT_EQ(LanguageCombo.open, 0);
  EXPECT_EQ(LanguageCombo.itemCount, 7);
}

TEST_F(AssetsTest, ResetsTheLanguageComboRecord) {
  // Nonzero position and size show which fields the reset clears.
  LanguageCombo = {1, 1, 3, 135, 116, 40, 50, 140, 84, 5};
  Load(2);
  EXPECT_EQ(LanguageCombo.ready, 0);
  EXPECT_EQ(LanguageCombo.open, 0);
  EXPECT_EQ(LanguageCombo.itemCount, 7);
  EXPECT_EQ(LanguageCombo.x, 0);
  EXPECT_EQ(LanguageCombo.y, 0);
  EXPECT_EQ(LanguageCombo.width, 0);
  EXPECT_EQ(LanguageCombo.selection, 5);  // kept: the first combo draw sets it
}

TEST_F(AssetsTest, FilePathIsTheFolderFollowedByTheName) {
  // FilePathBuffer keeps the last path built, so its content shows which file the load ended on
  // and that the folder is used exactly as given, separators included.
  Load(6, false);
  // The last file of the table is the frozen land's round panel.
  EXPECT_EQ(std::u16string(FilePathBuffer), BinFolder(false) + u"map2_4_V.bmp");
  Clear();
  // The 320x320 screen's reloads end on the frozen land's upper strip.
  Load(7, true);
  EXPECT_EQ(std::u16string(FilePathBuffer), BinFolder(true) + u"Pista4_Up_V.bmp");
}

TEST_F(AssetsTest, AFilePathTooLongForTheBufferIsCutAndTerminated) {
  // Filled with '#' so a terminator missing after the cut would show as trailing characters.
  std::fill(std::begin(FilePathBuffer), std::end(FilePathBuffer), u'#');
  const std::u16string folder(MaxPathLength - 2, u'd');
  SetModuleDirectory(folder);
  BuildModuleFilePath(u"Intro.ogg");
  EXPECT_EQ(std::u16string(FilePathBuffer), folder + u"Intro");
  // A short path built right after the long one must end at its own terminator.
  SetModuleDirectory(u"/games/");
  BuildModuleFilePath(u"Boss.ogg");
  EXPECT_EQ(std::u16string(FilePathBuffer), u"/games/Boss.ogg");
}

TEST_F(AssetsTest, EveryLoadedBitmapIsDistinct) {
  Load(1);
  // The set catches any handle stored in two slots.
  std::set<HBITMAP> seen;
  for (int slot = 0; slot < BitmapTableSize; ++slot) {
    if (BitmapTable[slot]) {
      EXPECT_TRUE(seen.insert(BitmapTable[slot]).second) << "slot " << slot;
    }
  }
}

}  // namespace
