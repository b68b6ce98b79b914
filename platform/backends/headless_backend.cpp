#include "headless_backend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/json.h"
#include "platform/script_hooks.h"
#include "platform/util.h"

#include "platform/sound/hss.h"

namespace plat {
namespace {

bool ParseInt(const std::string& text, long long* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text.c_str(), &end, 10);
  if (errno || *end) return false;
  *out = v;
  return true;
}

bool ParseDouble(const std::string& text, double* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (errno || *end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// The longest script line kept. No command needs more (a file name and a
// few numbers); a longer line is refused unless its excess is comment.
constexpr std::size_t MaxLineLength = 8192;

// The longest comment skipped: past it a line is refused too, so a stream
// that never ends a line (/dev/zero) is refused instead of read for ever.
constexpr std::size_t MaxCommentLineLength = std::size_t{64} << 20;

// How a line read ended.
enum class LineRead { End, Whole, TooLong };

// Reads one line, keeping at most MaxLineLength characters of it. Past that
// only comment is read on (and skipped), up to MaxCommentLineLength; a line
// longer stops being read at once. A read error (a folder, a failing disk)
// throws std::ios_base::failure.
LineRead ReadLine(std::istream& in, std::string* line) {
  line->clear();
  std::streambuf* buffer = in.rdbuf();
  int c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
  if (c == std::char_traits<char>::eof()) return LineRead::End;
  std::size_t length = 0;
  for (; c != std::char_traits<char>::eof() && c != '\n'; c = buffer->sbumpc()) {
    if (++length <= MaxLineLength) {
      line->push_back(static_cast<char>(c));
      continue;
    }
    if (length == MaxLineLength + 1 && line->find('#') == std::string::npos) return LineRead::TooLong;
    if (length > MaxCommentLineLength) return LineRead::TooLong;
  }
  return LineRead::Whole;
}

// The virtual clock stays far from the end of its range, so that every
// deadline the game sets from it still fits.
constexpr std::uint64_t LastClockMicros = std::uint64_t{1} << 62;

// The most one `wait` or `ticks` runs: an hour of the clock, or as many
// 2 ms ticks, far above what a test needs and still quick to run through.
constexpr long long MaxWaitMs = 60 * 60 * 1000;
constexpr long long MaxTicks = MaxWaitMs / 2;

struct KeyName {
  const char* name;
  WPARAM key;
  DWORD modifiers;
};
constexpr KeyName kKeys[] = {
    {"up", VK_UP, 0},         {"down", VK_DOWN, 0},     {"left", VK_LEFT, 0},   {"right", VK_RIGHT, 0},
    {"enter", VK_RETURN, 0},  {"escape", VK_ESCAPE, 0}, {"ctrl+a", 'A', MOD_CONTROL}, {"ctrl+q", 'Q', MOD_CONTROL},
};

// Writes 16-bit stereo PCM at 44100 Hz as a WAVE file.
bool WriteWave(const std::string& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](std::uint32_t v) { out.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
  auto u16 = [&](std::uint16_t v) { out.put(char(v)).put(char(v >> 8)); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(2);
  u32(44100);
  u32(44100 * 4);
  u16(4);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  // A full disk may only show when the last buffer is written out.
  out.close();
  return !out.fail();
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Why a picture or a sound cannot go to `path`, or nothing when it can: a
// plain file (or a link to one) or a name not taken yet. A name cut at a NUL
// would be another file; a named pipe with no reader would hold the run for
// ever on opening it; a folder or a device takes no file.
std::string TargetProblem(const std::string& path) {
  if (path.find('\0') != std::string::npos) return ": a NUL in the name";
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::status(path, ignored);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return ": not a plain file";
  return {};
}

// After a failed write: removes the partial file when the driver made it.
// What was there before (a device such as /dev/full, a file of the user's)
// is left alone.
void RemovePartialFile(const std::string& path, bool existedBefore) {
  std::error_code ignored;
  if (!existedBefore && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)))
    std::filesystem::remove(path, ignored);
}

}  // namespace

HeadlessBackend::HeadlessBackend(const Options& options)
    : width_(options.width),
      height_(options.height),
      start_(options.clockStart),
      script_(options.script),
      scriptName_(options.scriptName) {}

void HeadlessBackend::ScreenSize(int* width, int* height) {
  *width = width_;
  *height = height_;
}

void HeadlessBackend::Fail(const std::string& message) {
  std::cerr << scriptName_ << ":" << line_ << ": " << message << std::endl;
  std::exit(2);
}

bool HeadlessBackend::CheckInstanceRequests() {
  if (!instance::TakeRequests()) return false;
  active_ = true;
  PostInput(WM_ACTIVATE, WA_ACTIVE, 0);
  return true;
}

void HeadlessBackend::TimerDelivered(HWND, UINT_PTR) {
  if (ticking_ && ticksLeft_ > 0) --ticksLeft_;
}

bool HeadlessBackend::WaitForInput(std::optional<std::uint64_t> deadline) {
  if (CheckInstanceRequests()) return true;
  if (waitUntil_) {
    if (deadline && *deadline <= *waitUntil_) {
      clock_ = std::max(clock_, *deadline);
      return true;
    }
    clock_ = std::max(clock_, *waitUntil_);
    waitUntil_.reset();
  }
  if (ticking_) {
    if (ticksLeft_ <= 0) {
      ticking_ = false;
    } else if (!deadline) {
      std::cerr << scriptName_ << ":" << line_ << ": note: the timer is not armed; " << ticksLeft_
                << " ticks were not run" << std::endl;
      ticking_ = false;
      ticksLeft_ = 0;
    } else {
      clock_ = std::max(clock_, *deadline);
      return true;
    }
  }
  return RunCommands();
}

bool HeadlessBackend::RunCommands() {
  std::string text;
  for (;;) {
    if (pendingLine_) {
      text = std::move(*pendingLine_);
      pendingLine_.reset();
    } else {
      LineRead read = LineRead::End;
      try {
        if (script_) read = ReadLine(*script_, &text);
      } catch (const std::ios_base::failure& e) {
        ++line_;  // the line that could not be read
        Fail("cannot read the script: " + e.code().message());
      }
      if (read == LineRead::End) break;
      ++line_;
      if (read == LineRead::TooLong) {
        if (text.find('#') == std::string::npos)
          Fail("line longer than " + std::to_string(MaxLineLength) + " characters: " + ShownWord(text));
        Fail("line longer than " + std::to_string(MaxCommentLineLength) + " characters, even as comment");
      }
      // A later start may have knocked while the script was waiting for
      // input: the game sees that before the next command.
      if (CheckInstanceRequests()) {
        pendingLine_ = std::move(text);
        return true;
      }
    }
    if (auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty()) continue;
    if (Execute(words)) return true;
  }
  return false;
}

void HeadlessBackend::Key(UINT message, WPARAM key, DWORD modifiers) {
  auto held = std::find(keysDown_.begin(), keysDown_.end(), key);
  LPARAM lParam = 1;
  if (message == WM_KEYDOWN) {
    if (held != keysDown_.end()) lParam |= LPARAM(1) << 30;  // auto-repeat
    else keysDown_.push_back(key);
  } else {
    lParam |= LPARAM(0xC0000000u);
    if (held != keysDown_.end()) keysDown_.erase(held);
  }
  PostInput(message, key, lParam, modifiers);
}

void HeadlessBackend::Pointer(UINT message, const std::vector<std::string>& words) {
  long long x, y;
  if (words.size() != 3 || !ParseInt(words[1], &x) || !ParseInt(words[2], &y) || x < 0 || y < 0 || x > 0xFFFF ||
      y > 0xFFFF)
    Fail("usage: " + words[0] + " X Y (device pixels)");
  const LPARAM position = MAKELPARAM(static_cast<int>(x), static_cast<int>(y));
  // A tap on an inactive window activates it first, as on the handheld.
  if (!active_ && (message == 0 || message == WM_LBUTTONDOWN)) {
    active_ = true;
    PostInput(WM_ACTIVATE, WA_CLICKACTIVE, 0);
  }
  if (message == 0) {  // tap
    PostInput(WM_LBUTTONDOWN, MK_LBUTTON, position);
    PostInput(WM_LBUTTONUP, 0, position);
  } else {
    PostInput(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, position);
  }
}

bool HeadlessBackend::Execute(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  auto findKey = [&]() -> const KeyName& {
    if (words.size() != 2) Fail("usage: " + command + " NAME");
    for (const KeyName& k : kKeys)
      if (words[1] == k.name) return k;
    Fail("unknown key '" + ShownWord(words[1]) + "' (up, down, left, right, enter, escape, ctrl+a, ctrl+q)");
  };
  if (command == "key") {
    const KeyName& k = findKey();
    Key(WM_KEYDOWN, k.key, k.modifiers);
    Key(WM_KEYUP, k.key, k.modifiers);
    return true;
  }
  if (command == "keydown") {
    const KeyName& k = findKey();
    Key(WM_KEYDOWN, k.key, k.modifiers);
    return true;
  }
  if (command == "keyup") {
    const KeyName& k = findKey();
    Key(WM_KEYUP, k.key, k.modifiers);
    return true;
  }
  if (command == "tap") {
    Pointer(0, words);
    return true;
  }
  if (command == "press") {
    Pointer(WM_LBUTTONDOWN, words);
    return true;
  }
  if (command == "move") {
    Pointer(WM_MOUSEMOVE, words);
    return true;
  }
  if (command == "release") {
    Pointer(WM_LBUTTONUP, words);
    return true;
  }
  if (command == "wait") {
    long long ms;
    if (words.size() != 2 || !ParseInt(words[1], &ms) || ms < 0) Fail("usage: wait MS");
    if (ms > MaxWaitMs)
      Fail("wait " + ShownWord(words[1]) + ": too long, one wait goes on " + std::to_string(MaxWaitMs) + " ms at most");
    if (std::uint64_t(ms) > (LastClockMicros - clock_) / 1000)
      Fail("wait " + ShownWord(words[1]) + ": too long, the clock can go on " +
           std::to_string((LastClockMicros - clock_) / 1000) + " ms at most");
    waitUntil_ = clock_ + std::uint64_t(ms) * 1000;
    return true;
  }
  if (command == "ticks") {
    long long n;
    if (words.size() != 2 || !ParseInt(words[1], &n) || n < 0) Fail("usage: ticks N");
    if (n > MaxTicks)
      Fail("ticks " + ShownWord(words[1]) + ": too many, one ticks runs " + std::to_string(MaxTicks) + " at most");
    ticksLeft_ = n;
    ticking_ = n > 0;
    return true;
  }
  if (command == "activate" || command == "deactivate") {
    if (words.size() != 1) Fail("usage: " + command);
    // Focus news that changes nothing is no news, as in the real window.
    const bool active = command == "activate";
    if (active == active_) return false;
    active_ = active;
    PostInput(WM_ACTIVATE, active_ ? WA_ACTIVE : WA_INACTIVE, 0);
    return true;
  }
  if (command == "close") {
    if (words.size() != 1) Fail("usage: close");
    // The window's close button, as a window manager sends it.
    PostInput(WM_CLOSE, 0, 0);
    return true;
  }
  if (command == "screen") {
    long long w, h;
    if (words.size() != 3 || !ParseInt(words[1], &w) || !ParseInt(words[2], &h) || w <= 0 || h <= 0 ||
        w > MaxScreenSide || h > MaxScreenSide)
      Fail("usage: screen W H");
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    ScreenSizeChanged();
    return true;
  }
  if (command == "answer") {
    if (words.size() != 2 || (words[1] != "yes" && words[1] != "no" && words[1] != "ok"))
      Fail("usage: answer yes|no|ok");
    answers_.push_back(words[1]);
    return false;
  }
  if (command == "shot") {
    if (words.size() != 2) Fail("usage: shot FILE");
    if (const std::string problem = TargetProblem(words[1]); !problem.empty())
      Fail("cannot write " + ShownWord(words[1]) + problem);
    HWND main = MainWindow();
    Surface empty(width_, height_, 0);
    const Surface* frame = main ? WindowSurface(main) : &empty;
    const bool existed = Exists(words[1]);
    if (!WritePng(*frame, words[1])) {
      RemovePartialFile(words[1], existed);
      Fail("cannot write " + ShownWord(words[1]));
    }
    return false;
  }
  if (command == "dump") {
    if (words.size() != 1) Fail("usage: dump");
    Dump();
    return false;
  }
  if (command == "sound") {
    double seconds;
    if (words.size() != 3 || !ParseDouble(words[1], &seconds) || !(seconds >= 0 && seconds <= 600))
      Fail("usage: sound SECONDS FILE (SECONDS from 0 to 600)");
    if (const std::string problem = TargetProblem(words[2]); !problem.empty())
      Fail("cannot write " + ShownWord(words[2]) + problem);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 44100) * 2, 0);
    sound::Pull(samples.data(), samples.size() / 2);
    const bool existed = Exists(words[2]);
    if (!WriteWave(words[2], samples)) {
      RemovePartialFile(words[2], existed);
      Fail("cannot write " + ShownWord(words[2]));
    }
    return false;
  }
  Fail("unknown command '" + ShownWord(command) + "'");
}

