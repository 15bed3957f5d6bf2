// Suit finders and tests for the declaring side's plans.
#include "play/predicates/plan_suit_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

// Partner's top card is a sure winner in a suit other than trumps and
// `except`.
bool PartnerWinnerOutside(i32 except)
{
    return AnySuitPasses([except](i32 s) { return s != except && PartnerTopIsWinner(false); }, ScanSuits::SideOnly);
}

bool PartnerWinnerOutsideSuit(i32 outerSuit) { return PartnerWinnerOutside(outerSuit); }
bool PartnerWinnerOutsideStrong(i32 strong) { return PartnerWinnerOutside(strong); }

// CurSeat's card at its held length ranks below partner's top card.
bool LowCardUnderPartnersTop(i32 s)
{
    const i32 n = BidSeatCurSuitLen();
    return OwnRank(s, n) < PartnerRankChecked(s, 1);
}

bool EstablishWithPartner(i32 s, bool secondCard)
{
    if (s == ChosenSuit || !CanEstablishSuit()) return false;
    const i32 partnerHonour = secondCard ? PartnerRankChecked(s, 2) : PartnerRankChecked(s, 1);
    return partnerHonour >= kJack && OwnHoldsAtLeast(s, 2) && LowCardUnderPartnersTop(s);
}

} // namespace

bool PartnerLengthNoOutsideWinner()
{
    CursorScope keep(CurSuit);
    return PartnerMatchesLength() && !PartnerWinnerOutsideSuit(CurSuit);
}

bool StrongSuitNoOutsideWinner()
{
    CursorScope keep(CurSuit);
    CurSuit = FindStrongSideSuit();
    return IsSuit(CurSuit) && PartnerMatchesLength() && !PartnerWinnerOutsideStrong(CurSuit);
}

bool PartnerTwoSuitsReachable()
{
    if (!IsSeat(CurSeat) || !LastPartnerSideSingleton(CurSeat)) return false;
    const i32 v = ChosenSuit;
    if (OwnRank(v, 1) >= kTen || PartnerTopIsWinner(true)) return false;
    i32 suitsHeld = 0;
    for (i32 s = 1; s <= 4; ++s) suitsHeld += PartnerRankChecked(s, 1) != 0;
    if (suitsHeld != 2) return false;
    return AnySuitPasses([](i32 s) {
        return IsCurSuitSideLong() && OwnRank(s, 1) != 0 && PartnerRankChecked(s, 1) != 0 && PartnerMatchesLength() &&
               LowCardUnderPartnersTop(s);
    }, ScanSuits::SideOnly);
}

bool CurSeatHoldsPlanSuit()
{
    return LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit >= 1 && OwnRank(LeadPlan.DeclSuit, 1) != 0;
}

bool PartnerRunsDummyLongSuit()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || !FindSideSuitPartnerVoid() || ChosenSuit == l) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    return PlayedCountOf(l) >= 4 && OwnRank(l, 1) == 0 && PartnerHoldsAtLeast(l, 5) && PartnerTopTwoAreWinners();
}

bool CanDrawRemainingTrumps()
{
    if (!IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    const i32 t = TrumpSuitNow();
    return (OppsHoldTrumpCount(1) && PartnerTopTrumpIsWinner()) || (OppsHoldTrumpCount(2) && PartnerTopTwoAreWinners()) ||
           (OppsHoldTrumpCount(3) && PartnerTopTwoAreWinners() && PartnerRankChecked(t, 3) != 0 && PartnerRankChecked(t, 3) + 1 == PartnerRankChecked(t, 2)) ||
           (OppsHoldTrumpCount(1) && HasMasterCard()) || (OppsHoldTrumpCount(2) && HasTwoTopWinners()) ||
           (OppsHoldTrumpCount(3) && HasThreeTopWinners());
}

bool TrumpNineSixEquivalentOppsQT()
{
    if (!IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    return AreRanksEquivalent(kNine, kSix) && RankStillOut(kQueen) && RankStillOut(kTen);
}

bool PartnerTrumpOverDealtTop()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return SideTrumpLen == 8 && !IsTrumpSideLongSuit() && PartnerRankChecked(t, 1) > DealtRankOf(t, 1) && !PartnerHoldsAtLeast(t, 3) &&
           NothingPlayedInSuit(t) && RankStillOut(kAce);
}

bool TwoSuiterTrumpsEstablish()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !IsSuit(TrumpSuitNow())) return false;
    if (a != TrumpSuitNow() && b != TrumpSuitNow()) return false;
    ChosenSuit = a == TrumpSuitNow() ? b : a;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return CanEstablishSuit() && OwnRank(ChosenSuit, 2) >= kTen;
}

bool WeakSuitPartnerVoidRuffs()
{
    if (!FindWeakSuitPartnerVoid()) return false;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit;
    CurSuit = s;
    return IsSuit(TrumpSuitNow()) && PartnerRankChecked(TrumpSuitNow(), 1) != 0 && PlayedCountOf(s) < 9 && !HasMasterCard() &&
           CombinedSuitLen() < 7 && !RhoOutOfSuit();
}

