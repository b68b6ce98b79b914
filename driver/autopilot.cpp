#include "driver/autopilot.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>

#include "app/board.h"
#include "app/game_status.h"
#include "app/screen_state.h"
#include "game/game_state.h"

namespace test {

namespace {

constexpr std::int32_t Directions[] = {DirUp, DirRight, DirDown, DirLeft};

bool IsOpen(const RoundView& view, std::int32_t cell) {
  if (!IsFieldCell(cell)) return false;
  const std::int32_t value = view.board[static_cast<std::size_t>(cell)];
  return value != CellBlocked && value <= LastEdibleCell;
}

std::int32_t HeadCode(const RoundView& view) {
  return view.segments.size() > HeadIndex ? SegmentCode(view.segments[HeadIndex]) : 0;
}

// Steps the tail may lag behind its count: a fruit eaten on the way grows
// the snake by up to three pieces.
constexpr int TailLagAllowance = 3;

// For each cell of the snake, the head steps after which the tail has left
// it (a pending growth holds the tail back); 0 elsewhere.
std::array<int, BoardArraySize> StepsUntilFree(const RoundView& view) {
  std::array<int, BoardArraySize> free{};
  std::int32_t cell = view.headCell;
  for (std::int32_t i = HeadIndex; i <= view.snakeLength && IsFieldCell(cell); ++i) {
    const std::int32_t code = SegmentCode(view.segments[static_cast<std::size_t>(i)]);
    if (code == 0) break;
    free[static_cast<std::size_t>(cell)] = view.snakeLength - i + 1 + std::max(0, view.growPending) + TailLagAllowance;
    cell = CellBehind(cell, code);
  }
  return free;
}

// Whether `cell`, one of the snake's, is left by the tail before the head's
// `step`-th step enters it.
bool FreeBy(const RoundView& view, const std::array<int, BoardArraySize>& free, std::int32_t cell, int step) {
  const int after = free[static_cast<std::size_t>(cell)];
  return view.board[static_cast<std::size_t>(cell)] == CellSnake && after > 0 && step > after;
}

// Cells the head can reach from `start` (counted with it), not entering
// `avoid`; `start` is the head's `startStep`-th step from now. A cell of the
// snake counts once the tail will have left it when the head gets there;
// reaching one means the way behind the tail stays open, which is room
// enough for any snake.
int Room(const RoundView& view, std::int32_t start, std::int32_t avoid, int startStep) {
  const std::array<int, BoardArraySize> free = StepsUntilFree(view);
  std::array<bool, BoardArraySize> seen{};
  seen[static_cast<std::size_t>(avoid)] = true;
  seen[static_cast<std::size_t>(start)] = true;
  std::deque<std::pair<std::int32_t, int>> queue{{start, startStep}};
  int count = 0;
  while (!queue.empty()) {
    const auto [cell, step] = queue.front();
    queue.pop_front();
    ++count;
    for (std::int32_t d : Directions) {
      const std::int32_t next = NeighbourCell(cell, d);
      if (next == 0 || seen[static_cast<std::size_t>(next)]) continue;
      if (FreeBy(view, free, next, step + 1)) return MaxSnakeLength + BoardArraySize;
      if (!IsOpen(view, next)) continue;
      seen[static_cast<std::size_t>(next)] = true;
      queue.push_back({next, step + 1});
    }
  }
  return count;
}

// The first step of a shortest path from `from` to the nearest fruit, the
// first step limited to `allowed`; DirNone when no fruit can be reached.
std::int32_t StepTowardFruit(const RoundView& view, std::int32_t from, const std::vector<std::int32_t>& allowed) {
  std::array<std::int32_t, BoardArraySize> firstStep{};
  std::array<bool, BoardArraySize> seen{};
  seen[static_cast<std::size_t>(from)] = true;
  std::deque<std::int32_t> queue;
  for (std::int32_t d : allowed) {
    const std::int32_t next = NeighbourCell(from, d);
    seen[static_cast<std::size_t>(next)] = true;
    firstStep[static_cast<std::size_t>(next)] = d;
    queue.push_back(next);
  }
  while (!queue.empty()) {
    const std::int32_t cell = queue.front();
    queue.pop_front();
    if (view.board[static_cast<std::size_t>(cell)] == CellFruit) return firstStep[static_cast<std::size_t>(cell)];
    for (std::int32_t d : Directions) {
      const std::int32_t next = NeighbourCell(cell, d);
      if (next == 0 || seen[static_cast<std::size_t>(next)] || !IsOpen(view, next)) continue;
      seen[static_cast<std::size_t>(next)] = true;
      firstStep[static_cast<std::size_t>(next)] = firstStep[static_cast<std::size_t>(cell)];
      queue.push_back(next);
    }
  }
  return DirNone;
}

}  // namespace

RoundView ReadRoundView(const Json& dump) {
  const Json& status = dump["status"];
  RoundView view;
  for (long long v : status["board"].Ints()) view.board.push_back(static_cast<std::int32_t>(v));
  for (long long v : status["snakeSegments"].Ints()) view.segments.push_back(static_cast<std::int32_t>(v));
  view.board.resize(BoardArraySize, CellEmpty);
  view.segments.resize(SegmentArraySize, 0);
  view.headCell = static_cast<std::int32_t>(status["headCell"].Int());
  view.snakeLength = static_cast<std::int32_t>(status["snakeLength"].Int());
  view.requestedDirection = static_cast<std::int32_t>(status["requestedDirection"].Int());
  view.growPending = static_cast<std::int32_t>(status["growPending"].Int());
  return view;
}

std::int32_t CommittedCell(const RoundView& view) {
  const std::int32_t code = HeadCode(view);
  if (!IsFieldCell(view.headCell) || !IsHeadCode(code)) return 0;
  return NeighbourCell(view.headCell, HeadHeading(code));
}

std::int32_t ChooseDirection(const RoundView& view) {
  const std::int32_t from = CommittedCell(view);
  if (from == 0) return DirNone;
  const std::int32_t code = HeadCode(view);
  const std::array<int, BoardArraySize> free = StepsUntilFree(view);
  std::vector<std::int32_t> allowed;
  for (std::int32_t d : Directions) {
    const std::int32_t next = NeighbourCell(from, d);
    if (IsReverseOfHead(d, code) || next == 0) continue;
    if (IsOpen(view, next) || FreeBy(view, free, next, 2)) allowed.push_back(d);
  }
  if (allowed.empty()) return DirNone;

  const std::int32_t toFruit = StepTowardFruit(view, from, allowed);
  if (toFruit != DirNone && Room(view, NeighbourCell(from, toFruit), from, 2) >= view.snakeLength) return toFruit;

  // No safe way to a fruit: keep to the most room, going on straight on a tie.
  const std::int32_t heading = HeadHeading(code);
  std::int32_t best = DirNone;
  int bestRoom = -1;
  for (std::int32_t d : allowed) {
    const int room = Room(view, NeighbourCell(from, d), from, 2);
    if (room > bestRoom || (room == bestRoom && d == heading)) {
      best = d;
      bestRoom = room;
    }
  }
  return best;
}

const char* DirectionKey(std::int32_t direction) {
  switch (direction) {
    case DirUp: return "up";
    case DirRight: return "right";
    case DirDown: return "down";
    case DirLeft: return "left";
    default: return "right";
  }
}

std::string CheckSnakeInvariants(const RoundView& view) {
  const std::int32_t length = view.snakeLength;
  if (length < MinSnakeLength || length > MaxSnakeLength)
    return "snake length " + std::to_string(length) + " out of range";
  if (view.segments[static_cast<std::size_t>(length) + 1] != 0) return "no 0 after the tail";
  std::set<std::int32_t> walked;
  std::int32_t cell = view.headCell;
  const std::int32_t offset = SegmentOffset(view.segments[HeadIndex]);
  for (std::int32_t i = HeadIndex; i <= length; ++i) {
    const std::int32_t state = view.segments[static_cast<std::size_t>(i)];
    const std::int32_t code = SegmentCode(state);
    const std::string piece = "piece " + std::to_string(i) + " (state " + std::to_string(state) + ")";
    if (!IsFieldCell(cell)) return piece + " lies off the field";
    const bool kindFits = i == HeadIndex ? IsHeadCode(code) : i == length ? IsTailCode(code) : IsBodyCode(code);
    if (!kindFits) return piece + " is the wrong kind of piece";
    if (SegmentOffset(state) != offset)
      return piece + " at offset " + std::to_string(SegmentOffset(state)) + ", the head at " + std::to_string(offset);
    if (!walked.insert(cell).second) return piece + " lies on cell " + std::to_string(cell) + " twice";
    if (view.board[static_cast<std::size_t>(cell)] != CellSnake)
      return piece + "'s cell " + std::to_string(cell) + " is not marked as snake";
    cell = CellBehind(cell, code);
  }
  const std::int32_t ahead = CommittedCell(view);
  for (std::int32_t c = FirstCell; c <= LastCell; ++c)
    if (view.board[static_cast<std::size_t>(c)] == CellSnake && !walked.count(c) && c != ahead)
      return "cell " + std::to_string(c) + " is marked as snake but no piece lies there";
  return {};
}

Json Autopilot::Dump() {
  game_.Send("dump\n");
  const std::string line = game_.ReadLine();
  if (line.empty()) return Json{};
  return Json::Parse(line);
}

void Autopilot::Send(const std::string& command) {
  game_.Send(command);
  transcript_ += command;
}

void Autopilot::Key(const char* name) {
  Send(std::string("key ") + name + "\n");
  ++keysSent_;
}

int Autopilot::Act(const Json& dump) {
  if (dump.IsNull() || !dump.Has("screenState") || dump["screenState"].Int() != ScreenPlay) return 0;
  const Json& status = dump["status"];
  int ticks = 1;
  const std::int32_t playState = static_cast<std::int32_t>(status["playState"].Int());
  if (playState != PlayLifeLost) answeredLifeLost_ = false;

  if (status["gameMode"].Int() == ModeNone) {
    if (status["pausedGameMode"].Int() == ModeNone) return 0;
    Key(DirectionKey(ChooseDirection(ReadRoundView(dump))));  // any key resumes
  } else if (playState == PlayLifeLost) {
    const int countdown = static_cast<int>(dump["sequenceCountdown"].Int());
    if (!answeredLifeLost_ && countdown < LifeLostSkipBelow) {
      Key("enter");
      answeredLifeLost_ = true;
      ++livesLost_;
    } else if (countdown >= LifeLostSkipBelow) {
      ticks = countdown - LifeLostSkipBelow + 1;
    }
  } else if (playState == PlayRunning && dump["pauseState"].Int() == PauseNone) {
    const RoundView view = ReadRoundView(dump);
    const std::int32_t direction = ChooseDirection(view);
    if (steering_ && direction != DirNone && direction != view.requestedDirection) Key(DirectionKey(direction));
    // Land just after the sub-step in which the head completes its cell.
    const int stepPixels = std::max(1, static_cast<int>(dump["stepPixels"].Int()));
    const int offset = SegmentOffset(view.segments[HeadIndex]);
    const int subSteps = offset <= MaxSegmentOffset ? (MaxSegmentOffset - offset) / stepPixels + 1 : 1;
    const int perStep = std::max(1, static_cast<int>(status["ticksPerStep"].Int()));
    ticks = static_cast<int>(dump["stepCountdown"].Int()) + 1 + (subSteps - 1) * perStep;
  } else if (playState == PlayRoundComplete || playState == PlayGameOver) {
    // Run the sequence to its last tick, which leaves the play screen.
    ticks = std::max(1, static_cast<int>(dump["sequenceCountdown"].Int()));
  } else {
    ticks = 10;  // a round being set up, a pause being taken: let it run
  }
  Send("ticks " + std::to_string(ticks) + "\n");
  return ticks;
}

}  // namespace test
