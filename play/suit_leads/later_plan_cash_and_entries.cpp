// The plan-suit branch's third stretch, one decision tree: cash a master
// suit once neither hand holds the plan suit any more; low from K-x toward
// partner's J-x-x as a defender or the dummy; a low trump toward partner's
// A-10 of trumps; a trump finesse, or the leads that set one up or give up
// the plan; a low lead toward partner's entry late in the play; and, with
// two or more cards of the plan suit opposite partner's, the hand-over to
// the two-card plan-suit rules.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/both_void_live_suit.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

bool PartnerVoidLeaderHolds(i32 p) { return IsSuit(p) && HeIsVoid(p) && IHold(p, 1); }
bool LeaderHoldsAtLeast(i32 s, i32 n) { return IsSuit(s) && IHold(s, n); }

bool WinnerMemoIs(i32 seat, i32 suit) { return WinnerMemo.Seat == seat && WinnerMemo.Suit == suit; }

// ---- Cashing once the plan suit has gone ----

// Partner's singleton under the leader's two touching tops, a top honour
// still out: low from the leader's equals toward the cashing suit.
bool LowFromEqualsOverPartnersSingleton(bool& Done)
{
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || PartnerHeldCount(c) > 1 || His(c, 1) >= Mine(c, 1) || Mine(c, 2) >= His(c, 1)) return false;
    if (!IsOneOfTopFiveOut(c) || !AreRanksEquivalentIn(Mine(c, 1), Mine(c, 2), c) || FindSuitToCash(c) == 0) return false;
    return DecideLowestCard(Done);
}

// Low from x-7/8-x toward partner's A-Q-x, the king and jack still out.
bool LowTowardPartnersAceQueen(bool& Done)
{
    const i32 c = ChosenSuit;
    if (!IsSuit(c) || (Mine(c, 2) != kSeven && Mine(c, 2) != kEight) || !IHold(c, 3)) return false;
    if (His(c, 1) != kAce || His(c, 2) != kQueen || His(c, 3) < kSeven) return false;
    if (RankAccountedForInChosen(kKing) || RankAccountedForInChosen(kJack) || !DecideLowestCard(Done)) return false;
    PlanLeadF = true;
    return true;
}

// Late in the play, the opponents out of trumps and partner out of them
// too, with no other way to partner: trumps become the plan suit and a low
// trump is led.
bool TrumpsBecomeThePlan(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (Level() > '5' || f.TricksPlayed <= 7 || !f.TrumpsAccounted || !LeaderHoldsAtLeast(t, 2) || HeHoldsSuit(t))
        return false;
    if (FindSuitToCash(t) != 0 || HasMasterIn(ChosenSuit) || FindPartnerEntry(false)) return false;
    CurSuit = PlanSuits[0] = t;
    PlanActiveF = true;
    const i32 d = LeadPlan.DeclSuit;
    if (IHoldSuit(d) && !HasMasterIn(d) && !PartnerHasMasterIn(d)) {
        LeadPlan.DeclSuit = t;
        LeadPlan.DeclSeat = CurSeat;
    }
    if (ChooseLowestCard(true) != 0) Done = true;
    return true;
}

// The one hand where the top card of the cashing suit is held back: a
// doubleton jack or better beaten by a card already played, partner void,
// four cards gone, no plan and no master on the side.
bool HoldBackDoubletonHonour()
{
    const i32 c = CurSuit;
    if (LeadPlan.DeclSuit != 0 || PlanSuits[0] != 0 || !IsSuit(c)) return false;
    if (!OwnHoldsExactly(c, 2) || Mine(c, 1) < kJack || !HeIsVoid(c)) return false;
    return PlayedRankOf(c, 1) > Mine(c, 1) && PlayedCountOf(c) >= 4 && !SideHasMasterCard();
}

// Taken when notrump or the trumps are drawn, a cashing suit is found and
// neither hand holds the plan suit; ends the routine at once when the
// cashing suit is trumps.
bool CashAfterThePlanSuit(bool& Done, F& f, i32 p, LaterStep& step)
{
    if (SuitContract && !f.TrumpsAccounted) return false;
    if (!ChooseCashingSuit(false) || HeHoldsSuit(p) || IHoldSuit(p)) return false;
    if (IsSuit(p) && p != ChosenSuit && HasMasterCard()) ChosenSuit = p;
    if (SuitContract && ChosenSuit == f.TrumpSuit && f.TrumpsAccounted) {
        PlanHoldF = false;
        step = LaterStep::EndNow;
        return true;
    }
    if (LowFromEqualsOverPartnersSingleton(Done) || LowTowardPartnersAceQueen(Done) || TrumpsBecomeThePlan(Done, f))
        return true;
    // The cashing suit may have been replaced by the plan suit, which the
    // leader no longer holds: no card is named from an empty slot.
    if (!HoldBackDoubletonHonour()) DecideHeldTop(Done);
    return true;
}

