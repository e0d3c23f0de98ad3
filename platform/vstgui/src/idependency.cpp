#include "vstgui/idependency.h"

#include <algorithm>

namespace VSTGUI {

void IDependency::removeDependency(CBaseObject* obj)
{
    dependents_.erase(std::remove(dependents_.begin(), dependents_.end(), obj), dependents_.end());
}

void IDependency::changed(IdStringPtr message)
{
    CBaseObject* self = dynamic_cast<CBaseObject*>(this);
    // A dependent may remove itself while it is told.
    const std::vector<CBaseObject*> copy(dependents_);
    for (CBaseObject* dependent : copy) dependent->notify(self, message);
}

}  // namespace VSTGUI
