// Bitmap files are outside input: well-formed ones of every depth decode to
// the right pixels, malformed ones give no picture and never read past the data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi_internal.h"
#include "platform/resources.h"
#include "platform/win32.h"
#include "tests/support/art_manifest.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of v little-endian, low byte first, at b[at] and b[at+1]. The caller must
// have sized b so that both bytes exist.
void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
// Writes v little-endian: byte i gets bits 8i to 8i+7. For example, 40 is written as 28 00 00 00.
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP with a 40-byte header; `rows` are the file's rows in file order.
Bytes MakeBmp(int width, int height, int bpp, std::uint32_t compression, const std::vector<std::uint32_t>& palette,
              const Bytes& pixelData) {
  // The pixel data starts right after the 14-byte file header, the 40-byte info header and 4 bytes
  // per palette entry. A 4-entry palette gives 14 + 40 + 16 = 70, and the same value goes into the
  // pixel-offset field at byte 10.
  const std::size_t headerEnd = 14 + 40 + palette.size() * 4;
  Bytes b(headerEnd, 0);
  b[0] = 'B';
  b[1] = 'M';
  // The total file size sits at byte 2. The decoder is fed the vector's real size, so this field
  // only has to be plausible.
  Put32(b, 2, static_cast<std::uint32_t>(headerEnd + pixelData.size()));
  Put32(b, 10, static_cast<std::uint32_t>(headerEnd));
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<std::uint32_t>(width));
  // The height is stored as its two's-complement bits, so -2 becomes 0xFFFFFFFE. A negative height
  // marks the rows as top-down.
  Put32(b, 22, static_cast<std::uint32_t>(height));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<std::uint32_t>(bpp));
  // Compression 0 is uncompressed, 1 is RLE8 and 2 is RLE4, as the tests below use them. The
  // image-size and resolution fields stay zero.
  Put32(b, 30, compression);
  // The colours-used field equals the palette length, so the decoder reads exactly the entries
  // written at byte 54.
  Put32(b, 46, static_cast<std::uint32_t>(palette.size()));
  // Each 0xRRGGBB entry stored little-endian lands in the file as B, G, R, 0, which is the byte
  // order a BMP palette uses.
  for (std::size_t i = 0; i < palette.size(); ++i) Put32(b, 54 + 4 * i, palette[i]);
  b.insert(b.end(), pixelData.begin(), pixelData.end());
  return b;
}

// Returns null when the decoder rejects the bytes, so tests can check the result as a bool.
std::unique_ptr<plat::Surface> Decode(const Bytes& b) { return plat::DecodeBmp(b.data(), b.size()); }

TEST(Bmp, TwentyFourBitBottomUp) {
  // 2x2: file row 0 is the bottom row. Rows padded to 4 bytes.
  Bytes pixels = {0, 0, 255, 0, 255, 0, 0, 0,     // bottom: red, green
                  255, 0, 0, 255, 255, 255, 0, 0};  // top: blue, white
  // At 24 bits each pixel is B, G, R. Two pixels take 6 bytes, padded to 8. The height is
  // positive, so the first file row becomes Row(1): blue (B=255) is read as 0x0000FF in the
  // top-left corner.
  auto s = Decode(MakeBmp(2, 2, 24, 0, {}, pixels));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Row(0)[0], 0x0000FFu);
  EXPECT_EQ(s->Row(0)[1], 0xFFFFFFu);
  EXPECT_EQ(s->Row(1)[0], 0xFF0000u);
  EXPECT_EQ(s->Row(1)[1], 0x00FF00u);
}

TEST(Bmp, TopDownThirtyTwoBit) {
  Bytes pixels = {1, 2, 3, 0, 4, 5, 6, 0};
  // With height -2 the first file row is Row(0). The 32-bit pixel 1,2,3,0 is B=1, G=2, R=3, giving
  // 0x030201; the fourth byte is not part of the colour.
  Bytes b = MakeBmp(1, -2, 32, 0, {}, pixels);
  auto s = Decode(b);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Row(0)[0], 0x030201u);
  EXPECT_EQ(s->Row(1)[0], 0x060504u);
}

