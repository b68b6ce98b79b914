// tamberlin-musicgen OUTDIR
//
// Composes the game's six music tracks and writes them to OUTDIR as Ogg
// Vorbis, 44100 Hz stereo, each a loop of whole bars. The comment header
// carries LOOPSTART/LOOPLENGTH (in samples, the whole file) and BARLENGTH.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tools/musicgen/synth.h"
#include "tools/musicgen/tracks.h"

namespace {

using musicgen::Mix;
using musicgen::Song;

// Owns a stdio handle opened for binary writing. Close nulls f so the destructor skips a second
// fclose; Close reports fclose failure, which is where errors in buffered writes show. Write
// succeeds only when every byte was accepted.
struct File {
  std::FILE* f = nullptr;
  explicit File(const std::filesystem::path& path) : f(std::fopen(path.c_str(), "wb")) {}
  ~File() {
    if (f) std::fclose(f);
  }
  bool Write(const void* data, long size) { return std::fwrite(data, 1, size, f) == static_cast<size_t>(size); }
  bool Close() {
    bool ok = std::fclose(f) == 0;
    f = nullptr;
    return ok;
  }
};

// Moves pages from the Ogg stream into the file, each as header then body. With flush true even a
// partly filled page is forced out, which Encode needs after the three header packets (audio must
// start on a fresh page) and at the very end; with false only full pages leave.
bool WritePages(ogg_stream_state* os, File& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(os, &page) : ogg_stream_pageout(os, &page)) {
    if (!out.Write(page.header, page.header_len) || !out.Write(page.body, page.body_len)) return false;
  }
  return true;
}

// Writes into path plus ".part" and renames over the final name only when encoding, every write
// and the close all succeeded; otherwise the partial file is removed, so a failed run leaves no
// truncated track under the real name. Encoding is 2-channel VBR at quality 0.3.
bool Encode(const Song& song, const Mix& mix, const std::filesystem::path& path, std::uint32_t serial) {
  const std::filesystem::path temp = path.string() + ".part";
  File out(temp);
  if (!out.f) return false;

  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, musicgen::kRate, 0.3f) != 0) {
    vorbis_info_clear(&vi);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  // LOOPLENGTH is the whole mix length with LOOPSTART 0, so the entire file is the loop. BPM comes
  // from samplesPerBeat: 22050 samples a beat at 44100 Hz gives 60 * 44100 / 22050 = 120, written
  // by to_string with six decimals.
  const long length = static_cast<long>(mix.left.size());
  const std::string loopLength = std::to_string(length), bar = std::to_string(song.BarSamples());
  const std::string bpm = std::to_string(60.0 * musicgen::kRate / song.samplesPerBeat);
  vorbis_comment_add_tag(&vc, "TITLE", song.title.c_str());
  vorbis_comment_add_tag(&vc, "ALBUM", "Tamberlin");
  vorbis_comment_add_tag(&vc, "LOOPSTART", "0");
  vorbis_comment_add_tag(&vc, "LOOPLENGTH", loopLength.c_str());
  vorbis_comment_add_tag(&vc, "BARLENGTH", bar.c_str());
  vorbis_comment_add_tag(&vc, "BPM", bpm.c_str());

  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_init(&os, static_cast<int>(serial));

  bool ok = true;
  {
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ok = WritePages(&os, out, true);
  }
  // Pulls every analysis block the encoder has ready, encodes it and queues each packet. ok is
  // sticky: after one failed write no more pages are written, and the chunk loop stops at its next
  // check.
  auto drain = [&]() {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        ok = ok && WritePages(&os, out, false);
      }
    }
  };
  // Audio goes in chunks of at most 4096 frames, left into channel 0 and right into channel 1;
  // 100000 samples make 24 full chunks and a last one of 1696.
  constexpr long kChunk = 4096;
  for (long at = 0; at < length && ok; at += kChunk) {
    const long n = std::min(kChunk, length - at);
    float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    std::copy(mix.left.begin() + at, mix.left.begin() + at + n, buffer[0]);
    std::copy(mix.right.begin() + at, mix.right.begin() + at + n, buffer[1]);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // Writing zero frames marks the end of the stream, so the final drain yields the last packets
  // and the flush writes the closing page.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  ok = ok && WritePages(&os, out, true);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);

  // Close runs even after a failure so the handle is released before the temporary file is
  // removed; its result can only turn ok false.
  ok = out.Close() && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(temp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

// One line of the report per track: success, loop length in seconds, largest absolute sample, and
// cpu, which holds wall-clock seconds from steady_clock.
struct Result {
  bool ok = false;
  double seconds = 0.0, peak = 0.0, cpu = 0.0;
};

// Timing covers rendering, the peak scan and encoding; the peak is measured over both channels of
// the finished mix.
Result Make(const Song& song, const std::filesystem::path& dir, std::uint32_t serial) {
  auto begin = std::chrono::steady_clock::now();
  Result r;
  Mix mix = musicgen::RenderLoop(song.notes, song.Length(), song.mix);
  for (size_t i = 0; i < mix.left.size(); ++i)
    r.peak = std::max({r.peak, static_cast<double>(std::fabs(mix.left[i])), static_cast<double>(std::fabs(mix.right[i]))});
  r.seconds = static_cast<double>(song.Length()) / musicgen::kRate;
  r.ok = Encode(song, mix, dir / song.file, serial);
  r.cpu = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tamberlin-musicgen OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // A failure here is left in ec and caught by the is_directory check that follows.
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "tamberlin-musicgen: %s is not a folder\n", dir.c_str());
    return 1;
  }

  auto begin = std::chrono::steady_clock::now();
  const std::vector<Song> songs = musicgen::ComposeAll();
  // One thread per track when the machine has room; the output is the same either way.
  std::vector<Result> results(songs.size());
  // Tracks run in batches of at most four threads, at least one since hardware_concurrency may
  // return 0; six songs on four cores run as batches of 4 and 2. Each thread writes only its own
  // results slot, and each track gets a distinct Ogg serial by adding its index.
  const unsigned cores = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  for (size_t first = 0; first < songs.size(); first += cores) {
    std::vector<std::thread> workers;
    for (size_t i = first; i < std::min(songs.size(), first + cores); ++i)
      workers.emplace_back([&, i]() { results[i] = Make(songs[i], dir, 0x7A3B0000u + static_cast<std::uint32_t>(i)); });
    for (auto& w : workers) w.join();
  }
  bool ok = true;
  double work = 0.0;
  for (size_t i = 0; i < songs.size(); ++i) {
    const Result& r = results[i];
    // The peak is printed in dBFS as 20 * log10(peak), so a peak of 0.5 prints as -6.0.
    std::printf("%-12s %5.1f s, %d bars, peak %.1f dBFS, %.2f s to make%s\n", songs[i].file.c_str(), r.seconds,
                songs[i].bars, 20.0 * std::log10(r.peak), r.cpu, r.ok ? "" : "  FAILED");
    ok = ok && r.ok;
    work += r.cpu;
  }
  std::printf("six tracks in %.2f s (%.2f s of work)\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(), work);
  if (!ok) {
    std::fprintf(stderr, "tamberlin-musicgen: cannot write the music into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
