#include "play/predicates/finesse.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// Partner's A-J-10 over the missing king and queen in CurSuit.
bool PartnerAceJackTen(bool trumpsToo)
{
    const i32 s = CurSuit;
    if (s == DealState.TrumpSuit && !trumpsToo) return false;
    const bool lengthOk = s == DealState.TrumpSuit || HoldsAtLeast(CurPartner(), s, 4) || !trumpsToo;
    return CurPartnerRankInCurSuit(1) == kAce && CurPartnerRankInCurSuit(2) == kJack && CurPartnerRankInCurSuit(3) == kTen && HoldsAtLeast(CurSeat, s, 2) && RankStillOut(kKing) &&
           RankStillOut(kQueen) && CombinedSuitLen() < 9 && lengthOk;
}

bool FindAJT(bool trumpsToo)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PartnerAceJackTen(trumpsToo)) {
            ChosenSuit = FinesseSuit = s;
            return true;
        }
    }
    return false;
}

// The finesse collection of FindFinesseTowardPartner.
struct TFinessePick {
    i32 First = 0, Second = 0;
};

void TryFinesseSuit(TFinessePick& pick)
{
    const i32 s = CurSuit, pt = CurPartnerRankInCurSuit(1), p2 = CurPartnerRankInCurSuit(2), ct = OwnRankInCurSuit(1);
    const bool partnerTwo = HoldsAtLeast(CurPartner(), s, 2);
    const bool first = (partnerTwo && pt == kAce && ct == kQueen && PlayedRankInCurSuit(1) != kKing) ||
                       (PartnerTopIsWinner(false) && pt >= kJack && pt - 2 == p2 && !RankAccountedFor(pt - 1)) ||
                       FinesseComboToPartner();
    if (!first) return;
    const bool second = LdToPartnerF || (ct != pt - 1 && (ct == p2 - 1 || (partnerTwo && pt == kAce) ||
                                                          (RankPlayedIn(s, kAce) && s != DealState.TrumpSuit &&
                                                           PartnerTopIsWinner(false))));
    if (!second) return;
    if (!HoldsAtLeast(CurSeat, s, 1) || KingQueenSplit()) return;
    if (!(pt != kAce || PlayedRankInCurSuit(1) <= p2 || p2 < kJack || ct < kJack)) return;
    if (!SuitContract && HoldsExactly(CurSeat, s, 1) && CombinedSuitLenOf(s) < 6 &&
        !AreRanksEquivalentIn(pt - 2, p2, s) && !AreRanksEquivalentIn(pt - 2, ct, s))
        return;
    if (pt == kAce && PlayedCountOf(s) <= 1 && p2 >= kJack && ct >= kJack && HoldsAtLeast(CurSeat, s, 3) &&
        HoldsAtLeast(CurPartner(), s, 3))
        return;
    if (pick.First == 0) pick.First = s;
    else pick.Second = s;
}

} // namespace

