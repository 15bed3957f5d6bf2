#include "ui/cursor_warning.h"

#include <string>

#include "core/deal_flags.h"
#include "core/dialogs.h"
#include "core/state.h"
#include "platform/platform.h"

namespace kestrix {

void ShowCursorWarning()
{
    Plat().MessageBeep(0);
    InputErrCount = 0;
    const std::string start = "Hi Computer Buddy, Would ya' be more careful in placing the cursor! ";
    std::string rest;
    if (BidLetter == 'N')
        rest = "Please change your cursor postion to the NORTH hand and choose a card.";
    else if (BidLetter == 'S')
        rest = "Please change your cursor postion to the SOUTH hand and choose a card.";
    else
        rest = "Please click OK, then press the Left Mouse button or Enter key.";
    ScaledMessageDlg(start + rest, DlgType::Warning, mbOK);
}

} // namespace kestrix
