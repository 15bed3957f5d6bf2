// The declaring side's first notrump lead cascade: the entry values, then
// the opening rules, the main block and the closing rules in turn.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_init2_frame.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/sure_winners.h"

namespace kestrix {

void LoadNTInit2Frame(TNTInit2Frame& f)
{
    f = TNTInit2Frame{};
    f.Partner = CurPartner();
    f.Played = CardsPlayedByCurSeat();
    f.LastLedSuit = LeadCard.Suit;
    f.IsDecl = IsDeclarer();
    f.Dummy = DummySeat();
    FindSideBidHonourSuit(f.BidHonCall);
    f.BidHonSuit = LetterToSuit(f.BidHonCall.Strain);
    f.ClosingFlag = false;
    f.HandLongSuit = LongestSuit();
    SideFirstBid(f.SideFirst);
}

void NTInit2Rules(bool& Done)
{
    TNTInit2Frame f;
    LoadNTInit2Frame(f);
    NTInit2OpeningRules(Done, f);
    f.KeptPlan = PlanSuits[0];
    // The main block is passed over once dummy's top card has gone in a
    // planned entry suit or the side's sure winners cannot make the contract.
    if (!Done && !DummyTopCdPlayed && HasWinnersForContract(0)) NTInit2MainBlock(Done, f);
    if (f.Ended) return;
    NTInit2ClosingRules(Done, f);
    if (f.Ended) return;
    NTInit2ClosingSecondRules(Done, f);
    if (f.Ended) return;
    NTInit2PlanContinuation(Done, f);
    if (f.Ended) return;
    NTInit2PartnerPlanSuitRules(Done, f);
    if (f.Ended) return;
    NTInit2LastRules(Done, f);
}

} // namespace kestrix
