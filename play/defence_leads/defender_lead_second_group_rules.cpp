// The second group of the defender's lead: tried whether or not the first
// group decided, and a rule that fires replaces its choice. Past the first
// rule it deals with one case: the leader still holds the opening suit and
// an opponent has shown out of it, so a further lead would be ruffed. It
// finds another lead (a ruff for partner, a switch on partner's signal, a
// trump, the leader's long suit) or marks the opening suit to be avoided.
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_direction.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The finders below write ChosenSuit when they find; asked only whether
// they find nothing, they leave the choice made so far as it was.
bool NoOtherMasterSuit()
{
    CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
    return !FindAnyMasterSuit(true);
}
bool NoAceSuitToCash()
{
    CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
    return !FindAceSuitToCash(0);
}
bool NoFreshQJTSuit()
{
    CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
    return !FindFreshQJTSuit(false);
}
bool NoSuitToCash() { return !IsSuit(FindSuitToCash(CurSuit)); }

// Partner made the opening lead, and in CurSuit.
bool PartnersLeadInCurSuit() { return PartnerLedFirst() && OpeningLd.Suit == CurSuit; }

// Partner's card to the last trick, of `suit` or (suit 0) a discard.
bool PartnerPlayedLastIn(const Facts& f, i32 suit) { return LastTrick[3].Seat == f.Partner && LastTrick[3].Suit == suit; }
bool PartnerDiscardedLast(const Facts& f)
{
    return LastTrick[3].Seat == f.Partner && LastTrick[3].Suit != LastTrick[1].Suit;
}

// Partner's first card in a suit read as a request: low with standard
// signals, six to jack with reverse ones.
bool PartnerAskedIn(const Facts& f, i32 suit)
{
    if (!IsSuit(suit)) return false;
    const i32 r = FirstPlays[f.Partner][suit][1].Rank;
    return ReverseSignalsOn() ? r >= kSix && r <= kJack : r != 0 && r <= kFive;
}

// The dummy's long suit, not CurSuit nor trumps, five or more headed by a
// jack or better second with the third below the ten.
bool DummyLongSuitToSetUp(const Facts& f)
{
    const i32 l = DummyShape.LongSuit;
    return IsSuit(l) && l != CurSuit && l != f.Trump && HoldsAtLeast(f.Dummy, l, 5) &&
           RankOf(f.Dummy, l, 2) >= kJack && RankOf(f.Dummy, l, 3) < kTen;
}

// The dummy's long suit is neither CurSuit nor trumps (nor a suit at all on a tie).
bool DummyLongSuitIsSide(const Facts& f) { return DummyShape.LongSuit != CurSuit && DummyShape.LongSuit != f.Trump; }

// The master of partner's low lead after both opponents followed: cash it.
bool CashMasterOfPartnersLowLead(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || !PartnerLedFirst() || OpeningLd.Rank > kNine || !HasMasterCard() || LastTrick[2].Suit != s ||
        LastTrick[4].Suit != s || !DefeatsContractWith(1) || !OppOutOfSuitOf(OpeningLd.Suit) || !NoAceSuitToCash())
        return false;
    return DecideHeldSlot(s, 1, Done);
}

// Partner's honour lead and high-low, no trump with the leader: give partner the ruff.
bool RuffForPartnerNoTrumps(bool& Done, Facts& f)
{
    if (f.Played != 2 || DealtCountOf(f.Trump) != 0 || !BelowSixLevel() || RankOf(f.Dummy, f.Trump, 1) >= kTen ||
        !PartnersLeadInCurSuit() || OpeningLd.Rank < kQueen || !SeatWentDownIn(f.Partner, CurSuit) ||
        LastTrick[3].Seat != f.Partner || !NoOtherMasterSuit())
        return false;
    return LowOrTopInCurSuit(Done);
}

