// tamberlin-script itself: scripts it must refuse, scripts it must survive,
// and the temporary store it must not leave behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "driver/process.h"

namespace {

namespace fs = std::filesystem;

// The bounds sit exactly at 3600000 for wait and 1800000 for ticks: the final run below accepts
// both, so 3600001 and 1800001 are the first values refused.
TEST(ScriptDriver, ValuesOutOfRangeAreRefusedWithStatusTwo) {
  struct Case {
    std::string script, says;
  };
  const std::string dir = test::FreshDir("driver-values");
  // Each script is run alone against the same store. A value that does not parse as a number, such
  // as 99999999999999999999, gets the usage line. A number that parses but exceeds a limit gets
  // its own "too long" or "too many" line. The two-line case adds two waits, each
  // 4000000000000000, so only the "too long" part of the message is matched.
  const Case cases[] = {
      {"sound nan " + dir + "/a.wav\n", "usage: sound SECONDS FILE"},
      {"sound inf " + dir + "/a.wav\n", "usage: sound SECONDS FILE"},
      {"sound -0.5 " + dir + "/a.wav\n", "usage: sound SECONDS FILE"},
      {"sound 601 " + dir + "/a.wav\n", "usage: sound SECONDS FILE"},
      {"sound 1e999 " + dir + "/a.wav\n", "usage: sound SECONDS FILE"},
      {"wait 9223372036854775807\n", "wait 9223372036854775807: too long"},
      {"wait 99999999999999999999\n", "usage: wait MS"},
      {"wait 4000000000000000\nwait 4000000000000000\n", "too long"},
      {"wait 4611686018427000\n", "wait 4611686018427000: too long"},
      {"wait 3600001\n", "wait 3600001: too long"},
      {"ticks 9223372036854775807\n", "ticks 9223372036854775807: too many"},
      {"ticks 1800001\n", "ticks 1800001: too many"},
  };
  for (const Case& c : cases) {
    // A dump is appended after every bad script, so an empty dump list proves the driver stopped
    // at the bad line rather than skipping it.
    test::RunResult r = test::RunScript(c.script + "dump\n", dir + "/store");
    EXPECT_EQ(r.status, 2) << c.script << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << r.err;
    EXPECT_TRUE(r.dumps.empty()) << c.script << "the script stops at the bad line";
    // A refused sound line must not create its target, even an empty one.
    EXPECT_FALSE(fs::exists(dir + "/a.wav")) << c.script;
  }
  // Both limits in one script: the clock in the dump shows the full wait was applied.
  test::RunResult fine = test::RunScript("wait 3600000\nticks 1800000\ndump\n", dir + "/store");
  ASSERT_EQ(fine.status, 0) << fine.err;
  EXPECT_EQ(fine.dumps[0]["clock"].Int(), 3600050) << "an hour's wait is taken";
}

TEST(ScriptDriver, AHugeLineIsQuotedBackShortAndAHugeCommentIsSkipped) {
  const std::string dir = test::FreshDir("driver-huge");
  // 16 << 20 is 16777216 characters, far past the 8192-character line limit the /dev/zero case
  // below reports.
  const std::string word(16 << 20, 'z');
  test::RunResult r = test::RunScript("dump\n" + word + "\n", dir + "/store");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.dumps.size(), 1u);
  EXPECT_LT(r.err.size(), 400u) << "the line is not echoed whole";
  EXPECT_NE(r.err.find(":2: line longer than"), std::string::npos) << r.err.substr(0, 400);
  // The error quotes only the first 80 characters of the line, followed by "...".
  EXPECT_NE(r.err.find(std::string(80, 'z') + "..."), std::string::npos) << r.err.substr(0, 400);

  // 200 characters fit under the line limit, yet the unknown-command message still cuts the word
  // to 80 plus "...".
  test::RunResult word80 = test::RunScript(std::string(200, 'q') + "\n", dir + "/store");
  EXPECT_EQ(word80.status, 2);
  EXPECT_NE(word80.err.find("unknown command '" + std::string(80, 'q') + "...'"), std::string::npos) << word80.err;

  // The same 16777216-character word after "#" is a comment. It stays under the 67108864-character
  // limit for comments, so both dumps run.
  test::RunResult comment = test::RunScript("dump # " + word + "\ndump\n", dir + "/store");
  ASSERT_EQ(comment.status, 0) << comment.err.substr(0, 400);
  EXPECT_EQ(comment.dumps.size(), 2u);
}

