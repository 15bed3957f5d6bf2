// The holding tests the later groups of the defender's third card after the
// dummy's card ask: a switch suit over the dummy, A-Q-10 over the dummy's
// K-J-9, and a queen doubleton under the dummy's ace-king.
#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/third_hand/defence_after_dummy_frame.h"

namespace kestrix {

bool FindSwitchSuitOverDummy()
{
    const i32 skip = CurSuit;
    const i32 dummy = DummySeat();
    return ChooseFirstSuit(
        [&](i32 s) {
            const i32 top = DealtRankOf(s, 1);
            return s != skip && top != 0 && top < kAce && RankOf(dummy, s, 1) < top && HoldsAtLeast(dummy, s, 2);
        },
        ScanSuits::All, ScanCursor::Stays);
}

bool AQTenOverDummyKJNine()
{
    const i32 dummy = DummySeat();
    return AnySuitPasses([&](i32 s) {
        return DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) == kQueen &&
               DealtRankOf(s, 3) == kTen && HoldsExactly(dummy, s, 3) && RankOf(dummy, s, 1) == kKing &&
               RankOf(dummy, s, 2) == kJack && RankOf(dummy, s, 3) == kNine;
    });
}

bool FindDoubletonQueenUnderDummyAK()
{
    const i32 dummy = DummySeat();
    const i32 found = FirstSuitPassing(
        [&](i32 s) {
            return NothingPlayedInSuit(s) && OwnHoldsExactly(s, 2) && OwnRank(s, 1) == kQueen &&
                   RankOf(dummy, s, 2) == kKing && FindDummyMasterSuit(s) == 0;
        },
        ScanSuits::SideOnly, ScanCursor::Stays);
    if (found == 0) return false;
    CurSuit = found;
    return true;
}

bool WeakHandUnderAceAtTrickOne(const DefAfterDummyFacts& f)
{
    const i32 s = f.LedSuit;
    return WinningCard.Rank == kAce && f.CardsPlayed == 0 && SuitContract && s != f.Trumps && HCP < 6 &&
           CountAces() == 0 && CountKings() == 0 && DealtCountOf(s) <= 3 && DealtRankOf(s, 1) <= kNine;
}

} // namespace kestrix
