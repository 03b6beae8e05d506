// The engine's signature: the cell it chooses and the playouts it spends in a fixed set of
// positions, at each strength, compared line by line with a file kept beside the tests. Any
// change of the engine's behaviour shows there as a changed line, and the same file holds for
// the native and the WebAssembly build alike.
// Usage: engine_signature FILE            compares, and names every line that differs
//        engine_signature --write FILE    writes the results afresh (./dev engine-signature)
// A line: players, the board (64 cells level by level: '.' free, B R G Y the players), the
// strength, the seed, "->", the cell chosen and the playouts spent. '#' starts a comment.
#include "computer/engine.h"
#include "rules/strengths.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
    int players = 0;
    std::string board, strength;
    std::uint64_t seed = 0;
    int cell = -1;
    long long playouts = -1;
};

bool strengthOf(const std::string& name, rules::Strength& strength)
{
    for (const rules::StrengthRow& row : rules::strengths)
        if (name == row.word) {
            strength = row.strength;
            return true;
        }
    return false;
}

bool positionOf(const Case& line, computer::Position& position)
{
    if (line.board.size() != 64 || line.players < 2 || line.players > 4)
        return false;
    position = {};
    position.players = line.players;
    int claimed = 0;
    for (int cell = 0; cell < 64; ++cell) {
        const char* slot = std::strchr("BRGY", line.board[static_cast<std::size_t>(cell)]);
        if (slot && *slot) {
            position.cells[static_cast<std::size_t>(slot - "BRGY")] |= std::uint64_t{1} << cell;
            ++claimed;
        } else if (line.board[static_cast<std::size_t>(cell)] != '.') {
            return false;
        }
    }
    position.turn = claimed % line.players;
    return true;
}

std::string written(const Case& line)
{
    return std::to_string(line.players) + ' ' + line.board + ' ' + line.strength + ' ' + std::to_string(line.seed) + " -> " +
           std::to_string(line.cell) + ' ' + std::to_string(line.playouts);
}

} // namespace

int main(int argc, char** argv)
{
    const bool write = argc == 3 && !std::strcmp(argv[1], "--write");
    if (argc != 2 && !write) {
        std::fprintf(stderr, "usage: engine_signature [--write] FILE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "engine_signature: cannot read %s\n", path);
        return 2;
    }
    std::vector<std::string> out;
    int differences = 0, cases = 0;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#') {
            out.push_back(text);
            continue;
        }
        Case line;
        std::string arrow;
        std::istringstream fields(text);
        fields >> line.players >> line.board >> line.strength >> line.seed >> arrow >> line.cell >> line.playouts;
        rules::Strength strength;
        computer::Position position;
        if (!fields || arrow != "->" || !strengthOf(line.strength, strength) || !positionOf(line, position)) {
            std::fprintf(stderr, "engine_signature: %s: cannot read the line \"%s\"\n", path, text.c_str());
            return 2;
        }
        const computer::Choice choice = computer::chooseMove(position, strength, line.seed);
        Case now = line;
        now.cell = choice.cell;
        now.playouts = choice.playouts;
        ++cases;
        if (now.cell != line.cell || now.playouts != line.playouts) {
            ++differences;
            if (!write)
                std::printf("expected %s\n     got %s\n", written(line).c_str(), written(now).c_str());
        }
        out.push_back(written(now));
    }
    if (write) {
        std::ofstream file(path);
        for (const std::string& text : out)
            file << text << '\n';
        std::printf("engine_signature: %d of %d lines written afresh in %s\n", differences, cases, path);
        return file ? 0 : 1;
    }
    std::printf("engine_signature: %d of %d positions as written\n", cases - differences, cases);
    return differences ? 1 : 0;
}
