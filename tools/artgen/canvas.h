#pragma once
// An ARGB image with its cairo context, written out as PNG.

#include <string>

#include "art_types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace Korventon {

class Canvas
{
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() const { return cr_; }
    bool writePng(const std::string& path) const;

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Draws every frame of the piece into its own band of the canvas.
void drawStrip(Canvas& canvas, const ArtPiece& piece);

}  // namespace Korventon
