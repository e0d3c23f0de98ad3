#pragma once
// Opens a document in the application the desktop associates with it.

#include <string>

namespace Korventon {

class IDocumentOpener
{
public:
    virtual ~IDocumentOpener() = default;
    // True when the document exists and a viewer was started for it.
    virtual bool open(const std::string& path) = 0;
};

// Replaces the desktop's opener, e.g. with a recording one in tests; nullptr restores it.
void setDocumentOpener(IDocumentOpener* opener);
IDocumentOpener& documentOpener();

// xdg-open with the path as its one argument. A missing file fails at once: xdg-open
// may only report it after the viewer has come and gone.
class XdgDocumentOpener : public IDocumentOpener
{
public:
    bool open(const std::string& path) override;
};

}  // namespace Korventon
