// Running the game's programs from tests and benchmarks.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "driver/json.h"

namespace test {

struct RunResult {
  int status = -1;  // exit code, or 128 + signal
  std::string out, err;
  std::vector<Json> dumps;  // every stdout line that parsed as JSON
};

// Runs argv to completion with `input` on standard input and `env` added to
// the environment (NAME=VALUE); gives up after timeoutSeconds (status -1).
RunResult Run(const std::vector<std::string>& argv, const std::string& input = "",
              const std::vector<std::string>& env = {}, int timeoutSeconds = 120);

// A started program whose standard input stays open for more commands. Its
// standard error goes to the test's own, or, once KeepChildErrors(true), is
// kept for TakeChildErrors.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  ~Child();
  void Send(const std::string& text);
  // Reads one line of standard output (empty on end or after timeout).
  std::string ReadLine(int timeoutSeconds = 30);
  // Closes standard input and waits for the exit status.
  int Finish(int timeoutSeconds = 30);
  // Asks the program to end (SIGTERM) so it can clean up after itself, and
  // waits for its exit status; kills it when it does not end in time.
  int Stop(int timeoutSeconds = 10);
  pid_t pid() const { return pid_; }

 private:
  void StopErrorReader();

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string buffer_;
  std::atomic<bool> programEnded_{false};
  std::thread errorReader_;
};

// Called after every Run with what it ran and gave (the suite's recorder).
using RunObserver = void (*)(const std::vector<std::string>& argv, const std::string& input, const RunResult& result);
void ObserveRuns(RunObserver observer);

// The tests keep the notes of the programs they start out of the log unless
// the test fails: started programs' standard error is kept here, in order.
void KeepChildErrors(bool keep);
std::string TakeChildErrors();

// Paths of the build's programs and a fresh empty folder for a test.
std::string BinPath(const std::string& program);
std::string FreshDir(const std::string& name);

// The tamberlin-script program with a store, a screen and a script.
RunResult RunScript(const std::string& script, const std::string& store, const std::string& screen = "240x320",
                    const std::vector<std::string>& extra = {});

}  // namespace test
