// The defenders have won the first two tricks with the opening suit's ace
// and king, and the leader, long in that suit, still holds it: a ruff for
// itself or partner, a switch, a trump lead or a continuation. The entry
// tests run once; the first rule that applies ends the group.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_frame.h"
#include "play/defence_leads/defender_routine_tests.h"
#include "play/defence_leads/small_lead_groups.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/declarer_rho.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_dummy_holding_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_preference_signal.h"

namespace kestrix {

namespace {

using Facts = DefenderLeadFacts;

// Partner's first recorded card of the suit ranks above its second.
bool PartnerPlayedHighLow(const Facts& f, i32 s)
{
    if (!IsSeat(f.Partner) || !IsSuit(s)) return false;
    const i32 second = FirstPlays[f.Partner][s][2].Rank;
    return second != 0 && FirstPlays[f.Partner][s][1].Rank > second;
}

bool FirstTwoTricksSameSuit() { return AllTricks.Tricks[1][1].Suit != 0 && AllTricks.Tricks[1][1].Suit == AllTricks.Tricks[2][1].Suit; }

bool OwnAceOpeningLead() { return LedFirst() && OpeningLd.Rank == kAce; }
bool WonLastTrickWithTrump(const Facts& f) { return f.EntryCurSuit == f.Trump; }
bool OppsOpenedNotrump(const Facts& f) { return f.OppFirst.Strain == 't'; }
i32 ContractStrainSuit() { return SuitOfStrainLetter(Auction.Contract.Strain); }

// The ace and king of the opening suit have fallen to the defence, the
// leader long there and still holding it, the trumps still out.
bool GroupApplies(const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.TrumpsAccounted || PartnerShowedOutOfTrumps() || DummyHasMasterTrump() || f.Played >= 6 || !IsSuit(o) ||
        !OwnHoldsAtLeast(o, 1) || DealtCountOf(o) < 5 || !PlayedAtLeast(o, 8))
        return false;
    const i32 top = PlayedCards[o][1].Seat, second = PlayedCards[o][2].Seat;
    const auto ours = [&](i32 seat) { return seat == CurSeat || seat == f.Partner; };
    return ours(top) && ours(second) && PlayedRankOf(o, 2) == kKing;
}

// An untouched low doubleton to ruff, few trumps on either side: its top.
bool RuffTheDoubleton(bool& Done, const Facts& f)
{
    const i32 t = f.Trump, d = SuitOfStrainLetter(FirstDoubletonSuit());
    if (!NothingPlayedInSuit(t) || !IsSuit(d) || d == ContractStrainSuit() || DealtRankOf(d, 1) >= kQueen ||
        !NothingPlayedInSuit(d) || OwnHeld(t) > 1 || DummyStartTrumpLen() > 2)
        return false;
    return DecideHeldSlot(d, 1, Done);
}

// The same suit led twice, partner's noted suit or a high-low there, and a
// void of the leader's the dummy still holds: a cash or a return, decided
// by the shared routine. True when the group ends.
bool VoidWithPartnersSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (Prefs.Basic != 0 || WonLastTrickWithTrump(f) || f.Played != 2 || !FirstTwoTricksSameSuit() || TrickPos != 1)
        return false;
    if (!(s == f.PartnerNotedSuit || (DealtCountOf(s) >= 5 && PartnerPlayedHighLow(f, s)))) return false;
    // ChosenSuit stays on the void found even when a later test fails: the
    // next two rules read it as this rule leaves it.
    if (!OwnHoldsAtLeast(f.Trump, 1) || !FindVoidSideSuit() || !DummyHoldsSuit(ChosenSuit) ||
        !NothingPlayedInSuit(ChosenSuit) || PartnerShowedOutOfTrumps())
        return false;
    DefCashAceOrReturnLead(Done);
    return true;
}

// Trick 3, the first two tricks led in one suit and the last not won by a
// trump of the leader's.
bool ThirdTrickAfterSameSuitTwice(const Facts& f)
{
    return !WonLastTrickWithTrump(f) && f.Played == 2 && FirstTwoTricksSameSuit();
}