// ---- Trump leads and finesses ----

// A low trump toward partner's A-10 when partner has shown a trump winner,
// the right-hand opponent is out of trumps and the ten is still live.
bool TrumpTowardPartnersAceTen(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (!SuitContract || f.TrumpsAccounted || OppOutOfCurSuit() || !PartnerVoidLeaderHolds(p) || HasMasterCard())
        return false;
    if (!HeHoldsSuit(t) || !WinnerMemoIs(f.Partner, t) || !WinnerMemo.Flag) return false;
    if (His(t, 1) != kAce || His(t, 2) != kTen || SideDealtTopHonours(t, true) || PlayedRankOf(t, 2) > kTen) return false;
    if (!RhoOutOfTrumps()) return false;
    CurSuit = PlanSuits[0] = t;
    if (ChooseLowestCard(true) != 0) Done = true;
    return true;
}

// The finesse in trumps against the king (or the one the side has marked):
// the top trump from the jack up, else the lowest.
bool TrumpFinesse(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (CurSuit == t || !HeIsVoid(CurSuit) || !IHold(t, 1) || HasMasterCard()) return false;
    if (!TrumpFinesseAgainstKing() && !WinnerMemoIs(CurSeat, t)) return false;
    if (FindSuitToCash(CurSuit) != 0) return false;
    ChosenSuit = t;
    if (Mine(t, 1) < kJack)
        ChooseLowestCd();
    else
        ChosenCardIdx = 1;
    Done = true;
    FinesseSuit = t;
    return true;
}

// Partner void in a suit of four or more headed by the ten: its top card
// through the left-hand opponent who bid first, to ruff out the honours.
bool TopThroughTheBidder(bool& Done, F& f)
{
    const i32 c = CurSuit, t = f.TrumpSuit;
    if (Level() > '5' || !IsSuit(c) || c == t || PlanHoldF || f.TrumpsAccounted || !HeIsVoid(c) || !HeHoldsSuit(t))
        return false;
    if (BidHand[c][4].Rank < kTen) return false;
    if (PlayedCountOf(c) >= 5 &&
        (!IsOneTopHonourOut(true, false) || OppOutOfSuitOf(c) || !LastVoidPartnerSingleton() || PartnerTopIsWinner(true)))
        return false;
    if (!OppFirstBidByLHO() || ChooseTopCard(true) == 0) return false;
    Done = true;
    FinesseSuit = c;
    if (PlayedCountOf(c) >= 5) {
        FollowUpLead.Suit = FindPartnerSingleton();
        FollowUpLead.Seat = f.Partner;
    }
    return true;
}

// Solid trumps and partner's one side suit missing an honour: that suit
// becomes the plan suit and the cascade runs again on it.
bool PartnersSuitBecomesThePlan(bool& Done, F& f)
{
    const i32 t = f.TrumpSuit;
    if (f.TrumpsAccounted || !SolidTrumps || SideTrumpHonourCount() <= 3 || !PartnerTrumpsAndOneSuit(f.PartnerSuit))
        return false;
    if (FindSuitToCash(t) != 0 || !LongSuitMissingHonour() || ChosenSuit != f.PartnerSuit) return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LaterLeadRules(Done);
    return true;
}

// At slam level, partner's side suit is the one to cash: the plan is
// dropped and the routine ends at once. Below game level with the
// left-hand opponent's bid suit as the plan, the lowest card of a short
// suit whose ace is out; else low in the plan suit.
void SlamDropOrLowInPlanSuit(bool& Done, F& f, i32 p, LaterStep& step)
{
    const i32 t = f.TrumpSuit;
    if (Level() >= '6' && !f.TrumpsAccounted && SolidTrumps && PartnerTrumpsAndOneSuit(f.PartnerSuit) &&
        FindSuitToCash(t) == f.PartnerSuit && ChosenSuit != f.PartnerSuit && p != f.PartnerSuit) {
        PlanSuits[0] = 0;
        PlanActiveF = false;
        step = LaterStep::EndNow;
        return;
    }
    if (Level() <= '4' && !f.TrumpsAccounted && !SolidTrumps && OppsHoldTrumpCount(1) && OppsHoldTopTrump() &&
        FindUnplayedShortSuitAceOut() && SideOvercaller() != ' ' && OppFirstBidByLHO() && OppFirstBidSuit() == p) {
        const i32 slot = BidSeatChosenSuitLen();
        // The lowest card of the short suit, only from a slot the leader fills.
        if (slot >= 1 && slot <= 13 && Mine(ChosenSuit, slot) != 0) {
            ChosenCardIdx = slot;
            Done = true;
            return;
        }
    }
    CurSuit = p;
    if (ChooseLowestCard(true) != 0) Done = true;
}

// ---- Partner's entries and the leads that keep the plan ----

