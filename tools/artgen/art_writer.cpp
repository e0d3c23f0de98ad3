/*
 * Draws each catalogue piece as a whole strip and saves it under its number, stopping at the first
 * failure and leaving earlier files in place.
 */
#include "art_writer.h"

#include "canvas.h"
#include "catalog.h"

namespace Korventon {

bool writeEditorArt(const std::string& folder)
{
    for (const ArtPiece& piece : editorArt()) {
        Canvas canvas(piece.size.width, piece.size.height());
        drawStrip(canvas, piece);
        if (!canvas.writePng(folder + "/" + std::to_string(piece.number) + ".png")) return false;
    }
    return true;
}

}  // namespace Korventon
