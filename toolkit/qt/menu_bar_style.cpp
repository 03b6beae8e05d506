/*
 * Puts off loading the menu bar's extension icons until something paints or measures them. A proxy
 * around the application's style answers requests for those two icons with an engine that
 * remembers which icon is wanted, and passes other requests on. It has to be in place before a
 * menu bar is made, and needs the QApplication to exist.
 */
#include "toolkit/qt/menu_bar_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

#include <optional>

namespace tk::qt {

namespace {

// A style's standard icon, read from the style on first use.
class IconWhenDrawn final : public QIconEngine {
public:
    IconWhenDrawn(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    QIconEngine* clone() const override { return new IconWhenDrawn(style_, which_); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }

private:
    const QIcon& icon()
    {
        // The optional tells an icon not yet read from one read and found empty, so the style is
        // asked once per engine. If the style has gone by then, the icon is empty.
        if (!icon_)
            icon_ = style_ ? style_->standardIcon(which_) : QIcon();
        return *icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

class MenuBarIconsWhenDrawn final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The engine asks the base style, not this proxy, which would answer with another deferred
        // icon, and so on without end.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconWhenDrawn(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void readMenuBarIconsWhenDrawn()
{
    // A style that is already a proxy is left alone, so a second call changes nothing. The new
    // proxy makes its own base from the style's name and does not depend on the old style object,
    // which setStyle replaces.
    if (!qobject_cast<QProxyStyle*>(QApplication::style()))
        QApplication::setStyle(new MenuBarIconsWhenDrawn(QApplication::style()->name()));
}

} // namespace tk::qt