// The leader's top honour lead, partner's high-low and a master elsewhere:
// an ace-king switch kept as the plan, the top after the queen fell, or a
// card for partner's ruff. Ends the group in any case.
bool SwitchOrRuffAfterHighLow(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (f.Played != 2 || !ContractLevelBelow('4') || !OwnOpeningSuit() || OpeningLd.Rank < kKing ||
        !SeatWentDownIn(f.Partner, s) || LastTrick[3].Seat != f.Partner || !FindAnyMasterSuit(true))
        return false;
    if (FindAKSuit()) {
        const i32 c = ChosenSuit;
        if (c != t && c != s && HoldsAtLeast(f.Dummy, c, 2) && DefeatsContractWith(3) && OwnRankChecked(t, 1) == kAce) {
            RecordDefenderPlan(c, false);
            AvoidSuit = c;
            DecideHeldSlot(c, 1, Done);
            return true;
        }
    }
    if (PlayedRankOf(s, 3) == kQueen && OwnRank(s, 1) == kJack) {
        DecideHeldSlot(s, 1, Done);
        return true;
    }
    LowOrTopInCurSuit(Done);
    return true;
}

// Partner's lead, the dummy void with three weak trumps: a card for partner to over-ruff.
bool ForceDummysWeakTrumps(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (f.Played != 1 || !PartnerLedFirst() || !DefeatsContractWith(1) || DummyHoldsSuit(s) ||
        !HoldsAtLeast(f.Dummy, t, 3) || RankOf(f.Dummy, t, 2) >= kJack || OwnHoldsAtLeast(t, 2) ||
        OwnRank(s, 1) >= kKing || PlayedRankOf(s, 2) >= kKing || !NothingPlayedInSuit(t))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The queen of trumps over the dummy's jack with every card of the suit
// counted: the top, to promote a trump.
bool PromoteQueenOfTrumps(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (f.Played != 3 || !PartnerLedFirst() || !DefeatsContractWith(1) || RankOf(f.Dummy, t, 1) != kJack ||
        !OwnHoldsAtLeast(t, 2) || OwnRank(t, 1) != kQueen || HCP < 12 || PlayedCountOf(s) + OwnHeld(s) != 13)
        return false;
    return DecideHeldSlot(s, 1, Done);
}

// A high opposing opening and the dummy's long suit under the leader's
// holding: keep the leader's suit going.
bool ContinueVsDummysLongSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit, l = DummyShape.LongSuit;
    if (f.Played != 3 || !OwnOpeningSuit() || f.OppFirst.Level < '3' || f.OppFirst.Level > '7' ||
        !DefeatsContractWith(2) || HoldsAtLeast(f.Dummy, f.Trump, 2) || !IsSuit(FindSuitToCash(OpeningLd.Suit)) ||
        !IsSuit(l) || l == s || !HoldsAtLeast(f.Dummy, l, 6) || RankOf(f.Dummy, l, 2) >= OwnRank(l, 1) ||
        !OwnHoldsAtLeast(l, 2))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The king of trumps behind the dummy's A-Q: cash the master of the leader's suit.
bool CashMasterKingBehindTrumpTenace(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (f.Played != 1 || !OwnOpeningSuit() || HoldsAtLeast(f.Dummy, t, 4) || RankOf(f.Dummy, t, 1) != kAce ||
        RankOf(f.Dummy, t, 2) != kQueen || DummyHoldsSuit(CurSuit) || !OwnHoldsAtLeast(t, 2) || OwnRank(t, 1) != kKing ||
        !HasMasterCard())
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The bare ace of trumps over the dummy's void: cash the master, the suit marked as the plan.
bool CashMasterWithBareTrumpAce(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (f.Played != 2 || DealtCountOf(t) != 1 || DealtRankOf(t, 1) != kAce || OwnRankChecked(t, 1) != kAce ||
        !PartnersLeadInCurSuit() || s == t || DummyHoldsSuit(s) || RankOf(f.Dummy, t, 1) >= kTen || !HasMasterCard() ||
        !DecideOwnTopOfCurSuit(Done))
        return false;
    RecordDefenderPlan(s, true);
    return true;
}

// Partner's king lead, the leader's four trumps and the dummy's long suit with a ten fourth.
bool ForceDummyWithLongTrumps(bool& Done, Facts& f)
{
    const i32 t = f.Trump, l = DummyShape.LongSuit;
    if (f.Played != 1 || !PartnerLedFirst() || OpeningLd.Rank != kKing || OwnRank(CurSuit, 1) != kJack ||
        !OwnHoldsAtLeast(t, 4) || HoldsAtLeast(f.Dummy, t, 4) || !IsSuit(l) || RankOf(f.Dummy, l, 4) < kTen ||
        OwnHoldsAtLeast(l, 2))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The ace lead, partner's encouraging card and the dummy void: go on for a ruff.
bool ContinueAfterAceDummyVoid(bool& Done, Facts& f)
{
    if (f.Played != 1 || !LedFirst() || OpeningLd.Rank != kAce || OwnRank(CurSuit, 1) >= kJack ||
        !OwnHoldsAtLeast(f.Trump, 1) || DummyHoldsSuit(CurSuit) || LastTrick[3].Rank < kSeven)
        return false;
    return LowOrTopInCurSuit(Done);
}

// Q-J dealt under partner's honour lead and partner's jack: cash elsewhere,
// the suit marked as the plan.
bool CashElsewhereAfterPartnersJack(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (f.Played != 2 || !BelowSixLevel() || OwnRankChecked(t, 1) != kQueen || HoldsAtLeast(f.Dummy, t, 3) ||
        RankOf(f.Dummy, t, 1) != kKing || s == t || !PartnerLedFirst() || OpeningLd.Rank < kKing ||
        DealtRankOf(s, 1) != kQueen || DealtRankOf(s, 2) != kJack || !OwnHoldsAtLeast(t, 1) || DummyHoldsSuit(s) ||
        LastTrick[3].Rank != kJack)
        return false;
    const i32 c = FindSuitToCash(s);
    if (!IsSuit(c) || !DecideHeldSlot(c, 1, Done)) return false;
    RecordDefenderPlan(s, true);
    return true;
}

// The leader's own long unbid suit against a low contract: keep at it as
// the defence's plan. Ends the group in any case.
bool KeepLongUnbidOpeningSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, l = DummyShape.LongSuit;
    if (!ContractLevelBelow('4') || !LedFirst() || OwnHoldsAtLeast(f.Trump, 5) || LongestSuitLen() < 5 ||
        LongestSuit() != o || !IsSuit(l) || l == f.Trump || l == o || !OwnHoldsAtLeast(o, 1) || IsAuctionSuit(o))
        return false;
    PlanSuits[1] = o;
    CurSuit = o;
    if (!(HasMasterCard() && DecideOwnTopOfCurSuit(Done))) LowOrTopInCurSuit(Done);
    return true;
}

// The leader's four-card unbid suit with the suit led nearly gone and the
// trumps over the dummy's: go on.
bool ContinueFourCardUnbidSuit(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (!BelowSixLevel() || !PlayedAtLeast(CurSuit, 12) || OwnRankChecked(t, 1) < kJack ||
        OwnRankChecked(t, 1) <= RankOf(f.Dummy, t, 1) || f.Played >= 5 || !LedFirst() || LongestSuitLen() != 4 ||
        LongestSuit() != o || !DummyLongSuitIsSide(f) || !OwnHoldsAtLeast(o, 1) || IsAuctionSuit(o) ||
        !DefeatsContractWith(1))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's lead and discard asking for a suit, the opponents out of the
// suit led and the dummy's master elsewhere.
bool FollowPartnersDiscard(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (Prefs.Basic || f.Played != 3 || !BelowSixLevel() || !OppsOutOfSuit(false) || OwnHoldsAtLeast(t, 3) ||
        !DummyHoldsSuit(t) || RankOf(f.Dummy, t, 1) >= kJack || !NothingPlayedInSuit(t) || !PartnerLedFirst() ||
        LongestSuit() != o || !DummyLongSuitIsSide(f) || !OwnHoldsAtLeast(o, 1) || IsAuctionSuit(o) ||
        !PartnerDiscardedLast(f) || FindDummyMasterSuit(CurSuit) == 0 || !DefeatsContractWith(1) ||
        !PartnerAskedIn(f, LastTrick[3].Suit))
        return false;
    return LowOrTopInCurSuit(Done);
}

// Partner's four-level bid and the leader's trumps over the dummy's: back
// to the opening suit as the plan. Ends the group in any case.
bool BackToOpeningSuitOverPartnersBid(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (f.OwnFirst.Level < '4' || f.OwnFirst.Level > '7' || f.OwnFirst.By != PartnerLetter() ||
        OwnRankChecked(t, 1) <= RankOf(f.Dummy, t, 1))
        return false;
    PlanSuits[1] = OpeningLd.Suit;
    CurSuit = OpeningLd.Suit;
    LowOrTopInCurSuit(Done);
    return true;
}

// Queen third dealt in partner's noted suit, the dummy void and no trump
// played: the common ground of the next two rules.
bool QueenThirdInNotedSuitDummyVoid(const Facts& f)
{
    const i32 s = CurSuit;
    return !Prefs.Basic && DealtRankOf(s, 3) == kQueen && f.Played == 3 && BelowSixLevel() && s != f.Trump &&
           s == f.PartnerNotedSuit && NoSuitToCash() && !DummyHoldsSuit(s) && NothingPlayedInSuit(f.Trump);
}

bool TopOfPlannedNotedSuit(bool& Done, Facts& f)
{
    if (CurSuit != PlanSuits[1] || !QueenThirdInNotedSuitDummyVoid(f)) return false;
    return DecideOwnTopOfCurSuit(Done);
}

bool NotedSuitOnPartnersRequest(bool& Done, Facts& f)
{
    if (!QueenThirdInNotedSuitDummyVoid(f) || !DummyQueenThirdInSideSuit() || !PartnerAskedIn(f, LastTrick[3].Suit))
        return false;
    return LowOrTopInCurSuit(Done);
}

// The dummy void in the suit led, no cash suit and nothing noted, no trump
// played yet: the common ground of the next three rules.
bool DummyVoidNothingToCash(const Facts& f)
{
    const i32 s = CurSuit;
    return BelowSixLevel() && s != f.Trump && NoSuitToCash() && !DummyHoldsSuit(s) && f.PartnerNotedSuit == 0 &&
           NothingPlayedInSuit(f.Trump) && !DummyQueenThirdInSideSuit() && OpeningLd.Suit == s;
}

bool ForceDummyBeforeLongSuit(bool& Done, Facts& f)
{
    if (Prefs.Basic || DealtCountOf(CurSuit) < 3 || f.Played != 2 || !DummyVoidNothingToCash(f) ||
        !DefeatsContractWith(1) || !DummyLongSuitToSetUp(f))
        return false;
    return LowOrTopInCurSuit(Done);
}

bool ForceDummyWithThreeTrumps(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!AdvancedLevel() || DealtCountOf(s) < 4 || DealtCountOf(t) != 3 || DealtRankOf(t, 1) < kTen ||
        f.Played != 3 || !DummyVoidNothingToCash(f) || !HoldsAtLeast(f.Dummy, t, 1) || HoldsAtLeast(f.Dummy, t, 3) ||
        RankOf(f.Dummy, t, 1) < kQueen || RankOf(f.Dummy, t, 2) >= kTen || !PlayedAtLeast(s, 11) ||
        !DefeatsContractWith(1) || !DummyLongSuitToSetUp(f))
        return false;
    return LowOrTopInCurSuit(Done);
}

bool CashMasterVsDummysLongTrumps(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!AdvancedLevel() || DealtCountOf(s) < 4 || f.Played != 2 || !HasMasterCard() || !DummyVoidNothingToCash(f) ||
        RankOf(f.Dummy, t, 1) > kTen || !PlayedAtLeast(s, 8) || !DefeatsContractWith(2) ||
        DummyShape.LongSuit != t || !HoldsAtLeast(f.Dummy, t, 5) || RankOf(f.Dummy, t, 3) >= kTen ||
        PlayedCountOf(s) + OwnHeld(s) != 12)
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// No trumps left with either the leader or the dummy and the leader's own
// unmarked plan in the opening suit: cash its top.
bool CashPlannedSuitNoTrumpsLeft(bool& Done, Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played > 5 || PlanSuits[1] != o || AvoidSuit != 0 || DummyHoldsSuit(o) || DummyHoldsSuit(f.Trump) ||
        OwnHoldsAtLeast(f.Trump, 1) || LeadPlan.DefSeat != CurSeat || LeadPlan.DefSuit != PlanSuits[1] ||
        LeadPlan.DefMark)
        return false;
    return DecideHeldSlot(o, 1, Done);
}

constexpr RuleFn<Facts> kRuffedSuitRules[] = {
    RuffForPartnerNoTrumps,
    SwitchOrRuffAfterHighLow,
    ForceDummysWeakTrumps,
    PromoteQueenOfTrumps,
    ContinueVsDummysLongSuit,
    CashMasterKingBehindTrumpTenace,
    CashMasterWithBareTrumpAce,
    ForceDummyWithLongTrumps,
    ContinueAfterAceDummyVoid,
    CashElsewhereAfterPartnersJack,
    KeepLongUnbidOpeningSuit,
    ContinueFourCardUnbidSuit,
    FollowPartnersDiscard,
    BackToOpeningSuitOverPartnersBid,
    TopOfPlannedNotedSuit,
    NotedSuitOnPartnersRequest,
    ForceDummyBeforeLongSuit,
    ForceDummyWithThreeTrumps,
    CashMasterVsDummysLongTrumps,
    CashPlannedSuitNoTrumpsLeft,
};

// Partner's low lead ruffed, the leader's high-low: a card for partner's ruff.
void RuffForPartnerAfterHighLow(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!BelowSixLevel() || f.Played != 3 || DealtCountOf(t) > 2 || DealtRankOf(t, 1) >= kQueen ||
        !PartnersLeadInCurSuit() || OpeningLd.Rank > kNine || !SeatWentDownIn(f.Partner, s) ||
        LastTrick[3].Seat != f.Partner || LastTrick[3].Suit == s || DealtCountOf(s) > 5 ||
        RankOf(f.Dummy, t, 1) >= kQueen || !NoOtherMasterSuit())
        return;
    LowOrTopInCurSuit(Done);
}

