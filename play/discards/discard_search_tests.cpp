#include "play/predicates/play_analyses.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/low_card_commits.h"
#include "play/predicates/played_cards.h"
#include "play/discards/discard_search_tests.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/discards/kept_suit_tests.h"
#include "play/discards/low_card_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/two_suiter.h"
#include "play/second_hand/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool MasterOf(i32 s)
{
    CursorScope keep(CurSuit);
    CurSuit = s;
    return HasMasterCard();
}
i32 OtherOfPair(i32 a, i32 b) { return a == CurSuit ? b : a; }

} // namespace

i32 SingletonBesideCurSuit()
{
    if (!IsSuit(CurSuit) || OwnRank(CurSuit, 1) == 0) return 0;
    i32 other = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || OwnRank(s, 1) == 0) continue;
        if (other != 0) return 0;
        other = s;
    }
    return other != 0 && HoldsExactly(CurSeat, other, 1) ? other : 0;
}

bool TwoSuitDiscardCheck()
{
    if (CurCardIdx < 2 || CurSuit != LongFitSuit) return false;
    const i32 single = SingletonBesideCurSuit();
    if (single == 0) return false;
    return !(CurCardIdx == 2 && HasTwoTopWinners() && !HasMasterIn(single));
}

bool TouchingTopWithPartner()
{
    if (BidSeatIsDefender()) return false;
    const i32 s = SingletonBesideCurSuit();
    if (s == 0) return false;
    CursorScope keep(CurSuit);
    const i32 mine = OwnRank(s, 1), his = CurPartnerRank(s, 1);
    if (his == 0 || (his != mine - 1 && his != mine + 1)) return false;
    CurSuit = s;
    if (HoldsAtLeast(CurPartner(), s, 2) && HasMasterCard()) return false;
    if (HoldsAtLeast(CurSeat, s, 2) && PartnerTopIsWinner(false)) return false;
    return true;
}

bool DiscardIsWinnerCheck(bool keepCurSuit)
{
    if (!keepCurSuit) CurSuit = ChosenSuit;
    if (!BidSeatIsDefender() || !IsSuit(CurSuit)) return false;
    const i32 d = DummySeat();
    const bool dummyHolds = RankOf(d, CurSuit, 1) != 0;
    if ((!dummyHolds && NotrumpOrTrumpsAccounted()) || dummyHolds) {
        if (IsSeat(CurSeat) && RankOf(CurSeat, CurSuit, CurCardIdx) != 0 && CurCardIsWinner()) {
            DiscardSuit = CurSuit;
            return true;
        }
    }
    if (DiscardSuit == 0 || DiscardSuit == CurSuit) DiscardSuit = 0;
    return false;
}

bool SecondCardSignalCheck()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    for (i32 s : {a, b})
        if (DummyRank(s, 1) == 0 || DummyRank(s, 1) >= OwnRank(s, 1)) return false;
    return true;
}

bool DummyVoidTrumpsTwoSuitPick()
{
    if (!SuitContract || DummyRank(TrumpSuitNow(), 1) != 0) return false;
    if (DefenderKeepSuitChoice() && DummyHoldsNSuits(2)) {
        const i32 last = ChosenSuit;
        if (FindDummySingletonMaster() && CurSuit == last) return true;
    }
    i32 a = 0, b = 0;
    if (DummyHoldsNSuits(1) && FindTwoSuitsHeld(a, b)) {
        const i32 d = ChosenSuit;
        return (d == a || d == b) && d != CurSuit;
    }
    return false;
}

bool OtherSuitHasTwoTopWinners(i32 a, i32 b)
{
    CursorScope keep(CurSuit);
    const auto test = [](i32 x, i32 y) {
        CurSuit = x;
        if (!HasMasterCard() || HasTwoTopWinners()) return false;
        CurSuit = y;
        return HasMasterCard() && HasTwoTopWinners();
    };
    const i32 s = CurSuit;
    if (s == a) return test(a, b);
    if (s == b) return test(b, a);
    return false;
}

