// A fuzz target for the computer player. The first bytes choose the number of players, the
// strength (its engine with few playouts, for speed) and the seed; each later byte claims the
// free cell it names (counted among the free cells) for the player to move, so every input is a
// position some game reaches, and the engine must answer it with a free cell. With the first
// byte's high bit set, the bytes are written straight into the players' cells and the turn
// instead, reachable or not: the engine must then refuse exactly the positions no game reaches,
// and answer the others with a free cell.
#include "computer/engine.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "engine positions: %s\n", what);
        std::abort();
    }
}

std::uint64_t occupiedOf(const computer::Position& position)
{
    std::uint64_t occupied = 0;
    for (std::uint64_t slot : position.cells)
        occupied |= slot;
    return occupied;
}

// Reachable: 2..4 players, cells of the players in play only and of one player each, and the
// players' counts those of a game that began with Blue and is at the turn given.
bool reachable(const computer::Position& position)
{
    if (position.players < 2 || position.players > 4 || position.turn < 0 || position.turn >= position.players)
        return false;
    int claimed = 0;
    for (int slot = 0; slot < 4; ++slot)
        claimed += std::popcount(position.cells[slot]);
    if (claimed != std::popcount(occupiedOf(position)))
        return false;
    for (int slot = 0; slot < 4; ++slot) {
        const int expected = slot < position.players ? claimed / position.players + (slot < claimed % position.players) : 0;
        if (std::popcount(position.cells[slot]) != expected)
            return false;
    }
    return claimed % position.players == position.turn;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool raw = data[0] & 0x80;
    const auto strength = static_cast<rules::Strength>(data[1] % rules::strengthCount);
    std::uint64_t seed = 0;
    std::memcpy(&seed, data + 2, std::min<std::size_t>(size - 2, sizeof seed));
    computer::Position position;
    if (raw) {
        position.players = data[0] & 7;
        position.turn = (data[0] >> 3 & 7) - 1;
        for (std::size_t i = 2; i < size; ++i)
            position.cells[data[i] >> 6] |= std::uint64_t{1} << (data[i] & 63);
    } else {
        position.players = 2 + data[0] % 3;
        for (std::size_t i = 2 + sizeof seed; i < size && occupiedOf(position) != ~std::uint64_t{0}; ++i) {
            std::uint64_t free = ~occupiedOf(position);
            for (int skip = data[i] % std::popcount(free); skip > 0; --skip)
                free &= free - 1;
            position.cells[position.turn] |= free & -free;
            position.turn = (position.turn + 1) % position.players;
        }
    }
    // Each strength's own engine, its exact end included, with few playouts to keep the fuzzer quick.
    computer::Effort effort = computer::effortOf(strength);
    effort.playouts = std::min<std::int64_t>(effort.playouts, 24);
    const computer::Choice choice = computer::chooseMove(position, effort, seed);
    if (!reachable(position)) {
        expect(!choice && choice.refusal != computer::Refusal::boardFull, "a position no game reaches was not refused");
    } else if (occupiedOf(position) == ~std::uint64_t{0}) {
        expect(choice.refusal == computer::Refusal::boardFull, "a full board was not refused as full");
    } else {
        expect(bool(choice), "a reachable position was refused");
        expect(choice.cell >= 0 && choice.cell < 64 && !(occupiedOf(position) >> choice.cell & 1), "the cell chosen is not free");
    }
    return 0;
}
