// The headless back end: a virtual clock that only the script advances, an
// in-memory screen, no audio device, and a log of message boxes.
#pragma once

#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/json.h"

namespace plat {

class HeadlessBackend : public Backend {
 public:
  struct Options {
    int width = 480;
    int height = 640;
    DWORD clockStart = 0;
    std::istream* script = nullptr;
    std::string scriptName = "-";
  };
  explicit HeadlessBackend(const Options& options);

  std::uint64_t NowMicros() override { return clock_; }
  DWORD TickCount() override { return static_cast<DWORD>(start_ + clock_ / 1000); }
  void ScreenSize(int* width, int* height) override;
  bool WaitForInput(std::optional<std::uint64_t> deadline) override;
  void Sleep(DWORD ms) override { clock_ += std::uint64_t(ms) * 1000; }
  int ShowMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type) override;
  void TimerDelivered(HWND, UINT_PTR) override;

  // Message boxes not yet reported by a dump, as JSON members.
  void WriteBoxes(JsonWriter& json);

 private:
  struct Box {
    std::string text, caption, answer;
  };
  // Runs script commands until one needs the game to run; false at the end.
  bool RunCommands();
  bool Execute(const std::vector<std::string>& words);
  [[noreturn]] void Fail(const std::string& message);
  void Key(UINT message, WPARAM key, DWORD modifiers);
  void Pointer(UINT message, const std::vector<std::string>& words);
  void Dump();
  bool CheckInstanceRequests();

  int width_, height_;
  DWORD start_;
  std::uint64_t clock_ = 0;
  std::istream* script_;
  std::string scriptName_;
  int line_ = 0;
  std::optional<std::string> pendingLine_;
  std::optional<std::uint64_t> waitUntil_;
  long long ticksLeft_ = 0;
  bool ticking_ = false;
  std::deque<std::string> answers_;
  std::vector<Box> boxes_;
  std::vector<WPARAM> keysDown_;
  bool active_ = true;  // the window has the focus
};

}  // namespace plat
