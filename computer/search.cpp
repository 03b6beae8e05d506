#include "computer/search.h"

#include "computer/moves.h"
#include "computer/playout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace computer {
namespace {

// Worths are in units of 1/4096 of a tie, so that every choice is made in whole numbers and is
// the same on every machine; playouts stay below 2^18, so no product outgrows 32 bits.
constexpr std::uint32_t unit = 4096;
constexpr std::int64_t mostPlayouts = (std::int64_t{1} << 18) - 1;
// How many playouts a node's own count outweighs what all moves as first say of it.
constexpr std::uint32_t amafWeight = 1000;
// How far a move walked through little is favoured, in worth at one visit of a parent's 2^1.
constexpr std::int64_t exploration = unit / 8;
// A node is grown into its moves once it has been walked through this often.
constexpr int growAfter = 2;
// A line the player can complete now is kept unless another move is worth this much more.
constexpr std::int32_t inHandMargin = unit / 16;

struct Node {
    std::int32_t first = -1; // its moves, side by side from here, once grown
    std::int8_t count = 0;
    std::int8_t cell = -1;
    std::int8_t mover = -1;  // who took the cell
    std::int32_t visits = 0;
    std::int32_t reward = 0; // the mover's, summed over the playouts through here
    std::int32_t amafVisits = 0;
    std::int32_t amafReward = 0;
    std::int32_t worth = unit * tieReward; // kept up to date by refresh
};

// The move's own mean blended with its mean as a move played at any time later, which counts for
// more while it has been walked through little.
void refresh(Node& move)
{
    const std::uint32_t visits = static_cast<std::uint32_t>(move.visits), reward = static_cast<std::uint32_t>(move.reward);
    const std::uint32_t amafMean =
        move.amafVisits ? unit * static_cast<std::uint32_t>(move.amafReward) / static_cast<std::uint32_t>(move.amafVisits)
                        : unit * tieReward;
    move.worth = static_cast<std::int32_t>((unit * reward + amafWeight * amafMean) / (visits + amafWeight));
}

constexpr std::uint32_t squareRoot(std::uint64_t value)
{
    std::uint64_t root = 0;
    for (std::uint64_t place = std::uint64_t{1} << 62; place; place >>= 2) {
        if (value >= root + place) {
            value -= root + place;
            root = (root >> 1) + place;
        } else {
            root >>= 1;
        }
    }
    return static_cast<std::uint32_t>(root);
}

// The exploration's factors in whole numbers: 2^16 / sqrt(visits + 1), and 2^8 · sqrt(log2 of a
// parent's visits), the logarithm taken as the visits' bit width.
struct Exploration {
    std::array<std::uint32_t, 1024> inverseRoot{};
    std::array<std::uint32_t, 20> rootLog{};
    Exploration()
    {
        for (std::uint32_t n = 0; n < inverseRoot.size(); ++n)
            inverseRoot[n] = squareRoot((std::uint64_t{1} << 32) / (n + 1));
        for (std::uint32_t bits = 0; bits < rootLog.size(); ++bits)
            rootLog[bits] = squareRoot(std::uint64_t{bits} << 16);
    }
};
const Exploration& explorationFactors()
{
    static const Exploration factors;
    return factors;
}

class Tree {
public:
    Tree(const Board& root, const Effort& effort, Random& random)
        : root_(root), effort_(effort), random_(random), factors_(explorationFactors())
    {
        nodes_.reserve(4096);
        nodes_.push_back({});
        grow(0, rootMovesOf(root_, effort_, random_), root_.turn());
    }

    Searched run();

private:
    void grow(int node, const Board& board) { grow(node, movesOf(board, root_.turn()), board.turn()); }
    void grow(int node, Mask moves, int mover);
    int select(int node) const;
    int playOnce(); // the moves it played
    int chosen();

