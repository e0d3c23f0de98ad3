#pragma once
// The operation manual: a PDF in the user's home folder, shown by the desktop's viewer.

#include <string>

namespace Steinberg {
namespace Vst {

class OperationManual
{
public:
    // The manual's path below the home folder, as the build configured it.
    static std::string homeRelativePath();
    // The text of the warning shown when the manual cannot be opened.
    static std::string missingMessage();
    // Asks the desktop to open the manual; when it cannot, warns the user (modally).
    static void open();
};

}  // namespace Vst
}  // namespace Steinberg
