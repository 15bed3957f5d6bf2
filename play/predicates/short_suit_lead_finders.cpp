#include "play/predicates/short_suit_lead_finders.h"

#include <algorithm>

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

bool SideSuit(i32 s) { return !IsTheTrumpSuit(s); }

bool PartnerHoldsRank(i32 s, i32 rank)
{
    for (i32 k = 1; k <= 13 && CurPartnerRank(s, k) != 0; ++k)
        if (CurPartnerRank(s, k) == rank) return true;
    return false;
}

bool OnDeclaringSide() { return IsSeat(CurSeat) && (CurSeat == Auction.DeclarerSeat || PartnerOf(CurSeat) == Auction.DeclarerSeat); }

// The lowest rank of the unbroken run of played cards headed by the
// highest card played; 0 when nothing of the suit has been played.
i32 BottomOfPlayedRun(i32 s)
{
    i32 h = PlayedRankOf(s, 1);
    for (i32 k = 2; h != 0 && PlayedRankOf(s, k) == h - 1; ++k) --h;
    return h;
}

} // namespace

// Not built yet: the honour patterns that block a suit are not drawn up.
bool FindBlockedSideSuitBothTrumps() { return false; }

bool FindBothSingletonNoMasterSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    i32 shared = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (SideSuit(s) && OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 1) && !SideHasMasterCard()) ++shared;
    }
    if (shared != 2 || !(FindVoidSideSuit() || FindSideSuitPartnerVoid())) return false;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (SideSuit(s) && HoldsExactly(CurSeat, s, 1) && HoldsExactly(CurPartner(), s, 1) && !SideHasMasterCard()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindDoubletonOppositeLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 2) && PartnerHoldsAtLeast(s, 4) && CurPartnerRank(s, 2) < kQueen) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindSingletonToPartnerWinner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || PlayedCountOf(s) >= 8 || !HoldsExactly(CurSeat, s, 1)) continue;
        CurSuit = s;
        const i32 h = BottomOfPlayedRun(s);
        const bool reach = CurPartnerRank(s, 1) == kAce || (h > 1 && PartnerHoldsRank(s, h - 1)) || (h > 2 && PartnerHoldsRank(s, h - 2) && PartnerHoldsAtLeast(s, 2));
        if (OwnRank(s, 1) + 1 != h && reach && !PartnerTopTwoAreWinners()) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindTwoSuiterRuffSuit()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !IsSeat(CurSeat) || OwnRank(t, 1) == 0) return false;
    const i32 partnerTop = CurPartnerRank(t, 1);
    const i32 oppTop = std::max(RankOf(LhoOf(CurSeat), t, 1), RankOf(RhoOf(CurSeat), t, 1));
    // An opponent without trumps cannot overruff partner.
    const bool oppOverPartner = oppTop != 0 && oppTop >= partnerTop;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || OwnRank(s, 1) == 0 || CurPartnerRank(s, 1) != 0) continue;
        bool others = false;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && o != t && OwnRank(o, 1) != 0) others = true;
        if (others) continue;
        CurSuit = s;
        const bool manyPlayed = PlayedCountOf(s) >= 8;
        if (HasMasterCard() && !manyPlayed) continue;
        const bool exposed = (OppOutOfCurSuit() && (OppsHoldTopTrump() || oppOverPartner)) || (manyPlayed && !OppOutOfCurSuit() && oppOverPartner);
        if (TrumpsAllAccounted() || !exposed) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindUnblockSingletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const bool claim = TrumpsAllAccounted();
    const bool declaring = OnDeclaringSide();
    for (i32 s = 1; s <= 4; ++s) {
        if (!SideSuit(s) || (PlayedCountOf(s) >= 8 && !claim) || !HoldsExactly(CurSeat, s, 1)) continue;
        const i32 r = OwnRank(s, 1);
        const bool unblock = r == kAce || (declaring && r == kKing && CurPartnerRank(s, 1) == kQueen && PlayedRankOf(s, 1) == kAce) ||
                             (declaring && r == kQueen && CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kKing && CurPartnerRank(s, 3) != 0 &&
                              CurPartnerRank(s, 3) < kTen) ||
                             (PlayedRankOf(s, 1) == kAce && r < kAce && AreRanksEquivalentIn(kAce, r + 1, s));
        if (unblock) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool SoleMasterSuitPartnerVoid()
{
    if (!SuitContract || !IsSeat(CurSeat)) return false;
    i32 m = 0;
    for (i32 s = 1; s <= 4 && m == 0; ++s)
        if (SideSuit(s) && HasMasterIn(s)) m = s;
    if (m == 0 || CurPartnerRank(m, 1) != 0) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (SideSuit(s) && s != m && HasMasterIn(s)) return false;
    if (!DummyTopTrumpOverLowTrump()) return false;
    // The suit is named only when the test holds, as the finders beside it do.
    ChosenSuit = m;
    return true;
}

i32 MarkedSuitStillHeld()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (OwnRank(s, 1) != 0 && ChosenSuitMarkOf(CurSeat, s)) return s;
    return 0;
}

// The shape table this choice reads is not drawn up yet: it picks nothing.
void TwoSuitShapeSuit() {}

bool HoldsStopper()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 top = OwnRank(CurSuit, 1), second = OwnRank(CurSuit, 2);
    const bool two = second != 0, three = OwnRank(CurSuit, 3) != 0, four = OwnRank(CurSuit, 4) != 0;
    return top == kAce || (top == kKing && two) || (top == kQueen && two) || (top == kQueen && second == kJack && three) ||
           (top == kJack && second == kTen && four);
}

bool LastLeadOffTrumpOrTouching()
{
    if (!IsTheTrumpSuit(LastLeadSuit()) || !SuitContract) return true;
    return IsSeat(CurSeat) && LeadCard.Rank == OwnRank(TrumpSuitNow(), 1) + 1;
}

bool ThreeCardRunFourPlus(i32 suit)
{
    CurSuit = suit;
    if (!IsSeat(CurSeat) || !IsSuit(suit)) return false;
    return OwnRank(suit, 3) != 0 && OwnRank(suit, 3) == OwnRank(suit, 1) - 2 && OwnHoldsAtLeast(suit, 4) &&
           (TrumpsAllAccounted() || PlayedCountOf(suit) < 8) && IsOneTopHonourOut(false, false);
}

} // namespace kestrix
