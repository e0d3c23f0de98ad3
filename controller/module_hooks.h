#pragma once

// VST 3 only: the shipped plug-in does not link these.
// Called by the VST 3 bundle entry functions when the module is loaded and
// unloaded; the controller needs nothing set up or torn down.
bool InitModule();
bool DeinitModule();
