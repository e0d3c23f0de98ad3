#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// The records a creator fills to build parameter-bound control strips. Positions are pixels
// of the container the strip opens into; a negative size extends left or up.

#include <cstdint>

#include "pluginterfaces/base/ftypes.h"
#include "vstgui/cbitmap.h"
#include "vstgui/ccontrol.h"
#include "vstgui/geometry.h"

struct KVTFControlOptions {
    virtual ~KVTFControlOptions() = default;
    // The widths are the creator's choice: nothing in the plug-in knows how wide its texts are.
    virtual int getDisplayWidth() const = 0;
    virtual int getLabelWidth() const = 0;

    uint32_t tag = 0;
    VSTGUI::CControlListener* listener = nullptr;
    double x = 0;
    double y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t labelHeight = 0;
    int32_t labelYOffset = 0;
    int32_t labelXOffset = 0;
    int32_t displayHeight = 0;
    int32_t displayYOffset = 0;
    int32_t displayXOffset = 0;
    VSTGUI::CBitmap* background = nullptr;  // of the title label and the value display
    VSTGUI::CPoint offset;                  // handed to the created control
    VSTGUI::CPoint backgroundOffset;        // added to the texts' own top-left corners
};

struct KVTFKnobOptions : KVTFControlOptions {
    int32_t frameCount = 0;
    VSTGUI::CBitmap* bitmap = nullptr;
    float defaultValue = 0.f;
    float wheelStep = 0.01f;
    float fineWheelFactor = 0.1f;
    float dragRangeFactor = 1.f;
};

struct KVTFSliderOptions : KVTFControlOptions {
    int32_t frameCount = 0;
    VSTGUI::CBitmap* bitmap = nullptr;
    float defaultValue = 0.f;
};

struct KVTFOnOffButtonOptions : KVTFControlOptions {
    VSTGUI::CBitmap* bitmap = nullptr;
};

struct KVTFControlsGroupOptions : KVTFControlOptions {
    enum : int32_t { kRows = 1 };  // any other orientation lays the items out in columns

    int32_t itemsPerLine = 0;  // 0 or less: all items on one line
    int32_t horizontalSpacing = 0;
    int32_t verticalSpacing = 0;
    int32_t orientation = kRows;
    double titleLeft = 0;
    double titleTop = 0;
    double titleRight = 0;
    const Steinberg::char16* title = nullptr;
    int32_t titleLength = 0;
};
