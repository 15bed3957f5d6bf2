#include "play/predicates/shape_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/suit_scan.h"

namespace kestrix {

namespace {

bool HisExactly(i32 s, i32 n) { return HoldsExactly(CurPartner(), s, n); }

} // namespace

bool LastSingletonPartnerVoid()
{
    bool found = false;
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && OwnHoldsExactly(s, 1) && !PartnerHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            found = true;
        }
    return found;
}

bool FindSmallSingletonSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsExactly(s, 1) && OwnRank(s, 1) < kJack && PartnerHoldsAtLeast(s, 1) &&
               CurPartnerRank(s, 1) < kJack;
    });
}

bool FindSingletonAce(bool skipCurSuit)
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([=](i32 s) {
        return !IsTheTrumpSuit(s) && !(skipCurSuit && s == entry) && OwnHoldsExactly(s, 1) && OwnRank(s, 1) == kAce;
    });
}

bool FindPartnerSingletonAce(bool skipCurSuit)
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([=](i32 s) {
        return !IsTheTrumpSuit(s) && !(skipCurSuit && s == entry) && HisExactly(s, 1) && CurPartnerRank(s, 1) == kAce;
    });
}

bool FindRuffingSuit()
{
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([t](i32 s) { return !IsTheTrumpSuit(s) && !OwnHoldsAtLeast(s, 1) && OwnHoldsAtLeast(t, 1) && PartnerHoldsAtLeast(s, 1); });
}

bool FindSingletonDummyHolds()
{
    const i32 t = DealState.TrumpSuit, d = DummySeat();
    return ChooseFirstSuit(
        [t, d](i32 s) { return !IsTheTrumpSuit(s) && OwnHoldsExactly(s, 1) && OwnHoldsAtLeast(t, 1) && HoldsAtLeast(d, s, 1); });
}

bool FindPartnerSingletonWinner()
{
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([t](i32 s) {
        return !IsTheTrumpSuit(s) && HisExactly(s, 1) && PartnerHoldsAtLeast(t, 1) && OwnRank(s, 1) < kTen && OwnHoldsAtLeast(s, 3) && PartnerTopIsWinner(false);
    });
}

bool FindPartnerSingletonAceOut()
{
    return ChooseFirstSuit([](i32 s) { return HisExactly(s, 1) && CurPartnerRank(s, 1) != kAce && OwnRank(s, 1) != kAce && PlayedRankOf(s, 1) != kAce; });
}

bool FindQueenSecondLongPartnerVoid()
{
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([t](i32 s) { return !PartnerHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(t, 2) && OwnHoldsAtLeast(s, 5) && OwnRank(s, 2) == kQueen; });
}

bool BothVoidSuitNoMaster()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == PlanSuits[0]) continue;
        CurSuit = s;
        if (PlayedCountOf(s) < 9 && !SideHasMasterCard() && !OwnHoldsAtLeast(s, 1) && !PartnerHoldsAtLeast(s, 1)) return true;
    }
    return false;
}

bool FindSingletonPairNoMaster()
{
    {
        CursorScope keep(CurSuit);
        i32 count = 0;
        for (i32 s = 1; s <= 4; ++s) {
            if (IsTheTrumpSuit(s)) continue;
            CurSuit = s;
            if (!SideHasMasterCard() && OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 1)) ++count;
        }
        if (count != 2) return false;
    }
    if (!FindVoidSideSuit() && !FindSideSuitPartnerVoid()) return false;
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsExactly(s, 1) && HisExactly(s, 1) && !SideHasMasterCard();
    });
}

bool SingletonSuitForRuffs()
{
    if (!FindSideSingleton()) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return !SideHasMasterCard() && DummyStartTrumpLen() < 4 && SideTrumpLen >= 9 && PartnerHoldsAtLeast(ChosenSuit, 3);
}

bool FindLongSuitAceOut()
{
    const bool claim = TrumpsAllAccounted();
    return ChooseFirstSuit([claim](i32 s) {
        return !IsTheTrumpSuit(s) && !RankAccountedFor(kAce) && (claim || !OppOutOfSuitOf(s)) && OwnHoldsAtLeast(s, 1) && !PartnerHoldsAtLeast(s, 2) &&
               IsCurSuitSideLong();
    });
}

bool FindHighHonourSuit()
{
    if (IsSuit(CurSuit) && OwnRank(CurSuit, 1) >= kKing && OwnHoldsAtLeast(CurSuit, 2) && !IsTheTrumpSuit(CurSuit)) {
        ChosenSuit = CurSuit;
        return true;
    }
    return ChooseFirstSuit([](i32 s) { return s != LongFitSuit && !IsTheTrumpSuit(s) && OwnRank(s, 1) == kAce && OwnHoldsAtLeast(s, 2); });
}

bool FindTopHonourSuitLate()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && (s != LongFitSuit || CardsPlayedByCurSeat() >= 8) && OwnRank(s, 1) >= kKing;
    });
}

