#include "open_gestures.h"

#include <algorithm>
#include <utility>

namespace Steinberg {
namespace Vst {

bool OpenGestures::end(int32 tag)
{
    // The latest of the tag ends: gestures of one tag nest.
    const auto found = std::find(tags.rbegin(), tags.rend(), tag);
    if (found == tags.rend()) return false;
    tags.erase(std::next(found).base());
    return true;
}

bool OpenGestures::isOpen(int32 tag) const
{
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::vector<int32> OpenGestures::takeAll()
{
    std::vector<int32> open = std::exchange(tags, {});
    std::reverse(open.begin(), open.end());
    return open;
}

}  // namespace Vst
}  // namespace Steinberg
