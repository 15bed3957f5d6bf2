#include "play/predicates/dummy_and_opening_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/shown_suits.h"
#include "core/sides.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

// The dealt hand held at most two cards of the suit, headed by the jack or
// better, and its second card was not the jack.
bool ShortDealtHonourHolding(i32 s)
{
    return DealtCountOf(s) <= 2 && DealtRankOf(s, 1) >= kJack && DealtRankOf(s, 2) != kJack;
}

} // namespace

bool LhoMadeOpeningLead() { return IsSeat(CurSeat) && OpeningLd.Leader == SeatToLetter(LhoOf(CurSeat)); }

bool LhoOpenedInCurSuit() { return IsSuit(CurSuit) && OpeningLd.Suit == CurSuit && LhoMadeOpeningLead(); }

bool OpeningSuitQueenTenAfterAceJack()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    if (OwnRank(s, 1) != kQueen || OwnRank(s, 2) != kTen) return false;
    if (PlayedRankOf(s, 1) != kAce || PlayedRankOf(s, 2) != kJack) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (PlayedCount(false) + SideSuitLen() < 9 || DummyStartSuitLenOf(s) != 1) return false;
    ChosenSuit = s;
    return true;
}

bool FindDummyBidSuitToAttack()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    TCallRec first;
    OppFirstBid(first);
    if (first.By != DummyLetter || first.Strain == 't') return false;
    const i32 s = LetterToSuit(first.Strain);
    if (!IsSuit(s) || !NothingPlayedInSuit(s) || RankOf(d, s, 1) >= kAce || OwnRank(s, 1) >= kJack) return false;
    if (s == DummyShape.LongSuit && DummyStartSuitLenOf(s) >= 5 && RankOf(d, s, 1) >= kTen) return false;
    ChosenSuit = s;
    return true;
}

bool FindDummyShortWeakSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == AvoidSuit || s == DummyShape.LongSuit) continue;
        if (RankOf(d, s, 1) <= kJack && DummyStartSuitLenOf(s) <= 3) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindDummySingletonOverUsInMajor()
{
    const i32 dummy = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(dummy)) return false;
    for (i32 s = kSpades; s <= kHearts; ++s) {
        const i32 d = RankOf(dummy, s, 1);
        if (d == 0 || RankOf(dummy, s, 2) != 0 || d == kAce || PlayedCountOf(s) >= 4) continue;
        bool master = false;
        {
            CursorScope keep(CurSuit);
            CurSuit = s;
            master = DummyHasMasterCard();
        }
        if (master) continue;
        if (OwnHoldsAtLeast(s, 1) && OwnRank(s, 1) < d) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool JackOverDummyTenInLongSuit()
{
    const i32 dummy = DummySeat();
    if (!IsSuit(CurSuit) || !IsSeat(CurSeat) || !IsSeat(dummy) || CurSuit != DummyShape.LongSuit) return false;
    return PlayedRankOf(CurSuit, 3) == kQueen && RankOf(dummy, CurSuit, 1) == kTen && RankOf(CurSeat, CurSuit, 1) == kJack;
}

bool ChosenSuitBidWithTenPlusCards()
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s) || !IsSeat(DummySeat())) return false;
    return OwnRank(s, 2) >= kTen && RankOf(DummySeat(), s, 1) >= kTen && IsAuctionSuit(s);
}

bool FindUnbidShortHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit || s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        const i32 top = RankOf(CurSeat, s, 1);
        if ((top == kJack || top == kQueen) && ShortDealtHonourHolding(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindMajorShortHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s : {kSpades, kHearts}) {
        if (s == CurSuit) continue;
        // A major the auction named stays open when the other major is the
        // suit to avoid.
        const bool otherMajorAvoided = AvoidSuit == (s == kSpades ? kHearts : kSpades);
        if (IsAuctionSuit(s) && !otherMajorAvoided) continue;
        const i32 top = OwnRank(s, 1);
        if ((top == kJack || top == kQueen) && ShortDealtHonourHolding(s)) {
            ChosenSuit = s;
            PlanSuits[1] = s;
            return true;
        }
    }
    return false;
}

