#pragma once
// A view with a value, a tag and a listener, and the edit gestures around value changes.

#include "vstgui/cview.h"
#include "vstgui/idependency.h"

namespace VSTGUI {

class CControl;

class CControlListener
{
public:
    virtual ~CControlListener() = default;
    virtual void valueChanged(CControl* control) = 0;
    // Answer 1 to keep the control from handling a click with a modifier key.
    virtual int32_t controlModifierClicked(CControl* control, CButtonState button) { return 0; }
    virtual void controlBeginEdit(CControl* control) {}
    virtual void controlEndEdit(CControl* control) {}
    virtual void controlTagWillChange(CControl* control) {}
    virtual void controlTagDidChange(CControl* control) {}
};

class CControl : public CView, public IDependency
{
public:
    CControl(const CRect& size, CControlListener* listener = nullptr, int32_t tag = 0,
             CBitmap* background = nullptr);
    CControl(const CControl& other);

    static IdStringPtr kMessageValueChanged;
    static IdStringPtr kMessageBeginEdit;
    static IdStringPtr kMessageEndEdit;
    // The modifier with which a left click restores the default value.
    static int32_t kDefaultValueModifier;

    // Limits the value to minimum..maximum.
    virtual void setValue(float val);
    virtual float getValue() const { return value; }
    virtual void setValueNormalized(float val);
    virtual float getValueNormalized() const;
    virtual void setMin(float val) { vmin = val; }
    virtual float getMin() const { return vmin; }
    virtual void setMax(float val) { vmax = val; }
    virtual float getMax() const { return vmax; }
    float getRange() const { return vmax - vmin; }
    virtual void setOldValue(float val) { oldValue = val; }
    virtual float getOldValue() const { return oldValue; }
    virtual void setDefaultValue(float val) { defaultValue = val; }
    virtual float getDefaultValue() const { return defaultValue; }
    virtual void setWheelInc(float val) { wheelInc = val; }
    virtual float getWheelInc() const { return wheelInc; }
    virtual void bounceValue();

    virtual void setTag(int32_t val);
    virtual int32_t getTag() const { return tag; }
    virtual void setListener(CControlListener* l) { listener = l; }
    CControlListener* getListener() const { return listener; }

    // Gestures nest; only the outermost pair reaches the listener and the frame's editor.
    virtual void beginEdit();
    virtual void endEdit();
    bool isEditing() const { return beginEditCount > 0; }
    // Tells the listener and the dependents.
    virtual void valueChanged();
    // A left click with kDefaultValueModifier restores the default value as one gesture.
    virtual bool checkDefaultValue(CButtonState button);

    // Dirty while the value differs from the one last drawn, or while marked.
    bool isDirty() const override;
    void setDirty(bool state = true) override;

    CLASS_METHODS(CControl, CView)

protected:
    CControlListener* listener;
    int32_t tag;
    float oldValue = 1.f;
    float defaultValue = 0.5f;
    float value = 0.f;
    float vmin = 0.f;
    float vmax = 1.f;
    float wheelInc = 0.1f;
    int32_t beginEditCount = 0;
};

// Controls that show one frame of a film strip (frames stacked vertically).
class IMultiBitmapControl
{
public:
    virtual ~IMultiBitmapControl() = default;
    virtual void setHeightOfOneImage(const CCoord& height) { heightOfOneImage = height; }
    virtual CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    virtual void setNumSubPixmaps(const int32_t& numSubPixmaps) { subPixmaps = numSubPixmaps; }
    virtual int32_t getNumSubPixmaps() const { return subPixmaps; }
    // The frame height becomes the view's height.
    virtual void autoComputeHeightOfOneImage();

protected:
    IMultiBitmapControl() = default;
    // Frames of the given height, as many as the strip holds (its height over the frame
    // height); without a strip, or without a frame height, the count stays as it is.
    void takeStrip(const CBitmap* strip, CCoord frameHeight);
    // The given number of frames of the given height, whatever the strip holds.
    void takeStrip(int32_t frames, CCoord frameHeight);

    CCoord heightOfOneImage = 0;
    int32_t subPixmaps = 0;
};

// The toolkit's own base of the controls that show the frame of their value, drawn from
// the strip below an offset in the background: CMovieBitmap and the switches.
class CFilmStripControl : public CControl, public IMultiBitmapControl
{
public:
    void draw(CDrawContext* context) override;
    // A new frame height counts the strip's frames anew.
    void setHeightOfOneImage(const CCoord& height) override;

protected:
    // Frames as high as the view.
    CFilmStripControl(const CRect& size, CControlListener* listener, int32_t tag,
                      CBitmap* background, const CPoint& offset);
    CFilmStripControl(const CRect& size, CControlListener* listener, int32_t tag,
                      int32_t subPixmaps, CCoord heightOfOneImage, CBitmap* background,
                      const CPoint& offset);
    CFilmStripControl(const CFilmStripControl& other) = default;

    CPoint offset;
};

}  // namespace VSTGUI
