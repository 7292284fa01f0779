/*
 * Lets the user pick a folder through zenity or kdialog, run as a child process. One function
 * searches PATH and builds the command lines, zenity first; the other runs only the front one and
 * takes the chosen path from its standard output through a pipe. A cancelled dialog, a failed
 * start and a non-zero exit all come back as nothing, so the caller cannot tell them apart.
 */
#include "host/folder_chooser.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace host {
namespace {

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders = path;
  size_t start = 0;
  while (start <= folders.size()) {
    // Without a further colon the entry ends at the string's length: for "/bin" end is 4, start
    // becomes 5 and the loop stops.
    const size_t end = std::min(folders.find(':', start), folders.size());
    const std::string folder = folders.substr(start, end - start);
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The program's standard output and whether it ended with status 0.
std::optional<std::string> output_of(const std::vector<std::string>& words) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  // The list must end in a null pointer; the others point into words, which outlives the spawn
  // call.
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copy of the write end; with this one still open, the read below would
  // never reach end of file.
  close(pipe_ends[1]);
  std::string text;
  if (spawned == 0) {
    char buffer[4096];
    for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
      if (got < 0) {
        if (errno == EINTR) continue;
        break;
      }
      text.append(buffer, static_cast<size_t>(got));
    }
  }
  close(pipe_ends[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  // The wait follows the reading, since a child blocked on a full pipe would never exit.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

} // namespace

std::vector<std::vector<std::string>> folder_chooser_commands(const std::string& title) {
  std::vector<std::vector<std::string>> commands;
  if (on_path("zenity"))
    commands.push_back({"zenity", "--file-selection", "--directory", "--title=" + title});
  if (on_path("kdialog"))
    commands.push_back({"kdialog", "--title", title, "--getexistingdirectory", "."});
  return commands;
}

std::optional<std::filesystem::path> run_folder_chooser(
    const std::vector<std::vector<std::string>>& commands) {
  if (commands.empty()) return std::nullopt;
  std::optional<std::string> printed = output_of(commands.front());
  if (!printed) return std::nullopt;
  while (!printed->empty() && (printed->back() == '\n' || printed->back() == '\r'))
    printed->pop_back();
  if (printed->empty() || printed->front() != '/') return std::nullopt; // only a whole path
  return std::filesystem::path(*printed);
}

} // namespace host
