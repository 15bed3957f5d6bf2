// The mid-play cascade's rules for the acting seat's second long suit and
// partner's two suits: the second five-card suit as the side's plan (or the
// reasons to drop it), finesses and leads toward partner's remaining suit,
// hand-overs to the later-lead, in-suit and trump-drawing rules, a long-suit
// plan with the trumps opposite, and the gate in front of the block for the
// opponents' last two trumps.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/mid_lead_frame.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

namespace {

using Fact = const TMidLeadFacts;
using namespace lead_terms;

i32 MyLowest(i32 s) { return Mine(s, OwnHeld(s)); }
// The side's cards of ChosenSuit and the cards of it gone, together.
i32 ChosenSuitSidePlusPlayed() { return SideSuitLenOf(ChosenSuit) + PlayedCountChosen(); }

// The second five-card suit as the plan, and what may drop it or act on it
// at once. Each branch ends the rule; the lead is decided by two of them.
void DropPlanIfSlamOrTrumps(i32 plan, Fact& f, bool& ended)
{
    if (plan == f.Trumps || ContractLevelChar() >= '6') {
        PlanSuits[0] = 0;
        ended = true;
    }
}

// A-Q and more of the plan suit over partner's cards without the king, the
// king not yet seen: the finesse is not ours to take, so no plan.
void DropPlanUnderAceQueen(i32 plan, bool& ended)
{
    if (Mine(plan, 1) != kAce || Mine(plan, 2) != kQueen || !IHold(plan, 3)) return;
    if (!HeHolds(plan, 1) || His(plan, 1) == kKing || PlayedRankOf(plan, 1) == kKing) return;
    PlanSuits[0] = 0;
    ended = true;
}

// Trumps gone and partner down to one suit where it has two top winners over
// the leader's low card: that low card stays chosen (the lead undecided)
// for a later rule to keep or replace.
bool LowCardTowardPartnersWinners(Fact& f)
{
    if (!f.TrumpsKnown || PartnerOnlySuit() <= 0 || !FindPartnerEntry(false)) return false;
    if (FindSuitToCash(ChosenSuit) != 0) return false;
    if (!IHold(ChosenSuit, 1) || MyLowest(ChosenSuit) >= His(ChosenSuit, 1)) return false;
    if (!PartnerHasTwoTopWinnersInChosenSuit() || ChosenSuitSidePlusPlayed() <= 10) return false;
    return ChooseLowestCd();
}

// Trumps still out with the leader's top trump, no entry to partner, and
// partner's two winners in a suit the leader is void in: the top trump, and
// trumps become the plan.
bool TopTrumpToReachPartner(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsKnown || !HoldsTopTrump(false)) return false;
    if (PlayedCountOf(t) + BidSeatTrumpLen() + PartnerTrumpCount() >= 12 || FindPartnerEntry(false)) return false;
    if (!IAmVoid(ChosenSuit) || !PartnerHasTwoTopWinnersInChosenSuit() || ChosenSuitSidePlusPlayed() <= 11) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !HeIsVoid(ChosenSuit)) return false;
    if (Mine(t, BidSeatTrumpLen()) >= His(t, 1) || !Top(t, Done)) return false;
    PlanSuits[0] = t;
    return true;
}

// Eight trumps untouched, not solid, both hands void in a side suit and the
// side dealt the trump ace and king: drawing trumps comes first, no plan.
bool DropPlanForRuffs(i32 plan, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.CardsPlayed < 2 || ContractLevelChar() >= '6' || plan == OpeningLd.Suit || PlayedAtLeast(t, 1)) return false;
    if (SideTrumpLen != 8 || SolidTrumps || !FindVoidSideSuit() || !HeIsVoid(ChosenSuit)) return false;
    if (!SideDealtTopHonours(t, true)) return false;
    PlanSuits[0] = 0;
    return true;
}

