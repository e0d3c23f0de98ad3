#pragma once
// Creates the window a frame is shown in, for the kind of system window the host passes.

#include "vstgui/cframe.h"

namespace VSTGUI {

IPlatformFrame* createPlatformFrame(CFrame* frame, const CRect& size, void* systemWindow,
                                    PlatformType type);
IPlatformFrame* createX11PlatformFrame(CFrame* frame, const CRect& size, void* systemWindow);

}  // namespace VSTGUI
