#include "play/predicates/side_suit_finders.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

bool HisExactly(i32 s, i32 n) { return HoldsExactly(CurPartner(), s, n); }

// The entry test in suit s (CurSuit on it).
bool EntryIn(i32 s)
{
    if (HasMasterCard() && PartnerHoldsAtLeast(s, 1) && (PartnerHoldsAtLeast(s, 2) || !PartnerTopIsWinner(false))) return true;
    if (!PartnerTopIsWinner(false) || !OwnHoldsAtLeast(s, 2) || !PartnerHoldsAtLeast(s, 2)) return false;
    const i32 ct = OwnRank(s, 1), pt = CurPartnerRank(s, 1);
    return ct == pt - 1 || (ct == pt - 2 && IsRankPlayed(pt - 1));
}

bool TwoSuits(i32& a, i32& b) { return FindTwoSuitsHeld(a, b); }

} // namespace

// ---- Suits to develop ----

bool FindKingSecondSuit()
{
    const i32 chosen = ChosenSuit;
    return ChooseFirstSuit([chosen](i32 s) {
        return !IsTheTrumpSuit(s) && s != chosen && PlayedCountOf(s) < 2 && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) && OwnRank(s, 3) < kJack &&
               CurPartnerRank(s, 3) < kJack && (CurPartnerRank(s, 2) == kKing || OwnRank(s, 2) == kKing || (OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing));
    });
}

bool FindPartnerAKxSuitLowOpposite()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && NothingPlayedInSuit(s) && CombinedSuitLen() < 9 && OwnHoldsAtLeast(s, 3) && OwnRank(s, 1) <= kNine && OwnRank(s, 3) <= kNine &&
               PartnerHoldsAtLeast(s, 3) && CurPartnerRank(s, 2) == kKing && CurPartnerRank(s, 3) < kJack;
    });
}

bool FindSharedSuitToDevelop()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) && (OwnRank(s, 2) >= kTen || CurPartnerRank(s, 2) >= kTen || (OwnRank(s, 1) >= kTen && CurPartnerRank(s, 1) >= kTen)) &&
               IsOneOfTopFiveOut(s) && !SideHasMasterCard();
    });
}

bool FindAxSuitPartnerJackFour()
{
    return ChooseFirstSuit([](i32 s) {
        return DealtRankOf(s, 1) == kAce && DealtRankOf(s, 2) != 0 && DealtRankOf(s, 3) == 0 && PartnerHoldsAtLeast(s, 4) &&
               CurPartnerRank(s, 2) == kJack && !RankAccountedFor(kKing) && CombinedSuitLen() < 7;
    });
}

bool FindSuitLackingMaster()
{
    const i32 entry = CurSuit;
    if (!ChooseFirstSuit([entry](i32 s) {
            return s != entry && !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) && OwnRank(s, 2) < kQueen && CurPartnerRank(s, 2) < kQueen &&
                   !SideHasMasterCard();
        }))
        return false;
    NoMasterSuit = ChosenSuit;
    return true;
}

bool FindFreshMasterSuitThreePlus()
{
    const i32 entry = CurSuit, chosen = ChosenSuit;
    return ChooseFirstSuit([entry, chosen](i32 s) {
        return !IsTheTrumpSuit(s) && s != entry && s != chosen && OwnHoldsAtLeast(s, 3) && NothingPlayedInSuit(s) && HasMasterCard() &&
               CombinedSuitLen() < 7 && !SideDealtTopHonours(s, true);
    });
}

bool FindShortFitTopWinnerSuit()
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) {
        return !IsTheTrumpSuit(s) && s != entry && OwnHoldsAtLeast(s, 3) && OwnRank(s, 2) < kQueen &&
               (HasMasterCard() || PartnerTopIsWinner(false)) && CombinedSuitLen() < 7 && !SideDealtTopHonours(s, false);
    });
}

bool FindThreeThreeSuitWithWinner(bool allowPlayed)
{
    const i32 entry = CurSuit;
    const i32 ceiling = ContractLevel() >= 6 ? kQueen : kTen;
    return ChooseFirstSuit([entry, allowPlayed, ceiling](i32 s) {
        return !IsTheTrumpSuit(s) && s != entry && (allowPlayed || NothingPlayedInSuit(s)) && PartnerHoldsAtLeast(s, 3) && OwnRank(s, 2) < ceiling &&
               CurPartnerRank(s, 2) < ceiling && OwnHoldsAtLeast(s, 3) && (HasMasterCard() || PartnerTopIsWinner(false)) && CombinedSuitLen() < 8;
    });
}

