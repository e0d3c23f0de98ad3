// kvt-artgen <folder>: draws the editor's bitmaps into <folder> as <number>.png.

#include <cstdio>
#include <filesystem>

#include "art_writer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kvt-artgen <output folder>\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(argv[1], error);
    if (error || !Korventon::writeEditorArt(argv[1])) {
        std::fprintf(stderr, "kvt-artgen: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
