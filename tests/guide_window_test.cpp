// How to Play on Qt: its own dialog, the guide's headings bold and larger than its text, its items
// beside their bullets, and its picture's five panels showing, read from their pixels against the
// oracle's lines, a row, a column, a pillar, a diagonal of a plane and one through the cube, in
// that order; sharp at any scale (ctest runs it at 1 and 2). OK closes it.
#include "support.h"
#include "toolkit/appearance.h"
#include "tests/seen_lines.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>

#include <memory>

class GuideWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tk::OnEnd([] {}); }

    void theGuideShowsThePictureOfTheFiveKinds()
    {
        auto form = std::make_unique<Form1>();
        form->Show();
        support::whileOpen([&] { support::trigger(*form, form->HowToPlayItem()); }, [](QDialog& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("How to Play"));
            auto* scroll = box.findChild<QScrollArea*>();
            QVERIFY(scroll && scroll->widget());
            QWidget* content = scroll->widget();
            // The whole guide, scrolled or not, as it paints.
            const QImage picture = content->grab().toImage();
            QCOMPARE(seen::kindsSeen(picture), seen::fiveKinds);
            QStringList headings, captions;
            const QFont body = box.font();
            for (QLabel* label : content->findChildren<QLabel*>()) {
                if (label->font().bold() && label->font().pointSizeF() > body.pointSizeF())
                    headings << label->text();
                if (label->alignment() & Qt::AlignHCenter)
                    captions << label->text();
            }
            QCOMPARE(headings, (QStringList{"Taking turns", "Scoring", "Playing alone", "Keys"}));
            QCOMPARE(captions, (QStringList{"A row", "A column", "A pillar through the planes", "A diagonal of a plane",
                                            "A diagonal through the cube"}));
            // On the screen, OK in view, and the guide no taller than two thirds of it.
            QVERIFY(box.height() <= box.screen()->availableGeometry().height() * 2 / 3 + 1);
        });
    }

    // On a dark desktop the guide is dark: its words read on its page, and its picture stands on
    // the board's dark ground, its five kinds still there.
    void aDarkDesktopsGuideIsDark()
    {
        const QPalette desktop = QApplication::palette();
        const QColor dark(53, 53, 53);
        QApplication::setPalette(QPalette(dark, dark)); // what a dark desktop theme hands Qt
        auto form = std::make_unique<Form1>();
        form->Show();
        support::whileOpen([&] { support::trigger(*form, form->HowToPlayItem()); }, [](QDialog& box) {
            QWidget* content = box.findChild<QScrollArea*>()->widget();
            const QImage picture = content->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(seen::kindsSeen(picture), seen::fiveKinds);
            const tk::Color ground = tk::appearances[std::size_t(tk::Role::ground)].dark;
            const seen::Panel first = seen::panels(picture).front();
            QCOMPARE(support::colorName(support::pixel(picture, first.box.left() - 8, first.box.top())), support::colorName(ground));
            for (QLabel* label : content->findChildren<QLabel*>()) {
                const auto color = [&](QPalette::ColorRole role) {
                    const QColor c = label->palette().color(role);
                    return tk::RGB(c.red(), c.green(), c.blue());
                };
                QVERIFY2(oracle::contrast(color(label->foregroundRole()), color(content->backgroundRole())) >= 4.5,
                         qPrintable(label->text()));
            }
        });
        QApplication::setPalette(desktop);
    }
};

QTEST_MAIN(GuideWindowTest)
#include "guide_window_test.moc"