bool FindDoubletonPartnerLongWinner()
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) {
        return !IsTheTrumpSuit(s) && s != entry && PartnerHoldsAtLeast(s, 3) && ContractLevel() < 6 && CurPartnerRank(s, 2) <= kTen && OwnRank(s, 2) <= kTen &&
               OwnHoldsExactly(s, 2) && PartnerTopIsWinner(false) && CombinedSuitLen() < 9 && PlayedCountOf(s) < 8 &&
               PlayedRankOf(s, 3) < kTen && !OppOutOfSuitOf(s);
    });
}

bool FindMasterSuitPartnerDoubleton()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 3) && HisExactly(s, 2) && HasTwoTopWinners() && !HasThreeTopWinners() &&
               HasMasterCard() && !FindPartnerEntry(false) && CombinedSuitLen() < 7 && !SideDealtTopHonours(s, false);
    });
}

bool FindKingSecondSuitPartnerThree()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 4) && OwnRank(s, 2) == kKing && HisExactly(s, 3) && !HasThreeTopWinners() &&
               !FindPartnerEntry(false) && CombinedSuitLen() == 7;
    });
}

bool FindMasterSuitPartnerSingleton()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 2) && HisExactly(s, 1) && !HasTwoTopWinners() && HasMasterCard() &&
               CombinedSuitLen() < 7 && !SideDealtTopHonours(s, false);
    });
}

bool FindTwoWinnersQueenOut()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3) && HasTwoTopWinners() && HasMasterCard() && CombinedSuitLen() < 7 &&
               !RankAccountedFor(kQueen);
    });
}

bool FindSevenCardTwoWinnersSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && NothingPlayedInSuit(s) && OwnHoldsAtLeast(s, 3) && OwnRank(s, 3) < kTen && PartnerHoldsAtLeast(s, 3) && CurPartnerRank(s, 1) < kTen &&
               HasTwoTopWinners() && HasMasterCard() && CombinedSuitLen() == 7;
    });
}

bool FindSevenCardPartnerHonourSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && NothingPlayedInSuit(s) && OwnHoldsAtLeast(s, 3) && OwnRank(s, 3) < kTen && PartnerHoldsAtLeast(s, 3) && CurPartnerRank(s, 1) >= kQueen &&
               BidHand[s][2].Rank >= kQueen && CombinedSuitLen() == 7;
    });
}

bool FindShortSuitPartnerLongNoMaster()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 1) && !OwnHoldsAtLeast(s, 3) && !SideHasMasterCard() && CombinedSuitLen() < 7 &&
               CombinedSuitLen() - SuitLenOfCurSuit() >= 4 && PlayedCountOf(s) < 9 &&
               (CurPartnerRank(s, 2) < kJack || CurPartnerRank(s, 2) != CurPartnerRank(s, 1) - 1);
    });
}

bool FindAceDoubletonPartnerLong()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && OwnHoldsExactly(s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kJack &&
            CurPartnerRank(s, 1) <= kJack && PartnerHoldsAtLeast(s, 4) && PlayedCountOf(s) < 3) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindAceDoubletonPartnerFive()
{
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && OwnHoldsExactly(s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) <= kJack &&
            CurPartnerRank(s, 1) <= kJack && PartnerHoldsAtLeast(s, 5) && OwnHoldsAtLeast(t, 5) && NothingPlayedInSuit(s)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindMasterSuitToDevelop()
{
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 h1 = PlayedRankOf(s, 1), h2 = PlayedRankOf(s, 2);
        const bool playedOk = h1 < kKing || (h1 >= kKing && h2 < kKing && OwnRank(s, 1) >= kKing);
        if (CurPartnerRank(s, 1) < kJack && playedOk && OwnHoldsAtLeast(s, 3) && OwnRank(s, 3) < kJack && HasMasterCard() && !IsCurSuitSideLong() &&
            !IsSolidMidFitSuit() && PlayedCountOf(s) < 8)
            return true;
    }
    CurSuit = entry;
    return false;
}

bool FindDoubletonPartnerFourSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && NothingPlayedInSuit(s) && OwnHoldsExactly(s, 2) && PartnerHoldsAtLeast(s, 4) &&
            CurPartnerRank(s, 2) < kQueen) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool FindLongBidSuitPartnerVoid()
{
    for (i32 s = 1; s <= 4; ++s)
        if (OwnHoldsAtLeast(s, 1) && OwnRank(s, 1) < kJack && BidHand[s][5].Rank != 0 && BidHand[s][2].Rank < kJack && !PartnerHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

// ---- Suits to ruff or with partner void ----

bool MasterSuitPartnerCanRuff()
{
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([t](i32 s) {
        return !IsTheTrumpSuit(s) && HasMasterCard() && !PartnerHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(t, 1) && OwnHoldsAtLeast(s, 2) && !HasTwoTopWinners();
    });
}

bool FindWeakSuitPartnerVoid()
{
    return ChooseFirstSuit([](i32 s) {
        const i32 top = OwnRank(s, 1);
        const bool weak = top < kTen || (top < kKing && !OwnHoldsAtLeast(s, 3)) || (top == kTen && !OwnHoldsAtLeast(s, 4));
        return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 1) && !PartnerHoldsAtLeast(s, 1) && weak && !SideHasMasterCard();
    });
}

bool FindLowSuitPartnerVoid()
{
    return ChooseFirstSuit(
        [](i32 s) { return !IsTheTrumpSuit(s) && OwnHoldsAtLeast(s, 2) && OwnRank(s, 1) < kQueen && !PartnerHoldsAtLeast(s, 1) && !SideHasMasterCard(); });
}

bool FindPartnerSingleWinnerSuitVoid()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && !OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 2) && PartnerTopIsWinner(false) && !PartnerTopTwoAreWinners();
    });
}

bool FindSingletonLacksMaster()
{
    const i32 t = DealState.TrumpSuit;
    return ChooseFirstSuit([t](i32 s) {
        const bool noRuff = PartnerHoldsAtLeast(s, 1) || !SuitContract || !PartnerHoldsAtLeast(t, 1);
        return !IsTheTrumpSuit(s) && OwnHoldsExactly(s, 1) && noRuff && !SideHasMasterCard();
    });
}

bool FindBothDoubletonsNoMaster()
{
    return ChooseFirstSuit([](i32 s) {
        return !IsTheTrumpSuit(s) && OwnHoldsExactly(s, 2) && HisExactly(s, 2) && OwnRank(s, 1) < kQueen &&
               CurPartnerRank(s, 1) < kQueen && PlayedRankOf(s, 2) < kKing && !SideHasMasterCard();
    });
}

// ---- Entries and winners ----

bool HasEntrySuitOutside(bool useChosen)
{
    const i32 e = useChosen ? ChosenSuit : CurSuit;
    return AnySuitPasses([e](i32 s) { return s != e && EntryIn(s); });
}

bool FindEntrySuitBesideChosen()
{
    const i32 chosen = ChosenSuit, entry = CurSuit;
    return ChooseFirstSuit([chosen, entry](i32 s) { return s != chosen && s != entry && EntryIn(s); });
}

bool FindHonourSuitPartnerShort()
{
    const i32 entry = CurSuit;
    return AnySuitPasses([entry](i32 s) {
        return !IsTheTrumpSuit(s) && s != entry && OwnRank(s, 1) >= kJack && OwnHoldsAtLeast(s, 2) && CurPartnerRank(s, 1) < kJack && PartnerHoldsAtLeast(s, 2) && NothingPlayedInSuit(s) &&
               !HasMasterIn(s);
    });
}

bool PartnerSuitWeAreVoidNoMaster()
{
    return AnySuitPasses([](i32 s) {
        return !IsTheTrumpSuit(s) && !OwnHoldsAtLeast(s, 1) && PartnerHoldsAtLeast(s, 1) && !SideHasMasterCard() && HasEntrySuitOutside(false) &&
               (TrumpsAllAccounted() || (PlayedCountOf(s) < 8 && !OppOutOfCurSuit()));
    });
}

bool FindLoneMasterSuit()
{
    const i32 entry = CurSuit;
    return ChooseFirstSuit([entry](i32 s) {
        return !IsTheTrumpSuit(s) && s != entry && s != WinnerMemo.Suit && !HasTwoTopWinners() && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) &&
               HasMasterCard() && !PartnerTopIsWinner(false);
    });
}