bool FindSharedSuitNoMaster()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 1) && (CurPartnerRank(s, 1) <= kTen || (CurPartnerRank(s, 2) != 0 && CurPartnerRank(s, 2) < kTen)) &&
               !SideHasMasterCard();
    });
}

bool FindAceKingFiveCardSuit()
{
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([t](i32 s) {
        return !IsTheTrumpSuit(s) && SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false) && CombinedSuitLen() == 5 &&
               OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) && OwnHoldsAtLeast(t, 1) && PartnerHoldsAtLeast(t, 1);
    });
}

i32 FindAceKingSuitBothHold(i32 exceptSuit)
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && s != exceptSuit && SideDealtTopHonours(s, true) && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2)) return s;
    return 0;
}

bool AceKingSuitBesideSolidTrumps()
{
    return SolidTrumps && SideTrumpLen == 8 && IsSuit(ChosenSuit) && OwnRank(ChosenSuit, 1) >= kQueen &&
           CurPartnerRank(ChosenSuit, 2) >= kQueen && FindAceKingSuitBothHold(ChosenSuit) != 0;
}

bool FindLongSuitWithTopHonours()
{
    return ChooseFirstSuit([](i32 s) { return !IsTheTrumpSuit(s) && IsCurSuitSideLong() && SideDealtTopHonours(s, false); });
}

bool FindAKTenSuitQueenOut()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 2) == kKing && CurPartnerRank(s, 2) == kTen && !RankAccountedFor(kQueen) && SideSuitLen() >= 8;
    });
}

bool FindPartnerAQOverKing()
{
    return ChooseFirstSuit([](i32 s) { return !IsTheTrumpSuit(s) && CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kQueen && PlayedRankOf(s, 1) == kKing; });
}

bool FindAQKSplitSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && ((CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kQueen && OwnRank(s, 1) == kKing) ||
                              (OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && CurPartnerRank(s, 1) == kKing));
    });
}

bool FindKingDoubletonPartnerAce()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnHoldsExactly(s, 2) && OwnRank(s, 1) == kKing && CurPartnerRank(s, 1) == kAce && PartnerHoldsAtLeast(s, 2);
    });
}

bool FindAKxOppositeDoubleton()
{
    const i32 s = FirstSuitPartnerDoubleton();
    if (s == 0) return false;
    if (OwnRank(s, 2) != kKing || OwnRank(s, 3) == 0 || OwnRank(s, 3) >= kQueen || (CurPartnerRank(s, 1) == kQueen && CurPartnerRank(s, 2) != 0)) return false;
    ChosenSuit = s;
    MarkChosenSuitFlag();
    return true;
}

void NoteAceJackOverKing()
{
    ChosenSuit = 0;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (OwnRank(s, 1) == kAce && OwnRank(s, 2) != 0 && OwnRank(s, 2) < kQueen && CurPartnerRank(s, 1) == kJack && PlayedRankOf(s, 1) == kKing &&
            PlayedRankOf(s, 2) != kQueen && !IsCurSuitSideLong()) {
            ChosenSuit = s;
            return;
        }
    }
}

bool PartnerQueenInDummyLongSuit()
{
    CursorScope keep(CurSuit);
    CurSuit = LastTrick[2].Suit;
    const i32 s = CurSuit;
    if (!IsSuit(s) || !OwnHoldsAtLeast(s, 2) || PlayedCountOf(s) >= 4 || SideHasMasterCard() || CurPartnerRank(s, 2) != kQueen ||
        s != DummyShape.LongSuit)
        return false;
    ChosenSuit = s;
    return true;
}

bool LongSuitNTHasQJOrLong()
{
    CursorScope keep(CurSuit);
    CurSuit = LongSuitNT;
    if (!IsSuit(CurSuit)) return false;
    bool queen = false, jack = false;
    for (i32 k = 1; k <= 4; ++k)
        for (i32 r : {OwnRank(CurSuit, k), CurPartnerRank(CurSuit, k)}) {
            if (r == kQueen) queen = true;
            if (r == kJack) jack = true;
        }
    return (queen && jack) || IsCurSuitSideLong();
}

bool FindTopHonourThirdSuit()
{
    const i32 x = ShortWeakSuit;
    if (!IsSuit(x) || PlayedCountOf(x) != 0) return false;
    if (BidHand[x][2].Rank == 0 || BidHand[x][3].Rank != 0 || BidHand[x][1].Rank >= kKing) return false;
    if (CurPartnerRank(x, 1) != kAce || PartnerHoldsAtLeast(x, 3) || (CurPartnerRank(x, 2) != 0 && CurPartnerRank(x, 2) >= kKing)) return false;
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 y = 1; y <= 4; ++y) {
        if (IsTheTrumpSuit(y) || y == x || PlayedCountOf(y) != 0) continue;
        CurSuit = y;
        if (CombinedSuitLen() < 7 || RankAccountedFor(kAce) || RankAccountedFor(kKing) || !RankAccountedFor(kQueen) ||
            !RankAccountedFor(kJack))
            continue;
        for (i32 z = 1; z <= 4; ++z)
            if (!IsTheTrumpSuit(z) && z != x && z != y && SideDealtTopHonours(z, false)) {
                ChosenSuit = z;
                PlanSuits[0] = z;
                PlanActiveF = true;
                found = true;
                break;
            }
    }
    return found;
}

