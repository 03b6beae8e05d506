#include "toolkit/dialogs.h"
#include "toolkit/platform.h"

namespace tk {

namespace {
MsgBoxAnswerer answerer;
std::function<void()> endHandler;
bool ended = false;
} // namespace

int MsgBox(const std::string& prompt, int buttons, const std::string& title)
{
    (void)buttons; // the program asks only Yes/No questions
    if (answerer)
        return answerer(prompt, buttons, title);
    return platform::askYesNo(prompt, title) ? vbYes : vbNo;
}

void End()
{
    if (endHandler) {
        endHandler();
        return;
    }
    ended = true;
    platform::quit(0);
}

bool Ended() { return ended; }

void AnswerMsgBoxWith(MsgBoxAnswerer next) { answerer = std::move(next); }

void OnEnd(std::function<void()> handler) { endHandler = std::move(handler); }

} // namespace tk