TEST(Bmp, PalettedDepths) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // 1 bit: pixels 1,0,1 -> 0b101.....
  auto one = Decode(MakeBmp(3, 1, 1, 0, {0x000000, 0x123456}, {0xA0, 0, 0, 0}));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->Row(0)[0], 0x123456u);
  EXPECT_EQ(one->Row(0)[1], 0u);
  EXPECT_EQ(one->Row(0)[2], 0x123456u);
  // 4 bit: pixels 3, 1.
  auto four = Decode(MakeBmp(2, 1, 4, 0, palette, {0x31, 0, 0, 0}));
  ASSERT_TRUE(four);
  EXPECT_EQ(four->Row(0)[0], 0x0000FFu);
  EXPECT_EQ(four->Row(0)[1], 0xFF0000u);
  // 8 bit.
  auto eight = Decode(MakeBmp(2, 1, 8, 0, palette, {2, 3, 0, 0}));
  ASSERT_TRUE(eight);
  EXPECT_EQ(eight->Row(0)[0], 0x00FF00u);
  EXPECT_EQ(eight->Row(0)[1], 0x0000FFu);
}

TEST(Bmp, RunLengthEncoded) {
  const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // RLE8, 4x2: bottom row: run of 4 x index 1; top row: absolute 3 pixels 2,3,2 then end of bitmap.
  Bytes rle8 = {4, 1, 0, 0, 0, 3, 2, 3, 2, 0, 0, 1};
  auto s = Decode(MakeBmp(4, 2, 8, 1, palette, rle8));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Row(1)[0], 0xFF0000u);
  EXPECT_EQ(s->Row(1)[3], 0xFF0000u);
  EXPECT_EQ(s->Row(0)[0], 0x00FF00u);
  EXPECT_EQ(s->Row(0)[1], 0x0000FFu);
  // Row(0) is the file's second line, which the absolute run fills only up to column 2.
  EXPECT_EQ(s->Row(0)[3], 0u) << "pixels no run reached stay black";
  // RLE4: run of 3 alternating 1,2.
  Bytes rle4 = {3, 0x12, 0, 1};
  auto f = Decode(MakeBmp(3, 1, 4, 2, palette, rle4));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Row(0)[0], 0xFF0000u);
  EXPECT_EQ(f->Row(0)[1], 0x00FF00u);
  EXPECT_EQ(f->Row(0)[2], 0xFF0000u);
}

TEST(Bmp, SixteenBitFiveFiveFive) {
  // 0x7C00 is full red; padded row.
  auto s = Decode(MakeBmp(1, 1, 16, 0, {}, {0x00, 0x7C, 0, 0}));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->Row(0)[0], 0xFF0000u);
}

TEST(Bmp, MalformedFilesGiveNoPicture) {
  // The base file must decode, so each case below fails because of its one change alone.
  const Bytes good = MakeBmp(2, 2, 24, 0, {}, Bytes(16, 0x7F));
  ASSERT_TRUE(Decode(good));
  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"not a bitmap", Bytes{'P', 'N', 'G', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                        18, 19, 20, 21, 22, 23, 24, 25, 26}});
  // 30 bytes end inside the info header, which runs to byte 54.
  cases.push_back({"truncated header", Bytes(good.begin(), good.begin() + 30)});
  // The file is one byte short of the 16 pixel bytes that two padded 6-byte rows need.
  cases.push_back({"truncated pixels", Bytes(good.begin(), good.end() - 1)});
  Bytes b = good;
  Put32(b, 10, 100000);
  cases.push_back({"pixel offset past the end", b});
  b = good;
  Put32(b, 18, 0x7FFFFFFF);
  cases.push_back({"absurd width", b});
  b = good;
  // As a signed 32-bit value this is the most negative int, whose negation does not fit in an int.
  Put32(b, 22, 0x80000000u);
  cases.push_back({"absurd height", b});
  b = good;
  Put32(b, 18, 0);
  cases.push_back({"zero width", b});
  b = good;
  // 7 is none of the depths decoded above: 1, 4, 8, 16, 24 or 32.
  Put16(b, 28, 7);
  cases.push_back({"unknown depth", b});
  b = good;
  // The info-header size field at byte 14 now claims far more bytes than the file holds.
  Put32(b, 14, 0xFFFFFF);
  cases.push_back({"header larger than the file", b});
  b = MakeBmp(2, 1, 8, 0, std::vector<std::uint32_t>(2, 0), {0, 1, 0, 0});
  // The colours-used field now claims 100000 palette entries.
  Put32(b, 46, 100000);
  cases.push_back({"palette larger than the file", b});
  b = good;
  Put32(b, 30, 9);
  cases.push_back({"unknown compression", b});
  // An RLE8 stream with a negative (top-down) height must be rejected.
  b = MakeBmp(4, -2, 8, 1, std::vector<std::uint32_t>(4, 0), {4, 1, 0, 1});
  cases.push_back({"run-length top-down", b});
  // Every case must give no surface; the message names the case that did not.
  for (const Case& k : cases) EXPECT_FALSE(Decode(k.bytes)) << k.what;
}

