// The later rules of partner's noted-suit block. CurSuit is normally
// partner's suit here (or the suit of the last trick's winner, where the
// block moved it back). A first chain (the jack from K-J, a singleton
// through the king, a suit-preference card for the suit to attack) and a
// second chain (cashing masters, the king, a switch, a cash or return)
// each end at their own close; then single rules, several of which end
// the block, the last returning partner's suit.
#include "core/play_state.h"
#include "core/sides.h"
#include "play/defence_leads/defence_leads.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/predicates/attack_suit.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/closing_defender_holdings.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_holding_tests.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// The dummy still guards CurSuit: it holds cards there under a card still
// out, and cards of every other suit.
bool DummyStillGuards()
{
    return DummyHoldsSuit(CurSuit) && !DummyHasMasterCard() && DummyHoldsOtherThreeSuits();
}

bool DummyVoidWithoutTrumps(const Facts& f) { return !DummyHoldsSuit(CurSuit) && !DummyHoldsSuit(f.Trump); }

// The defenders' plan: the leader and `suit`, the mark as given.
void SetDefenderPlan(i32 suit, bool mark)
{
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = suit;
    LeadPlan.DefMark = mark;
}

// ---- First chain: true when a rule applied ----

// K-J over the dummy's Q-x-x at trick 2: the jack, and the suit planned.
bool JackFromKingJack(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played != 1 || !HoldsExactly(f.Dummy, s, 3) || DummyRank(s, 1) != kQueen || OwnHeld(s) > 3 ||
        OwnRank(s, 1) != kKing || OwnRank(s, 2) != kJack)
        return false;
    ChosenSuit = s;
    ChosenCardIdx = 2;
    PlanSuits[1] = s;
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    Done = true;
    return true;
}

// Late in the play, the ace of CurSuit out and the king on top with the
// left-hand opponent: the leader's singleton through it.
bool SingletonThroughKing(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played <= 6 || PlayedAtLeast(s, 8) || SeatHoldsRank(f.Dummy, s, kAce) || SeatHoldsRank(CurSeat, s, kAce) ||
        RankPlayedIn(s, kAce) || OwnHeld(s) > 1 || RankOf(LhoOf(CurSeat), s, 1) != kKing)
        return false;
    return LowOrTopInCurSuit(Done);
}

// The cards of a suit played, the leader's and the dummy's, come to 13.
i32 SuitCardsSeen(i32 a) { return OwnHeld(a) + PlayedCountOf(a) + HeldCountChecked(DummySeat(), a); }

// A card of CurSuit asking for the suit to attack; late in the play, the
// attack suit itself where its top card stands or must go now.
bool SuitPreferenceForAttack(bool& Done, const Facts& f)
{
    const i32 a = FindAttackSuit();
    if (!IsSuit(a)) return false;
    SuitPreferenceForAttackSuit(Done);
    if (!Done) return true;
    const i32 s = CurSuit;
    const bool dummyHolds = DummyHoldsSuit(a);
    if (dummyHolds && !PlayedAtLeast(a, 8) && HasMasterIn(a) && !OppOutOfSuitOf(a) && DecideHeldSlot(a, 1, Done))
        return true;
    if (IsSuit(s) && HoldsAtLeast(f.Dummy, s, 2) && DummyRank(s, 1) >= kQueen && OwnRank(s, 1) == kAce &&
        !OwnHoldsAtLeast(f.Trump, 1)) {
        Done = false;
        CurSuit = f.EntryCurSuit;
        return true;
    }
    if (f.Played >= 8 && dummyHolds && !PlayedAtLeast(a, 6) && !HasMasterIn(a) && !OppOutOfSuitOf(a) &&
        DummyStartSuitLenOf(a) <= 2 && !PartnerShowedOut(s) && DecideHeldSlot(a, 1, Done))
        return true;
    const i32 seen = SuitCardsSeen(a);
    if (f.Played >= 8 && dummyHolds && PlayedAtLeast(a, 8) && HasMasterIn(a) &&
        (seen == 13 || (seen >= 12 && !PartnerShowedOut(a))) && OppOutOfSuitOf(a) && DecideHeldSlot(a, 1, Done))
        return true;
    SuitToNote = a;
    NoteOwnSuitSlot();
    ChosenSuit = s;
    return true;
}

void FirstChain(bool& Done, Facts& f)
{
    if (Done) return;
    if (JackFromKingJack(Done, f) || SingletonThroughKing(Done, f)) return;
    SuitPreferenceForAttack(Done, f);
}

// ---- Second chain: true when a rule applied ----

