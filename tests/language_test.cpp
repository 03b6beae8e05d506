// Choosing the language and speaking it, on the headless platform: the matcher from a table of
// POSIX and BCP 47 names, the environment read in gettext's order, numbered placeholders, and a
// game in German from its first caption to "Play again?".
#include "tests/headless_driver.h"
#include "toolkit/headless/headless.h"
#include "toolkit/language.h"
#include "toolkit/words.h"
#include "window/form1.h"

#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using driver::pressCell;

namespace {

// Our languages as a player might have them: English first, then one alone, one with a region.
const std::vector<std::string_view> shipped{"en", "de", "fr", "pt_BR", "zh_CN", "es"};

// Empty parts are skipped, so the row with "" hands the matcher an empty list rather than a list
// holding one empty name.
std::vector<std::string> listOf(const QString& names)
{
    std::vector<std::string> out;
    for (const QString& name : names.split('|', Qt::SkipEmptyParts))
        out.push_back(name.toStdString());
    return out;
}

// Runs the matcher over the shipped table above. It gives back an index into that table or
// nothing, and the word "none" lets the data rows expect the second case as text.
QString chosen(const QString& names)
{
    const auto found = tk::matchLanguage(listOf(names), shipped);
    // A string_view need not end in a null, so its length is passed along with its data.
    return found ? QString::fromUtf8(shipped[*found].data(), int(shipped[*found].size())) : QStringLiteral("none");
}

// The order matters: readsTheEnvironment pairs entry i with column i of a row's values, and uses
// the same index to put the old value back.
const char* const localeVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also when a check has failed
    // and returned early. The language and the answer outlive the window that used them, and the
    // answer set in the German game refers to a string local to that test, so neither may stay
    // set.
    void cleanup()
    {
        tk::UseLanguage("en");
        tk::headless::answerWith({});
    }

