#include "desktop/warning_alert.h"

#include "desktop/program_launch.h"

namespace Korventon {
namespace {

IAlertRunner* gRunner = nullptr;

}  // namespace

void setAlertRunner(IAlertRunner* runner) { gRunner = runner; }

IAlertRunner& alertRunner()
{
    static DesktopAlert desktop;
    return gRunner ? *gRunner : desktop;
}

std::vector<std::string> DesktopAlert::zenityArguments(const AlertRequest& request)
{
    std::string text = request.message;
    if (!request.informative.empty()) text += "\n\n" + request.informative;
    // Without --no-markup a path holding '&' or '<' would be taken for Pango markup.
    return {"zenity", "--warning", "--no-markup", "--text=" + text, "--ok-label=" + request.button};
}

std::vector<std::string> DesktopAlert::kdialogArguments(const AlertRequest& request)
{
    std::vector<std::string> args{"kdialog", "--sorry", request.message};
    if (!request.informative.empty()) args.back() += "\n\n" + request.informative;
    return args;
}

void DesktopAlert::show(const AlertRequest& request)
{
    if (!haveDisplay()) return;
    // Only a program that is missing makes way for the next one; closing zenity's window is
    // an answer, too.
    if (runProgram(zenityArguments(request))) return;
    runProgram(kdialogArguments(request));
}

}  // namespace Korventon
