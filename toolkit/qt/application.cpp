#include "toolkit/application.h"
#include "toolkit/platform.h"
#include "toolkit/qt/appearance.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QTimer>
#include <QList>
#include <QString>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace tk {

namespace {

[[noreturn]] void cannotStart(const QString& why)
{
    platform::fatal(platform::startFailure, "cannot start: " + why.section(QLatin1Char('\n'), 0, 0).toStdString());
}

QtMessageHandler previousHandler = nullptr;
struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};
QList<Held> held;

std::optional<QString> firstWarning()
{
    for (const Held& report : held)
        if (report.type == QtWarningMsg || report.type == QtCriticalMsg)
            return report.message;
    return std::nullopt;
}

// Installed only while Qt opens the display. Without one Qt warns why, then aborts with
// advice: say why in one line instead. Other reports wait to see whether start-up fails;
// debug output, asked for by the person running the program, passes through as it comes.
void reportWhyStartFails(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    switch (type) {
    case QtFatalMsg: cannotStart(firstWarning().value_or(message));
    case QtDebugMsg: previousHandler(type, context, message); return;
    default: held.append({type, context.category, message}); return;
    }
}

// Qt 6.4's Wayland client can deadlock as it disconnects: its event thread waits for a read
// that the main thread never makes (about one exit in ten with the processor busy). The
// windows are gone and nothing is left to save, so the process ends here and the compositor
// cleans up after it.
[[noreturn]] void endWithoutDisconnecting(int status)
{
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check(); // the check the exit would have made
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

struct Application::Impl {
    // Fontconfig reads its configuration and its caches on first use, the window's first
    // caption: that can happen while Qt connects to the display, which leaves fonts alone.
    std::thread fontConfiguration{[] { FcInit(); }};
    int argc = 1; // the program takes no command line
    char* argv[2];
    QApplication qt;
    explicit Impl(char* program) : argv{program, nullptr}, qt(argc, argv) { fontConfiguration.join(); }
};

Application::Application(int argc, char** argv, const std::string& id)
{
    (void)argc;
    const bool platformChosen = std::getenv("QT_QPA_PLATFORM") != nullptr;
    if (!platformChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        cannotStart(QStringLiteral("no display to open (DISPLAY is not set)"));
    // A form's menu bar stays in its window, above the client area it measures from: a desktop's
    // global menu would take it out of the window and leave a blank band in its place.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    previousHandler = qInstallMessageHandler(reportWhyStartFails);
    impl_ = std::make_unique<Impl>(argv[0]);
    qInstallMessageHandler(previousHandler);
    for (const Held& report : std::exchange(held, {}))
        previousHandler(report.type, QMessageLogContext(nullptr, 0, nullptr, report.category.constData()), report.message);
    QApplication::setQuitOnLastWindowClosed(false); // closing the window runs End
    qt::askTheDesktop(); // answered while the window is made, never waited for
    if (!id.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}

Application::~Application() = default;

int Application::Run()
{
    // Decoding the icon costs a few milliseconds: do it once the window is on its way.
    QTimer::singleShot(0, [] {
        QIcon icon;
        for (int size : {16, 32, 48, 64}) // the sizes window managers use
            icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
        QApplication::setWindowIcon(icon);
    });
    const int status = QApplication::exec();
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        endWithoutDisconnecting(status);
    return status;
}

// A Linux program's reports go to the standard error stream, where they are already.
void platform::showFatal(const std::string&, const std::string&) {}

} // namespace tk
