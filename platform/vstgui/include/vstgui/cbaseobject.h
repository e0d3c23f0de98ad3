#pragma once
// Reference-counted base of every toolkit object, with type queries and messages.

#include <cstdint>
#include <cstring>

namespace VSTGUI {

using IdStringPtr = const char*;
using UTF8StringPtr = const char*;

enum CMessageResult { kMessageUnknown = 0, kMessageNotified = 1 };

class CBaseObject
{
public:
    CBaseObject() = default;
    // A copy is a new object: it starts with its own single reference.
    CBaseObject(const CBaseObject&) {}
    CBaseObject& operator=(const CBaseObject&) { return *this; }
    virtual ~CBaseObject() = default;

    virtual void remember() { ++nbReference_; }
    virtual void forget()
    {
        if (--nbReference_ == 0) delete this;
    }
    int32_t getNbReference() const { return nbReference_; }

    virtual CMessageResult notify(CBaseObject* sender, IdStringPtr message)
    {
        return kMessageUnknown;
    }
    virtual bool isTypeOf(IdStringPtr name) const { return std::strcmp(name, "CBaseObject") == 0; }
    virtual CBaseObject* newCopy() const { return nullptr; }

private:
    int32_t nbReference_ = 1;
};

// Keeps an object alive for a scope, e.g. while one of its handlers may release it.
class CBaseObjectGuard
{
public:
    explicit CBaseObjectGuard(CBaseObject* obj) : obj_(obj)
    {
        if (obj_) obj_->remember();
    }
    ~CBaseObjectGuard()
    {
        if (obj_) obj_->forget();
    }
    CBaseObjectGuard(const CBaseObjectGuard&) = delete;
    CBaseObjectGuard& operator=(const CBaseObjectGuard&) = delete;

private:
    CBaseObject* obj_;
};

#define CLASS_METHODS_NOCOPY(name, parent)                                                         \
    bool isTypeOf(VSTGUI::IdStringPtr s) const override                                            \
    {                                                                                              \
        return std::strcmp(s, #name) == 0 || parent::isTypeOf(s);                                  \
    }

#define CLASS_METHODS(name, parent)                                                                \
    CLASS_METHODS_NOCOPY(name, parent)                                                             \
    VSTGUI::CBaseObject* newCopy() const override { return new name(*this); }

}  // namespace VSTGUI
