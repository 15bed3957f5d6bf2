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
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

i32 C(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 P(i32 suit, i32 k) { return IsSeat(CurSeat) ? RankOf(PartnerOf(CurSeat), suit, k) : 0; }
i32 Partner() { return IsSeat(CurSeat) ? PartnerOf(CurSeat) : 0; }
i32 Trumps() { return DealState.TrumpSuit; }
bool IsTrump(i32 s) { return SuitContract && s == Trumps(); }
bool OppsHold(i32 rank) { return !RankAccountedFor(rank); }
bool Untouched(i32 s) { return PlayedRankOf(s, 1) == 0; }
bool PartnerHolds(i32 s, i32 n) { return HoldsAtLeast(Partner(), s, n); }
bool IHold(i32 s, i32 n) { return HoldsAtLeast(CurSeat, s, n); }

template <typename Test>
bool FirstSuit(bool skipTrumps, Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && IsTrump(s)) continue;
        CurSuit = s;
        if (test(s)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

// The same scan that only answers.
template <typename Test>
bool AnySuit(bool skipTrumps, Test test)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (skipTrumps && IsTrump(s)) continue;
        CurSuit = s;
        if (test(s)) return true;
    }
    return false;
}

// Partner's top card is a sure winner in a suit other than trumps and
// `except`.
bool PartnerWinnerOutside(i32 except)
{
    return AnySuit(true, [except](i32 s) { return s != except && PartnerTopIsWinner(false); });
}

bool PartnerWinnerOutsideSuit(i32 outerSuit) { return PartnerWinnerOutside(outerSuit); }
bool PartnerWinnerOutsideStrong(i32 strong) { return PartnerWinnerOutside(strong); }

// CurSeat's card at its held length ranks below partner's top card.
bool LowCardUnderPartnersTop(i32 s)
{
    const i32 n = BidSeatCurSuitLen();
    return C(s, n) < P(s, 1);
}

bool EstablishWithPartner(i32 s, bool secondCard)
{
    if (s == ChosenSuit || !CanEstablishSuit()) return false;
    const i32 partnerHonour = secondCard ? P(s, 2) : P(s, 1);
    return partnerHonour >= kJack && IHold(s, 2) && LowCardUnderPartnersTop(s);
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
    if (C(v, 1) >= kTen || PartnerTopIsWinner(true)) return false;
    i32 suitsHeld = 0;
    for (i32 s = 1; s <= 4; ++s) suitsHeld += P(s, 1) != 0;
    if (suitsHeld != 2) return false;
    return AnySuit(true, [](i32 s) {
        return IsCurSuitSideLong() && C(s, 1) != 0 && P(s, 1) != 0 && PartnerMatchesLength() &&
               LowCardUnderPartnersTop(s);
    });
}

bool CurSeatHoldsPlanSuit()
{
    return LeadPlan.DeclSeat == CurSeat && LeadPlan.DeclSuit >= 1 && C(LeadPlan.DeclSuit, 1) != 0;
}

bool PartnerRunsDummyLongSuit()
{
    const i32 l = DummyShape.LongSuit;
    if (!IsSuit(l) || !FindSideSuitPartnerVoid() || ChosenSuit == l) return false;
    CursorScope keep(CurSuit);
    CurSuit = l;
    return PlayedCountOf(l) >= 4 && C(l, 1) == 0 && PartnerHolds(l, 5) && PartnerTopTwoAreWinners();
}

bool CanDrawRemainingTrumps()
{
    if (!IsSuit(Trumps())) return false;
    CursorScope keep(CurSuit);
    CurSuit = Trumps();
    const i32 t = Trumps();
    return (OppsHoldTrumpCount(1) && PartnerTopTrumpIsWinner()) || (OppsHoldTrumpCount(2) && PartnerTopTwoAreWinners()) ||
           (OppsHoldTrumpCount(3) && PartnerTopTwoAreWinners() && P(t, 3) != 0 && P(t, 3) + 1 == P(t, 2)) ||
           (OppsHoldTrumpCount(1) && HasMasterCard()) || (OppsHoldTrumpCount(2) && HasTwoTopWinners()) ||
           (OppsHoldTrumpCount(3) && HasThreeTopWinners());
}

bool TrumpNineSixEquivalentOppsQT()
{
    if (!IsSuit(Trumps())) return false;
    CursorScope keep(CurSuit);
    CurSuit = Trumps();
    return AreRanksEquivalent(kNine, kSix) && OppsHold(kQueen) && OppsHold(kTen);
}

