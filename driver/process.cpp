/*
 * Starts the build's programs with piped standard streams through posix_spawn. Run feeds a whole
 * input and collects output until the program ends, turns each stdout line that is a JSON object
 * into a dump, and passes everything to an observer if one is set. Child keeps a program running
 * for interactive use: Send writes commands, ReadLine splits output into lines, and Finish or Stop
 * end it. While KeepChildErrors is on, each new Child gets a thread that drains its standard error
 * into a shared, mutex-guarded string that TakeChildErrors empties.
 */
#include "driver/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

extern char** environ;

namespace test {
namespace {

// The pointers point into `strings`, so it must outlive the result and must not be resized
// meanwhile; the trailing null ends the list as exec-style calls require.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Copies this process's environment, dropping every entry whose NAME= prefix matches one in
// `extra`, then appends `extra`; e.g. extra {"A=1"} replaces an inherited A.
std::vector<std::string> Environment(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    bool replaced = false;
    for (const auto& x : extra)
      if (entry.substr(0, entry.find('=') + 1) == x.substr(0, x.find('=') + 1)) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

// Standard error goes to a pipe when `err` is given, else to the test's own.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int* in, int* out, int* err) {
  int pin[2], pout[2], perr[2] = {-1, -1};
  // All ends are close-on-exec, so the child keeps only the copies placed on 0, 1 and 2; without
  // `err`, perr stays -1 and the child inherits this process's standard error.
  if (pipe2(pin, O_CLOEXEC) || pipe2(pout, O_CLOEXEC) || (err && pipe2(perr, O_CLOEXEC))) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pin[0], 0);
  posix_spawn_file_actions_adddup2(&actions, pout[1], 1);
  if (err) posix_spawn_file_actions_adddup2(&actions, perr[1], 2);
  std::vector<std::string> args = argv, vars = Environment(env);
  auto a = Pointers(args), v = Pointers(vars);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv[0] must be a path such as BinPath gives.
  if (posix_spawn(&pid, args[0].c_str(), &actions, nullptr, a.data(), v.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes the child's ends so that reading `out` gives end-of-file once the child
  // exits, and the child sees end-of-input once `in` is closed.
  close(pin[0]);
  close(pout[1]);
  *in = pin[1];
  *out = pout[0];
  if (err) {
    close(perr[1]);
    *err = perr[0];
  }
  return pid;
}

// Polls every 5 ms rather than blocking so a hung program can be killed after the timeout; returns
// the exit code, 128 plus the signal number, or -1 after the kill.
int WaitFor(pid_t pid, int timeoutSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    int status = 0;
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Read by each Child constructor: only children started while it is true get their standard error
// captured.
std::atomic<bool> keepChildErrors{false};
std::mutex childErrorsLock;
// Appended to by every Child's reader thread, hence the lock.
std::string childErrors;

void KeepError(const char* text, std::size_t size) {
  std::lock_guard<std::mutex> hold(childErrorsLock);
  childErrors.append(text, size);
}

RunObserver runObserver = nullptr;

}  // namespace

void ObserveRuns(RunObserver observer) { runObserver = observer; }

void KeepChildErrors(bool keep) { keepChildErrors = keep; }

// Swapping empties the shared text under the lock, so each note is handed out once.
std::string TakeChildErrors() {
  std::lock_guard<std::mutex> hold(childErrorsLock);
  std::string taken;
  taken.swap(childErrors);
  return taken;
}

RunResult Run(const std::vector<std::string>& argv, const std::string& input, const std::vector<std::string>& env,
              int timeoutSeconds) {
  RunResult result;
  int in, out, err;
  pid_t pid = Spawn(argv, env, &in, &out, &err);
  if (pid < 0) return result;
  std::size_t written = 0;
  // Non-blocking, so a large input is written in pieces as the child reads it instead of stalling
  // the loop that must also drain the child's output.
  fcntl(in, F_SETFL, O_NONBLOCK);
  bool inOpen = true;
  // With no input the child sees end-of-file at once.
  if (input.empty()) {
    close(in);
    inOpen = false;
  }
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  bool outOpen = true, errOpen = true;
  while ((outOpen || errOpen) && std::chrono::steady_clock::now() < until) {
    // poll ignores a -1 descriptor, which stops the watch on standard input once it is closed.
    pollfd fds[3] = {{out, POLLIN, 0}, {err, POLLIN, 0}, {inOpen ? in : -1, POLLOUT, 0}};
    poll(fds, 3, 100);
    char buffer[65536];
    // POLLHUP is tested as well, so that the read returning 0 at the child's exit marks the stream
    // closed.
    if (outOpen && (fds[0].revents & (POLLIN | POLLHUP))) {
      ssize_t n = read(out, buffer, sizeof buffer);
      if (n <= 0) outOpen = false;
      else result.out.append(buffer, static_cast<std::size_t>(n));
    }
    if (errOpen && (fds[1].revents & (POLLIN | POLLHUP))) {
      ssize_t n = read(err, buffer, sizeof buffer);
      if (n <= 0) errOpen = false;
      else result.err.append(buffer, static_cast<std::size_t>(n));
    }
    if (inOpen && (fds[2].revents & (POLLOUT | POLLERR))) {
      ssize_t n = write(in, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // Standard input is closed after the last byte or on a failed write.
      if (n < 0 || written == input.size()) {
        close(in);
        inOpen = false;
      }
    }
  }
  if (inOpen) close(in);
  close(out);
  close(err);
  // The wait gets a full timeoutSeconds of its own after the reading loop ends, whether both
  // streams closed or the deadline passed.
  result.status = WaitFor(pid, timeoutSeconds);
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    std::string error;
    // Only lines that parse cleanly as JSON objects become dumps; any other output stays only in
    // `out`.
    Json j = Json::Parse(line, &error);
    if (error.empty() && j.type == Json::Type::Object) result.dumps.push_back(j);
  }
  if (runObserver) runObserver(argv, input, result);
  return result;
}

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
  // With capture off, err_ stays -1 and the check below returns before any reader thread starts.
  pid_ = Spawn(argv, env, &in_, &out_, keepChildErrors ? &err_ : nullptr);
  if (pid_ < 0 || err_ < 0) return;
  // Read as it comes, so a chatty program never waits on a full pipe. Once
  // the program has ended, what is left in the pipe is read and the reader
  // ends (a program it started may hold the pipe open; its later notes are
  // dropped).
  errorReader_ = std::thread([this] {
    char chunk[4096];
    for (;;) {
      pollfd p{err_, POLLIN, 0};
      const int ready = poll(&p, 1, 50);
      // Only an idle 50 ms poll after programEnded_ is set ends the thread, so output still
      // waiting in the pipe is read first.
      if (ready == 0 && programEnded_) return;
      if (ready <= 0) continue;
      ssize_t n = read(err_, chunk, sizeof chunk);
      if (n > 0) KeepError(chunk, static_cast<std::size_t>(n));
      else if (n == 0 || errno != EINTR) return;
    }
  });
}

// Setting the flag before the join lets the reader stop at its next idle poll; err_ is closed only
// after the thread no longer uses it.
void Child::StopErrorReader() {
  programEnded_ = true;
  if (errorReader_.joinable()) errorReader_.join();
  if (err_ >= 0) {
    close(err_);
    err_ = -1;
  }
}

// A program still running is killed and reaped; after Finish or Stop, pid_ is -1 and this is
// skipped.
Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  StopErrorReader();
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
}

void Child::Send(const std::string& text) {
  // Does nothing once Finish has closed standard input.
  if (in_ < 0) return;
  ssize_t n = write(in_, text.data(), text.size());
  (void)n;
}

// Hands out a complete line already buffered before reading more, so several lines arriving in one
// read are returned one per call. The newline is dropped, and a partial line left at end-of-file
// or timeout stays in buffer_.
std::string Child::ReadLine(int timeoutSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    auto nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    if (std::chrono::steady_clock::now() > until) return {};
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, 100) > 0) {
      char chunk[4096];
      ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return {};
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
}

