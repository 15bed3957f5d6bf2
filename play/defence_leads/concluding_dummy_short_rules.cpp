// Switches to the suits where the dummy is short or void (cash before the
// discards, or give partner a ruff), partner's opening-lead suit when
// partner's signals ask for it, a suit only the leader still holds, and the
// leads after a trick won by a trump. Two rules here also weigh a choice
// made earlier in the cascade and may replace it.
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/concluding_lead_frame.h"
#include "play/predicates/attitude_bands.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/dummy_singleton_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_progress_reads.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

using Facts = const ConcludeFacts;

// The trumps are accounted for, or else the suit is unruffed and the dummy follows.
bool GateG(Facts& f) { return f.TrumpsDone || (OppRuffedSuit() != CurSuit && DummyHoldsAtLeast(CurSuit, 1)); }
// Neither follower to the last trick played the card just under its winner.
bool NoFollowerJustUnderWinner()
{
    auto under = [](const TCardRec& c) { return c.Suit == LeadCard.Suit && c.Rank != 0 && c.Rank == LeadCard.Rank - 1; };
    return !under(LastTrick[2]) && !under(LastTrick[4]);
}
// The seat that played a rank of a suit this deal, 0 when not played.
i32 SeatThatPlayed(i32 s, i32 rank)
{
    for (i32 k = 1; k <= 13 && PlayedRankOf(s, k) != 0; ++k)
        if (PlayedCards[s][k].Rank == rank) return PlayedCards[s][k].Seat;
    return 0;
}

// A slam against the dummy's bare small trump and long suit: switch low to
// a suit the dummy heads with the ace, keeping the ruff for later.
bool LowUnderDummyAceInSlam(bool& Done, Facts& f)
{
    const i32 t = f.Trumps, dl = DummyLongSuit();
    if (f.Played < 1 || f.Played > 2 || !DummyHoldsExactly(t, 1) || DummyRank(t, 1) >= kTen || !ContractLevelIs('6') ||
        !IsSuit(dl) || dl == t || !DummyHoldsAtLeast(dl, 6) || DummyRank(dl, 3) != kQueen)
        return false;
    const i32 x = SuitNamedBy(FindDoubletonNowSingleton);
    if (x == 0 || DummyHoldsAtLeast(x, 2)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && s != x && s != dl && OwnHoldsAtLeast(s, 1) && DummyRank(s, 1) == kAce) return DecideLowestOf(s, Done);
    return false;
}

// Late in partner's suit, the leader's master and long trumps with an
// opponent out: lead low in it to force declarer.
bool LowInPartnerSuitToForce(bool& Done, Facts& f)
{
    const i32 sl = f.StartLong, t = f.Trumps;
    if (f.Played < 6 || !PartnerLedFirst() || sl != OpeningLd.Suit || !IsSuit(sl) || sl == t || sl == f.Avoided ||
        !PlayedAtLeast(sl, 7) || !HasMasterIn(sl) || DealtCountOf(t) < 4 || !OwnHoldsAtLeast(t, 1) ||
        !OwnHoldsAtLeast(sl, 2) || !PlayedAtLeast(t, 11) || !BelowSixLevel() || f.TrumpsDone || !OppOutOfSuitOf(sl))
        return false;
    return DecideLowestOf(sl, Done);
}

// Late, with a singleton left from a doubleton: cash the top of the
// dummy's weak suit first and plan it.
bool TopOfDummyWeakBeforeRuff(bool& Done, Facts& f)
{
    if (f.Played < 5 || !PlayedAtLeast(f.Trumps, 1) || CurSuit == f.Avoided || CurSuit == AvoidSuit) return false;
    const i32 x = SuitNamedBy(FindDoubletonNowSingleton);
    if (x == 0 || x == f.Avoided || x == AvoidSuit || CurSuit != f.DummyWeak || !IsSuit(CurSuit) ||
        DealtCountOf(CurSuit) > 4 || DummyStartSuitLenOf(CurSuit) > 3 || OppOutOfCurSuit() || PartnerShowedOutOfTrumps() ||
        FindSuitToCash(CurSuit) != 0)
        return false;
    ChosenSuit = f.DummyWeak;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[1] = f.DummyWeak;
    return true;
}

// Trumps held and a doubleton now a singleton: lead it for a ruff.
bool SingletonLeftFromDoubleton(bool& Done, Facts& f)
{
    if (!OwnHoldsAtLeast(f.Trumps, 1)) return false;
    const i32 x = SuitNamedBy(FindDoubletonNowSingleton);
    if (x == 0 || x == f.Avoided || x == AvoidSuit) return false;
    ChosenSuit = x;
    return DecideHeldTop(Done);
}