bool PartnerTrumpOverDealtTop()
{
    const i32 t = Trumps();
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    return SideTrumpLen == 8 && !IsTrumpSideLongSuit() && P(t, 1) > DealtRankOf(t, 1) && !PartnerHolds(t, 3) &&
           Untouched(t) && OppsHold(kAce);
}

bool TwoSuiterTrumpsEstablish()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !IsSuit(Trumps())) return false;
    if (a != Trumps() && b != Trumps()) return false;
    ChosenSuit = a == Trumps() ? b : a;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return CanEstablishSuit() && C(ChosenSuit, 2) >= kTen;
}

bool WeakSuitPartnerVoidRuffs()
{
    if (!FindWeakSuitPartnerVoid()) return false;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit;
    CurSuit = s;
    return IsSuit(Trumps()) && P(Trumps(), 1) != 0 && PlayedCountOf(s) < 9 && !HasMasterCard() &&
           CombinedSuitLen() < 7 && !RhoOutOfSuit();
}

bool FindNineUnderPartnerAKQ()
{
    return FirstSuit(true, [](i32 s) {
        return P(s, 1) == kAce && P(s, 3) == kQueen && PartnerHolds(s, 4) && C(s, 2) == kNine && OppsHold(kJack) &&
               CombinedSuitLen() < 8;
    });
}

bool FindDealtAceDoubletonPartnerJack()
{
    return FirstSuit(false, [](i32 s) {
        return DealtCountOf(s) == 2 && DealtRankOf(s, 1) == kAce && P(s, 2) == kJack && PartnerHolds(s, 4) &&
               OppsHold(kKing) && CombinedSuitLen() < 7;
    });
}

bool FindPartnerAQDoubletonOppKing()
{
    return FirstSuit(false, [](i32 s) {
        return HoldsExactly(Partner(), s, 2) && P(s, 1) == kAce && P(s, 2) == kQueen && PlayedCountOf(s) < 4 &&
               IHold(s, 2) && C(s, 1) < kJack && OppsHold(kKing) && CombinedSuitLen() < 7 && !OppOutOfSuitOf(s);
    });
}

bool FindDealtAKQPartnerVoid()
{
    return FirstSuit(true, [](i32 s) {
        return IHold(s, 2) && DealtCountOf(s) >= 4 && DealtRankOf(s, 3) == kQueen && P(s, 1) == 0 &&
               !HasTwoTopWinners() && CombinedSuitLen() < 7 && !OppOutOfSuitOf(s);
    });
}

bool FindTwoWinnerSuitPartnerSingleton()
{
    return FirstSuit(true, [](i32 s) {
        return HasMasterCard() && CombinedSuitLen() < 6 && HasTwoTopWinners() && HoldsExactly(Partner(), s, 1) &&
               !PartnerTopIsWinner(false) && !OppOutOfCurSuit();
    });
}

bool FindKQDoubletonPartnerAce()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrump(s) || !Untouched(s)) continue;
        if (HoldsExactly(CurSeat, s, 2) && C(s, 2) == kQueen && P(s, 1) == kAce && PartnerHolds(s, 3)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerKQDoubletonDealtAce()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!IsTrump(s) && Untouched(s) && HoldsExactly(Partner(), s, 2) && P(s, 2) == kQueen &&
            DealtCountOf(s) >= 5 && DealtRankOf(s, 1) == kAce)
            return true;
    return false;
}

bool FindHonourFitPartnerSingleton()
{
    return FirstSuit(true, [](i32 s) {
        return CombinedSuitLen() >= 8 && C(s, 1) >= kQueen && P(s, 1) >= kQueen && HoldsExactly(Partner(), s, 1) &&
               PlayedCountOf(s) < 2 && SideDealtTopHonours(s, false) && !OppOutOfCurSuit();
    });
}

bool FindEqualLengthHonourSuit()
{
    const i32 skip = ChosenSuit;
    return FirstSuit(true, [skip](i32 s) {
        return s != skip && C(s, 1) >= kJack && P(s, 1) >= kJack && !SideHasMasterCard() && CombinedSuitLen() >= 6 &&
               RankAccountedFor(kTen) && PartnerSameLenInSuit();
    });
}

bool FindJackThirdDealtAK()
{
    return FirstSuit(true, [](i32 s) {
        return Untouched(s) && !SideDealtTopHonours(s, false) && SideDealtTopHonours(s, true) && DealtCountOf(s) == 3 &&
               DealtRankOf(s, 2) == kJack && CombinedSuitLen() == 7;
    });
}

