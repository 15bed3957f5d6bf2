#include "play/second_hand/suit_pickers.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/trick_tests.h"

namespace kestrix {

namespace {


} // namespace

bool FindLoserSuitLowCard()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (OwnRank(s, 1) >= kTen && HoldsAtLeast(CurSeat, s, 2) &&
            !(!HoldsAtLeast(CurPartner(), s, 1) && !TrumpsAllAccounted() && !LhoShowedOutOfSuit()))
            continue;
        if (!HoldsAtLeast(CurSeat, s, 1) || !(CurPartnerRank(s, 1) < kTen || HoldsExactly(CurSeat, s, 1))) continue;
        if (SideHasMasterCard() || HasMasterCardWithTrick(true)) continue;
        ChosenSuit = s;
        ChosenCardIdx = BidSeatCurSuitLen();
        return true;
    }
    return false;
}

bool OnlySideSuitLeft(bool usePartner)
{
    if (!HoldsAtLeast(CurSeat, DealState.TrumpSuit, 1)) return false;
    const i32 seat = usePartner ? CurPartner() : CurSeat;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (NotTheTrumpSuit(s) && HoldsAtLeast(seat, s, 1)) {
            ++count;
            ChosenSuit = s;
        }
    return count == 1;
}

namespace {

bool FindSuitDummyLacksMaster(i32 n1, i32 n2, i32 defender)
{
    CursorScope keep(CurSuit);
    for (i32 t = 1; t <= 4; ++t) {
        if (t == n1 || t == n2 || !NotTheTrumpSuit(t) || !HoldsAtLeast(CurSeat, t, 1) || !HoldsAtLeast(defender, t, 1))
            continue;
        CurSuit = t;
        if (!HasMasterCard()) {
            ChosenSuit = t;
            return true;
        }
    }
    return false;
}

} // namespace

bool FindSwitchSuitVsDummy()
{
    const i32 d = DummySeat();
    if (!IsSeat(d) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    const i32 defender = CurSeat;
    CurSeat = d;
    i32 n1 = 0, n2 = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsAtLeast(d, s, 1) || !WinnerTopsPlayedRun() || n1 != 0) continue;
        n1 = s;
        if (FindSuitDummyLacksMaster(n1, n2, defender)) return true;
    }
    if (n1 != 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (HoldsAtLeast(d, s, 2) || s == WinningCard.Suit || !WinnerTopsPlayedRun()) continue;
        if (n1 == 0) {
            n1 = s;
        } else if (n2 == 0) {
            n2 = s;
            if (FindSuitDummyLacksMaster(n1, n2, defender)) return true;
        }
    }
    return false;
}

bool FindSplitHonoursSuit()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return RankStillOutIn(s, kAce) && RankStillOutIn(s, kJack) && OwnRank(s, 1) >= kQueen && HoldsAtLeast(CurSeat, s, 3) && OwnRank(s, 2) >= kNine &&
                   HoldsAtLeast(CurPartner(), s, 3) && CurPartnerRank(s, 2) >= kNine && CurPartnerRank(s, 1) >= kQueen && CombinedSuitLen() < 7;
        });
}

bool FindTwoTopHonoursSideSuit()
{
    return ChooseFirstSuit(
        [](i32 s) {
            const bool honours = (OwnRank(s, 2) == kKing && OwnRank(s, 4) < kNine && CurPartnerRank(s, 1) < kNine) ||
                                 (OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing && OwnRank(s, 3) < kNine && CurPartnerRank(s, 2) < kNine);
            return honours && HoldsAtLeast(CurSeat, s, 4) && HoldsAtLeast(CurPartner(), s, 3) && !SideDealtTopHonours(s, false);
        }, ScanSuits::SideOnly);
}

bool FindTenCardFitSuit()
{
    return ChooseFirstSuit(
        [](i32 s) {
            const TCardRec& first = PlayedCards[s][1];
            const bool mine = OwnRank(s, 4) >= kEight || (OwnRank(s, 3) >= kEight && PlayedCountOf(s) <= 1 &&
                                                    (PlayedCountOf(s) == 0 || (first.Rank >= kEight && first.Seat == CurSeat)));
            return CombinedSuitLen() == 10 && RankStillOutIn(s, kQueen) && mine && CurPartnerRank(s, 1) >= kKing && CurPartnerRank(s, 2) >= kEight &&
                   DealtCountOf(s) <= 4;
        });
}

bool FindNineFitKQSuit()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return CombinedSuitLen() >= 9 && RankStillOutIn(s, kAce) && RankStillOutIn(s, kJack) && !RankStillOutIn(s, kKing) && !RankStillOutIn(s, kQueen) &&
                   (OwnRank(s, 2) == kTen || (OwnRank(s, 2) == kNine && CurPartnerRank(s, 2) == kTen)) && CurPartnerRank(s, 2) >= kEight && OwnRank(s, 3) >= kNine;
        });
}

bool FindSingletonAceSuit()
{
    return ChooseFirstSuit(
        [](i32 s) { return HoldsExactly(CurSeat, s, 1) && OwnRank(s, 1) == kAce && CurPartnerRank(s, 3) == kJack && CombinedSuitLen() <= 4; }, ScanSuits::SideOnly);
}

