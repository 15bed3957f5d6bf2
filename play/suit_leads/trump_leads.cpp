// The declaring side's trump leads, split by whether partner's top trump
// is the ten or better, and the choice of the trump to lead.
#include "play/suit_leads/trump_leads.h"

#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

void TopOf(i32 suit, bool& done)
{
    ChosenSuit = suit;
    ChooseTopCd(done);
}

// Returns true when a rule acted and the group ends.
bool HighPartnerTrumpRules(i32 t, bool& done)
{
    const i32 c1 = OwnRank(t, 1), p1 = PartnerRankChecked(t, 1), partner = CurPartner();
    const bool master = HasMasterCard();
    if (OwnRank(t, 2) != 0 && OwnRank(t, 2) + 1 == c1 && PartnerMatchesLength() && TopJoinsPartnerSequence()) {
        TopOf(t, done);
        return true;
    }
    if (SideTrumpLen >= 9 && master && !FindPartnerEntry(false)) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if (SideTrumpLen >= 8 && PlayedRankOf(t, 2) >= kTen && !IsTrumpSideLongSuit() && ContractLevel() < 6 &&
        OppFirstBidByLHO() && !master && !FindPartnerEntry(false) && c1 >= kTen) {
        TopOf(t, done);
        PlanLeadF = true;
        return true;
    }
    CurSuit = t;
    if (SideTrumpLen >= 9 && IsTrumpSideLongSuit() && SolidTrumps && ChooseCashingSuit(true) && ContractLevel() < 7 &&
        FindPartnerEntry(false) && c1 >= kTen && PartnerMatchesLength() && !OneMoreTrickDefeats() && !OppsHoldTopTrump() &&
        OppsHoldTrumpCount(2) && FindLongSuitPartnerVoidOneOut() && PlayedCountOf(ChosenSuit) >= 6) {
        ChooseTopCd(done);
        return true;
    }
    CurSuit = t;
    if (!PlanKeepF && SideTrumpLen >= 8 && IsTrumpSideLongSuit() && SolidTrumps && !ChooseCashingSuit(true) &&
        OwnRank(t, 2) == kKing && OwnRank(t, 3) < kTen && (PartnerMatchesLength() || PartnerSameLenInSuit())) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if (ContractLevel() < 6 && PartnerLetter() != DummyLetter && p1 != 0 && FindSideSuitPartnerVoid()) {
        const i32 v = ChosenSuit;
        if ((TrumpsAllAccounted() || !OppSuitSlotIs(v)) && OwnRank(v, 1) != 0 && OwnRank(v, BidSeatChosenSuitLen()) < kJack &&
            SideTrumpLen >= 8 && IsTrumpSideLongSuit() && SolidTrumps && ChooseLowestCd()) {
            done = true;
            return true;
        }
    }
    CurSuit = t;
    if (SideTrumpLen >= 8 && IsTrumpSideLongSuit() && DealtRankOf(t, 2) == kQueen && PartnerMatchesLength() &&
        !OneMoreTrickDefeats() && OppsHoldTopTrump()) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if (OneMoreTrickDefeats() && (HasMasterCard() || (c1 != 0 && PartnerTopIsWinner(false))) &&
        PlayedCount(true) + SideSuitLen() == 12) {
        if (HasMasterCard()) {
            TopOf(t, done);
        } else {
            ChosenSuit = t;
            if (ChooseLowestCd()) done = true;
        }
        return true;
    }
    if (!OneMoreTrickDefeats() && !HoldsAtLeast(CurSeat, t, 3) && PartnerMatchesLength() && PartnerTopIsWinner(false) &&
        p1 == c1 + 2 && RankStillOut(c1 + 1)) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if ((SideTrumpLen >= 9 || OppFirstBidByRHO()) && !PartnerTopIsWinner(false) &&
        (PlayedCountOf(t) == 0 || (PlayedCountOf(t) >= 4 && !OppOutOfCurSuit())) && HasMasterCard()) {
        TopOf(t, done);
        return true;
    }
    const bool dummyPartner = DummySeat() == partner;
    const i32 lng = DummyShape.LongSuit;
    if (SideTrumpLen < 8 && dummyPartner && !PartnerTopIsWinner(false) && PlayedCountOf(t) == 0 && c1 != 0 &&
        (c1 >= p1 ? AreRanksEquivalent(c1, p1) : AreRanksEquivalent(p1, c1)) && IsSuit(lng) &&
        HoldsAtLeast(partner, lng, 5) && PartnerRankChecked(lng, 3) >= kJack && OwnRank(lng, 1) == 0) {
        TopOf(t, done);
        return true;
    }
    if (SideTrumpLen == 8 && dummyPartner && PlayedCountOf(t) == 0 && c1 == kKing && PartnerRankChecked(t, 2) == kTen && t != lng &&
        RankStillOut(kAce) && RankStillOut(kQueen)) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if (SideTrumpLen == 8 && dummyPartner && PlayedCountOf(t) == 0 && OwnRank(t, 2) == kQueen && p1 < kJack && t == lng &&
        RankStillOut(kAce) && RankStillOut(kJack)) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if (SideTrumpLen == 8 && PlayedCountOf(t) >= 4 && BidSeatTrumpLen() < PartnerTrumpCount() && HasMasterCard() &&
        FindAKSuit() && ChosenSuit != t && PartnerRankChecked(ChosenSuit, 1) != 0) {
        TopOf(t, done);
        return true;
    }
    CurSuit = t;
    if (ChooseLowestCard(true) != 0) {
        done = true;
        return true;
    }
    return false;
}

