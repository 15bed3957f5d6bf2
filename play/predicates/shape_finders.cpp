#include "play/predicates/shape_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 C(i32 s, i32 k) { return RankOf(CurSeat, s, k); }
i32 P(i32 s, i32 k) { return RankOf(Partner(), s, k); }
i32 Pl(i32 s, i32 k) { return PlayedRankOf(s, k); }
bool Mine(i32 s, i32 n) { return HoldsAtLeast(CurSeat, s, n); }
bool His(i32 s, i32 n) { return HoldsAtLeast(Partner(), s, n); }
bool MineExactly(i32 s, i32 n) { return HoldsExactly(CurSeat, s, n); }
bool HisExactly(i32 s, i32 n) { return HoldsExactly(Partner(), s, n); }
bool Trumps(i32 s) { return s == DealState.TrumpSuit; }

template <typename Test>
bool FirstSuit(Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

} // namespace

bool LastSingletonPartnerVoid()
{
    bool found = false;
    for (i32 s = 1; s <= 4; ++s)
        if (!Trumps(s) && MineExactly(s, 1) && !His(s, 1)) {
            ChosenSuit = s;
            found = true;
        }
    return found;
}

bool FindSmallSingletonSuit()
{
    return FirstSuit([](i32 s) {
        return !Trumps(s) && MineExactly(s, 1) && C(s, 1) < kJack && His(s, 1) && P(s, 1) < kJack;
    });
}

bool FindSingletonAce(bool skipCurSuit)
{
    const i32 entry = CurSuit;
    return FirstSuit([=](i32 s) {
        return !Trumps(s) && !(skipCurSuit && s == entry) && MineExactly(s, 1) && C(s, 1) == kAce;
    });
}

bool FindPartnerSingletonAce(bool skipCurSuit)
{
    const i32 entry = CurSuit;
    return FirstSuit([=](i32 s) {
        return !Trumps(s) && !(skipCurSuit && s == entry) && HisExactly(s, 1) && P(s, 1) == kAce;
    });
}

bool FindRuffingSuit()
{
    const i32 t = DealState.TrumpSuit;
    return FirstSuit([t](i32 s) { return !Trumps(s) && !Mine(s, 1) && Mine(t, 1) && His(s, 1); });
}

bool FindSingletonDummyHolds()
{
    const i32 t = DealState.TrumpSuit, d = DummySeat();
    return FirstSuit(
        [t, d](i32 s) { return !Trumps(s) && MineExactly(s, 1) && Mine(t, 1) && HoldsAtLeast(d, s, 1); });
}

bool FindPartnerSingletonWinner()
{
    const i32 t = DealState.TrumpSuit;
    return FirstSuit([t](i32 s) {
        return !Trumps(s) && HisExactly(s, 1) && His(t, 1) && C(s, 1) < kTen && Mine(s, 3) && PartnerTopIsWinner(false);
    });
}

bool FindPartnerSingletonAceOut()
{
    return FirstSuit([](i32 s) { return HisExactly(s, 1) && P(s, 1) != kAce && C(s, 1) != kAce && Pl(s, 1) != kAce; });
}

bool FindQueenSecondLongPartnerVoid()
{
    const i32 t = DealState.TrumpSuit;
    return FirstSuit([t](i32 s) { return !His(s, 1) && His(t, 2) && Mine(s, 5) && C(s, 2) == kQueen; });
}

bool BothVoidSuitNoMaster()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == PlanSuits[0]) continue;
        CurSuit = s;
        if (PlayedCountOf(s) < 9 && !SideHasMasterCard() && !Mine(s, 1) && !His(s, 1)) return true;
    }
    return false;
}

bool FindSingletonPairNoMaster()
{
    {
        CursorScope keep(CurSuit);
        i32 count = 0;
        for (i32 s = 1; s <= 4; ++s) {
            if (Trumps(s)) continue;
            CurSuit = s;
            if (!SideHasMasterCard() && Mine(s, 1) && His(s, 1)) ++count;
        }
        if (count != 2) return false;
    }
    if (!FindVoidSideSuit() && !FindSideSuitPartnerVoid()) return false;
    return FirstSuit([](i32 s) { return !Trumps(s) && MineExactly(s, 1) && HisExactly(s, 1) && !SideHasMasterCard(); });
}

