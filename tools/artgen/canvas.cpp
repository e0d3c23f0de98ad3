/*
 * Owns a cairo image with its drawing context and fills it with a strip of frames. drawStrip moves
 * the origin down one band per frame and clips to that band, and writePng then saves the whole
 * image.
 */
#include "canvas.h"

#include <cairo.h>

namespace Korventon {

// The context is made from the surface, so surface_ must stay declared before cr_. Cairo returns
// error objects instead of null, so a failed creation surfaces as writePng returning false.
Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_))
{}

Canvas::~Canvas()
{
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

bool Canvas::writePng(const std::string& path) const
{
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void drawStrip(Canvas& canvas, const ArtPiece& piece)
{
    cairo_t* cr = canvas.context();
    for (int frame = 0; frame < piece.size.frames; ++frame) {
        cairo_save(cr);
        // The offset is measured from the canvas top; restoring after each frame keeps the offsets
        // from adding up.
        cairo_translate(cr, 0, frame * piece.size.frameHeight);
        // A frame that spills over its band would show in its neighbour's position.
        cairo_rectangle(cr, 0, 0, piece.size.width, piece.size.frameHeight);
        cairo_clip(cr);
        piece.draw(cr, frame, piece.size.frames);
        cairo_restore(cr);
    }
}

}  // namespace Korventon
