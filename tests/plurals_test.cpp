// Messages with a plural, on the headless platform, against GNU gettext itself
// (tests/plural_oracle.sh): each shipped language's rule chooses, for every count, the form
// gettext's ngettext chooses from the same header, and gettext's own table of languages has
// that rule; every message with a plural says in every language what ngettext says from the
// catalogue compiled by msgfmt. Then the rules' expressions, read and computed, against a table
// of their edge cases; and trn through the chain, from the tests' own catalogue (plurals.po,
// compiled by the build as po/LL.po are) to English wherever a form is wanting.
#include "toolkit/plural_rule.h"
#include "toolkit/words.h"

#include <QProcess>
#include <QSet>
#include <QTest>

#include <climits>
#include <string>

namespace tk::tests {
// Declared here because no header carries it. The tests use its first entry, the language they
// know as "plurals".
std::span<const Catalogue> pluralCatalogues(); // made by the build from plurals.po
} // namespace tk::tests

namespace {

// The length is passed explicitly, so a view that does not end in a NUL converts correctly.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), int(text.size())); }

// Builds the deep and the very long expressions below; zero times gives an empty string.
std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A catalogue made by hand, as no build would make it: its rule unreadable, or fewer forms than
// its rule has.
constexpr unsigned char handKeys[] = "\0%1$d line\1%1$d lines";
// The division lacks its right operand, so the rule cannot be read and English's two-way choice
// stands in: 1 takes "one", 7 takes "more", and "many" is never reached. The \1 parts the forms of
// one message; the \0 ends the header, which answers the empty first key.
constexpr unsigned char unreadableTexts[] = "nplurals=3; plural=n/;\0one\1more\1many";
// The rule promises three forms but only two follow. A count of 3 takes form 1, "more"; a count of
// 7 takes form 2, which is not there, so the message's own English plural is said.
constexpr unsigned char shortTexts[] = "nplurals=3; plural=n==1 ? 0 : n<5 ? 1 : 2;\0one\1more";
const tk::Catalogue unreadableRule{"unreadable", handKeys, unreadableTexts};
const tk::Catalogue fewerForms{"fewer", handKeys, shortTexts};

const tk::PluralMessage lineCount = tk::msgn("%1$d line", "%1$d lines");

} // namespace

