// The message queue, timers and paints: the ordering and re-entrancy rules
// the game relies on.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/win32.h"
#include "tests/support/test_platform.h"

namespace {

// Everything the test window's procedure saw, kept while the global record points here.
struct Record {
  std::vector<UINT> messages;
  std::vector<WPARAM> params;
  // Each paint appends a one-element vector holding its rcPaint.
  std::vector<std::vector<RECT>> paintRects;  // rcPaint of each paint, innermost last
  // Nesting of the paints in progress: 1 is the outermost, 2 is a paint started inside it.
  int depth = 0;
  std::function<void(HWND, HDC, int)> onPaint;  // called inside each paint with its depth
};
// The window procedure is a plain function, so it reaches the fixture through this pointer. While
// it is null the procedure records nothing.
Record* record = nullptr;

LRESULT CALLBACK_Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Erase messages are left out so the expected lists do not depend on whether a paint erases.
  if (record && message != WM_ERASEBKGND) {
    record->messages.push_back(message);
    record->params.push_back(wParam);
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    // The hook runs between BeginPaint and EndPaint, so it draws with this paint's DC and clip. A
    // nested paint it triggers completes before this one ends.
    HDC dc = BeginPaint(window, &ps);
    if (record) {
      ++record->depth;
      record->paintRects.push_back({ps.rcPaint});
      if (record->onPaint) record->onPaint(window, dc, record->depth);
      --record->depth;
    }
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

class Messages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The record is set before the window exists. Assigning a fresh Record to rec below keeps the
    // pointer valid and drops the creation messages.
    record = &rec;
    WNDCLASSW wc{};
    wc.lpfnWndProc = CALLBACK_Proc;
    wc.lpszClassName = u"Test";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    ASSERT_NE(RegisterClassW(&wc), 0);
    window = CreateWindowExW(0, u"Test", u"Test", WS_VISIBLE, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Take the first paint of the new window out of the way.
    UpdateWindow(window);
    rec = Record{};
  }
  // Cleared so that no later call into the procedure writes to a fixture that is gone.
  void TearDown() override { record = nullptr; }

  // Takes messages until GetMessageW would wait, dispatching each.
  std::vector<UINT> Drain() {
    std::vector<UINT> taken;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
      taken.push_back(msg.message);
      DispatchMessageW(&msg);
    }
    // Called after every drain, since several tests drain more than once.
    plat::testing::ResetQuitForTests();
    return taken;
  }

  // Declared before rec and window, so the platform scope exists before SetUp runs.
  test::PlatformScope scope;
  Record rec;
  HWND window = nullptr;
};

TEST_F(Messages, PostedThenPaintThenTimer) {
  // The clock counts 1000 per millisecond, so this 2 ms timer is due at 2000, long before the
  // paint is requested. Posted messages still come first in posting order, then the paint, then
  // the timer.
  SetTimer(window, 7, 2, nullptr);
  scope.backend.clock += 5000;
  RECT r{0, 0, 10, 10};
  InvalidateRect(window, &r, FALSE);
  PostMessageW(window, WM_USER + 1, 0, 0);
  PostMessageW(window, WM_USER + 2, 0, 0);
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_PAINT, WM_TIMER}));
}

TEST_F(Messages, LateTimerDeliversOneTickNotABacklog) {
  SetTimer(window, 1324, 2, nullptr);
  // The ticks due at 2000 through 10000 collapse into one WM_TIMER. The next tick stays on the
  // 2000 grid, at 12000.
  scope.backend.clock = 11000;  // five periods late
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_TIMER}));
  scope.backend.clock = 11900;  // the missed ticks are gone; the next keeps the period's grid
  EXPECT_EQ(Drain(), (std::vector<UINT>{}));
  scope.backend.clock = 12000;
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_TIMER}));
}

TEST_F(Messages, KillTimerDropsAPendingTick) {
  SetTimer(window, 1324, 2, nullptr);
  scope.backend.clock += 3000;
  // KillTimer reports true only while the id is armed. The second call finds nothing and returns
  // false.
  EXPECT_TRUE(KillTimer(window, 1324));
  EXPECT_EQ(Drain(), (std::vector<UINT>{}));
  EXPECT_FALSE(KillTimer(window, 1324));
}

TEST_F(Messages, SetTimerOnAnArmedIdRestartsItsPeriod) {
  SetTimer(window, 1, 10, nullptr);
  scope.backend.clock = 8000;
  // Re-arming at 8000 moves the next tick from 10000 to 18000, so nothing fires at 12000.
  SetTimer(window, 1, 10, nullptr);
  scope.backend.clock = 12000;
  EXPECT_EQ(Drain(), (std::vector<UINT>{}));
  scope.backend.clock = 18000;
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_TIMER}));
  // A WM_TIMER's wParam carries the timer id.
  EXPECT_EQ(rec.params.back(), 1u);
}

