#include "flow/card_commit.h"
#include "flow/decision_watch.h"

#include "core/play_state.h"
#include "core/vocabulary.h"
#include "flow/opening_lead_turn.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/third_fourth.h"
#include "ui/play_drawing.h"

namespace kestrix {

TCardFallbackCounts CardFallbacks;

static void CountLeadFallback(bool declaring, bool trumpSuit)
{
    if (declaring) ++(trumpSuit ? CardFallbacks.LeadDeclSuit : CardFallbacks.LeadDeclNT);
    else ++(trumpSuit ? CardFallbacks.LeadDefSuit : CardFallbacks.LeadDefNT);
}

bool CommitComputerCard(i32 seat, bool chosen, bool leading)
{
    if (!GuardSeatCard(seat, chosen)) return false;
    if (leading) SetWinningCard();
    else UpdateTrickWinner();
    PlayCurrentCard();
    ShowPlayedCard();
    return true;
}

void PlayComputerCard(i32 pos)
{
    if (pos == 1) {
        if (CardsPlayedByCurSeat() == 0 && AllTricks.Winner[1] == 0) {
            OpeningLeadTurn();
            return;
        }
        bool closingChose = false;
        // Read before the rules move the cursors.
        const bool declaring = SameSide(CurSeat, Auction.DeclarerSeat);
        const bool trumpSuit = SuitContract;
        bool chosen = false;
        {
            DecisionScope deciding(DecisionKind::Lead);
            chosen = ChooseLeadCd(&closingChose);
        }
        // The headless driver plays the user's seat through the Hint, so
        // hinted leads are counted like the others: no one reads these
        // counts in the interactive game.
        if (closingChose) CountLeadFallback(declaring, trumpSuit);
        CommitComputerCard(CurSeat, chosen, true);
        AfterLeadPlayed();
        return;
    }
    i32 seat = 0;
    bool closingChose = false;
    bool chosen = false;
    {
        DecisionScope deciding(DecisionKind::Follow);
        chosen = ChooseFollowingCd(seat, &closingChose);
    }
    if (closingChose) ++CardFallbacks.Follow;
    CommitComputerCard(seat, chosen, false);
    AfterFollowPlayed();
}

} // namespace kestrix