    const Board& root_;
    const Effort& effort_;
    Random& random_;
    const Exploration& factors_;
    std::vector<Node> nodes_;
    std::vector<int> path_;
};

void Tree::grow(int node, Mask moves, int mover)
{
    const int first = static_cast<int>(nodes_.size());
    for (Mask rest = moves; rest; rest &= rest - 1)
        nodes_.push_back({.cell = static_cast<std::int8_t>(std::countr_zero(rest)), .mover = static_cast<std::int8_t>(mover)});
    nodes_[node].first = first;
    nodes_[node].count = static_cast<std::int8_t>(std::popcount(moves));
}

// The move most worth walking through next: its worth, and more the less it has been walked
// through for its parent's visits; of equal ones the first.
int Tree::select(int node) const
{
    const Node& parent = nodes_[node];
    const std::size_t bits = std::min<std::size_t>(std::bit_width(static_cast<std::uint32_t>(parent.visits)), factors_.rootLog.size() - 1);
    const std::int64_t scale = exploration * factors_.rootLog[bits];
    int best = parent.first;
    std::int64_t bestWorth = -1;
    for (int child = parent.first; child < parent.first + parent.count; ++child) {
        const Node& move = nodes_[child];
        const std::size_t visits = std::min<std::size_t>(static_cast<std::size_t>(move.visits), factors_.inverseRoot.size() - 1);
        const std::int64_t worth = move.worth + ((scale * factors_.inverseRoot[visits]) >> 24);
        if (worth > bestWorth)
            best = child, bestWorth = worth;
    }
    return best;
}

int Tree::playOnce()
{
    Board board = root_;
    path_.clear();
    int node = 0;
    path_.push_back(node);
    while (!board.settled()) {
        if (nodes_[node].count == 0) {
            if (nodes_[node].visits < growAfter)
                break;
            grow(node, board);
        }
        node = select(node);
        board.play(nodes_[node].cell);
        path_.push_back(node);
    }
    playOut(board, random_);
    const Rewards rewards = rewardsOf(board);
    const int played = root_.freeCount() - board.freeCount();
    for (int at : path_) {
        Node& passed = nodes_[at];
        ++passed.visits;
        if (passed.mover >= 0) {
            passed.reward += rewards[passed.mover];
            refresh(passed);
        }
        if (passed.count == 0)
            continue;
        // All moves as first: every move of this node that its mover took later on.
        const int mover = nodes_[passed.first].mover;
        const Mask taken = board.cells(mover);
        for (int child = passed.first; child < passed.first + passed.count; ++child) {
            Node& move = nodes_[child];
            if (taken & bit(move.cell)) {
                ++move.amafVisits;
                move.amafReward += rewards[mover];
                refresh(move);
            }
        }
    }
    return played;
}

// The root's move walked through most, or a line the player can complete now where that is worth
// about as much. A weaker player's judgement strays by up to its noise, but never past a line it
// can complete now.
int Tree::chosen()
{
    const Node& root = nodes_[0];
    const Mask inHand = root_.threats(root_.turn());
    int best = -1, bestInHand = -1;
    std::int64_t bestWorth = -1, bestInHandWorth = -1;
    for (int child = root.first; child < root.first + root.count; ++child) {
        const Node& move = nodes_[child];
        std::int64_t worth = move.visits;
        if (effort_.noise > 0)
            worth = move.worth + std::int64_t{unit} * random_.below(static_cast<std::uint32_t>(effort_.noise) + 1) / 100;
        if (worth > bestWorth)
            best = child, bestWorth = worth;
        if ((inHand & bit(move.cell)) && worth > bestInHandWorth)
            bestInHand = child, bestInHandWorth = worth;
    }
    if (bestInHand >= 0 && (effort_.noise > 0 || nodes_[best].worth - nodes_[bestInHand].worth < inHandMargin))
        best = bestInHand;
    return nodes_[best].cell;
}

Searched Tree::run()
{
    if (nodes_[0].count == 1)
        return {nodes_[nodes_[0].first].cell, 0};
    const std::int64_t budget = std::clamp<std::int64_t>(effort_.playouts, 1, mostPlayouts);
    const std::int64_t moves = effort_.moves > 0 ? effort_.moves : std::numeric_limits<std::int64_t>::max();
    std::int64_t playouts = 0;
    for (std::int64_t played = 0; playouts < budget && played < moves; ++playouts)
        played += playOnce();
    return {chosen(), playouts};
}

} // namespace

Searched searchMove(const Board& board, const Effort& effort, Random& random)
{
    return Tree(board, effort, random).run();
}

} // namespace computer
