// The computer player: its lines against the oracle's, the positions it refuses, what Medium
// and the hint do in plain positions, Hard's exact end against a plain minimax, and any legal
// position answered with a free cell.
#include "computer/engine.h"
#include "computer/linemasks.h"
#include "oracles.h"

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
using computer::Strength;

namespace {
using Mask = std::uint64_t;
using Cells = std::array<Mask, 4>; // per player slot
}

Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(Cells)

namespace {

constexpr Mask bit(int cell) { return Mask{1} << cell; }

// A board as text: 64 cells, level by level, rows of four; '.' is free, B R G Y the players.
// Blanks and bars are for the reader. The player to move follows from the number of balls.
Position board(std::string_view text, int players)
{
    Position position;
    position.players = players;
    int cell = 0, claimed = 0;
    for (char c : text) {
        if (c == ' ' || c == '|' || c == '\n')
            continue;
        const std::size_t slot = std::string_view("BRGY").find(c);
        if (slot != std::string_view::npos) {
            position.cells[slot] |= bit(cell);
            ++claimed;
        }
        ++cell;
    }
    position.turn = claimed % players;
    return position;
}

Mask occupiedOf(const Position& position)
{
    Mask occupied = 0;
    for (Mask slot : position.cells)
        occupied |= slot;
    return occupied;
}

// A small generator of the test's own, so the positions are the same on every machine.
struct Dice {
    std::uint64_t state;
    std::uint64_t next()
    {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 33;
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
};

// A position after `moves` random claims, in turn from Blue.
Position randomGame(Dice& dice, int players, int moves)
{
    Position position;
    position.players = players;
    for (int move = 0; move < moves; ++move) {
        std::vector<int> free;
        for (int cell = 0; cell < 64; ++cell)
            if (!(occupiedOf(position) & bit(cell)))
                free.push_back(cell);
        position.cells[position.turn] |= bit(free[dice.below(static_cast<int>(free.size()))]);
        position.turn = (position.turn + 1) % players;
    }
    return position;
}

// Plain minimax over the oracle's lines, no pruning: the final lines of the player to move less
// the other's, from here on, both playing their best.
struct Minimax {
    std::vector<Mask> lines;
    std::array<std::vector<Mask>, 64> through;
    Minimax()
    {
        for (const auto& line : oracle::straightLines()) {
            Mask mask = 0;
            for (int cell : line)
                mask |= bit(cell);
            lines.push_back(mask);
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
    // Lines to come: the mover's less the other's.
    int value(Mask mover, Mask other) const
    {
        const Mask free = ~(mover | other);
        if (!free)
            return 0;
        int best = -1000;
        for (Mask rest = free; rest; rest &= rest - 1) {
            const int cell = std::countr_zero(rest);
            const Mask claimed = mover | bit(cell);
            best = std::max(best, completedBy(claimed, cell) - value(other, claimed));
        }
        return best;
    }
};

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
        for (Strength strength : {Strength::easy, Strength::medium, Strength::hard}) {
            const Choice choice = computer::chooseMove(position, strength, 7);
            QCOMPARE(choice.refusal, refusal);
            QCOMPARE(bool(choice), refusal == Refusal::none);
            if (!choice)
                QCOMPARE(choice.cell, -1);
        }
        QCOMPARE(computer::hint(position).refusal, refusal);
        QVERIFY(std::string(computer::refusalText(refusal)).size() > 0);
    }

    // Medium, whatever its seed, takes a line it can complete, and otherwise blocks the one line
    // another player could complete next; so does the hint. In these positions the player to
    // move, where it must block, has no two balls on an open line: no counter-threat is worth as
    // much as the block.
    void completesElseBlocksTheOneThreat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("players");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("Blue completes a row") << "BBB. .... .... .... | .... .... .... .... | R... .R.. .... .... | .... .... .... ...R"
                                              << 2 << QList<int>{3};
        QTest::newRow("Red completes a pillar before blocking Blue's row")
            << "BBB. R... .... .... | .... R... .... B... | .... R... .... .... | .... .... .... ...." << 2 << QList<int>{52};
        QTest::newRow("Blue blocks Red's diagonal") << "R... .... ...B .... | .... .R.. .... .... | .... .... ..R. .... | .B.. .... .... B..."
                                                    << 2 << QList<int>{63};
        QTest::newRow("Red blocks Blue's space diagonal") << "...B .... .... .... | .... ..B. .... .... | .... .... .... .... | .... .... .R.. B.R."
                                                          << 2 << QList<int>{41};
        QTest::newRow("Blue blocks Green, three players") << "B... .... .... .... | .... R... ..B. .... | GGG. .R.. .... .... | .... .... ...B .R.."
                                                          << 3 << QList<int>{35};
        QTest::newRow("Yellow completes, four players") << "B..Y ...R ...G .B.. | R... ..Y. ...G ..B. | G... .... .Y.. ..R. | B... R... G... ...."
                                                        << 4 << QList<int>{60};
        QTest::newRow("Yellow blocks Green's column, four players")
            << "B... ...B .... R... | .G.. .G.. .G.. .... | R... .... ..B. .... | .... ..R. ...Y .Y.." << 4 << QList<int>{29};
    }

