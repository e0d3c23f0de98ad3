#include "desktop/program_launch.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>

extern char** environ;

namespace Korventon {
namespace {

bool spawn(const std::vector<std::string>& args, pid_t& pid)
{
    if (args.empty() || args[0].empty()) return false;
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

// Whether PATH (or the given path itself) names an executable file.
bool isOnPath(const std::string& name)
{
    if (name.empty()) return false;
    if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
        if (access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::optional<int> runProgram(const std::vector<std::string>& args)
{
    pid_t pid = 0;
    if (!spawn(args, pid)) return std::nullopt;
    return waitFor(pid);
}

bool startProgram(const std::vector<std::string>& args)
{
    if (args.empty() || !isOnPath(args[0])) return false;
    // The caller must not wait for a viewer the user may keep open for hours, and no thread
    // of ours may wait for it either: the module can be unloaded while it runs. setsid forks
    // the program off and exits at once, so the short wait below reaps it, and the program
    // itself becomes the system's child.
    std::vector<std::string> detached{"setsid", "--fork"};
    detached.insert(detached.end(), args.begin(), args.end());
    pid_t pid = 0;
    if (spawn(detached, pid)) return waitFor(pid) == 0;
    // Without setsid the program runs as our child; it stays a zombie once it ends, until the
    // host exits, which is still better than a thread left in unloaded code.
    return spawn(args, pid);
}

bool haveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

}  // namespace Korventon
