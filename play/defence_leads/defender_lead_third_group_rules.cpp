// The third group of the defender's lead: from here a choice made earlier
// stands, and each rule skips once the lead is decided (one rule, a slam
// ace lead, is tried in any case and may replace it). It continues partner's
// opening suit, cashes an ace while partner can ruff, gives partner a ruff,
// leads a trump, and follows up partner's ace after the leader's king. A
// last rule keeps the leader's long trumps going in partner's suit when the
// dummy is void there; otherwise the dummy-void block closes the group.
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/defender_suit_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The suit FindAceSuitToCash finds passing over `exclude`, 0 for none; the
// choice made so far is left as it was.
i32 AceSuitToCash(i32 exclude)
{
    CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
    return FindAceSuitToCash(exclude) ? ChosenSuit : 0;
}

// Cards played in CurSuit plus the leader's and the dummy's counted cards
// of the last lead's suit.
i32 CurSuitAccounted() { return PlayedCountOf(CurSuit) + OwnHeld(CurSuit) + CountedSuitLen(false); }

// Partner's opening honour lead under the dummy's queen or better, the
// leader short of honours there: keep out of partner's suit. True when the
// next rule is to be skipped.
bool AvoidPartnersSuitUnderDummyHonour(const bool& Done, Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (Done || f.Played != 1 || !PartnerLedFirst() || OpeningLd.Rank < kJack || !OwnHoldsAtLeast(o, 2) ||
        OwnRank(o, 1) >= kQueen || RankOf(f.Dummy, s, 1) < kQueen || RankOf(f.Dummy, s, 2) == 0 ||
        RankOf(f.Dummy, s, 2) >= kQueen || LastTrick[2].Rank < kQueen)
        return false;
    f.Avoided = o;
    return true;
}

// The king dealt second, partner's lead and the leader short in it: the top
// of CurSuit, the leader's first cards there noted as the last trick's card
// and the present top.
void TopAfterKingSecond(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || f.Played != 1 || DealtRankOf(s, 2) != kKing || OwnHeld(OpeningLd.Suit) > 1 || !PartnerLedFirst() ||
        !HoldsAtLeast(f.Dummy, s, 2) || !OwnHoldsAtLeast(s, 1))
        return;
    FirstPlays[CurSeat][s][1].Rank = LastTrick[3].Rank;
    FirstPlays[CurSeat][s][1].Suit = LastTrick[3].Suit;
    FirstPlays[CurSeat][s][1].Seat = CurSeat;
    FirstPlays[CurSeat][s][2].Rank = OwnRank(s, 1);
    FirstPlays[CurSeat][s][2].Suit = s;
    FirstPlays[CurSeat][s][2].Seat = CurSeat;
    DecideOwnTopOfCurSuit(Done);
}

// A slam the leader can defeat with two aces and at most one trump, the
// suit fully counted: the top of CurSuit. Tried whether or not a lead is
// chosen, and replaces it.
void TopInSlamWithTwoAces(bool& Done, Facts& f)
{
    const i32 r = OpeningLd.Rank;
    if (f.Played != 1 || !SlamContract() || !DefeatsContractWith(1) || CountAces() < 2 ||
        OpeningLd.Suit != f.Avoided)
        return;
    if (r < kQueen && r != kTwo && CurSuitAccounted() != 13) return;
    if (!PartnerLedFirst() || CurSuitAccounted() < 12 || DealtCountOf(f.Trump) > 1) return;
    DecideOwnTopOfCurSuit(Done);
}

// An untouched ace to cash, a low singleton trump and a suit where the
// dummy's master sits just over the leader's top: the singleton trump.
void SingletonTrumpBeforeAce(bool& Done, Facts& f)
{
    const i32 t = f.Trump;
    if (Done || f.Played >= 5 || !DefeatsContractWith(1)) return;
    const i32 a = AceSuitToCash(f.Avoided);
    if (!SuitUntouched(a) || !NothingPlayedInSuit(t) || DealtCountOf(t) != 1 || DealtRankOf(t, 1) >= kTen) return;
    const i32 d = FindDummyMasterSuit(a);
    if (!IsSuit(d) || OwnRank(d, 1) == 0 || RankOf(f.Dummy, d, 1) != OwnRank(d, 1) + 1 || !OwnHoldsAtLeast(d, 2) ||
        !HoldsAtLeast(f.Dummy, d, 2))
        return;
    DecideHeldSlot(t, 1, Done);
}

