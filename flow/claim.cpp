#include "flow/claim.h"

#include "core/dialogs.h"
#include "flow/auction_loop.h"
#include "flow/declarer.h"
#include "flow/end_of_hand.h"
#include "flow/flow_flags.h"
#include "flow/trick_loop.h"
#include "platform/platform.h"
#include "ui/play_markers.h"

namespace kestrix {

std::string ClaimEntry;

i32 ClaimValue(const std::string& entry)
{
    if (entry.size() == 1 && entry[0] >= '0' && entry[0] <= '9') return entry[0] - '0';
    if (entry.size() == 2 && entry[0] == '1' && entry[1] >= '0' && entry[1] <= '3') return 10 + entry[1] - '0';
    return -1;
}

void ClaimRange(i32& lowest, i32& highest)
{
    i32 won = PlayCounts.TricksNS;
    i32 played = PlayCounts.PlayedN;
    for (i32 n : {PlayCounts.PlayedE, PlayCounts.PlayedS, PlayCounts.PlayedW})
        if (n < played) played = n;
    // A full trick not yet gathered counts for its winner already.
    if (CurrentTrick[4].Rank != 0) {
        TCardRec w = TrickWinnerCard();
        if (w.Seat == 1 || w.Seat == 3) ++won;
    }
    if (played < 0) played = 0;
    if (played > 13) played = 13;
    lowest = won;
    highest = won + (13 - played);
}

static bool ContractExists()
{
    WideChar l = Auction.Contract.Level;
    return l >= '1' && l <= '7';
}

void HandleClaim()
{
    if (!ContractExists()) {
        ScaledMessageDlg("There is no contract to claim yet.", DlgType::Warning, mbOK);
        return;
    }
    ClaimedF = true;
    i32 lowest = 0, highest = 13;
    ClaimRange(lowest, highest);
    InputDialog dlg{"Claim", "Claim",
                    "Enter the number of total tricks you wish to claim:\n"
                    "Example: To claim a 3NT contract enter '9'.  For an overtrick enter '10'.",
                    "", "CLAIM", 2};
    i32 value = -1;
    for (;;) {
        std::string text;
        if (!Plat().ShowInput(dlg, text)) {
            // Closed: a valid entry still counts, anything else cancels.
            ClaimEntry = text;
            break;
        }
        ClaimEntry = text;
        value = ClaimValue(ClaimEntry);
        if (value < 0) {
            Plat().MessageBeep(0);
            ScaledMessageDlg("Computer Buddy, kindly enter a number between 0 and 13.", DlgType::Warning, mbOK);
            continue;
        }
        if (value < lowest || value > highest) {
            Plat().MessageBeep(0);
            ScaledMessageDlg("North-South can take from " + std::to_string(lowest) + " to " + std::to_string(highest) +
                                 " tricks in all now; kindly enter a number in that range.",
                             DlgType::Warning, mbOK);
            value = -1;
            continue;
        }
        break;
    }
    if (value < 0) {
        ClaimedF = false;
        return;
    }
    PlayCounts.TricksNS = value;
    PlayCounts.PlayedN = 13;
    if (TurnMode < 0) DecideDeclarer();
    SetFinalContract();
    MarkFinishedGame();
    EndOfHand();
    QuitDealF = true;
    QuitAuctionF = true;
}

} // namespace kestrix
