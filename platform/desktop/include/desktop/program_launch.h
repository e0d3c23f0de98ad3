#pragma once
// Starts a program found on PATH with an argument list; no shell ever sees the arguments.

#include <optional>
#include <string>
#include <vector>

namespace Korventon {

// args[0] names the program. runProgram waits for it: its exit status (-1 when a signal
// ended it), nothing when it could not be started. startProgram answers whether it started
// and leaves it running on its own, detached from this process.
std::optional<int> runProgram(const std::vector<std::string>& args);
bool startProgram(const std::vector<std::string>& args);

// Whether an X11 or Wayland display is named in the environment.
bool haveDisplay();

}  // namespace Korventon
