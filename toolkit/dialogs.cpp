#include "toolkit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace tk {

namespace {
MsgBoxAnswerer answerer;
std::function<void()> endHandler;
bool ended = false;

int askThePerson(const std::string& prompt, const std::string& title)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title), QString::fromStdString(prompt));
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    QPushButton* no = box.addButton(QMessageBox::No);
    box.setDefaultButton(yes); // Enter answers Yes
    box.setEscapeButton(no);   // Escape and the close button answer No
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
