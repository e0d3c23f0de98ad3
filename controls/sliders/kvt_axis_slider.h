#pragma once
// Spare sliders: no editor creates them, and the shipped plug-in does not link them.
// A slider whose orientation is part of its type: the axis bit joins whatever style is given.

#include "sliders/kvt_slider.h"

template <long axis>
class KVTAxisSlider : public KVTSlider
{
public:
    KVTAxisSlider(const VSTGUI::CRect& viewSize, VSTGUI::CControlListener* controlListener,
                  int32_t controlTag, long iMinPos, long iMaxPos, VSTGUI::CBitmap* handleBitmap,
                  VSTGUI::CBitmap* backgroundBitmap, const VSTGUI::CPoint& backgroundOffset,
                  long sliderStyle)
        : KVTSlider(viewSize, controlListener, controlTag, iMinPos, iMaxPos, handleBitmap,
                    backgroundBitmap, backgroundOffset, sliderStyle | axis)
    {}
    KVTAxisSlider(const VSTGUI::CRect& viewSize, VSTGUI::CControlListener* controlListener,
                  int32_t controlTag, const VSTGUI::CPoint& trackInset, long trackLength,
                  VSTGUI::CBitmap* handleBitmap, VSTGUI::CBitmap* backgroundBitmap,
                  const VSTGUI::CPoint& backgroundOffset, long sliderStyle)
        : KVTSlider(viewSize, controlListener, controlTag, trackInset, trackLength, handleBitmap,
                    backgroundBitmap, backgroundOffset, sliderStyle | axis)
    {}
};