bool KeepCandidateSuitCheck()
{
    const i32 s = CurSuit;
    if (!IsSuit(s)) return false;
    const i32 t = OwnRank(s, 1), p = CurPartnerRank(s, 1), c = OwnRank(s, CurCardIdx);
    if (c == kAce) return true;
    const bool acePlayed = RankPlayedIn(s, kAce);
    i32 r = PlayedRankOf(s, 1);
    if (acePlayed && t > p) {
        r = kAce;
        while (r > 1 && RankPlayedIn(s, r - 1)) --r;
    }
    if (c == 0) return false;
    if (t + 1 == p && p + 1 == r && c + 1 == t) return true;
    const bool nextAbovePlayed = t == PlayedRankOf(s, 1) + 1 && r != 0 && (p + 1 == r || p + 2 == r) && c + 1 == p;
    if (nextAbovePlayed) return true;
    return acePlayed && t > p && r == t + 1 && (c == t || c + 1 == t);
}

bool KeepTopTrickSuit()
{
    return IsSuit(CurSuit) && HoldsExactly(CurSeat, CurSuit, 2) && OwnRank(CurSuit, 1) == kKing && !RankPlayedIn(CurSuit, kAce);
}

bool AltSuitForSolid(i32& suit)
{
    suit = CurSuit;
    const i32 first = CurSuit;
    if (!IsSuit(first) || OwnRank(first, 1) == 0) return false;
    i32 other = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == first || OwnRank(s, 1) == 0) continue;
        if (other != 0) return false;
        other = s;
    }
    if (other == 0) return false;
    CurSuit = other;
    // The further test of the pair: partner's top in the first suit is no
    // sure winner, so the long suit gives the card instead.
    const bool ok = IsCurSuitSideLong() && OwnRank(other, OwnLowestSlot(other)) < OwnRank(first, 1) && CurPartnerRank(first, 1) != 0 && [&] {
        CursorScope keep(CurSuit);
        CurSuit = first;
        return !PartnerTopIsWinner(false);
    }();
    if (!ok) CurSuit = suit;
    else ChosenSuit = other;
    return ok;
}

bool SideHoldsTwoTopTricks(i32 exceptSuit)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || s == exceptSuit || !HoldsAtLeast(CurSeat, s, 3)) continue;
        CurSuit = s;
        if (!HasMasterCard() || PartnerTopIsWinner(false)) continue;
        CurSuit = s;
        const i32 slot = ChooseLowestCard(true);
        if (slot != 0 && OwnRank(s, slot) <= kSeven) return true;
    }
    return false;
}

bool KeepsSecondDiscard()
{
    CursorScope keep(CurSuit, CurCardIdx);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong()) continue;
        const i32 slot = ChooseLowestCard(true);
        if (slot != 0 && OwnRank(s, slot) < kTen) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerWinsAndSideHasTricks()
{
    if (TrickPos <= 1 || CurrentTrick[1].Rank == 0) return false;
    bool wins = false;
    {
        CursorScope keep(CurSuit);
        CurSuit = CurrentTrick[1].Suit;
        const i32 p = CurPartner();
        bool partnerPlayed = false;
        for (i32 k = 1; k <= 4; ++k)
            if (CurrentTrick[k].Rank != 0 && CurrentTrick[k].Seat == p) partnerPlayed = true;
        wins = (WinningCard.Seat == p && PartnerWinsTrick()) ||
               (!partnerPlayed && OwnRank(CurSuit, 1) != 0 && PartnerTopIsWinner(false));
    }
    return wins && HasWinnersForContract(1);
}

bool LongSuitUnblockedHigh(i32 a, i32 b)
{
    CursorScope keep(CurSuit);
    const i32 s = a == CurSuit ? b : a;
    CurSuit = s;
    bool found = false;
    if (!IsCurSuitSideLong() || !SideHoldsAKQ(false, found) || !PartnerShorterInSuit()) return false;
    const i32 t = OwnRank(s, 1);
    return t > CurPartnerRank(s, 1) || (t < CurPartnerRank(s, 1) && t > CurPartnerRank(s, 2));
}

