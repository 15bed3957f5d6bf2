// Clearing the play of a deal before it is played again: the play memory the
// computer's rules read, the trick state, and the slam and alert state.
#include "flow/replay_reset.h"
#include "bidding/common/keycard_marks.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/deal_flags.h"
#include "core/lead_ranks.h"
#include "core/picked_card.h"
#include "core/play_state.h"
#include "core/state.h"
#include "core/turn_state.h"
#include "flow/auction_loop.h"
#include "flow/resets.h"
#include "flow/user_call_process.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/winner_memo.h"
#include "play/second_hand/defence_suit_tests.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/suit_plans.h"
#include "play/suit_leads/entries.h"
#include "play/third_hand/third_fourth.h"

namespace kestrix {

namespace {

template <typename T>
void Zero(T& x)
{
    x = T{};
}

} // namespace

void ClearSeatSuitMarks() { Zero(SeatSuitMarks); }
void ClearSideSuitMarks() { Zero(SideSuitMarks); }
void ClearBidSuits()
{
    for (auto& row : BidSuits) row.fill('0');
}
void ClearAceSuitMarks() { Zero(AceSuitMarks); }
void ClearLongSuitMarkedFlags() { Zero(LongSuitMarked); }
void ClearSideSuitNote() { Zero(SideSuitNote); }

// The few lead and defence latches of rules not yet in the program are
// cleared here when those rules come; the rest is cleared here now.
void ResetPlayForReplay()
{
    PlanKeepF = false;
    ClearSuitLedMarks();
    SuitMemo = HonourScanSuit = KeepSuit = 0;
    Zero(LastDiscard);
    Zero(FollowUpLead);
    SuitPlanSet = false;
    Zero(AltPlanSeatSuit);
    LdToPartnerF = PlanRecFlag = false;
    DefLdDoneF = false;
    RKCInUse = false;
    KeycardResponder = 'b';
    PlanActiveF = false;
    LastRuleSuit = EightFitSuit = 0;
    SecondHandCount = -1;
    AvoidSuit = 0;
    SolidTrumps = ClaimedF = false;
    Zero(SignalMemo);
    Zero(SeatSuitMemo);
    NotedSuit = PlanLeaderSeat = 0;
    ClearSeatSuitMarks();
    for (TCardRec& c : LastTrick) c.DrawnF = false;
    DummyTopCdPlayed = false;
    ClearSideSuitMarks();
    Zero(SeatSuitFlags);
    DefPlanRecFlag = false;
    ClearAlertFlags();
    TrumpLedF = SideAKQSuitF = false;
    Zero(CashPlans);
    ThreeHighTrumpsF = false;
    ClearPlannedPlay();
    JustStartedF = false;
    ClearBidSuits();
    TrickMargin = 0;
    Zero(TopCdVsPartner);
    StrongSideSuit = 0;
    RuffPlanF = false;
    // The defenders keep the suit a lead-directing double asked for.
    PlanSuits[0] = 0;
    if (!(PlanSuits[1] > 0 && PlanSuits[1] == LeadDirDblBid.Suit)) PlanSuits[1] = 0;
    ClearWinnerMemo();
    Zero(PrevWinnerMemo);
    SkipLongFitF = false;
    TurnMode = -1;
    FinesseSuit = 0;
    NTSlamLdMadeF = PlanHoldF = SecondCdLdF = false;
    ClearPlanRec(5);
    NTLdSuitNote = 0;
    Zero(SideSuitMemo);
    PlanLeadF = false;
    LongHonourSuit = 0;
    Zero(AQTenaces);
    ClearLeadCdRanks();
    ClearAceSuitMarks();
    NoMasterSuit = 0;
    if (!DevSuitFound) DevSuit = 0;
    ClearSideSuitNote();
    DiscardSuit = 0;
    ClearLongSuitMarkedFlags();
    Zero(ShortSuitMarks);
    ClearDefenceSuitSlots();
    Zero(Ruffed);
    Zero(ShowedOut);
    ClearSignalCards();
    ClearPlayedCards();
    ClearCurrentTrick();
    PenaltyCard.Rank = PenaltyCard.Suit = 0;
    Zero(LongSuitMarksNS);
    Zero(LongSuitMarksEW);
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    Zero(PlayCounts);
    SameDealerF = true;  // the next deal keeps the dealer
    NewDealF = true;
    Zero(PickedCd);
    TargetOpponent = 'b';
    LongGoodSuit = 0;
}

} // namespace kestrix
