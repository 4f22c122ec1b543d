/*
 * Checks how the menu treats handlers that throw or end the program, and how the real bindings
 * behave in a temporary collection folder. The failing handlers are put in place of recording
 * ones, so the tests can read both the error reports and the events that still got through. The
 * collection tests change the process's current directory, which their fixture puts back before it
 * removes the folder.
 */
#include "menu_fixture.h"
#include "recorded_events.h"

#include <host/qt/list_box.h>
#include <host/qt/menu_window.h>
#include <launcher/forms_host.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using launcher::EventBinding;
using launcher::EventKind;

namespace {

class MenuAt96Dpi : public MenuFixture {
  protected:
    static void SetUpTestSuite() { startApplication({0, 0, 1024, 768, 96}); }
};

void failToLoad(launcher::FormsHost& host)
{
    // The item added before the throw makes this a Load that fails halfway, not one that fails
    // before doing anything.
    host.addListItem(u"Half-filled");
    throw launcher::HostError("The screen cannot be read.");
}

void failToRun(launcher::FormsHost& host)
{
    host.setWindowLeft(0); // a change the error must not undo or add to
    throw launcher::HostError("Cannot open the folder \\stakro\\Velmor");
}

void endTheProgram(launcher::FormsHost& host)
{
    // Recorded before the call, so the entry exists whatever endProgram does next.
    recordedEvents().push_back("ended");
    host.endProgram();
}

TEST_F(MenuAt96Dpi, aLoadErrorIsReportedAndTheWindowNeverShows)
{
    const std::array<EventBinding, 1> bindings = {{{"Mainmenus", EventKind::Load, &failToLoad}}};
    EXPECT_FALSE(start(bindings));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].window, nullptr) << "there is no window to show the box over";
    EXPECT_EQ(reports[0].caption, "Stakro Gallery");
    EXPECT_EQ(reports[0].message, "The screen cannot be read.");
    EXPECT_FALSE(menu->window().isVisible());
}

TEST_F(MenuAt96Dpi, aHandlerErrorIsReportedOverTheWindowWhichStaysOpenAndUnchanged)
{
    std::array<EventBinding, 6> bindings = recordingBindings;
    // Replaces one whole entry; the other five keep recording, which the later click on register
    // relies on.
    bindings[2] = {"Run", EventKind::Click, &failToRun};
    start(bindings);
    clickItem("Velmor");
    // Taken before Run is clicked: the handler moves only the left edge, so afterwards x must be 0
    // and y must still be this value.
    const QPoint placed = menu->window().pos();
    click("Run");

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].window, &menu->window());
    EXPECT_EQ(reports[0].caption, "Stakro Gallery");
    EXPECT_EQ(reports[0].message, "Cannot open the folder \\stakro\\Velmor");
    EXPECT_TRUE(menu->window().isVisible());
    EXPECT_EQ(menu->host().listText(), u"Velmor");
    EXPECT_EQ(menu->window().pos(), QPoint(0, placed.y()));

    click("register");
    // A single entry also shows that selecting Velmor recorded nothing and that the failed Run
    // left no event behind.
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{"Click register: Velmor"}) << "the menu goes on";
}

TEST_F(MenuAt96Dpi, onceAHandlerEndsTheProgramNoFurtherEventIsRaised)
{
    std::array<EventBinding, 6> bindings = recordingBindings;
    bindings[2] = {"Run", EventKind::Click, &endTheProgram};
    start(bindings);
    clickItem("Zaft");
    click("Run");
    ASSERT_TRUE(menu->ended());
    // A second Run that got through would add another \"ended\", and register or the double-click
    // would add entries of their own, so the one-element list rules out all three.
    click("register");
    click("Run");
    doubleClickItem("Zaft");
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{"ended"});
}

// The menu started from the top folder of an empty collection: the drive
// root is the folder current when the menu starts.
class MenuInACollection : public MenuAt96Dpi {
  protected:
    void SetUp() override
    {
        MenuAt96Dpi::SetUp();
        std::string folder = (std::filesystem::temp_directory_path() / "stakro-qt-XXXXXX").string();
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
        root = folder;
        // Has to come before start(), because the menu takes its drive root from the current
        // folder.
        std::filesystem::current_path(root);
        start(launcher::MainmenusBindings);
    }

    void TearDown() override
    {
        // The menu goes first, then the process leaves the folder, and only then is the folder
        // deleted.
        MenuAt96Dpi::TearDown();
        std::filesystem::current_path(startedIn);
        std::filesystem::remove_all(root);
    }

    // Initialised when the fixture is constructed, so it holds the folder from before SetUp
    // changes it.
    const std::filesystem::path startedIn = std::filesystem::current_path();
    std::filesystem::path root;
};

TEST_F(MenuInACollection, aMissingGameFolderIsReportedAndTheMenuStaysWhereItWas)
{
    clickItem("3D Sumpway");
    click("Run");
    ASSERT_EQ(reports.size(), 1u);
    // The collection is empty, so the folder for this title cannot exist. indexOf gives -1 when
    // the text is absent; the title's space appears as a hyphen in the path.
    EXPECT_NE(reports[0].message.indexOf("\\stakro\\3D-Sumpway"), -1) << reports[0].message.toStdString();
    EXPECT_EQ(std::filesystem::current_path(), root);
    EXPECT_FALSE(menu->ended());
    EXPECT_TRUE(menu->window().isVisible());
}

TEST_F(MenuInACollection, foldersAreTakenFromTheStartUpFolderAndExitEndsTheProgram)
{
    std::filesystem::create_directories(root / "stakro" / "Zelkro");
    // Moves away from the root first, so the next call can reach root/stakro/Zelkro only by
    // resolving the path against the start-up folder.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    menu->host().changeDirectory(u"\\stakro\\Zelkro");
    EXPECT_EQ(std::filesystem::current_path(), root / "stakro" / "Zelkro");

    click("exit_btn");
    EXPECT_TRUE(menu->ended());
}

} // namespace
