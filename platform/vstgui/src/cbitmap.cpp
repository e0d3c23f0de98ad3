/*
 * Looks up PNG data by id in a table registered through setBitmapResources and decodes it into a
 * cairo surface while the CBitmap is being constructed. The table must therefore be set before the
 * first bitmap is made. A bitmap with an unknown id or broken data has no surface: its size is 0
 * and it draws nothing.
 */
#include "vstgui/cbitmap.h"

#include <cairo.h>

#include "vstgui/cdrawcontext.h"

namespace VSTGUI {
namespace {

const CBitmapResource* gResources = nullptr;
size_t gResourceCount = 0;

struct PngReader {
    const unsigned char* data;
    size_t size;
    size_t pos;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    // pos never passes size, so the subtraction cannot wrap, as pos + length could.
    if (reader->size - reader->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->pos, length);
    reader->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* loadResource(int32_t id)
{
    for (size_t i = 0; i < gResourceCount; ++i) {
        if (gResources[i].id != id) continue;
        PngReader reader{gResources[i].png, gResources[i].size, 0};
        cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return surface;
        // On failure cairo returns an error surface, not null.
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return nullptr;
}

}  // namespace

void setBitmapResources(const CBitmapResource* table, size_t count)
{
    // Only the pointer is kept, so the table must outlive later lookups.
    gResources = table;
    gResourceCount = table ? count : 0;
}

CBitmap::CBitmap(const CResourceDescription& desc) : desc_(desc), surface_(loadResource(desc.id)) {}

// Takes over the caller's reference; the destructor releases it.
CBitmap::CBitmap(cairo_surface_t* surface) : desc_(-1), surface_(surface) {}

CBitmap::~CBitmap()
{
    if (surface_) cairo_surface_destroy(surface_);
}

CCoord CBitmap::getWidth() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }

CCoord CBitmap::getHeight() const
{
    return surface_ ? cairo_image_surface_get_height(surface_) : 0;
}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
    if (context) context->drawBitmap(this, rect, offset, alpha);
}

}  // namespace VSTGUI
