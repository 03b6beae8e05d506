#include "toolkit/platform.h"
#include "toolkit/qt/window.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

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
} // namespace

bool ask(const std::string& prompt, const std::string& title, Buttons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(prompt));
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) // its size is its layout's
        grid->addItem(new QSpacerItem(boxMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    const bool yesNo = buttons == Buttons::yesNo;
    QPushButton* yes = box.addButton(yesNo ? QMessageBox::Yes : QMessageBox::Ok);
    QPushButton* no = yesNo ? box.addButton(QMessageBox::No) : yes;
    box.setDefaultButton(yes); // Enter answers Yes, or OK
    box.setEscapeButton(no);   // Escape and the close button answer No, or OK
    qt::keepSizeSafe(box);
    RepeatDropper dropper;
    qApp->installEventFilter(&dropper); // the box's buttons get the keys, not the box
    box.exec();
    qApp->removeEventFilter(&dropper);
    return !yesNo || box.clickedButton() == yes;
}

} // namespace tk::platform
