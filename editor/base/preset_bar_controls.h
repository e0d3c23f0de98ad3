/*
 * Gathers the pointers that the editor's building, action and refresh code share. openPresetBar
 * fills them in; the other two read them and test for null where a control may not have been
 * built.
 */
#pragma once
// The bar's controls as the editor reaches them; null until the bar is built.

#include "presetbar/ckv_kick_button.h"
#include "presetbar/ckv_on_off_button.h"
#include "presetbar/ckv_param_display.h"
#include "presetbar/ckv_rocker_switch.h"
#include "presetbar/ckvt_text_edit.h"
#include "presetbar/c_save_load_button.h"
#include "vstgui/coptionmenu.h"

namespace Steinberg {
namespace Vst {

// The pointers are borrowed: the container owns the controls, so nothing is released here, and a
// pointer must not be used after its view is gone.
struct PresetBarControls {
    CKVTTextEdit* nameField = nullptr;
    VSTGUI::COptionMenu* presetMenu = nullptr;
    CKVRockerSwitch* presetArrows = nullptr;
    CSaveLoadButton* saveBank = nullptr;
    CKVKickButton* defaultBank = nullptr;
    CSaveLoadButton* loadBank = nullptr;
    CSaveLoadButton* savePreset = nullptr;
    CKVKickButton* defaultPreset = nullptr;
    CSaveLoadButton* loadPreset = nullptr;
    CKVKickButton* storeA = nullptr;
    CKVKickButton* recallA = nullptr;
    CKVKickButton* storeB = nullptr;
    CKVKickButton* recallB = nullptr;
    CKVKickButton* manual = nullptr;
    CSaveLoadButton* saveMidi = nullptr;
    CKVKickButton* defaultMidi = nullptr;
    CSaveLoadButton* loadMidi = nullptr;
    CKVParamDisplay* channelDisplay = nullptr;
    CKVRockerSwitch* channelArrows = nullptr;
    // Set from the timer only; it has no listener and so reports nothing back.
    VSTGUI::CParamDisplay* ccDisplay = nullptr;
    CKVOnOffButton* learn = nullptr;
    CKVOnOffButton* forget = nullptr;
};

}  // namespace Vst
}  // namespace Steinberg
