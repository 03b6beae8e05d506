/*
 * Starts Qt and runs its event loop, holding back Qt's messages while QApplication is built, so
 * that a failed start prints one line and exits with 1, while a good one hands them on afterwards.
 */
#include "toolkit/application.h"

#include <QApplication>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tk {

namespace {

[[noreturn]] void cannotStart(const char* why)
{
    std::fprintf(stderr, "korvelle: cannot start: %s\n", why);
    std::exit(1);
}

QtMessageHandler qtHandler = nullptr;
bool starting = true;
QList<std::pair<QtMsgType, QString>> heldWhileStarting;

// Without a display Qt warns, then aborts with advice; say why in one line instead.
void reportFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The earliest held message stands for the cause; with none held, the fatal text itself
        // does.
        const QString why = heldWhileStarting.isEmpty() ? message : heldWhileStarting.first().second;
        cannotStart(why.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
    }
    if (starting)
        heldWhileStarting.append({type, message});
    else
        qtHandler(type, context, message);
}

} // namespace

struct Application::Impl {
    // QApplication keeps a reference to argc and needs argv for its whole life, so both are
    // declared before qt: made first, destroyed last.
    int argc = 1; // the program takes no command line
    char* argv[2];
    QApplication qt;
    explicit Impl(char* program) : argv{program, nullptr}, qt(argc, argv) {}
};

Application::Application(int argc, char** argv)
{
    (void)argc;
    // A platform named here, such as offscreen, may need no display.
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        cannotStart("no display to open (DISPLAY is not set)");
    qtHandler = qInstallMessageHandler(reportFatal);
    impl_ = std::make_unique<Impl>(argv[0]);
    starting = false;
    // Replayed without their context, which was not kept.
    for (const auto& [type, message] : std::exchange(heldWhileStarting, {}))
        qtHandler(type, QMessageLogContext(), message);
    QApplication::setQuitOnLastWindowClosed(false); // closing the window runs End
}

Application::~Application() = default;

int Application::Run() { return QApplication::exec(); }

} // namespace tk