bool FindKingFinesseLd()
{
    const i32 entry = CurSuit;
    const i32 t = DealState.TrumpSuit;
    const bool ta = TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        if (SuitContract && s == t) continue;
        CurSuit = s;
        const i32 ct = OwnRankInCurSuit(1), p2 = CurPartnerRankInCurSuit(2);
        if (!HoldsAtLeast(CurSeat, s, 1) || CurPartnerRankInCurSuit(1) != kAce) continue;
        if (!(p2 == kQueen || (ct == kQueen && HoldsAtLeast(CurPartner(), s, 2)))) continue;
        if (ct == kKing || p2 == kKing || PlayedRankInCurSuit(1) == kKing) continue;
        ChosenSuit = FinesseSuit = s;
        if (p2 == ct + 1 || p2 == ct - 1) {
            SetCardIdxToSuitLen();
            ChosenCardIdx = CurCardIdx;
            if ((!SuitContract || ta) && BidHand[s][5].Rank != 0 && BidHand[s][2].Rank >= kEight && CurPartnerRankInCurSuit(3) >= kEight) {
                LeadPlan.DeclSuit = s;
                LeadPlan.DeclSeat = CurSeat;
                LeadPlan.DeclMark = true;
            }
        } else {
            CurSuit = entry;
            ChosenCardIdx = 1;
        }
        return true;
    }
    CurSuit = entry;
    if (Prefs.Advanced && TrumpQJOppositeAce()) {
        ChosenCardIdx = BidSeatTrumpLen();
        return true;
    }
    if (SuitContract && !ta && HoldsAtLeast(CurSeat, t, 1)) {
        const i32 p = CurPartner();
        const bool queen = RankOf(p, t, 2) == kQueen || (RankOf(CurSeat, t, 1) == kQueen && HoldsAtLeast(p, t, 2));
        if (RankOf(p, t, 1) == kAce && queen && RankOf(CurSeat, t, 1) != kKing && PlayedRankOf(t, 1) != kKing) {
            ChosenSuit = FinesseSuit = t;
            ChosenCardIdx = 1;
            return true;
        }
    }
    return false;
}

bool FindPartnerAJTSideSuit() { return FindAJT(false); }
bool FindPartnerAJTSuit() { return FindAJT(true); }

bool SplitJackTenFinesse()
{
    if (CurPartnerRankInCurSuit(1) != kAce || CurPartnerRankInCurSuit(3) == 0) return false;
    if (!((CurPartnerRankInCurSuit(2) == kJack && OwnRankInCurSuit(1) == kTen) || (CurPartnerRankInCurSuit(2) == kTen && OwnRankInCurSuit(1) == kJack)) || !RankStillOut(kKing) || !RankStillOut(kQueen)) return false;
    FinesseSuit = CurSuit;
    LdToPartnerF = true;
    return true;
}

bool FinesseComboToPartner()
{
    const i32 pt = CurPartnerRankInCurSuit(1), p2 = CurPartnerRankInCurSuit(2), ct = OwnRankInCurSuit(1);
    const bool k = IsRankPlayed(kKing), q = IsRankPlayed(kQueen), j = IsRankPlayed(kJack);
    if (pt == kAce && ((p2 == kJack && ct == kTen) || (p2 == kTen && ct == kJack)) && k != q) {
        FinesseSuit = CurSuit;
        LdToPartnerF = true;
        return true;
    }
    if (pt == kAce && p2 == kTen && k + q + j == 2) return true;
    if (pt == kAce && p2 == kJack && k != q) return true;
    if ((!SuitContract || TrumpsAllAccounted()) && pt == kAce && HoldsAtLeast(CurPartner(), CurSuit, 2) && ct == kJack && k &&
        q && !RankAccountedFor(kTen) && PlayedCount(false) + SideSuitLen() < 11 && !LhoOutOfSuit())
        return true;
    if (PlayedCount(false) < 5 && !OppsDefeatWith(1, false) && pt == kKing && HoldsAtLeast(CurPartner(), CurSuit, 2) &&
        ct == kJack && RankPlayedIn(CurSuit, kAce) && RankStillOut(kQueen)) {
        FinesseSuit = CurSuit;
        return true;
    }
    if (SuitContract && ContractLevel() == 6 && SlamKingSecondFinesse()) return true;
    if (TrickMargin > 0 && pt == kAce && p2 == kJack && CurPartnerRankInCurSuit(3) == kTen && !k && !q && HoldsAtLeast(CurSeat, CurSuit, 2) &&
        ct < kTen) {
        FinesseSuit = CurSuit;
        LdToPartnerF = true;
        return true;
    }
    if (HoldsAtLeast(CurPartner(), CurSuit, 2) && PlayedRankInCurSuit(1) == kAce && PlayedRankInCurSuit(2) < kQueen && AreRanksEquivalentIn(kAce, pt, CurSuit) &&
        pt - 2 == ct) {
        FinesseSuit = CurSuit;
        return true;
    }
    return false;
}

