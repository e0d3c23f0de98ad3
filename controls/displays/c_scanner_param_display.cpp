/*
 * Defines the destructor out of line; printing is inherited from CParamDisplay.
 */
#include "displays/c_scanner_param_display.h"

CScannerParamDisplay::~CScannerParamDisplay() = default;