// Late in the play with partner void in the plan suit: low toward partner's
// entry; the plan is dropped unless it is the leader's own long notrump suit.
bool TowardPartnersEntry(bool& Done, F& f, i32 p)
{
    if (!IsSuit(p) || !HeIsVoid(p) || HasMasterCard() || f.TricksPlayed <= 8 || !FindPartnerEntry(false)) return false;
    CurSuit = ChosenSuit;
    if (SuitContract || LongestSuit() != p || LongestSuitLen() < 5 || !IHold(p, 2)) PlanSuits[0] = 0;
    if (ChooseLowestCard(true) != 0) Done = true;
    return true;
}

// Trumps as the plan with a side suit the opponents are out of: the fourth
// suit, low toward partner's honour there, else cash a long suit.
void LongSuitWithTrumpsAsPlan(bool& Done)
{
    if (FindStrongSideSuit() != 0 && FindLhoVoidSuitNoMaster()) {
        const i32 fourth = FourthSuit();
        if (IsSuit(fourth)) CurSuit = fourth;
    }
    if (!SideHasMasterCard() && PartnerTop(CurSuit, 1) >= kJack && Mine(CurSuit, 1) >= kJack && ChooseLowOrTopCd() != 0)
        Done = true;
    else
        CashLongSuitAndRecord(Done);
    // A card decided in another suit keeps its suit.
    if (!Done || ChosenSuit == CurSuit) ChosenSuit = CurSuit;
}

// Partner void in the plan suit and holding trumps: low or top at slam
// level when one more trick defeats the contract; late, with the suit
// counted and solid trumps, the lowest card.
void KeepThePlanTowardPartnersTrumps(bool& Done, F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (Prefs.Advanced && !f.LeaderOnDefence && !SuitContract && !SideHasMasterCard() && BothVoidLiveSuit()) return;
    if (SuitContract && !f.LeaderOnDefence && !SideHasMasterCard() && TrickMargin > 0 && Level() >= '6' && PlanActiveF &&
        p != t && IsSuit(p) && HeIsVoid(p) && HeHoldsSuit(t) && OppsDefeatWith(1, false) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    if (!SuitContract || SideHasMasterCard() || !PlanActiveF || p == t || !IsSuit(p) || !HeIsVoid(p) || !IHold(p, 2)) return;
    if (PlayedPlusSideLen() != 12 || His(t, 1) < kQueen || Mine(t, 1) < kQueen || SideTrumpLen <= 8 || !SolidTrumps)
        return;
    if (!HeHolds(t, 2)) return;
    const i32 slot = DeclSideTrumpLen();
    const i32 partnerCard = slot >= 1 && slot <= 13 ? His(t, slot) : 0;
    if (partnerCard >= Mine(t, 1) && !HasMasterInAnySuit(true)) return;
    DecideLowestCard(Done);
}

} // namespace

LaterStep LaterPlanCashAndEntries(bool& Done, TLaterLeadFacts& f)
{
    if (Done) return LaterStep::Next;
    const i32 p = PlanSuits[0];
    LaterStep step = LaterStep::Next;
    if (CashAfterThePlanSuit(Done, f, p, step)) return step;
    if (!f.LeaderIsDeclarer && FindKxOppositeJxx() && DecideLowestCard(Done)) return step;
    if (TrumpTowardPartnersAceTen(Done, f, p)) return step;

    const bool advanced = Prefs.Advanced;
    const bool simpleLead = !advanced || !SuitContract || (!f.TrumpsAccounted && OppOutOfCurSuit()) || HeHoldsSuit(p) ||
                            !IHoldSuit(p) || HasMasterCard() || !HeHoldsSuit(f.TrumpSuit);
    if (!simpleLead) {
        // A trump finesse, else the leads that set one up or give up the plan.
        if (TrumpFinesse(Done, f) || TopThroughTheBidder(Done, f) || PartnersSuitBecomesThePlan(Done, f)) return step;
        SlamDropOrLowInPlanSuit(Done, f, p, step);
        return step;
    }
    if (TowardPartnersEntry(Done, f, p)) return step;
    if (!advanced || f.LeaderOnDefence || PartnerKingOrQueenUnderKing() || !LeaderHoldsAtLeast(p, 2) ||
        !HeHoldsSuit(p)) {
        if (advanced && SuitContract && p == f.TrumpSuit && IsSuit(p) && !f.TrumpsAccounted && OppOutOfCurSuit() &&
            !f.MoreTrumpsThanOpps) {
            LongSuitWithTrumpsAsPlan(Done);
            return step;
        }
        KeepThePlanTowardPartnersTrumps(Done, f, p);
        return step;
    }
    // Two or more cards of the plan suit opposite partner's: the two-card
    // plan-suit rules follow.
    f.TwoCardPlanRules = true;
    return step;
}

} // namespace kestrix
