// The manual button: the desktop is asked to open the configured manual, and a warning
// names the file when it cannot.
#include "editor_fixture.h"
#include "operation_manual.h"

#include "desktop/document_opener.h"
#include "desktop/warning_alert.h"

#include <cstdlib>

namespace Korventon {
namespace {

// Drives the manual button of the bar with a scripted desktop, so no real document or alert window
// opens. A test sets whether the opener succeeds, sends a mouse press, then reads what the opener
// was asked and what the alert recorded. The last test needs no window and checks only the path
// itself.
struct ScriptedOpener : Korventon::IDocumentOpener {
    bool opens = false;
    std::vector<std::string> asked;
    bool open(const std::string& path) override
    {
        asked.push_back(path);
        return opens;
    }
};

class ManualButton : public BarFixture
{
protected:
    ManualButton()
    {
        // The hooks hold plain pointers to this fixture's members, so the destructor clears them
        // before those members are destroyed.
        Korventon::setDocumentOpener(&opener);
        Korventon::setAlertRunner(&alert);
    }
    ~ManualButton() override
    {
        Korventon::setDocumentOpener(nullptr);
        Korventon::setAlertRunner(nullptr);
    }
    // Only the press is sent; no release follows, so the isPressed checks show the button coming
    // up without one.
    void click() { window()->mouseDown(centre(BarSlot::Manual), VSTGUI::kLButton); }
    ScriptedOpener opener;
    RecordingAlert alert;
};

TEST_F(ManualButton, OpensTheConfiguredManualBelowTheHomeFolder)
{
    opener.opens = true;
    click();
    // Comparing the whole vector also proves that one click asks exactly once.
    EXPECT_EQ(opener.asked,
              std::vector<std::string>{std::string(TEST_HOME) + "/" + KVT_MANUAL_PATH});
    EXPECT_TRUE(alert.shown.empty());
    EXPECT_FALSE(bar().manual->isPressed());
    EXPECT_TRUE(controller->barNotifications().empty());
}

TEST_F(ManualButton, AManualThatCannotBeOpenedIsNamedInAWarning)
{
    click();
    ASSERT_EQ(alert.shown.size(), 1u);
    EXPECT_EQ(alert.shown[0].message,
              std::string("Could not open manual file:\n~/\"") + KVT_MANUAL_PATH + "\"");
    EXPECT_EQ(alert.shown[0].informative, "");
    EXPECT_EQ(alert.shown[0].button, "OK");
    // The modal warning took the release; the button is not left pressed.
    EXPECT_FALSE(bar().manual->isPressed());
}

TEST(OperationManualPath, IsADocumentOfTheMakerAndProduct)
{
    EXPECT_EQ(OperationManual::homeRelativePath(), KVT_MANUAL_PATH);
    // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
    EXPECT_EQ(OperationManual::homeRelativePath().rfind("Documents/Korventon/KVT Lumivar/", 0), 0u);
}

}  // namespace
}  // namespace Korventon
