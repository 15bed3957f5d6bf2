#include "play/predicates/ruff_and_split_honour_finders.h"

#include "core/cursor_scope.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

bool SideSuitOf(i32 s) { return IsSuit(s) && NotTheTrumpSuit(s); }

// Partner can be reached in s: the leader's master with partner holding a
// card, or partner's sure winner just above the leader's top card (the
// next rank up, or two up with the card between played) with a second card
// beside it.
bool ReachesPartnerIn(i32 s)
{
    if (HasMasterIn(s) && PartnerRankOf(s, 1) != 0) return true;
    const i32 top = PartnerRankOf(s, 1), own = OwnRank(s, 1);
    const bool justAbove = own == top - 1 || (own == top - 2 && RankPlayedIn(s, top - 1));
    return PartnerHasMasterIn(s) && own != 0 && justAbove && PartnerHoldsAtLeast(s, 2);
}

} // namespace

bool FindRuffSuitOneEntry()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSuit);
    for (i32 r = 1; r <= 4; ++r) {
        if (!SideSuitOf(r) || PartnerRankOf(r, 1) != 0) continue;
        if (OwnRank(r, 1) < kJack || DealtRankOf(r, 3) < kJack) continue;
        i32 entries = 0, heldWithoutMaster = 0;
        for (i32 s = 1; s <= 4; ++s) {
            if (s == r || !SideSuitOf(s)) continue;
            if (ReachesPartnerIn(s)) ++entries;
            if (PartnerRankOf(s, 1) != 0 && !HasMasterIn(s)) ++heldWithoutMaster;
        }
        if (entries == 1 && heldWithoutMaster == 1) {
            ChosenSuit = r;
            return true;
        }
    }
    return false;
}

bool FindSplitAKQSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const auto aceQueenOverKing = [](i32 s) {
        const bool partnerAQ = PartnerRankOf(s, 1) == kAce && PartnerRankOf(s, 2) == kQueen && OwnRank(s, 1) == kKing;
        const bool ownAQ = OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && PartnerRankOf(s, 1) == kKing;
        return partnerAQ || ownAQ;
    };
    return ChooseFirstSuit(aceQueenOverKing, ScanSuits::SideOnly, ScanCursor::Stays);
}

bool TrumpsKnownAndWinnerSuit()
{
    if (!TrumpsAllAccounted()) return false;
    return WinnerMemo.Suit == CurSuit;
}

} // namespace kestrix