bool FindNineUnderPartnerAKQ()
{
    return ChooseFirstSuit([](i32 s) {
        return PartnerRankChecked(s, 1) == kAce && PartnerRankChecked(s, 3) == kQueen && PartnerHoldsAtLeast(s, 4) && OwnRank(s, 2) == kNine && RankStillOut(kJack) &&
               CombinedSuitLen() < 8;
    }, ScanSuits::SideOnly);
}

bool FindDealtAceDoubletonPartnerJack()
{
    return ChooseFirstSuit([](i32 s) {
        return DealtCountOf(s) == 2 && DealtRankOf(s, 1) == kAce && PartnerRankChecked(s, 2) == kJack && PartnerHoldsAtLeast(s, 4) &&
               RankStillOut(kKing) && CombinedSuitLen() < 7;
    });
}

bool FindPartnerAQDoubletonOppKing()
{
    return ChooseFirstSuit([](i32 s) {
        return HoldsExactly(CurPartner(), s, 2) && PartnerRankChecked(s, 1) == kAce && PartnerRankChecked(s, 2) == kQueen && PlayedCountOf(s) < 4 &&
               OwnHoldsAtLeast(s, 2) && OwnRank(s, 1) < kJack && RankStillOut(kKing) && CombinedSuitLen() < 7 && !OppOutOfSuitOf(s);
    });
}

bool FindDealtAKQPartnerVoid()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnHoldsAtLeast(s, 2) && DealtCountOf(s) >= 4 && DealtRankOf(s, 3) == kQueen && PartnerRankChecked(s, 1) == 0 &&
               !HasTwoTopWinners() && CombinedSuitLen() < 7 && !OppOutOfSuitOf(s);
    }, ScanSuits::SideOnly);
}

bool FindTwoWinnerSuitPartnerSingleton()
{
    return ChooseFirstSuit([](i32 s) {
        return HasMasterCard() && CombinedSuitLen() < 6 && HasTwoTopWinners() && HoldsExactly(CurPartner(), s, 1) &&
               !PartnerTopIsWinner(false) && !OppOutOfCurSuit();
    }, ScanSuits::SideOnly);
}

bool FindKQDoubletonPartnerAce()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || !NothingPlayedInSuit(s)) continue;
        if (HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) == kQueen && PartnerRankChecked(s, 1) == kAce && PartnerHoldsAtLeast(s, 3)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerKQDoubletonDealtAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!TrumpSuitIs(s) && NothingPlayedInSuit(s) && HoldsExactly(CurPartner(), s, 2) && PartnerRankChecked(s, 2) == kQueen &&
            DealtCountOf(s) >= 5 && DealtRankOf(s, 1) == kAce)
            return true;
    return false;
}

bool FindHonourFitPartnerSingleton()
{
    return ChooseFirstSuit([](i32 s) {
        return CombinedSuitLen() >= 8 && OwnRank(s, 1) >= kQueen && PartnerRankChecked(s, 1) >= kQueen && HoldsExactly(CurPartner(), s, 1) &&
               PlayedCountOf(s) < 2 && SideDealtTopHonours(s, false) && !OppOutOfCurSuit();
    }, ScanSuits::SideOnly);
}

bool FindEqualLengthHonourSuit()
{
    const i32 skip = ChosenSuit;
    return ChooseFirstSuit([skip](i32 s) {
        return s != skip && OwnRank(s, 1) >= kJack && PartnerRankChecked(s, 1) >= kJack && !SideHasMasterCard() && CombinedSuitLen() >= 6 &&
               RankAccountedFor(kTen) && PartnerSameLenInSuit();
    }, ScanSuits::SideOnly);
}

bool FindJackThirdDealtAK()
{
    return ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && !SideDealtTopHonours(s, false) && SideDealtTopHonours(s, true) && DealtCountOf(s) == 3 &&
               DealtRankOf(s, 2) == kJack && CombinedSuitLen() == 7;
    }, ScanSuits::SideOnly);
}

