#include "ui/play_warnings.h"
#include "ui/back_buffer.h"

#include "platform/platform.h"

namespace kestrix {

std::string RevokeWarnText(i32 suitLed)
{
    std::string text =
        "   A Revoke has occurred!  You MUST play a suit card that has been led ().  Partner, please be more "
        "careful.  This card will be placed in the Penalty Pile.  You MUST play it at the first proper discard "
        "opportunity.";
    static const char* const names[] = {"", "Spades", "Hearts", "Clubs", "Diamonds"};
    if (suitLed >= 1 && suitLed <= 4) text.insert(72, names[suitLed]);
    return text;
}

void ShowRevokeWarning()
{
    ChoiceDialog dlg;
    dlg.Id = "RevokeWarning";
    dlg.Caption = "Revoke Warning";
    dlg.Text = RevokeWarnText(CurrentTrick[1].Suit);
    dlg.Buttons = {"OK"};
    Plat().MessageBeep(0);
    Plat().ShowChoice(dlg);
    Plat().RepaintFromBackBuffer();
}

void ShowPenaltyPileWarning()
{
    ChoiceDialog dlg;
    dlg.Id = "PenaltyPileWarning";
    dlg.Caption = "Penalty Pile Warning";
    dlg.Text = kPenaltyPileWarnText;
    dlg.Buttons = {"OK"};
    Plat().ShowChoice(dlg);
}

} // namespace kestrix
