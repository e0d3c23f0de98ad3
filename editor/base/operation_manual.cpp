/*
 * Joins the home folder and the configured path, hands the result to the desktop's opener, and
 * shows a modal alert if that fails.
 */
#include "operation_manual.h"

#include "home_folder.h"

#include "desktop/document_opener.h"
#include "desktop/warning_alert.h"

namespace Steinberg {
namespace Vst {

std::string OperationManual::homeRelativePath() { return KVT_MANUAL_PATH; }

std::string OperationManual::missingMessage()
{
    return "Could not open manual file:\n~/\"" + homeRelativePath() + "\"";
}

void OperationManual::open()
{
    const std::string home = homeFolder();
    // Without a home folder the path would start at the root, so the opener is skipped.
    if (!home.empty() && Korventon::documentOpener().open(home + "/" + homeRelativePath())) return;
    Korventon::AlertRequest alert;
    alert.message = missingMessage();
    alert.informative = "";
    alert.button = "OK";
    Korventon::alertRunner().show(alert);
}

}  // namespace Vst
}  // namespace Steinberg
