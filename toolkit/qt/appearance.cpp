#include "toolkit/qt/appearance.h"
#include "toolkit/platform.h"
#include "toolkit/qt/window.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QPointer>
#include <QWidget>


namespace tk {

namespace qt {

namespace {

const QString portal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
// What the portal's settings say of the appearance: the colour scheme (0 no preference, 1
// dark, 2 light) and the contrast (1 high) of its own namespace, and GNOME's high contrast,
// which GNOME 43's portal offers only under GNOME's name.
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString contrastKey = QStringLiteral("contrast");
const QString gnomeNamespace = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString gnomeHighContrastKey = QStringLiteral("high-contrast");
constexpr unsigned preferDark = 1, preferLight = 2, highContrast = 1;

// A setting's value, out of the variants the portal wraps it in (Read wraps it twice).
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

// The portal's settings as last read or changed; none where the portal has not answered.
class DesktopSettings final : public QObject {
    Q_OBJECT
public:
    // Gone with the application, before its D-Bus connections.
    DesktopSettings() : QObject(qApp)
    {
        qApp->installEventFilter(this);
        // Without a session bus there is no portal to ask, and none is started for it.
        if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        bus.connect(portal, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                    SLOT(changed(QDBusMessage)));
        for (const auto& [space, key] : {std::pair{appearanceNamespace, colorSchemeKey}, {appearanceNamespace, contrastKey},
                                        {gnomeNamespace, gnomeHighContrastKey}}) {
            QDBusMessage read = QDBusMessage::createMethodCall(portal, portalPath, settingsInterface, QStringLiteral("Read"));
            read << space << key;
            auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
            connect(answer, &QDBusPendingCallWatcher::finished, this, [this, space, key](QDBusPendingCallWatcher* call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                call->deleteLater();
                if (!reply.isError() && take(space, key, reply.value().variant()))
                    platform::appearanceChanged();
            });
        }
    }

    std::optional<unsigned> colorScheme;
    bool contrast = false, gnomeHighContrast = false;

protected:
    // Where no portal answers, the palette's lightness says dark or light.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
            platform::appearanceChanged();
        return false;
    }

public slots: // QtDBus delivers a signal to a public slot alone
    // SettingChanged(namespace, key, value)
    void changed(const QDBusMessage& signal)
    {
        const QList<QVariant> given = signal.arguments();
        if (given.size() == 3 && take(given[0].toString(), given[1].toString(), given[2]))
            platform::appearanceChanged();
    }

private:
    // Whether the setting is one of the appearance's.
    bool take(const QString& space, const QString& key, const QVariant& wrapped)
    {
        const QVariant value = unwrapped(wrapped);
        if (space == appearanceNamespace && key == colorSchemeKey)
            colorScheme = value.toUInt();
        else if (space == appearanceNamespace && key == contrastKey)
            contrast = value.toUInt() == highContrast;
        else if (space == gnomeNamespace && key == gnomeHighContrastKey)
            gnomeHighContrast = value.toBool();
        else
            return false;
        return true;
    }
};

namespace {

QPointer<DesktopSettings> settings;
Chrome chrome; // as the core last gave it

DesktopSettings& desktop()
{
    if (!settings)
        settings = new DesktopSettings;
    return *settings;
}

} // namespace

void askTheDesktop() { desktop(); }

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

std::optional<QPalette> chromePalette()
{
    // A dark desktop palette is the desktop's own dark: the toolkit's parts keep it.
    if (chrome.appearance == Appearance::light ||
        (chrome.appearance == Appearance::dark && isDark(QApplication::palette())))
        return std::nullopt;
    const QColor ground = toQColor(chrome.ground), text = toQColor(chrome.text);
    QPalette palette(ground, ground);
    palette.setColor(QPalette::Base, ground); // a menu's ground, and a box's text
    palette.setColor(QPalette::AlternateBase, ground);
    for (const QPalette::ColorRole words : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(words, text);
    palette.setColor(QPalette::Highlight, toQColor(chrome.highlight));
    palette.setColor(QPalette::HighlightedText, ground);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(150));
    palette.setColor(QPalette::Disabled, QPalette::Text, text.darker(150));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(150));
    return palette;
}

void takeChrome(QWidget& part)
{
    if (const std::optional<QPalette> palette = chromePalette())
        part.setPalette(*palette);
}

void repaintChrome()
{
    const std::optional<QPalette> palette = chromePalette();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<Window*>(widget))
            window->colorMenuBar();
        else
            widget->setPalette(palette.value_or(QPalette()));
    }
}

} // namespace qt

namespace platform {

AppearanceAsked appearanceAsked()
{
    const qt::DesktopSettings& asked = qt::desktop();
    if (asked.contrast || asked.gnomeHighContrast)
        return {Appearance::highContrast};
    if (asked.colorScheme == qt::preferDark)
        return {Appearance::dark};
    if (asked.colorScheme == qt::preferLight)
        return {Appearance::light};
    // No portal, or no preference: KDE and the GTK platform theme make Qt's palette dark.
    return {qt::isDark(QApplication::palette()) ? Appearance::dark : Appearance::light};
}

void showChrome(const Chrome& colors)
{
    qt::chrome = colors;
    qt::repaintChrome();
}

} // namespace platform

} // namespace tk

#include "appearance.moc"
