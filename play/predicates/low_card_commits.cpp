#include "play/predicates/low_card_commits.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {


bool DummyLoneSingletonMaster()
{
    const i32 entry = CurSuit;
    if (!FindDummySingletonMaster()) return false;
    const i32 s = CurSuit;
    if (s != AvoidSuit && !SecondBecomesMasterAfterTop() && FindDummyMasterSuit(s) == 0) return true;
    CurSuit = entry;
    return false;
}

bool FindTwoTopHonoursSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTheTrumpSuit(s)) continue;
        const bool fourCards = HoldsExactly(CurSeat, s, 4) && OwnRank(s, 1) >= kKing && OwnRank(s, 2) == kQueen && OwnRank(s, 3) < kTen;
        const bool master = HasMasterIn(s) && OwnRank(s, 2) >= kQueen && OwnRank(s, 3) != 0 && OwnRank(s, 3) < kTen;
        if (fourCards || master) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindOppsVoidSuitNoMaster()
{
    return ChooseFirstSuit([](i32 s) { return OwnHoldsAtLeast(s, 1) && !HasMasterIn(s) && OppsOutOfSuit(false); });
}

bool FindAceQueenJackSuitKingOut()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnRank(s, 1) == kAce && OwnRank(s, 3) == kJack && OwnHoldsAtLeast(s, 4) && OwnRank(s, 4) < kTen && PartnerHoldsAtLeast(s, 2) &&
               !RankAccountedFor(kKing);
    });
}

bool FindSuitDummyTopTwoHigher(i32 excludeSuit)
{
    const i32 entry = CurSuit;
    i32 found = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == excludeSuit || s == CurrentTrick[1].Suit || s == entry || !OwnHoldsAtLeast(s, 1)) continue;
        if (CountedLenRef(s) >= HeldLenRef(s) && DummyRank(s, 1) > OwnRank(s, 1) && DummyRank(s, 2) > OwnRank(s, 2)) found = s;
    }
    if (found == 0) return false;
    ChosenSuit = found;
    return true;
}

bool FindSuitDummySecondHigher()
{
    const i32 chosen = ChosenSuit;
    return ChooseFirstSuit([chosen](i32 s) {
        return !IsTheTrumpSuit(s) && s != chosen && CountedLenRef(s) + HeldLenRef(s) + PlayedCountOf(s) == 13 &&
               OwnRank(s, 1) > DummyRank(s, 1) && OwnHoldsAtLeast(s, 2) && HoldsAtLeast(DummySeat(), s, 2) && OwnRank(s, 2) < DummyRank(s, 2);
    });
}

bool FindSharedSuitOneMaster()
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) {
        if (IsTheTrumpSuit(s) || s == entry || !OwnHoldsAtLeast(s, 3) || !PartnerHoldsAtLeast(s, 3)) return false;
        if (HasMasterIn(s) && !HasTwoTopWinners() && !AreRanksEquivalent(OwnRank(s, 1), CurPartnerRank(s, 1))) return true;
        return PartnerTopIsWinner(false) && !PartnerTopTwoAreWinners() && !AreRanksEquivalent(CurPartnerRank(s, 1), OwnRank(s, 1));
    });
}

bool PartnerSignalledEncourage()
{
    if (!IsSuit(CurSuit) || PartnerOutOfCurSuit()) return false;
    if (PlayedCount(false) + BidSeatCurSuitLen() + CountedSuitLen(true) >= 12) return false;
    const i32 p = CurPartner();
    const i32 a = FirstPlays[p][CurSuit][1].Rank, b = FirstPlays[p][CurSuit][2].Rank;
    if (IsConvOn("RevSignF")) return a < b || (b == 0 && a < 4);
    return (a > b && b != 0) || (b == 0 && a >= 8);
}

i32 SuitLongerThanDummy()
{
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs})
        if (!IsTheTrumpSuit(s) && HeldLenRef(s) >= CountedLenRef(s) + 2) return s;
    return 0;
}