// Twelve cards of the suit gone and the leader holds the last: cash it.
bool CashLastCardOfSuit(bool& Done, Facts& f)
{
    const bool dummyFollowsOrCannotRuff =
        DummyHoldsAtLeast(CurSuit, 1) || (IsSuit(CurSuit) && !DummyHoldsAtLeast(f.Trumps, 1));
    if (f.Played > 4 || !dummyFollowsOrCannotRuff || !PlayedAtLeast(CurSuit, 12) || !CurSuitHeld() || PartnerShowedOutOfTrumps())
        return false;
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

// Trick 2 on declarer's right: low from Q-x under the dummy's A-J.
bool LowFromQueenSecondUnderDummyAJ(bool& Done, Facts& f)
{
    if (!f.Trick(2) || !SeatIsDeclRho() || !FindQueenSecondVsDummyAJ()) return false;
    return DecideLowestCard(Done);
}

// Late, trumps gone from both the dummy and the leader: go on in the
// opening suit under the dummy's honour while partner follows.
bool OpeningSuitWhenTrumpsOut(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit, t = f.Trumps;
    if (f.Played < 6 || f.Played > 10 || f.TrumpsDone || AvoidSuit == os || !LedFirst() || OpeningLd.Rank >= kQueen ||
        DummyHoldsAtLeast(t, 1) || OwnHoldsAtLeast(t, 1) || DummyRank(os, 1) < kQueen || !OwnHoldsAtLeast(os, 1) ||
        !PlayedAtLeast(t, 8) || !PlayedAtLeast(os, 8) || os == t || DummyStartTrumpLen() != 2)
        return false;
    CurSuit = os;
    if (!PartnerOutOfCurSuit() && LowOrTopInCurSuit(Done)) return true;
    CurSuit = f.LastWin;
    return false;
}

// The ace won, partner's queen under it, the king left in the dummy's
// short suit: go on in it.
bool OnAfterAceAndPartnerQueen(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played >= 4 || !IsSuit(s) || s == f.Trumps || s == AvoidSuit || s == f.Avoided || s == OpeningLd.Suit ||
        LastTrick[1].Seat != CurSeat || LastTrick[1].Suit != s || LastTrick[1].Rank != kAce || DealtRankOf(s, 2) != kKing ||
        PlayedRankOf(s, 2) != kQueen || SeatThatPlayed(s, kQueen) != f.Partner || s != DummyShortestSuit() ||
        !DummyHoldsAtLeast(s, 1) || DummyRank(s, 1) >= kJack || IsAuctionSuit(s))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The master against the dummy's singleton: cash it. CurSuit stays on the
// dummy's singleton suit when the rule does not lead.
bool MasterAgainstDummySingleton(bool& Done, Facts& f)
{
    if (f.Played >= 5 || !FindSuitDummySingleton()) return false;
    if (CurSuit == f.Trumps || CurSuit == AvoidSuit || CurSuit == f.Avoided || OppOutOfCurSuit() || !HasMasterCard()) return false;
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

// Not on declarer's right: force the dummy to ruff.
bool ForceDummyToRuff(bool& Done, Facts&)
{
    if (SeatIsDeclRho() || !ForceDummyRuffSuit()) return false;
    return DecideLowestCard(Done);
}

// Early: low from an honour-fourth with the two.
bool LowFromHonourFourWithDeuce(bool& Done, Facts& f)
{
    if (f.Played >= 4 || !FindHonourFourWithDeuceSuit()) return false;
    return DecideLowestCard(Done);
}

constexpr RuleFn<Facts> kDummyShortRules[] = {
    LowUnderDummyAceInSlam,     LowInPartnerSuitToForce,       TopOfDummyWeakBeforeRuff,
    SingletonLeftFromDoubleton, CashLastCardOfSuit,            LowFromQueenSecondUnderDummyAJ,
    OpeningSuitWhenTrumpsOut,   OnAfterAceAndPartnerQueen,
};

constexpr RuleFn<Facts> kDummySingletonRules[] = {
    MasterAgainstDummySingleton, ForceDummyToRuff, LowFromHonourFourWithDeuce,
};

// Weighed after a decision too: trick 2 after the leader's king and
// partner's encouragement, Q-x left over the dummy's length and good
// trumps: cash the queen, partner to take over the suit.
bool QueenAfterKingEncouraged(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit, t = f.Trumps;
    if (!f.Trick(2) || !SuitContract || f.LastWin == t || !LedFirst() || OpeningLd.Rank != kKing ||
        !AttitudeCardEncourages(LastTrick[3].Rank) || !OwnHoldsExactly(os, 2) || OwnRank(os, 1) != kQueen ||
        OwnRank(t, 1) < kTen || OwnRank(t, 1) <= DummyRank(t, 1) || !OwnHoldsAtLeast(t, 3) || !DummyHoldsAtLeast(os, 2) ||
        os == DummyLongSuit())
        return false;
    ChosenSuit = f.LastWin;
    if (!DecideHeldTop(Done)) return false;
    PlanSuits[1] = f.LastWin;
    LeadPlan.DefSuit = f.LastWin;
    LeadPlan.DefSeat = f.Partner;
    return true;
}

// Trick 3 after partner's ace lead, their suit agreed and the opening suit
// held off: the leader's noted suit, the top when a master is there.
bool NotedSuitAfterPartnerAce(bool& Done, Facts& f)
{
    const i32 n = OwnSuitSlot();
    if (!f.Trick(3) || !PartnerLedFirst() || OpeningLd.Rank != kAce || !NoFollowerJustUnderWinner() ||
        OppAgreedSuit() == 'b' || !IsSuit(n) || OpeningLd.Suit != AvoidSuit || (DummyHasTrumps() && !DummyHoldsAtLeast(n, 1)))
        return false;
    ChosenSuit = n;
    if (!OwnHoldsAtLeast(n, 1)) return false;
    if (DummyTopIsMasterInSuit(n) || HasMasterIn(n)) return DecideHeldTop(Done);
    return DecideLowestCard(Done);
}

// ---- partner's opening-lead group ----

// The dummy's second singleton where partner encouraged: lead low there.
bool LowInSecondDummySingleton(bool& Done, Facts& f)
{
    const i32 s = SuitNamedBy(FindSecondDummySingleton);
    if (s == 0 || !FirstCardEncouraged(f.Partner, s)) return false;
    return DecideLowestOf(s, Done);
}

// The dummy's master in partner's suit with a suit where the leader is over
// the dummy's top: lead partner's suit from the top.
bool TopOfPartnerSuitUnderDummyMaster(bool& Done, Facts&)
{
    CurSuit = OpeningLd.Suit;
    if (!DummyHasMasterCard()) return false;
    const i32 x = SuitNamedBy(FindSuitTopOverDummyTop);
    if (x == 0 || (DummyRank(x, 1) >= kQueen && OwnRank(x, 1) == kAce && x == DummyLongSuit())) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// Advanced play: partner's suit run out under the dummy's master and the
// last trick's suit live in both hands: go on low in that suit.
bool LowInLastSuitAfterPartnerSuitRunOut(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit, lw = f.LastWin;
    if (!Prefs.Advanced || !BelowSixLevel() || !DummyTopIsMasterInSuit(os) || lw == os || DummyCanRuffSuit(os) ||
        !PartnerLedFirst() || !PlayedAtLeast(os, 8) || OwnHoldsAtLeast(os, 2) || !OwnHoldsAtLeast(lw, 1) ||
        !DummyHoldsAtLeast(lw, 1) || PlayedAtLeast(lw, 8) || DummyTopIsMasterInSuit(lw) || OppOutOfSuitOf(lw))
        return false;
    return DecideLowestOf(lw, Done);
}

// The defence won the last trick elsewhere and the dummy cannot ruff
// partner's suit: lead it again.
bool BackToPartnerSuit(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!DummyTopIsMasterInSuit(os) || f.LastWin == os || (LeadCard.Seat != CurSeat && LeadCard.Seat != f.Partner) ||
        DummyCanRuffSuit(os))
        return false;
    CurSuit = os;
    return LowOrTopInCurSuit(Done);
}

// A-x under the dummy's king, a bare small trump against the dummy's three
// and a strong suit the dummy is void in: lead the trump. CurSuit stays on
// the dummy's void suit.
bool BareTrumpWithDummyVoidSuit(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit, t = f.Trumps;
    if (OpeningLd.Rank == kAce || OwnRank(os, 1) != kAce || DummyRank(os, 1) != kKing || !OwnHoldsExactly(t, 1) ||
        OwnRank(t, 1) >= kTen || !DummyHoldsAtLeast(t, 3) || !FindSuitCountedHandVoid() || OwnRankInCurSuit(1) < kJack ||
        !OwnHoldsAtLeast(CurSuit, 4))
        return false;
    ChosenSuit = t;
    return DecideHeldTop(Done);
}

constexpr RuleFn<Facts> kPartnerSuitSwitches[] = {
    TopOfPartnerSuitUnderDummyMaster, LowInLastSuitAfterPartnerSuitRunOut, BackToPartnerSuit, BareTrumpWithDummyVoidSuit,
};

// Go on in partner's suit while it is live and the dummy follows.
bool OnInPartnerSuit(bool& Done, Facts& f)
{
    if (CurSuit == AvoidSuit || CurSuit == f.Avoided || OpeningLd.Rank == kAce || !IsSuit(CurSuit)) return false;
    if (!f.TrumpsDone && (OppOutOfCurSuit() || !DummyHoldsAtLeast(CurSuit, 1))) return false;
    return LowOrTopInCurSuit(Done);
}

// Weighed after a decision too: the dummy void here, its long suit with
// the jack third under the leader's ace: lead the top here.
void TopWhereDummyVoidOverItsLongSuit(Facts& f, bool& Done)
{
    const i32 dl = DummyLongSuit();
    if (IsSuit(CurSuit) && !DummyHoldsAtLeast(CurSuit, 1) && IsSuit(dl) && DummyRank(dl, 3) == kJack && OwnRank(dl, 1) == kAce &&
        OwnRankInCurSuit(1) >= kJack) {
        ChosenSuit = CurSuit;
        DecideHeldTop(Done);
        return;
    }
    if (!Done) CurSuit = f.LastWin;
}

void PartnerOpeningLeadGroup(Facts& f, bool& Done)
{
    if (f.Played > 4 || !PartnerLedFirst() || OpeningLd.Rank < kTen || !NoFollowerJustUnderWinner()) return;
    if (!Done) {
        if (LowInSecondDummySingleton(Done, f)) return;
        if (!FirstThatFires(kPartnerSuitSwitches, Done, f)) {
            CurSuit = OpeningLd.Suit;
            if (OnInPartnerSuit(Done, f)) return;
        }
    }
    TopWhereDummyVoidOverItsLongSuit(f, Done);
}

// ---- after a trick won by a trump ----

// Trick 3 after partner's lead, the leader's low opening suit held off
// under the dummy's honour: a trump.
bool TrumpBackAfterPartnerLed(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit;
    if (!f.Trick(3) || LastTrick[1].Seat != f.Partner || IsGameReached() || !LedFirst() || OpeningLd.Rank > kSix ||
        os != f.Avoided || DummyRank(os, 1) < kKing)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The ace of the dummy's long suit on declarer's right, partner's suit
// elsewhere: cash it and plan the suit.
bool AceOfDummyLongSuitOnRight(bool& Done, Facts& f)
{
    const i32 pb = PartnerBidSuit();
    if (f.TrumpsDone || !NothingPlayedInSuit(CurSuit) || !OwnHoldsAtLeast(CurSuit, 2) || OwnRankInCurSuit(1) != kAce ||
        !SeatIsDeclRho() || !IsSuit(pb) || pb == CurSuit)
        return false;
    if (!DecideOwnTopOfCurSuit(Done)) return false;
    RecordDefenderPlan(CurSuit, true);
    return true;
}

// K-x over the dummy's long suit on declarer's right with a balanced
// count of points: lead the king and plan the suit.
bool KingOverDummyLongSuitOnRight(bool& Done, Facts&)
{
    const i32 sum = HCP + DummyShape.HCP + 12;
    if (OwnHoldsAtLeast(CurSuit, 3) || OwnRankInCurSuit(1) != kKing || !OwnHoldsAtLeast(TrumpSuitNow(), 1) ||
        !NothingPlayedInSuit(CurSuit) || OwnRankInCurSuit(1) <= DummyRank(CurSuit, 1) || (sum != 35 && sum != 36) ||
        !SeatIsDeclRho())
        return false;
    if (!DecideOwnTopOfCurSuit(Done)) return false;
    RecordDefenderPlan(CurSuit, true);
    return true;
}

// The group's answer when a rule ends it: whether it decided, and whether
// the rest of the group is skipped.
enum class GroupEnd { GoOn, Ends };

GroupEnd CashBeforeDummyLongSuitRuns(Facts& f, bool& Done)
{
    const i32 cur = CurSuit;
    if (f.Played >= 5 || !OwnHoldsAtLeast(cur, 3) || OwnRankInCurSuit(1) != kAce || DummyHoldsAtLeast(f.Trumps, 1) ||
        !DummyHoldsAtLeast(cur, 6) || DummyRank(cur, 2) != kQueen)
        return GroupEnd::GoOn;
    const i32 s = FindSuitToCash(cur);
    if (!IsSuit(s) || OwnRank(s, 1) != DummyRank(s, 1) + 1) return GroupEnd::GoOn;
    CurSuit = s;
    LowOrTopInCurSuit(Done);
    return GroupEnd::Ends;
}

// Over the dummy's top on declarer's right: lead low through.
bool LowThroughOnRight(bool& Done, Facts& f)
{
    if (CurSuit == f.Avoided || OwnRankInCurSuit(1) <= DummyRank(CurSuit, 1) || !SeatIsDeclRho()) return false;
    return LowestOfCurSuit(Done);
}

// An untouched honour holding over the dummy on its left: leave it for
// partner to lead through; nothing is led.
bool HonourOverDummyOnLeft(Facts& f)
{
    return NothingPlayedInSuit(CurSuit) && OwnHoldsAtLeast(CurSuit, 2) && OwnRankInCurSuit(1) >= kQueen &&
           OwnRankInCurSuit(1) > DummyRank(CurSuit, 1) && !SeatIsDeclRho() && GateG(f);
}

// Partner discouraged the dummy's long suit: the planned suit's top.
bool PlannedSuitAfterDiscouragement(bool& Done, Facts& f)
{
    const i32 p = PlanSuits[1];
    if (!IsSuit(p) || p == CurSuit || !OwnHoldsAtLeast(p, 1) || HasMasterCard() || !FirstCardDiscouraged(f.Partner, CurSuit) ||
        OwnRankInCurSuit(1) <= DummyRank(CurSuit, 1) || SeatIsDeclRho() || !GateG(f))
        return false;
    ChosenSuit = p;
    return DecideHeldTop(Done);
}

// Trick 6: partner won the first two tricks in the opening suit and the
// opponents switched to the dummy's long suit, where the leader was dealt
// five: lead low in it. True when the conditions hold (the group ends).
bool LowInDummyLongSuitAfterSwitch(bool& Done, Facts& f)
{
    const i32 os = OpeningLd.Suit, x = AllTricks.Tricks[3][1].Suit;
    const i32 w3 = AllTricks.Winner[3];
    if (!f.Trick(6) || !PartnerLedFirst() || !ContractLevelBelow('4') || HCP >= 3 || AllTricks.Winner[1] != f.Partner ||
        AllTricks.Winner[2] != f.Partner || w3 == f.Partner || w3 == CurSeat || AllTricks.Tricks[2][1].Suit != os ||
        AllTricks.Tricks[5][1].Suit != os || !IsSuit(x) || x == os || os == f.Trumps || x != DummyLongSuit() ||
        DealtCountOf(x) < 5 || DealtCountOf(f.Trumps) < 2 || DealtCountOf(f.Trumps) > 3)
        return false;
    return DecideLowestOf(x, Done);
}

void AfterTrumpWinGroup(Facts& f, bool& Done)
{
    if (CurSuit != f.Trumps || !IsSuit(f.Trumps)) return;
    if (TrumpBackAfterPartnerLed(Done, f)) return;
    CurSuit = CountedHandLongestSuit();
    if (!IsSuit(CurSuit)) {
        CurSuit = f.LastWin;
        return;
    }
    if (CurSuit != f.Trumps) {
        if (AceOfDummyLongSuitOnRight(Done, f) || KingOverDummyLongSuitOnRight(Done, f)) return;
        if (CashBeforeDummyLongSuitRuns(f, Done) == GroupEnd::Ends) return;
        if (LowThroughOnRight(Done, f)) return;
        if (HonourOverDummyOnLeft(f)) {
            CurSuit = f.LastWin;
            return;
        }
        if (PlannedSuitAfterDiscouragement(Done, f)) return;
    }
    // Trick 6's rule ends the group whatever it leads.
    if (LowInDummyLongSuitAfterSwitch(Done, f)) return;
    CurSuit = f.LastWin;
}

} // namespace

void ConcludeDummyShortRules(const ConcludeFacts& f, bool& Done)
{
    if (!Done) FirstThatFires(kDummyShortRules, Done, f);
    // CurSuit may stay on the dummy's singleton suit from here; it is put
    // back only when none of these rules acts.
    bool acted = false;
    if (!Done) acted = FirstThatFires(kDummySingletonRules, Done, f);
    // Weighed whatever was decided before.
    acted = QueenAfterKingEncouraged(Done, f) || acted;
    if (!acted && !Done) CurSuit = f.LastWin;

    if (!Done && NotedSuitAfterPartnerAce(Done, f)) return;
    PartnerOpeningLeadGroup(f, Done);
    if (Done) return;

    if (f.TrumpsDone && FindExclusiveSuit()) {
        Done = true;
        return;
    }
    CurSuit = f.LastWin;

    if (AnySeatPlayedEight() && OppLedSuitStillHeld() != 0) return;
    AfterTrumpWinGroup(f, Done);
}

} // namespace kestrix