// Against a notrump opener: cash the master of CurSuit.
bool CashMasterVsNotrumpOpener(bool& Done, const Facts& f)
{
    const i32 s = CurSuit;
    if (!OppsOpenedNotrump(f) || !ThirdTrickAfterSameSuitTwice(f)) return false;
    const bool shortOutside = CountedSuitLen(true) + OwnHeld(s) + 8 <= 12 && PartnerPlayedHighLow(f, s);
    if (!(s == f.PartnerNotedSuit || shortOutside) || !OwnHoldsAtLeast(f.Trump, 1) || !DummyHoldsSuit(ChosenSuit) ||
        !HasMasterCard() || OppOutOfCurSuit())
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// A part score with the trump ace, a singleton in the dummy's long suit and
// the points between the leader and the dummy: lead the singleton.
bool SingletonInDummysLongSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!ContractLevelBelow('4') || OppsOpenedNotrump(f) || !ThirdTrickAfterSameSuitTwice(f) || s != f.PartnerNotedSuit ||
        OwnHeld(t) > 3 || OwnRank(t, 1) != kAce || HeldCountChecked(f.Dummy, t) > 3 || !DummyHoldsSuit(ChosenSuit) ||
        !HasMasterCard() || OppOutOfCurSuit())
        return false;
    if (!FindSideSingleton() || ChosenSuit == s || ChosenSuit == t || ChosenSuit != DummyShape.LongSuit ||
        HCP + DummyShape.HCP < 28)
        return false;
    return DecideLowestCard(Done);
}

// After the leader's ace and partner's high-low, below game against a
// one-level suit opening, the bare trump ace: a low card through the
// dummy's weak suit.
bool SwitchThroughDummy(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, t = f.Trump;
    if (!AdvancedLevel() || f.OppFirst.Level != '1' || !IsSuitStrain(f.OppFirst.Strain) || OwnRank(t, 1) != kAce ||
        DealtCountOf(t) > 2 || IsGameReached() || f.Played != 2 || !OwnAceOpeningLead() ||
        !PartnerPlayedHighLow(f, s) || DummyShape.LongSuit == s || DummyShape.LongSuit == t)
        return false;
    const i32 weak = FindDummyWeakSuit();
    const bool lacksAK = FindSuitDummyLacksAK();
    if (!(IsSuit(weak) && weak != s) && !lacksAK) return false;
    if (lacksAK && DecideLowestCard(Done)) return true;
    // With no weak suit to fall back on (or the leader void in it) the
    // rule leads nothing: a card of no suit cannot be led.
    if (!OwnHoldsAtLeast(weak, 1)) return false;
    return DecideHeldSlot(weak, OwnHeld(weak), Done);
}

// The leader's ace lead, J-x of trumps under the dummy's, partner's suit
// continued: cash a side winner before the trump trick goes.
bool CashSideWinnerFirst(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, t = f.Trump, n = f.PartnerNotedSuit;
    if (!AdvancedLevel() || f.Played != 2 || !OwnAceOpeningLead() || !IsSuit(n) || !OwnHoldsAtLeast(n, 1) || n != s ||
        !BelowSixLevel() || !OwnHoldsExactly(t, 2) || OwnRank(t, 2) != kJack || DummyRank(t, 1) <= OwnRank(t, 1) ||
        ReverseSignalsOn())
        return false;
    const i32 c = FindSuitToCash(OpeningLd.Suit);
    return IsSuit(c) && DecideHeldSlot(c, 1, Done);
}

// The leader overcalled, partner bid a second suit where the dummy holds a
// bare honour: a low card of it, partner sitting over the dummy.
bool UnderleadPartnersSecondSuit(bool& Done, const Facts& f)
{
    const i32 s = CurSuit, n = f.PartnerNotedSuit;
    if (!ContractLevelIs('4') || !IsGameReached() || f.Played != 2 || Auction.Contract.Strain == f.OppFirst.Strain ||
        !OwnAceOpeningLead() || !IsSuit(n) || !OwnHoldsAtLeast(n, 1) || !PlayedAtLeast(s, 8) ||
        PlayedCountOf(s) + OwnHeld(s) + CountedSuitLen(true) != 13 || SideOvercaller() != BidLetter)
        return false;
    TCallRec second = kEmptyCall;
    SideSecondBid(second);
    const i32 b = SuitOfStrainLetter(second.Strain);
    if (second.By != PartnerLetter() || !IsSuit(b) || !OwnHoldsAtLeast(b, 1) || !HoldsExactly(f.Dummy, b, 1) ||
        DummyRank(b, 1) < kQueen || DealtCountOf(f.Trump) > 1)
        return false;
    return DecideHeldSlot(b, OwnHeld(b), Done);
}

