#pragma once
// Shared by the window-level tests: a loaded Form1, boards written as text, and pixels.
#include "board/geometry.h"
#include "tests/oracles.h"
#include "toolkit/dialogs.h"
#include "toolkit/qt/test_hooks.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace support {

// A board as text: 64 cells, level by level, each level four rows of four, back row first;
// '.' is free and B, R, G, Y are the players. Blanks are for the reader.
inline std::string cells(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '|')
            out += c;
    return out;
}

inline int slotOf(char c) { return std::string_view("BRGY").find(c); }

inline tk::Color colorOf(char c) { return oracle::players[slotOf(c)].color; }

// Claims cells directly on the balls, as if by moves, without counting or ending.
inline void setBoard(Form1& form, std::string_view text)
{
    const std::string board = cells(text);
    QCOMPARE(int(board.size()), 64);
    for (int cell = 0; cell < 64; ++cell) {
        const bool claimed = board[cell] != '.';
        form.Ball(cell).Visible(claimed);
        if (claimed)
            form.Ball(cell).BackColor(colorOf(board[cell]));
    }
}

// A window as the player sees it after choosing a player count.
inline void startGame(Form1& form, int players)
{
    form.Show();
    form.Players_Click(players);
}

inline QPoint cellMiddle(int cell)
{
    const board::Point middle = board::cellMiddle(cell);
    return {middle.x, middle.y};
}

// A real mouse press on the window, through Qt's event delivery.
inline void press(const Form1& form, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QTest::mousePress(tk::qtWidget(form), button, keys, at + tk::qtClientOrigin(form));
}

inline void pressCell(const Form1& form, int cell) { press(form, cellMiddle(cell)); }

inline tk::Color pixel(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return tk::RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// How far the words in a place of a picture stand out from the ground round them: the contrast
// of the place's pixel furthest from that ground, whose words are that colour or fade into it.
inline double wordsContrast(const QImage& picture, const QRect& place, tk::Color ground)
{
    double most = 1;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            most = std::max(most, oracle::contrast(pixel(picture, x, y), ground));
    return most;
}

inline QImage grab(const tk::Form& form)
{
    QWidget* window = tk::qtWidget(form);
    const QPoint origin = tk::qtClientOrigin(form);
    return window->grab(QRect(origin, window->size() - QSize(0, origin.y()))).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QString colorName(tk::Color c)
{
    return QStringLiteral("RGB(%1, %2, %3)").arg(tk::RedOf(c)).arg(tk::GreenOf(c)).arg(tk::BlueOf(c));
}

// Answers every message box with one answer and records what it asked.
struct Answers {
    int answer = tk::vbNo;
    int asked = 0;
    std::string prompt, title;
    int buttons = 0;
    int ended = 0;
    Answers()
    {
        tk::AnswerMsgBoxWith([this](const std::string& p, int b, const std::string& t) {
            ++asked;
            prompt = p, buttons = b, title = t;
            return answer;
        });
        tk::OnEnd([this] { ++ended; });
    }
    ~Answers()
    {
        tk::AnswerMsgBoxWith(nullptr);
        tk::OnEnd(nullptr);
    }
};

// Chooses the menu bar's item as a player would, by its caption.
inline void trigger(const Form1& form, const tk::Menu& item)
{
    for (QAction* menu : tk::qtWidget(form)->findChild<QMenuBar*>()->actions())
        for (QAction* action : menu->menu()->actions())
            if (action->text() == QString::fromStdString(item.Caption()))
                return action->trigger();
    QFAIL(qPrintable("no item " + QString::fromStdString(item.Caption())));
}

// The modal dialog the call opens, looked at by the check while it is open, then closed by OK.
inline void whileOpen(const std::function<void()>& opens, const std::function<void(QDialog&)>& check)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY2(box, "no dialog is open");
        check(*box);
        looked = true;
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
    });
    opens();
    QVERIFY(looked);
    QVERIFY(!QApplication::activeModalWidget());
}

} // namespace support