// The side's ace and king are the two hands' top cards (one in each hand),
// over low cards in both.
bool FindFreshSuitPartnerAceKing()
{
    return ChooseFirstSuit([](i32 s) {
        const bool aceKing = (OwnRank(s, 1) == kAce && CurPartnerRank(s, 1) == kKing) || (OwnRank(s, 1) == kKing && CurPartnerRank(s, 1) == kAce);
        return !IsTheTrumpSuit(s) && PlayedCountOf(s) == 0 && CombinedSuitLen() <= 6 && OwnHoldsAtLeast(s, 3) && OwnRank(s, 3) < kTen &&
               CurPartnerRank(s, 3) < kTen && aceKing;
    });
}

bool LongSuitLacksMasterBesideWinners()
{
    const i32 t = DealState.TrumpSuit;
    if (SuitContract && OwnHoldsAtLeast(t, 1)) return false;
    const i32 entry = CurSuit;
    i32 count = 0;
    for (i32 l = 1; l <= 4; ++l) {
        if (IsTheTrumpSuit(l)) continue;
        CurSuit = l;
        if (CombinedSuitLen() < 5 || SideHasMasterCard() || HasTwoTopWinners() || PartnerTopTwoAreWinners()) continue;
        const i32 held = BidSeatCurSuitLen();
        if (PartnerSuitLenCounted(false) > held + 2) continue;
        ChosenSuit = l;
        for (i32 w = 1; w <= 4; ++w) {
            if (IsTheTrumpSuit(w) || w == l) continue;
            CurSuit = w;
            if (!SideHasMasterCard() || (!HasTwoTopWinners() && !PartnerTopTwoAreWinners())) continue;
            ++count;
            i32 a = 0, b = 0;
            const bool pairOfTwo = FindTwoSuitsHeld(a, b) && ((w == a && l == b) || (w == b && l == a)) && PartnerHoldsAtLeast(w, 1);
            if (count >= 2 || pairOfTwo) {
                if (!OppsDefeatWith(0, false)) {
                    const bool keepOff = !RankAccountedForInSuit(l, kAce) && !OppsDefeatWith(1, false) &&
                                         OwnRank(l, 1) >= kQueen && CurPartnerRank(l, 1) >= kQueen;
                    if (!keepOff) PlanLeadF = true;
                }
                return true;
            }
        }
        CurSuit = l;
    }
    CurSuit = entry;
    return false;
}

bool FindOtherSuitPartnerTopHigher()
{
    for (i32 s = 1; s <= 4; ++s)
        if (s != CurSuit && OwnHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            return CurPartnerRank(s, 1) > OwnRank(s, 1);
        }
    return false;
}

void ChooseSpotCardUnderHonour()
{
    const i32 s = ChosenSuit;
    if (OwnRank(s, CurCardIdx) >= kSix || OwnRank(s, 1) < kJack) return;
    i32 k = 0;
    for (i32 j = 1; j <= 12 && k == 0; ++j)
        if (OwnRank(s, j) >= kSix && OwnRank(s, j) <= kJack) k = j;
    if (k == 0) return;
    const bool master = HasMasterIn(s);
    const bool skip = OwnRank(s, 2) >= kSix && ((master && !HasTwoTopWinnersInChosenSuit()) || (!master && OwnRank(s, 1) - OwnRank(s, 2) > 2));
    CurCardIdx = skip ? k + 1 : k;
}

void MarkSuitAllWinnersPartnerOut()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!PartnerShowedOut(s) || !HasMasterCard()) continue;
        const i32 n = 13 - PlayedCount(false) - BidSeatCurSuitLen();
        if (n == 1 || (n == 2 && HasTwoTopWinners()) || (n == 3 && HasThreeTopWinners())) DiscardSuit = s;
    }
}

