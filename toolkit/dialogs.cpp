/*
 * Puts up the program's modal boxes and ends the program. The three box functions hand their text
 * to answerer when one is set and open nothing; otherwise they call the platform between
 * enterModal and leaveModal on the deferred queue. End likewise prefers endHandler, and without
 * one sets the flag that Ended reports and that form windows consult before passing input on.
 */
#include "toolkit/dialogs.h"
#include "toolkit/fatal.h"
#include "toolkit/later_queue.h"
#include "toolkit/picture.h"
#include "toolkit/platform.h"

#include <memory>

namespace tk {

namespace {
MsgBoxAnswerer answerer;
std::function<void()> endHandler;
bool ended = false;

// A carriage return, alone or before a line feed, breaks the line, as the program means: some
// message boxes would show a lone one as a blank.
std::string withLineBreaks(const std::string& text)
{
    std::string broken;
    broken.reserve(text.size());
    std::size_t from = 0;
    // The text "a\r\nb\rc" comes out as "a\nb\nc": the pair is stepped over by 2, the lone return
    // by 1. A return at the very end has nothing after it to match, so it also counts as 1.
    for (std::size_t at; (at = text.find('\r', from)) != std::string::npos;) {
        broken.append(text, from, at - from).push_back('\n');
        from = at + (text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
    }
    broken.append(text, from);
    return broken;
}
} // namespace

int MsgBox(const std::string& prompt, int buttons, const std::string& title)
{
    // Checked before the answerer is asked, so a misuse ends a test run as well.
    if (buttons != vbOKOnly && buttons != vbYesNo)
        detail::misuse("message box buttons " + std::to_string(buttons) + " are not vbOKOnly or vbYesNo");
    if (answerer)
        return answerer(prompt, buttons, title);
    detail::deferred().enterModal();
    const bool yes = platform::ask(withLineBreaks(prompt), title,
                                   buttons == vbOKOnly ? platform::Buttons::ok : platform::Buttons::yesNo);
    detail::deferred().leaveModal();
    if (buttons == vbOKOnly)
        return vbOK;
    return yes ? vbYes : vbNo;
}

void AboutBox(const std::string& prompt, const std::string& title)
{
    if (answerer) {
        answerer(prompt, vbOKOnly, title);
        return;
    }
    detail::deferred().enterModal();
    platform::ask(withLineBreaks(prompt), title, platform::Buttons::ok, platform::Icon::program);
    detail::deferred().leaveModal();
}

void ShowGuide(const std::string& title, const std::vector<GuidePart>& parts)
{
    std::vector<platform::GuidePart> shown;
    // Owns the pictures that shown points to: each has its own allocation, so those pointers hold
    // while this vector grows and until the guide closes.
    std::vector<std::unique_ptr<detail::ShownPicture>> pictures;
    std::string text;
    for (const GuidePart& part : parts) {
        shown.push_back({part.kind, part.text});
        text += (text.empty() ? "" : "\n") + part.text;
        if (const ShippedPicture* picture = part.picture.empty() ? nullptr : detail::shippedPicture(part.picture)) {
            pictures.push_back(std::make_unique<detail::ShownPicture>(*picture, part.scale));
            shown.back().picture = pictures.back().get();
        }
    }
    if (answerer) {
        answerer(text, vbOKOnly, title);
        return;
    }
    detail::deferred().enterModal();
    platform::showGuide(title, shown);
    detail::deferred().leaveModal();
}

void End()
{
    // With a handler set, ended stays false and forms go on taking input.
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
