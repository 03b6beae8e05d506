#include "toolkit/dialogs.h"
#include "toolkit/form_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tk {

namespace {
MsgBoxAnswerer answerer;
std::function<void()> endHandler;
bool ended = false;

// Wide enough that a window manager's or Qt's own decoration shows the whole title.
constexpr int boxMinimumWidth = 260;

int askThePerson(const std::string& prompt, const std::string& title)
{
    // A lone carriage return breaks the line, as the program means, under every style; some
    // styles would show it as a blank.
    QString text = QString::fromStdString(prompt);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), text);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) // its size is its layout's
        grid->addItem(new QSpacerItem(boxMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                      0, 1, grid->columnCount());
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes); // Enter answers Yes
    box.setEscapeButton(no);   // Escape and the close button answer No
    detail::keepSizeSafe(box);
    box.exec();
    return box.clickedButton() == yes ? vbYes : vbNo;
}
} // namespace

int MsgBox(const std::string& prompt, int buttons, const std::string& title)
{
    (void)buttons; // the program asks only Yes/No questions
    if (answerer)
        return answerer(prompt, buttons, title);
    return askThePerson(prompt, title);
}

void End()
{
    if (endHandler) {
        endHandler();
        return;
    }
    ended = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

bool Ended() { return ended; }

void AnswerMsgBoxWith(MsgBoxAnswerer next) { answerer = std::move(next); }

void OnEnd(std::function<void()> handler) { endHandler = std::move(handler); }

} // namespace tk