// Partner ruffed a suit the opponents still follow: the lowest card of it.
void LowCardForPartnersRuff(bool& Done, Facts& f)
{
    const i32 p = f.PartnerRuffSuit;
    if (Done || !BelowSixLevel() || f.Played >= 5 || f.TrumpsAccounted || PartnerShowedOutOfTrumps() || !IsSuit(p) ||
        OppOutOfSuitOf(p) || !(DummyHoldsSuit(p) || !DummyHoldsSuit(f.Trump)))
        return;
    DecideHeldSlot(p, OwnHeld(p), Done);
}

}  // namespace

bool ContinueOpeningSuitAfterPartnersAce(bool& Done, const DefenderLeadFacts& f)
{
    const i32 s = CurSuit, a = AvoidSuit, e = f.EntryCurSuit;
    if (OpeningLd.Suit != s || !IsSuit(a) || a == s || PlayedCountOf(a) != 1 || PlayedRankOf(a, 1) != kAce ||
        PlayedCards[a][1].Seat != f.Partner || RankOf(f.Dummy, a, 1) != kKing || !IsSuit(e) || e == f.Trump ||
        PlayedCountOf(s) != 11 || !OwnHoldsAtLeast(s, 1) || DummyHoldsSuit(e) || DummyStartSuitLenOf(e) > 3 ||
        !NothingPlayedInSuit(f.Trump) || LhoOutOfSuit() || RankOf(f.Dummy, f.Trump, 1) >= kAce ||
        !DefeatsContractWith(1))
        return false;
    return LowOrTopInCurSuit(Done);
}

namespace {

// The leader's ace to cash: keep on with CurSuit in two set cases, else the
// ace, or partner's noted suit when the ace suit is long between the
// leader and the dummy.
void CashAceOrPartnersSuit(bool& Done, Facts& f)
{
    if (Done || !DefeatsContractWith(1)) return;
    const i32 a = AceSuitToCash(f.Avoided);
    if (!IsSuit(a)) return;
    ChosenSuit = a;
    if (ContinueOpeningSuitAfterPartnersAce(Done, f)) return;
    const i32 s = CurSuit, n = f.PartnerNotedSuit;
    if (n == 0 && HasMasterCard() && DummyHoldsSuit(s) && PlanSuits[1] == s && !OppOutOfCurSuit() &&
        DecideOwnTopOfCurSuit(Done))
        return;
    if (IsSuit(n) && n != a &&
        !(OwnHoldsAtLeast(n, 1) && PlayedAtLeast(n, 1) && DummyHoldsSuit(n) && !OppOutOfSuitOf(n)) &&
        DummyStartSuitLenOf(a) + OwnHeld(a) >= 10) {
        CurSuit = n;
        LowOrTopInCurSuit(Done);
        return;
    }
    DecideHeldSlot(a, 1, Done);
}

// The dummy holds every trump left (or all are counted) and the leader
// outranks it in a suit the two hold between them: its top.
void TopOverDummyTwoHandSuit(bool& Done, Facts& f)
{
    if (Done || !DefeatsContractWith(1) || !(f.TrumpsAccounted || DummyHoldsAllTrumpsLeft())) return;
    const i32 keepChosen = ChosenSuit;
    if (!OutrankDummyTwoHandSuit() || !DecideHeldSlot(ChosenSuit, 1, Done)) ChosenSuit = keepChosen;
}

// The dummy's long suit still seven or more and not yet established, the
// leader's ten or jack doubleton of trumps: the top trump.
void TrumpAgainstDummysLongSuit(bool& Done, Facts& f)
{
    const i32 t = f.Trump, l = DummyShape.LongSuit, o = OwnRankChecked(t, 1);
    if (Done || f.Played != 1 || CurSuit == t || !IsSuit(l) || !HoldsAtLeast(f.Dummy, l, 7) ||
        RankOf(f.Dummy, l, 2) >= kTen || !OwnHoldsExactly(t, 2) || (o != kTen && o != kJack) ||
        FindDummyMasterSuit(l) != 0)
        return;
    DecideHeldSlot(t, 1, Done);
}

// Partner's ace and the king fallen at the last trick: go on in CurSuit,
// the top when the leader holds the queen or the master with partner out.
void FollowUpAceAndKing(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    const bool dummyCanFollowOrNoTrump = DummyHoldsSuit(s) || !DummyHoldsSuit(t);
    if (Done || f.Played >= 5 || s == t || s == f.Avoided || f.TrumpsAccounted || !dummyCanFollowOrNoTrump ||
        !OwnHoldsAtLeast(s, 1) || LastTrick[1].Rank != kAce || LastTrick[3].Rank != kKing ||
        PartnerShowedOutOfTrumps() || !LowOrTopInCurSuit(Done))
        return;
    if (OwnRank(s, 1) == kQueen ||
        (PartnerOutOfCurSuit() && HasMasterCard() && PlayedCountOf(s) + OwnHeld(s) < 13))
        ChosenCardIdx = 1;
}

// The leader's king lead won by partner's ace, who switched to another
// ace: the lowest card of that suit.
void LowInPartnersAceSwitch(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 3 || s == f.Trump || Done || DealtRankOf(s, 1) != kKing || s != OpeningLd.Suit ||
        s == f.Avoided || !LedFirst() || LastTrick[1].Seat != f.Partner)
        return;
    const i32 keepChosen = ChosenSuit;
    if (!PartnerAceSwitchAfterKingLead() || !DecideLowestCard(Done)) {
        ChosenSuit = keepChosen;
        CurSuit = s;
    }
}

