#pragma once
// Images loaded by resource number from PNG data compiled into the program.

#include <cstddef>
#include <cstdint>

#include "vstgui/cbaseobject.h"
#include "vstgui/geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace VSTGUI {

class CDrawContext;

struct CResourceDescription {
    CResourceDescription(int32_t resourceId) : id(resourceId) {}
    int32_t id;
};

// One compiled-in image. The table stays owned by the program that registers it.
struct CBitmapResource {
    int32_t id;
    const unsigned char* png;
    size_t size;
};

// Where CBitmap finds its images; call once before the first bitmap is loaded.
void setBitmapResources(const CBitmapResource* table, size_t count);

class CBitmap : public CBaseObject
{
public:
    // A missing or unreadable resource gives a bitmap without image, of size 0 x 0.
    explicit CBitmap(const CResourceDescription& desc);
    // Adopts a cairo image surface (one reference), e.g. one drawn by a program.
    explicit CBitmap(cairo_surface_t* surface);
    ~CBitmap() override;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    CCoord getWidth() const;
    CCoord getHeight() const;
    bool isLoaded() const { return surface_ != nullptr; }
    const CResourceDescription& getResourceDescription() const { return desc_; }

    void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(),
              float alpha = 1.f);

    cairo_surface_t* getSurface() const { return surface_; }

    CLASS_METHODS_NOCOPY(CBitmap, CBaseObject)

private:
    CResourceDescription desc_;
    cairo_surface_t* surface_ = nullptr;
};

}  // namespace VSTGUI
