// The computer player: its lines, threats and forks against the oracle's, the tactical playout's
// rules, the positions it refuses, what each strength and the hint do in plain positions, Expert's
// forks, its exact end against a minimax of the test's own, and any legal position answered
// with a free cell.
#include "computer/board.h"
#include "computer/engine.h"
#include "computer/moves.h"
#include "computer/playout.h"
#include "oracles.h"
#include "positions.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using computer::Choice;
using computer::Position;
using computer::Refusal;
using rules::Strength;

namespace {
using Mask = std::uint64_t;
using Cells = std::array<Mask, 4>; // per player slot
}

Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Cells)

namespace {

using positions::bit;
using positions::board;
using positions::Dice;
using positions::occupiedOf;
using positions::randomGame;

// The oracle's lines as masks, and the lines through each cell.
struct OracleLines {
    std::vector<Mask> all;
    std::array<std::vector<Mask>, 64> through;
    OracleLines()
    {
        for (const auto& line : oracle::straightLines()) {
            Mask mask = 0;
            for (int cell : line)
                mask |= bit(cell);
            all.push_back(mask);
            for (int cell : line)
                through[cell].push_back(mask);
        }
    }
    int completedBy(Mask mine, int cell) const
    {
        int count = 0;
        for (Mask line : through[cell])
            count += (mine & line) == line;
        return count;
    }
};
const OracleLines& oracleLines()
{
    static const OracleLines lines;
    return lines;
}

// What the lines make of a position for one player, counted afresh from the oracle's lines.
struct Counted {
    int lines = 0, open = 0;
    Mask threats = 0;
    std::array<Mask, 5> forks{}; // by the threats a cell makes at once, two to four
    std::array<int, 64> openThrough{};
};
Counted counted(const Position& position, int slot)
{
    const Mask mine = position.cells[slot], free = ~occupiedOf(position), others = occupiedOf(position) & ~mine;
    Counted result;
    std::array<int, 64> twos{};
    for (Mask line : oracleLines().all) {
        if (line & others)
            continue;
        const int balls = std::popcount(line & mine);
        result.lines += balls == 4;
        result.open += balls < 4;
        if (balls == 3)
            result.threats |= line & free;
        if (balls == 2)
            for (int cell = 0; cell < 64; ++cell)
                twos[cell] += (line & free & bit(cell)) != 0;
        if (balls < 4)
            for (int cell = 0; cell < 64; ++cell)
                result.openThrough[cell] += (line & bit(cell)) != 0;
    }
    for (int cell = 0; cell < 64; ++cell)
        for (int threats = 2; threats <= 4; ++threats)
            if (twos[cell] >= threats)
                result.forks[threats] |= bit(cell);
    return result;
}

// The best final difference of lines for the player to move, both playing their best, over every
// way the free cells can be shared out: a plain negamax, remembered per sharing (each free cell
// free, the mover's at the start, or the other's: a number in base three).
class ExactOracle {
public:
    ExactOracle(Mask mover, Mask other) : mover_(mover), other_(other)
    {
        for (int cell = 0; cell < 64; ++cell)
            if (!((mover | other) & bit(cell)))
                free_.push_back(cell);
        int states = 1;
        for (std::size_t i = 0; i < free_.size(); ++i)
            states *= 3;
        memo_.assign(static_cast<std::size_t>(states), unknown);
    }
    // The value at the start.
    int value() { return valueAt(mover_, other_, 0, 0); }
    // The value at the start if the mover takes this cell.
    int valueAfter(int cell)
    {
        const int index = static_cast<int>(std::find(free_.begin(), free_.end(), cell) - free_.begin());
        const Mask claimed = mover_ | bit(cell);
        return oracleLines().completedBy(claimed, cell) - valueAt(other_, claimed, power(index), 1);
    }

private:
    static constexpr std::int8_t unknown = 127;
    static int power(int index)
    {
        int p = 1;
        while (index-- > 0)
            p *= 3;
        return p;
    }
    // mine is the player to move's, who is the start's mover on an even count of claims.
    int valueAt(Mask mine, Mask theirs, int code, int claims)
    {
        std::int8_t& known = memo_[static_cast<std::size_t>(code)];
        if (known != unknown)
            return known;
        int best = claims == static_cast<int>(free_.size()) ? 0 : -1000;
        const int digit = claims % 2 == 0 ? 1 : 2;
        for (std::size_t i = 0, place = 1; i < free_.size(); ++i, place *= 3) {
            if ((mine | theirs) & bit(free_[i]))
                continue;
            const Mask claimed = mine | bit(free_[i]);
            best = std::max(best, oracleLines().completedBy(claimed, free_[i]) -
                                      valueAt(theirs, claimed, code + digit * static_cast<int>(place), claims + 1));
        }
        known = static_cast<std::int8_t>(best);
        return best;
    }
    Mask mover_, other_;
    std::vector<int> free_;
    std::vector<std::int8_t> memo_;
};

// Every strength, weakest first.
std::vector<Strength> everyStrength()
{
    std::vector<Strength> all;
    for (int s = 0; s < rules::strengthCount; ++s)
        all.push_back(static_cast<Strength>(s));
    return all;
}

// A strength's effort with few playouts: the same engine, quick enough for many positions.
computer::Effort quick(Strength strength)
{
    computer::Effort effort = computer::effortOf(strength);
    effort.playouts = std::min<std::int64_t>(effort.playouts, 48);
    return effort;
}

// A position after `moves` claims in turn from Blue, each completing a line of the mover's if it
// can, else blocking another's, else at random: ends with lines still open.
Position tacticalGame(Dice& dice, int players, int moves)
{
    Position position;
    position.players = players;
    for (int move = 0; move < moves; ++move) {
        const Counted mine = counted(position, position.turn);
        Mask theirs = 0;
        for (int other = 0; other < players; ++other)
            if (other != position.turn)
                theirs |= counted(position, other).threats;
        Mask choices = mine.threats ? mine.threats : theirs ? theirs : ~occupiedOf(position);
        for (int skip = dice.below(std::popcount(choices)); skip > 0; --skip)
            choices &= choices - 1;
        position.cells[position.turn] |= choices & -choices;
        position.turn = (position.turn + 1) % players;
    }
    return position;
}

} // namespace

class EngineTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreTheOraclesLines()
    {
        std::set<Mask> expected;
        for (const auto& line : oracle::straightLines()) {
            Mask mask = 0;
            for (int cell : line)
                mask |= bit(cell);
            expected.insert(mask);
        }
        const std::set<Mask> masks(computer::lineMasks.begin(), computer::lineMasks.end());
        QCOMPARE(expected.size(), std::size_t{76});
        QCOMPARE(masks.size(), computer::lineMasks.size()); // no line twice
        QVERIFY(masks == expected);
    }

    void refusesWhatNoGameReaches_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("turn");
        QTest::addColumn<Cells>("cells");
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("one player") << 1 << 0 << Cells{} << Refusal::playersOutOfRange;
        QTest::newRow("five players") << 5 << 0 << Cells{} << Refusal::playersOutOfRange;
        QTest::newRow("no players") << 0 << 0 << Cells{} << Refusal::playersOutOfRange;
        QTest::newRow("turn of a slot not in play") << 2 << 2 << Cells{} << Refusal::turnOutOfPlay;
        QTest::newRow("negative turn") << 3 << -1 << Cells{} << Refusal::turnOutOfPlay;
        QTest::newRow("a cell of two players") << 2 << 0 << Cells{bit(5), bit(5)} << Refusal::cellsOverlap;
        QTest::newRow("a cell of an absent player") << 2 << 1 << Cells{bit(0), 0, bit(9)} << Refusal::cellsOfAbsentPlayer;
        QTest::newRow("Red before Blue") << 2 << 0 << Cells{0, bit(3)} << Refusal::countsAgainstTurn;
        QTest::newRow("Blue twice") << 2 << 0 << Cells{bit(1) | bit(2), 0} << Refusal::countsAgainstTurn;
        QTest::newRow("Blue to move after Blue") << 2 << 0 << Cells{bit(1), 0} << Refusal::countsAgainstTurn;
        QTest::newRow("Green skipped") << 3 << 0 << Cells{bit(1), bit(2), 0, 0} << Refusal::countsAgainstTurn;
        QTest::newRow("full board") << 2 << 0 << Cells{0x5555555555555555u, 0xaaaaaaaaaaaaaaaau} << Refusal::boardFull;
        QTest::newRow("full board, three players") << 3 << 1 << Cells{0x9249249249249249u, 0x2492492492492492u, 0x4924924924924924u}
                                                  << Refusal::boardFull;
        QTest::newRow("empty board") << 4 << 0 << Cells{} << Refusal::none;
        QTest::newRow("Yellow to move") << 4 << 3 << Cells{bit(0), bit(1), bit(2), 0} << Refusal::none;
    }

    void refusesWhatNoGameReaches()
    {
        QFETCH(int, players);
        QFETCH(int, turn);
        QFETCH(Cells, cells);
        QFETCH(Refusal, refusal);
        const Position position{cells, players, turn};
        QCOMPARE(computer::check(position), refusal);
        for (Strength strength : everyStrength()) {
            const Choice choice = refusal == Refusal::none ? computer::chooseMove(position, quick(strength), 7)
                                                           : computer::chooseMove(position, strength, 7);
            QCOMPARE(choice.refusal, refusal);
            QCOMPARE(bool(choice), refusal == Refusal::none);
            if (!choice)
                QCOMPARE(choice.cell, -1);
        }
        QCOMPARE(computer::hint(position).refusal, refusal);
    }

    // Each refusal says what is wrong in words of its own: one left out of the texts would read
    // as an unknown refusal, and two sharing their words could not be told apart.
    void eachRefusalHasWordsOfItsOwn()
    {
        const std::string unknown = computer::refusalText(static_cast<Refusal>(-1));
        std::set<std::string> texts;
        for (Refusal refusal : {Refusal::none, Refusal::boardFull, Refusal::playersOutOfRange, Refusal::turnOutOfPlay,
                                Refusal::cellsOverlap, Refusal::cellsOfAbsentPlayer, Refusal::countsAgainstTurn}) {
            const std::string text = computer::refusalText(refusal);
            QVERIFY2(!text.empty() && text != unknown, text.c_str());
            QVERIFY2(texts.insert(text).second, text.c_str());
        }
    }

    // The board's lines, threats and forks, kept move by move, are those counted afresh from the
    // oracle's lines after every move of games of two, three and four players; and the full
    // board's result is the game's.
    void boardFollowsEveryMove()
    {
        Dice dice{0x626f617264u};
        for (int game = 0; game < 30; ++game) {
            const int players = 2 + game % 3;
            Position position;
            position.players = players;
            computer::Board board(position);
            for (int move = 0; move < 64; ++move) {
                int open = 0;
                for (int slot = 0; slot < players; ++slot) {
                    const Counted expected = counted(position, slot);
                    QCOMPARE(board.lines(slot), expected.lines);
                    QCOMPARE(board.threats(slot), expected.threats);
                    for (int threats = 2; threats <= 4; ++threats)
                        QCOMPARE(board.forks(slot, threats), expected.forks[threats]);
                    for (Mask rest = ~occupiedOf(position); rest; rest &= rest - 1)
                        QCOMPARE(board.openThrough(slot, std::countr_zero(rest)), expected.openThrough[std::countr_zero(rest)]);
                    open += expected.open;
                }
                QCOMPARE(board.settled(), open == 0);
                QCOMPARE(board.occupied(), occupiedOf(position));
                Mask listed = 0;
                for (int place = 0; place < board.freeCount(); ++place)
                    listed |= bit(board.freeCell(place));
                QCOMPARE(listed, ~occupiedOf(position));
                QCOMPARE(board.freeCount(), std::popcount(~occupiedOf(position)));
                QCOMPARE(board.turn(), position.turn);
                // Half the games play tactically, for threats and forks to come and go.
                Mask choices = ~occupiedOf(position);
                if (game % 2) {
                    const Mask threats = counted(position, position.turn).threats | counted(position, (position.turn + 1) % players).threats;
                    if (threats)
                        choices = threats;
                }
                for (int skip = dice.below(std::popcount(choices)); skip > 0; --skip)
                    choices &= choices - 1;
                const int cell = std::countr_zero(choices);
                board.play(cell);
                position.cells[position.turn] |= bit(cell);
                position.turn = (position.turn + 1) % players;
            }
            std::array<int, 4> lines{};
            for (int slot = 0; slot < players; ++slot)
                lines[slot] = counted(position, slot).lines;
            const int most = *std::max_element(lines.begin(), lines.end());
            const auto winners = std::count(lines.begin(), lines.begin() + players, most);
            const computer::Rewards rewards = computer::rewardsOf(board);
            for (int slot = 0; slot < players; ++slot)
                QCOMPARE(rewards[slot], winners > 1 ? computer::tieReward : lines[slot] == most ? computer::winReward : 0);
        }
    }

    // A playout completes a line of its own, else blocks another's, else makes a fork of as many
    // threats as there are players, else takes such a cell of another's, whatever its seed.
    void playoutsPlayTactically_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("completes before blocking") << "BBB. RRR. .... .... | B... .... .... .... | R... .... .... .... | .... .... .... ...."
                                                   << 2 << QList<int>{3};
        QTest::newRow("blocks") << "BB.. RRR. .... .... | .... .... .... B... | .... .... .... .... | .... .... .... ...."
                                << 2 << QList<int>{7};
        QTest::newRow("blocks the third player too") << "B... ...B .... .... | .R.. .... .R.. .... | GGG. .... ..B. .... | .... .... .... ...R"
                                                     << 3 << QList<int>{35};
        // Blue's balls at 0, 1 and 7, 11: cell 3 is on the row and the column of two each.
        QTest::newRow("makes a fork") << "BB.. ...B ...B .... | .... .... .... .... | .R.. .... ..R. .... | .... .R.. .... ...R"
                                      << 2 << QList<int>{3};
        QTest::newRow("takes the other's fork cell") << "RR.. ...R ...R .... | B... .... .... .... | .... .B.. .... .... | .... .... ..B. .B.."
                                                     << 2 << QList<int>{3};
        // Blue's row, column and pillar of two meet at 0: three threats, one for each of the others.
        QTest::newRow("makes a fork of three, three players")
            << ".BB. B... B..R ..G. | B... .... ..GR .... | B... .R.G ..G. ..R. | .... ...G .R.. .G.R" << 3 << QList<int>{0};
        QTest::newRow("takes the other's fork of three, three players")
            << ".RR. R... R..B ..G. | R... .... ..GB .... | R... .B.G ..G. ..B. | .... ...G .B.. .G.B" << 3 << QList<int>{0};
    }
    void playoutsPlayTactically()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(QList<int>, expected);
        const Position position = board(text.toStdString(), players);
        QCOMPARE(computer::check(position), Refusal::none);
        const computer::Board start(position);
        for (std::uint64_t seed = 0; seed < 16; ++seed) {
            computer::Random random(seed);
            const int cell = computer::tacticalMove(start, random);
            QVERIFY2(expected.contains(cell), qPrintable(QStringLiteral("seed %1 chose %2").arg(seed).arg(cell)));
        }
    }

    // Where nothing is forced, a playout takes the cell on most lines the player could still
    // complete half the time, and any free cell otherwise; and a fork of two is no fork with
    // three players, where two others can block it.
    void playoutsTakeTheMostOpenCellHalfTheTime()
    {
        // On the empty board the corners and the middle cells lie on seven lines: 16 of 64.
        const computer::Board empty(Position{.players = 3});
        // Blue's row and column of two meet at 0.
        const Position twoLines = board(".BB. B... B... .... | .... .... ..GR .... | .... .... ..G. ..R. | .... ...G .R.. .G.R", 3);
        const computer::Board fork(twoLines);
        constexpr int draws = 400;
        int open = 0, forkCell = 0;
        for (std::uint64_t seed = 0; seed < draws; ++seed) {
            computer::Random random(seed), again(seed);
            open += computer::cellLines.count[computer::tacticalMove(empty, random)] == 7;
            forkCell += computer::tacticalMove(fork, again) == 0;
        }
        // Half the time, and a quarter of the other half by chance: 62.5 %.
        QVERIFY2(open > draws / 2 && open < draws * 3 / 4, qPrintable(QString::number(open)));
        QVERIFY2(forkCell < draws / 2, qPrintable(QString::number(forkCell)));
    }

    // The lines of three the search answers at a node: the player searching counts on the next
    // player to block the lines of those after it unless that player has a line of its own to
    // complete; it takes the others to answer every line of three.
    void searchAnswersTheLinesNoOneElseWill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("searcher");
        QTest::addColumn<Mask>("chances");
        const QString green = "B... .B.. .... .... | .... .... ...B .... | GGG. .... .... ..R. | .... .... .R.. ...R";
        const QString redAndGreen = "B... .B.. .... .... | .... .... ...B .... | GGG. .... .... .... | RRR. .... .... ....";
        QTest::newRow("Green's line left to Red") << green << 3 << 0 << Mask{0};
        QTest::newRow("Green's line, Red busy with its own") << redAndGreen << 3 << 0 << (bit(35) | bit(51));
        QTest::newRow("another searching: Green's line answered") << green << 3 << 1 << bit(35);
        QTest::newRow("two players: the other's line") << "B... .B.. .... .... | .... .... ...B .... | RRR. .... .... .... | .... .... .... ...."
                                                       << 2 << 1 << bit(35);
    }

    void searchAnswersTheLinesNoOneElseWill()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(int, searcher);
        QFETCH(Mask, chances);
        const Position position = board(text.toStdString(), players);
        QCOMPARE(computer::check(position), Refusal::none);
        QCOMPARE(position.turn, 0);
        const computer::Board start(position);
        QCOMPARE(computer::chancesOf(start, searcher), chances);
        QCOMPARE(computer::movesOf(start, searcher), chances ? chances : start.free());
    }

    // Every strength that overlooks nothing, whatever its seed, takes a line it can complete, and
    // otherwise blocks the one line the next player could complete; so does the hint. In these
    // positions the player to move, where it must block, has no two balls on an open line: no
    // counter-threat is worth as much as the block.
    void completesElseBlocksTheOneThreat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("Blue completes a row") << "BBB. .... .... .... | .... .... .... .... | R... .R.. .... .... | .... .... .... ...R"
                                              << 2 << QList<int>{3};
        // Completing and blocking leave the lines even: either will do, nothing else.
        QTest::newRow("Red completes a pillar or blocks Blue's row")
            << "BBB. R... .... .... | .... R... .... B... | .... R... .... .... | .... .... .... ...." << 2 << QList<int>{52, 3};
        QTest::newRow("Blue blocks Red's diagonal") << "R... .... ...B .... | .... .R.. .... .... | .... .... ..R. .... | .B.. .... .... B..."
                                                    << 2 << QList<int>{63};
        QTest::newRow("Red blocks Blue's space diagonal") << "...B .... .... .... | .... ..B. .... .... | .... .... .... .... | .... .... .R.. B.R."
                                                          << 2 << QList<int>{41};
        QTest::newRow("Blue blocks Red, three players") << "B... .... .... .... | .... G... ..B. .... | RRR. .G.. .... .... | .... .... ...B .G.."
                                                        << 3 << QList<int>{35};
        QTest::newRow("Yellow completes, four players") << "B..Y ...R ...G .B.. | R... ..Y. ...G ..B. | G... .... .Y.. ..R. | B... R... G... ...."
                                                        << 4 << QList<int>{60};
        QTest::newRow("Yellow blocks Blue's column, four players")
            << "R... ...R .... G... | .B.. .B.. .B.. .... | G... .... ..R. .... | .... ..G. ...Y .Y.." << 4 << QList<int>{29};
    }

    void completesElseBlocksTheOneThreat()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(QList<int>, expected);
        const Position position = board(text.toStdString(), players);
        QCOMPARE(computer::check(position), Refusal::none);
        for (Strength strength : everyStrength())
            for (std::uint64_t seed = 0; computer::effortOf(strength).overlook == 0 && seed < (strength == Strength::expert ? 2 : 6); ++seed) {
                const Choice choice = computer::chooseMove(position, strength, seed);
                QVERIFY2(expected.contains(choice.cell),
                         qPrintable(QStringLiteral("strength %1, seed %2 chose %3").arg(int(strength)).arg(seed).arg(choice.cell)));
            }
        QVERIFY(expected.contains(computer::hint(position).cell));
    }

    // A player who overlooks its chances misses the line it could complete and the block it
    // should make as often as its effort says.
    void anOverlookingPlayerMissesItsChances_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("chance");
        QTest::newRow("Blue's row") << "BBB. .... .... .... | .... .... .... .... | R... .R.. .... .... | .... .... .... ...R" << 3;
        QTest::newRow("Red's diagonal") << "R... .... ...B .... | .... .R.. .... .... | .... .... ..R. .... | .B.. .... .... B..." << 63;
    }

    void anOverlookingPlayerMissesItsChances()
    {
        QFETCH(QString, text);
        QFETCH(int, chance);
        const Position position = board(text.toStdString(), 2);
        std::array<int, 3> taken{}; // by overlook 0, 50 and 100
        constexpr int seeds = 40;
        for (int level = 0; level < 3; ++level)
            for (std::uint64_t seed = 0; seed < seeds; ++seed)
                taken[level] += computer::chooseMove(position, computer::Effort{.playouts = 48, .overlook = 50 * level}, seed).cell == chance;
        QCOMPARE(taken[0], seeds);
        QVERIFY2(taken[1] > seeds / 4 && taken[1] < seeds * 3 / 4, qPrintable(QString::number(taken[1])));
        QCOMPARE(taken[2], 0);
    }

    // However much it overlooks, the last free cell is taken, a chance or not.
    void anOverlookingPlayerTakesTheLastCell()
    {
        Dice dice{0x6c617374u};
        int lastChances = 0;
        for (int game = 0; game < 20; ++game) {
            const Position last = randomGame(dice, 2, 63);
            const Mask free = ~occupiedOf(last);
            lastChances += ((counted(last, last.turn).threats | counted(last, 1 - last.turn).threats) & free) != 0;
            QCOMPARE(computer::chooseMove(last, computer::Effort{.playouts = 48, .overlook = 100}, 1).cell, std::countr_zero(free));
        }
        QVERIFY(lastChances > 0);
    }

    // Where one move makes two lines of three at once, Expert makes it: the other can block only one.
    void expertMakesAFork()
    {
        // Blue: 0 and 1 on the first row, 7 and 11 down the last column; cell 3 is on both. Red's
        // block makes no line of three of its own.
        const Position position = board("BB.. ...B ...B .... | .... .... .... .... | .R.. .... ..R. .... | .... .R.. .... .R..", 2);
        QCOMPARE(counted(position, 0).forks[2], bit(3));
        for (std::uint64_t seed = 0; seed < 2; ++seed)
            QCOMPARE(computer::chooseMove(position, Strength::expert, seed).cell, 3);
    }

    // Where the board's symmetry makes many moves equal, the seed chooses among them; the same
    // seed chooses the same.
    void seedsBreakTies()
    {
        for (Strength strength : everyStrength()) {
            std::set<int> cells;
            for (std::uint64_t seed = 0; seed < 8; ++seed)
                cells.insert(computer::chooseMove(Position{}, quick(strength), seed).cell);
            QCOMPARE(computer::chooseMove(Position{}, strength, 0).cell, computer::chooseMove(Position{}, strength, 0).cell);
            QVERIFY2(cells.size() > 1, "every seed opened on the same cell");
        }
    }

    // With two players and as few free cells as Expert searches exactly, its move keeps the value of
    // the position: it loses nothing of the best final difference of lines.
    void expertIsExactNearTheEnd_data()
    {
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("game");
        const int reach = computer::effortOf(Strength::expert).exactFree;
        int game = 0;
        for (int free : {4, 6, 8, 9, 10, 11, 12, reach - 1, reach})
            for (int each = 0; each < 2; ++each, ++game)
                QTest::addRow("%d free, game %d", free, game) << free << game;
    }

    void expertIsExactNearTheEnd()
    {
        QFETCH(int, free);
        QFETCH(int, game);
        Dice dice{0x656e64u + static_cast<std::uint64_t>(game)};
        // Every other game played tactically, which leaves lines open to the end.
        const Position position = game % 2 ? tacticalGame(dice, 2, 64 - free) : randomGame(dice, 2, 64 - free);
        const int mover = position.turn;
        ExactOracle exact(position.cells[mover], position.cells[1 - mover]);
        const Choice choice = computer::chooseMove(position, Strength::expert, static_cast<std::uint64_t>(game));
        QVERIFY(choice);
        QVERIFY(!(occupiedOf(position) & bit(choice.cell)));
        QCOMPARE(exact.valueAfter(choice.cell), exact.value());
    }

    // Any legal position, player count, turn, strength and seed: a free cell, never a refusal.
    void anyLegalPositionGetsAFreeCell()
    {
        Dice dice{0x66757a7aU};
        for (int round = 0; round < 150; ++round) {
            const int players = 2 + dice.below(3);
            const Strength strength = static_cast<Strength>(dice.below(rules::strengthCount));
            const int moves = dice.below(64);
            const Position position = round % 2 ? tacticalGame(dice, players, moves) : randomGame(dice, players, moves);
            const Choice choice = computer::chooseMove(position, quick(strength), dice.next());
            QVERIFY2(choice, computer::refusalText(choice.refusal));
            QVERIFY(choice.cell >= 0 && choice.cell < 64);
            QVERIFY(!(occupiedOf(position) & bit(choice.cell)));
        }
        Dice fill{3};
        const Position full = randomGame(fill, 3, 64);
        QCOMPARE(computer::chooseMove(full, Strength::expert, 1).refusal, Refusal::boardFull);
    }
};

QTEST_APPLESS_MAIN(EngineTest)
#include "engine_test.moc"
