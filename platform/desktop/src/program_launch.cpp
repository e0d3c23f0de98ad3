#include "desktop/program_launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace KvtPlatform {
namespace {

bool spawn(const std::vector<std::string>& args, pid_t& pid) {
  if (args.empty() || args[0].empty()) return false;
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

int waitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<int> runProgram(const std::vector<std::string>& args) {
  pid_t pid = 0;
  if (!spawn(args, pid)) return std::nullopt;
  return waitFor(pid);
}

bool startProgram(const std::vector<std::string>& args) {
  pid_t pid = 0;
  if (!spawn(args, pid)) return false;
  // The caller must not wait for a viewer the user may keep open for hours, nor leave a
  // zombie behind.
  std::thread([pid] { waitFor(pid); }).detach();
  return true;
}

bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

}  // namespace KvtPlatform
