#pragma once
#include <functional>
#include <string>

namespace tk {

enum { vbOKOnly = 0, vbYesNo = 4 };
enum { vbOK = 1, vbYes = 6, vbNo = 7 };

// A modal message box: vbOKOnly answers vbOK, vbYesNo vbYes or vbNo; other buttons are a misuse.
int MsgBox(const std::string& prompt, int buttons, const std::string& title);

// Ends the program at once with status 0: its windows go and no further event is handled.
void End();

// For tests: who answers message boxes (empty: the person at the screen) and what End
// does instead of ending the program (empty: end it).
using MsgBoxAnswerer = std::function<int(const std::string& prompt, int buttons, const std::string& title)>;
void AnswerMsgBoxWith(MsgBoxAnswerer answerer);
void OnEnd(std::function<void()> handler);

// True once End has run: windows ignore every later event.
bool Ended();

} // namespace tk
