#pragma once

// Linked into a test program, replaces the global allocation functions and
// counts every allocation they make.
namespace Korventon {

long allocationCount();

}  // namespace Korventon
