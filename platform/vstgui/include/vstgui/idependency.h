#pragma once
// Objects told of an object's changes by message (besides its listener).

#include <vector>

#include "vstgui/cbaseobject.h"

namespace VSTGUI {

class IDependency
{
public:
    virtual ~IDependency() = default;
    // Dependents are not owned; they remove themselves before they go.
    virtual void addDependency(CBaseObject* obj) { dependents_.push_back(obj); }
    virtual void removeDependency(CBaseObject* obj);
    virtual void changed(IdStringPtr message);

private:
    std::vector<CBaseObject*> dependents_;
};

}  // namespace VSTGUI
