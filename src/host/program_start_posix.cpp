#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "host/system_outside.h"

extern char** environ;

namespace host {

// A session of its own, so the editor's end or its terminal's signals do not take the program
// with it; its input is nothing, since the editor keeps the keyboard. A thread waits for it,
// so it leaves no zombie behind.
platform::ProgramStart start_detached(const std::vector<std::string>& words) {
  if (words.empty()) return {platform::ProgramStartOutcome::NotFound, {}};
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error == ENOENT || error == ENOTDIR) return {platform::ProgramStartOutcome::NotFound, {}};
  if (error != 0) return {platform::ProgramStartOutcome::Failed, std::strerror(error)};
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
  return {platform::ProgramStartOutcome::Started, {}};
}

} // namespace host