// After the leader's ace lead: back to partner's noted suit by the small
// group. True when the group ends.
bool ReturnPartnersSuit(bool& Done, const Facts& f)
{
    const i32 n = f.PartnerNotedSuit;
    if (!OwnAceOpeningLead() || !IsSuit(n) || !OwnHoldsAtLeast(n, 1) || n == f.Avoided) return false;
    ReturnPartnerSuitRules(Done);
    return true;
}

// The opening suit given up, the leader over declarer with the bare trump
// ace and a guarded king against the dummy's ace: cash the trump ace.
bool CashBareTrumpAce(bool& Done, const Facts& f)
{
    const i32 t = f.Trump;
    if (OpeningLd.Suit != f.Avoided || !SeatIsDeclRho() || !OwnHoldsExactly(t, 1) || OwnRank(t, 1) != kAce ||
        !DummyHoldsSuit(t) || !HasGuardedKingVsDummyAce())
        return false;
    return DecideHeldSlot(t, 1, Done);
}

// Partner's opening lead in its noted suit, the leader's K-x dealt and a
// void the dummy still holds: a suit-preference card of the opening suit,
// else its low card.
bool SuitPreferenceFromKingSecond(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played != 2 || !PartnerLedFirst() || DealtRankOf(o, 2) != kKing || !OwnHoldsAtLeast(f.Trump, 1) ||
        PlayedRankOf(o, 2) != kKing || o != f.PartnerNotedSuit || !FindVoidSideSuit() || !DummyHoldsSuit(ChosenSuit))
        return false;
    AvoidSuit = o;
    bool signalled = false;
    const bool found = SuitPreferenceSignal(false, Done, signalled);
    if (found) {
        SuitToNote = ChosenSuit;
        NoteOwnSuitSlot();
    }
    if (Done) {
        ChosenSuit = o;
        return true;
    }
    // Without a signal the low card is of the opening suit: the suit found
    // is one the leader wants partner to lead, often a void of its own.
    DecideLowestOf(o, Done);
    return true;
}

// No card of the opening suit is out, the leader over declarer: cash a
// side suit the opponents still follow.
bool CashOverDeclarer(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit;
    if (f.Played != 2 || !SeatIsDeclRho() || PlayedCountOf(o) + OwnHeld(o) + CountedLenRef(o) != 13) return false;
    const i32 c = FindSuitToCash(o);
    if (!IsSuit(c) || c == f.Trump || OppOutOfSuitOf(c)) return false;
    return DecideHeldSlot(c, 1, Done);
}

// Go on with the opening suit unless it is given up or the dummy ruffs it;
// a low card the dummy would beat becomes the top.
void ContinueOpeningSuit(bool& Done, const Facts& f)
{
    const i32 o = OpeningLd.Suit, t = f.Trump;
    if (o == AvoidSuit || (!DummyHoldsSuit(o) && DummyHoldsSuit(t))) return;
    ChosenSuit = o;
    if (!SuitPreferenceFromKingSecond(Done, f) && !CashOverDeclarer(Done, f)) DecideLowestOf(o, Done);
    if (Done && CurCardIdx > 2 && DummyRank(o, 1) > OwnRank(o, 2) && DummyRank(o, 2) < OwnRank(o, 1) &&
        PlayedAtLeast(ChosenSuit, 8) && ChosenSuit == LongestSuit() && DealtCountOf(t) >= 4 &&
        DealtRankOf(t, 1) >= kKing && !PartnerShowedOutOfTrumps()) {
        LeadPlan.DefSeat = CurSeat;
        LeadPlan.DefSuit = ChosenSuit;
        LeadPlan.DefMark = 0;
        return;
    }
    if (DummyRank(o, 1) > OwnRank(o, ChosenCardIdx)) ChosenCardIdx = 1;
}

} // namespace

void DefenderLeadAfterAceKingWon(DefenderLeadFacts& f, bool& Done)
{
    if (Done || !GroupApplies(f)) return;
    if (RuffTheDoubleton(Done, f) || VoidWithPartnersSuit(Done, f) || CashMasterVsNotrumpOpener(Done, f) ||
        SingletonInDummysLongSuit(Done, f) || SwitchThroughDummy(Done, f) || CashSideWinnerFirst(Done, f) ||
        UnderleadPartnersSecondSuit(Done, f) || ReturnPartnersSuit(Done, f) || CashBareTrumpAce(Done, f))
        return;
    ContinueOpeningSuit(Done, f);
}

} // namespace kestrix