// Late in the play, a master in a suit the dummy cannot ruff.
bool CashMasterDummyCannotRuff(bool& Done, const Facts& f)
{
    if (f.Played <= 7 || !FindMasterSuitDummyVoid()) return false;
    return DecideHeldSlot(ChosenSuit, 1, Done);
}

// The dummy void in CurSuit without trumps: cash its master while no one
// has ruffed it, or once the trumps are all counted.
bool CashMasterOfCurSuit(bool& Done, const Facts& f)
{
    if (!DummyVoidWithoutTrumps(f) || !HasMasterCard()) return false;
    if (!((!PlayedAtLeast(CurSuit, 8) && !OppHasRuffedCurSuit()) || f.TrumpsAccounted)) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// Early, the king of CurSuit with the ace still out: lead it.
bool KingWhileAceOut(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (f.Played > 5 || OwnRank(s, 1) != kKing || IsRankPlayed(kAce)) return false;
    const bool guarded = DummyStillGuards() && HoldsAtLeast(f.Dummy, s, 2);
    if (!(guarded || DummyVoidWithoutTrumps(f)) || f.TrumpsAccounted || OppHasRuffedCurSuit()) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The leader's long opening suit run down under the dummy's guard: a low
// card of a suit the opponents did not bid.
bool SwitchFromOpeningSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, l = DummyShape.LongSuit;
    if (s != OpeningLd.Suit || DealtCountOf(s) < 5 || !DummyStillGuards() || !PlayedAtLeast(s, 8) ||
        f.TrumpsAccounted || !IsSuit(l) || DummyRank(l, 1) < kQueen || !FindLowSuitOutsideOppSuits() ||
        HasMasterCard())
        return false;
    return DecideLowestCard(Done);
}

// No card of CurSuit left outside the leader's, the dummy's and the played
// ones: cash or return by the shared routine, the top card for a high
// second card.
bool CashOrReturnWhenSuitCounted(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, o = OpeningLd.Suit;
    if (!HasMasterCard() || !DummyStillGuards() || f.TrumpsAccounted || f.Played >= 5 || !PartnerLedFirst() ||
        o == f.Trump || PartnerShowedOutOfTrumps() || OwnRankChecked(o, 1) < kSeven || !DummyHoldsSuit(o) ||
        !PlayedExactly(o, 8) || OppOutOfSuitOf(o) || CountedSuitLen(false) + OwnHeld(s) + PlayedCountOf(s) != 13)
        return false;
    DefCashAceOrReturnLead(Done);
    if (Done && ChosenSuit == s && ChosenCardIdx == 2 && OwnRank(s, 2) >= kSix && OwnRank(s, 1) >= kQueen)
        ChosenCardIdx = 1;
    return true;
}

void SecondChain(bool& Done, Facts& f)
{
    if (Done) return;
    if (CashMasterDummyCannotRuff(Done, f) || CashMasterOfCurSuit(Done, f) || KingWhileAceOut(Done, f) ||
        SwitchFromOpeningSuit(Done, f))
        return;
    CashOrReturnWhenSuitCounted(Done, f);
}

// ---- Single rules ----

// The contract in the opponents' first suit, the dummy's long suit their
// second: the king through the dummy's queen, planned for later.
void AttackDummysSecondSuit(bool& Done, const Facts& f)
{
    const i32 t = f.Trump, l = DummyShape.LongSuit;
    if (Done || !BelowSixLevel() || DealtCountOf(t) < 4 || DealtRankOf(t, 1) != kAce || !HasMasterCard() ||
        !DummyStillGuards() || f.TrumpsAccounted || Auction.Contract.Strain != f.OppFirst.Strain || !IsSuit(l) ||
        l == t)
        return;
    TCallRec second = kEmptyCall, third = kEmptyCall;
    OppThirdBid(third);
    OppSecondBid(second);
    if (third.Strain == Auction.Contract.Strain || DealtCountOf(l) < 3 || DealtRankOf(l, 1) != kKing ||
        !NothingPlayedInSuit(l) || DummyRank(l, 1) != kQueen || DummyStartTrumpLen() < 3 ||
        SuitOfStrainLetter(second.Strain) != l || !DecideHeldSlot(l, 1, Done))
        return;
    SetDefenderPlan(l, false);
}

// A long suit run down at trick 3: a low card of the leader's long suit
// under the dummy's doubleton, planned for later.
void UnderleadLongSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, g = f.LongSuit;
    if (Done || f.Played != 2 || DealtCountOf(s) + DummyStartSuitLenOf(s) < 9 || !HasMasterCard() ||
        !DummyHoldsSuit(s) || DummyHasMasterCard() || OppHasRuffedCurSuit() || !PlayedAtLeast(s, 8) || !IsSuit(g) ||
        OwnRank(g, 2) < kTen || !HoldsExactly(f.Dummy, g, 2) || DummyRank(g, 1) <= OwnRank(g, 2) ||
        DummyRank(g, 1) >= OwnRank(g, 1) || HasMasterIn(g))
        return;
    ChosenSuit = g;
    ChosenCardIdx = OwnHeld(g);
    SetDefenderPlan(g, false);
    Done = true;
}

