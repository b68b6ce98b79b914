// A window on the SDL back end with nothing but a game-speed timer: what the
// platform itself costs while a round would be running (2 ms ticks) or idle.
//   bench-timer-window SECONDS [PERIOD_MS]   (no period: no timer)
#include <cstdio>
#include <cstdlib>

#include "platform/backends/sdl_backend.h"
#include "platform/store.h"

namespace {
long ticks = 0;
LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER) {
    ++ticks;
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
}  // namespace

int WinMain(HINSTANCE, HINSTANCE, LPWSTR, int) { return 0; }

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench-timer-window SECONDS [PERIOD_MS]\n");
    return 2;
  }
  const int seconds = std::atoi(argv[1]);
  const int period = argc > 2 ? std::atoi(argv[2]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
  plat::SdlBackend backend(240, 320);
  plat::SetBackend(&backend);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = u"Bench";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, u"Bench", u"Bench", WS_VISIBLE, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr, nullptr,
                                nullptr, nullptr);
  if (period > 0) SetTimer(window, 1, static_cast<UINT>(period), nullptr);
  SetTimer(window, 2, static_cast<UINT>(seconds * 1000), nullptr);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0)) {
    if (msg.message == WM_TIMER && msg.wParam == 2) break;
    DispatchMessageW(&msg);
  }
  std::printf("ticks %ld in %d s (%.1f per second)\n", ticks, seconds, double(ticks) / seconds);
  return 0;
}
