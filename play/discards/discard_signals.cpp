// The discard and signal rules of the low-card chain and the choice
// between two suits beside the dummy's void.
#include "play/discards/discard_signals.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

i32 D(i32 suit, i32 k) { return IsSuit(suit) ? RankOf(DummySeat(), suit, k) : 0; }
bool VoidInCurSuit() { return OwnRankChecked(CurSuit, 1) == 0; }

// The seat's marked suits (K-x or Q-x-x at the start of play), in the
// order the exclusion test reads them.
struct TMarks {
    i32 S = 0, H = 0, C = 0, D = 0;
};

// The suit a defender signals in; `reverse` picks the reverse-signal
// variant of the length tests.
bool FindSignalSuit(bool reverse)
{
    if (FindUnledAceSuit() && OwnRankChecked(ChosenSuit, 2) < kQueen && (!reverse || OwnRankChecked(ChosenSuit, 2) != 0)) return true;
    if (FindGuardedKingSuit()) return true;
    if (!FindUnmarkedSuitSecondHonour()) return false;
    const i32 third = OwnRankChecked(ChosenSuit, 3);
    if (third < kTen && ChosenSuitLongForLevel()) return true;
    const bool five = HoldsAtLeast(CurSeat, ChosenSuit, 5);
    return reverse ? five && third <= kFive : five && third >= kTen;
}

// The signal says something only when the dummy cannot beat it cheaply:
// the seat's second card no higher than the dummy's top, or the seat
// longer than the dummy.
bool DummyLetsTheSignalStand() { return OwnRankChecked(ChosenSuit, 2) <= D(ChosenSuit, 1) || BidSeatChosenSuitLen() > DummyChosenSuitLen(); }

// At the fourth seat, a middle card over the dummy's second card: the
// third card goes instead.
bool ThirdCardOverDummy()
{
    return TrickPos == 4 && OwnRankChecked(CurSuit, 2) > D(CurSuit, 2) && OwnRankChecked(CurSuit, CurCardIdx) <= OwnRankChecked(CurSuit, 2) &&
           HoldsAtLeast(CurSeat, CurSuit, 3);
}

// ---- The rules, in their order; each returns true when it ended the call ----

bool TwoSuitsBothInDummy()
{
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b) && D(a, 1) != 0 && D(b, 1) != 0;
}

bool ShedFromALongSuit(bool& picked)
{
    const i32 s = LongestSuit();
    if (LongestSuitLen() < 7 || OwnRankChecked(s, 1) == 0) return false;
    CurSuit = s;
    CurCardIdx = OwnRankChecked(s, 3) == kQueen ? 1 : BidSeatCurSuitLen();
    picked = true;
    return true;
}

bool CashInDummysVoidSuit(bool& final, bool& picked)
{
    const i32 v = CountedHandVoidSuit();
    if (Prefs.Basic || !NotrumpOrTrumpsAccounted() || !VoidInCurSuit() || v == 0 || v == CurSuit ||
        !CashInDummyVoidDefeats() || !DummyVoidTwoSuitChoice())
        return false;
    // The two-suit choice can name a suit the seat does not hold (the dummy
    // and the seat both void in it); no card is thrown from it then.
    if (OwnRankChecked(ChosenSuit, 1) == 0) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = BidSeatCurSuitLen();
    final = picked = true;
    return true;
}

bool DummysLongSuit(bool& final, bool& picked)
{
    if (!VoidInCurSuit() || !NotrumpOrTrumpsAccounted() || CountedHandVoidSuit() != CurSuit || !FindDummyLongSuitKingSecond())
        return false;
    CurSuit = ChosenSuit;
    CurCardIdx = BidSeatCurSuitLen();
    final = true;
    const i32 lead = OpeningLd.Suit;
    if (IsSuit(lead) && FindSuitToCash(CurSuit) == lead && D(lead, 1) == 0) LastDiscard = {ChosenSuit, CurSeat};
    picked = true;
    return true;
}

bool DummyShortBidLong(bool& final, bool& picked)
{
    if (SuitContract || !VoidInCurSuit() || !FindSuitDummyShortBidLong()) return false;
    final = picked = true;
    return true;
}

bool ReverseSignalLowCard(const TMarks& m, i32 led, bool& final, bool& picked)
{
    if (Prefs.Basic || KeepNotedDefenceSuit() || !IsConvOn("RevSignF") || !TrickStarted() || !VoidInCurSuit() ||
        !FindSignalSuit(true) || !DummyLetsTheSignalStand())
        return false;
    const i32 own = OwnSuitSlot();
    if ((own != 0 && own == ChosenSuit) || IsSuitExcludedElseRestore(led, ChosenSuit, m.S, m.H, m.C, m.D) ||
        !ChooseLowestCd())
        return false;
    SuitToNote = ChosenSuit;
    NoteOwnSuitSlot();
    CurCardIdx = ChosenCardIdx;
    final = picked = true;
    return true;
}

