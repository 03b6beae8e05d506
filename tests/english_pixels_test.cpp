// With no language named, the program is pixel for pixel what it was before it spoke any other:
// its window at the start, in a game of four with marks and the cursor, its menu bar, and the
// boxes of "Play again?" and how to play, on Qt's offscreen platform, against pictures taken from
// the program as it stood then (tests/english/). With --write DIR, the test writes them afresh.
#include "support.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <cstdlib>
#include <memory>

namespace {

QString writeTo; // where --write puts the pictures, or empty: compare

QImage widgetPicture(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The first modal box the call opens, as drawn, then closed with Escape.
QImage boxPicture(const std::function<void()>& opens)
{
    QImage picture;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        picture = widgetPicture(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    opens();
    return picture;
}

void check(const QString& name, const QImage& picture)
{
    QVERIFY2(!picture.isNull(), qPrintable(name + ": nothing to picture"));
    if (!writeTo.isEmpty()) {
        QVERIFY(picture.save(writeTo + "/" + name + ".png"));
        return;
    }
    const QImage was(QStringLiteral(KORVELLE_SOURCE_DIR "/tests/english/") + name + ".png");
    QVERIFY2(!was.isNull(), qPrintable(name + ".png is missing"));
    QCOMPARE(picture.size(), was.size());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != was.convertToFormat(QImage::Format_RGB32).pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 differs first at %2, %3").arg(name).arg(x).arg(y)));
}

} // namespace

class EnglishPixelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tk::OnEnd([] {}); }

    void theWindowAsItWas()
    {
        auto form = std::make_unique<Form1>();
        form->Show();
        QWidget* window = tk::qtWidget(*form);
        check("start", widgetPicture(window));
        form->Players_Click(4);
        for (int cell : {0, 5, 21, 42, 63, 17, 30})
            support::pressCell(*form, cell);
        QTest::keyClick(window, Qt::Key_M); // the marks shown
        QTest::keyClick(window, Qt::Key_Right);
        check("game", widgetPicture(window));
        auto* bar = window->findChild<QMenuBar*>();
        QVERIFY(bar);
        const QList<QAction*> menus = bar->actions();
        for (int i = 0; i < menus.size(); ++i) {
            QMenu* menu = menus[i]->menu();
            menu->popup(bar->mapToGlobal(bar->actionGeometry(menus[i]).bottomLeft()));
            QTRY_VERIFY(menu->isVisible());
            check(QStringLiteral("menu-%1").arg(i), widgetPicture(menu));
            menu->close();
        }
    }

    void theBoxesAsTheyWere()
    {
        auto form = std::make_unique<Form1>();
        form->Show();
        form->Players_Click(2);
        check("play-again", boxPicture([&] {
            support::setBoard(*form, "BBBB|RRRR|BBBB|RRRR  RRRR|BBBB|RRRR|BBBB  BBBB|RRRR|BBBB|RRRR  RRRR|BBBB|RRRR|BBBB");
            form->combos();
        }));
        check("how-to-play", boxPicture([&] { support::trigger(*form, form->HowToPlayItem()); }));
        check("about", boxPicture([&] { support::trigger(*form, form->AboutItem()); }));
    }
};

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << argv[i];
    if (const int at = arguments.indexOf("--write"); at > 0 && at + 1 < arguments.size()) {
        writeTo = arguments[at + 1];
        QDir().mkpath(writeTo);
        arguments.remove(at, 2);
    }
    unsetenv("LANGUAGE"); // no language named: English, as the program spoke before
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    QApplication application(argc, argv);
    EnglishPixelsTest test;
    std::vector<QByteArray> kept;
    std::vector<char*> rest;
    for (const QString& each : arguments)
        kept.push_back(each.toLocal8Bit());
    for (QByteArray& each : kept)
        rest.push_back(each.data());
    return QTest::qExec(&test, int(rest.size()), rest.data());
}

#include "english_pixels_test.moc"
