#pragma once
// Part of the control strips, which no editor uses and the shipped plug-in does not link.
// One parameter of an edit controller shown as a control, a value display under it that
// prints the parameter's text, and a title label with the parameter's title.

#include <cstdint>

#include "groups/kvtf_options.h"
#include "public.sdk/source/vst/vsteditcontroller.h"
#include "vstgui/cparamdisplay.h"
#include "vstgui/cviewcontainer.h"

class KVTFControl
{
public:
    // The options stay the creator's and must outlive this object.
    explicit KVTFControl(KVTFControlOptions* record);
    virtual ~KVTFControl() = default;
    KVTFControl(const KVTFControl&) = delete;
    KVTFControl& operator=(const KVTFControl&) = delete;

    virtual void doOpen(VSTGUI::CViewContainer* container,
                        Steinberg::Vst::EditController* controller);
    virtual void doOpenControl(VSTGUI::CViewContainer* container,
                               Steinberg::Vst::EditController* controller)
    {}
    // The container owns the views and releases them; this only lets go of them.
    virtual void doClose();
    virtual void doUpdate(uint32_t tag, double value);
    // 0 with the tag set when the control lies under point (container coordinates), else 1.
    virtual int32_t doFindParameter(VSTGUI::CPoint& point, uint32_t& tag);

    void setValueToStringProc(VSTGUI::CParamDisplayValueToStringProc proc, void* userData);
    void setName(VSTGUI::UTF8StringPtr text);
    // The controller's current value into control and display; with titles, also the
    // parameter's current title into the label.
    void refresh(bool titles);

    KVTFControlOptions* getOptions() const { return options; }
    uint32_t getTag() const { return tag; }
    VSTGUI::CControl* getControl() const { return control; }
    VSTGUI::CParamDisplay* getValueDisplay() const { return valueDisplay; }
    VSTGUI::CTextLabel* getTitleLabel() const { return titleLabel; }
    Steinberg::Vst::EditController* getEditController() const { return editController; }

protected:
    // The created control joins the container; the texts beside it take the smaller font.
    void adoptControl(VSTGUI::CViewContainer* container, VSTGUI::CControl* created);
    // A label or display on the options' background, centred, its background shifted with it.
    void styleText(VSTGUI::CParamDisplay* text, const KVTFControlOptions& from) const;

    KVTFControlOptions* options;
    VSTGUI::CControl* control = nullptr;
    VSTGUI::CParamDisplay* valueDisplay = nullptr;
    VSTGUI::CTextLabel* titleLabel = nullptr;
    Steinberg::Vst::EditController* editController = nullptr;
    uint32_t tag;
};