// A script that never ends its line, or puts control bytes in it: one line
// on standard error, the bytes written as \xNN, and status 2. A file name
// holding a NUL is refused, not cut short there.
TEST(ScriptDriver, AnEndlessLineAndNulBytesEndWithOnePlainLine) {
  struct Case {
    std::string name, shell, says;
  };
  std::string nuls;
  // Each NUL from /dev/zero is echoed as the four characters \x00, so the expected quote is 80 of
  // these.
  for (int i = 0; i < 80; ++i) nuls += "\\x00";
  const std::string dir = test::FreshDir("driver-endless");
  // In each shell line, $0 is the driver binary and $1 is the fresh folder, as passed in the
  // argument list below. The endless comment pipes /dev/zero after "dump # " so the comment never
  // ends. The two NUL cases feed printf output on standard input through "-".
  const Case cases[] = {
      {"/dev/zero", "exec \"$0\" --store \"$1/store\" /dev/zero",
       "/dev/zero:1: line longer than 8192 characters: " + nuls + "..."},
      {"an endless comment", "{ printf 'dump # '; exec cat /dev/zero 2>/dev/null; } | \"$0\" --store \"$1/store\" -",
       "-:1: line longer than 67108864 characters, even as comment"},
      {"a NUL in a word", "printf 'dump\\nkey \\000up\\001\\n' | exec \"$0\" --store \"$1/store\" -",
       "-:2: unknown key '\\x00up\\x01' (up, down, left, right, enter, escape, ctrl+a, ctrl+q)"},
      {"a NUL in a file name", "cd \"$1\" && printf 'shot a.png\\000b\\n' | exec \"$0\" --store \"$1/store\" -",
       "-:1: cannot write a.png\\x00b: a NUL in the name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RunResult r =
        test::Run({"/bin/sh", "-c", c.shell, test::BinPath("tamberlin-script"), dir}, "", {}, 60);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.says + "\n") << "one plain line";
  }
  // The file-name case ran in dir after cd "$1", so a.png there would mean the name was cut at the
  // NUL and used.
  EXPECT_FALSE(fs::exists(dir + "/a.png")) << "nothing written under a name cut at the NUL";
}

// The temporary folder a run without --store makes for itself.
std::vector<std::string> TemporaryStores(const std::string& tmp) {
  // Looks only at the direct entries of tmp; each test gives the driver its own TMPDIR, so a count
  // here is that run's alone.
  std::vector<std::string> found;
  // rfind with position 0 tests whether the name starts with the prefix, so
  // tamberlin-store-anything matches.
  for (const auto& entry : fs::directory_iterator(tmp))
    if (entry.path().filename().string().rfind("tamberlin-store-", 0) == 0) found.push_back(entry.path());
  return found;
}

TEST(ScriptDriver, AScriptThatCannotBeReadEndsWithOneLineAndStatusTwo) {
  const std::string dir = test::FreshDir("driver-unreadable");
  // The script path given is the folder itself, so reading it fails.
  test::RunResult r = test::Run({test::BinPath("tamberlin-script"), "--store", dir + "/store", dir});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err, dir + ":1: cannot read the script: Is a directory\n");
  EXPECT_TRUE(r.dumps.empty());
}

TEST(ScriptDriver, StandardInputThatCannotBeReadEndsAsAnUnreadableScriptDoes) {
  const std::string dir = test::FreshDir("driver-unreadable-input");
  test::RunResult r = test::Run(
      {"/bin/sh", "-c", "exec \"$0\" --store \"$1/store\" - < \"$1\"", test::BinPath("tamberlin-script"), dir});
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_EQ(r.err, "-:1: cannot read the script: Is a directory\n");
  EXPECT_TRUE(r.dumps.empty());
}