TEST(Bmp, RandomDamageNeverCrashes) {
  // The base stream combines a run, an end of line, an absolute run with its pad byte, a 0,2 delta
  // escape and an end of bitmap, so damage hits every code path.
  const Bytes good = MakeBmp(7, 5, 8, 1, std::vector<std::uint32_t>(256, 0x102030), {7, 3, 0, 0, 0, 5, 1, 2, 3, 4, 5, 0,
                                                                                     0, 2, 3, 4, 0, 1});
  // The seed is fixed, so the same damaged files are produced on every run and any failure
  // repeats.
  std::mt19937 random(1234);
  for (int i = 0; i < 3000; ++i) {
    Bytes b = good;
    int flips = 1 + static_cast<int>(random() % 8);
    for (int k = 0; k < flips; ++k) b[random() % b.size()] = static_cast<std::uint8_t>(random());
    // One time in four the damaged copy is also cut to a random shorter length, which may be zero.
    if (random() % 4 == 0) b.resize(random() % b.size());
    auto s = Decode(b);
    if (s) {
      // A damaged file may decode or not. Any surface returned must hold exactly width × height
      // pixels.
      EXPECT_EQ(s->pixels.size(), std::size_t(s->width) * s->height);
    }
  }
}

TEST(Bmp, FilesLoadByPathWithEitherSeparator) {
  // The process id in the directory name keeps runs in parallel processes from sharing files.
  const auto dir = std::filesystem::temp_directory_path() / ("tamberlin-bmp-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Bytes good = MakeBmp(3, 2, 24, 0, {}, Bytes(24, 0x40));
  {
    // The block closes the stream, so the file is complete on disk before it is loaded.
    std::ofstream out(dir / "pic.bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
  }
  std::string path = (dir / "pic.bmp").string();
  // The path is widened character by character, which holds for ASCII paths.
  std::u16string wide(path.begin(), path.end());
  HBITMAP b = SHLoadDIBitmap(reinterpret_cast<LPCWSTR>(wide.c_str()));
  ASSERT_NE(b, nullptr);
  BITMAP info{};
  GetObjectW(b, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 3);
  EXPECT_EQ(info.bmHeight, 2);
  DeleteObject(b);
  // The same file loaded again through backslash separators must also succeed.
  for (auto& c : wide)
    if (c == u'/') c = u'\\';
  b = SHLoadDIBitmap(wide.c_str());
  EXPECT_NE(b, nullptr);
  DeleteObject(b);
  std::string missing = (dir / "absent.bmp").string();
  // A missing file, a directory and a null path must all give a null handle.
  EXPECT_EQ(SHLoadDIBitmap(std::u16string(missing.begin(), missing.end()).c_str()), nullptr);
  std::string folder = dir.string();
  EXPECT_EQ(SHLoadDIBitmap(std::u16string(folder.begin(), folder.end()).c_str()), nullptr);
  EXPECT_EQ(SHLoadDIBitmap(nullptr), nullptr);
  EXPECT_EQ(LoadBitmapW(nullptr, MAKEINTRESOURCEW(1)), nullptr) << "no such resource";
  std::filesystem::remove_all(dir);
}

// Loading only checks a picture; its pixels are decoded when first drawn, or
// ahead of that while the program waits, and are the same either way. The
// files' large pictures wait for their first use: screens not seen cost no
// memory.
TEST(Bmp, PicturesDecodeWhenFirstUsedOrAhead) {
  // Drains whatever earlier tests left queued. The function returns true while it decoded a
  // picture, so the checks below start with an empty queue.
  while (plat::DecodeWaitingBitmap()) {
  }
  const auto dir = std::filesystem::temp_directory_path() / ("tamberlin-bmp-later-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Bytes pixels = {0, 0, 255, 0, 255, 0, 0, 0,     // bottom: red, green
                        255, 0, 0, 255, 255, 255, 0, 0};  // top: blue, white
  const Bytes file = MakeBmp(2, 2, 24, 0, {}, pixels);
  const std::string path = (dir / "pic.bmp").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                              static_cast<std::streamsize>(file.size()));
  const std::u16string wide(path.begin(), path.end());
  HBITMAP ahead = SHLoadDIBitmap(wide.c_str());
  HBITMAP onUse = SHLoadDIBitmap(wide.c_str());
  // Three handles to one file: two for the two ways of decoding, and one deleted unused.
  HBITMAP deleted = SHLoadDIBitmap(wide.c_str());
  ASSERT_TRUE(ahead && onUse && deleted);
  BITMAP info{};
  // GetObjectW returns the number of bytes it filled. The size comes from the headers alone.
  ASSERT_EQ(GetObjectW(onUse, sizeof info, &info), static_cast<int>(sizeof info));
  EXPECT_EQ(info.bmWidth, 2) << "the size is known before the pixels";
  EXPECT_EQ(info.bmHeight, 2);
  EXPECT_TRUE(DeleteObject(deleted));
  // Deleting the unused picture must not leave it queued, and pictures loaded from a file never
  // enter the queue.
  EXPECT_FALSE(plat::DecodeWaitingBitmap()) << "a file's picture waits for its first use";
  int decodedAhead = 0;
  // Registers a 1x1 picture whose pixels come from the function later. The queue runs that
  // function on its next decode step.
  HBITMAP resource = plat::AdoptLaterSurface(1, 1, [&] {
    ++decodedAhead;
    return plat::Surface(1, 1, 0x123456u);
  });
  EXPECT_TRUE(plat::DecodeWaitingBitmap()) << "other pictures are decoded ahead";
  // The counter shows the queued function ran exactly once.
  EXPECT_EQ(decodedAhead, 1);
  DeleteObject(resource);

  HDC screen = CreateCompatibleDC(nullptr);
  // The 4x2 target takes the two 2x2 pictures side by side, at columns 0 and 2.
  HBITMAP target = CreateCompatibleBitmap(screen, 4, 2);
  SelectObject(screen, target);
  HDC source = CreateCompatibleDC(nullptr);
  SelectObject(source, ahead);
  BitBlt(screen, 0, 0, 2, 2, source, 0, 0, SRCCOPY);
  SelectObject(source, onUse);
  BitBlt(screen, 2, 0, 2, 2, source, 0, 0, SRCCOPY);
  const plat::Surface& out = plat::AsBitmap(target)->surface;
  // Both halves must match the file: blue and white on the top row, red and green below, just as
  // in the bottom-up test.
  for (int x0 : {0, 2}) {
    EXPECT_EQ(out.Row(0)[x0], 0x0000FFu);
    EXPECT_EQ(out.Row(0)[x0 + 1], 0xFFFFFFu);
    EXPECT_EQ(out.Row(1)[x0], 0xFF0000u);
    EXPECT_EQ(out.Row(1)[x0 + 1], 0x00FF00u);
  }
  // Drawing decoded both file pictures, so nothing is left waiting.
  EXPECT_FALSE(plat::DecodeWaitingBitmap()) << "one was used, one deleted: none waits";
  DeleteDC(source);
  DeleteDC(screen);
  DeleteObject(ahead);
  DeleteObject(onUse);
  DeleteObject(target);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// The pixel at (0, 0) of a 2x2 picture once it is drawn.
std::uint32_t FirstPixelWhenDrawn(HBITMAP picture) {
  HDC source = CreateCompatibleDC(nullptr);
  HDC screen = CreateCompatibleDC(nullptr);
  // A fresh 2x2 target per call, so no earlier draw shows through.
  HBITMAP target = CreateCompatibleBitmap(screen, 2, 2);
  SelectObject(screen, target);
  SelectObject(source, picture);
  BitBlt(screen, 0, 0, 2, 2, source, 0, 0, SRCCOPY);
  // The pixel is copied out before the target is deleted, since the surface belongs to the target.
  const std::uint32_t pixel = plat::AsBitmap(target)->surface.Row(0)[0];
  DeleteDC(source);
  DeleteDC(screen);
  DeleteObject(target);
  return pixel;
}

}  // namespace

// Loading a file reads its headers only: its pixels are read when first
// needed, and a file that no longer holds the same picture then draws black
// at the size it was loaded with.
TEST(Bmp, FilePixelsAreReadOnFirstUse) {
  const auto dir = std::filesystem::temp_directory_path() / ("tamberlin-bmp-read-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "pic.bmp").string();
  auto write = [&](const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  // The file is bottom-up, so the second 8-byte group is the top row. Bytes 255,0,0 there are
  // blue; in redTopLeft, 0,0,255 is red.
  const Bytes blueTopLeft = MakeBmp(2, 2, 24, 0, {}, {0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0});
  const Bytes redTopLeft = MakeBmp(2, 2, 24, 0, {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0});
  const Bytes wider = MakeBmp(3, 2, 24, 0, {}, Bytes(16, 255));
  struct Case {
    const char* what;
    Bytes replacement;  // written after the load, before the first use
    std::uint32_t drawn;
  };
  // A same-size replacement draws its new pixels. A file cut inside its headers, or one of another
  // size, draws black.
  const Case cases[] = {
      {"the same size, new pixels", redTopLeft, 0xFF0000u},
      {"cut short", Bytes(blueTopLeft.begin(), blueTopLeft.begin() + 40), 0u},
      {"another size", wider, 0u},
  };
  for (const Case& c : cases) {
    // The original is rewritten on each pass, so every load sees the 2x2 blue picture.
    write(blueTopLeft);
    HBITMAP picture = SHLoadDIBitmap(std::u16string(path.begin(), path.end()).c_str());
    ASSERT_NE(picture, nullptr) << c.what;
    // The replacement is written between the load and the first draw.
    write(c.replacement);
    EXPECT_EQ(FirstPixelWhenDrawn(picture), c.drawn) << c.what;
    BITMAP info{};
    ASSERT_EQ(GetObjectW(picture, sizeof info, &info), static_cast<int>(sizeof info));
    // The width stays the loaded 2 whatever the file now holds.
    EXPECT_EQ(info.bmWidth, 2) << c.what;
    DeleteObject(picture);
  }
  std::filesystem::remove_all(dir);
}

namespace {

// The program keeps a copy of each picture's headers and palette with the
// others, so loading the pictures touches none of their pixels; the copy is
// the picture's own first bytes and the picture loads at its size from it.
TEST(Bmp, PicturesInTheProgramKeepTheirHeadersApartFromTheirPixels) {
  // 14 file header + 124 (the largest info header) + 12 (three colour masks) + 1024 (256 palette
  // entries) = 1174 bytes.
  constexpr std::size_t kHeadBytes = 14 + 124 + 12 + 256 * 4;  // every header a picture may have, a full palette
  int pictures = 0;
  for (const test::ArtEntry& e : test::ReadArtManifest()) {
    // Only entries under "res:bitmap/" are picture resources, and their name is the numeric id.
    if (e.path.rfind("res:bitmap/", 0) != 0) continue;
    ++pictures;
    const int id = std::stoi(e.name);
    const auto whole = plat::FindResource(plat::ResourceType::Bitmap, id);
    const auto head = plat::FindResourceHead(plat::ResourceType::Bitmap, id);
    ASSERT_FALSE(whole.empty()) << e.name;
    // The head holds the first kHeadBytes of the resource, or all of it when the resource is
    // shorter.
    EXPECT_EQ(head.size(), std::min(whole.size(), kHeadBytes)) << e.name;
    // The two byte ranges must not overlap: the head ends before the whole begins, or starts after
    // it ends.
    EXPECT_TRUE(head.data() + head.size() <= whole.data() || whole.data() + whole.size() <= head.data())
        << e.name << ": the copy lies apart";
    EXPECT_TRUE(std::equal(head.begin(), head.end(), whole.begin())) << e.name;
    // A null instance loads from the program's own resources. The size must match the one the
    // manifest lists.
    HBITMAP picture = LoadBitmapW(nullptr, MAKEINTRESOURCEW(id));
    BITMAP info{};
    ASSERT_NE(picture, nullptr) << e.name;
    GetObjectW(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, e.width) << e.name;
    EXPECT_EQ(info.bmHeight, e.height) << e.name;
    DeleteObject(picture);
  }
  // A lower bound, so the loop cannot pass by finding no pictures.
  EXPECT_GT(pictures, 100) << "the manifest lists the program's pictures";
  // Other resources have no copy: the whole resource, or nothing.
  const auto wave = plat::FindResource(plat::ResourceType::Wave, 2000);
  ASSERT_FALSE(wave.empty());
  // For non-bitmap types the head is the same span as the whole resource.
  EXPECT_EQ(plat::FindResourceHead(plat::ResourceType::Wave, 2000).data(), wave.data());
  EXPECT_EQ(plat::FindResourceHead(plat::ResourceType::Wave, 2000).size(), wave.size());
  // A bitmap id that does not exist gives an empty head.
  EXPECT_TRUE(plat::FindResourceHead(plat::ResourceType::Bitmap, 1).empty());
}

}  // namespace
