// The Help boxes on the headless platform: how to play as data/how-to-play.md says it, the
// version and the licence, and no computer move while a box is open.
#include "tests/headless_driver.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <string>

namespace {

// The words of a text, without Markdown's heading and list marks at the starts of lines.
QStringList words(const QString& text)
{
    QString plain = text;
    plain.remove(QRegularExpression(QStringLiteral("^(## |- )"), QRegularExpression::MultilineOption));
    return plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

struct Box {
    std::string prompt, title;
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { tk::headless::answerWith({}); }

    void howToPlayIsTheTextOfData()
    {
        QFile source(QStringLiteral(KORVELLE_SOURCE_DIR "/data/how-to-play.md"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QStringList expected = words(QString::fromUtf8(source.readAll()));

        auto form = std::make_unique<Form1>();
        form->Show();
        tk::headless::click(form->BlueItem());
        tk::headless::click(form->Players(2));
        Box box;
        tk::headless::answerWith([&](const std::string& prompt, const std::string& title) {
            box = {prompt, title};
            tk::headless::advance(5000); // the computer's first move falls due while the box is open
            return false;
        });
        tk::headless::click(form->HowToPlayItem());
        QCOMPARE(box.title, std::string("How to Play"));
        QCOMPARE(words(QString::fromStdString(box.prompt)), expected);
        QCOMPARE(form->values().turn, 0);
        tk::headless::advance(500);
        QCOMPARE(form->values().turn, 1); // it comes once the box is closed
    }

    void aboutNamesTheVersionAndTheLicence()
    {
        Form1 form;
        form.Show();
        Box box;
        tk::headless::answerWith([&](const std::string& prompt, const std::string& title) {
            box = {prompt, title};
            return false;
        });
        tk::headless::click(form.AboutItem());
        QCOMPARE(box.title, std::string("About Korvelle"));
        const QStringList lines = QString::fromStdString(box.prompt).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), QStringLiteral("Korvelle " KORVELLE_VERSION));
        QCOMPARE(lines.last(), QStringLiteral("Free software under the MIT licence."));
    }
};

QTEST_GUILESS_MAIN(HelpTest)
#include "help_test.moc"
