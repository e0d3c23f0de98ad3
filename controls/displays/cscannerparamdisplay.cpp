/*
 * Defines the destructor out of line; printing is left to CParamDisplay.
 */
#include "displays/cscannerparamdisplay.h"

CScannerParamDisplay::~CScannerParamDisplay() = default;