    void completesElseBlocksTheOneThreat()
    {
        QFETCH(QString, text);
        QFETCH(int, players);
        QFETCH(QList<int>, expected);
        const Position position = board(text.toStdString(), players);
        QCOMPARE(computer::check(position), Refusal::none);
        for (std::uint64_t seed = 0; seed < 12; ++seed) {
            const Choice choice = computer::chooseMove(position, Strength::medium, seed);
            QVERIFY2(expected.contains(choice.cell), qPrintable(QStringLiteral("seed %1 chose %2").arg(seed).arg(choice.cell)));
        }
        QVERIFY(expected.contains(computer::hint(position).cell));
    }

    // Where the board's symmetry makes many moves equal, the seed chooses among them; the same
    // seed chooses the same.
    void seedsBreakTies()
    {
        for (Strength strength : {Strength::easy, Strength::medium, Strength::hard}) {
            std::set<int> cells;
            for (std::uint64_t seed = 0; seed < 8; ++seed)
                cells.insert(computer::chooseMove(Position{}, strength, seed).cell);
            QCOMPARE(computer::chooseMove(Position{}, strength, 0).cell, computer::chooseMove(Position{}, strength, 0).cell);
            QVERIFY2(cells.size() > 1, "every seed opened on the same cell");
        }
    }

    // With ten free cells or fewer, two players, Hard keeps the value of the position: its move
    // loses nothing of the best final difference of lines.
    void hardIsExactNearTheEnd_data()
    {
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("game");
        const std::array<int, 14> frees = {6, 6, 6, 7, 7, 7, 7, 8, 8, 8, 8, 8, 10, 10};
        for (int i = 0; i < static_cast<int>(frees.size()); ++i)
            QTest::addRow("%d free, game %d", frees[i], i) << frees[i] << i;
    }

    void hardIsExactNearTheEnd()
    {
        QFETCH(int, free);
        QFETCH(int, game);
        static const Minimax minimax;
        Dice dice{0x656e64u + static_cast<std::uint64_t>(game)};
        const Position position = randomGame(dice, 2, 64 - free);
        const int mover = position.turn, other = 1 - mover;
        const Mask mine = position.cells[mover], theirs = position.cells[other];
        const Choice choice = computer::chooseMove(position, Strength::hard, static_cast<std::uint64_t>(game));
        QVERIFY(choice);
        QVERIFY(!(occupiedOf(position) & bit(choice.cell)));
        const Mask claimed = mine | bit(choice.cell);
        const int after = minimax.completedBy(claimed, choice.cell) - minimax.value(theirs, claimed);
        QCOMPARE(after, minimax.value(mine, theirs));
    }

    // Any legal position, player count, turn, strength and seed: a free cell, never a refusal.
    void anyLegalPositionGetsAFreeCell()
    {
        Dice dice{0x66757a7aU};
        const std::array<Strength, 3> strengths = {Strength::easy, Strength::medium, Strength::hard};
        for (int round = 0; round < 60; ++round) {
            const int players = 2 + dice.below(3);
            // Hard's full searches are the slow ones: most of its positions come late in a game.
            const Strength strength = strengths[dice.below(3)];
            const int moves = strength == Strength::hard && round % 4 ? 50 + dice.below(14) : dice.below(64);
            const Position position = randomGame(dice, players, moves);
            const Choice choice = computer::chooseMove(position, strength, dice.next());
            QVERIFY2(choice, computer::refusalText(choice.refusal));
            QVERIFY(choice.cell >= 0 && choice.cell < 64);
            QVERIFY(!(occupiedOf(position) & bit(choice.cell)));
            QVERIFY(choice.playouts > 0);
        }
        Dice fill{3};
        const Position full = randomGame(fill, 3, 64);
        QCOMPARE(computer::chooseMove(full, Strength::hard, 1).refusal, Refusal::boardFull);
    }
};

QTEST_APPLESS_MAIN(EngineTest)
#include "engine_test.moc"
