/*
 * Checks the routine that starts a game: read the selected title, change to the game's folder,
 * launch its program there. A RecordingHost logs those requests in order and can be told to refuse
 * a folder or a command, which lets the tests see where the sequence stops. The current directory
 * outlives a single launch, so the tests also follow it across repeated runs and after errors.
 */
#include <launcher/mainmenus.h>

#include <host/recording/recording_host.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using host::RecordingHost;
using launcher::EventKind;

namespace {

using Calls = std::vector<std::string>;

// The list's double-click and Run's click run the same routine.
constexpr std::string_view launchers[][2] = {{"Run", "click"}, {"proggy", "double-click"}};

// Maps the labels in launchers to event kinds; whatever is not "click" counts as a double-click.
EventKind eventOf(std::string_view kind)
{
    return kind == "click" ? EventKind::Click : EventKind::DblClick;
}

} // namespace

TEST(LaunchRoutine, changesToTheEntryFolderThenLaunchesItsProgram)
{
    struct Case {
        std::u16string_view selected;
        Calls expected;
    };
    // With empty text the routine stops after reading the list. Otherwise the path comes from the
    // entry's folder and not from its title, as with "Stakroflow II" and Stakroflow-2.
    const Case cases[] = {
        {u"", {"listText"}},
        {u"Stakro 2000",
         {"listText", "changeDirectory \\stakro\\Stakro-2000",
          "launchProgram s2000.exe style 1 from \\stakro\\Stakro-2000"}},
        {u"Stakro",
         {"listText", "changeDirectory \\stakro\\Stakro", "launchProgram stakro.exe style 1 from \\stakro\\Stakro"}},
        {u"Stakroflow II",
         {"listText", "changeDirectory \\stakro\\Stakroflow-2",
          "launchProgram stakroflow.exe style 1 from \\stakro\\Stakroflow-2"}},
        {u"Fendle 6.0",
         {"listText", "changeDirectory \\stakro\\Fendle-6.0",
          "launchProgram setup.exe style 1 from \\stakro\\Fendle-6.0"}},
        {u"Nettlewick",
         {"listText", "changeDirectory \\stakro\\Nettlewick",
          "launchProgram setup.exe style 1 from \\stakro\\Nettlewick"}},
        {u"DuskMoth 2000",
         {"listText", "changeDirectory \\stakro\\Duskmoth-2000",
          "launchProgram setup.exe style 1 from \\stakro\\Duskmoth-2000"}},
        {u"3D Sumpway",
         {"listText", "changeDirectory \\stakro\\3D-Sumpway",
          "launchProgram 3dsump.exe style 1 from \\stakro\\3D-Sumpway"}},
    };
    for (const auto& [object, kind] : launchers) {
        for (const auto& c : cases) {
            // The title is narrowed unit by unit for the trace message, which keeps the text
            // intact because the titles here are ASCII.
            SCOPED_TRACE(std::string{kind} + " with \"" + std::string(c.selected.begin(), c.selected.end()) + "\"");
            RecordingHost host;
            host.select(std::u16string{c.selected});
            host.raise(object, eventOf(kind));
            EXPECT_EQ(host.calls(), c.expected);
            EXPECT_TRUE(host.reports().empty());
            EXPECT_FALSE(host.ended());
        }
    }
}

TEST(LaunchRoutine, theFolderStaysCurrentAndASecondRunLaunchesAgain)
{
    RecordingHost host;
    host.select(u"Stakro 2000");
    host.raise("Run", EventKind::Click);
    host.raise("Run", EventKind::Click);
    // The second press repeats the whole sequence, folder change included, although the folder is
    // already current. The path starts at the root, so it does not depend on where the first run
    // ended.
    const Calls once = {"listText", "changeDirectory \\stakro\\Stakro-2000",
                        "launchProgram s2000.exe style 1 from \\stakro\\Stakro-2000"};
    Calls twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(host.calls(), twice);
    EXPECT_EQ(host.currentDirectory(), u"\\stakro\\Stakro-2000");

    host.clearCalls();
    host.select(u"");
    host.raise("Run", EventKind::Click);
    EXPECT_EQ(host.calls(), Calls{"listText"});
    EXPECT_EQ(host.currentDirectory(), u"\\stakro\\Stakro-2000") << "nothing selected: nothing changes";
}

TEST(LaunchRoutine, aMissingFolderIsReportedLaunchesNothingAndKeepsTheMenu)
{
    RecordingHost host;
    host.refuseDirectory(u"\\stakro\\Zaft", "Cannot open the folder \\stakro\\Zaft: No such file or directory");
    host.select(u"Zaft");
    host.raise("Run", EventKind::Click);
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // between the braces.
    EXPECT_EQ(host.calls(), (Calls{"listText", "changeDirectory \\stakro\\Zaft"}));
    EXPECT_EQ(host.reports(), Calls{"Cannot open the folder \\stakro\\Zaft: No such file or directory"});
    EXPECT_EQ(host.currentDirectory(), u"\\");
    EXPECT_FALSE(host.ended());

    // The refusal covers one folder, so another title still launches from the same host after the
    // report.
    host.select(u"Zelkro");
    host.raise("proggy", EventKind::DblClick);
    EXPECT_EQ(host.calls().back(), "launchProgram zelkro.exe style 1 from \\stakro\\Zelkro") << "still answering";
}

TEST(LaunchRoutine, aMissingProgramIsReportedWithItsFolderLeftCurrent)
{
    RecordingHost host;
    host.refuseCommand(u"setup.exe", "Cannot start setup.exe: No such file or directory");
    host.select(u"Glimbo");
    host.raise("Run", EventKind::Click);
    EXPECT_EQ(host.calls().back(), "launchProgram setup.exe style 1 from \\stakro\\Glimbo");
    EXPECT_EQ(host.reports().size(), 1u);
    // The folder change has already happened when the launch fails, and nothing undoes it.
    EXPECT_EQ(host.currentDirectory(), u"\\stakro\\Glimbo");
    EXPECT_FALSE(host.ended());
}