// K-x-J dealt, the king now the master and the opponents still following:
// cash it.
void CashKingWithJackThird(bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || f.Played >= 5 || s == f.Trump || s == f.Avoided || DealtRankOf(s, 1) != kKing ||
        DealtRankOf(s, 3) != kJack || !DummyHoldsSuit(s) || PlayedCountOf(s) >= 9 || OppOutOfCurSuit() ||
        !HasMasterCard())
        return;
    DecideOwnTopOfCurSuit(Done);
}

// The dummy void in partner's suit with trumps, every suit stopped in the
// dummy and the leader's three good trumps: force the dummy. Ends the group.
bool ForceDummyInPartnersSuit(bool& Done, Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (Done || f.Played >= 5 || f.TrumpsAccounted || DummyHoldsSuit(s) || !DummyHoldsSuit(t) ||
        !OwnHoldsAtLeast(s, 1) || s != f.PartnerNotedSuit)
        return false;
    {
        CursorScope keep(CurSuit, ChosenSuit, ChosenCardIdx);
        if (FindAnyMasterSuit(true)) return false;
    }
    if (!OwnHoldsAtLeast(t, 3) || OwnRank(t, 1) < kTen || !DummyStopsEverySuit() || !DefeatsContractWith(1))
        return false;
    return LowOrTopInCurSuit(Done);
}

} // namespace

void DefenderLeadThirdGroup(DefenderLeadFacts& f, bool& Done)
{
    if (!AvoidPartnersSuitUnderDummyHonour(Done, f)) TopAfterKingSecond(Done, f);
    TopInSlamWithTwoAces(Done, f);
    SingletonTrumpBeforeAce(Done, f);
    LowCardForPartnersRuff(Done, f);
    CashAceOrPartnersSuit(Done, f);
    TopOverDummyTwoHandSuit(Done, f);
    TrumpAgainstDummysLongSuit(Done, f);
    FollowUpAceAndKing(Done, f);
    LowInPartnersAceSwitch(Done, f);
    CashKingWithJackThird(Done, f);
    if (ForceDummyInPartnersSuit(Done, f)) return;
    DefenderLeadDummyVoidBlock(f, Done);
}

} // namespace kestrix
