/*
 * Both hooks only report success; they keep no state.
 */
#include "module_hooks.h"

bool InitModule() { return true; }

bool DeinitModule() { return true; }
