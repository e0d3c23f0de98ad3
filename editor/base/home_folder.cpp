/*
 * Asks the environment first, then the password entry of the process's real user; an empty HOME
 * counts as unset.
 */
#include "home_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Steinberg {
namespace Vst {

std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace Vst
}  // namespace Steinberg
