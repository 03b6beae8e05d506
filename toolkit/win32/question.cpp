#include "toolkit/win32/win32.h"

namespace tk::platform {

bool askYesNo(const std::string& prompt, const std::string& title)
{
    const HWND owner = win32::shownForm();
    const int answer = MessageBoxW(owner, win32::widen(prompt).c_str(), win32::widen(title).c_str(),
                                   MB_YESNO | MB_DEFBUTTON1 | (owner ? MB_APPLMODAL : MB_TASKMODAL));
    return answer == IDYES;
}

} // namespace tk::platform
