// The close of the third group of the defender's lead: the dummy is void in
// CurSuit and still holds trumps, so going on there lets it ruff. Keep a
// planned suit going, lead a trump, lead a singleton for a ruff, return
// partner's suit, or, when nothing fits, mark CurSuit as one to avoid. A
// rule that ends the group answers true once its conditions hold, found
// card or not; the others only when they found their card.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/find_unbid_suit_except.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The leader's lowest trump (slot of its present trump count) and the
// dummy's (slot of its counted trump length); 0 with none.
i32 OwnLowestTrump(const Facts& f) { const i32 n = BidSeatTrumpLen(); return n > 0 ? OwnRank(f.Trump, n) : 0; }
i32 DummyLowestTrump(const Facts& f) { const i32 n = DummyTrumpLen(); return n > 0 ? RankOf(f.Dummy, f.Trump, n) : 0; }
i32 DummyTopTrump(const Facts& f) { return RankOf(f.Dummy, f.Trump, 1); }
i32 OwnTopTrump(const Facts& f) { return OwnRank(f.Trump, 1); }
// Cards played in CurSuit plus the leader's present length there.
i32 CurSuitPlayedPlusOwn() { return PlayedCountOf(CurSuit) + BidSeatCurSuitLen(); }
WideChar ContractStrain() { return DealState.FinalContract.Strain; }
// The dummy void in the last trick's side suit, having started with at
// most `most` cards of it.
bool DummyVoidInEntrySuit(const Facts& f, i32 most)
{
    const i32 e = f.EntryCurSuit;
    return IsSuit(e) && e != f.Trump && !DummyHoldsSuit(e) && DummyStartSuitLenOf(e) <= most;
}

// The defenders' planned suit kept going over the dummy's high trumps. Ends.
bool KeepPlannedSuit(bool& Done, Facts& f)
{
    const i32 p = PlanSuits[1];
    if (!DefLdDoneF || !IsSuit(p) || p != CurSuit || !OwnHoldsAtLeast(p, 1) || DummyLowestTrump(f) < kJack ||
        PartnerShowedOutOfTrumps())
        return false;
    CurSuit = p;
    LowOrTopInCurSuit(Done);
    return true;
}

// The defenders' weak two and the opponents wandering from their fit: the
// top of the leader's long suit. Ends.
bool TopOfWeakTwoSuit(bool& Done, Facts& f)
{
    if (!SideOpenedWeakTwo() || OppCallStrain(OppSecondBid) == OppAgreedSuit() || CurSuit != f.LongSuit) return false;
    DecideOwnTopOfCurSuit(Done);
    return true;
}

