/*
 * Runs the whole menu through host::runMenu, with handlers that throw, click or close, and checks
 * the exit code, the message boxes and the environment. Since runMenu blocks until the program
 * ends, each handler queues zero-delay timers that act as the user from inside the event loop.
 * What they observe goes into one shared record, which the tests compare after the run returns.
 */
#include <host/run_menu.h>
#include <launcher/forms_host.h>
#include <launcher/mainmenus.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

using launcher::EventBinding;
using launcher::EventKind;

namespace {

// What the handlers and timers of one run saw; the handlers are plain
// functions, so it is kept here.
struct Seen {
    std::vector<std::string> boxes; // "<title>|<text>|<over the window?>|<window shown?>"
    // An unset variable is nullopt, which keeps it distinct from one set to an empty value.
    std::optional<QByteArray> highDpiScaling;
    std::optional<QByteArray> scaleFactor;
    double screenWidth = 0;
};

Seen seen;

QWidget* menuWindow()
{
    // Looked up afresh by object name on each call, since runMenu gives the tests no pointer to
    // the window; null when no such top-level widget exists.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "Mainmenus")
            return widget;
    return nullptr;
}

// Dismisses the next message box with its OK button, as a user does, once it
// is up.
void dismissTheBoxWhenItShows()
{
    // Until a modal message box is active, each firing queues another zero-delay timer, so the
    // event loop keeps turning between tries. If no box ever came, this would go on for as long as
    // the loop runs.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            dismissTheBoxWhenItShows();
            return;
        }
        const QWidget* window = menuWindow();
        // Recorded before the click, while the box still exists and the window is in the state the
        // user would see. A box without a parent counts as "alone", even when there is no window
        // to compare with.
        seen.boxes.push_back(box->windowTitle().toStdString() + "|" + box->text().toStdString() + "|" +
                             (box->parentWidget() != nullptr && box->parentWidget() == window ? "over" : "alone") +
                             "|" + (window != nullptr && window->isVisible() ? "shown" : "hidden"));
        box->button(QMessageBox::Ok)->click();
    });
}

std::optional<QByteArray> variable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void failToLoad(launcher::FormsHost&)
{
    // Queued before the throw, because nothing after it in this handler would run.
    dismissTheBoxWhenItShows();
    throw launcher::HostError("The screen cannot be read.");
}

void loadThenClickRunThenClose(launcher::FormsHost& host)
{
    launcher::mainmenusLoad(host);
    // Deferred so that the click comes after Load has returned. The dismissal is queued before the
    // click because a box opened by the click handler can hold up this lambda until it is
    // answered; close() follows only then.
    QTimer::singleShot(0, [] {
        dismissTheBoxWhenItShows();
        QWidget* window = menuWindow();
        QTest::mouseClick(window->findChild<QWidget*>("Run"), Qt::LeftButton);
        // What a window manager's close amounts to.
        window->close();
    });
}

void failToRun(launcher::FormsHost&)
{
    throw launcher::HostError("Cannot open the folder \\stakro\\Velmor");
}

void loadThenRecordThenClickExit(launcher::FormsHost& host)
{
    // Read inside Load, when the application has already started, to show what a program launched
    // from the menu would inherit.
    seen.highDpiScaling = variable("QT_ENABLE_HIGHDPI_SCALING");
    seen.scaleFactor = variable("QT_SCALE_FACTOR");
    seen.screenWidth = host.screenWidth();
    launcher::mainmenusLoad(host);
    QTimer::singleShot(0, [] { QTest::mouseClick(menuWindow()->findChild<QWidget*>("exit_btn"), Qt::LeftButton); });
}

int run(std::span<const EventBinding> bindings)
{
    // A named string gives argv the writable characters it needs and outlives the call; the null
    // pointer ends the array as in main.
    std::string program = "run_menu_test";
    char* argv[] = {program.data(), nullptr};
    return host::runMenu(1, argv, launcher::Mainmenus, bindings);
}

class RunMenu : public testing::Test {
  protected:
    // The record is global, so without this a test would also see the boxes of the one before.
    void SetUp() override { seen = {}; }
};

TEST_F(RunMenu, aLoadErrorIsReportedInABoxAndTheProgramEndsBeforeTheWindowShows)
{
    const std::array<EventBinding, 1> bindings = {{{"Mainmenus", EventKind::Load, &failToLoad}}};
    EXPECT_NE(run(bindings), 0);
    EXPECT_EQ(seen.boxes, std::vector<std::string>{"Stakro Gallery|The screen cannot be read.|alone|hidden"});
}

TEST_F(RunMenu, aHandlerErrorIsReportedInABoxOverTheWindowWhichStaysOpenUntilClosed)
{
    const std::array<EventBinding, 2> bindings = {{
        {"Mainmenus", EventKind::Load, &loadThenClickRunThenClose},
        {"Run", EventKind::Click, &failToRun},
    }};
    EXPECT_EQ(run(bindings), 0);
    EXPECT_EQ(seen.boxes,
              std::vector<std::string>{"Stakro Gallery|Cannot open the folder \\stakro\\Velmor|over|shown"});
}

TEST_F(RunMenu, qtsScalingIsHeldOffWhileTheApplicationStartsAndTheEnvironmentPutBack)
{
    const std::array<EventBinding, 2> bindings = {{
        {"Mainmenus", EventKind::Load, &loadThenRecordThenClickExit},
        {"exit_btn", EventKind::Click, &launcher::exitBtnClick},
    }};
    struct Row {
        const char* name;
        std::optional<QByteArray> highDpiScaling;
        std::optional<QByteArray> scaleFactor;
    };
    const Row rows[] = {
        {"neither set", std::nullopt, std::nullopt},
        {"both set", QByteArray("1"), QByteArray("2")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // SetUp runs once per test, not per row, so the second run needs its own reset.
        seen = {};
        for (const auto& [name, value] : {std::pair{"QT_ENABLE_HIGHDPI_SCALING", row.highDpiScaling},
                                          std::pair{"QT_SCALE_FACTOR", row.scaleFactor}}) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
        EXPECT_EQ(run(bindings), 0) << "Exit ends the program";
        EXPECT_EQ(seen.highDpiScaling, row.highDpiScaling) << "launched programs inherit the environment";
        EXPECT_EQ(seen.scaleFactor, row.scaleFactor);
        // 800 pixels at 15 twips each is 12000 twips; a scale factor of 2 taking effect would
        // change this figure in the second row.
        EXPECT_EQ(seen.screenWidth, 800 * 15) << "the offscreen screen's own 800 pixels";
    }
    // The environment belongs to the process, so the last row's values would otherwise reach later
    // tests.
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace
