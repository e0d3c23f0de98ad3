#pragma once
// A modal warning with a message, an informative text and one button.

#include <string>
#include <vector>

namespace Korventon {

struct AlertRequest {
    std::string message;
    std::string informative;
    std::string button = "OK";
};

class IAlertRunner
{
public:
    virtual ~IAlertRunner() = default;
    // Returns once the user has dismissed the alert (or none could be shown).
    virtual void show(const AlertRequest& request) = 0;
};

// Replaces the desktop's alert, e.g. with a recording one in tests; nullptr restores it.
void setAlertRunner(IAlertRunner* runner);
IAlertRunner& alertRunner();

// zenity, else kdialog; no program or no display: nothing is shown.
class DesktopAlert : public IAlertRunner
{
public:
    void show(const AlertRequest& request) override;
    // The argument lists the two programs are started with.
    static std::vector<std::string> zenityArguments(const AlertRequest& request);
    static std::vector<std::string> kdialogArguments(const AlertRequest& request);
};

}  // namespace Korventon
