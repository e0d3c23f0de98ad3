#pragma once
// Everything a plug-in's editor and controls use, in one include.

#include "vstgui/cbitmap.h"
#include "vstgui/cbuttons.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cfileselector.h"
#include "vstgui/cframe.h"
#include "vstgui/cknob.h"
#include "vstgui/coptionmenu.h"
#include "vstgui/cparamdisplay.h"
#include "vstgui/csplashscreen.h"
#include "vstgui/cswitches.h"
#include "vstgui/cvstguitimer.h"
#include "vstgui/runloop.h"
