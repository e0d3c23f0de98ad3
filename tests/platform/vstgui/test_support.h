/*
 * Stands in for the surroundings of a control, so that a test can feed it images and time and read
 * back what it reported. The recorders append each call as a word in order of arrival, which lets
 * a test compare whole sequences. The clock keeps its time in a static shared by all instances, so
 * a test should hold one at a time.
 */
#pragma once
// Helpers of the toolkit tests: film strips as in-memory PNG resources, a manual clock and
// a listener that records what controls tell it.

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "vstgui/cbitmap.h"
#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"
#include "vstgui/cframe.h"
#include "vstgui/runloop.h"

namespace Korventon {

// A strip of solid frames, one colour each, stacked vertically, encoded as PNG.
inline std::vector<unsigned char> stripPng(int width, int frameHeight,
                                           const std::vector<VSTGUI::CColor>& colors)
{
    // The strip is as high as all frames together: three colours at height 40 give 120 rows, frame
    // i starting at row i * 40.
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, width, frameHeight * static_cast<int>(colors.size()));
    cairo_t* cr = cairo_create(surface);
    for (size_t i = 0; i < colors.size(); ++i) {
        const VSTGUI::CColor& c = colors[i];
        cairo_set_source_rgba(cr, c.red / 255., c.green / 255., c.blue / 255., c.alpha / 255.);
        cairo_rectangle(cr, 0, static_cast<double>(i) * frameHeight, width, frameHeight);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    std::vector<unsigned char> png;
    cairo_surface_write_to_png_stream(
        surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo may deliver the PNG in several pieces, so each is appended to the vector
            // passed as closure.
            auto* out = static_cast<std::vector<unsigned char>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(surface);
    return png;
}

// A clock the test advances by hand.
struct ManualClock {
    // Static because the run loop is handed a plain function, which cannot carry an object.
    static uint64_t now;
    static uint64_t read() { return now; }
    ManualClock()
    {
        // Resets the time, so that nothing is left over from an earlier test.
        now = 1000;
        VSTGUI::RunLoop::setClock(read);
    }
    // Takes the function out again, so the manual time ends with the test's scope.
    ~ManualClock() { VSTGUI::RunLoop::setClock(nullptr); }
    void advance(uint64_t ms) { now += ms; }
};

struct RecordingListener : VSTGUI::CControlListener {
    std::vector<std::string> calls;
    // Filled by value changes only, so its indexes do not match those of calls.
    std::vector<float> values;

    void valueChanged(VSTGUI::CControl* control) override
    {
        calls.push_back("value");
        values.push_back(control->getValue());
    }
    void controlBeginEdit(VSTGUI::CControl*) override { calls.push_back("begin"); }
    void controlEndEdit(VSTGUI::CControl*) override { calls.push_back("end"); }
};

struct RecordingEditor : VSTGUI::VSTGUIEditorInterface {
    // Handed to whoever asks for the knob mode; a test sets it before it builds its views.
    int32_t knobMode = -1;
    std::vector<std::string> edits;
    int32_t getKnobMode() const override { return knobMode; }
    void beginEdit(int32_t index) override { edits.push_back("begin " + std::to_string(index)); }
    void endEdit(int32_t index) override { edits.push_back("end " + std::to_string(index)); }
};

}  // namespace Korventon
