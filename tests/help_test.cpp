// The Help boxes on the headless platform: How to Play is data/how-to-play.md in this
// platform's words, its picture's panels each a line of its kind by the oracle's lines, and no
// computer move while it is open; each platform's words speak of its own keys alone; About
// names the version and the licence beside the game's icon.
#include "tests/headless_driver.h"
#include "tests/oracles.h"
#include "toolkit/appearance.h"
#include "toolkit/headless/headless.h"
#include "window/form1.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

Q_DECLARE_METATYPE(QStringList)

namespace {

using Kind = tk::platform::GuidePart::Kind;

// The parts of data/how-to-play.md a platform shows, each as its kind and its words: every block
// and item without platforms in brackets, and those whose brackets name this one.
QList<QPair<Kind, QString>> partsFor(const QString& platform)
{
    QFile source(QStringLiteral(KORVELLE_SOURCE_DIR "/data/how-to-play.md"));
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QList<QPair<Kind, QString>> parts;
    const QRegularExpression mark(QStringLiteral("^\\[([a-z ]+)\\] "));
    const auto add = [&](Kind kind, QString text) {
        text = text.simplified();
        const QRegularExpressionMatch marked = mark.match(text);
        if (marked.hasMatch()) {
            if (!marked.captured(1).split(' ').contains(platform))
                return;
            text = text.mid(marked.capturedLength());
        }
        parts.append({kind, text});
    };
    for (const QString& block : QString::fromUtf8(source.readAll()).trimmed().split(QRegularExpression("\n\n+"))) {
        if (block.startsWith("## "))
            add(Kind::heading, block.mid(3));
        else if (block.startsWith("- "))
            for (const QString& item : block.mid(2).split("\n- "))
                add(Kind::item, item);
        else if (block.startsWith("!["))
            for (const QString& line : block.split('\n'))
                add(Kind::picture, line.section('[', 1).section(']', 0, 0));
        else
            add(Kind::paragraph, block);
    }
    return parts;
}

// The picture's balls as painted: the filled ellipses of a player's colour, by their middles.
std::vector<oracle::Point> ballMiddles(const std::vector<tk::headless::PaintCall>& calls)
{
    std::vector<oracle::Point> middles;
    for (const tk::headless::PaintCall& call : calls)
        if (call.kind == tk::headless::PaintCall::ellipse && call.fill &&
            std::any_of(oracle::players.begin(), oracle::players.end(), [&](const oracle::Player& p) { return p.color == *call.fill; }))
            middles.push_back({call.box.left + call.box.width / 2, call.box.top + call.box.height / 2});
    return middles;
}

struct Box {
    std::string prompt, title;
};

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        tk::headless::answerWith({});
        tk::headless::clear();
    }

    void howToPlayIsTheGuideInLinuxWords()
    {
        auto form = std::make_unique<Form1>();
        form->Show();
        tk::headless::click(form->BlueItem());
        tk::headless::click(form->Players(2));
        Box box;
        tk::headless::answerWith([&](const std::string& prompt, const std::string& title) {
            box = {prompt, title};
            tk::headless::advance(5000); // the computer's first move falls due while the guide is open
            return false;
        });
        tk::headless::clear();
        tk::headless::click(form->HowToPlayItem());
        QCOMPARE(box.title, std::string("How to Play"));
        QCOMPARE(tk::headless::record().guides.size(), std::size_t(1));
        const tk::headless::Guide& guide = tk::headless::record().guides.front();
        QList<QPair<Kind, QString>> shown;
        for (const tk::platform::GuidePart& part : guide.parts)
            shown.append({part.kind, QString::fromStdString(part.text)});
        QCOMPARE(shown, partsFor("linux"));
        QCOMPARE(form->values().turn, 0);
        tk::headless::advance(500);
        QCOMPARE(form->values().turn, 1); // it comes once the guide is closed
    }

    // Each panel's balls, painted as the guide shows them (at half the board's size), lie on a
    // line of the board of the kind its caption names, whatever lines are its neighbours.
    void thePictureShowsTheFiveKindsOfLine()
    {
        Form1 form;
        form.Show();
        tk::headless::click(form.HowToPlayItem());
        const tk::headless::Guide& guide = tk::headless::record().guides.back();
        const std::map<std::string, oracle::LineKind> kinds = {
            {"A row", oracle::LineKind::row},
            {"A column", oracle::LineKind::column},
            {"A pillar through the planes", oracle::LineKind::pillar},
            {"A diagonal of a plane", oracle::LineKind::planeDiagonal},
            {"A diagonal through the cube", oracle::LineKind::cubeDiagonal},
        };
        std::set<oracle::LineKind> shown;
        for (std::size_t at = 0; at < guide.parts.size(); ++at) {
            if (guide.parts[at].kind != Kind::picture)
                continue;
            const std::string& caption = guide.parts[at].text;
            QVERIFY2(kinds.count(caption), caption.c_str());
            const std::vector<oracle::Point> balls = ballMiddles(guide.painted[at]);
            QCOMPARE(balls.size(), std::size_t(4));
            const auto lines = oracle::linesSeenAt(balls, 1.0);
            QVERIFY2(!lines.empty(), (caption + ": its balls lie on no line of the board").c_str());
            for (const auto& line : lines)
                QVERIFY2(oracle::kindOf(line) == kinds.at(caption), (caption + ": its balls make another kind of line").c_str());
            shown.insert(kinds.at(caption));
            // The board beneath: its grid and edges, as the game draws them.
            QVERIFY(std::count_if(guide.painted[at].begin(), guide.painted[at].end(),
                                  [](const auto& call) { return call.kind == tk::headless::PaintCall::line; }) >= 44);
        }
        QCOMPARE(shown.size(), std::size_t(5));
    }

    // In another appearance the picture's lines and outlines take its colours, each reading on
    // its ground at a contrast of 3 or more; the balls keep their owners' colours.
    void thePictureFollowsTheAppearance_data()
    {
        QTest::addColumn<int>("appearance");
        QTest::newRow("dark") << int(tk::Appearance::dark);
        QTest::newRow("high contrast") << int(tk::Appearance::highContrast);
    }
    void thePictureFollowsTheAppearance()
    {
        QFETCH(int, appearance);
        const tk::AppearanceAsked asked{tk::Appearance(appearance)};
        tk::headless::askAppearance(asked);
        Form1 form;
        form.Show();
        tk::headless::click(form.HowToPlayItem());
        tk::headless::askAppearance({});
        const tk::headless::Guide& guide = tk::headless::record().guides.back();
        const tk::Color ground = tk::appearanceColor(tk::Role::ground, asked);
        int drawn = 0;
        for (std::size_t at = 0; at < guide.parts.size(); ++at)
            for (const tk::headless::PaintCall& call : guide.painted[at]) {
                ++drawn;
                QVERIFY2(oracle::contrast(call.outline, ground) >= 3,
                         qPrintable(QStringLiteral("a stroke of %1 on %2").arg(call.outline, 6, 16).arg(ground, 6, 16)));
                if (call.kind == tk::headless::PaintCall::ellipse && call.fill)
                    QVERIFY(std::any_of(oracle::players.begin(), oracle::players.end(),
                                        [&](const oracle::Player& p) { return p.color == *call.fill; }));
            }
        QVERIFY(drawn > 5 * 44);
    }

    // Each platform's guide, as its program, manual page, zip or page has it, names its own keys
    // and ways, and none of another's.
    void eachPlatformSpeaksOfItsOwnKeys_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("says");
        QTest::addColumn<QStringList>("never");
        const QStringList nowhere = {"mouse button", "on Windows", "in the browser", "Meta", "held Enter"};
        QTest::newRow("linux") << "linux" << QStringList{"Click a free cell", "Ctrl+Shift+Z", "Ctrl+Q", "Escape answers No", "Computer menu"}
                               << nowhere + QStringList{"Ctrl+Y", "Tap", "page", "Under Computer", "N answers No"};
        QTest::newRow("windows") << "windows" << QStringList{"Click a free cell", "Ctrl+Y", "Ctrl+Q", "Y answers Yes", "N answers No"}
                                 << nowhere + QStringList{"Ctrl+Shift+Z", "Tap", "page", "Under Computer", "Escape"};
        QTest::newRow("page") << "page" << QStringList{"Tap or click", "Ctrl+Shift+Z", "Under Computer", "Escape answers No"}
                              << nowhere + QStringList{"Ctrl+Q", "Ctrl+N", "Ctrl+Y", "menu", "Click a free", "N answers No"};
    }
    void eachPlatformSpeaksOfItsOwnKeys()
    {
        QFETCH(QString, platform);
        QFETCH(QStringList, says);
        QFETCH(QStringList, never);
        QTemporaryDir work;
        QFile in(work.filePath("in"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("@HOW_TO_PLAY@\n");
        in.close();
        QProcess cmake;
        cmake.start(KORVELLE_CMAKE, {"-DFORMAT=text", "-DPLATFORM=" + platform, "-DTEMPLATE=" + in.fileName(),
                                     "-DOUTPUT=" + work.filePath("out"), "-P", KORVELLE_SOURCE_DIR "/cmake/how-to-play.cmake"});
        QVERIFY(cmake.waitForFinished(30000));
        QCOMPARE(cmake.exitCode(), 0);
        QFile out(work.filePath("out"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(out.readAll()).simplified();
        for (const QString& words : says)
            QVERIFY2(text.contains(words), qPrintable(platform + " does not say " + words));
        for (const QString& words : never)
            QVERIFY2(!text.contains(words), qPrintable(platform + " says " + words));
    }

    void aboutShowsTheIconTheVersionAndTheLicence()
    {
        Form1 form;
        form.Show();
        tk::headless::click(form.AboutItem());
        QCOMPARE(tk::headless::record().asked.size(), std::size_t(1));
        const tk::headless::Asked& box = tk::headless::record().asked.front();
        QCOMPARE(box.title, std::string("About Korvelle"));
        QVERIFY(box.icon == tk::platform::Icon::program);
        QVERIFY(box.buttons == tk::platform::Buttons::ok);
        const QStringList lines = QString::fromStdString(box.prompt).split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), QStringLiteral("Korvelle " KORVELLE_VERSION));
        QCOMPARE(lines.last(), QStringLiteral("Free software under the MIT licence."));
    }
};

QTEST_GUILESS_MAIN(HelpTest)
#include "help_test.moc"