bool LowestCardOfOtherSuits()
{
    i32 best = 0, bestRank = 99;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        const i32 len = OwnLowestSlot(s);
        const i32 low = (len == 0 || s == TrumpSuitNow()) ? OwnRank(s, 1) : OwnRank(s, len);
        if (low == 0) continue;
        if (low < bestRank) {
            bestRank = low;
            best = s;
        }
    }
    ChosenSuit = best;
    if (best == 0) return false;
    CurSuit = best;
    CurCardIdx = BidSeatCurSuitLen();
    return true;
}

bool FindMasterSuitWithLength()
{
    CursorScope keep(CurSuit);
    const i32 call = CurSuit;
    const bool def = BidSeatIsDefender();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == call || s == TrumpSuitNow() || !HoldsAtLeast(CurSeat, s, 2)) continue;
        CurSuit = s;
        if (!HasMasterCard()) continue;
        const bool live = SuitContract && !TrumpsAllAccounted();
        const i32 known = PlayedCountOf(s) + (def ? OwnLowestSlot(s) : SideSuitLenOf(s));
        if (live || known < 12) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

void RaiseSignalSpot()
{
    const i32 s = ChosenSuit;
    if (!IsSuit(s) || OwnRank(s, CurCardIdx) == 0 || OwnRank(s, CurCardIdx) > kFive || OwnRank(s, 1) < kJack) return;
    for (i32 k = 1; k <= 12; ++k) {
        const i32 r = OwnRank(s, k);
        if (r < kSix || r > kJack) continue;
        const bool master = HasMasterIn(s);
        const bool up = OwnRank(s, 2) >= kSix && ((master && !HasTwoTopWinnersInChosenSuit()) || (!master && OwnRank(s, 1) > OwnRank(s, 2) + 2));
        // The slot below must still hold a card.
        CurCardIdx = up && OwnRank(s, k + 1) != 0 ? k + 1 : k;
        return;
    }
}

bool FindUnledHonourSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (OwnRank(s, 1) != 0 && OwnRank(s, 1) != kAce && OwnRank(s, 2) >= kJack && !IsSuitLedMarked()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

void TryChooseSignalCard(bool& Done)
{
    const i32 suit = CurSuit, idx = CurCardIdx;
    ChooseSignalCard(Done);
    if (!Done) {
        CurSuit = suit;
        CurCardIdx = idx;
    }
}

bool HasTenToQueenInTopThree()
{
    for (i32 k = 1; k <= 3; ++k) {
        const i32 r = OwnRank(CurSuit, k);
        if (r >= kTen && r <= kQueen) return true;
    }
    return false;
}

bool JackFourthUnderDummyLongSuit()
{
    const i32 s = CurSuit;
    return IsSuit(s) && OwnRank(s, 1) == kJack && PlayedRankOf(s, 1) < kJack && CurCardIdx == 4 && DummyRank(s, 2) >= kQueen &&
           s == DummyShape.LongSuit;
}

bool FinesseAndCashElsewhere()
{
    if (CurCardIdx < 2 || CurCardIdx > 13) return false;
    CursorScope keep(CurSuit);
    const i32 s = CurSuit;
    if (!FindFinesseTowardPartner(false) || CurSuit != s) return false;
    return ChooseCashingSuit(false) && ChosenSuit != s;
}

bool PartnerLongSuitEntry()
{
    const i32 caller = CurSeat;
    const i32 p = CurPartner();
    if (!IsSeat(p)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = p;
    for (i32 s = 1; s <= 4; ++s) {
        if (RankOf(caller, s, 1) != 0) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || !HoldsAtLeast(p, s, 3) || PlayedCountOf(s) >= 8) continue;
        if (CanEstablishSuit() || HasMasterCard()) return true;
    }
    return false;
}

bool SideTopsTouchAndWin()
{
    const i32 s = CurSuit;
    if (!IsSuit(s)) return false;
    const i32 t = OwnRank(s, 1), p = CurPartnerRank(s, 1);
    if (t == 0 || p == 0) return false;
    const auto partnerTwoWin = [&] {
        // Partner's second card is a winner when it sits just below the
        // first one, next to the top card of CurSeat or the played run.
        const i32 p2 = CurPartnerRank(s, 2);
        return p2 != 0 && (AreRanksEquivalentIn(p, p2, s) || AreRanksEquivalentIn(t, p2, s));
    };
    if (HasMasterCard() && p + 1 == t && partnerTwoWin()) return true;
    return PartnerTopIsWinner(false) && p == t + 1 && partnerTwoWin();
}

bool KeepReserveCheck(i32 suit)
{
    if (!SideDealtTopHonours(CurSuit, true)) return false;
    const bool inSuit = SideDealtTopHonours(suit, true), inDiscard = SideDealtTopHonours(DiscardSuit, true);
    if (inSuit && !inDiscard) ChosenSuit = DiscardSuit;
    else if (!inSuit && inDiscard) ChosenSuit = suit;
    else return false;
    AltPlanSeatSuit.Seat = CurSeat;
    AltPlanSeatSuit.Suit = ChosenSuit;
    return true;
}

bool DefenderKeptSuitCheck()
{
    bool any = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || OwnRank(s, 1) == 0) continue;
        const i32 held = HeldLenRef(s);
        if (PlayedCountOf(s) + held == 13) {
            ChosenSuit = s;
            CurCardIdx = held;
            any = true;
        }
    }
    return any;
}

