/*
 * Opens a document in the desktop's viewer through xdg-open, unless another opener has been set.
 */
#include "desktop/document_opener.h"

#include <sys/stat.h>
#include <unistd.h>

#include "desktop/program_launch.h"

namespace Korventon {
namespace {

IDocumentOpener* gOpener = nullptr;

bool isReadableFile(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), R_OK) == 0;
}

}  // namespace

void setDocumentOpener(IDocumentOpener* opener) { gOpener = opener; }

IDocumentOpener& documentOpener()
{
    static XdgDocumentOpener desktop;
    return gOpener ? *gOpener : desktop;
}

bool XdgDocumentOpener::open(const std::string& path)
{
    // Checked before the launch, because startProgram cannot tell whether xdg-open found the file
    // or a display.
    if (!isReadableFile(path) || !haveDisplay()) return false;
    return startProgram({"xdg-open", path});
}

}  // namespace Korventon
