// The computer's lead at tricks 2 to 13: the leader's facts are gathered,
// the decision is routed by contract and role, and the closing step plays a
// card on every road.
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/played_cards.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "core/prefs.h"
#include "play/lead_chains/entries.h"
#include "play/defence_leads/entries.h"
#include "play/notrump/entries.h"
#include "play/suit_leads/entries.h"

namespace kestrix {


// A low trump toward partner's trump honours after an overcaller's opening
// lead.
static void LowTrumpTowardPartnerHonours(bool& Decided, const TLeadFacts& f)
{
    const i32 t = f.Trumps;
    const WideChar lvl = Auction.Contract.Level;
    CurSeat = f.Leader;
    if (lvl < '1' || lvl > '4' || TransferDoneF || !f.IsDecl) return;
    if (DummyTrumpLen() != 4 || BidSeatTrumpLen() != 4 || LongestSuitLen() != 5) return;
    if (SideTrumpHonourCount() < 4 || DummyShape.LongSuit != 0) return;
    const SuitSlots& mine = Hands[f.Leader][t];
    const SuitSlots& his = Hands[f.Partner][t];
    if (his[2].Rank < kJack || mine[2].Rank == 0 || mine[2].Rank >= kJack) return;
    const i32 partnerLen = PartnerTrumpCount();
    if (partnerLen < 1 || his[partnerLen].Rank >= mine[1].Rank) return;
    const i32 ls = f.LongestSuit;
    if (ls < 1 || ls > 4 || BidHand[ls][4].Rank != kJack || PlayedCards[ls][1].Rank < kJack) return;
    const i32 weak = ShortWeakSuit;
    if (weak < 1 || weak > 4 || Hands[f.Partner][weak][1].Rank != 0 || Hands[f.Leader][weak][1].Rank == 0 || HasMasterIn(weak))
        return;
    if (!HoldsTopTrump(false)) return;
    const i32 os = OpeningLd.Suit;
    if (os < 1 || os > 4 || Hands[f.Leader][os][1].Rank != 0 || Hands[f.Partner][os][1].Rank == 0) return;
    if (PartnerHoldsMasterIn(os) || OppOvercaller() != OpeningLd.Leader) return;
    Decided = true;
    ChosenSuit = t;
    ChosenCardIdx = BidSeatTrumpLen();
    PlanSuits[0] = t;
    PlanActiveF = true;
    LeadPlan.DeclSuit = os;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = false;
    PlanKeepF = true;
}

// Declarer's and dummy's chains after the first rules: the early suit
// rules may send the lead to the closing rules or resume the cascade at a
// later chain.
static void DeclarerLeadChains(bool& Decided, TLeadFacts& f)
{
    LeadCascadeStart start = LeadCascadeStart::First;
    bool toClosing = false;
    if (!Decided) LeadRulesB(Decided);
    if (!Decided) {
        EarlySuitLeadRules(Decided, f.SkipToClosing, f.OwnPlanResume, f.SkipLongFitResume);
        if (f.SkipToClosing) toClosing = true;
        else if (f.OwnPlanResume) start = LeadCascadeStart::OwnPlan;
        else if (f.SkipLongFitResume) start = LeadCascadeStart::LongFit;
    }
    if (!toClosing && !Decided) DeclarerLeadCascade(Decided, f, start);
}

// At the Advanced level, a partial with a trump long suit and few trumps
// holds the plan while trumps are out.
static bool HoldsPlanOnTrumpLongSuit(bool Decided, const TLeadFacts& f)
{
    WideChar lvl = Auction.Contract.Level;
    return !Decided && Prefs.Advanced && f.CardsPlayed >= 2 && f.CardsPlayed <= 5 && lvl >= '1' && lvl <= '3' &&
           IsTrumpSideLongSuit() && !f.TrumpsGone && SideTrumpLen <= 7 && ShortWeakSuit != 0;
}

// The defenders' rules, or declarer's and dummy's chains and closing rules.
static void SuitContractLeadRules(bool& Decided, TLeadFacts& f, bool leaderIsDummy)
{
    ClearSuitLedMarks();
    if (!leaderIsDummy && !f.IsDecl) {
        DefenderLeadRules(Decided);
        return;
    }
    CurSuit = f.LedSuit;
    LeadRulesA(Decided);
    if (HoldsPlanOnTrumpLongSuit(Decided, f)) PlanHoldF = true;
    else DeclarerLeadChains(Decided, f);
    if (!Decided) LowTrumpTowardPartnerHonours(Decided, f);
    if (!Decided) LeadRulesC(Decided);
    if (!Decided) LeadRulesLast(Decided);
}

bool ChooseLeadCd(bool* closingChose)
{
    TLeadFacts f;
    PlanRecFlag = false;
    SideFirstBid(f.SideFirst);
    CurSuit = LeadCard.Suit;
    f.LedSuit = CurSuit;
    f.SideNoteSuit = NotedSuitForSide();
    f.Partner = PartnerSeat();
    bool leaderIsDummy = false;
    {
        // The leader's seat comes back through SavedSeat, which the closing
        // step reads too; the bidder cursors come back with the scope.
        CursorScope keep(BidLetter, BidSeat, EvalSeat);
        SavedSeat = CurSeat;
        f.Leader = CurSeat;
        LdToPartnerF = false;
        f.IsDecl = IsDeclarer();
        CountDummySuits();
        f.StrongSuit = 0;
        OppFirstBid(f.OppFirst);
        // Dummy on lead reads declarer's lengths and points.
        leaderIsDummy = BidLetter == DummyLetter;
        if (leaderIsDummy) {
            CountPartnerSuits();
            LoadBidderHCP();
            BidSeat = CurSeat = SavedSeat;
        }
        LongFitSuit = LongestCountedFitSuit();
        f.Trumps = DealState.TrumpSuit;
        CurSeat = SavedSeat;
    }
    bool Decided = false;
    if (!leaderIsDummy) {
        CountBidSeatSuits();
        LoadBidderHCP();
    }
    f.TrumpsGone = TrumpsAllAccounted();
    f.Dummy = DummySeat();
    DrawTrumpsChosenF = false;
    CurSuit = LeadCard.Suit;
    f.CardsPlayed = CardsPlayedByCurSeat();
    DrawTrumpCalls = 0;
    ClearTrickPoints();
    f.LongestSuit = LongestSuit();

    if (!SuitContract) NTLeadDispatch(Decided);
    else SuitContractLeadRules(Decided, f, leaderIsDummy);
    // The closing step plays for the leader, whatever seat the rules left in
    // the cursors.
    SavedSeat = f.Leader;
    CurSeat = f.Leader;
    const bool chosen = FinishLead(Decided, closingChose);
    CurSeat = f.Leader;
    return chosen;
}

} // namespace kestrix
