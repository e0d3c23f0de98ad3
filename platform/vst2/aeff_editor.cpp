/*
 * Base editor defaults: both calls report false, though open() still records the parent.
 */
#include "vst2/aeff_editor.h"

bool AEffEditor::getRect(ERect** rect)
{
    *rect = nullptr;
    return false;
}

bool AEffEditor::open(void* parent)
{
    systemWindow = parent;
    return false;
}
