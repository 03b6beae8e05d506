#pragma once
#include "toolkit/platform.h"

#include <functional>
#include <string>
#include <vector>

namespace tk {

enum { vbOKOnly = 0, vbYesNo = 4 };
enum { vbOK = 1, vbYes = 6, vbNo = 7 };

// A modal message box: vbOKOnly answers vbOK, vbYesNo vbYes or vbNo; other buttons are a misuse.
int MsgBox(const std::string& prompt, int buttons, const std::string& title);

// A note about the program beside the program's icon, with OK alone.
void AboutBox(const std::string& prompt, const std::string& title);

// A guide (How to Play) in a window of its own, modal as a message box is: headings, paragraphs,
// items of lists, and pictures the program carries, each by its name and over its caption,
// shown at a scale of their own. A picture the program does not carry leaves its caption alone.
struct GuidePart {
    platform::GuidePart::Kind kind;
    std::string text;
    std::string picture; // a picture's name
    double scale = 1;
};
void ShowGuide(const std::string& title, const std::vector<GuidePart>& parts);

// Ends the program at once with status 0: its windows go and no further event is handled.
void End();

// For tests: who answers message boxes, the About box and guides (empty: the person at the
// screen; a guide's prompt is its parts' texts, a line each) and what End does instead of ending
// the program (empty: end it).
using MsgBoxAnswerer = std::function<int(const std::string& prompt, int buttons, const std::string& title)>;
void AnswerMsgBoxWith(MsgBoxAnswerer answerer);
void OnEnd(std::function<void()> handler);

// True once End has run: windows ignore every later event.
bool Ended();

} // namespace tk
