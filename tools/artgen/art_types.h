#pragma once
// The shapes every drawing function shares: a colour, a film strip's frame layout, and one
// numbered piece of art with the function that draws each of its frames.

#include <functional>

typedef struct _cairo cairo_t;

namespace Korventon {

struct Rgb {
    double r, g, b, a = 1.0;
};

// Frames are stacked vertically; every frame has the same size.
struct StripSize {
    int width;
    int frameHeight;
    int frames;
    int height() const { return frameHeight * frames; }
};

// Draws one frame into a context whose origin is the frame's top-left corner and whose
// clip is the frame; frame runs from 0 to frames - 1.
using FrameDrawer = std::function<void(cairo_t* cr, int frame, int frames)>;

struct ArtPiece {
    int number;
    StripSize size;
    FrameDrawer draw;
};

// Position of frame i in a strip of n frames, 0 at the first frame and 1 at the last.
inline double framePosition(int frame, int frames)
{
    return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.0;
}

}  // namespace Korventon
