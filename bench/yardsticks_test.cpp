// The yardsticks the engine is measured against: greedy and the planner complete and block, the
// planner sees a fork that greedy misses, every yardstick answers any game's position with a free
// cell; and the tournament plays the same games whatever its number of threads, and refuses bad
// arguments with its usage.
#include "bench/tournament/ratings.h"
#include "bench/yardsticks/yardstick.h"
#include "tests/positions.h"

#include <QProcess>
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

using computer::Position;
using yardsticks::Yardstick;

Q_DECLARE_METATYPE(Yardstick)

namespace {

using Mask = std::uint64_t;

using positions::bit;
using positions::board;
using positions::Dice;
using positions::randomGame;

constexpr int seeds = 12;

// Built beside the test.
QString tournamentProgram() { return QCoreApplication::applicationDirPath() + "/tournament"; }

struct Run {
    int status;
    QString out, err;
};

Run runTournament(const QStringList& arguments)
{
    QProcess process;
    process.start(tournamentProgram(), arguments);
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, process.errorString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// The Markdown rows of the report's pairings and seats, without the columns of time.
QStringList resultRows(const QString& report)
{
    QStringList rows;
    QList<int> timeColumns;
    bool inResults = false;
    for (const QString& line : report.split('\n')) {
        if (!line.startsWith('|')) {
            if (!line.isEmpty())
                inResults = line.startsWith("Pairings") || line.startsWith("By seat");
            continue;
        }
        if (!inResults || line.startsWith("|--"))
            continue;
        QStringList cells = line.split('|');
        if (cells.contains(" pairing ")) {
            timeColumns.clear();
            for (int i = 0; i < cells.size(); ++i)
                if (QStringList{" median ", " 99th ", " worst ", " playouts/s "}.contains(cells[i]))
                    timeColumns.prepend(i);
        }
        for (int i : timeColumns)
            cells.removeAt(i);
        rows << cells.join('|');
    }
    return rows;
}

} // namespace

class YardsticksTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever its seed, the yardstick takes a line it can complete, and otherwise blocks the
    // one line another player could complete next.
    void completeElseBlock_data()
    {
        QTest::addColumn<Yardstick>("yardstick");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("expected");
        const QString row = "BBB. .... .... .... | .... .... .... .... | R... .R.. .... .... | .... .... .... ...R";
        const QString pillarAndRow = "BBB. R... .... .... | .... R... .... B... | .... R... .... .... | .... .... .... ....";
        const QString diagonal = "R... .... ...B .... | .... .R.. .... .... | .... .... ..R. .... | .B.. .... .... B...";
        const QString spaceDiagonal = "...B .... .... .... | .... ..B. .... .... | .... .... .... .... | .... .... .R.. B.R.";
        const QString green = "B... .... .... .... | .... R... ..B. .... | GGG. .R.. .... .... | .... .... ...B .R..";
        const QString yellow = "B..Y ...R ...G .B.. | R... ..Y. ...G ..B. | G... .... .Y.. ..R. | B... R... G... ....";
        for (const auto& [name, yardstick] : {std::pair{"greedy", &yardsticks::greedyMove}, std::pair{"planner", &yardsticks::plannerMove}}) {
            QTest::addRow("%s: Blue completes a row", name) << Yardstick(yardstick) << row << 2 << 3;
            QTest::addRow("%s: Blue blocks Red's diagonal", name) << Yardstick(yardstick) << diagonal << 2 << 63;
            QTest::addRow("%s: Red blocks Blue's space diagonal", name) << Yardstick(yardstick) << spaceDiagonal << 2 << 41;
            QTest::addRow("%s: Blue blocks Green, three players", name) << Yardstick(yardstick) << green << 3 << 35;
            QTest::addRow("%s: Yellow completes, four players", name) << Yardstick(yardstick) << yellow << 4 << 60;
        }
        // Greedy completes before it blocks; for the planner both come to a line each.
        QTest::newRow("greedy: Red completes a pillar before blocking Blue's row")
            << Yardstick(yardsticks::greedyMove) << pillarAndRow << 2 << 52;
    }

    void completeElseBlock()
    {
        QFETCH(Yardstick, yardstick);
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(int, expected);
        const Position position = board(text.toStdString(), players);
        for (std::uint64_t seed = 0; seed < seeds; ++seed) {
            yardsticks::Random random(seed);
            QCOMPARE(yardstick(position, random), expected);
        }
    }