namespace {

// The side's cards of s show a second winner beside CurSeat's master
// suit (CurSuit on s).
bool OtherSuitWinnerRules(i32 s)
{
    const i32 ct = OwnRank(s, 1);
    const i32 h1 = PlayedRankOf(s, 1), h2 = PlayedRankOf(s, 2);
    const i32 pLen = PartnerSuitLenCounted(false);
    const bool sideMaster = SideHasMasterCard();
    const bool claimOrNoTrumps = !SuitContract || TrumpsAllAccounted();
    if ((IsTheTrumpSuit(s) || sideMaster) && claimOrNoTrumps && PartnerHoldsAtLeast(s, 1) && CurPartnerRank(s, pLen) < ct && ct >= kJack &&
        CombinedSuitLen() >= 5)
        return true;
    if (sideMaster) return false;
    if (SuitContract && !TrumpsAllAccounted()) return false;
    if (ct == kKing && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2)) return true;
    if (ct == kQueen && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3)) return true;
    if (h1 >= kKing && ct == kQueen && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2)) return true;
    if (ct == kJack && OwnHoldsAtLeast(s, 4) && PartnerHoldsAtLeast(s, 1) && CurPartnerRank(s, pLen) < kJack) return true;
    if (h1 >= kQueen && ct == kJack && OwnHoldsAtLeast(s, 3) && PartnerHoldsAtLeast(s, 3)) return true;
    if (h2 >= kQueen && ct == kJack && OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2)) return true;
    // Last: CurSeat's top above partner's, partner holding the suit, with at
    // most one card of it out beside the side's.
    return ct > CurPartnerRank(s, 1) && PartnerHoldsAtLeast(s, 1) && PlayedCount(false) + SideSuitLen() >= 12;
}

} // namespace

bool MasterPlusOtherWinner()
{
    CursorScope keep(CurSuit);
    i32 m = 0;
    for (i32 s = 1; s <= 4 && m == 0; ++s) {
        CurSuit = s;
        if (HasMasterCard()) m = s;
    }
    if (m == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == m) continue;
        CurSuit = s;
        const bool fillsGap = CurPartnerRank(s, 1) == OwnRank(s, 1) - 1 && OwnRank(s, 2) == OwnRank(s, 1) - 2 && PartnerHoldsAtLeast(s, 2);
        if (fillsGap) continue;
        if (HasMasterCard() || OtherSuitWinnerRules(s)) {
            ChosenSuit = m;
            return true;
        }
    }
    return false;
}

bool OtherSuitMasterSafe()
{
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    i32 a = 0, b = 0;
    if (TwoSuits(a, b)) CurSuit = entry == a ? b : a;
    if (!IsSuit(CurSuit)) return false;
    if (CountedLenRef(CurSuit) == 0 && PartnerOutOfCurSuit() && PlayedCount(false) + BidSeatCurSuitLen() < 13 &&
        HasMasterCard()) {
        ChosenSuit = entry;
        return true;
    }
    return false;
}

bool FindLowCardSuitDummyShorter(i32 excluded)
{
    return ChooseFirstSuit([excluded](i32 s) {
        const i32 len = BidSeatCurSuitLen();
        return s != DiscardSuit && s != excluded && OwnHoldsAtLeast(s, 1) && OwnRank(s, len) < kTen && CountedSuitLen(true) + 1 < len;
    });
}

bool FindTwoSuitSequenceSuit()
{
    CursorScope keep(CurSuit, CurCardIdx);
    i32 a = 0, b = 0;
    if (!TwoSuits(a, b)) return false;
    CurSuit = a;
    SetCardIdxToSuitLen();
    const i32 lenA = CurCardIdx;
    CurSuit = b;
    SetCardIdxToSuitLen();
    const i32 lenB = CurCardIdx;
    auto headsWithMaster = [](i32 s) {
        CurSuit = s;
        return HasMasterCard() && OwnRank(s, 2) == OwnRank(s, 1) - 1 && OwnRank(s, 2) != 0;
    };
    auto looseTops = [](i32 s) { return OwnHoldsAtLeast(s, 2) && OwnRank(s, 2) < kTen && OwnRank(s, 2) != OwnRank(s, 1) - 1; };
    if (lenB < lenA && headsWithMaster(a) && looseTops(b)) {
        ChosenSuit = b;
        return true;
    }
    if (lenA < lenB && headsWithMaster(b) && looseTops(a)) {
        ChosenSuit = a;
        return true;
    }
    return false;
}