TEST_F(Messages, WaitingUntilTheTimerIsDueDeliversItOnTime) {
  SetTimer(window, 3, 2, nullptr);
  std::vector<std::uint64_t> deadlines;
  int ticks = 0;
  // The backend calls onWait when GetMessageW would block, passing the next timer deadline if
  // there is one. Moving the clock to that deadline and returning true lets the drain continue.
  // Returning false ends the drain, here after three ticks.
  scope.backend.onWait = [&](std::optional<std::uint64_t> deadline) {
    if (!deadline || ticks++ >= 3) return false;
    deadlines.push_back(*deadline);
    scope.backend.clock = *deadline;
    return true;
  };
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_TIMER, WM_TIMER, WM_TIMER}));
  EXPECT_EQ(deadlines, (std::vector<std::uint64_t>{2000, 4000, 6000}));
}

TEST_F(Messages, PaintClipIsTheUpdateRegionNotItsBoundingBox) {
  RECT a{0, 0, 10, 10}, b{30, 30, 40, 40};
  // Two separate rectangles are invalidated. rcPaint is their bounding box, 0..40, but drawing is
  // clipped to the two rectangles themselves.
  InvalidateRect(window, &a, FALSE);
  InvalidateRect(window, &b, FALSE);
  rec.onPaint = [](HWND, HDC dc, int) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, red);
    SelectObject(dc, GetStockObject(NULL_PEN));
    // The rectangle reaches past the 240 by 320 window, so only the clip limits what is drawn.
    Rectangle(dc, 0, 0, 241, 321);  // the painter draws everything
    SelectObject(dc, old);
    DeleteObject(red);
  };
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_PAINT}));
  ASSERT_EQ(rec.paintRects.size(), 1u);
  EXPECT_EQ(rec.paintRects[0][0].left, 0);
  EXPECT_EQ(rec.paintRects[0][0].right, 40);
  const plat::Surface* fb = plat::WindowSurface(window);
  auto at = [&](int x, int y) { return fb->Row(y)[x]; };
  EXPECT_EQ(at(5, 5), 0xFF0000u);
  EXPECT_EQ(at(35, 35), 0xFF0000u);
  EXPECT_EQ(at(20, 20), 0u) << "between the two rectangles nothing is drawn";
  EXPECT_EQ(at(35, 5), 0u);
}

// A paint tells the back end each rectangle it may have changed, not their
// bounds: two far corners are two small rectangles.
TEST_F(Messages, APaintReportsEachRectangleOfItsClip) {
  RECT a{0, 0, 10, 10}, b{200, 300, 240, 320};
  InvalidateRect(window, &a, FALSE);
  InvalidateRect(window, &b, FALSE);
  // Cleared first so that only this paint's reports are counted.
  scope.backend.changed.clear();
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_PAINT}));
  ASSERT_EQ(scope.backend.changed.size(), 2u);
  long long area = 0;
  for (const RECT& r : scope.backend.changed) area += (r.right - r.left) * (r.bottom - r.top);
  // The reported area is 100 + 800 = 900, far less than the bounding box would give.
  EXPECT_EQ(area, 10 * 10 + 40 * 20);
}

TEST_F(Messages, NestedPaintFinishesInsideTheCallAndTheOuterKeepsItsClip) {
  RECT outer{0, 0, 20, 20};
  InvalidateRect(window, &outer, FALSE);
  std::vector<int> order;
  rec.onPaint = [&](HWND w, HDC dc, int depth) {
    order.push_back(depth);
    if (depth == 1) {
      RECT inner{100, 100, 110, 110};
      InvalidateRect(w, &inner, FALSE);
      // The inner rectangle is invalidated and painted from inside the outer paint.
      UpdateWindow(w);  // runs the nested paint now
      order.push_back(-1);
    }
    HBRUSH brush = CreateSolidBrush(depth == 1 ? RGB(0, 255, 0) : RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, brush);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 0, 0, 241, 321);
    SelectObject(dc, old);
    DeleteObject(brush);
  };
  Drain();
  // The nested paint, at depth 2, runs completely inside UpdateWindow before the outer paint
  // continues.
  EXPECT_EQ(order, (std::vector<int>{1, 2, -1}));
  const plat::Surface* fb = plat::WindowSurface(window);
  EXPECT_EQ(fb->Row(5)[5], 0x00FF00u);
  // The outer paint draws last, yet its clip remains its own rectangle. The nested paint's blue
  // therefore survives.
  EXPECT_EQ(fb->Row(105)[105], 0x0000FFu) << "the outer paint does not draw over the nested one's region";
  EXPECT_EQ(fb->Row(50)[50], 0u);
}

TEST_F(Messages, UpdateWindowPaintsOnlyWhenSomethingIsInvalid) {
  UpdateWindow(window);
  EXPECT_TRUE(rec.messages.empty());
  RECT outside{500, 500, 600, 600};
  InvalidateRect(window, &outside, FALSE);  // wholly outside the window
  UpdateWindow(window);
  // A rectangle wholly outside the window leaves nothing to paint, so UpdateWindow sends no
  // WM_PAINT.
  EXPECT_TRUE(rec.messages.empty());
  RECT inside{1, 1, 2, 2};
  InvalidateRect(window, &inside, FALSE);
  UpdateWindow(window);
  EXPECT_EQ(rec.messages, (std::vector<UINT>{WM_PAINT}));
}

