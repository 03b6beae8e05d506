// A fuzz target for the record's reader, which reads what a page kept for its tab and so anything
// a browser or a person's editing may leave there. Any text is either refused with a reason, or
// read as a record that is a game (2 to 4 players, no cell twice, no more moves on the board than
// it has) and that writes back to exactly that text. Then a window loads with the text kept, as a
// page that is reloaded: it shows that game, or the start screen with nothing claimed and nothing
// kept, and never ends.
#include "rules/record.h"
#include "toolkit/dialogs.h"
#include "toolkit/headless/headless.h"
#include "toolkit/session.h"
#include "window/form1.h"

#include <bitset>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const std::string keptName = "game"; // what the window keeps its game under
const std::string header = "Korvelle record 2\n";
const std::string threeStrengthHeader = "Korvelle record 1\n"; // before the computer had five

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "record reader: %s\n", what);
        std::abort();
    }
}

void checkRead(std::string_view text)
{
    std::string why;
    const std::optional<rules::Record> record = rules::readRecord(text, &why);
    if (!record) {
        expect(!why.empty(), "a text refused without a reason");
        return;
    }
    expect(record->players >= 2 && record->players <= 4, "a record of 2 to 4 players");
    expect(record->played >= 0 && record->played <= int(record->moves.size()), "more moves played than made");
    expect(record->moves.size() <= 64, "more moves than cells");
    std::bitset<64> taken;
    for (const rules::Move& move : record->moves) {
        expect(move.cell >= 0 && move.cell < 64 && !taken[move.cell], "a cell claimed twice, or off the board");
        taken.set(move.cell);
    }
    expect(rules::write(*record) == text, "a record read does not write back as its text");
}

void checkTakenUp(const std::string& kept)
{
    tk::headless::useSession(true);
    tk::Keep(keptName, kept);
    bool ended = false;
    tk::OnEnd([&] { ended = true; });
    tk::OnLog([](const std::string&) {});
    {
        Form1 form;
        form.Show();
        tk::headless::runPosted();
        const std::string_view text = kept;
        const std::optional<rules::Record> record =
            text.starts_with(header)                ? rules::readRecord(text.substr(header.size()))
            : text.starts_with(threeStrengthHeader) ? rules::readThreeStrengthRecord(text.substr(threeStrengthHeader.size()))
                                                    : std::nullopt;
        if (record) {
            expect(form.boardReady(), "a game kept, and no board");
            expect(rules::write(form.record()) == rules::write(*record), "the window's record is not the one kept");
        } else {
            expect(!form.boardReady() && form.Players(2).Visible(), "a text not read, and no start screen");
            expect(tk::Kept(keptName).empty(), "a text not read is kept still");
        }
        form.Unload();
    }
    tk::headless::runPosted();
    expect(!ended, "the program ended");
    tk::OnEnd(nullptr);
    tk::OnLog(nullptr);
    tk::headless::useSession(false); // nothing carried to the next input
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkRead(text);
    // Most inputs are tried as this version's kept text; those starting with '!' as they are.
    checkTakenUp(text.starts_with('!') ? text.substr(1) : header + text);
    return 0;
}
