// A player for whole-round tests: reads the script driver's `dump` lines,
// steers the snake to the fruit with the direction keys and goes on after a
// lost life; and the snake and board checks a long run makes at every dump.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/json.h"
#include "driver/process.h"

namespace test {

// What a dump tells about the round on the field.
struct RoundView {
  std::vector<std::int32_t> board;     // BoardArraySize values, index 0 unused
  std::vector<std::int32_t> segments;  // snakeSegments as stored
  std::int32_t headCell = 0;
  std::int32_t snakeLength = 0;
  std::int32_t requestedDirection = 0;
  std::int32_t growPending = 0;
};
RoundView ReadRoundView(const Json& dump);

// The cell the head is already committed to enter: the one ahead of its
// heading (a turning head counts as heading where it turns to). Steering
// decides the cell after it. 0 when that leaves the field.
std::int32_t CommittedCell(const RoundView& view);

// The direction to take from the committed cell: the first step of a
// shortest path to the nearest fruit through open ground (never the
// reverse of the heading, never through blocked cells, the snake or off the
// field), unless that step leaves less room than the snake needs; then the
// step into the most room. A cell of the snake counts as open for the step
// and the room when the tail will have left it by the time the head gets
// there, so a coiled snake finds its way out behind its tail. DirNone when
// the head has nowhere to go.
std::int32_t ChooseDirection(const RoundView& view);

// The key name of a direction for `key NAME`.
const char* DirectionKey(std::int32_t direction);

// Checks the snake against the board; an empty string when everything
// holds, else what failed. The walk from the head by each piece's entry
// direction stays on the field and gives neighbouring cells, every piece
// lies at the same offset, and the cells marked CellSnake are the walked
// cells plus at most the cell the head is moving into. Holds while a round
// runs; a crash leaves a still picture that it does not describe.
std::string CheckSnakeInvariants(const RoundView& view);

// Drives a tamberlin-script session that shows the play screen.
class Autopilot {
 public:
  explicit Autopilot(Child& game) : game_(game) {}

  // Prints a dump and reads it (a Null Json when the game has gone).
  Json Dump();

  // One move: from `dump`, answers a pause or a lost life, or steers, then
  // lets the game run to just past the head's next cell boundary. Returns
  // the ticks it asked for (0 when the play screen is not running a round).
  int Act(const Json& dump);

  // Off, the snake goes on the way it heads whatever lies ahead: a player
  // who gives up and lets the round end.
  void SetSteering(bool on) { steering_ = on; }

  int livesLost() const { return livesLost_; }
  // Every key and ticks command sent so far, as a script: played again
  // without the dumps it gives the same game, the clock being the script's.
  const std::string& transcript() const { return transcript_; }
  int keysSent() const { return keysSent_; }

 private:
  void Key(const char* name);
  void Send(const std::string& command);
  Child& game_;
  int livesLost_ = 0;
  int keysSent_ = 0;
  bool answeredLifeLost_ = false;
  bool steering_ = true;
  std::string transcript_;
};

}  // namespace test