// Two sources of truth meet here: gettext's answers, fetched by running a script, and tables of
// cases worked out by hand. The first three tests skip where the script cannot answer; the others
// need nothing outside the program.
class PluralsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test. The three languages added here must be in
    // place before any test selects them, and they are counted again in the sum over shipped
    // languages.
    void initTestCase()
    {
        tk::AddLanguageForTests(tk::tests::pluralCatalogues()[0]);
        tk::AddLanguageForTests(unreadableRule);
        tk::AddLanguageForTests(fewerForms);
        askForRules();
    }
    // Runs after each test and each row of data. The chosen language outlives the test that chose
    // it, so without this a later test would start in whatever language the last one left.
    void cleanup() { tk::UseLanguage("en"); }

    void everyShippedRuleChoosesAsGettextDoes()
    {
        // A failed script also leaves no answers, so this check has to come before the skip; the
        // other way round, a failure would pass as a skipped test.
        if (!gettextFailed_.isEmpty())
            QFAIL(qPrintable(gettextFailed_));
        if (answers_.empty())
            QSKIP(qPrintable(gettextSkipped_));
        QSet<QString> languages;
        for (const Answer& each : answers_) {
            const std::string tag = each.language.toStdString();
            QVERIFY2(tk::UseLanguage(tag), qPrintable(each.language + " is not shipped"));
            // The form is computed from the language's tag and compared as text with what gettext
            // printed.
            const QString ours = QString::number(tk::PluralFormOf(tag, each.n));
            QVERIFY2(ours == each.form, qPrintable(each.language + ": " + QString::number(each.n) + " takes form " +
                                                   ours + ", gettext's is " + each.form));
            languages << each.language;
        }
        // The set folds the many counts asked of each language into one entry. A shipped language
        // that the script left out altogether makes the set too small and fails here.
        QCOMPARE(std::size_t(languages.size()), tk::Languages().size() - 4); // all but English and the tests' three
    }

    // Each catalogue's header gives its language's rule as gettext knows it (Chinese, which
    // gettext's table lacks, has the one form of Japanese).
    void everyShippedRuleIsTheLanguagesOwn()
    {
        if (!gettextFailed_.isEmpty())
            QFAIL(qPrintable(gettextFailed_));
        if (answers_.empty())
            QSKIP(qPrintable(gettextSkipped_));
        // Both sides of this comparison come from the script: the form by the catalogue's header
        // and the form by gettext's table. The program's own reading of the rule is tested above.
        // A "-" marks a language the table has no rule for.
        for (const Answer& each : answers_)
            if (each.byTable != QStringLiteral("-"))
                QVERIFY2(each.form == each.byTable, qPrintable(each.language + ": " + QString::number(each.n) +
                                                               " takes form " + each.form + ", by gettext's table " +
                                                               each.byTable));
    }

    // Every message with a plural, in every shipped language, for counts a game can give and
    // beyond, as gettext's ngettext says it from the language's catalogue.
    void everyPluralMessageSaysWhatGettextSays()
    {
        QStringList counts;
        for (int n = 0; n <= 25; ++n)
            counts << QString::number(n);
        // Counts whose last digits part company with the small ones: 101 ends like 1, while 111
        // and 112 end in 11 and 12, which many rules treat apart from 1 and 2.
        counts << QStringLiteral("101") << QStringLiteral("111") << QStringLiteral("112") << QStringLiteral("1000001");
        const Oracle oracle = askGettext(QStringLiteral("messages"), counts);
        if (!oracle.failed.isEmpty())
            QFAIL(qPrintable(oracle.failed));
        if (!oracle.skipped.isEmpty())
            QSKIP(qPrintable(oracle.skipped));
        // Fields are parted by NUL because a message may itself hold spaces or line breaks, but
        // never a NUL.
        QList<QByteArray> fields = oracle.said.split('\0');
        // Output that ends in a NUL splits into one empty field too many. Empty output splits into
        // a single empty field, so removing it leaves the list empty, which the next check reads
        // as no messages.
        fields.removeLast(); // after the last NUL
        if (fields.isEmpty())
            QSKIP("no message has a plural");
        // One record is seven fields: language, count, a mark that is empty when there is no
        // context, the context, the singular, the plural, and gettext's text.
        QCOMPARE(fields.size() % 7, 0);
        for (qsizetype i = 0; i < fields.size(); i += 7) {
            const QByteArray& language = fields[i];
            const unsigned long n = fields[i + 1].toULong();
            // The mark tells a message without a context (null) from one whose context is an empty
            // string. The message only points into the fields, so the list must stay alive and
            // unchanged while it is used.
            const tk::PluralMessage message{fields[i + 2].isEmpty() ? nullptr : fields[i + 3].constData(),
                                            fields[i + 4].constData(), fields[i + 5].constData()};
            QVERIFY(tk::UseLanguage(language.toStdString()));
            const QString ours = qs(tk::trn(message, n)), gettexts = QString::fromUtf8(fields[i + 6]);
            QVERIFY2(ours == gettexts, qPrintable(language + ", " + QByteArray::number(qulonglong(n)) + ": \"" + ours +
                                                  "\" where gettext says \"" + gettexts + "\""));
        }
    }

    // Many rows are picked so that the wrong precedence or grouping would give another value, not
    // merely so that the right one works.
    void computesExpressions_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<qulonglong>("n");
        QTest::addColumn<qulonglong>("value");
        QTest::newRow("n") << "n" << 7ull << 7ull;
        QTest::newRow("a literal") << "42" << 7ull << 42ull;
        QTest::newRow("spaces and tabs") << " \tn \t!= 1 " << 1ull << 0ull;
        // Dividing by zero, which C++ leaves undefined, must yield 0 here, and so must the
        // remainder.
        QTest::newRow("division by zero") << "n/0" << 7ull << 0ull;
        QTest::newRow("remainder by zero") << "n%0" << 7ull << 0ull;
        // With n = 3 the divisor is 3 - 3 = 0, so the remainder counts as 0 and the sum is 1.
        QTest::newRow("by zero computed") << "5 % (n - n) + 1" << 3ull << 1ull;
        QTest::newRow("times before plus") << "1 + n * 3" << 2ull << 7ull;
        QTest::newRow("remainder before minus") << "n - n % 10" << 123ull << 120ull;
        QTest::newRow("minus from the left") << "n - 1 - 1" << 5ull << 3ull;
        // From the left, 20 / 3 = 6 and 6 / 2 = 3; from the right it would be 20 / (3 / 2) = 20.
        QTest::newRow("division from the left") << "n / 3 / 2" << 20ull << 3ull;
        // Arithmetic is in unsigned long, so 1 - 2 wraps to the largest value of that type,
        // whatever its width on the platform.
        QTest::newRow("below zero wraps") << "n - 2" << 1ull << qulonglong(ULONG_MAX);
        QTest::newRow("sum before comparison") << "n + 1 > 2" << 2ull << 1ull;
        // (1 < 2) == 1 gives 1; grouped the other way, 1 < (2 == 1) would give 0.
        QTest::newRow("comparison before equality") << "n < 2 == 1" << 1ull << 1ull;
        QTest::newRow("less or equal") << "n <= 2" << 2ull << 1ull;
        QTest::newRow("greater or equal") << "n >= 3" << 2ull << 0ull;
        QTest::newRow("and before or") << "1 || n && 0" << 0ull << 1ull;
        QTest::newRow("parentheses") << "(1 || n) && 0" << 0ull << 0ull;
        // (!5) + 1 = 1, whereas !(5 + 1) would be 0.
        QTest::newRow("not binds tightest") << "!n + 1" << 5ull << 1ull;
        QTest::newRow("not of not") << "!!n" << 5ull << 1ull;
        QTest::newRow("not of a sum") << "!(n - 5)" << 5ull << 1ull;
        // The whole "or" is the condition, giving 7; were the choice bound tighter, the result
        // would be a plain 1.
        QTest::newRow("choice after or") << "n == 1 || n == 2 ? 7 : 8" << 2ull << 7ull;
        QTest::newRow("choices to the right") << "n == 1 ? 0 : n == 2 ? 1 : 2" << 2ull << 1ull;
        QTest::newRow("choices to the right, last") << "n == 1 ? 0 : n == 2 ? 1 : 2" << 9ull << 2ull;
        QTest::newRow("a choice within a choice") << "n ? n == 1 ? 10 : 20 : 30" << 1ull << 10ull;
        QTest::newRow("a choice within a choice, else") << "n ? n == 1 ? 10 : 20 : 30" << 0ull << 30ull;
        QTest::newRow("a choice in a sum") << "(n > 1 ? 1 : 0) + 1" << 5ull << 2ull;
        // 22 % 10 = 2 lies in 2..4 and 22 % 100 = 22 is at least 20, so form 1. In the next row 12
        // % 100 = 12 is neither below 10 nor at least 20, so form 2.
        QTest::newRow("Polish, 22") << "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2" << 22ull << 1ull;
        QTest::newRow("Polish, 12") << "n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2" << 12ull << 2ull;
        // Any limit on nesting must leave room for forty levels; the refusals below set the other
        // bound.
        QTest::newRow("deep but readable") << QString::fromStdString(repeated("(", 40) + "n" + repeated(")", 40)) << 3ull << 3ull;
    }
    void computesExpressions()
    {
        QFETCH(QString, expression);
        QFETCH(qulonglong, n);
        QFETCH(qulonglong, value);
        // The two forms declared only complete the header. The raw value is not held to them, so a
        // literal 42 comes back as 42; bringing it into range is left to formOf.
        const auto rule = tk::PluralRule::read(("nplurals=2; plural=" + expression + ";").toStdString());
        QVERIFY2(rule, qPrintable(expression));
        QCOMPARE(qulonglong(rule->value(static_cast<unsigned long>(n))), value);
    }

    // Each header must be refused as a whole: nothing is read in part, and what follows the last
    // semicolon counts too.
    void refusesWhatItCannotRead_data()
    {
        QTest::addColumn<QString>("header");
        QTest::newRow("nothing") << "";
        QTest::newRow("no expression") << "nplurals=2;";
        QTest::newRow("no count of forms") << "plural=n != 1;";
        QTest::newRow("an empty count") << "nplurals=; plural=0;";
        QTest::newRow("no forms") << "nplurals=0; plural=0;";
        // A number too large for its type must be refused, not wrapped round to some smaller one.
        QTest::newRow("a count beyond any") << "nplurals=99999999999999999999999; plural=0;";
        QTest::newRow("a literal beyond any") << "nplurals=2; plural=n > 99999999999999999999999;";
        QTest::newRow("an empty expression") << "nplurals=2; plural=;";
        QTest::newRow("a missing operand") << "nplurals=2; plural=n/;";
        QTest::newRow("an open parenthesis") << "nplurals=2; plural=(n != 1;";
        QTest::newRow("a stray parenthesis") << "nplurals=2; plural=n != 1);";
        QTest::newRow("a choice without else") << "nplurals=2; plural=n ? 1;";
        QTest::newRow("a negative literal") << "nplurals=2; plural=-1;";
        QTest::newRow("another variable") << "nplurals=2; plural=m != 1;";
        QTest::newRow("assignment") << "nplurals=2; plural=n = 1;";
        QTest::newRow("a single ampersand") << "nplurals=2; plural=n & 1;";
        QTest::newRow("a single bar") << "nplurals=2; plural=n | 1;";
        QTest::newRow("words after") << "nplurals=2; plural=n != 1; and more";
        QTest::newRow("the other order") << "plural=n != 1; nplurals=2;";
        // A reader that calls itself for each level could exhaust the stack on input like this, so
        // the depth must be bounded. The rows after it reach the same length through "!", "+" and
        // "?:", without any parentheses.
        QTest::newRow("nesting without end")
            << QString::fromStdString("nplurals=2; plural=" + repeated("(", 100000) + "n" + repeated(")", 100000) + ";");
        QTest::newRow("nots without end") << QString::fromStdString("nplurals=2; plural=" + repeated("!", 100000) + "n;");
        QTest::newRow("a sum without end") << QString::fromStdString("nplurals=2; plural=n" + repeated("+n", 100000) + ";");
        QTest::newRow("choices without end")
            << QString::fromStdString("nplurals=2; plural=" + repeated("n ? 1 : ", 100000) + "0;");
    }
    void refusesWhatItCannotRead()
    {
        QFETCH(QString, header);
        QVERIFY(!tk::PluralRule::read(header.toStdString()));
    }

    void aFormBeyondTheRuleIsTheFirst()
    {
        // The expression yields n itself while only forms 0 and 1 exist, so 1 stands and 5 is out
        // of range and becomes 0.
        const auto rule = tk::PluralRule::read("nplurals=2; plural=n;");
        QVERIFY(rule);
        QCOMPARE(rule->formOf(1), std::size_t(1));
        QCOMPARE(rule->formOf(5), std::size_t(0)); // as gettext takes a form the language has not
        // A rule made without a header is English's: form 0 for exactly one, form 1 for everything
        // else, zero included.
        QCOMPARE(tk::PluralRule().formOf(0), std::size_t(1));
        QCOMPARE(tk::PluralRule().formOf(1), std::size_t(0));
    }

    void saysTheFormOfItsCount_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("idPlural");
        QTest::addColumn<qulonglong>("n");
        QTest::addColumn<QString>("said");
        const QString line = QStringLiteral("%1$d line"), lines = QStringLiteral("%1$d lines");
        QTest::newRow("English, 0") << "en" << "" << line << lines << 0ull << "%1$d lines";
        QTest::newRow("English, 1") << "en" << "" << line << lines << 1ull << "%1$d line";
        QTest::newRow("English, 2") << "en" << "" << line << lines << 2ull << "%1$d lines";
        QTest::newRow("one") << "plurals" << "" << line << lines << 1ull << "%1$d linia";
        QTest::newRow("a few") << "plurals" << "" << line << lines << 3ull << "%1$d linie";
        QTest::newRow("many") << "plurals" << "" << line << lines << 5ull << "%1$d linii";
        QTest::newRow("twelve, many") << "plurals" << "" << line << lines << 12ull << "%1$d linii";
        QTest::newRow("twenty-two, a few") << "plurals" << "" << line << lines << 22ull << "%1$d linie";
        QTest::newRow("zero, many") << "plurals" << "" << line << lines << 0ull << "%1$d linii";
        QTest::newRow("with a context") << "plurals" << "taken" << "%1$d cell" << "%1$d cells" << 4ull << "%1$d pola zajęte";
        QTest::newRow("without it") << "plurals" << "" << "%1$d cell" << "%1$d cells" << 4ull << "%1$d pola";
        // Only the empty form falls back to English; the next row shows the same message's other
        // form still in use.
        QTest::newRow("a form left empty: English") << "plurals" << "" << "%1$d ball" << "%1$d balls" << 2ull << "%1$d balls";
        QTest::newRow("beside it, its own") << "plurals" << "" << "%1$d ball" << "%1$d balls" << 5ull << "%1$d kul";
        // A fuzzy entry counts as untranslated, and English then chooses by its own rule: the
        // singular for 1, the plural for 3.
        QTest::newRow("fuzzy: English for one") << "plurals" << "" << "%1$d move" << "%1$d moves" << 1ull << "%1$d move";
        QTest::newRow("fuzzy: English for more") << "plurals" << "" << "%1$d move" << "%1$d moves" << 3ull << "%1$d moves";
        QTest::newRow("not in the catalogue") << "plurals" << "" << "%1$d game" << "%1$d games" << 5ull << "%1$d games";
        // An unknown context does not fall back to the translation without one, though that
        // exists; it goes straight to English.
        QTest::newRow("an unknown context") << "plurals" << "lost" << line << lines << 5ull << "%1$d lines";
        QTest::newRow("unreadable rule: English's, one") << "unreadable" << "" << line << lines << 1ull << "one";
        QTest::newRow("unreadable rule: English's, more") << "unreadable" << "" << line << lines << 7ull << "more";
        QTest::newRow("fewer forms: those there") << "fewer" << "" << line << lines << 3ull << "more";
        QTest::newRow("fewer forms: English beyond") << "fewer" << "" << line << lines << 7ull << "%1$d lines";
    }
    void saysTheFormOfItsCount()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, id);
        QFETCH(QString, idPlural);
        QFETCH(qulonglong, n);
        QFETCH(QString, said);
        QVERIFY(tk::UseLanguage(language.toStdString()));
        // The message takes bare pointers, so these strings need names that outlive the call to
        // trn; temporaries would be gone by then.
        const std::string contextText = context.toStdString(), idText = id.toStdString(), pluralText = idPlural.toStdString();
        const tk::PluralMessage message{context.isEmpty() ? nullptr : contextText.c_str(), idText.c_str(), pluralText.c_str()};
        QCOMPARE(qs(tk::trn(message, static_cast<unsigned long>(n))), said);
    }

    // The chain's other ends: tr still finds a message beside those with a plural, and a plural
    // message's form is for tk::format to fill.
    void sitsAmongOtherMessages()
    {
        QVERIFY(tk::UseLanguage("plurals"));
        QCOMPARE(qs(tk::tr("Plain")), QStringLiteral("Zwykły"));
        // trn uses the count only to choose the form and leaves the placeholder standing; the
        // number goes in afterwards, as text. For 24 the form is the one 3 and 22 take.
        QCOMPARE(qs(tk::format(tk::trn(lineCount, 24), {"24"})), QStringLiteral("24 linie"));
        // The five are the line, the cell with and without its context, the ball and "Plain". The
        // ball counts although one of its forms is empty.
        QCOMPARE(tk::TranslationCount("plurals"), std::size_t(5)); // the fuzzy one left out
        for (std::size_t i = 0; i < tk::TranslationCount("plurals"); ++i) {
            const tk::Translation each = tk::TranslationAt("plurals", i);
            if (each.id == "Plain")
                QCOMPARE(each.forms.size(), std::size_t(1));
            else
                QVERIFY2(each.forms.size() == 3 && !each.idPlural.empty(), qPrintable(qs(each.id)));
        }
    }
