#include "toolkit/platform.h"
#include "toolkit/qt/appearance.h"
#include "toolkit/qt/window.h"
#include "toolkit/words.h"

#include <QApplication>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace tk::platform {

namespace {
// Wide enough that a window manager's or Qt's own decoration shows the whole title.
constexpr int boxMinimumWidth = 260;

// A key held since before the question (the Enter of the last move) answers nothing.
class RepeatDropper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
               static_cast<QKeyEvent*>(event)->isAutoRepeat();
    }
};

// A note too long for the screen (how to play once, or any long one) is shown in the guide's
// window, which scrolls, so that its OK stays in view: one about sixty characters a line taller
// than two thirds of the screen.
constexpr int lineCharacters = 60;

bool tooTall(const QWidget& box, const QString& text)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const QFontMetrics metrics(box.font());
    const QRect wrapped(0, 0, metrics.averageCharWidth() * lineCharacters, 1 << 20);
    return screen && metrics.boundingRect(wrapped, Qt::TextWordWrap, text).height() > screen->availableGeometry().height() * 2 / 3;
}

// The program's icon, from its resources, at the size of a message box's own icons and sharp at
// twice that.
constexpr int iconPixels = 64;

QPixmap programIcon(qreal ratio)
{
    QIcon icon;
    for (int size : {iconPixels, 2 * iconPixels})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    return icon.pixmap(QSize(iconPixels, iconPixels), ratio);
}

bool answerOf(const QString& text, const QString& title, Buttons buttons, Icon icon)
{
    QMessageBox box(QMessageBox::NoIcon, title, text);
    qt::takeChrome(box);
    if (buttons == Buttons::ok && tooTall(box, text)) {
        showGuide(title.toStdString(), {{GuidePart::Kind::paragraph, text.toStdString()}});
        return true;
    }
    if (icon == Icon::program)
        box.setIconPixmap(programIcon(box.devicePixelRatioF()));
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) // its size is its layout's
        grid->addItem(new QSpacerItem(boxMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    const bool yesNo = buttons == Buttons::yesNo;
    // Our own words, in the game's language, not Qt's (whose English OK has no access key).
    QPushButton* yes = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    yes->setText(QString::fromStdString(yesNo ? tr("&Yes") : tr("OK")));
    QPushButton* no = yesNo ? box.addButton(QMessageBox::No) : yes;
    if (yesNo)
        no->setText(QString::fromStdString(tr("&No")));
    box.setDefaultButton(yes); // Enter answers Yes, or OK
    box.setEscapeButton(no);   // Escape and the close button answer No, or OK
    qt::keepSizeSafe(box);
    box.exec();
    return !yesNo || box.clickedButton() == yes;
}
} // namespace

bool ask(const std::string& prompt, const std::string& title, Buttons buttons, Icon icon)
{
    RepeatDropper dropper;
    qApp->installEventFilter(&dropper); // the box's buttons get the keys, not the box
    const bool answer = answerOf(QString::fromStdString(prompt), QString::fromStdString(title), buttons, icon);
    qApp->removeEventFilter(&dropper);
    return answer;
}

} // namespace tk::platform
