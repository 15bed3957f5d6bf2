#include "play/predicates/cover_pickers.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"

namespace kestrix {

bool LowestCdOverDummyTop(bool useTrumps)
{
    i32 s;
    if (LongSuitNT != 0 && !useTrumps && HoldsAtLeast(CurSeat, LongSuitNT, 1)) s = LongSuitNT;
    else if (LongSuitNT != 0 || useTrumps) s = useTrumps ? DealState.TrumpSuit : LongFitSuit;
    else s = LeadCard.Suit;
    if (!IsSuit(s)) {
        ChosenSuit = 0;
        return false;
    }
    const i32 dummyTop = RankOf(DummySeat(), s, 1);
    for (i32 k = 13; k >= 1; --k) {
        const i32 r = RankOf(CurSeat, s, k);
        if (r != 0 && r > dummyTop) {
            ChosenCardIdx = k;
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool CoverLedCd(bool useCurSuit)
{
    if (!useCurSuit) CurSuit = LeadCard.Suit;
    if (!IsSuit(CurSuit) || BidLetter == DummyLetter || !LowestCdOverDummyTop(useCurSuit)) return false;
    for (i32 k = 13; k >= 1; --k) {
        const TCardRec& c = Hands[CurSeat][CurSuit][k];
        if (c.Rank != 0 && c.Rank >= LeadCard.Rank - 1 && c.Suit == LeadCard.Suit) {
            ChosenCardIdx = k;
            CurCardIdx = k;
            return true;
        }
    }
    return false;
}

bool PartnerCanBeatLedCd(bool useCurSuit)
{
    SavedSeat = CurSeat;
    if (!useCurSuit) CurSuit = LeadCard.Suit;
    CurSeat = LetterToSeat(PartnerLetter());
    bool found = false;
    if (IsSeat(CurSeat) && IsSuit(CurSuit))
        for (CurCardIdx = 13; CurCardIdx >= 1; --CurCardIdx) {
            const TCardRec& c = Hands[CurSeat][CurSuit][CurCardIdx];
            if (c.Rank != 0 && c.Suit == LeadCard.Suit && c.Rank >= LeadCard.Rank) {
                found = true;
                break;
            }
        }
    if (!found) CurCardIdx = 1;
    CurSeat = SavedSeat;
    return found;
}

bool ChooseCdInDummySideSuit()
{
    if (DummyTrumpLen() != 0) return false;
    const i32 longest = CountedHandLongestSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (CountedLenRef(s) == 0 || s == longest) continue;
        CurSuit = s;
        if (s != AvoidSuit && !DummyHasMasterCard() && ChooseLowOrTopCd() != 0) {
            if (BidHand[s][3].Rank == 0) ChosenCardIdx = 1;
            return true;
        }
    }
    return false;
}

bool DiscardLowInOppBidSuit()
{
    CursorScope keep(CurSuit);
    CurSuit = OppFirstBidSuit();
    if (!IsSuit(CurSuit)) return false;
    SetCardIdxToSuitLen();
    if (CurCardIdx < 1 || CurCardIdx > 13 || RankOf(CurSeat, CurSuit, CurCardIdx) >= kTen) return false;
    ChosenSuit = CurSuit;
    ChosenCardIdx = CurCardIdx;
    return true;
}

bool TopCardInSuitOppShowedOut()
{
    const i32 s = OppOutOfSideSuit();
    if (s == 0 || !HoldsAtLeast(CurSeat, s, 1)) return false;
    ChosenSuit = s;
    ChosenCardIdx = 1;
    return true;
}

bool PartnerAKOrAQSuitTop()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(p, s, 1) == kAce && (RankOf(p, s, 2) == kKing || RankOf(p, s, 2) == kQueen)) {
            ChosenSuit = s;
            ChosenCardIdx = 1;
            return true;
        }
    return false;
}

bool ChooseHighestTopSuit()
{
    CurSeat = SavedSeat;
    if (!(IsSeat(BidSeat) && BidSeat == DummySeat()) && !LowestCdOverDummyTop(false)) return false;
    i32 best = 0, bestRank = 0;
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        if (CurSuit == DealState.TrumpSuit) continue;
        const i32 r = RankOf(CurSeat, CurSuit, 1);
        if (r > bestRank) {
            bestRank = r;
            best = CurSuit;
        }
    }
    CurSuit = kDiamonds;
    if (best == 0) return false;
    ChosenSuit = best;
    ChosenCardIdx = 1;
    return true;
}

bool FindSuitAllOutstandingHeld()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    i32 found = 0, lowest = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry || !HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (PlayedCount(false) + BidSeatCurSuitLen() == 13) {
            found = s;
            lowest = BidSeatCurSuitLen();
        }
    }
    if (found == 0) return false;
    ChosenSuit = found;
    CurCardIdx = lowest;
    return true;
}

bool FindSoleHolderSuitWeakSide()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (PlayedCount(false) + BidSeatCurSuitLen() != 13) continue;
        i32 a = 0, b = 0;
        if (OtherSuitsWeak() || (FindTwoSuitsHeld(a, b) && (a == s || b == s))) {
            ChosenSuit = s;
            CurCardIdx = BidSeatCurSuitLen();
            return true;
        }
    }
    return false;
}

bool OtherSuitsWeak()
{
    const i32 t = DealState.TrumpSuit;
    const bool voidCounts = (IsSuit(t) && CurSuit == t) || (SuitContract && !HoldsAtLeast(CurSeat, t, 1));
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if (top == 0 ? voidCounts : top < kJack) ++n;
    }
    return n == 3;
}

} // namespace kestrix
