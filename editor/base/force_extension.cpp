/*
 * Gives a file name its ending by stripping and adding it again: with "kvb", "a.kvb.kvb" shrinks
 * to "a" and becomes "a.kvb", while "a.txt" becomes "a.txt.kvb".
 */
#include "force_extension.h"

namespace Steinberg {
namespace Vst {

void forceExtension(std::string& name, const char* extension)
{
    if (!extension || !*extension) {
        name = name.substr(0, name.find('.'));
        return;
    }
    const std::string ending = std::string(".") + extension;
    while (name.size() >= ending.size() &&
           name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        name.erase(name.size() - ending.size());
    name += ending;
}

}  // namespace Vst
}  // namespace Steinberg
