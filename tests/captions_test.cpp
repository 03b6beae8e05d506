// Every caption of every language fits its control's fixed box, measured on Qt's offscreen
// platform in the fonts the package brings (DejaVu Sans; WenQuanYi Micro Hei for Chinese and
// Japanese): the player-count buttons, the turn and score labels, and the marks in the balls. A
// caption may break onto two lines with "\n" where both fit the box's height. The pseudo-language's
// overflows are listed, not failed. Every title of the menu bar stands on the bar, never in its
// extension "»", in every language and the pseudo-language too. ./dev captions [LL] runs it for
// translators, with every width.
#include "rules/players.h"
#include "tests/pseudo_language.h"
#include "toolkit/qt/test_hooks.h"
#include "toolkit/words.h"
#include "window/form1.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <memory>

namespace {

constexpr int buttonEdge = 2;  // a button's border and its bevel, on each side
constexpr int markPixels = 14; // the marks' letters in a ball 25 pixels across (toolkit/controls.cpp)
constexpr int markBox = 25;
constexpr int widestScore = 76; // two digits, as wide as any score

struct Box {
    QString control;
    QFont font;
    QSize room;
};

Box boxOf(const QString& control, QWidget* widget)
{
    if (auto* label = qobject_cast<QLabel*>(widget))
        return {control, label->font(), label->contentsRect().size()};
    return {control, widget->font(), widget->size() - QSize(2 * buttonEdge, 2 * buttonEdge)};
}

// Why the caption does not fit the box, or nothing where it does.
QString overflow(const Box& box, const QString& caption, QString* measured)
{
    const QFontMetrics metrics(box.font);
    const QStringList lines = caption.split('\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = int(lines.size()) * metrics.height();
    *measured += QStringLiteral("  %1 \"%2\": %3 of %4 px wide, %5 of %6 high\n")
                     .arg(box.control, QString(caption).replace('\n', QStringLiteral("\\n")))
                     .arg(width).arg(box.room.width()).arg(height).arg(box.room.height());
    if (lines.size() > 2)
        return QStringLiteral("\"%1\" in the %2 has %3 lines; two at most").arg(caption, box.control).arg(lines.size());
    if (width > box.room.width() || height > box.room.height())
        return QStringLiteral("\"%1\" in the %2 is %3 × %4 px; the box holds %5 × %6")
            .arg(QString(caption).replace('\n', QStringLiteral("\\n")), box.control)
            .arg(width).arg(height).arg(box.room.width()).arg(box.room.height());
    return {};
}

// The bar's titles that went into its extension, the button that holds what does not fit.
QStringList titlesOffTheBar(const QMenuBar& bar, QString* measured)
{
    const auto* extension = bar.findChild<const QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    const bool extended = extension && !extension->isHidden() && extension->menu();
    QStringList off;
    for (QAction* title : bar.actions()) {
        const QRect place = bar.actionGeometry(title);
        *measured += QStringLiteral("  menu title \"%1\": %2 px wide, ending at %3 of %4; %5 of %6 high\n")
                         .arg(title->text())
                         .arg(place.width()).arg(place.right() + 1).arg(bar.width())
                         .arg(place.height()).arg(bar.height());
        if (extended && extension->menu()->actions().contains(title))
            off << title->text();
    }
    return off;
}

} // namespace

class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tk::tests::addPseudoLanguage(); }
    void cleanup() { tk::UseLanguage("en"); }

    void fitsItsBox_data()
    {
        QTest::addColumn<QString>("language");
        for (std::string_view tag : tk::Languages())
            QTest::newRow(std::string(tag).c_str()) << QString::fromUtf8(tag.data(), int(tag.size()));
    }
    void fitsItsBox()
    {
        QFETCH(QString, language);
        QVERIFY(tk::UseLanguage(language.toStdString()));
        auto form = std::make_unique<Form1>();
        form->Show();
        form->Players_Click(4);
        const Box turn = boxOf(QStringLiteral("turn label"), tk::qtWidget(form->Turn()));
        const Box score = boxOf(QStringLiteral("score label"), tk::qtWidget(form->PlayerScore(0)));
        QFont markFont;
        markFont.setPixelSize(markPixels);
        markFont.setBold(true);
        const Box mark{QStringLiteral("ball's mark"), markFont, QSize(markBox, markBox)};
        form = std::make_unique<Form1>();
        form->Show();
        QStringList overflows;
        QString measured;
        const auto check = [&](const Box& box, const std::string& caption) {
            if (const QString why = overflow(box, QString::fromStdString(caption), &measured); !why.isEmpty())
                overflows << why;
        };
        for (int players = 2; players <= 4; ++players)
            check(boxOf(QStringLiteral("player-count button"), tk::qtWidget(form->Players(players))),
                  form->Players(players).Caption());
        for (const rules::Player& player : rules::players) {
            check(turn, tk::tr(player.turnText));
            check(score, tk::format(tk::tr(player.score), {std::to_string(widestScore)}));
            check(mark, tk::tr(player.initial));
        }
        const auto* bar = tk::qtWidget(*form)->findChild<QMenuBar*>();
        QVERIFY(bar);
        const QStringList offTheBar = titlesOffTheBar(*bar, &measured);
        if (qEnvironmentVariableIsSet("KORVELLE_CAPTION_WIDTHS") || (language == "qps" && !overflows.isEmpty()))
            qInfo().noquote() << language + ":\n" + measured;
        QVERIFY2(offTheBar.isEmpty(), qPrintable(language + ": the menu bar holds " + offTheBar.join(QStringLiteral(", ")) +
                                                 " in its extension, not on the bar"));
        if (language == "qps")
            return; // a third longer than English on purpose: what overflows is listed, not failed
        QVERIFY2(overflows.isEmpty(), qPrintable(language + ": " + overflows.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionsTest)
#include "captions_test.moc"