TEST_F(Messages, QuitComesAfterQueuedMessagesWithItsCode) {
  PostMessageW(window, WM_USER, 0, 0);
  // The quit is delivered after the queued message. GetMessageW returns false for it and puts the
  // exit code in wParam.
  PostQuitMessage(3);
  MSG msg;
  EXPECT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER);
  EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_TRUE(plat::GameQuit());
}

TEST_F(Messages, AcceleratorsTurnCtrlChordsIntoCommands) {
  HACCEL table = LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(2));
  ASSERT_NE(table, nullptr);
  MSG msg{};
  msg.hwnd = window;
  msg.message = WM_KEYDOWN;
  msg.wParam = 'A';
  msg.keyModifiers = MOD_CONTROL;
  // A match is handled at once: WM_COMMAND reaches the procedure without a drain, with the command
  // id in the low word of wParam.
  EXPECT_EQ(TranslateAcceleratorW(window, table, &msg), 1);
  msg.wParam = 'Q';
  EXPECT_EQ(TranslateAcceleratorW(window, table, &msg), 1);
  EXPECT_EQ(rec.messages, (std::vector<UINT>{WM_COMMAND, WM_COMMAND}));
  EXPECT_EQ(LOWORD(rec.params[0]), 40002);
  EXPECT_EQ(LOWORD(rec.params[1]), 40000);
  msg.keyModifiers = 0;  // a plain A is an ordinary key
  EXPECT_EQ(TranslateAcceleratorW(window, table, &msg), 0);
  // Only key-downs translate, so the same chord's key-up returns 0.
  msg.message = WM_KEYUP;
  msg.keyModifiers = MOD_CONTROL;
  EXPECT_EQ(TranslateAcceleratorW(window, table, &msg), 0);
  // An unknown table id gives null.
  EXPECT_EQ(LoadAcceleratorsW(nullptr, MAKEINTRESOURCEW(99)), nullptr);
}

TEST_F(Messages, AMessageBoxGivesBackTheKeyUpItTook) {
  // A queued Escape key-down is taken as the game would take it, before the box opens.
  plat::PostInput(WM_KEYDOWN, VK_ESCAPE, 1);
  MSG msg;
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  ASSERT_EQ(msg.message, WM_KEYDOWN);
  // The box is answered while Escape is held; its key-up went to the box.
  EXPECT_EQ(MessageBoxW(window, u"Do you want to exit the game?", u"Exit the Game?", MB_YESNO), IDOK);
  EXPECT_EQ(scope.backend.boxes, (std::vector<std::string>{"Do you want to exit the game?|Exit the Game?"}));
  ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_KEYUP);
  EXPECT_EQ(msg.wParam, VK_ESCAPE);
}

TEST_F(Messages, DestroyedWindowsStopReceiving) {
  SetTimer(window, 1, 1, nullptr);
  // WM_DESTROY is delivered within the call. The armed timer then never fires, and posting or
  // invalidating fails for the dead handle.
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_EQ(rec.messages, (std::vector<UINT>{WM_DESTROY}));
  scope.backend.clock += 5000;
  EXPECT_EQ(Drain(), (std::vector<UINT>{}));
  EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
  EXPECT_FALSE(InvalidateRect(window, nullptr, FALSE));
}

TEST_F(Messages, AScreenOfANewSizeStartsBlackAndTheSameSizeKeepsItsPicture) {
  auto mark = [&] {
    plat::Surface* fb = plat::WindowSurface(window);
    // Lights only the bottom-right pixel, so the lit count tells whether the picture survived.
    fb->Row(fb->height - 1)[fb->width - 1] = 0xFF0000u;
  };
  auto lit = [&] {
    const plat::Surface* fb = plat::WindowSurface(window);
    int n = 0;
    for (std::uint32_t p : fb->pixels) n += p != 0;
    return n;
  };
  auto resize = [&](int w, int h) {
    scope.backend.width = w;
    scope.backend.height = h;
    plat::ScreenSizeChanged();
  };
  mark();
  resize(240, 320);  // the same size
  EXPECT_EQ(lit(), 1) << "the picture stays";
  // From 240x320 through the sizes given, with no paint between.
  const std::vector<std::vector<POINT>> paths = {
      {{480, 640}},
      {{480, 640}, {240, 320}},  // away and straight back
      {{640, 480}, {320, 240}},
  };
  // Each path starts from 240x320 with one marked pixel. The client rectangle and the surface must
  // both match the last size, and the surface must be black, even when the path returns to the
  // starting size.
  for (const auto& path : paths) {
    resize(240, 320);
    mark();
    for (POINT size : path) resize(size.x, size.y);
    const POINT last = path.back();
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, last.x);
    EXPECT_EQ(client.bottom, last.y);
    const plat::Surface* fb = plat::WindowSurface(window);
    EXPECT_EQ(fb->width, last.x);
    EXPECT_EQ(fb->height, last.y);
    EXPECT_EQ(fb->pixels.size(), std::size_t(last.x) * std::size_t(last.y));
    EXPECT_EQ(lit(), 0) << "black after " << path.size() << " change(s), ending at " << last.x << "x" << last.y;
  }
}

}  // namespace