int HeadlessBackend::ShowMessageBox(HWND, std::u16string_view text, std::u16string_view caption, UINT type) {
  const UINT kind = type & MB_TYPEMASK;
  std::string answer = answers_.empty() ? "" : answers_.front();
  if (!answers_.empty()) answers_.pop_front();
  int result;
  if (kind == MB_YESNO) {
    // Enter takes the default button, Yes.
    if (answer.empty() || answer == "ok") answer = "yes";
    result = answer == "no" ? IDNO : IDYES;
  } else {
    answer = "ok";
    result = IDOK;
  }
  boxes_.push_back(Box{ToUtf8(text), ToUtf8(caption), answer});
  return result;
}

void HeadlessBackend::WriteBoxes(JsonWriter& json) {
  json.Key("boxes");
  json.BeginArray();
  for (const Box& box : boxes_) {
    json.BeginObject();
    json.Key("text");
    json.String(box.text);
    json.Key("caption");
    json.String(box.caption);
    json.Key("answer");
    json.String(box.answer);
    json.EndObject();
  }
  json.EndArray();
  boxes_.clear();
}

void HeadlessBackend::Dump() {
  JsonWriter json;
  json.BeginObject();
  WriteScriptDump(json);
  TimerInfo timer = FirstTimer(MainWindow());
  json.Key("timer");
  json.BeginObject();
  json.Key("armed");
  json.Bool(timer.armed);
  json.Field("id", static_cast<std::int64_t>(timer.id));
  json.Field("period", timer.period);
  json.EndObject();
  json.Field("clock", TickCount());
  WriteBoxes(json);
  json.Key("exited");
  json.Null();
  json.EndObject();
  std::cout << json.str() << std::endl;
}

}  // namespace plat
