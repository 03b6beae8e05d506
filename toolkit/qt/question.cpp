#include "toolkit/platform.h"
#include "toolkit/qt/appearance.h"
#include "toolkit/qt/window.h"
#include "toolkit/words.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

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

// A note too long for the screen (how to play, on a small one) is shown in a box of its own
// that scrolls, about sixty characters a line, so that its OK stays in view.
constexpr int lineCharacters = 60;
constexpr int roomThirds = 2; // of the screen's height that a box may take

int roomOf(const QWidget& box)
{
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() * roomThirds / 3 : 0;
}

bool tooTall(const QWidget& box, const QString& text)
{
    const QFontMetrics metrics(box.font());
    const QRect wrapped(0, 0, metrics.averageCharWidth() * lineCharacters, 1 << 20);
    return metrics.boundingRect(wrapped, Qt::TextWordWrap, text).height() > roomOf(box);
}

void showScrolling(const QString& text, const QString& title)
{
    QDialog box(QApplication::activeWindow());
    qt::takeChrome(box);
    box.setWindowTitle(title);
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMargin(label->fontMetrics().averageCharWidth());
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* scroll = new QScrollArea;
    scroll->setWidget(label);
    scroll->setWidgetResizable(true);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok);
    ok->button(QDialogButtonBox::Ok)->setText(QString::fromStdString(tr("OK")));
    QObject::connect(ok, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(scroll);
    layout->addWidget(ok);
    const int lineWidth = QFontMetrics(box.font()).averageCharWidth() * lineCharacters;
    const QMargins margins = layout->contentsMargins();
    box.resize(lineWidth + scroll->verticalScrollBar()->sizeHint().width() + 2 * (margins.left() + margins.right()),
               roomOf(box));
    qt::keepSizeSafe(box);
    ok->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}

bool answerOf(const QString& text, const QString& title, Buttons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, title, text);
    qt::takeChrome(box);
    if (buttons == Buttons::ok && tooTall(box, text)) {
        showScrolling(text, title);
        return true;
    }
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

bool ask(const std::string& prompt, const std::string& title, Buttons buttons)
{
    RepeatDropper dropper;
    qApp->installEventFilter(&dropper); // the box's buttons get the keys, not the box
    const bool answer = answerOf(QString::fromStdString(prompt), QString::fromStdString(title), buttons);
    qApp->removeEventFilter(&dropper);
    return answer;
}

} // namespace tk::platform