// A picture or a sound goes to a plain file or a new one. Anything else is
// refused before it is opened: a named pipe with no reader would hold the
// run for ever, a folder or a device takes no picture.
TEST(ScriptDriver, ATargetThatIsNotAPlainFileIsRefusedAtOnce) {
  const std::string dir = test::FreshDir("driver-targets");
  const std::string pipe = dir + "/pipe", folder = dir + "/folder";
  // A named pipe with no reader; opening it for writing would block, which is why refusal must
  // come before the open.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directory(folder);
  for (const std::string& target : {pipe, folder, std::string("/dev/null")}) {
    for (const std::string& command : {"shot " + target, "sound 0.01 " + target}) {
      SCOPED_TRACE(command);
      test::RunResult r =
          test::Run({test::BinPath("tamberlin-script"), "--screen", "240x320", "--store", dir + "/store", "-"},
                    "dump\n" + command + "\ndump\n", {}, 20);
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_EQ(r.err, "-:2: cannot write " + target + ": not a plain file\n");
      // The dump before the refused line ran and the one after did not.
      EXPECT_EQ(r.dumps.size(), 1u) << "the script stops at the refused line";
    }
  }
  // The pipe and the folder are still there as they were, not replaced by a file.
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_directory(folder));
}

// The driver runs with a file-size limit of one 512-byte block (writes past
// it fail instead of ending the program), or is given a full device, which
// is refused as not a plain file. The failure is told once, in the driver's
// words.
TEST(ScriptDriver, AFileThatCannotBeWrittenWholeIsRefusedAndNotLeftHalfWritten) {
  struct Case {
    std::string command, file;
    bool limited;
    std::string says;
  };
  const std::string dir = test::FreshDir("driver-full");
  // /dev/full is refused by type before any write. The two limited cases reach a real write
  // failure on a plain file in dir.
  const Case cases[] = {
      {"sound 0", "/dev/full", false, "-:1: cannot write /dev/full: not a plain file\n"},
      {"shot", "/dev/full", false, "-:1: cannot write /dev/full: not a plain file\n"},
      {"sound 0.04", dir + "/a.wav", true, "-:1: cannot write " + dir + "/a.wav\n"},
      {"shot", dir + "/a.png", true, "-:1: cannot write " + dir + "/a.png\n"},
  };
  for (const Case& c : cases) {
    const std::string limit = c.limited ? "ulimit -f 1; " : "";
    test::RunResult r =
        test::Run({"/bin/sh", "-c", "trap '' XFSZ; " + limit + "exec \"$0\" --screen 240x320 --store \"$1\" -",
                   test::BinPath("tamberlin-script"), dir + "/store"},
                  c.command + " " + c.file + "\ndump\n");
    EXPECT_EQ(r.status, 2) << c.command << " " << c.file << ": " << r.err;
    EXPECT_EQ(r.err, c.says) << "one line, the driver's own";
    EXPECT_TRUE(r.dumps.empty()) << c.command << ": the script stops at the failed line";
    // Only the limited cases create a file, so only they can leave a partial one behind.
    if (c.limited) {
      EXPECT_FALSE(fs::exists(c.file)) << c.command << ": the partial file is removed";
    }
  }
  // /dev/full must still be the device after both refused attempts.
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is never removed";
}

TEST(ScriptDriver, ARunWithoutAStoreRemovesItsOwnWhenEndedBySignal) {
  // Each signal gets its own fresh TMPDIR, so a store left by one signal cannot be counted for
  // another.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const std::string tmp = test::FreshDir("driver-signal-" + std::to_string(signal));
    test::Child child({test::BinPath("tamberlin-script"), "--screen", "240x320", "-"}, {"TMPDIR=" + tmp});
    child.Send("dump\n");
    // A dump line coming back shows the driver has started and made its store, which the next line
    // counts.
    ASSERT_FALSE(child.ReadLine().empty()) << "the game is running";
    ASSERT_EQ(TemporaryStores(tmp).size(), 1u);
    ASSERT_EQ(::kill(child.pid(), signal), 0);
    // The expected status is 128 plus the signal number, so the test tells a signal death apart
    // from an ordinary exit.
    EXPECT_EQ(child.Finish(), 128 + signal) << "the run still ends by the signal";
    EXPECT_TRUE(TemporaryStores(tmp).empty()) << "signal " << signal;
  }
  const std::string tmp = test::FreshDir("driver-signal-none");
  // Ending at the end of the script, with no signal, must also remove the temporary store.
  test::RunResult r = test::Run({test::BinPath("tamberlin-script"), "-"}, "dump\n", {"TMPDIR=" + tmp});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.dumps.size(), 1u);
  EXPECT_TRUE(TemporaryStores(tmp).empty()) << "nor at the end of the script";
}

}  // namespace