bool FindUnbidSuitHeadedBy(i32 rank)
{
    MarkSuitsShownBySide();
    const i32 d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSeat(d)) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (OwnRank(s, 1) != rank || OwnRank(s, 2) >= kJack || PlayedAtLeast(s, 2) || !IsUnbidSuit(s)) continue;
        if (!HoldsAtLeast(d, s, 2) || RankOf(d, s, 1) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool LeadFromTenaceOverDummyMajor()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 2; ++s) {
        const i32 o1 = OwnRank(s, 1), o2 = OwnRank(s, 2), o3 = OwnRank(s, 3);
        if (!OwnHoldsAtLeast(s, 4) || o1 < kQueen || o1 == o2 + 1 || o3 != o2 - 2) continue;
        if (!HoldsAtLeast(d, s, 3) || RankOf(d, s, 1) < kTen || RankOf(d, s, 1) != o2 - 1) continue;
        ChosenSuit = s;
        ChosenCardIdx = 2;
        if (FindTenaceOverDummySuit()) {
            SuitToNote = ChosenSuit;
            NoteOwnSuitSlot();
            MarkChosenSuitForSeat();
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefSuit = ChosenSuit;
            LeadPlan.DefMark = false;
        }
        return true;
    }
    return false;
}

bool ReturnPartnersPlanSuit()
{
    const i32 s = CurSuit, d = DummySeat();
    if (!IsSeat(CurSeat) || !IsSuit(s) || !IsSeat(d)) return false;
    if (LeadPlan.DefSeat != PartnerOf(CurSeat) || LeadPlan.DefSuit != s || !LeadPlan.DefMark) return false;
    if (!OwnHoldsAtLeast(s, 2) || OwnRank(s, 1) < kJack || s == OpeningLd.Suit) return false;
    if (LastTrick[1].Seat != PartnerOf(CurSeat) || LastTrick[1].Rank >= kSeven) return false;
    if (HoldsAtLeast(d, s, 2) || RankOf(d, s, 1) >= kTen || RankOf(d, s, 1) >= OwnRank(s, 1)) return false;
    return !PlayedAtLeast(s, 6);
}

bool FindTenaceOverDummySuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([d](i32 s) {
        const i32 dummyTop = RankOf(d, s, 1);
        const i32 second = RankOf(CurSeat, s, 2);
        return !PlayedAtLeast(s, 3) && dummyTop >= kNine && second == dummyTop + 1 &&
               RankOf(CurSeat, s, 3) == dummyTop - 1 && RankOf(CurSeat, s, 1) != second + 1;
    }, ScanSuits::All, ScanCursor::Stays);
}

bool DummyLongSuitHasQueenSecond()
{
    const i32 d = DummySeat();
    return IsSeat(d) && IsSuit(ChosenSuit) && ChosenSuit == DummyShape.LongSuit && RankOf(d, ChosenSuit, 2) >= kQueen;
}

bool FindQueenTenOverDummyAceJack()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([d](i32 s) {
        return RankOf(d, s, 1) == kAce && RankOf(d, s, 2) == kJack && OwnRank(s, 1) == kQueen && OwnRank(s, 2) == kTen &&
               OwnHoldsAtLeast(s, 3);
    }, ScanSuits::SideOnly, ScanCursor::Stays);
}

// Walks the played cards from the highest while CurSeat's second card is
// below them: each must be matched by the card that many ranks below
// CurSeat's top having gone, and the walk succeeds on the played card just
// above CurSeat's second.
bool FindSecondMasterBehindDummy()
{
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 top = OwnRank(s, 1), second = OwnRank(s, 2);
        if (!DummyHasMasterCard() || top != DummyRank(s, 1) - 1) continue;
        bool found = false;
        for (i32 k = 1; k <= 13 && second < PlayedRankOf(s, k); ++k) {
            if (!IsRankPlayed(top - k)) break;
            if (PlayedRankOf(s, k) == second + 1) {
                found = true;
                break;
            }
        }
        if (found) {
            ChosenSuit = s;  // CurSuit stays on the suit found
            return true;
        }
    }
    CurSuit = entry;
    return false;
}

bool FindJackTenNineLongSuit()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    const bool found = ChooseFirstSuit([d](i32 s) {
        return !PlayedAtLeast(s, 3) && OwnHoldsAtLeast(s, 5) && OwnRank(s, 1) == kJack && OwnRank(s, 2) == kTen &&
               OwnRank(s, 3) == kNine && HoldsAtLeast(d, s, 3) && RankOf(d, s, 1) <= kEight;
    }, ScanSuits::All, ScanCursor::Stays);
    if (!found) return false;
    LeadPlan.DefSuit = ChosenSuit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

} // namespace kestrix
