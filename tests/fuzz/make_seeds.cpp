// Makes the fuzzers' seed corpora from the game's own sounds and music and
// from stored records the game writes:
//   tamberlin-fuzz-seeds OUTDIR WAVEDIR OGG...
// OUTDIR/wave holds the sound effects whole; OUTDIR/ogg the first pages of
// each track (enough for the headers and the first audio), behind the ogg
// fuzzer's mode byte; OUTDIR/records inputs of the stored-records fuzzer.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver/stored_records.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The first pages of a track kept in its seed, and the ogg fuzzer's mode
// bits (1: make the checksums right after mutation, 2: loop).
constexpr std::size_t OggSeedBytes = 24 * 1024;
constexpr std::uint8_t FixChecksums = 1;
constexpr std::uint8_t Loop = 2;

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The whole pages that fit in `most` bytes (at least the first page).
std::size_t FirstPages(const Bytes& b, std::size_t most) {
  std::size_t at = 0;
  while (at + 27 <= b.size() && std::memcmp(b.data() + at, "OggS", 4) == 0) {
    const std::size_t segments = b[at + 26];
    if (at + 27 + segments > b.size()) break;
    std::size_t size = 27 + segments;
    for (std::size_t s = 0; s < segments; ++s) size += b[at + 27 + s];
    if (at + size > b.size() || (at > 0 && at + size > most)) break;
    at += size;
  }
  return at;
}

template <typename Record>
void Append(Bytes& out, const Record& record) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(&record);
  out.insert(out.end(), p, p + sizeof record);
}

// A records input: the four header bytes, then the values.
Bytes RecordsInput(const std::uint8_t header[4], const GameStatusRecord& status) {
  Bytes out(header, header + 4);
  const HighScoreTable table{};
  Append(out, table);
  Append(out, status);
  Append(out, table);
  Append(out, table);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tamberlin-fuzz-seeds OUTDIR WAVEDIR OGG...\n");
    return 2;
  }
  const fs::path out = argv[1];
  bool ok = true;
  for (const char* corpus : {"wave", "ogg", "records"}) fs::create_directories(out / corpus);

  for (const auto& entry : fs::directory_iterator(argv[2]))
    if (entry.path().extension() == ".wav") ok = WriteAll(out / "wave" / entry.path().filename(), ReadAll(entry.path())) && ok;

  for (int i = 3; i < argc; ++i) {
    const Bytes track = ReadAll(argv[i]);
    const std::size_t kept = FirstPages(track, OggSeedBytes);
    if (kept == 0) {
      std::fprintf(stderr, "tamberlin-fuzz-seeds: %s is not an Ogg stream\n", argv[i]);
      ok = false;
      continue;
    }
    for (std::uint8_t mode : {FixChecksums, std::uint8_t(FixChecksums | Loop)}) {
      Bytes seed{mode};
      seed.insert(seed.end(), track.begin(), track.begin() + static_cast<std::ptrdiff_t>(kept));
      const std::string name = fs::path(argv[i]).stem().string() + (mode & Loop ? "-loop" : "");
      ok = WriteAll(out / "ogg" / name, seed) && ok;
    }
  }

  GameStatusRecord easy = test::SavedEasyGame();
  GameStatusRecord hard = easy;
  hard.gameMode = ModeHard;
  hard.gameSpeed = SpeedFast;
  GameStatusRecord menu = easy;  // the menu, with the last game's leftovers
  menu.gameMode = ModeNone;
  const std::uint8_t whole[4] = {0, 0, 0, 0}, missing[4] = {255, 255, 255, 255}, shortStatus[4] = {0, 100, 0, 0};
  ok = WriteAll(out / "records" / "saved-easy", RecordsInput(whole, easy)) && ok;
  ok = WriteAll(out / "records" / "saved-hard", RecordsInput(whole, hard)) && ok;
  ok = WriteAll(out / "records" / "menu", RecordsInput(whole, menu)) && ok;
  ok = WriteAll(out / "records" / "short-status", RecordsInput(shortStatus, easy)) && ok;
  ok = WriteAll(out / "records" / "first-run", Bytes(missing, missing + 4)) && ok;
  return ok ? 0 : 1;
}