bool FindJackToEightPartnerRuffs()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrump(s) || !Untouched(s)) continue;
        if (C(s, 1) == kJack && C(s, 4) == kEight && PartnerHolds(s, 2) && P(s, 1) < kEight && IsSuit(Trumps()) &&
            P(Trumps(), 1) != 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindEstablishSuitPartnerTop()
{
    const i32 skip = ChosenSuit;
    return FirstSuit(true, [skip](i32 s) { return s != skip && EstablishWithPartner(s, false); });
}

bool FindEstablishSuitPartnerSecond()
{
    const i32 skip = ChosenSuit;
    return FirstSuit(true, [skip](i32 s) { return s != skip && EstablishWithPartner(s, true); });
}

bool PartnerQueenOrJackSecondOppAce()
{
    return AnySuit(true, [](i32 s) {
        const bool honour = (P(s, 2) == kQueen && PartnerHolds(s, 3)) ||
                            (P(s, 2) == kJack && PartnerHolds(s, 4) && OppsHold(kKing));
        if (!honour) return false;
        const i32 n = BidSeatCurSuitLen();
        if (n > 0 && C(s, n) >= P(s, 1)) return false;
        return OppsHold(kAce) && !(SuitContract && OppOutOfSuitOf(s));
    });
}

bool FindSuitOneTopHonourOut()
{
    return FirstSuit(true, [](i32 s) {
        return IHold(s, 2) && PartnerHolds(s, 2) &&
               (C(s, 2) >= kTen || P(s, 2) >= kTen || (C(s, 1) >= kTen && P(s, 1) >= kTen)) && IsOneOfTopFiveOut(s) &&
               !SideHasMasterCard();
    });
}

bool FindDealtLongJackNineSuit()
{
    return FirstSuit(true, [](i32 s) {
        return CombinedSuitLen() >= 8 && DealtCountOf(s) >= 6 && DealtRankOf(s, 2) == kJack && DealtRankOf(s, 4) == kNine &&
               P(s, 1) < kNine && !IsCurSuitSideLong();
    });
}

bool FindShortSuitPartnerAKQ()
{
    return FirstSuit(true, [](i32 s) {
        if (CombinedSuitLen() >= 5 || C(s, 1) == 0 || P(s, 1) != kAce || P(s, 3) != kQueen) return false;
        // The weak-suit finder moves ChosenSuit; the suit scanned is the one kept.
        return FindWeakSideSuit();
    });
}

bool FindSingletonAceUnmarked()
{
    return FirstSuit(true, [](i32 s) {
        return Untouched(s) && HoldsExactly(CurSeat, s, 1) && C(s, 1) == kAce && !IsCurSuitSideLong();
    });
}

bool TwoShortSuitsDummyDoubleton()
{
    CursorScope keep(CurSuit);
    const auto shortShared = [](i32 s) {
        CurSuit = s;
        return C(s, 1) != 0 && P(s, 1) != 0 && PlayedCountOf(s) < 5 && DummyStartSuitLen() == 2 && !SideHasMasterCard();
    };
    for (i32 a = 1; a <= 4; ++a) {
        if (IsTrump(a) || !shortShared(a) || CombinedSuitLen() != 4) continue;
        for (i32 b = 1; b <= 4; ++b)
            if (b != a && !IsTrump(b) && shortShared(b) && CombinedSuitLen() < 6) return true;
    }
    return false;
}

bool LongSuitDealtAKNoQueen()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrump(s) || !Untouched(s) || C(s, 1) == 0) continue;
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
        for (i32 r : {kJack, kQueen, kKing, kAce}) count += OppsHold(r);
        if (count >= 3) break;
    }
    return count;
}

bool ChooseSuitOrRuffLead(i32 suit1, i32 suit2)
{
    CursorScope keep(CurSuit);
    const i32 s = IsTrump(suit1) ? suit2 : suit1;
    CurSuit = s;
    if (!IsSuit(s)) return false;
    const auto choose = [s]() {
        ChosenCardIdx = 1;
        ChosenSuit = s;
        return true;
    };
    const i32 t = Trumps();
    const bool partnerWinner = PartnerTopIsWinner(false);
    if (!partnerWinner && !PartnerHolds(s, 2) && IHold(s, 2) && PlayedCountOf(s) < 2 && IsSuit(t) &&
        PartnerHolds(t, 2) && !HasTwoTopWinners())
        return choose();
    if ((partnerWinner || (IsSuit(t) && P(t, 1) != 0 && P(s, 1) != 0)) && ChooseLowOrTopCd() != 0) return true;
    if (HasMasterCard() && PlayedCountOf(s) < 8 && !OppOutOfSuitOf(s)) return choose();
    return false;
}

} // namespace kestrix