// The leader's top card beats the dummy's in a suit the dummy holds.
bool GoodTwoSuiterSuit(i32 s, const Facts& f)
{
    return IsSuit(s) && OwnRank(s, 1) > DummyRank(s, 1) && DummyHoldsSuit(s) &&
           (f.TrumpsAccounted || !OppOutOfSuitOf(s));
}

// The leader holds two suits: the top of the one that beats the dummy.
// True when the block ends.
bool TwoSuitedLeader(bool& Done, const Facts& f)
{
    i32 x = 0, y = 0;
    if (Done || !FindTwoSuitsHeld(x, y)) return false;
    const bool gx = GoodTwoSuiterSuit(x, f), gy = GoodTwoSuiterSuit(y, f);
    if (!gx && !gy) return false;
    i32 lead = gx ? x : y;
    // The second suit in place of an equal master only where the dummy
    // holds cards of it: this rule never leads a suit the dummy is void in.
    if (gx && HasMasterIn(x) && AreRanksEquivalentIn(OwnRank(x, 1), DummyRank(x, 1), x) && DummyRank(x, 1) >= kQueen &&
        !SeatIsDeclRho() && !DefeatsContractWith(1) && DummyHoldsSuit(y))
        lead = y;
    DecideHeldSlot(lead, 1, Done);
    return true;
}

// Partner's low opening lead, the suit run down and the dummy's weak suit
// under the leader's A-x-x: a low card of it. True when the block ends.
bool SwitchToDummysWeakSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (Done || s != OpeningLd.Suit || s == f.Trump || !PartnerLedFirst() || OpeningLd.Rank > kFive ||
        DummyStartSuitLenOf(s) < 3 || !PlayedAtLeast(s, 8) || DummyHasMasterCard() || !IsSuit(FindDummyWeakSuit()) ||
        !AxxUnderDummyWeakSuit(f) || !DefeatsContractWith(2))
        return false;
    DecideLowestCard(Done);
    return true;
}

// Below game, two small trumps facing the dummy's short weak ones: the top
// trump, planned. True when the block ends.
bool TrumpFromTwoSmall(bool& Done, const Facts& f)
{
    const i32 t = f.Trump;
    if (Done || !ContractLevelBelow('4') || !DummyStillGuards() || OppHasRuffedCurSuit() || !NothingPlayedInSuit(t) ||
        HeldCountChecked(f.Dummy, t) > 2 || DealtCountOf(t) != 2 || OwnRank(t, 1) >= kQueen ||
        DummyRank(t, 1) >= kJack || !DecideHeldSlot(t, 1, Done))
        return false;
    LeadPlan.DefSuit = t;
    LeadPlan.DefSeat = CurSeat;
    return true;
}

// Partner's low opening lead won by the leader's ace from three, the king
// gone and the dummy short: the suit is given up (AvoidSuit) when `cashing`
// says whether another suit can be cashed. True when the block ends.
bool GiveUpOpeningSuit(bool cashing, const bool& Done, Facts& f)
{
    const i32 s = CurSuit;
    if (Done || s != OpeningLd.Suit || s == f.Trump || f.Played != 2 || !PartnerLedFirst() || OpeningLd.Rank > kSeven ||
        AllTricks.Winner[1] != CurSeat || PlayedRankOf(s, 2) != kKing || HeldCountChecked(f.Dummy, s) > 1 ||
        DummyRank(s, 1) >= kQueen || DealtCountOf(s) != 3 || DealtRankOf(s, 3) >= kQueen ||
        LastTrick[3].Rank >= OpeningLd.Rank || IsSuit(FindSuitToCash(s)) != cashing)
        return false;
    AvoidSuit = s;
    f.Avoided = s;
    return true;
}