// Closing standard input first lets a program that reads commands see end-of-input and exit. pid_
// is cleared so the destructor does not signal a program already reaped.
int Child::Finish(int timeoutSeconds) {
  if (in_ >= 0) {
    close(in_);
    in_ = -1;
  }
  int status = WaitFor(pid_, timeoutSeconds);
  pid_ = -1;
  StopErrorReader();
  return status;
}

int Child::Stop(int timeoutSeconds) {
  // A program already finished gives -1 without a signal.
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  return Finish(timeoutSeconds);
}

std::string BinPath(const std::string& program) { return std::string(TAMBERLIN_BIN_DIR) + "/" + program; }

// The process id in the name keeps concurrent test runs apart; an earlier folder of the same name
// is removed first, so the folder starts empty.
std::string FreshDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("tamberlin-test-" + std::to_string(getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

RunResult RunScript(const std::string& script, const std::string& store, const std::string& screen,
                    const std::vector<std::string>& extra) {
  std::vector<std::string> argv = {BinPath("tamberlin-script"), "--screen", screen, "--store", store};
  argv.insert(argv.end(), extra.begin(), extra.end());
  // The final "-" comes after the extra arguments; the script reaches the program on standard
  // input through Run.
  argv.push_back("-");
  return Run(argv, script);
}

}  // namespace test