// Partner wins a trick the dummy, on the seat's left, cannot beat in the
// signal suit: the signal would tell the declarer more than partner.
bool SignalWouldOnlyHelpDeclarer()
{
    const i32 t = DealState.TrumpSuit;
    return SuitContract && TrickPos >= 3 && LhoOf(CurSeat) == DummySeat() && WinningCard.Seat == PartnerSeat() &&
           (D(CurSuit, 1) != 0 || D(t, 1) == 0) && D(CurSuit, 1) < WinningCard.Rank;
}

// Returns 0 when the rule does not apply (the next rule is tried), 1 when
// it ended the call.
i32 NormalSignal(const TMarks& m, i32 led, bool& final, bool& picked)
{
    if (Prefs.Basic || IsConvOn("RevSignF") || !TrickStarted() || !VoidInCurSuit() || !FindSignalSuit(false) ||
        !DummyLetsTheSignalStand())
        return 0;
    if (!SuitContract && KeepNotedDefenceSuit()) return 1;
    if (!SuitContract && ContractLevel() <= 2 && KingToNineWithMasterSuit() && !KeepNotedDefenceSuit() &&
        ChooseLowestCd()) {
        CurCardIdx = ChosenCardIdx;
        final = true;
        return 1;
    }
    CurSuit = ChosenSuit;
    if (!SuitContract && OwnRankChecked(CurSuit, 1) == kAce && OwnRankChecked(CurSuit, 2) >= kJack && HoldsAtLeast(CurSeat, CurSuit, 4) &&
        !DummyHasMasterCard() && FindQueenAfterJackPlayed()) {
        final = true;
    } else if (!SignalWouldOnlyHelpDeclarer() &&
               !(!SuitContract && CardsPlayedByCurSeat() >= 1 &&
                 IsSuitExcludedElseRestore(ChosenSuit, CurSuit, m.S, m.H, m.C, m.D))) {
        ChooseSignalCard(final);
        const bool voidInLed = TrickPos >= 2 && OwnRankChecked(CurrentTrick[1].Suit, 1) == 0;
        if ((!SuitContract || voidInLed) && PlayedCountOf(CurSuit) == 0) {
            SuitToNote = ChosenSuit;
            NoteOwnSuitSlot();
        }
    }
    if (!final) {
        CurSuit = led;
        return 1;
    }
    // The queen noted after the jack fell leaves no card chosen in its
    // suit: the lowest card there goes, never an empty slot.
    if (!IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13 || OwnRankChecked(CurSuit, CurCardIdx) == 0)
        CurCardIdx = HeldCount(CurSeat, CurSuit);
    if (ThirdCardOverDummy()) CurCardIdx = 3;
    picked = true;
    return 1;
}

bool NotrumpReverseAceJack(bool& final)
{
    if (SuitContract || Prefs.Basic || !IsConvOn("RevSignF") || !TrickStarted() || !VoidInCurSuit() ||
        !FindSignalSuit(false) || !DummyLetsTheSignalStand())
        return false;
    const i32 s = ChosenSuit;
    if (OwnRankChecked(s, 1) != kAce || OwnRankChecked(s, 2) < kJack || !HoldsAtLeast(CurSeat, s, 4)) return false;
    // The dummy's master is asked of the ace-jack suit, as with normal
    // signals.
    bool dummyMaster = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = s;
        dummyMaster = DummyHasMasterCard();
    }
    if (dummyMaster || !FindQueenAfterJackPlayed()) return false;
    final = true;
    return true;
}

// The highest card from the six to the jack of ChosenSuit is the signal.
void SignalWithAMiddleCard(bool& final)
{
    for (i32 k = 1; k <= 12; ++k) {
        const i32 r = OwnRankChecked(ChosenSuit, k);
        if (r >= kSix && r <= kJack) {
            CurCardIdx = k;
            CurSuit = ChosenSuit;
            SuitToNote = ChosenSuit;
            NoteOwnSuitSlot();
            final = true;
            return;
        }
    }
}