bool PlanAceTenUnderKing()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (OwnRank(s, 1) == kAce && OwnRank(s, 2) == kTen && CurPartnerRank(s, 1) == kKing && CurPartnerRank(s, 2) != 0 && CurPartnerRank(s, 2) < kTen &&
            PartnerSuitLenCounted(false) + BidSeatCurSuitLen() == 8) {
            ChosenSuit = s;
            SafePlayPlan.Suit = s;
            SafePlayPlan.Seat = CurPartner();
            SafePlayPlan.Rounds = 1;
            return true;
        }
    }
    return false;
}

bool PlanKxxOppJackSuit()
{
    CursorScope keep(CurSuit);
    const bool claim = TrumpsAllAccounted();
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const bool a = CurPartnerRank(s, 2) == kKing && CurPartnerRank(s, 3) != 0 && CurPartnerRank(s, 3) != kQueen && OwnRank(s, 1) == kJack;
        const bool b = OwnRank(s, 2) == kKing && OwnRank(s, 3) != 0 && OwnRank(s, 3) != kQueen && CurPartnerRank(s, 1) == kJack && PartnerHoldsAtLeast(s, 2);
        if (!a && !b) continue;
        if (s != LongSuitNT || PartnerSuitLenCounted(false) + BidSeatCurSuitLen() < 7) continue;
        if (SuitContract && !claim && !IsTheTrumpSuit(s)) continue;
        PlanSuits[0] = s;
        if (ContractLevel() >= 6) {
            LeadPlan.DeclSuit = s;
            LeadPlan.DeclSeat = CurSeat;
            LeadPlan.DeclMark = true;
        }
        return true;
    }
    return false;
}

bool PlanAKLongSuitTenFourth()
{
    if (!ChooseFirstSuit([](i32 s) {
            return !IsTheTrumpSuit(s) && OwnRank(s, 2) == kKing && CombinedSuitLen() >= 7 && !IsCurSuitSideLong() &&
                   !RankAccountedFor(kQueen) && !RankAccountedFor(kJack) && CurPartnerRank(s, 1) == kTen && PartnerHoldsAtLeast(s, 4);
        }))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool PlanPartnerHonourSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s) || RankPlayedIn(s, kAce)) continue;
        const bool aceTen = OwnRank(s, 1) == kAce && OwnRank(s, 2) >= kTen && OwnRank(s, 3) != 0 && OwnRank(s, 3) < kTen && CurPartnerRank(s, 1) >= kTen &&
                            CurPartnerRank(s, 2) != 0;
        const bool king = OwnRank(s, 1) == kKing && CurPartnerRank(s, 1) != 0 && CurPartnerRank(s, 1) != kAce;
        if (aceTen || king) {
            LeadPlan.DeclSeat = CurPartner();
            LeadPlan.DeclSuit = s;
            LeadPlan.DeclMark = true;
            return true;
        }
    }
    return false;
}

bool PlanSuitDoubletonHeld()
{
    CursorScope keep(CurSuit);
    CurSuit = LeadPlan.DeclSuit;
    const i32 s = CurSuit;
    if (!IsSuit(s) || PlanSuits[0] != s || !OwnHoldsExactly(s, 2) || LeadCard.Suit != s) return false;
    ChosenSuit = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool PlanPartnerSingletonSuit()
{
    CursorScope keep(BidLetter, CurSuit);
    BidLetter = PartnerLetter();
    const i32 t = DealState.TrumpSuit;
    const i32 first = FirstSingletonSuit();
    if (first == 0 || IsTheTrumpSuit(first) || first == LongFitSuit) return false;
    CurSuit = first;
    if (IsCurSuitSideLong()) return false;
    const i32 s1 = first;
    const i32 a1 = CombinedSuitLen(), b1 = SideSuitLen();
    const i32 s2 = OtherSingletonSuit(false);
    i32 a2 = 0, b2 = 0;
    if (s2 < 1) return false;
    if (s2 != t && s2 != LongFitSuit) {
        CurSuit = s2;
        if (!IsCurSuitSideLong()) {
            a2 = CombinedSuitLen();
            b2 = SideSuitLen();
        }
    }
    i32 chosen = CurSuit;
    if (a1 >= a2 && b1 >= b2 && OwnHoldsAtLeast(s1, 1)) chosen = s1;
    else if (a1 >= a2 && b1 < b2 && OwnHoldsAtLeast(s2, 1)) chosen = s2;
    else if (a1 < a2 && b1 <= b2 && OwnHoldsAtLeast(s2, 1)) chosen = s2;
    else if (a1 < a2 && b1 > b2 && OwnHoldsAtLeast(s1, 1)) chosen = s1;
    if (chosen == 0 || !OwnHoldsAtLeast(chosen, 1)) return false;
    LeadPlan.DeclSuit = PlanSuits[0] = ChosenSuit = chosen;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

} // namespace kestrix
