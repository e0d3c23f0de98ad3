#pragma once
// Labels in the toolkit's own font family, so the art's texts match the texts it prints.

#include <string>

#include "art_types.h"

namespace Korventon {

struct TextStyle {
    double size;
    Rgb colour;
    bool bold = false;
    bool condensed = false;
};

// Centres the text on (cx, cy), shrinking the font until the text fits maxWidth.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                 const TextStyle& style);

// The same text pressed into the panel: a dark shadow below it, then the text.
void engravedText(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                  const TextStyle& style);

}  // namespace Korventon