bool SuitContractReverseSignal(bool& final)
{
    if (!SuitContract || !IsConvOn("RevSignF") || !TrickStarted() || !VoidInCurSuit()) return false;
    const bool aceSuit = FindUnledAceSuit() && OwnRankChecked(ChosenSuit, 2) < kQueen;
    bool honourSuit = false;
    if (!aceSuit && FindUnmarkedSuitSecondHonour()) {
        const i32 third = OwnRankChecked(ChosenSuit, 3);
        honourSuit = (third < kTen && ChosenSuitLongForLevel()) || (third >= kTen && HoldsAtLeast(CurSeat, ChosenSuit, 5));
    }
    if ((aceSuit || honourSuit) && ChosenSuitFirstPlayNotDeuce()) {
        SignalWithAMiddleCard(final);
        if (ThirdCardOverDummy()) {
            if (OwnRankChecked(CurSuit, 3) <= kFive) ClearDefenceSuitSlots();
            CurCardIdx = 3;
        }
        return true;
    }
    if (FindGuardedKingSuit() && D(ChosenSuit, 1) != kAce && ChosenSuitFirstPlayNotDeuce()) {
        SignalWithAMiddleCard(final);
        return true;
    }
    return false;
}

// One case of the two-suit choice: the seat void in `x`, matching the
// dummy's counted lengths in `y` and `z`.
bool CaseApplies(i32 x, i32 y, i32 z)
{
    return RankOf(BidSeat, x, 1) == 0 && HeldCount(BidSeat, y) == CountedLenRef(y) &&
           HeldCount(BidSeat, z) == CountedLenRef(z);
}

// Partner's first (k = 1) or second card played in a suit, 0 when none.
i32 PartnerPlay(i32 suit, i32 k) { return FirstPlays[PartnerSeat()][suit][k].Rank; }

// Partner's high-low in a suit: a second card under a first from the six
// to the jack.
bool PartnerEchoed(i32 suit)
{
    const i32 first = PartnerPlay(suit, 1), second = PartnerPlay(suit, 2);
    return second != 0 && second < first && first >= kSix && first <= kJack;
}

void ChooseBetween(i32 y, i32 z)
{
    if (OwnRankChecked(y, 1) < kQueen || OwnRankChecked(z, 1) < kQueen) {
        ChosenSuit = OwnRankChecked(y, 1) < kQueen ? y : z;
    } else if (!IsConvOn("RevSignF")) {
        if (PartnerEchoed(y)) ChosenSuit = y;
        else if (PartnerEchoed(z)) ChosenSuit = z;
    } else {
        if (PartnerPlay(y, 1) <= kFive) ChosenSuit = y;
        else if (PartnerPlay(z, 1) <= kFive) ChosenSuit = z;
    }
}

} // namespace

void DiscardSignalRules(bool& final, bool& picked)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    const i32 led = LeadCard.Suit;
    TMarks m;
    GetSeatMarkedSuits(m.S, m.H, m.D, m.C);

    if (TwoSuitsBothInDummy()) return;
    if (ShedFromALongSuit(picked)) return;
    if (CashInDummysVoidSuit(final, picked)) return;
    if (DummysLongSuit(final, picked)) return;
    if (DummyShortBidLong(final, picked)) return;
    if (ReverseSignalLowCard(m, led, final, picked)) return;
    if (NormalSignal(m, led, final, picked) != 0) return;
    if (NotrumpReverseAceJack(final)) return;
    SuitContractReverseSignal(final);
}

bool DummyVoidTwoSuitChoice()
{
    // For each void suit of the dummy: the suit the seat is void in, then
    // the two suits it matches the dummy in.
    struct TCase {
        i32 X, Y, Z;
    };
    static constexpr TCase kCases[5][3] = {
        {},
        {{kClubs, kHearts, kDiamonds}, {kDiamonds, kHearts, kClubs}, {kHearts, kClubs, kDiamonds}},
        {{kClubs, kSpades, kDiamonds}, {kDiamonds, kSpades, kClubs}, {kSpades, kClubs, kDiamonds}},
        {{kHearts, kSpades, kDiamonds}, {kDiamonds, kSpades, kHearts}, {kSpades, kHearts, kDiamonds}},
        {{kHearts, kSpades, kClubs}, {kClubs, kSpades, kHearts}, {kSpades, kHearts, kClubs}},
    };
    const i32 v = CountedHandVoidSuit();
    if (!IsSuit(v) || !IsSeat(CurSeat) || !IsSeat(BidSeat)) return false;
    for (const TCase& c : kCases[v]) {
        if (!CaseApplies(c.X, c.Y, c.Z)) continue;
        ChooseBetween(c.Y, c.Z);
        LastDiscard = {ChosenSuit, CurSeat};
        return true;
    }
    return false;
}

} // namespace kestrix