bool TwoSuiterMasterDoubleton()
{
    CursorScope keep(CurSuit);
    i32 a = 0, b = 0;
    if (!TwoSuits(a, b)) return false;
    const i32 x = CurSuit;
    if (x != a && x != b) return false;
    const i32 y = x == a ? b : a;
    CurSuit = y;
    if (!HasMasterCard() || !OwnHoldsExactly(y, 2) || OwnRank(y, 2) >= kQueen) return false;
    if (OwnRank(x, 2) < kJack || !OwnHoldsAtLeast(x, 3)) return false;
    if (SuitContract && !TrumpsAllAccounted() && !HoldsAtLeast(DummySeat(), x, 2)) return false;
    ChosenSuit = y;
    return true;
}

bool TwoSuitsAboveDummy()
{
    i32 a = 0, b = 0;
    if (!TwoSuits(a, b)) return false;
    const i32 d = DummySeat();
    return HoldsAtLeast(d, a, 1) && HoldsAtLeast(d, b, 1) && OwnRank(a, 1) > RankOf(d, a, 1) && OwnRank(b, 1) > RankOf(d, b, 1);
}

bool WeakSuitOutnumbersRuffs()
{
    if (!FindWeakSuitPartnerVoid()) return false;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    if (IsDeclarer()) return BidSeatCurSuitLen() > DummyTrumpLen();
    return CountedSuitLen(true) > PartnerTrumpCount();
}

bool ChooseBetweenDoubletons()
{
    i32 a = 0, b = 0;
    if (!TwoSuits(a, b) || !OwnHoldsExactly(a, 2) || !OwnHoldsExactly(b, 2)) return false;
    const i32 d = DummySeat();
    if (!DummyHoldsNSuits(2) || !HoldsAtLeast(d, a, 1) || !HoldsAtLeast(d, b, 1)) return false;
    ChosenSuit = CurrentTrick[1].Suit == a ? a : b;
    return true;
}

bool DummyTrumpVoidSuitChoice()
{
    const i32 d = DummySeat();
    if (!SuitContract || HoldsAtLeast(d, DealState.TrumpSuit, 1)) return false;
    CursorScope keep(CurSuit);
    if (ChooseTwoSuiterDiscardSuit() && DummyHoldsNSuits(2) && FindDummySingletonMaster() && ChosenSuit == CurSuit)
        return true;
    i32 a = 0, b = 0;
    return DummyHoldsNSuits(1) && TwoSuits(a, b) && (ChosenSuit == a || ChosenSuit == b) && ChosenSuit != CurSuit;
}

bool DoubletonTopFiveShortFitWinner()
{
    return IsOneOfTopFiveOut(CurSuit) && OwnHoldsExactly(CurSuit, 2) && FindShortFitTopWinnerSuit();
}

bool DefTrumpVoidPartnerOut()
{
    const i32 t = DealState.TrumpSuit;
    return SuitContract && BidSeatIsDefender() && !OwnHoldsAtLeast(t, 1) && PartnerShowedOut(t);
}

bool ChooseHonourSuitVsDiscardSuit(i32 suit)
{
    if (!SideDealtTopHonours(CurSuit, true)) return false;
    const bool inSuit = SideDealtTopHonours(suit, true), inDiscard = SideDealtTopHonours(DiscardSuit, true);
    if (inSuit && !inDiscard) ChosenSuit = DiscardSuit;
    else if (inDiscard && !inSuit) ChosenSuit = suit;
    else return false;
    AltPlanSeatSuit = TAltPlanRec{CurSeat, ChosenSuit};
    return true;
}

// The queen doubleton is in danger while one card above it has been played
// and the other is still out: the queen is not yet the master.
bool QueenDoubletonDummyVoidSuit()
{
    if (!OwnHoldsExactly(CurSuit, 2) || OwnRank(CurSuit, 1) != kQueen) return false;
    const bool ace = RankPlayedIn(CurSuit, kAce), king = RankPlayedIn(CurSuit, kKing);
    if (ace == king) return false;
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTheTrumpSuit(s) && !HoldsAtLeast(d, s, 1) && OwnHoldsAtLeast(s, 1)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool DefUnbidAceSuitAfterPreempt()
{
    if (!BidSeatIsDefender() || AvoidSuit != ChosenSuit || !IsSuit(ChosenSuit)) return false;
    TCallRec opp = kEmptyCall, side = kEmptyCall;
    OppFirstBid(opp);
    SideFirstBid(side);
    if (LevelOf(opp) < 3 || side.By != PartnerLetter() || LetterToSuit(side.Strain) == ChosenSuit) return false;
    const auto& dealt = BidHand[ChosenSuit];
    return dealt[1].Rank == kAce && dealt[2].Rank >= kJack && dealt[4].Rank != 0 && OppFirstBidByRHO();
}

} // namespace kestrix