// Early, a short holding in the dummy under the leader's master: cash it.
// True when the block ends.
bool CashMasterEarly(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (Done || f.Played >= 5 || !DummyHoldsSuit(s) || DummyStartSuitLenOf(s) > 3 || DealtCountOf(s) > 5 ||
        !HasMasterCard() || DummyHasMasterCard() || !DummyHoldsOtherThreeSuits() || OppHasRuffedCurSuit() ||
        OppOutOfCurSuit() || PlayedAtLeast(s, 9))
        return false;
    DecideOwnTopOfCurSuit(Done);
    return true;
}

// The master of CurSuit while the opponents still follow. True when the
// block ends.
bool CashMasterWhileOppsFollow(bool& Done, const Facts&)
{
    if (Done || !DummyStillGuards() || OppHasRuffedCurSuit() || !HasMasterCard() || OppsOutOfSuit(false)) return false;
    return DecideOwnTopOfCurSuit(Done);
}

// Go on with CurSuit where the dummy guards it and no ruff threatens, or
// the dummy is out of it and of trumps. True when a card was chosen.
bool ContinueCurSuit(bool& Done, const Facts& f)
{
    if (Done) return false;
    const bool guarded = DummyStillGuards() && (f.TrumpsAccounted || !OppHasRuffedCurSuit());
    if (!guarded && !DummyVoidWithoutTrumps(f)) return false;
    return LowOrTopInCurSuit(Done);
}

// The dummy's master over partner's suit and no ruff to fear: wait. True
// when the block ends.
bool WaitUnderDummysMaster(const bool& Done, const Facts& f)
{
    if (Done || !OwnHoldsAtLeast(f.PartnerNotedSuit, 1) || !DummyHoldsSuit(CurSuit) || !DummyHasMasterCard() ||
        OppCanRuffCurSuit() || !(PartnerShowedOutOfTrumps() || PlayedAtLeast(f.Trump, 8)))
        return false;
    CurSuit = f.EntryCurSuit;
    return true;
}

// Back to partner's suit: the top for partner's ruff or a K-x over the
// dummy after partner's queen lead, else the lowest card. CurSuit goes back
// to the last trick's suit where this does not apply.
void ReturnNotedSuit(bool& Done, const Facts& f)
{
    const i32 n = f.PartnerNotedSuit, t = f.Trump, o = OpeningLd.Suit;
    const bool dummyHolds = DummyHoldsSuit(n);
    if (Done || !OwnHoldsAtLeast(n, 1) || !((dummyHolds && !OppCanRuffCurSuit()) || (!dummyHolds && !DummyHoldsSuit(t))) ||
        PartnerSuitTenaceAfterQueenLead(f)) {
        CurSuit = f.EntryCurSuit;
        return;
    }
    ChosenSuit = n;
    const bool partnerIn = !PartnerShowedOutOfTrumps();
    if (dummyHolds && partnerIn && f.PartnerRuffSuit == n && OwnRank(n, 1) > DummyRank(n, 1) && HasMasterIn(n) &&
        OwnHoldsAtLeast(t, 1)) {
        ChooseTopCd(Done);
        return;
    }
    const TCardRec& led2 = AllTricks.Tricks[2][1];
    if (f.Played == 2 && dummyHolds && led2.Seat == f.Partner && led2.Rank < kJack && partnerIn &&
        f.PartnerRuffSuit == 0 && n == o && OpeningLd.Rank == kQueen && DealtRankOf(n, 2) == kKing &&
        OwnRank(n, 2) != 0 && OwnRank(n, 2) < kQueen && HasMasterIn(n) &&
        PlayedCountOf(n) + OwnHeld(n) + CountedSuitLen(false) < 13) {
        ChooseTopCd(Done);
        if (OwnHoldsAtLeast(t, 2) && OwnRank(t, 1) >= kJack && OwnRank(t, 1) > DummyRank(t, 1)) SetDefenderPlan(n, true);
        return;
    }
    DecideLowestCard(Done);
}

} // namespace

void PartnerNotedSuitLaterRules(DefenderLeadFacts& f, bool& Done)
{
    FirstChain(Done, f);
    SecondChain(Done, f);
    AttackDummysSecondSuit(Done, f);
    UnderleadLongSuit(Done, f);
    if (TwoSuitedLeader(Done, f) || SwitchToDummysWeakSuit(Done, f) || TrumpFromTwoSmall(Done, f) ||
        GiveUpOpeningSuit(false, Done, f) || CashMasterEarly(Done, f) || CashMasterWhileOppsFollow(Done, f) ||
        GiveUpOpeningSuit(true, Done, f) || ContinueCurSuit(Done, f) || WaitUnderDummysMaster(Done, f))
        return;
    ReturnNotedSuit(Done, f);
}

} // namespace kestrix