private:
    // What tests/plural_oracle.sh says in a mode for the counts; or why it says nothing.
    struct Oracle {
        // Filled only on success; otherwise one of the two strings below holds the reason.
        QByteArray said;
        QString failed, skipped;
    };
    static Oracle askGettext(const QString& mode, const QStringList& counts)
    {
        QProcess oracle;
        // The script's error output goes straight to the test's own, so only its standard output
        // is taken as the answer.
        oracle.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The source directory is joined to the path at compile time, so the macro must be a
        // string literal. The script gets the mode, that directory and then the counts.
        oracle.start(QStringLiteral(KORVELLE_SOURCE_DIR "/tests/plural_oracle.sh"),
                     QStringList{mode, QStringLiteral(KORVELLE_SOURCE_DIR)} + counts);
        // A script that cannot start, runs beyond two minutes or crashes ends here. The exit code
        // means something only after a normal exit, so it is read later.
        if (!oracle.waitForFinished(120000) || oracle.exitStatus() != QProcess::NormalExit)
            return {{}, QStringLiteral("tests/plural_oracle.sh did not finish"), {}};
        const QByteArray said = oracle.readAllStandardOutput();
        // 77 is the customary exit status for a skipped test; the script's output is then the
        // reason.
        if (oracle.exitCode() == 77)
            return {{}, {}, QString::fromUtf8(said).trimmed()};
        if (oracle.exitCode() != 0)
            return {{}, QStringLiteral("tests/plural_oracle.sh failed: ") + QString::fromUtf8(said), {}};
        return {said, {}, {}};
    }
    // gettext's choices of form, for both tests of the rules above.
    void askForRules()
    {
        QStringList counts;
        // Covers every remainder by 10 and by 100, on which many plural rules turn.
        for (int n = 0; n <= 100; ++n)
            counts << QString::number(n);
        // The last two are the largest 32-bit value and the largest unsigned long; where the type
        // has 32 bits they are the same count, asked twice.
        for (unsigned long n : {101ul, 111ul, 112ul, 121ul, 122ul, 1000ul, 1000001ul, 1000011ul, 1000022ul, 4294967295ul, ULONG_MAX})
            counts << QString::number(n);
        const Oracle oracle = askGettext(QStringLiteral("rules"), counts);
        gettextFailed_ = oracle.failed;
        // Set even when answers arrive, but read only when there are none: a script that succeeds
        // and prints nothing means no catalogue had a rule to ask about.
        gettextSkipped_ = oracle.skipped.isEmpty() ? QStringLiteral("English alone: no catalogue has a rule") : oracle.skipped;
        for (const QString& line : QString::fromUtf8(oracle.said).split('\n', Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(' ');
            // A line without exactly four parts is passed over.
            if (parts.size() == 4)
                answers_.push_back({parts[0], parts[1].toULong(), parts[2], parts[3]});
        }
    }

    // The forms stay as text, since byTable may be "-" instead of a number.
    struct Answer {
        QString language;
        unsigned long n;
        QString form, byTable;
    };
    // Filled once before the tests and only read afterwards, so the script runs a single time for
    // both tests of the rules.
    std::vector<Answer> answers_;
    QString gettextFailed_, gettextSkipped_;
};

// Provides a core application without a window system, so no display is needed.
QTEST_GUILESS_MAIN(PluralsTest)
#include "plurals_test.moc"