bool ChooseTwoSuitEndingCard()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 entry = CurSuit;
    for (const auto& [m, o] : {std::pair<i32, i32>{a, b}, std::pair<i32, i32>{b, a}}) {
        CurSuit = m;
        const bool mPasses = HasMasterCard() && !HasTwoTopWinners() && OwnHoldsAtLeast(m, 2) && PartnerHoldsAtLeast(m, 1);
        if (!mPasses) continue;
        CurSuit = o;
        if (PlayedCount(false) + SideSuitLen() != 12 || !OwnHoldsAtLeast(o, 2) || !PartnerHoldsAtLeast(o, 1)) continue;
        const i32 heldO = BidSeatCurSuitLen();
        const bool master = HasMasterCard();
        const bool noMaster = !SideHasMasterCard();
        const i32 partnerTrumps = PartnerTrumpCount();
        if ((master && MakesContractWith(heldO + partnerTrumps)) || (noMaster && MakesContractWith(heldO + 1 + partnerTrumps))) {
            CurSuit = m;
            CurCardIdx = 2;
            return true;
        }
    }
    CurSuit = entry;
    return false;
}

void MarkSuitsToGuard(bool& guardS, bool& guardH, bool& guardD, bool& guardC)
{
    TCallRec first = kEmptyCall, third = kEmptyCall;
    OppFirstBid(first);
    OppThirdBid(third);
    if (OppOpenedWeakTwo() && first.Level == '2' && first.Strain == 'c' && !OppThirdBidSuitNearlyGone()) {
        switch (third.Strain) {
        case 's': guardS = true; break;
        case 'h': guardH = true; break;
        case 'd': guardD = true; break;
        case 'c': guardC = true; break;
        default: break;
        }
    }
    if (!IsSeat(CurSeat)) return;
    bool* flag[5] = {nullptr, &guardS, &guardH, &guardC, &guardD};
    for (i32 s = 1; s <= 4; ++s) {
        i32& entry = HonourCountdownOf(CurSeat, s);
        bool othersHeld = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && HeldLenRef(o) <= 0) othersHeld = false;
        if (entry > 0 && othersHeld) {
            --entry;
            *flag[s] = true;
        }
    }
}

// The trick's winner is worked out by the commit point as it plays the
// card, not here.
void FinishDiscardWithSecondCard(bool& Done)
{
    if (CardsPlayedByCurSeat() == 11 && !BidSeatIsDefender() && (!SuitContract || TrumpsAllAccounted()) &&
        CurPartnerRank(CurSuit, 1) < OwnRank(CurSuit, 1) && FindOtherSuitPartnerTopHigher())
        CurSuit = ChosenSuit;
    Done = true;
    ChosenCardIdx = CurCardIdx;
    ChosenSuit = CurSuit;
}

void RestoreLedMarksAndFinish(bool markS, bool markH, bool markD, bool markC, bool& Done)
{
    SuitLedMark(kSpades) = markS;
    SuitLedMark(kHearts) = markH;
    SuitLedMark(kDiamonds) = markD;
    SuitLedMark(kClubs) = markC;
    FinishDiscardWithSecondCard(Done);
}

void CommitTwoSuitDiscard(i32 savedSuit, bool markS, bool markH, bool markD, bool markC, bool& Done, bool& topCardF)
{
    CurSuit = ChosenSuit;
    if (OtherSuitMasterSafe()) {
        CurSuit = ChosenSuit;
        CurCardIdx = BidSeatCurSuitLen();
        RestoreLedMarksAndFinish(markS, markH, markD, markC, Done);
    } else {
        CurSuit = ChosenSuit;
    }
    if (TopHonourEvenWithDummy()) {
        if (PickSuitByHeldPattern()) CurSuit = ChosenSuit;
        CurCardIdx = 1;
        topCardF = true;
    } else {
        CurSuit = savedSuit;
    }
}

void ExcludeDiscardSuitFlag(i32& s, i32& h, i32& c, i32& d)
{
    switch (DiscardSuit) {
    case kSpades: s = kSpades; break;
    case kHearts: h = kHearts; break;
    case kClubs: c = kClubs; break;
    case kDiamonds: d = kDiamonds; break;
    default: break;
    }
}

void ClearExclusionsButKeepSuit(i32& s, i32& h, i32& c, i32& d)
{
    const bool def = BidSeatIsDefender();
    if (def || KeepSuit != kSpades) s = 0;
    if (def || KeepSuit != kHearts) h = 0;
    if (def || KeepSuit != kClubs) c = 0;
    if (def || KeepSuit != kDiamonds) d = 0;
}

} // namespace kestrix