// With no trump left in CurSeat's hand: a side suit to partner.
void NoTrumpLeftRules(i32 t, bool& done)
{
    i32 a = 0, b = 0;
    if (Prefs.Advanced && ContractLevel() >= 6 && OwnRank(t, 1) == 0 && RuffPlanF && !TrumpsAllAccounted() &&
        PartnerTopTrumpIsWinner() && !ChooseCashingSuit(false) && OneMoreTrickDefeats() && FindTwoSuitsHeld(a, b) &&
        FindUntouchedSuitPartnerAce() && ChooseLowestCd()) {
        done = true;
        return;
    }
    if (!ChooseCashingSuit(false) && !RuffPlanF && OneMoreTrickDefeats() && FindTwoSuitsHeld(a, b) && a != t && b != t &&
        HasTrumpsAndOneSideSuit(true) && OwnRank(ChosenSuit, 1) != 0 && PartnerTopIsWinner(true) && ChooseLowestCd()) {
        done = true;
        return;
    }
    if (Prefs.Advanced && !ChooseCashingSuit(false) && FindTwoSuitsHeld(a, b) && a != t && b != t && PartnerRankChecked(t, 1) != 0) {
        const bool outOfB = PartnerRankChecked(b, 1) == 0 && PlayedCountOf(b) >= 8, outOfA = PartnerRankChecked(a, 1) == 0 && PlayedCountOf(a) >= 8;
        if (outOfA || outOfB) {
            CurSuit = outOfB ? b : a;
            if (OppsHoldTrumpCount(1) && HoldsTopTrump(true) && OppOutOfCurSuit() && LhoOutOfSuit() && !OppsOutOfLedSuit() &&
                ChooseTopCard(true) != 0)
                done = true;
            else if (ChooseLowOrTopCd() != 0)
                done = true;
            return;
        }
    }
    if (!Prefs.Advanced || ChooseCashingSuit(false)) return;
    if (FindPartnerEntry(false)) {
        CurSuit = ChosenSuit;
        if (ChooseLowOrTopCd() != 0) {
            PlanRecFlag = true;
            done = true;
        }
    }
}

void LowPartnerTrumpRules(i32 t, bool& done)
{
    if (Prefs.Advanced && ContractLevel() < 7 && SideTrumpLen >= 9 && !OneMoreTrickDefeats() && OppsHoldTopTrump() &&
        OppsHoldTrumpCount(1) && TrumpDrawCountReachesThree())
        return;
    const i32 c1 = OwnRank(t, 1), p1 = PartnerRankChecked(t, 1);
    if (PlayedCountOf(t) == 0 && c1 == kAce && OwnRank(t, 2) < kTen && p1 < kTen && OppLastSuit() == ' ' &&
        (SideTrumpLen == 8 || SideTrumpLen == 9)) {
        ChosenSuit = t;
        if (ChooseLowestCd()) done = true;
        return;
    }
    if (PlayedCountOf(t) == 0 && OwnRank(t, 2) == kKing && OwnRank(t, 3) < kTen && p1 >= kEight &&
        (SideTrumpLen == 8 || SideTrumpLen == 9)) {
        ChosenSuit = t;
        if (ChooseLowestCd()) done = true;
        return;
    }
    if (c1 != 0) TopOf(t, done);
}

} // namespace

void PartnerTopTrumpLeadRules(bool& done)
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return;
    if (PartnerRankChecked(t, 1) >= kTen) {
        CurSuit = t;
        if (!HighPartnerTrumpRules(t, done)) NoTrumpLeftRules(t, done);
        return;
    }
    CurSuit = t;
    LowPartnerTrumpRules(t, done);
}

void TrumpLeadCardRules(bool& done)
{
    done = false;
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return;
    CurSuit = t;
    const i32 d = DummyTrumpLen(), b = BidSeatTrumpLen(), c1 = OwnRank(t, 1), p1 = PartnerRankChecked(t, 1);
    const auto top = [&done]() { return (done = ChooseTopCard(true) != 0); };
    if (d < b && c1 >= kNine && p1 > c1 && top()) return;
    if (d > b && p1 > c1 && ChooseLowestCard(true) != 0) {
        done = true;
        return;
    }
    if (d > b && p1 >= kNine && p1 < c1 && top()) return;
    if (d < b && p1 != c1 + 1 && p1 + 1 != c1 && p1 < c1 && top()) return;
    if (PlayedRankOf(t, 2) == kQueen && c1 == kJack && p1 >= kKing && !SolidTrumps && SideDealtTopHonours(t, true) && top())
        return;
    if (PlayedRankOf(t, 2) == kKing && PlayedCountOf(t) < 5 && c1 == kQueen && !HoldsAtLeast(CurSeat, t, 3) &&
        p1 >= kJack && !SolidTrumps && IsOneOfTopFiveOut(t) && TrickMargin > 0 && SideTrumpLen == 8 &&
        ContractLevel() < 6 && PartnerMatchesLength() && !OneMoreTrickDefeats() && top())
        return;
    if (ThreeHighTrumpsLeft() && OwnRank(t, 2) >= kJack && OppsHoldTrumpCount(2) && OneMoreTrickDefeats() && top()) return;
    if (ChooseLowOrTopCd() != 0) done = true;
}

} // namespace kestrix
