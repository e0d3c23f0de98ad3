// One incoming MIDI control change: learn, the Speed button, the parameter.
#include "template_controller3.h"

#include "midi/speed_button.h"
#include "param_tag_table.h"
#include "params/parameter_text.h"

#include <cmath>

namespace Steinberg {
namespace Vst {

using namespace Korventon;

void TemplateController3::receivedCC(int16 cc, double value)
{
    if (!ccMap || cc < 0 || cc > kLastMidiCCReceived || std::isnan(value)) return;
    // The parameter this message moves is the one learn and forget pick up,
    // not the Lever that the Speed button moves with it.
    ChangeNesting::Scope scope(changeNesting, true);

    if (attachLearnedController(cc)) {
        midiLearn.messageCC = cc;
        midiLearn.messageParam = midiLearn.learnParam;
        endLearn();
    }
    int64 p = ccMap->paramOfCC[cc];
    if (p < 0 || p >= static_cast<int64>(kNumUserParams)) return;
    auto id = static_cast<ParamID>(p);
    if (id == kSpeedButtonId) pressSpeedButton(value);
    setParamNormalized(id, value);
    if (scope.outermost()) pickUpLearnParameter(id);
    performEdit(id, value);
}

void TemplateController3::pressSpeedButton(double value)
{
    int speedMode = KVT::choiceIndex(getParamNormalized(kSpeedModeId), 2);
    int32 held = speedButtonHeld;
    double lever = speedButtonLever(speedMode, value, getParamNormalized(kLeverId), held);
    speedButtonHeld = held;
    if (lever >= 0.0) setParamAuto(kLeverId, lever);
}

}  // namespace Vst
}  // namespace Steinberg
