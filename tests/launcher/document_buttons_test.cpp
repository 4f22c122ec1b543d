/*
 * Drives the document buttons and the exit button through a RecordingHost, which logs the requests
 * a handler makes as lines of text. The tests raise events by object name and compare the log, the
 * reports, the current directory and whether the program has ended. Each host is built afresh, so
 * no state passes between tests.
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
}

TEST(DocumentButtons, openTheirDocumentFromTheDriveRootWhateverCameBefore)
{
    struct Case {
        std::string_view button;
        std::string_view command;
    };
    const Case buttons[] = {{"register", "write.exe Registration.doc"}, {"contest", "write.exe Contest.doc"}};
    const std::u16string_view selections[] = {u"", u"Stakro 2000"};
    for (const auto& [button, command] : buttons) {
        for (const auto selection : selections) {
            SCOPED_TRACE(std::string{button} + (selection.empty() ? " with nothing selected" : " after a game"));
            RecordingHost host;
            host.select(std::u16string{selection});
            host.raise("Run", EventKind::Click); // leaves a game's folder current when one is selected
            // Drops the calls made by the set-up click, so that the comparison below sees the
            // button's calls alone.
            host.clearCalls();

            host.raise(button, EventKind::Click);
            host.raise(button, EventKind::Click);
            // The change to the root comes first because the command names the document without a
            // folder, and the program starts in the directory then current.
            const Calls once = {"changeDirectory \\", "launchProgram " + std::string{command} + " style 1 from \\"};
            Calls twice = once;
            twice.insert(twice.end(), once.begin(), once.end());
            EXPECT_EQ(host.calls(), twice) << "the list is not read; each press launches";
            EXPECT_EQ(host.currentDirectory(), u"\\");
            EXPECT_FALSE(host.ended());
        }
    }
}

TEST(DocumentButtons, aWordProcessorThatCannotStartIsReportedAndTheMenuStays)
{
    RecordingHost host;
    host.refuseCommand(u"write.exe Contest.doc", "Cannot start write.exe: No such file or directory");
    host.raise("contest", EventKind::Click);
    EXPECT_EQ(host.reports().size(), 1u);
    EXPECT_EQ(host.currentDirectory(), u"\\") << "the directory was changed before the launch failed";
    EXPECT_FALSE(host.ended());
}

TEST(ExitButton, endsTheProgramAndLaunchesNothing)
{
    RecordingHost host;
    host.select(u"Stakro 2000");
    host.raise("exit_btn", EventKind::Click);
    // The exact log also shows that the selected title was not read: there is no listText.
    EXPECT_EQ(host.calls(), Calls{"endProgram"});
    EXPECT_TRUE(host.ended());
    host.raise("Run", EventKind::Click);
    EXPECT_EQ(host.calls(), Calls{"endProgram"}) << "no handler runs after the program ends";
}
