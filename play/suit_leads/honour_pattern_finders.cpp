#include "play/suit_leads/honour_pattern_finders.h"

#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/auction_position.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

i32 Dum(i32 s, i32 k) { return IsSuit(s) ? RankOf(DummySeat(), s, k) : 0; }
bool DummyHoldsTrumps() { return SuitContract && Dum(DealState.TrumpSuit, 1) != 0; }

// The touching-tops pattern: the ace over a non-king with partner's queen
// and the king not the highest gone, or tops one apart with the cards above
// gone (or CurSeat's ace, partner not holding the missing card).
bool TouchingTopsPattern(i32 s)
{
    const i32 c1 = OwnTop(s, 1), c2 = OwnTop(s, 2), p1 = PartnerTop(s, 1);
    if (c2 != 0 && c1 == kAce && c2 != kKing && p1 == kQueen && PlayedRankOf(s, 1) != kKing) return true;
    if (c2 == 0 || c2 != c1 - 2) return false;
    const i32 r = PlayedRunFromAceEnd();
    return (r != 0 && c1 == r - 1) || (c1 == kAce && p1 != c1 - 1);
}

// Both hands three long with king or ace on top, a jack second in one of
// them and no queen second, the queen not the highest gone.
bool TopsWithJackTest(i32 s)
{
    if (OwnTop(s, 3) == 0 || PartnerTop(s, 3) == 0 || OwnTop(s, 1) < kKing || PartnerTop(s, 1) < kKing) return false;
    const i32 c2 = OwnTop(s, 2), p2 = PartnerTop(s, 2);
    return (c2 == kJack || p2 == kJack) && c2 != kQueen && p2 != kQueen && PlayedRankOf(s, 1) != kQueen;
}

} // namespace

bool FindKxOppositeJxx()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return NothingPlayedInSuit(s) && BidHand[s][1].Rank == kKing && BidHand[s][3].Rank == 0 &&
                   BidHand[s][2].Rank <= kNine && PartnerTop(s, 1) == kJack && PartnerTop(s, 4) == 0 && PartnerTop(s, 2) <= kEight;
        },
        ScanSuits::SideOnly);
}

i32 FindDummyQxSuit()
{
    return FirstSuitPassing([](i32 s) { return Dum(s, 1) == kQueen && Dum(s, 2) != 0 && OwnTop(s, 1) != 0; },
                            ScanSuits::SideOnly);
}

bool FindSingletonHonourNoMaster()
{
    return ChooseFirstSuit([](i32 s) { return OwnTop(s, 1) >= kJack && OwnTop(s, 2) == 0 && !SideHasMasterCard(); },
                           ScanSuits::SideOnly);
}

bool FindTwoHonoursEachSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return IsCurSuitSideLong() && OwnTop(s, 1) >= kKing && PartnerTop(s, 1) >= kKing && OwnTop(s, 2) >= kTen &&
               PartnerTop(s, 2) >= kTen && !RankAccountedFor(kQueen);
    });
}

bool FindKingSuitAceOut()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return s != AvoidSuit && !IsSuitLedMarked() && OwnTop(s, 1) == kKing && Dum(s, 1) != kAce &&
                   !IsRankPlayed(kAce);
        },
        ScanSuits::SideOnly);
}

bool FindDummyLongSuitBrokenTops()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 me = CurSeat;
    CursorScope keep(CurSeat);
    CurSeat = DummySeat();
    return ChooseFirstSuit(
        [me](i32 s) {
            const i32 d1 = Dum(s, 1), d2 = Dum(s, 2);
            return HasMasterCard() && Dum(s, 5) != 0 && d1 >= kKing && d2 >= kJack && d2 != d1 - 1 &&
                   !IsRankPlayed(d1 - 1) && RankOf(me, s, 1) != 0 && RankOf(me, s, 1) <= kTen;
        },
        ScanSuits::SideOnly);
}

bool FindJackTopAfterAce()
{
    const i32 s = FirstSuitPassing(
        [](i32 x) {
            return SuitContract && PartnerTop(x, 1) == 0 && PartnerTop(DealState.TrumpSuit, 1) != 0 &&
                   PlayedRankOf(x, 1) == kAce && !RankAccountedFor(kQueen) && !RankAccountedFor(kKing) &&
                   OwnTop(x, 1) == kJack;
        },
        ScanSuits::SideOnly);
    if (s == 0) return false;
    ChosenSuit = CurSuit = s;
    return true;
}

bool FindUnbidLeadSuitExcept(i32 exceptSuit)
{
    return ChooseFirstSuit([exceptSuit](i32 s) {
        return s != AuctionSuit1 && s != AuctionSuit2 && s != AuctionSuit3 && s != AuctionSuit4 && s != AvoidSuit &&
               s != exceptSuit;
    }, ScanSuits::SideOnly);
}