bool DefenderKeepPairCheck()
{
    const i32 d = DummySeat();
    const i32 t = TrumpSuitNow();
    i32 voidSuit = 0;
    if (SuitContract) {
        const bool trumpsLed = CurrentTrick[1].Rank != 0 && CurrentTrick[1].Suit == t;
        if (!((trumpsLed && !HoldsAtLeast(d, t, 2)) || (RankOf(d, t, 1) == 0 && OwnRank(t, 1) != 0))) return false;
    } else {
        CursorScope keep(CurSuit);
        if (!FindVoidSideSuit()) return false;
        voidSuit = ChosenSuit;
        if (RankOf(d, voidSuit, 1) != 0 || HoldsAtLeast(d, CurSuit, 2)) return false;
    }
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == voidSuit) continue;
        if (OwnRank(s, 1) != 0 && RankOf(d, s, 1) == 0) {
            if (found != 0) return false;
            found = s;
        }
    }
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

bool DefenderPairTest()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow() || s == ChosenSuit) continue;
        if (PlayedCountOf(s) + CountedLenRef(s) + HeldLenRef(s) != 13) continue;
        if (OwnRank(s, 1) > DummyRank(s, 1) && HoldsAtLeast(CurSeat, s, 2) && HoldsAtLeast(DummySeat(), s, 2) && OwnRank(s, 2) < DummyRank(s, 2)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindTopQueenSecondSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == TrumpSuitNow()) continue;
        if (OwnRank(s, 1) < kKing || OwnRank(s, 2) != kQueen || !HoldsAtLeast(CurSeat, s, 4) || OwnRank(s, 3) > kNine) continue;
        if (HoldsAtLeast(CurSeat, s, 5) && !HasMasterIn(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool ThreeSuitsVoidOrMasterSingleton()
{
    CursorScope keep(CurSuit);
    if (!KeepsSecondDiscard()) return false;
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) == 0 || (HoldsExactly(CurSeat, s, 1) && MasterOf(s))) ++n;
    return n == 3;
}

bool BeatDummyTopInOnlySuit()
{
    CursorScope keep(ChosenSuit);
    const i32 s = DummyHoldsNSuits(1) ? ChosenSuit : 0;
    return IsSuit(s) && DummyRank(s, 1) != 0 && OwnRank(s, 1) > DummyRank(s, 1);
}

bool MasterTouchingInSuit(i32 a, i32 b)
{
    const i32 s = OtherOfPair(a, b);
    if (!IsSuit(s) || !MasterOf(s) || CurPartnerRank(s, 1) == 0) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    return IsCurSuitSideLong() || (OwnRank(s, 2) != 0 && OwnRank(s, 2) + 1 == OwnRank(s, 1));
}

bool SuitOutstandingNoPartnerWinner()
{
    if (!IsSuit(CurSuit)) return false;
    const i32 counted = CountedLenRef(CurSuit) + HeldLenRef(CurSuit) + PlayedCountOf(CurSuit);
    return counted < 13 && !PartnerTopIsWinner(false);
}

} // namespace kestrix