bool SingletonSuitForRuffs()
{
    if (!FindSideSingleton()) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return !SideHasMasterCard() && DummyStartTrumpLen() < 4 && SideTrumpLen >= 9 && His(ChosenSuit, 3);
}

bool FindLongSuitAceOut()
{
    const bool claim = TrumpsAllAccounted();
    return FirstSuit([claim](i32 s) {
        return !Trumps(s) && !RankAccountedFor(kAce) && (claim || !OppOutOfSuitOf(s)) && Mine(s, 1) && !His(s, 2) &&
               IsCurSuitSideLong();
    });
}

bool FindHighHonourSuit()
{
    if (IsSuit(CurSuit) && C(CurSuit, 1) >= kKing && Mine(CurSuit, 2) && !Trumps(CurSuit)) {
        ChosenSuit = CurSuit;
        return true;
    }
    return FirstSuit([](i32 s) { return s != LongFitSuit && !Trumps(s) && C(s, 1) == kAce && Mine(s, 2); });
}

bool FindTopHonourSuitLate()
{
    return FirstSuit([](i32 s) {
        return !Trumps(s) && (s != LongFitSuit || CardsPlayedByCurSeat() >= 8) && C(s, 1) >= kKing;
    });
}

bool FindSharedSuitNoMaster()
{
    return FirstSuit([](i32 s) {
        return !Trumps(s) && Mine(s, 1) && His(s, 1) && (P(s, 1) <= kTen || (P(s, 2) != 0 && P(s, 2) < kTen)) &&
               !SideHasMasterCard();
    });
}

bool FindAceKingFiveCardSuit()
{
    const i32 t = DealState.TrumpSuit;
    return FirstSuit([t](i32 s) {
        return !Trumps(s) && SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false) && CombinedSuitLen() == 5 &&
               Mine(s, 2) && His(s, 2) && Mine(t, 1) && His(t, 1);
    });
}

i32 FindAceKingSuitBothHold(i32 exceptSuit)
{
    for (i32 s = 1; s <= 4; ++s)
        if (!Trumps(s) && s != exceptSuit && SideDealtTopHonours(s, true) && Mine(s, 2) && His(s, 2)) return s;
    return 0;
}

bool AceKingSuitBesideSolidTrumps()
{
    return SolidTrumps && SideTrumpLen == 8 && IsSuit(ChosenSuit) && C(ChosenSuit, 1) >= kQueen &&
           P(ChosenSuit, 2) >= kQueen && FindAceKingSuitBothHold(ChosenSuit) != 0;
}

bool FindLongSuitWithTopHonours()
{
    return FirstSuit([](i32 s) { return !Trumps(s) && IsCurSuitSideLong() && SideDealtTopHonours(s, false); });
}

bool FindAKTenSuitQueenOut()
{
    return FirstSuit([](i32 s) {
        return C(s, 2) == kKing && P(s, 2) == kTen && !RankAccountedFor(kQueen) && SideSuitLen() >= 8;
    });
}

bool FindPartnerAQOverKing()
{
    return FirstSuit([](i32 s) { return !Trumps(s) && P(s, 1) == kAce && P(s, 2) == kQueen && Pl(s, 1) == kKing; });
}

bool FindAQKSplitSuit()
{
    return FirstSuit([](i32 s) {
        return !Trumps(s) && ((P(s, 1) == kAce && P(s, 2) == kQueen && C(s, 1) == kKing) ||
                              (C(s, 1) == kAce && C(s, 2) == kQueen && P(s, 1) == kKing));
    });
}

bool FindKingDoubletonPartnerAce()
{
    return FirstSuit([](i32 s) { return MineExactly(s, 2) && C(s, 1) == kKing && P(s, 1) == kAce && His(s, 2); });
}