bool FindJackToEightPartnerRuffs()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || !NothingPlayedInSuit(s)) continue;
        if (OwnRank(s, 1) == kJack && OwnRank(s, 4) == kEight && PartnerHoldsAtLeast(s, 2) && PartnerRankChecked(s, 1) < kEight && IsSuit(TrumpSuitNow()) &&
            PartnerRankChecked(TrumpSuitNow(), 1) != 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindEstablishSuitPartnerTop()
{
    const i32 skip = ChosenSuit;
    return ChooseFirstSuit([skip](i32 s) { return s != skip && EstablishWithPartner(s, false); }, ScanSuits::SideOnly);
}

bool FindEstablishSuitPartnerSecond()
{
    const i32 skip = ChosenSuit;
    return ChooseFirstSuit([skip](i32 s) { return s != skip && EstablishWithPartner(s, true); }, ScanSuits::SideOnly);
}

bool PartnerQueenOrJackSecondOppAce()
{
    return AnySuitPasses([](i32 s) {
        const bool honour = (PartnerRankChecked(s, 2) == kQueen && PartnerHoldsAtLeast(s, 3)) ||
                            (PartnerRankChecked(s, 2) == kJack && PartnerHoldsAtLeast(s, 4) && RankStillOut(kKing));
        if (!honour) return false;
        const i32 n = BidSeatCurSuitLen();
        if (n > 0 && OwnRank(s, n) >= PartnerRankChecked(s, 1)) return false;
        return RankStillOut(kAce) && !(SuitContract && OppOutOfSuitOf(s));
    }, ScanSuits::SideOnly);
}

bool FindSuitOneTopHonourOut()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnHoldsAtLeast(s, 2) && PartnerHoldsAtLeast(s, 2) &&
               (OwnRank(s, 2) >= kTen || PartnerRankChecked(s, 2) >= kTen || (OwnRank(s, 1) >= kTen && PartnerRankChecked(s, 1) >= kTen)) && IsOneOfTopFiveOut(s) &&
               !SideHasMasterCard();
    }, ScanSuits::SideOnly);
}

bool FindDealtLongJackNineSuit()
{
    return ChooseFirstSuit([](i32 s) {
        return CombinedSuitLen() >= 8 && DealtCountOf(s) >= 6 && DealtRankOf(s, 2) == kJack && DealtRankOf(s, 4) == kNine &&
               PartnerRankChecked(s, 1) < kNine && !IsCurSuitSideLong();
    }, ScanSuits::SideOnly);
}

bool FindShortSuitPartnerAKQ()
{
    return ChooseFirstSuit([](i32 s) {
        if (CombinedSuitLen() >= 5 || OwnRank(s, 1) == 0 || PartnerRankChecked(s, 1) != kAce || PartnerRankChecked(s, 3) != kQueen) return false;
        // The weak-suit finder moves ChosenSuit; the suit scanned is the one kept.
        return FindWeakSideSuit();
    }, ScanSuits::SideOnly);
}

bool FindSingletonAceUnmarked()
{
    return ChooseFirstSuit([](i32 s) {
        return NothingPlayedInSuit(s) && HoldsExactly(CurSeat, s, 1) && OwnRank(s, 1) == kAce && !IsCurSuitSideLong();
    }, ScanSuits::SideOnly);
}

bool TwoShortSuitsDummyDoubleton()
{
    CursorScope keep(CurSuit);
    const auto shortShared = [](i32 s) {
        CurSuit = s;
        return OwnRank(s, 1) != 0 && PartnerRankChecked(s, 1) != 0 && PlayedCountOf(s) < 5 && DummyStartSuitLen() == 2 && !SideHasMasterCard();
    };
    for (i32 a = 1; a <= 4; ++a) {
        if (TrumpSuitIs(a) || !shortShared(a) || CombinedSuitLen() != 4) continue;
        for (i32 b = 1; b <= 4; ++b)
            if (b != a && !TrumpSuitIs(b) && shortShared(b) && CombinedSuitLen() < 6) return true;
    }
    return false;
}

bool LongSuitDealtAKNoQueen()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || !NothingPlayedInSuit(s) || OwnRank(s, 1) == 0) continue;
        CurSuit = s;
        if (SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false) && CombinedSuitLen() >= 7 &&
            RankAccountedFor(kJack) && RankAccountedFor(kTen))
            return true;
    }
    return false;
}

i32 CountOppHonoursInSuit()
{
    CursorScope keep(CurSuit);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        count = 0;
        for (i32 r : {kJack, kQueen, kKing, kAce}) count += RankStillOut(r);
        if (count >= 3) break;
    }
    return count;
}

bool ChooseSuitOrRuffLead(i32 suit1, i32 suit2)
{
    CursorScope keep(CurSuit);
    const i32 s = TrumpSuitIs(suit1) ? suit2 : suit1;
    CurSuit = s;
    if (!IsSuit(s)) return false;
    const auto choose = [s]() {
        ChosenCardIdx = 1;
        ChosenSuit = s;
        return true;
    };
    const i32 t = TrumpSuitNow();
    const bool partnerWinner = PartnerTopIsWinner(false);
    if (!partnerWinner && !PartnerHoldsAtLeast(s, 2) && OwnHoldsAtLeast(s, 2) && PlayedCountOf(s) < 2 && IsSuit(t) &&
        PartnerHoldsAtLeast(t, 2) && !HasTwoTopWinners())
        return choose();
    if ((partnerWinner || (IsSuit(t) && PartnerRankChecked(t, 1) != 0 && PartnerRankChecked(s, 1) != 0)) && ChooseLowOrTopCd() != 0) return true;
    if (HasMasterCard() && PlayedCountOf(s) < 8 && !OppOutOfSuitOf(s)) return choose();
    return false;
}

} // namespace kestrix