// Trumps gone, seven or fewer of them, the leader's master where partner is
// void and nothing else to cash: the master.
bool CashMasterOverPartnersVoid(bool& Done, i32 plan, Fact& f)
{
    if (f.CardsPlayed < 2 || ContractLevelChar() >= '6' || plan == OpeningLd.Suit || !f.TrumpsKnown) return false;
    if (SideTrumpLen > 7 || SolidTrumps || !HasMasterCard() || !HeIsVoid(CurSuit)) return false;
    if (FindSuitToCash(CurSuit) != 0 || ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Declarer with trumps gone and a plan elsewhere: dummy's long strong suit,
// untouched, partner's six or more over the leader's cards, the side strong
// in it and partner without another master: its top card.
bool DummysLongStrongSuit(bool& Done, i32 plan, Fact& f)
{
    const i32 s = f.StrongSuit;
    if (!f.TrumpsKnown || !f.DeclarerF || plan == 0 || plan == s || DummyLongSuit() != s) return false;
    if (PlayedAtLeast(s, 1) || His(s, 1) <= Mine(s, 1) || !IHold(s, 1) || !HeHolds(s, 6)) return false;
    if (CountSideNinesUp(s) < 4 || !PartnerLacksMasterOutside(s, false)) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// The last branch: a plan in the opening lead's suit, or high trumps on both
// sides at the first trick, drops the plan; otherwise the later-lead rules
// take the lead. With trumps gone a plan in the opening lead's suit is not
// dropped: the later-lead rules take it as it stands.
void PlanOrLaterLeads(bool& Done, i32 plan, Fact& f)
{
    const i32 t = f.Trumps;
    const bool openingSuit = plan == OpeningLd.Suit;
    const bool firstTrickTops = f.CardsPlayed == 1 && SideTrumpLen < 9 && !SolidTrumps && Mine(t, 1) >= kKing &&
                                His(t, 1) >= kKing;
    if ((openingSuit || firstTrickTops) && !(openingSuit && f.TrumpsKnown)) {
        PlanSuits[0] = 0;
        return;
    }
    LaterLeadRules(Done);
}

bool SecondSuitPlan(bool& Done, Fact& f)
{
    if (Done || Prefs.Basic != 0 || PlanSuits[0] != 0 || SideTrumpLen >= 9) return false;
    if (TopOfEqualLongSuits() == '0' && TwoSuiterLongSuit() == '0') return false;
    const i32 plan = SuitOfStrainLetter(SecondFiveCardSuit());
    PlanSuits[0] = plan;
    bool ended = false;
    DropPlanIfSlamOrTrumps(plan, f, ended);
    if (!ended) DropPlanUnderAceQueen(plan, ended);
    if (ended || LowCardTowardPartnersWinners(f) || TopTrumpToReachPartner(Done, f)) return true;
    if (DropPlanForRuffs(plan, f) || CashMasterOverPartnersVoid(Done, plan, f) || DummysLongStrongSuit(Done, plan, f))
        return true;
    PlanOrLaterLeads(Done, plan, f);
    return true;
}

// Partner's A-J-10 with the king and queen out: the in-suit rules lead it.
bool TowardPartnersAceJackTen(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !f.TrumpsKnown || !FindPartnerAJTSuit()) return false;
    CurSuit = ChosenSuit;
    LeadCdInSuitRules(Done);
    return true;
}

// Trumps gone, no master of the leader's outside trumps, partner down to
// trumps and one suit: low toward partner's K-Q or K-J (a finesse), or late,
// with the left-hand opponent out, toward partner's sure winner.
bool IntoPartnersOtherSuit(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !f.TrumpsKnown || HasMasterInAnySuit(true)) return false;
    i32 suit = 0;
    if (!PartnerTrumpsAndOneSuit(suit)) return false;
    ChosenSuit = suit;
    if (OppsDefeatWith(1, false)) return false;
    CurSuit = ChosenSuit;
    const i32 s = CurSuit;
    if (!SideHasMasterCard() && His(s, 1) == kKing && (His(s, 2) == kQueen || His(s, 2) == kJack) &&
        ChooseLowestCard(true) != 0) {
        FinesseSuit = CurSuit;
        Done = true;
        return true;
    }
    if (f.CardsPlayed >= 9 && LhoOutOfSuit() && !HasMasterInAnySuit(false) && PartnerTopIsWinner(false) &&
        ChooseLowOrTopCd() != 0) {
        Done = true;
        return true;
    }
    CurSuit = f.PrevWinSuit;
    return false;
}

// In a grand slam with a plan kept, the leader's two suits: leave the entry
// suit for the other when it is the longer together and partner's master
// (or an equal master of the leader's) stands in the other.
void SwitchToOtherSuitInGrand(Fact& f)
{
    i32 a = 0, b = 0;
    if (!PlanKeepF || f.CardsPlayed <= 6 || ContractLevelChar() != '7' || !OppsHoldTrumpCount(1)) return;
    if (!HoldsTopTrump(true) || !FindTwoSuitsHeld(a, b)) return;
    if (ChosenSuit == a || ChosenSuit == b) {
        const i32 other = ChosenSuit == a ? b : a;
        const bool masterThere = PartnerHoldsMasterIn(other) ||
                                 (HasMasterIn(other) && AreRanksEquivalentIn(Mine(other, 1), His(other, 1), other));
        if (CombinedSuitLenOf(ChosenSuit) > CombinedSuitLenOf(other) && masterThere) ChosenSuit = other;
    }
    ChosenCardIdx = OwnHeld(ChosenSuit);
}

// The leader out of trumps, one small trump out that would sink the
// contract: a low card to partner's entry.
bool ToPartnersEntryOneTrumpOut(bool& Done, Fact& f)
{
    if (Done || f.TrumpsKnown || IHold(f.Trumps, 1) || OppsHoldTopTrump() || !OppsDefeatWith(1, false)) return false;
    if (!OppsHoldTrumpCount(1) || !FindPartnerEntry(false) || !HasEntrySuitOutside(true) || !ChooseLowestCd())
        return false;
    SwitchToOtherSuitInGrand(f);
    Done = true;
    return true;
}

// Trumps may be led: partner's top trump over the leader's matching trump
// and a ruff for partner with a winner back: trumps become the held plan
// for the later-lead rules.
bool TrumpsTowardPartnersHigherTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done) return false;
    const bool trumpsLong = IsTrumpSideLongSuit();
    if (!(f.TrumpsKnown || IsGameReached() || !trumpsLong || (!SolidTrumpsAKQ() && !SolidTrumps))) return false;
    const i32 slot = PartnerIsTheDummy() ? BidSeatTrumpLen() : DummyTrumpLen();
    if (slot <= 0 || Mine(t, slot) >= His(t, 1) || !PartnerRuffThenWinnerBack()) return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    LaterLeadRules(Done);
    return true;
}