bool FindPartnerKxxSuit()
{
    return ChooseFirstSuit(
        [](i32 s) {
            return HoldsExactly(CurPartner(), s, 3) && CurPartnerRank(s, 1) == kKing && HoldsAtLeast(CurSeat, s, 3) && OwnRank(s, 1) <= kTen &&
                   OwnRank(s, 2) <= kTen;
        }, ScanSuits::SideOnly);
}

bool FindKJSuitOverDummyLong()
{
    const i32 d = DummySeat();
    return ChooseFirstSuit(
        [d](i32 s) {
            return PlayedCountOf(s) == 0 && OwnRank(s, 1) >= kKing && OwnRank(s, 2) >= kJack && HoldsAtLeast(CurSeat, s, 4) &&
                   HoldsAtLeast(d, s, 4) && RankOf(d, s, 2) < kJack && RankOf(d, s, 2) < OwnRank(s, 3);
        });
}

bool FindSideLongSuitLowHand()
{
    return ChooseFirstSuit(
        [](i32 s) { return IsCurSuitSideLong() && CurPartnerRank(s, 3) != kQueen && OwnRank(s, 1) < kTen && HoldsAtLeast(CurSeat, s, 3); }, ScanSuits::SideOnly);
}

bool FindSmallCardSuit()
{
    const i32 played = PlayedTenPlusTrumps();
    return ChooseFirstSuit(
        [played](i32 s) {
            if (!HoldsAtLeast(CurSeat, s, 1) || OwnRank(s, 1) >= kTen) return false;
            const bool partnerHigh = CurPartnerRank(s, 1) >= kTen && CurPartnerRank(s, 2) < kTen && HoldsAtLeast(CurSeat, s, 2) &&
                                     HoldsAtLeast(CurPartner(), s, 2) && played <= 3;
            const bool partnerLow = HoldsAtLeast(CurPartner(), s, 1) && CurPartnerRank(s, 1) < kTen && played < 5;
            return partnerHigh || partnerLow;
        }, ScanSuits::SideOnly);
}

bool FindLosingSingletonSideSuit()
{
    const i32 led = CurrentTrick[1].Suit;
    bool found = false;
    for (i32 s = 1; s <= 4 && !found; ++s) {
        if (!NotTheTrumpSuit(s) || s == led || !HoldsAtLeast(CurPartner(), s, 1) || !HoldsExactly(CurSeat, s, 1)) continue;
        if (SuitContract && !HoldsAtLeast(CurSeat, DealState.TrumpSuit, 1)) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) {
            ChosenSuit = s;
            found = true;
        }
    }
    CurSuit = led;
    return found;
}

bool PartnerFirstSuitNoMaster()
{
    i32 first = 0;
    for (i32 s = 1; s <= 4 && first == 0; ++s)
        if (HoldsAtLeast(CurPartner(), s, 1)) first = s;
    if (first == 0 || !HoldsAtLeast(CurSeat, first, 1)) return false;
    const i32 saved = CurSuit;
    ChosenSuit = first;
    CurSuit = first;
    if (!HasMasterCard()) return true;
    CurSuit = saved;
    return false;
}

bool PartnerWinsVoidSuitAndAnother()
{
    const i32 entry = CurSuit;
    if (!FindVoidSideSuit() || !PartnerTopIsWinner(true)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s) || s == entry || s == ChosenSuit) continue;
        CurSuit = s;
        if (HoldsAtLeast(CurPartner(), s, 2) && PartnerTopTwoAreWinners()) return true;
    }
    return false;
}

bool FindSolidSequenceSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        const bool kingDown = OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen && OwnRank(s, 3) == kJack && OwnRank(s, 4) == kTen && OwnRank(s, 5) == kNine;
        const bool aceDown = OwnRank(s, 1) == kAce && OwnRank(s, 2) == kKing && OwnRank(s, 3) == kQueen && OwnRank(s, 4) == kJack &&
                             OwnRank(s, 5) == kTen && OwnRank(s, 6) == kNine;
        if (!aceDown && !(kingDown && FindMasterCardSuit())) continue;
        CurSuit = s;
        CurCardIdx = 1;
        SuitToNote = s;
        NotePartnerSuitSlot();
        NoteOwnSuitSlot();
        return true;
    }
    return false;
}

bool IsChosenSuitLosingSingleton()
{
    if (!IsSuit(ChosenSuit) || ChosenSuit == DealState.TrumpSuit || !HoldsExactly(CurSeat, ChosenSuit, 1)) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return !HasMasterCardWithTrick(true);
}

bool FindQueenHighSharedSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    const auto queenHighThree = [](i32 seat, i32 s) {
        return HoldsAtLeast(seat, s, 3) && RankOf(seat, s, 1) >= kQueen && RankOf(seat, s, 2) >= kNine;
    };
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (RankAccountedForInSuit(s, kAce) || RankAccountedForInSuit(s, kJack)) continue;
        if (!queenHighThree(CurSeat, s) || !queenHighThree(p, s) || CombinedSuitLen() >= 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
