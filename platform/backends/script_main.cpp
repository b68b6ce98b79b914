// tamberlin-script: runs the whole game on the headless back end, driven by
// a script. See the README for the commands.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "headless_backend.h"
#include "platform/json.h"
#include "platform/store.h"
#include "platform/util.h"

#include "platform/sound/hss.h"

namespace {

// A store made for this run only is removed when the program ends, however it ends.
struct TemporaryStore {
  std::filesystem::path path;
  ~TemporaryStore() {
    if (!path.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  }
};
TemporaryStore temporaryStore;

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "tamberlin-script: " << problem << "\n"
            << "usage: tamberlin-script [--screen WxH] [--store DIR] [--clock MS] SCRIPT|-\n";
  std::exit(2);
}

// A run on a temporary store plays in a child process while this one waits to
// remove the store, however the child ends: a signal that would end the run
// (Ctrl+C, a kill, a closed terminal) is passed on to the child, the store
// is removed here, and the signal then ends this process too. Nothing but
// the pass-on runs in the handler.
constexpr int EndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
volatile sig_atomic_t gameProcess = 0;
volatile sig_atomic_t passedOn = 0;  // the ending signal this process got

void PassOn(int signal) {
  const int saved = errno;
  passedOn = signal;
  if (gameProcess > 0) ::kill(static_cast<pid_t>(gameProcess), signal);
  errno = saved;
}

// In the child: returns and the game runs. In the parent: waits for the
// child, removes the store and ends as the child ended.
void RunInChildAndClean() {
  sigset_t ending, previous;
  sigemptyset(&ending);
  for (int s : EndingSignals) sigaddset(&ending, s);
  sigprocmask(SIG_BLOCK, &ending, &previous);
  const pid_t child = ::fork();
  if (child < 0) Usage("cannot start the game process");
  if (child == 0) {
    temporaryStore.path.clear();  // the parent removes it
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return;
  }
  gameProcess = child;
  struct sigaction action {};
  action.sa_handler = PassOn;
  sigemptyset(&action.sa_mask);
  for (int s : EndingSignals) sigaction(s, &action, nullptr);
  sigprocmask(SIG_SETMASK, &previous, nullptr);

  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(temporaryStore.path, ignored);
  temporaryStore.path.clear();
  // Ended by a signal even when the game, told of it late, had already
  // ended on its own.
  if (WIFSIGNALED(status) || passedOn) {
    const int signal = passedOn ? static_cast<int>(passedOn) : WTERMSIG(status);
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
  }
  std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

}  // namespace

int main(int argc, char** argv) {
  plat::HeadlessBackend::Options options;
  std::string store, scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(a + " needs a value");
      return argv[++i];
    };
    if (a == "--screen") {
      if (!plat::ParseScreenSize(value(), &options.width, &options.height)) Usage("bad --screen (WxH)");
    } else if (a == "--store") {
      store = value();
      if (store.empty()) Usage("bad --store");
    } else if (a == "--clock") {
      try {
        std::size_t used;
        std::string v = value();
        long long ms = std::stoll(v, &used);
        if (used != v.size() || ms < 0 || ms > 0xFFFFFFFFll) Usage("bad --clock");
        options.clockStart = static_cast<DWORD>(ms);
      } catch (...) {
        Usage("bad --clock");
      }
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      Usage("unknown option " + a);
    } else if (scriptPath.empty()) {
      scriptPath = a;
    } else {
      Usage("more than one script");
    }
  }
  if (scriptPath.empty()) Usage("no script");

  std::ifstream file;
  // Standard input is read as a script file is, so that a read error (a
  // folder given as input) is told as one instead of ending the script.
  __gnu_cxx::stdio_filebuf<char> inputBuffer(STDIN_FILENO, std::ios::in);
  std::istream input(&inputBuffer);
  if (scriptPath == "-") {
    options.script = &input;
  } else {
    file.open(scriptPath);
    if (!file) Usage("cannot read " + scriptPath);
    options.script = &file;
  }
  options.scriptName = scriptPath;

  if (store.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamberlin-store-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) Usage("cannot make a temporary store");
    temporaryStore.path = pattern;
    store = pattern;
    RunInChildAndClean();
  }
  plat::SetStoreRoot(store);

  plat::HeadlessBackend backend(options);
  plat::SetBackend(&backend);
  plat::sound::SetOutput(plat::sound::Output::Pull);
  int code = WinMain(reinterpret_cast<HINSTANCE>(&backend), nullptr, nullptr, SW_SHOW);
  if (plat::RunEndedFromOutside()) return 0;  // the script ran out; the game was still running

  plat::JsonWriter json;
  json.BeginObject();
  backend.WriteBoxes(json);
  json.Field("exited", code);
  json.EndObject();
  std::cout << json.str() << std::endl;
  return code;
}