    // The names wanted, most wanted first, separated by |; the shipped language chosen.
    void matchesNames_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("language alone") << "de" << "de";
        QTest::newRow("POSIX with a region, codeset and modifier") << "de_AT.UTF-8@euro" << "de";
        QTest::newRow("BCP 47 with a region") << "fr-CA" << "fr";
        QTest::newRow("upper and lower case") << "FR_fr" << "fr";
        QTest::newRow("exact language and region") << "pt_BR" << "pt_BR";
        QTest::newRow("BCP 47 exact") << "pt-BR" << "pt_BR";
        // A region that differs does not rule a language out: with no pt_PT shipped, the match
        // falls back to pt_BR.
        QTest::newRow("another region of a language shipped with one") << "pt_PT" << "pt_BR";
        QTest::newRow("a language shipped with a region, named alone") << "zh" << "zh_CN";
        QTest::newRow("script and region") << "zh-Hans-CN" << "zh_CN";
        QTest::newRow("script alone") << "zh-Hant" << "zh_CN";
        QTest::newRow("UN M.49 region") << "es-419" << "es";
        QTest::newRow("extension after the language") << "de-u-co-phonebk" << "de";
        // The player's order outweighs closeness: sv matches nothing, then pt_PT settles for
        // pt_BR, although de further on would match exactly.
        QTest::newRow("the first that matches wins") << "sv|pt_PT|de" << "pt_BR";
        QTest::newRow("English before another") << "en_GB|de" << "en";
        // C counts as a request for English, so the search stops there and never reaches de.
        QTest::newRow("C locale is English") << "C.UTF-8|de" << "en";
        QTest::newRow("POSIX locale is English") << "POSIX" << "en";
        QTest::newRow("nothing we ship") << "sv_SE|fi" << "none";
        QTest::newRow("no names") << "" << "none";
        // A malformed name is passed over and does not end the search: four of them stand before
        // de, which is still found.
        QTest::newRow("garbage skipped") << "x|1234|d3|-de|de" << "de";
        QTest::newRow("a region alone is no language") << "_DE" << "none";
    }
    void matchesNames()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        QCOMPARE(chosen(wanted), expected);
    }

    // gettext's order: LANGUAGE's list first, then the first set of LC_ALL, LC_MESSAGES, LANG.
    void readsTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("values"); // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; "-" unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("LANG alone") << QStringList{"-", "-", "-", "de_DE.UTF-8"} << "de_DE.UTF-8";
        QTest::newRow("LC_MESSAGES before LANG") << QStringList{"-", "-", "fr_FR", "de_DE"} << "fr_FR";
        QTest::newRow("LC_ALL before both") << QStringList{"-", "it_IT", "fr_FR", "de_DE"} << "it_IT";
        // Set to an empty string is not the same as unset here: LC_ALL and LC_MESSAGES exist but
        // are empty, and the reader must go on to LANG.
        QTest::newRow("an empty one is not set") << QStringList{"-", "", "", "de_DE"} << "de_DE";
        // The list is split at colons and the empty entry between fr and de is dropped. LANG's
        // value follows as the last resort.
        QTest::newRow("LANGUAGE's list first") << QStringList{"pt_BR:fr::de", "-", "-", "ru_RU"} << "pt_BR|fr|de|ru_RU";
        QTest::newRow("nothing set") << QStringList{"-", "-", "-", "-"} << "";
    }
    void readsTheEnvironment()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, expected);
        // Copies, not getenv's pointers, since setting a variable may invalidate those. "-" marks
        // an unset one, so that it is later removed again and not set to an empty string.
        std::vector<std::string> saved;
        for (const char* variable : localeVariables)
            saved.push_back(std::getenv(variable) ? std::getenv(variable) : "-");
        // setenv copies the text, so the temporary behind qPrintable need not live longer than the
        // call.
        for (int i = 0; i < 4; ++i)
            values[i] == "-" ? unsetenv(localeVariables[i]) : setenv(localeVariables[i], qPrintable(values[i]), 1);
        const std::vector<std::string> names = tk::languagesFromEnvironment();
        // Restored before anything is compared, because a failing QCOMPARE returns at once and
        // would leave the row's values in the environment for later tests.
        for (int i = 0; i < 4; ++i)
            saved[i] == "-" ? unsetenv(localeVariables[i]) : setenv(localeVariables[i], saved[i].c_str(), 1);
        QStringList got;
        for (const std::string& name : names)
            got << QString::fromStdString(name);
        QCOMPARE(got.join('|'), expected);
    }

    void fillsNumberedPlaceholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("in order") << "Level %1$d, row %2$d, column %3$d" << "Level 1, row 2, column 3";
        QTest::newRow("reordered") << "%3$d. Spalte, %2$d. Reihe, Ebene %1$d" << "3. Spalte, 2. Reihe, Ebene 1";
        QTest::newRow("twice, and a string") << "%1$s %1$s" << "1 1";
        QTest::newRow("a percent sign") << "100%% %2$d" << "100% 2";
        // Numbers count from 1 and three arguments are given, so 0 and 4 are both out of range and
        // their placeholders stay as written.
        QTest::newRow("beyond the arguments, kept") << "%4$d and %0$d" << "%4$d and %0$d";
        QTest::newRow("unfinished at the end") << "50%" << "50%";
        QTest::newRow("not positional, kept") << "%d %s" << "%d %s";
    }
    void fillsNumberedPlaceholders()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Every row gets the same three arguments, already strings, so %1$d and %1$s both put in
        // "1".
        QCOMPARE(QString::fromStdString(tk::format(text.toStdString(), {"1", "2", "3"})), expected);
    }

    void dropsTheAccessKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first letter") << "&Undo" << "Undo";
        QTest::newRow("inside a word") << "How to &Play" << "How to Play";
        // A doubled ampersand stands for one real one, while the single one before W only marks
        // the key and goes.
        QTest::newRow("an ampersand") << "Black && &White" << "Black & White";
        // The key stands in brackets after the text here, so the brackets and the letter go with
        // the mark.
        QTest::newRow("East Asian") << "元に戻す(&U)" << "元に戻す";
        QTest::newRow("none") << "OK" << "OK";
        QTest::newRow("a lone one at the end") << "Rock &" << "Rock &";
    }
    void dropsTheAccessKey()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(tk::withoutAccessKey(caption.toStdString())), expected);
    }

    void shipsEnglishFirstAndNoOtherTwice()
    {
        const auto languages = tk::Languages();
        QVERIFY(languages.size() >= 2);
        QCOMPARE(languages.front(), std::string_view("en"));
        // With j starting after i, each pair is compared once and no entry with itself.
        for (std::size_t i = 0; i < languages.size(); ++i)
            for (std::size_t j = i + 1; j < languages.size(); ++j)
                QVERIFY(languages[i] != languages[j]);
        // A language that is not shipped is refused with false, and the one in use stays.
        QVERIFY(!tk::UseLanguage("sv"));
        QCOMPARE(tk::Language(), std::string_view("en"));
    }

    // Every caption, sentence and question of a game, in German.
    void playsAGameInGerman()
    {
        // Set before the window is made, so the captions checked next are the first it has.
        QVERIFY(tk::UseLanguage("de"));
        auto form = std::make_unique<Form1>();
        form->Show();
        QCOMPARE(form->Players(2).Caption(), std::string("2 Spieler?"));
        QCOMPARE(form->Players(4).Caption(), std::string("4 Spieler?"));
        QCOMPARE(form->GameMenu().Caption(), std::string("&Spiel"));
        QCOMPARE(form->UndoItem().Caption(), std::string("&Rückgängig"));
        QCOMPARE(form->RedoItem().Caption(), std::string("&Wiederholen"));
        tk::headless::click(form->Players(2));
        QCOMPARE(form->PlayerScore(0).Caption(), std::string("Blau: 0"));
        QCOMPARE(form->PlayerScore(1).Caption(), std::string("Rot: 0"));
        tk::headless::clear();
        // Cell 6 is 0 * 16 + 1 * 4 + 2, which counted from 1 is level 1, row 2, column 3.
        pressCell(*form, 6);
        QCOMPARE(form->Turn().Caption(), std::string("Rot am Zug"));
        QCOMPARE(tk::headless::record().announced.back(), std::string("Blau nimmt Ebene 1, Reihe 2, Spalte 3."));
        // The first key only shows the cursor, on cell 0, so column 1 is read out and not column
        // 2.
        tk::headless::keyDown(*form, tk::vbKeyRight);
        QCOMPARE(tk::headless::record().announced.back(), std::string("Ebene 1, Reihe 1, Spalte 1: frei"));
        tk::headless::click(form->UndoItem());
        QCOMPARE(tk::headless::record().announced.back(),
                 std::string("Blaus Zug auf Ebene 1, Reihe 2, Spalte 3 ist zurückgenommen."));
        QCOMPARE(form->Turn().Caption(), std::string("Blau am Zug"));
        tk::headless::click(form->RedoItem());
        QCOMPARE(tk::headless::record().announced.back(), std::string("Blau nimmt Ebene 1, Reihe 2, Spalte 3."));
        QCOMPARE(form->Turn().Caption(), std::string("Rot am Zug"));
        std::string prompt;
        // Keeps the question's text for the checks below and answers No.
        tk::headless::answerWith([&](const std::string& asked, const std::string&) {
            prompt = asked;
            return false;
        });
        // Cell 6 is already Blue's after the redo, so the other 63 presses fill the board and the
        // last brings up the question.
        for (int cell = 0; cell < 64; ++cell)
            pressCell(*form, cell);
        QVERIFY(prompt.ends_with("\rNoch einmal spielen?") || prompt.ends_with("\nNoch einmal spielen?"));
        // The test does not work out who wins this order of claims, so a win and a draw both pass.
        QVERIFY(prompt.find("gewonnen.") != prompt.npos || prompt.starts_with("Unentschieden."));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "language_test.moc"