bool SlamKingSecondFinesse()
{
    const bool queenIn = !IsRankPlayed(kQueen);
    if (SideTrumpLen < 10 && HoldsAtLeast(CurPartner(), CurSuit, 3) && HoldsAtLeast(CurSeat, CurSuit, 2) && CurPartnerRankInCurSuit(2) == kKing &&
        ((OwnRankInCurSuit(1) == kJack && CurPartnerRankInCurSuit(3) != kQueen) || (CurPartnerRankInCurSuit(3) == kJack && !HasMasterInAnySuit(false))) && queenIn)
        return true;
    return TrickPos == 1 && SideTrumpLen < 10 && TrumpsAllAccounted() && HoldsAtLeast(CurSeat, CurSuit, 1) &&
           CurPartnerRankInCurSuit(2) == kKing && CurPartnerRankInCurSuit(3) == kJack && !HasMasterInAnySuit(false) && FinesseSuit == CurSuit &&
           OppFirstBidByLHO() && queenIn;
}

bool TrumpKingSecondOverJack()
{
    return SideTrumpLen < 10 && HoldsAtLeast(CurSeat, CurSuit, 3) && HoldsAtLeast(CurPartner(), CurSuit, 2) &&
           OwnRankInCurSuit(2) == kKing && CurPartnerRankInCurSuit(1) == kJack && PlayedRankInCurSuit(1) != kQueen;
}

bool TopTenaceGapOut() { return OwnRankInCurSuit(1) - 2 == OwnRankInCurSuit(2) && OwnRankInCurSuit(1) - 1 != CurPartnerRankInCurSuit(1); }

bool FindSecondTouchSuit()
{
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 r = PlayedRunFromAceEnd();
        const i32 ct = OwnRankInCurSuit(1), c2 = OwnRankInCurSuit(2), pt = CurPartnerRankInCurSuit(1);
        const bool two = HoldsAtLeast(CurSeat, s, 2);
        const bool toFinal = (ct == kAce && two && c2 != kKing && pt == kQueen && PlayedRankInCurSuit(1) != kKing) ||
                             (s == DealState.TrumpSuit && TrumpKingSecondOverJack()) ||
                             ((TopTenaceGapOut() || AceTenaceOneMissing()) && ((ct + 1 == r && r != 0) || (ct == kAce && two)));
        if (!toFinal) continue;
        if (pt != ct - 1 && (pt == c2 - 1 || (ct == kAce && two)) && HoldsAtLeast(CurPartner(), s, 1) &&
            !(ct == kAce && c2 == kQueen && PlayedRankInCurSuit(1) == kKing)) {
            if (OppFirstBidByRHO()) HonourScanSuit = s;
            return true;
        }
    }
    CurSuit = entry;
    return false;
}

bool KingQueenSplit() { return (CurPartnerRankInCurSuit(2) == kKing && OwnRankInCurSuit(1) == kQueen) || (CurPartnerRankInCurSuit(2) == kQueen && OwnRankInCurSuit(1) == kKing); }

bool FindFinesseTowardPartner(bool skipTrumps)
{
    const i32 entry = CurSuit;
    TFinessePick pick;
    if (LongFitSuit > 0 && !skipTrumps && (!SuitContract || TrumpsAllAccounted())) {
        CurSuit = LongFitSuit;
        TryFinesseSuit(pick);
    }
    if (pick.First == 0)
        for (i32 s = 1; s <= 4; ++s) {
            if (skipTrumps && s == DealState.TrumpSuit) continue;
            CurSuit = s;
            TryFinesseSuit(pick);
        }
    if (pick.First == 0) {
        CurSuit = entry;
        return false;
    }
    CurSuit = pick.Second != 0 && CombinedSuitLenOf(pick.First) < CombinedSuitLenOf(pick.Second) ? pick.Second : pick.First;
    return true;
}

} // namespace kestrix