// In the middle tricks, with a side plan and a suit the side was dealt the
// top honours of: that suit is the plan for the later-lead rules. (The
// finder of that suit is FindSuitSideDealtAKQ; these rules know it as
// PlanSuitWithDealtHonours.)
bool PlanDealtHonourSuit(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed < 5 || f.CardsPlayed > 9 || f.TrumpsKnown) return false;
    if (PlanSuits[0] == 0 || PlanSuits[0] == f.Trumps || DevSuit == 0 || IsTrumpSideLongSuit()) return false;
    if (!OppsHoldTopTrump() || SolidTrumpsAKQ() || !FindSuitSideDealtAKQ()) return false;
    LaterLeadRules(Done);
    return true;
}

// The leader won the last trick with a trump, an opponent is out of trumps
// but not the left-hand one: the in-suit rules go on in trumps.
bool TrumpsAfterTrumpTrick(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || CurSuit != t || f.TrumpsKnown) return false;
    if (!WinnerMemo.Flag || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != t) return false;
    if (LhoOutOfSuitOf(t) || !OppOutOfSuitOf(t) || !IsTrumpSideLongSuit()) return false;
    LeadCdInSuitRules(Done);
    return true;
}

// Trumps gone, the leader out of them with a master in a suit partner can
// ruff, partner down to trumps and one suit: the top card of the suit that
// won the last trick.
bool MasterForPartnersRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !f.TrumpsKnown || CurSuit == t || !HeIsVoid(CurSuit) || IHold(t, 1) || !HasMasterCard()) return false;
    i32 suit = 0;
    if (!PartnerTrumpsAndOneSuit(suit)) return false;
    ChosenSuit = suit;
    if (ChooseTopCard(false) == 0) return false;
    Done = true;
    return true;
}

// Partner's jack fourth in trumps, seven or fewer of them marked long: a
// ruffing plan in trumps for the trump-drawing rules.
bool DrawTrumpsWithPartnersJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.TrumpsKnown || His(t, 4) != kJack || !IHold(t, 1) || !IsTrumpSideLongSuit() || SideTrumpLen >= 8)
        return false;
    PlanHoldF = true;
    PlanSuits[0] = t;
    PlanActiveF = true;
    RuffPlanF = true;
    DrawTrumpRules(Done);
    return true;
}

// The leader down to trumps and its long suit, dealt good cards there, with
// partner void in it but holding lower trumps and no other master: the long
// suit becomes the plan and its top card goes.
bool LongSuitWithTrumpsOpposite(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.TrumpsKnown || (IsGameReached() && ContractLevelChar() >= '6')) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !IsTrumpSideLongSuit()) return false;
    const i32 s = ChosenSuit;
    if (LongestSuitLen() <= 5 || LongestSuit() != s || DealtRankOf(s, 4) < kTen || PlayedAtLeast(s, 5)) return false;
    if (!HeIsVoid(s) || !HeHolds(t, 1) || His(t, PartnerTrumpCount()) >= Mine(t, 1) || OppTopTrumpJackPlus())
        return false;
    if (!PartnerLacksMasterOutside(t, false)) return false;
    PlanHoldF = false;
    PlanSuits[0] = s;
    PlanActiveF = true;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// Whether the block for the opponents' last two trumps and the revising
// rules after it are passed over, straight to the closing rules.
bool SkipTrumpControlBlock(bool Done, Fact& f)
{
    if (Done) return true;
    if (f.TrumpsKnown) return false;
    const bool game = IsGameReached();
    if (ContractLevelChar() < '6' && game) return false;
    return game || (IsTrumpSideLongSuit() && SolidTrumpsAKQ());
}

} // namespace

MidStep MidSecondLongSuitRules(bool& Done, Fact& f)
{
    static constexpr RuleFn<Fact> kRules[] = {
        SecondSuitPlan,         TowardPartnersAceJackTen,   IntoPartnersOtherSuit,  ToPartnersEntryOneTrumpOut,
        TrumpsTowardPartnersHigherTrump, PlanDealtHonourSuit, TrumpsAfterTrumpTrick, MasterForPartnersRuff,
        DrawTrumpsWithPartnersJack, LongSuitWithTrumpsOpposite,
    };
    // Each rule runs while nothing is decided; one that hands over and
    // comes back undecided lets the next rules try.
    for (RuleFn<Fact> rule : kRules)
        if (!Done) rule(Done, f);
    return SkipTrumpControlBlock(Done, f) ? MidStep::ToClosing : MidStep::Next;
}

} // namespace kestrix
