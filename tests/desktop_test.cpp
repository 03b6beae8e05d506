// The window on desktops that differ from ours: a larger desktop font, another Qt style, a dark
// palette.
#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

namespace {

bool inked(QRgb rgb) { return qRed(rgb) < 96 && qGreen(rgb) < 96 && qBlue(rgb) < 96; }

// The rows of a picture that hold ink, as runs of consecutive rows.
int inkBands(const QImage& picture)
{
    int bands = 0;
    bool previous = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool any = false;
        for (int x = 0; x < picture.width() && !any; ++x)
            any = inked(picture.pixel(x, y));
        bands += any && !previous;
        previous = any;
    }
    return bands;
}

QMenuBar* barOf(const Form1& form) { return tk::qtWidget(form)->findChild<QMenuBar*>(); }

QImage barPicture(const Form1& form) { return barOf(form)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// What a dark desktop theme hands Qt: light words on a dark ground.
QPalette darkDesktop()
{
    const QColor ground(53, 53, 53);
    return QPalette(ground, ground);
}

} // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    QPalette desktopPalette;
    QFont desktopFont;

private slots:
    void initTestCase()
    {
        desktopPalette = QApplication::palette();
        desktopFont = QApplication::font();
    }
    void cleanup() // what a case changed, even where it failed half-way
    {
        QApplication::setPalette(desktopPalette);
        QApplication::setFont(desktopFont);
    }

    // Whatever font the desktop asks for, each caption shows whole inside its button's face.
    void captionsFitTheirButtons_data()
    {
        QTest::addColumn<int>("points");
        for (int points : {9, 14, 20})
            QTest::addRow("desktop font %d pt", points) << points;
    }
    void captionsFitTheirButtons()
    {
        QFETCH(int, points);
        const QFont desktop = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        Form1 form;
        form.Show();
        for (int players = 2; players <= 4; ++players) {
            const QImage face = tk::qtWidget(form.Players(players))->grab().toImage();
            const QRect inside = face.rect().adjusted(2, 2, -2, -2); // the border and the bevel
            QRect ink;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (inked(face.pixel(x, y)))
                        ink |= QRect(x, y, 1, 1);
            const QString where = QStringLiteral("%1 Players?: ink at (%2, %3) %4 × %5")
                                      .arg(players).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height());
            QVERIFY2(inside.adjusted(3, 3, -3, -3).contains(ink), qPrintable(where));
            QVERIFY2(ink.width() > 50, qPrintable(where)); // the whole caption, not a piece of it
        }
        QApplication::setFont(desktop);
    }

    // A larger desktop font makes the bar higher, as its titles need; the window grows by it
    // and the client area keeps its size below it, with its controls and presses. (At 16 points
    // the four titles still fit the window's width; at 20 Help goes behind the bar's extension.)
    void theBarGrowsWithTheDesktopFont()
    {
        Form1 form;
        form.Show();
        const int before = tk::qtClientOrigin(form).y();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
        QTRY_VERIFY(tk::qtClientOrigin(form).y() > before);
        const int top = tk::qtClientOrigin(form).y();
        QCOMPARE(barOf(form)->geometry(), QRect(0, 0, 384, top));
        QCOMPARE(tk::qtWidget(form)->size(), QSize(384, 408 + top));
        // Every title stands whole within the bar's height; at 20 pt the four are wider than the
        // window, and the last is reached through the bar's extension button.
        for (QAction* title : barOf(form)->actions()) {
            const QRect at = barOf(form)->actionGeometry(title);
            QVERIFY2(at.top() >= 0 && at.bottom() < top, qPrintable(title->text()));
        }
        QCOMPARE(tk::qtWidget(form.Players(2))->geometry(), QRect(50, 200 + top, 81, 33));
        form.Players_Click(2);
        support::pressCell(form, 21);
        QVERIFY(form.Ball(21).Visible());
        QApplication::setFont(desktopFont);
        QTRY_COMPARE(tk::qtClientOrigin(form).y(), before);
        QCOMPARE(tk::qtWidget(form)->size(), QSize(384, 408 + before));
    }

    // On a dark desktop the bar stands on the desktop's own ground and its words read on it, by
    // WCAG's contrast for text; back on the light one it is as it was, pixel for pixel. The
    // client area, with no portal to say otherwise, takes the dark appearance from the palette.
    void theBarReadsOnADarkDesktop_data()
    {
        QTest::addColumn<bool>("whileShown");
        QTest::newRow("dark from the start") << false;
        QTest::newRow("turned dark while shown") << true;
    }
    void theBarReadsOnADarkDesktop()
    {
        QFETCH(bool, whileShown);
        Form1 form;
        if (!whileShown)
            QApplication::setPalette(darkDesktop());
        form.Show();
        const QImage light = barPicture(form);
        if (whileShown)
            QApplication::setPalette(darkDesktop());
        const auto groundOf = [](const QImage& bar) { return support::pixel(bar, bar.width() - 2, bar.height() / 2); };
        QTRY_COMPARE(support::colorName(groundOf(barPicture(form))), support::colorName(tk::RGB(53, 53, 53)));
        const QImage bar = barPicture(form);
        const tk::Color ground = groundOf(bar);
        for (QAction* title : barOf(form)->actions()) {
            const double words = support::wordsContrast(bar, barOf(form)->actionGeometry(title), ground);
            QVERIFY2(words >= 4.5, qPrintable(QStringLiteral("%1: %2 to 1").arg(title->text()).arg(words)));
        }
        QTRY_COMPARE(support::colorName(support::pixel(support::grab(form), 383, 407)),
                     support::colorName(tk::appearances[std::size_t(tk::Role::ground)].dark));
        QApplication::setPalette(desktopPalette);
        if (whileShown)
            QTRY_COMPARE(barPicture(form), light);
    }

    // "Play again?" stands on a line of its own under the result, under every style.
    void questionHasTwoLines_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }
    void questionHasTwoLines()
    {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        int bands = -1, width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            width = box->width();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                bands = inkBands(label->grab().toImage());
            box->button(QMessageBox::Yes)->click();
        });
        QCOMPARE(tk::MsgBox("Green won.\rPlay again?", tk::vbYesNo, "Korvelle"), int(tk::vbYes));
        QCOMPARE(bands, 2);
        QVERIFY2(width >= 260, qPrintable(QString::number(width))); // room for the title
    }

    // A note has OK alone, and every way of closing it answers OK.
    void noteHasOkAlone_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space on OK") << int(Qt::Key_Space);
    }
    void noteHasOkAlone()
    {
        QFETCH(int, key);
        QStringList buttons;
        bool closed = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focused, Qt::Key(key));
            closed = !box->isVisible();
        });
        QCOMPARE(tk::MsgBox("Korvelle 1.1.0", tk::vbOKOnly, "About Korvelle"), int(tk::vbOK));
        QCOMPARE(buttons, QStringList{"OK"});
        QVERIFY(closed);
    }

    // A note taller than the screen (how to play, on a small one) scrolls inside its box: the
    // box and its OK stay on the screen, the whole note in it, and the keys still close it.
    void longNoteFitsTheScreen_data() { noteHasOkAlone_data(); }
    void longNoteFitsTheScreen()
    {
        QFETCH(int, key);
        QString note;
        for (int line = 1; line <= 300; ++line)
            note += QString("Line %1 of a long note.\r").arg(line);
        bool fits = false, whole = false, closed = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            const auto* ok = box->findChild<QAbstractButton*>();
            const auto* label = box->findChild<QLabel*>();
            fits = box->frameGeometry().height() <= box->screen()->availableGeometry().height() && ok &&
                   ok->isVisible() && ok->text() == "OK";
            whole = label && label->text().contains("Line 300 of a long note.");
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focused, Qt::Key(key));
            closed = !box->isVisible();
        });
        QCOMPARE(tk::MsgBox(note.toStdString(), tk::vbOKOnly, "How to Play"), int(tk::vbOK));
        QVERIFY(fits);
        QVERIFY(whole);
        QVERIFY(closed);
    }

    // The Enter that made the last move may still be held when the question opens: its
    // repeats answer nothing; a fresh Enter answers Yes.
    void heldEnterDoesNotAnswer()
    {
        bool openAfterRepeat = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
            for (bool repeat : {true, true}) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeat);
                QApplication::sendEvent(focused, &press);
            }
            openAfterRepeat = box->isVisible();
            QTest::keyClick(focused, Qt::Key_Return);
        });
        QCOMPARE(tk::MsgBox("Blue won.\rPlay again?", tk::vbYesNo, "Korvelle"), int(tk::vbYes));
        QVERIFY(openAfterRepeat);
    }
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
