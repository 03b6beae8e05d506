// The catalogues as the program uses them, on the headless platform: every translation keeps
// its English's placeholders, the marks are four different letters, access keys are unique
// within each menu of the real window and on its bar, and with the pseudo-language every word
// the game shows or says comes from a catalogue.
#include "rules/players.h"
#include "tests/headless_driver.h"
#include "tests/pseudo_language.h"
#include "toolkit/headless/headless.h"
#include "toolkit/words.h"
#include "window/form1.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>
#include <memory>
#include <string>
#include <vector>

using driver::pressCell;

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

// A text's placeholders, sorted: "%1$d %3$d %2$d" and "%2$d %1$d %3$d" have the same.
QStringList placeholders(std::string_view text)
{
    QStringList found;
    const QRegularExpression placeholder(QStringLiteral("%[0-9]+\\$[a-z]"));
    for (auto match = placeholder.globalMatch(qs(text)); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

// Every language the program ships, English aside.
QStringList shippedTranslations()
{
    QStringList tags;
    for (std::string_view tag : tk::Languages())
        if (tag != "en" && tag != "qps")
            tags << qs(tag);
    return tags;
}

void eachShippedLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString& tag : shippedTranslations())
        QTest::newRow(qPrintable(tag)) << tag;
}

// A message of the pseudo-language: in brackets, as pseudo.awk writes every one.
bool pseudo(const std::string& text) { return text.size() >= 2 && text.front() == '[' && text.back() == ']'; }

} // namespace

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tk::tests::addPseudoLanguage(); }
    void cleanup()
    {
        tk::UseLanguage("en");
        tk::headless::answerWith({});
    }

    void keepsThePlaceholders_data()
    {
        eachShippedLanguage();
        QTest::newRow("qps") << "qps";
    }
    void keepsThePlaceholders()
    {
        QFETCH(QString, language);
        const std::string tag = language.toStdString();
        QVERIFY(tk::TranslationCount(tag) > 1);
        for (std::size_t i = 0; i < tk::TranslationCount(tag); ++i) {
            const tk::Translation each = tk::TranslationAt(tag, i);
            // Every form of a plural keeps them all, the count too: one form serves 1, 21 and 31.
            const std::string_view english = each.idPlural.empty() ? each.id : each.idPlural;
            for (std::string_view form : each.forms)
                if (placeholders(english) != placeholders(form))
                    QFAIL(qPrintable(language + ": \"" + qs(form) + "\" has not the placeholders of \"" + qs(english) + "\""));
        }
    }

    void marksAreFourDifferentLetters_data() { eachShippedLanguage(); }
    void marksAreFourDifferentLetters()
    {
        QFETCH(QString, language);
        QVERIFY(tk::UseLanguage(language.toStdString()));
        QSet<QString> marks;
        for (const rules::Player& player : rules::players) {
            const QString mark = QString::fromStdString(tk::tr(player.initial));
            QVERIFY2(mark.toUcs4().size() == 1, qPrintable(language + ": the mark \"" + mark + "\" is not one letter"));
            QVERIFY2(mark.at(0).isLetter(), qPrintable(language + ": the mark \"" + mark + "\" is not a letter"));
            marks << mark.toUpper();
        }
        QVERIFY2(marks.size() == rules::slotCount, qPrintable(language + ": two players have the same mark"));
    }

    // Within each menu, and among the menus on the bar, no two captions share an access key, in
    // every language shipped and the pseudo-language; a heading has none, a separator no words.
    void accessKeysAreUniquePerMenu_data()
    {
        eachShippedLanguage();
        QTest::newRow("en") << "en";
        QTest::newRow("qps") << "qps";
    }
    void accessKeysAreUniquePerMenu()
    {
        QFETCH(QString, language);
        QVERIFY(tk::UseLanguage(language.toStdString()));
        Form1 form;
        form.Show();
        const std::vector<tk::headless::MenuState> items = tk::headless::menus(form);
        std::map<int, QMap<QString, QString>> keysOf; // menu (-1: the bar) → key → caption
        int titles = 0;
        for (const tk::headless::MenuState& item : items) {
            const QString caption = QString::fromStdString(item.caption);
            const QString where = item.parent < 0 ? QStringLiteral("the menu bar")
                                                  : "the menu " + QString::fromStdString(items[item.parent].caption);
            const QString said = language + ", " + where + ": \"" + caption + "\"";
            const QString plain = QString(caption).replace(QStringLiteral("&&"), QString());
            titles += item.parent < 0;
            if (item.spec.kind == tk::MenuKind::separator) {
                QVERIFY2(caption.isEmpty(), qPrintable(said + " is a separator with words"));
                continue;
            }
            if (item.spec.kind == tk::MenuKind::heading) {
                QVERIFY2(!plain.contains('&'), qPrintable(said + " is a heading with an access key"));
                continue;
            }
            QVERIFY2(plain.count('&') == 1, qPrintable(said + " has not one access key"));
            const int at = plain.indexOf('&') + 1;
            QVERIFY2(at < plain.size() && plain.at(at).isLetterOrNumber(), qPrintable(said + " has no letter after &"));
            const QString key = plain.mid(at, 1).toLower();
            const QString other = keysOf[item.parent].value(key);
            QVERIFY2(other.isEmpty(), qPrintable(said + " and \"" + other + "\" share the access key " + key));
            keysOf[item.parent][key] = caption;
        }
        QCOMPARE(int(keysOf.size()), 1 + titles); // the bar and each of its menus
    }

    // Every caption, menu, sentence and box of a game comes from the catalogue.
    void showsAndSaysNothingOutsideTheCatalogue()
    {
        QVERIFY(tk::UseLanguage("qps"));
        std::vector<std::string> seen;
        auto form = std::make_unique<Form1>();
        form->Show();
        for (int players = 2; players <= 4; ++players)
            seen.push_back(form->Players(players).Caption());
        for (const tk::headless::MenuState& item : tk::headless::menus(*form))
            seen.push_back(item.caption);
        seen.push_back(form->Turn().Caption());
        tk::headless::click(form->Players(4));
        tk::headless::keyPress(*form, U'm'); // the marks shown
        pressCell(*form, 5);
        pressCell(*form, 9);
        tk::headless::keyDown(*form, tk::vbKeyRight);
        tk::headless::keyDown(*form, tk::vbKeyRight);
        tk::headless::click(form->UndoItem());
        tk::headless::click(form->RedoItem());
        tk::headless::click(form->UndoItem());
        tk::headless::click(form->HintItem());
        tk::headless::runPosted(); // the hint comes from the worker, as an event of its own
        for (int slot = 0; slot < 4; ++slot)
            seen.push_back(form->PlayerScore(slot).Caption());
        seen.push_back(form->Turn().Caption());
        seen.push_back(form->Ball(5).Caption());
        for (const std::string& said : tk::headless::record().announced)
            seen.push_back(said);
        std::vector<std::string> boxes;
        tk::headless::answerWith([&](const std::string& prompt, const std::string& title) {
            boxes.push_back(title);
            for (const QString& line : QString::fromStdString(prompt).split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts))
                boxes.push_back(line.toStdString());
            return false;
        });
        tk::headless::click(form->HowToPlayItem());
        tk::headless::click(form->AboutItem());
        for (int cell = 0; cell < 64; ++cell)
            pressCell(*form, cell);
        // The game's name (the question's title) and About's line of its name and version are no words.
        std::erase_if(boxes, [](const std::string& line) { return line == gameTitle || line.starts_with("Korvelle "); });
        for (std::string& line : boxes)
            seen.push_back(line.starts_with("- ") ? line.substr(2) : line);
        QVERIFY(seen.size() > 40);
        for (const std::string& text : seen)
            QVERIFY2(pseudo(text), qPrintable("not from the catalogue: \"" + QString::fromStdString(text) + "\""));
    }
};

QTEST_GUILESS_MAIN(WordsTest)
#include "words_test.moc"
