// The wall program as a user runs it: the built executable started as a process, headless,
// on a copy of a component, driven by an event script. What counts is what the user sees of
// a run: its exit code, its messages and the input file afterwards.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/files.h"

extern char** environ;

namespace {

struct ProgramResult {
  int exit_code = -1;  // -1: the process did not end normally
  std::string output;  // standard output and standard error together
};

// Runs tarno_ec on the component (path without ".INP") headless with the event script;
// the installation is the source tree's data/, as for every test.
ProgramResult run_program(const TempDir& dir, const std::string& component, const std::string& script) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (entry.rfind("WINLIB_", 0) != 0) env.push_back(entry);
  }
  env.push_back("WINLIB_HEADLESS=1");
  env.push_back("WINLIB_SCRIPT=" + script);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string out = dir.file("run.log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::string program = TARNO_EC_PATH, argument = component;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  ProgramResult run;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.output = Read_File_Bytes(out);
  return run;
}

ino_t inode_of(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

const std::string kExamples = TARNO_EXAMPLES;

}  // namespace

// The bundled example wall, saved and ended by its own script: the saved file is the file
// that was read, byte for byte (a new file put in place by the save, not the old one left).
TEST(ProgramRun, ExampleWallIsSavedUnchangedAndTheRunEndsWithZero) {
  TempDir dir("tarno-app");
  const std::string original = Read_File_Bytes(kExamples + "/baugrube/WAND.INP");
  ASSERT_FALSE(original.empty());
  const std::string input = dir.write("WAND.INP", original);
  // A second name keeps the original inode in use, so a save that replaces the file cannot
  // be handed the same inode number again by the file system.
  const std::string kept = dir.file("WAND.kept");
  std::filesystem::create_hard_link(input, kept);

  const ProgramResult run = run_program(dir, dir.file("WAND"), kExamples + "/baugrube/WAND.script");

  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), original));
  EXPECT_NE(inode_of(input), inode_of(kept)) << "the script saves: the file must have been rewritten";
}

// A load case whose settings line is cut short: the load structure's box, and saving asks
// before the rest of the file is lost; the default answer keeps the user's file as it is.
TEST(ProgramRun, CutLoadCaseSettingsKeepTheUsersFile) {
  TempDir dir("tarno-app");
  std::string damaged = Read_File_Bytes(Fixture_Path("component", "v32.INP"));
  const std::string line = "3   20 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 0 1 2 0 \n";
  const std::size_t at = damaged.find(line);
  ASSERT_NE(at, std::string::npos);
  damaged.replace(at, line.size(), "3   20 1 1\n");
  const std::string input = dir.write("WAND.INP", damaged);

  const ProgramResult run = run_program(dir, dir.file("WAND"), Fixture_Path("app", "SAVE_END.script"));

  EXPECT_NE(run.output.find("Fehler beim Lesen der Einwirkungen und Lastf"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Soll die Eingabedatei trotzdem"), std::string::npos) << run.output;
  EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), damaged));
  EXPECT_FALSE(std::filesystem::exists(dir.file("WAND.INP.bak")));
}

// An input file with a line that does not scan: the user is told which line, saving asks
// before the rest of the file is lost and the default answer keeps it; when the script is
// used up and the program keeps asking, the run ends with a message and a non-zero code
// instead of waiting for ever. The file is as it was, with no backup beside it.
TEST(ProgramRun, DamagedInputFileIsLeftAloneAndTheRunEndsWithAnError) {
  TempDir dir("tarno-app");
  const std::string damaged = Read_File_Bytes(Fixture_Path("app", "DAMAGED.INP"));
  ASSERT_FALSE(damaged.empty());
  const std::string input = dir.write("WAND.INP", damaged);

  for (const char* script : {"END.script", "SAVE_END.script"}) {
    SCOPED_TRACE(script);
    const ProgramResult run = run_program(dir, dir.file("WAND"), Fixture_Path("app", script));

    EXPECT_NE(run.exit_code, 0) << run.output;
    EXPECT_NE(run.exit_code, -1) << "the run must end by itself, not by a signal";
    EXPECT_NE(run.output.find("Fehler beim Lesen der Eingabedatei in Zeile:"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Lauf beendet"), std::string::npos) << run.output;
    EXPECT_TRUE(Bytes_Equal(Read_File_Bytes(input), damaged));
    EXPECT_FALSE(std::filesystem::exists(dir.file("WAND.INP.bak")));
  }
}
