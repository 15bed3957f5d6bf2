#include "play/predicates/trick_one_tests.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

TSeatSuitMemoRec SeatSuitMemo;

namespace {

void ReloadHand(i32 seat)
{
    BidSeat = seat;
    BidLetter = SeatToLetter(seat);
    EvalSeat = seat;
    LoadHandBySuit();
    CountSuitLengths();
    CurSeat = seat;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 13; ++k) Hands[seat][s][k] = BidHand[s][k];
    if (seat == kNorth) TableCards[1] = BidHand;
    if (seat == kSouth) TableCards[2] = BidHand;
    CountBidSeatSuits();
}

} // namespace

void ReloadHandNorth() { ReloadHand(kNorth); }
void ReloadHandEast() { ReloadHand(kEast); }
void ReloadHandSouth() { ReloadHand(kSouth); }
void ReloadHandWest() { ReloadHand(kWest); }

void RefreshFollowingSeatsTables()
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(BidSeat, BidLetter, CurSeat, CurSuit);
    const i32 lho = LhoOf(CurSeat), partner = PartnerOf(CurSeat);
    for (i32 seat : {lho, partner}) {
        switch (seat) {
        case kNorth: ReloadHandNorth(); break;
        case kEast: ReloadHandEast(); break;
        case kSouth: ReloadHandSouth(); break;
        default: ReloadHandWest(); break;
        }
    }
    ComputeCombinedSuitLens();
}

bool FindDummyAceSuit(i32 excludeSuit, bool setChosen)
{
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == excludeSuit || RankOf(d, s, 1) != kAce) continue;
        if (setChosen) ChosenSuit = s;
        return true;
    }
    return false;
}

bool HasKQFiveCardSuitAceOut(bool setChosen)
{
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLen() == 5 && !RankAccountedFor(kAce) && RankAccountedFor(kKing) && RankAccountedFor(kQueen) &&
            DealtRankOf(s, 1) >= kQueen && RankOf(CurPartner(), s, 1) >= kQueen && HoldsAtLeast(CurPartner(), s, 2) &&
            HoldsAtLeast(CurSeat, s, 2)) {
            found = true;
            if (setChosen) ChosenSuit = s;
        }
    }
    return found;
}

bool PartnerHasNoOutsideWinner(bool excludeCurSuit)
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == LedSuitOfTrick() || (excludeCurSuit && s == entry)) continue;
        CurSuit = s;
        if (HoldsAtLeast(CurPartner(), s, 1) && PartnerTopIsWinner(false)) return false;
    }
    return true;
}

bool PlanDummySingletonInLongSuit()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry || s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || !HoldsExactly(CurSeat, s, 1) || RankOf(CurSeat, s, 1) < kJack ||
            !HoldsAtLeast(CurPartner(), s, 4) || RankOf(CurPartner(), s, 4) < kEight || !PartnerHasNoOutsideWinner(true))
            continue;
        PlanSuits[0] = s;
        SeatSuitMemo = TSeatSuitMemoRec{CurPartner(), s};
        return true;
    }
    return false;
}

void MarkCurSuitForSeat()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    static constexpr i32 kRow[5] = {0, 0, 3, 1, 2};  // rows North, South, West, East
    SeatSuitFlags[kRow[CurSeat] * 4 + CurSuit - 1] = true;
}

bool SecondCardSequenceAboveWinner()
{
    const i32 c2 = RankOf(CurSeat, CurSuit, 2), c3 = RankOf(CurSeat, CurSuit, 3), c4 = RankOf(CurSeat, CurSuit, 4);
    const i32 w = WinningCard.Rank;
    if (c2 == 0) return false;
    return c2 == w + 1 || (c3 != 0 && c3 == w + 1 && c2 == c3 + 1) || (c4 != 0 && c4 == w + 1 && c2 == c4 + 2);
}

bool PartnerTwoSuitedTrumpJack()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = PartnerOf(CurSeat);
    if (!IsTrumpSideLongSuit() || RankOf(CurSeat, t, 3) != kJack) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || (a != t && b != t)) return false;
    CurSuit = a == t ? b : a;
    return !HasMasterCard() || (HoldsAtLeast(CurSeat, CurSuit, 2) && !HasTwoTopWinners());
}

bool LhoRuffedCurSuit() { return IsSeat(CurSeat) && IsSuit(CurSuit) && RuffedBy(LhoOf(CurSeat), CurSuit); }

bool LhoOutOfLedSuit()
{
    CursorScope keep(CurSuit);
    CurSuit = LedSuitOfTrick();
    return LhoOutOfSuit();
}

bool DeclarerKnownVoidInLedSuit()
{
    const i32 d = DummySeat(), led = LedSuitOfTrick();
    if (!IsSeat(d) || !IsSuit(led)) return false;
    switch (PartnerOf(d)) {
    case kNorth: return KnownVoidsN[led];
    case kEast: return KnownVoidsE[led];
    case kSouth: return KnownVoidsS[led];
    default: return KnownVoidsW[led];
    }
}

bool DummySingletonInLedSuit() { return IsSuit(LedSuitOfTrick()) && CountedLenRef(LedSuitOfTrick()) == 1; }
bool DummyVoidInLedSuit() { return IsSuit(LedSuitOfTrick()) && CountedLenRef(LedSuitOfTrick()) == 0; }
bool NotLongerThanDummy() { return IsSuit(CurSuit) && HeldLenRef(CurSuit) <= CountedLenRef(CurSuit); }

bool PartnerSignalAndMasterTrump()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 f1 = FirstPlays[CurPartner()][CurSuit][1].Rank, f2 = FirstPlays[CurPartner()][CurSuit][2].Rank;
    const bool signal = IsConvOn("RevSignF") ? f2 > f1 : f1 > f2;
    return signal && !PartnerShowedOutOfCurSuit() && HasMasterTrump();
}

bool OpeningQueenLedThroughAK()
{
    if (!IsSuit(CurSuit) || OpeningLd.Suit != CurSuit || OpeningLd.Rank != kQueen) return false;
    const i32 third = DealtRankOf(CurSuit, 3);
    return DealtRankOf(CurSuit, 2) == kKing && third != 0 && third <= kNine && CombinedSuitLen() < 7 &&
           WinningCard.Rank >= kTen && !(RankAccountedFor(kTen) && RankAccountedFor(kJack));
}

bool RhoFirstCallBlankStrain()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    return first.By == SeatToLetter(RhoOf(CurSeat)) && first.Strain == ' ';
}

bool RhoRebidSameStrain()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec first{' ', ' ', ' '}, second{' ', ' ', ' '};
    OppFirstBid(first);
    OppSecondBid(second);
    return first.By == SeatToLetter(RhoOf(CurSeat)) && second.Strain == first.Strain && second.By == first.By;
}

} // namespace kestrix
