#pragma once
// Spare sliders: no editor creates them, and the shipped plug-in does not link them.
// The style bits of a slider.

enum KVTSliderStyle : long {
    kSliderHorizontal = 1,
    kSliderVertical = 2,
    // Either of these puts the minimum at the right or bottom end: the value is drawn and
    // dragged as 1 - value.
    kSliderMinAtRight = 16,
    kSliderMinAtBottom = 64,
    // Turns the arrow keys round, on its own or together with the orientation (see onKeyDown).
    kSliderReverseArrows = 32,
};