bool FindLhoVoidSuitNoMaster()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 strong = FindStrongSideSuit();
    return ChooseFirstSuit(
        [strong](i32 s) { return s != strong && ShowedOutOf(LhoOf(CurSeat), s) && !SideHasMasterCard(); },
        ScanSuits::SideOnly);
}

bool FindSingletonKingUnderLho()
{
    if (!OppFirstBidByLHO() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (OwnTop(s, 1) != kKing || !NothingPlayedInSuit(s) || PartnerTop(s, 1) >= kKing) return false;
    CurSuit = s;
    return true;
}

bool FindTouchingTopsSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool trumpsGone = TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (TouchingTopsPattern(s)) {
            if ((PartnerTop(s, 1) == OwnTop(s, 2) - 1 || OwnTop(s, 1) == kAce) && PartnerTop(s, 1) != 0 &&
                (NotrumpPlay() || !trumpsGone || !TrumpSuitIs(s)))
                return true;
        } else if (TopsWithJackTest(s)) {
            return true;
        }
    }
    // Found nothing: CurSuit stays on the last suit tried, as later rules read it.
    return false;
}

bool FindOneLongerHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        const i32 h = OwnHeld(s), d = DummySuitLenOf(s);
        const bool honours = OwnTop(s, 2) >= kJack && PartnerTop(s, 1) <= kTen;
        if (BidLetter == DummyLetter && d == h + 1 && d + PartnerSuitLenCounted(false) >= 7 &&
            BidSeatTrumpLen() > DummyTrumpLen() && honours)
            return true;
        return h == d + 1 && h + d >= 7 && BidSeatTrumpLen() < DummyTrumpLen() && honours;
    });
}

i32 PickHonourSuitToLead()
{
    if (!IsSeat(CurSeat)) return 0;
    if (CurSeatLongSuitMarked()) {
        const i32 s = LongestSideLongSuit(false);
        return IsSuit(s) && OwnTop(s, 1) != 0 ? s : 0;
    }
    const auto dummyTakes = [] { return Dum(ChosenSuit, 1) != 0 || !DummyHoldsTrumps(); };
    if (FindAKSuit() && dummyTakes()) return ChosenSuit;
    if (FindKQJSuit(false) && dummyTakes()) return ChosenSuit;
    if (FindKQxSuit() && dummyTakes()) return ChosenSuit;
    return 0;
}

bool LeadSecondFromLongSuit()
{
    const i32 s = LongestSuit();
    if (!IsSuit(s) || TrumpSuitIs(s) || !NothingPlayedInSuit(s)) return false;
    if (OwnTop(s, 1) < kQueen || OwnTop(s, 1) >= Dum(s, 1) || OwnTop(s, 2) <= Dum(s, 2)) return false;
    ChosenSuit = s;
    ChosenCardIdx = 2;
    return true;
}

bool DevSuitOnlyAceOut()
{
    const i32 s = DevSuit;
    if (!IsSuit(s) || !IsSeat(CurSeat)) return false;
    if (OwnTop(s, 1) < kTen && !(PartnerTop(s, 1) >= kTen && OwnTop(s, 1) != 0)) return false;
    CursorScope keep(CurSuit);
    CurSuit = s;
    if (RankAccountedFor(kAce)) return false;
    for (i32 r : {kKing, kQueen, kJack, kTen})
        if (!RankAccountedFor(r)) return false;
    if (PlayedRankOf(s, 3) >= kTen) return false;
    ChosenSuit = s;
    return true;
}

bool TopIsNextBelowMaster(i32 suit)
{
    const i32 top = OwnTop(suit, 1);
    if (top == 0) return false;
    i32 above = 0;
    for (i32 k = 1; k <= 5; ++k) above += PlayedRankOf(suit, k) > top;
    const bool next = (top == kTen && above == 3) || (top == kJack && above == 2) || (top == kQueen && above == 1) ||
                      (top == kKing && above == 0);
    return next && PartnerTop(suit, 1) < top;
}

bool SideHasFourTenToKing()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 n = 0;
    for (i32 k = 1; k <= 4; ++k)
        for (i32 r : {OwnTop(CurSuit, k), PartnerTop(CurSuit, k)}) n += r >= kTen && r <= kKing;
    return n == 4;
}

bool AceOppositeJackKingOut()
{
    const i32 s = CurSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    return PartnerTop(s, 1) == kAce && PartnerTop(s, 2) != kKing && OwnTop(s, 1) != kKing && OwnTop(s, 2) == kJack &&
           PlayedRankOf(s, 1) != kKing;
}

} // namespace kestrix