// Partner's king lead, the leader's four and the suit fully counted, the
// dummy's trumps below the queen: force it.
bool ForceDummyAfterPartnersKing(bool& Done, Facts& f)
{
    if (f.Played != 3 || !PartnerLedFirst() || OpeningLd.Suit != CurSuit || OpeningLd.Rank != kKing ||
        DealtCountOf(CurSuit) < 4 || DummyTopTrump(f) >= kQueen || OwnTopTrump(f) >= kJack ||
        CurSuitPlayedPlusOwn() != 13)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's king lead won by partner, the leader short of trumps: force
// the dummy.
bool ForceDummyAfterOwnKing(bool& Done, Facts& f)
{
    if (OpeningLd.Seat != f.Partner || !LedFirst() || OpeningLd.Suit != CurSuit || OpeningLd.Rank != kKing ||
        !NothingPlayedInSuit(f.Trump) || OwnHeld(f.Trump) > 1 || OwnTopTrump(f) >= kJack ||
        DummyTopTrump(f) >= kQueen || CurSuitPlayedPlusOwn() != 12)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's lead won by partner and the dummy's Stayman major void: a
// trump, the opening suit kept as the marked plan. Ends.
bool TrumpAgainstStaymanVoid(bool& Done, Facts& f)
{
    if (OpeningLd.Seat != f.Partner || !LedFirst() || OpeningLd.Suit != CurSuit || !OwnHoldsAtLeast(CurSuit, 1) ||
        !NothingPlayedInSuit(f.Trump) || HoldsAtLeast(f.Dummy, f.Trump, 5) || OwnTopTrump(f) >= kJack ||
        CurSuitPlayedPlusOwn() != 13 || !VoidMajorVsDummyStaymanSuit())
        return false;
    CurSuit = f.Trump;
    if (LowOrTopInCurSuit(Done)) {
        LeadPlan.DefSuit = OpeningLd.Suit;
        LeadPlan.DefMark = true;
        LeadPlan.DefSeat = CurSeat;
    }
    return true;
}

bool ForceDummyWithTwoAKQSuits(bool& Done, Facts&)
{
    if (!BelowSixLevel() || !DummyTwoAKQSuitsOwnTrumpQueen()) return false;
    return LowOrTopInCurSuit(Done);
}

// The dummy, who opened the bidding, in another strain with two high
// trumps over the leader's J-x-9: force it.
bool ForceDummyOverJackNineTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (!BelowSixLevel() || !PlayedAtLeast(CurSuit, 12) || !OppFirstBidByRHO() || RhoLetter() != DummyLetter ||
        ContractStrain() == f.OppFirst.Strain || DealtCountOf(t) != 3 || DealtRankOf(t, 1) != kJack ||
        DealtRankOf(t, 3) != kNine || !HoldsExactly(f.Dummy, t, 2) || DummyTopTrump(f) < kQueen ||
        RankOf(f.Dummy, t, 2) >= kEight)
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's ace lead, the leader's good trumps over the dummy's and nothing
// to cash: force the dummy.
bool ForceDummyWithGoodTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (!BelowSixLevel() || !PartnerLedFirst() || OpeningLd.Suit != CurSuit || OpeningLd.Rank != kAce || HCP < 7 ||
        DummyShape.HCP < 13 || !OwnHoldsAtLeast(t, 3) || OwnRank(t, 2) < kTen ||
        OwnTopTrump(f) <= RankOf(f.Dummy, t, 2) || DummyTopTrump(f) < kTen || IsSuit(FindSuitToCash(CurSuit)))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's fourth-best lead won by the leader, the suit still going round
// and the leader short of trumps: back to partner's suit. Ends.
bool BackToPartnersFourthBest(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (OpeningLd.Seat != CurSeat || !PartnerLedFirst() || OpeningLd.Rank > kFour || PlayedRankOf(o, 4) != OpeningLd.Rank ||
        !OwnHoldsAtLeast(o, 1) || !DummyHoldsSuit(o) || PlayedAtLeast(o, 5) || OwnHeld(f.Trump) > 2 ||
        !NothingPlayedInSuit(f.Trump) || PartnerShowedOutOfTrumps())
        return false;
    CurSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// The suit nearly gone, the dummy's J-third of trumps and a strong leader
// with one trump at most: force the dummy.
bool ForceDummyStrongShortLeader(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (!BelowSixLevel() || OpeningLd.Suit != CurSuit || !OwnHoldsAtLeast(CurSuit, 1) || !PlayedAtLeast(CurSuit, 12) ||
        !HoldsExactly(f.Dummy, t, 3) || RankOf(f.Dummy, t, 3) != kJack || OwnHeld(t) > 1 || HCP < 13)
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's noted suit, the leader short of trumps and the dummy's below
// the queen: go on.
bool ContinuePartnersNotedSuit(bool& Done, Facts& f)
{
    if (OpeningLd.Suit == CurSuit || CurSuit != f.PartnerNotedSuit || OwnHeld(f.Trump) > 2 ||
        DummyTopTrump(f) >= kQueen)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's own marked plan in CurSuit early on, short weak trumps on
// both sides: go on.
bool ContinueMarkedPlanEarly(bool& Done, Facts& f)
{
    if (!BelowSixLevel() || f.Played >= 3 || OwnHeld(f.Trump) > 1 || OwnTopTrump(f) >= kJack ||
        LeadPlan.DefSeat != CurSeat || LeadPlan.DefSuit != CurSuit || !LeadPlan.DefMark || DummyTopTrump(f) >= kJack)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The marked planned suit far gone, the opponents' auction in a second
// strain with the dummy's short weak trumps: go on with it. Ends.
bool ContinueMarkedPlanAfterTransfer(bool& Done, Facts& f)
{
    const i32 p = PlanSuits[1], t = f.Trump;
    if (f.Played >= 5 || !IsSuit(p) || LeadPlan.DefSuit != p || LeadPlan.DefSeat != CurSeat || !LeadPlan.DefMark ||
        !BelowSixLevel() || DealtRankOf(p, 2) >= kKing || DummyHoldsSuit(p) || DummyTopTrump(f) >= kKing ||
        PlayedRankOf(t, 2) >= kQueen || !PlayedAtLeast(p, 8) || !OwnHoldsAtLeast(p, 1))
        return false;
    const WideChar c = ContractStrain();
    if (c == f.OppFirst.Strain || c != OppCallStrain(OppSecondBid) || c == OppCallStrain(OppFourthBid) ||
        DummyStartSuitLenOf(t) >= 4 || DealtCountOf(t) > 2)
        return false;
    CurSuit = p;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's ace won trick 1 and the switch at trick 2 went elsewhere: back
// to partner's suit for the leader's ruff. Ends.
bool BackToPartnersAceSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played >= 5 || f.TrumpsAccounted || o == CurSuit || !PartnerLedFirst() || OpeningLd.Rank != kAce ||
        OpeningLd.Seat != f.Partner || AllTricks.Tricks[2][1].Suit == o || !DummyHoldsSuit(o) || OppOutOfSuitOf(o) ||
        !OwnHoldsExactly(f.Trump, 1) || !DummyVoidInEntrySuit(f, 2))
        return false;
    CurSuit = o;
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's three-level overcall over the opponents' notrump, vulnerable:
// the lowest card of an unbid suit.
bool UnbidSuitAfterPartnersOvercall(bool& Done, Facts& f)
{
    const WideChar p = PartnerLetter();
    if (!AdvancedLevel() || f.OwnFirst.By != p || SideOvercaller() != p || !IsSuit(AvoidSuit) ||
        AvoidSuit == f.Avoided || PartnerShowedOutOfTrumps() || f.OwnFirst.Level != '3' || f.OppFirst.Strain != 't' ||
        !DefeatsContractWith(1) || !IsSideVul())
        return false;
    const i32 keepChosen = ChosenSuit;
    if (FindUnbidSuitExcept(CurSuit) && DecideLowestCard(Done)) return true;
    ChosenSuit = keepChosen;
    return false;
}

bool ContinueNotedSuitDummyShort(bool& Done, Facts& f)
{
    if (OpeningLd.Suit == CurSuit || !DummyVoidInEntrySuit(f, 2) || !OwnHoldsAtLeast(f.Trump, 1) ||
        OwnTopTrump(f) >= kTen || CurSuit != f.PartnerNotedSuit || OwnHeld(f.Trump) > 1)
        return false;
    return LowOrTopInCurSuit(Done);
}

// An untouched side singleton with low trumps to ruff with: lead it.
bool SingletonForRuff(bool& Done, Facts& f)
{
    if (OpeningLd.Suit == CurSuit || !DummyVoidInEntrySuit(f, 2) || !OwnHoldsAtLeast(f.Trump, 2) ||
        OwnLowestTrump(f) >= kTen)
        return false;
    const i32 keepChosen = ChosenSuit;
    if (FindSideSingleton() && SuitUntouched(ChosenSuit) && DecideLowestCard(Done)) return true;
    ChosenSuit = keepChosen;
    return false;
}

// A low trump. Ends.
bool LowTrump(bool& Done, Facts& f)
{
    if (OpeningLd.Suit == CurSuit || !DummyVoidInEntrySuit(f, 2) || !OwnHoldsAtLeast(f.Trump, 1) ||
        OwnLowestTrump(f) >= kTen)
        return false;
    CurSuit = f.Trump;
    LowOrTopInCurSuit(Done);
    return true;
}

bool ContinueAfterPartnersAce(bool& Done, Facts& f) { return ContinueOpeningSuitAfterPartnersAce(Done, f); }

// The suit nearly gone below game with nothing to cash: go on.
bool ContinueBelowGame(bool& Done, Facts& f)
{
    if (!PlayedAtLeast(CurSuit, 12) || DealtCountOf(f.Trump) > 3 || !OwnHoldsAtLeast(CurSuit, 1) ||
        !NothingPlayedInSuit(f.Trump) || IsGameReached() || IsSuit(FindSuitToCash(CurSuit)))
        return false;
    return LowOrTopInCurSuit(Done);
}

constexpr RuleFn<Facts> kDummyVoidRules[] = {
    KeepPlannedSuit,
    TopOfWeakTwoSuit,
    ForceDummyAfterPartnersKing,
    ForceDummyAfterOwnKing,
    TrumpAgainstStaymanVoid,
    ForceDummyWithTwoAKQSuits,
    ForceDummyOverJackNineTrumps,
    ForceDummyWithGoodTrumps,
    BackToPartnersFourthBest,
    ForceDummyStrongShortLeader,
    ContinuePartnersNotedSuit,
    ContinueMarkedPlanEarly,
    ContinueMarkedPlanAfterTransfer,
    BackToPartnersAceSuit,
    UnbidSuitAfterPartnersOvercall,
    ContinueNotedSuitDummyShort,
    SingletonForRuff,
    LowTrump,
    ContinueAfterPartnersAce,
    ContinueBelowGame,
};

} // namespace

void DefenderLeadDummyVoidBlock(DefenderLeadFacts& f, bool& Done)
{
    if (Done || f.Played >= 5 || DummyHoldsSuit(CurSuit) || !DummyHoldsSuit(f.Trump)) return;
    if (FirstThatFires(kDummyVoidRules, Done, f)) return;
    // Only the closing rules' avoided suit: the shared AvoidSuit stays.
    f.Avoided = CurSuit;
}

} // namespace kestrix
