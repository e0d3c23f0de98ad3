#pragma once
// Every bitmap the editor and its preset and MIDI bar load, by resource number.

#include <vector>

#include "art_types.h"

namespace Korventon {

std::vector<ArtPiece> editorArt();

}  // namespace Korventon
