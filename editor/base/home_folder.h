#pragma once
// The user's home folder: $HOME, else the account's, else empty.

#include <string>

namespace Steinberg {
namespace Vst {

std::string homeFolder();

}  // namespace Vst
}  // namespace Steinberg
