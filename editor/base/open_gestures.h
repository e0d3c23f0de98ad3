#pragma once
// The edit gestures that the editor's controls began and have not ended yet, by tag, so
// that closing the window can end them: a host must never keep a parameter in touch mode
// because a drag was cut short.

#include "pluginterfaces/base/ftypes.h"

#include <vector>

namespace Steinberg {
namespace Vst {

class OpenGestures
{
public:
    void begin(int32 tag) { tags.push_back(tag); }
    // False when no gesture of the tag is open, e.g. because closing ended it already.
    bool end(int32 tag);
    bool isOpen(int32 tag) const;
    // Every gesture still open, newest first; none is open afterwards.
    std::vector<int32> takeAll();

private:
    std::vector<int32> tags;
};

}  // namespace Vst
}  // namespace Steinberg