// The master of the leader's own suit with partner following: cash it.
void CashMasterPartnerFollowing(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!BelowSixLevel() || f.Played != 1 || DealtCountOf(t) > 3 || DealtRankOf(t, 1) >= kQueen ||
        !OwnOpeningSuit() || !DummyHoldsSuit(s) || !HasMasterCard() || !PartnerPlayedLastIn(f, s) ||
        DealtCountOf(s) > 5 || !NoOtherMasterSuit())
        return;
    DecideOwnTopOfCurSuit(Done);
}

// The leader's long suit with the dummy void and partner's high-low: the top.
void TopOfLongSuitDummyVoid(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!BelowSixLevel() || f.Played != 2 || s == t || DealtCountOf(t) > 2 || DealtRankOf(t, 1) >= kQueen ||
        !OwnOpeningSuit() || DummyHoldsSuit(s) || !PartnerPlayedLastIn(f, s) || DealtCountOf(s) < 5 ||
        !NoOtherMasterSuit() || !SeatWentDownIn(f.Partner, LastTrick[3].Suit) || !NoFreshQJTSuit())
        return;
    DecideOwnTopOfCurSuit(Done);
}

// Nothing fired: the opening suit is avoided, then three last tries each
// of which may replace the choice of the one before.
void AvoidRuffedOpeningSuit(bool& Done, Facts& f)
{
    AvoidSuit = OpeningLd.Suit;
    f.Avoided = OpeningLd.Suit;
    RuffForPartnerAfterHighLow(Done, f);
    CashMasterPartnerFollowing(Done, f);
    TopOfLongSuitDummyVoid(Done, f);
}

} // namespace

void DefenderLeadSecondGroup(DefenderLeadFacts& f, bool& Done)
{
    if (CashMasterOfPartnersLowLead(Done, f)) return;
    const i32 o = OpeningLd.Suit;
    if (f.Played >= 6 || AvoidSuit != 0 || !IsSuit(o) || !OwnHoldsAtLeast(o, 1) || !OppOutOfSuitOf(o)) return;
    if (FirstThatFires(kRuffedSuitRules, Done, f)) return;
    AvoidRuffedOpeningSuit(Done, f);
}

} // namespace kestrix