    // Two plies and the quiescence see a fork settled, made or let through; greedy, one move
    // ahead, takes a cell on most lines clear of Red instead.
    void plannerSeesTheForkGreedyMisses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("forkMoves");
        // Blue's row and column of level 3 cross at 60. Blocking at 52, Red makes a line of three
        // of its own, which counted at once cancels Blue's other; followed through the completions
        // and blocks, Blue's answer at 53 makes another three, and Blue keeps a line whatever Red
        // answers.
        QTest::newRow("Blue makes a fork that Red's block seems to answer")
            << "..BR .... .... RR.. | .... .... ..B. .R.. | .... .... R... .... | B.B. ..RR B... .B.B" << QList<int>{60};
        // Red's row and column of level 3 cross at 49: Blue takes it, or a free cell of either line.
        // Counted one move ahead, the centre cell 21, on a line of each of Blue's balls, is worth
        // more; greedy takes a cell on more lines clear of Red.
        QTest::newRow("Blue stops Red's fork") << "B... .... .... .... | .B.. ..B. .... ...B | .... .... .... .... | ..RR .... .R.. .R.."
                                               << QList<int>{48, 49, 53};
    }

    void plannerSeesTheForkGreedyMisses()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, forkMoves);
        const Position position = board(text.toStdString(), 2);
        for (std::uint64_t seed = 0; seed < seeds; ++seed) {
            yardsticks::Random planner(seed), greedy(seed);
            const int planned = yardsticks::plannerMove(position, planner);
            QVERIFY2(forkMoves.contains(planned), qPrintable(QStringLiteral("the planner chose %1, seed %2").arg(planned).arg(seed)));
            const int greedyCell = yardsticks::greedyMove(position, greedy);
            QVERIFY2(!forkMoves.contains(greedyCell), qPrintable(QStringLiteral("greedy chose %1, seed %2").arg(greedyCell).arg(seed)));
        }
    }

    // The novice takes a chance on a line within one plane, its own or another's three, about
    // three times in four: otherwise it plays on as if it had not seen it.
    void noviceNoticesThreeChancesInFour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chance");
        QTest::newRow("Blue completes a row") << "BBB. .... .... .... | .... .... .... .... | R... .R.. .... .... | .... .... .... ...R" << 3;
        QTest::newRow("Blue blocks Red's row") << "B... .... .... .... | RRR. .... .... .... | .... .B.. .... .... | .... .... ..B. ...." << 19;
    }

    void noviceNoticesThreeChancesInFour()
    {
        QFETCH(QString, text);
        QFETCH(int, chance);
        const Position position = board(text.toStdString(), 2);
        constexpr int draws = 400;
        int taken = 0;
        for (std::uint64_t seed = 0; seed < draws; ++seed) {
            yardsticks::Random random(seed);
            taken += yardsticks::noviceMove(position, random) == chance;
        }
        // Three in four, and now and then the cell it would have taken anyway.
        QVERIFY2(taken >= draws * 68 / 100 && taken <= draws * 84 / 100, qPrintable(QString::number(taken)));
    }

    // A line through the planes is not seen: Red's pillar is left open, where greedy blocks it.
    // Red's balls at 49, 52 and 53 close every line of the top plane through the pillar's cell,
    // so Blue would never take it for its open lines either.
    void noviceMissesLinesThroughThePlanes()
    {
        const Position position = board("R... .B.. ..B. .... | R... ..B. .... ...B | R... .... .B.. ..B. | .R.. RR.. .... ....", 2);
        constexpr int pillarCell = 48;
        for (std::uint64_t seed = 0; seed < seeds; ++seed) {
            yardsticks::Random novice(seed), greedy(seed);
            QVERIFY(yardsticks::noviceMove(position, novice) != pillarCell);
            QCOMPARE(yardsticks::greedyMove(position, greedy), pillarCell);
        }
    }

    // With no chance in sight, the novice takes a cell on the most lines of its plane still open
    // to it: on an empty board a cell of a plane's diagonal, on three lines.
    void noviceTakesACellOnMostOpenLinesOfItsPlane()
    {
        const std::set<int> onADiagonal = {0, 3, 5, 6, 9, 10, 12, 15};
        std::set<int> chosen;
        for (std::uint64_t seed = 0; seed < 64; ++seed) {
            yardsticks::Random random(seed);
            const int cell = yardsticks::noviceMove(Position{}, random);
            QVERIFY2(onADiagonal.count(cell % 16), qPrintable(QString::number(cell)));
            chosen.insert(cell);
        }
        QVERIFY(chosen.size() > 8); // ties at random, across the planes
    }

    // Any game's position, players and seed: a free cell; the random yardstick reaches every one.
    void anyPositionGetsAFreeCell_data()
    {
        QTest::addColumn<Yardstick>("yardstick");
        QTest::newRow("greedy") << Yardstick(yardsticks::greedyMove);
        QTest::newRow("planner") << Yardstick(yardsticks::plannerMove);
        QTest::newRow("novice") << Yardstick(yardsticks::noviceMove);
        QTest::newRow("random") << Yardstick(yardsticks::randomMove);
        QTest::newRow("Hard 1.1") << Yardstick(yardsticks::hardOneOneMove);
    }

    void anyPositionGetsAFreeCell()
    {
        QFETCH(Yardstick, yardstick);
        Dice dice{0x79617264u};
        for (int round = 0; round < 16; ++round) {
            const int players = 2 + dice.below(3);
            const Position position = randomGame(dice, players, round == 0 ? 63 : dice.below(64));
            yardsticks::Random random(dice.next());
            const int cell = yardstick(position, random);
            QVERIFY2(cell >= 0 && cell < 64 && !(yardsticks::occupiedOf(position) & bit(cell)),
                     qPrintable(QStringLiteral("round %1: cell %2").arg(round).arg(cell)));
        }
    }

    void randomReachesEveryFreeCell()
    {
        Dice dice{5};
        const Position position = randomGame(dice, 3, 60);
        std::set<int> cells;
        yardsticks::Random random(1);
        for (int draw = 0; draw < 200; ++draw)
            cells.insert(yardsticks::randomMove(position, random));
        std::set<int> free;
        for (Mask rest = ~yardsticks::occupiedOf(position); rest; rest &= rest - 1)
            free.insert(std::countr_zero(rest));
        QVERIFY(cells == free);
    }

    // The frozen Hard refuses, rather than searches, what no game reaches.
    void hardOneOneRefusesWhatNoGameReaches()
    {
        Position full;
        full.cells = {0x5555555555555555u, 0xaaaaaaaaaaaaaaaau};
        Position redFirst;
        redFirst.cells[1] = bit(3);
        Position fivePlayers;
        fivePlayers.players = 5;
        for (const Position& position : {full, redFirst, fivePlayers}) {
            yardsticks::Random random(0);
            QCOMPARE(yardsticks::hardOneOneMove(position, random), -1);
        }
    }

    // Where the pairings form a chain, each rating difference is the odds of its own pairing's
    // score, a tie half a win and one more tie than was played: 400 points for ten to one.
    void ratingsOfAChainAreEachPairingsOdds()
    {
        using tournament::Kind;
        const auto played = [](Kind a, Kind b, int wins, int ties, int losses) {
            tournament::Standing standing;
            standing.pairing.lineup = {a, b};
            standing.games = wins + ties + losses;
            standing.outcomes = {wins, ties, losses};
            return standing;
        };
        const std::vector<tournament::Standing> standings = {played(Kind::greedy, Kind::random, 90, 8, 2),
                                                             played(Kind::planner, Kind::greedy, 60, 30, 10),
                                                             played(Kind::planner, Kind::planner, 20, 70, 10)};
        const std::vector<tournament::Rating> ratings = tournament::rate(standings);
        QCOMPARE(ratings.size(), std::size_t{3});
        const auto odds = [](double wins, double ties, double games) {
            const double score = (wins + (ties + 1) / 2) / (games + 1);
            return 400 * std::log10(score / (1 - score));
        };
        QCOMPARE(ratings[2].kind, Kind::random);
        QCOMPARE(ratings[2].elo, 0.0);
        QCOMPARE(ratings[1].kind, Kind::greedy);
        QVERIFY(std::abs(ratings[1].elo - odds(90, 8, 100)) < 0.01);
        QCOMPARE(ratings[0].kind, Kind::planner);
        QVERIFY(std::abs(ratings[0].elo - odds(90, 8, 100) - odds(60, 30, 100)) < 0.01);
        QCOMPARE(ratings[0].games, 100); // its games against itself rate nothing
        QVERIFY(ratings[0].half95 > ratings[1].half95); // two pairings from the anchor, not one
    }

    // The same games with two threads as with one: each game's seeds are its own.
    void tournamentIsTheSameOnTwoThreads()
    {
        const QStringList arguments = {"--games", "2", "--only", "Easy v Beginner", "--markdown"};
        const Run one = runTournament(arguments + QStringList{"--jobs", "1"});
        const Run two = runTournament(arguments + QStringList{"--jobs", "2"});
        QCOMPARE(one.status, 0);
        QCOMPARE(two.status, 0);
        const QStringList rows = resultRows(one.out);
        QCOMPARE(rows.size(), 5); // each table's header and its rows: one pairing, two seats
        QVERIFY2(rows[1].startsWith("| Easy v Beginner | 2 |"), qPrintable(rows[1]));
        QCOMPARE(resultRows(two.out), rows);
    }

    void badArgumentsGetTheUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no games") << QStringList{"--games", "0"};
        QTest::newRow("games not a number") << QStringList{"--games", "4x"};
        QTest::newRow("games missing") << QStringList{"--games"};
        QTest::newRow("no jobs") << QStringList{"--jobs", "0"};
        QTest::newRow("no such pairing") << QStringList{"--only", "Hard v nobody"};
        QTest::newRow("no such strength") << QStringList{"--effort", "Master=100,0,0,0"};
        QTest::newRow("a yardstick's effort") << QStringList{"--effort", "greedy=100,0,0,0"};
        QTest::newRow("an effort a number short") << QStringList{"--effort", "Hard=100,0,0"};
        QTest::newRow("no playouts") << QStringList{"--effort", "Hard=0,0,0,0"};
        QTest::newRow("unknown option") << QStringList{"--fast"};
    }

    void badArgumentsGetTheUsage()
    {
        QFETCH(QStringList, arguments);
        const Run run = runTournament(arguments);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.startsWith("usage: tournament ") && run.err.count('\n') == 1, qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(YardsticksTest)
#include "yardsticks_test.moc"
