#pragma once
// A view that owns child views, draws them clipped and routes the mouse to them.

#include <vector>

#include "vstgui/ccolor.h"
#include "vstgui/cview.h"

namespace VSTGUI {

class CViewContainer : public CView
{
public:
    explicit CViewContainer(const CRect& size);
    ~CViewContainer() override;
    CViewContainer(const CViewContainer&) = delete;
    CViewContainer& operator=(const CViewContainer&) = delete;

    // Takes over the caller's reference; later views are drawn over earlier ones.
    virtual bool addView(CView* view);
    virtual bool removeView(CView* view, bool withForget = true);
    virtual bool removeAll(bool withForget = true);
    bool isChild(const CView* view) const;
    int32_t getNbViews() const { return static_cast<int32_t>(children_.size()); }
    CView* getView(int32_t index) const;
    // The topmost visible child whose mouseable area holds the point (container coordinates).
    virtual CView* getViewAt(const CPoint& where, bool deep = false,
                             bool mustbeMouseEnabled = false) const;

    virtual void setBackgroundColor(const CColor& color);
    const CColor& getBackgroundColor() const { return backgroundColor_; }
    void setBackgroundOffset(const CPoint& offset) { backgroundOffset_ = offset; }
    const CPoint& getBackgroundOffset() const { return backgroundOffset_; }

    void draw(CDrawContext* context) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& updateRect);

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    using CView::onWheel;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;

    bool isDirty() const override;
    // Invalidates every view that marked itself dirty.
    virtual bool invalidateDirtyViews();
    void invalidRect(const CRect& rect) override;

    bool attached(CView* parent) override;
    bool removed(CView* parent) override;
    CPoint& frameToLocal(CPoint& point) const override;
    CPoint& localToFrame(CPoint& point) const override;

    // The child that receives the moves and the release of the current press.
    CView* getMouseDownView() const { return mouseDownView_; }

    CLASS_METHODS_NOCOPY(CViewContainer, CView)

protected:
    void setMouseDownView(CView* view);

private:
    std::vector<CView*> children_;
    CView* mouseDownView_ = nullptr;
    CColor backgroundColor_ = kBlackCColor;
    CPoint backgroundOffset_;
};

}  // namespace VSTGUI
