// A desktop portal of the tests' own, on the session bus it is started on: the Settings
// interface of org.freedesktop.portal.Desktop as xdg-desktop-portal 1.16 speaks it (Read's
// value wrapped in a second variant), with the settings given on its command line, and a line
// on standard input such as "org.freedesktop.appearance color-scheme u 1" changing one and
// signalling SettingChanged. It says "ready" once it owns the portal's name.
// Usage: portal_service [NAMESPACE KEY u|b VALUE]...
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMap>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

QVariant valueOf(const QString& type, const QString& text)
{
    return type == QLatin1String("b") ? QVariant(text == QLatin1String("true")) : QVariant(text.toUInt());
}

} // namespace

class Settings final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    explicit Settings(QObject* owner) : QDBusAbstractAdaptor(owner) {}
    QMap<QString, QVariant> values; // by "namespace key"

    void set(const QString& space, const QString& key, const QVariant& value)
    {
        values[space + ' ' + key] = value;
        emit SettingChanged(space, key, QDBusVariant(value));
    }

public slots:
    QDBusVariant Read(const QString& space, const QString& key, const QDBusMessage& message) const
    {
        const auto found = values.constFind(space + ' ' + key);
        if (found == values.constEnd()) {
            message.setDelayedReply(true); // the error below is the reply
            QDBusConnection::sessionBus().send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found")));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(*found)));
    }

signals:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);
};

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QObject portal;
    auto* settings = new Settings(&portal);
    const QStringList given = application.arguments().mid(1);
    for (qsizetype i = 0; i + 3 < given.size(); i += 4)
        settings->values[given[i] + ' ' + given[i + 1]] = valueOf(given[i + 2], given[i + 3]);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::cerr << "portal_service: cannot take the portal's name on the session bus\n";
        return 1;
    }
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QCoreApplication::quit(); // the test has gone
            return;
        }
        const QStringList words = QString::fromStdString(line).split(' ', Qt::SkipEmptyParts);
        if (words.size() == 4)
            settings->set(words[0], words[1], valueOf(words[2], words[3]));
        std::cout << "done" << std::endl;
    });
    std::cout << "ready" << std::endl;
    return application.exec();
}

#include "portal_service.moc"