bool FindAKxOppositeDoubleton()
{
    const i32 s = FirstSuitPartnerDoubleton();
    if (s == 0) return false;
    if (C(s, 2) != kKing || C(s, 3) == 0 || C(s, 3) >= kQueen || (P(s, 1) == kQueen && P(s, 2) != 0)) return false;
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
        if (C(s, 1) == kAce && C(s, 2) != 0 && C(s, 2) < kQueen && P(s, 1) == kJack && Pl(s, 1) == kKing &&
            Pl(s, 2) != kQueen && !IsCurSuitSideLong()) {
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
    if (!IsSuit(s) || !Mine(s, 2) || PlayedCountOf(s) >= 4 || SideHasMasterCard() || P(s, 2) != kQueen ||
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
        for (i32 r : {C(CurSuit, k), P(CurSuit, k)}) {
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
    if (P(x, 1) != kAce || His(x, 3) || (P(x, 2) != 0 && P(x, 2) >= kKing)) return false;
    CursorScope keep(CurSuit);
    bool found = false;
    for (i32 y = 1; y <= 4; ++y) {
        if (Trumps(y) || y == x || PlayedCountOf(y) != 0) continue;
        CurSuit = y;
        if (CombinedSuitLen() < 7 || RankAccountedFor(kAce) || RankAccountedFor(kKing) || !RankAccountedFor(kQueen) ||
            !RankAccountedFor(kJack))
            continue;
        for (i32 z = 1; z <= 4; ++z)
            if (!Trumps(z) && z != x && z != y && SideDealtTopHonours(z, false)) {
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
        if (C(s, 1) == kAce && C(s, 2) == kTen && P(s, 1) == kKing && P(s, 2) != 0 && P(s, 2) < kTen &&
            PartnerSuitLenCounted(false) + BidSeatCurSuitLen() == 8) {
            ChosenSuit = s;
            SafePlayPlan.Suit = s;
            SafePlayPlan.Seat = Partner();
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
        const bool a = P(s, 2) == kKing && P(s, 3) != 0 && P(s, 3) != kQueen && C(s, 1) == kJack;
        const bool b = C(s, 2) == kKing && C(s, 3) != 0 && C(s, 3) != kQueen && P(s, 1) == kJack && His(s, 2);
        if (!a && !b) continue;
        if (s != LongSuitNT || PartnerSuitLenCounted(false) + BidSeatCurSuitLen() < 7) continue;
        if (SuitContract && !claim && !Trumps(s)) continue;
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
    if (!FirstSuit([](i32 s) {
            return !Trumps(s) && C(s, 2) == kKing && CombinedSuitLen() >= 7 && !IsCurSuitSideLong() &&
                   !RankAccountedFor(kQueen) && !RankAccountedFor(kJack) && P(s, 1) == kTen && His(s, 4);
        }))
        return false;
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool PlanPartnerHonourSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (Trumps(s) || RankPlayedIn(s, kAce)) continue;
        const bool aceTen = C(s, 1) == kAce && C(s, 2) >= kTen && C(s, 3) != 0 && C(s, 3) < kTen && P(s, 1) >= kTen &&
                            P(s, 2) != 0;
        const bool king = C(s, 1) == kKing && P(s, 1) != 0 && P(s, 1) != kAce;
        if (aceTen || king) {
            LeadPlan.DeclSeat = Partner();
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
    if (!IsSuit(s) || PlanSuits[0] != s || !MineExactly(s, 2) || LeadCard.Suit != s) return false;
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
    if (first == 0 || Trumps(first) || first == LongFitSuit) return false;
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
    if (a1 >= a2 && b1 >= b2 && Mine(s1, 1)) chosen = s1;
    else if (a1 >= a2 && b1 < b2 && Mine(s2, 1)) chosen = s2;
    else if (a1 < a2 && b1 <= b2 && Mine(s2, 1)) chosen = s2;
    else if (a1 < a2 && b1 > b2 && Mine(s1, 1)) chosen = s1;
    if (chosen == 0 || !Mine(chosen, 1)) return false;
    LeadPlan.DeclSuit = PlanSuits[0] = ChosenSuit = chosen;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    return true;
}

} // namespace kestrix
