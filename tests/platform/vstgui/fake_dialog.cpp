// Stands in for a desktop dialog program: logs its arguments, answers as told.

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (const char* log = std::getenv("FAKE_DIALOG_LOG")) {
        if (FILE* f = std::fopen(log, "w")) {
            for (int i = 0; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
            std::fclose(f);
        }
    }
    if (const char* answer = std::getenv("FAKE_DIALOG_ANSWER")) std::printf("%s\n", answer);
    const char* status = std::getenv("FAKE_DIALOG_STATUS");
    return status ? std::atoi(status) : 0;
}
