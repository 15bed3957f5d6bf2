// The second-hand card of a seat that holds the master of the suit led:
// the general following rules propose a card, and a review keeps it,
// replaces it (mostly by the cheapest winning card), withdraws it or notes
// a plan beside it.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/trick_tests.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

// What the review reads: the facts and whether a card was proposed.
struct Review {
    F& f;
    bool made;
};

i32 My(const Review& r, i32 k) { return OwnRank(r.f.LedSuit, k); }
i32 Ptn(const Review& r, i32 k) { return FactsPartnerRank(r.f, r.f.LedSuit, k); }
i32 Played(const Review& r, i32 k) { return PlayedRankOf(r.f.LedSuit, k); }
bool NTOrCounted(const Review& r) { return NotrumpPlay() || r.f.TrumpsCounted; }
i32 Proposed() { return RankOf(CurSeat, CurSuit, CurCardIdx); }
bool IsDummy(const Review& r) { return CurSeat == r.f.Dummy; }

// Partner's singleton winner of the long suit keeps the proposal.
bool KeepUnderPartnersLongSuitMaster(const Review& r)
{
    const i32 s = r.f.LedSuit, ls = DummyLongSuit();
    if (!r.made || My(r, 2) == 0 || Ptn(r, 2) == 0 || OwnRank(s, BidSeatCurSuitLen()) >= Ptn(r, 1)) return false;
    if (!HasMasterCard() || ls == 0 || ls == s || !PartnerHoldsMasterIn(ls) || OwnRank(ls, 1) != 0) return false;
    if (!PartnerLacksMasterOutside(ls, true) || ChosenSuit != s) return false;
    CurSuit = s;
    return Proposed() < WinningCard.Rank && HasWinnersForContract(0) && AreRanksEquivalent(My(r, 1), Ptn(r, 1));
}

enum class Act { None, Keep, Cheapest, Done };

using Rule = Act (*)(bool&, Review&);

Act BelowTheWinner(bool&, Review& r)
{
    if (!r.made) return Act::None;
    const bool lowProposal = Proposed() < WinningCard.Rank;
    const bool trickOneTen = r.f.PlayedByMe == 0 && LedCardRank() >= kTen && Ptn(r, 1) > LedCardRank() && Ptn(r, 1) >= kQueen &&
                             Ptn(r, 3) == 0 && HoldsExactly(CurSeat, r.f.LedSuit, 2);
    return lowProposal || trickOneTen ? Act::Cheapest : Act::None;
}

Act PartnersSingletonWins(bool& D, Review& r)
{
    if (!r.made || Ptn(r, 2) != 0 || My(r, 2) == 0 || !PartnerTopIsWinner(false) || !HasEntrySuitOutside(false))
        return Act::None;
    D = false;
    return Act::Done;
}

Act NotrumpTopWithSideSuitPlan(bool& D, Review& r)
{
    const i32 s = r.f.LedSuit, ls = DummyLongSuit();
    if (!r.made || !HoldsExactly(r.f.Partner, s, 2) || Ptn(r, 2) > kNine || My(r, 2) < kQueen || My(r, 3) == 0)
        return Act::None;
    if (ls == 0 || ls == s || !PartnerTopIsWinner(false) || HasEntrySuitOutside(false) || r.f.PlayedByMe != 0 || !NotrumpPlay())
        return Act::None;
    if (!HasTwoTopWinners() || !FindSideSingleton() || ChosenSuit == ls || OwnRank(ls, 3) != kQueen) return Act::None;
    const i32 c = ChosenSuit;
    if (OwnRank(c, 1) < kJack || !HoldsAtLeast(r.f.Partner, c, 5) || FactsPartnerRank(r.f, c, 3) < kJack) return Act::None;
    if (!PartnerLacksMasterOutside(c, false)) return Act::None;
    PlanSuits[0] = c;
    CurSuit = s;
    PlayTopCardDone(D);
    return Act::Done;
}

Act CheapUnderPartnersShortWinner(bool&, Review& r)
{
    if (!r.made || Ptn(r, 3) != 0 || My(r, 2) < kQueen || My(r, 3) == 0 || !PartnerTopIsWinner(false)) return Act::None;
    if (Ptn(r, 1) <= WinningCard.Rank || HasEntrySuitOutside(false)) return Act::None;
    CurSuit = r.f.LedSuit;
    if (Played(r, 2) == 0 && NotrumpPlay() && !BidSeatIsDefender() && LedCardRank() >= kQueen && LowWinnerFoundF &&
        RankAccountedFor(kJack)) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b) && (HoldsAtLeast(CurSeat, a, 6) || HoldsAtLeast(CurSeat, b, 6))) return Act::None;
    }
    return Act::Cheapest;
}

Act AKTenEightCardPlan(bool&, Review& r)
{
    if (r.f.PlayedByMe != 0 || !r.made || !NotrumpPlay() || !FindAKTenEightCardSuit()) return Act::None;
    PlanSuits[0] = ChosenSuit;
    return Act::Keep;
}

Act SlamPlanForPartnersLongSuit(bool&, Review& r)
{
    const i32 ls = DummyLongSuit(), lg = r.f.LongSuit;
    if (r.f.PlayedByMe != 0 || ContractLevelChar() < '6' || !r.made || My(r, 2) != kKing || My(r, 6) != 0) return Act::None;
    if (Ptn(r, 1) != kQueen || Ptn(r, 3) != 0 || LedCardRank() > kNine || RankAccountedFor(kJack)) return Act::None;
    if (ls == 0 || HoldsAtLeast(r.f.Partner, ls, 1) || !HoldsExactly(CurSeat, ls, 6)) return Act::None;
    if (lg == 0 || !HoldsAtLeast(r.f.Partner, lg, 7) || !HoldsExactly(CurSeat, lg, 1)) return Act::None;
    LeadPlan.DeclSuit = lg;
    LeadPlan.DeclSeat = CurSeat;
    return Act::Keep;
}

Act KeepQueenDoubletonUnderPartner(bool&, Review& r)
{
    if (r.f.PlayedByMe != 0 || !NotrumpPlay() || !r.made || !PartnerTopIsWinner(false) || My(r, 3) != 0) return Act::None;
    if (My(r, 2) > kNine || My(r, 1) < kQueen || Ptn(r, 3) < kJack || HasMasterInOtherSideSuit(true, false))
        return Act::None;
    return Act::Keep;
}

Act CheapAtTrickOne(bool&, Review& r)
{
    if (r.f.PlayedByMe != 0 || !r.made) return Act::None;
    CurSuit = r.f.LedSuit;
    const bool aceAfterRhoBid = OppFirstBidByRHO() && My(r, 1) == kAce && My(r, 2) != 0 && Ptn(r, 2) >= kJack &&
                                LedCardRank() <= kNine && !RankAccountedFor(kKing);
    const bool partnerWins = !aceAfterRhoBid && PartnerTopIsWinner(false) &&
                             (Ptn(r, 1) != kKing || !PartnerMatchesLength());
    return aceAfterRhoBid || partnerWins ? Act::Cheapest : Act::None;
}

Act CheapInPartnersShortLongSuit(bool&, Review& r)
{
    if (!HoldsExactly(r.f.Partner, r.f.LedSuit, 2) || !IsCurSuitSideLong() || !PartnerTopIsWinner(false))
        return Act::None;
    if (Ptn(r, 1) <= WinningCard.Rank || !PartnerShorterInSuit()) return Act::None;
    return (SuitContract && !r.f.TrumpsCounted) || !OppsOutOfLedSuit() ? Act::Cheapest : Act::None;
}

Act KeepAfterTakeoutDouble(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (!NotrumpPlay() || !r.made || r.f.PlayedByMe != 0 || My(r, 2) > kJack || Ptn(r, 2) > kJack || My(r, 1) != kAce)
        return Act::None;
    if (CombinedSuitLen() != 5 || !OppMadeTakeoutDbl()) return Act::None;
    const WideChar bid = r.f.SideBid.Strain;
    const bool fits = ((bid == 'c' || bid == 'd' || bid == ' ') && IsMajorSuit(s)) || (bid == 'h' && s == kSpades) ||
                      (bid == 's' && s == kHearts);
    return fits && HasOtherMarkedSuitOppsHoldKing() ? Act::Keep : Act::None;
}

Act LateNotrumpCheapOverPartner(bool&, Review& r)
{
    if (!NotrumpPlay() || !r.made || r.f.PlayedByMe <= 8 || My(r, 2) == 0 || Ptn(r, 2) != 0) return Act::None;
    if (RankAccountedFor(My(r, 1) - 1) || My(r, 1) != Ptn(r, 1) + 2 || My(r, 3) == 0 || My(r, 2) > kEight)
        return Act::None;
    if (PlayedCount(false) + SideSuitLen() >= 11 || !HasMasterInOtherSideSuit(true, false)) return Act::None;
    CurSuit = r.f.LedSuit;
    return !RhoOutOfSuit() && MakesContractWith(4) ? Act::Cheapest : Act::None;
}

Act AceWithPlanAfterTrumpsDrawn(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (ContractLevelChar() >= '6' || !SuitContract || !r.f.TrumpsCounted || !r.made || r.f.PlayedByMe >= 5) return Act::None;
    if (My(r, 1) != kAce || Ptn(r, 3) != 0 || RankAccountedFor(kKing) || My(r, 3) == 0) return Act::None;
    if (CombinedSuitLen() >= 6 || DealtRankOf(s, 4) != 0 || RhoOutOfSuit() || !HoldsAtLeast(r.f.Partner, r.f.Trump, 3))
        return Act::None;
    CurSuit = s;
    CurCardIdx = 1;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = s;
    return Act::Done;
}

Act KeepForPartnersLongerSuit(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != s || !NTOrCounted(r) || !r.made) return Act::None;
    if (LedCardRank() >= My(r, 1) || !HasMasterCard() || !IsOneTopHonourOut(true, false)) return Act::None;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return Act::None;
    for (i32 x : {a, b}) {
        if (!IsSuit(x) || x == s) continue;
        if (HeldByRanks(r.f.Partner, x) > CurSeatSuitLenOf(x) && SideSuitLenOf(x) + PlayedCountOf(x) == 13) return Act::Keep;
    }
    return Act::None;
}

Act AceAfterFivePlayed(bool&, Review& r)
{
    if (r.f.PlayedByMe >= 3 || !r.made || My(r, 1) != kAce || My(r, 2) == 0) return Act::None;
    if (Played(r, 5) == 0 || Played(r, 6) != 0 || CombinedSuitLen() >= 6 || HasTwoTopWinners()) return Act::None;
    return OppsDefeatWith(1, false) ? Act::None : Act::Cheapest;
}

Act SlamEchoOverPartner(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (ContractLevelChar() < '6' || !NTOrCounted(r) || !r.made || !HasMasterCard()) return Act::None;
    if (My(r, 1) != Ptn(r, 1) + 2 || RankAccountedFor(My(r, 1) - 1) || !LhoEchoedInSuit(r.f)) return Act::None;
    CurSuit = s;
    if (PlayedCount(false) + SideSuitLen() >= 12) return Act::None;
    if (ContractLevelChar() == '6' && SuitContract && SideTrumpLen == 7 && SuitMemo == s && LongestSideLongSuit(true) != 0)
        return Act::None;
    return Act::Cheapest;
}

Act CheapWithPartnersHeartMaster(bool&, Review& r)
{
    if (!r.made || !SuitContract || !r.f.TrumpsCounted) return Act::None;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b) || !PartnerTrumpsAndOneSuit(ChosenSuit)) return Act::None;
    const i32 c = ChosenSuit;
    if ((c != a && c != kHearts) || !HasMasterIn(c)) return Act::None;
    if (RankAccountedForInSuit(c, kKing) || RankAccountedForInSuit(c, kQueen) || FactsPartnerRank(r.f, c, 2) != kTen) return Act::None;
    return CombinedChosenSuitLen() == 7 && PlayedRankOf(c, 4) == 0 ? Act::Cheapest : Act::None;
}

Act SecondCardUnderPartnersTop(bool&, Review& r)
{
    if (!NotrumpPlay() || Played(r, 3) != 0 || LedCardRank() > kFive || My(r, 1) != kAce) return Act::None;
    if (My(r, 2) < kTen || My(r, 2) >= Ptn(r, 1) || PartnerTopIsWinner(false) || !HasWinnersForContract(1))
        return Act::None;
    CurSuit = r.f.LedSuit;
    if (CombinedSuitLen() != 7) return Act::None;
    CurCardIdx = 2;
    return Act::Done;
}

Act CheapWithBothTopsHigh(bool&, Review& r)
{
    if (!(NTOrCounted(r) || (SuitContract && Played(r, 8) == 0 && !LhoOutOfSuit()))) return Act::None;
    if (My(r, 1) < kKing || Ptn(r, 1) < kKing || My(r, 2) < kTen || Ptn(r, 2) < kTen) return Act::None;
    if (My(r, 3) == 0 || Ptn(r, 3) == 0) return Act::None;
    return RankAccountedFor(kQueen) ? Act::None : Act::Cheapest;
}

Act CheapKingPartnerVoid(bool&, Review& r)
{
    if (!NotrumpPlay() || Played(r, 2) < kJack || Played(r, 6) != 0 || My(r, 1) != kKing || Ptn(r, 1) != 0) return Act::None;
    if (My(r, 3) != 0 || My(r, 2) <= LedCardRank() || My(r, 2) < kTen) return Act::None;
    return RankAccountedFor(kQueen) ? Act::None : Act::Cheapest;
}

Act CheapAceInRhoSuit(bool&, Review& r)
{
    if (!NotrumpPlay() || Ptn(r, 1) != 0 || My(r, 1) != kAce || Played(r, 9) == 0 || !HasWinnersForContract(0))
        return Act::None;
    CurSuit = r.f.LedSuit;
    if (!OppFirstBidByRHO() || OppFirstBidSuit() != r.f.LedSuit || CombinedSuitLen() < 6) return Act::None;
    return My(r, 2) > LedCardRank() ? Act::Cheapest : Act::None;
}

// The ace and a long suit of the seat (or of the dummy) that cashes.
bool CashableLongSuit(const Review& r, i32 suit, i32 partnerSecond)
{
    if (!IsSuit(suit) || FindSuitToCash(r.f.LedSuit) != suit || !SideDealtTopHonours(suit, false)) return false;
    if (FactsPartnerRank(r.f, suit, 2) < partnerSecond || HoldsAtLeast(r.f.Partner, suit, 3)) return false;
    return CountAces() < 3 && CountKings() < 3;
}

Act CheapWithOwnLongSuit(bool&, Review& r)
{
    const i32 s = r.f.LedSuit, lg = r.f.LongSuit;
    if (r.f.PlayedByMe >= 3 || !r.made || !NotrumpPlay() || My(r, 1) != kAce || My(r, 2) == 0 || Ptn(r, 2) == 0)
        return Act::None;
    if (My(r, 2) >= Ptn(r, PartnerSuitLenCounted(false)) || !PartnerTopIsWinner(false)) return Act::None;
    if (LongestSuitLen() < 5 || s == lg || !RankAccountedForInSuit(lg, kJack)) return Act::None;
    return CashableLongSuit(r, lg, kJack) ? Act::Cheapest : Act::None;
}

Act CheapWithDummysLongSuit(bool&, Review& r)
{
    if (r.f.PlayedByMe >= 3 || !IsDummy(r) || !r.made || !NotrumpPlay() || My(r, 1) != kAce || My(r, 2) == 0 || Ptn(r, 2) == 0)
        return Act::None;
    if (!PartnerTopIsWinner(false)) return Act::None;
    return CashableLongSuit(r, DummyLongSuit(), kQueen) ? Act::Cheapest : Act::None;
}

Act KeepInGrandSlamForLongSuit(bool&, Review& r)
{
    if (r.f.PlayedByMe != 0 || !IsDummy(r) || !r.made || !NotrumpPlay() || !LowWinnerFoundF || My(r, 2) == 0) return Act::None;
    if (!HasMasterCard() || HasTwoTopWinners() || Ptn(r, 2) != 0 || PartnerTopIsWinner(false)) return Act::None;
    CurSuit = r.f.LedSuit;
    if (CombinedSuitLen() >= 7 || ContractLevelChar() != '7') return Act::None;
    const i32 lg = LongestSuit();
    if (lg == 0 || !HoldsAtLeast(r.f.Partner, lg, 7)) return Act::None;
    return SideDealtTopHonours(lg, false) ? Act::Keep : Act::None;
}

Act DummyCheapEarly(bool&, Review& r)
{
    if (r.f.PlayedByMe >= 5 || !IsDummy(r) || !r.made || !NotrumpPlay() || Played(r, 6) != 0 || Played(r, 2) > kTen) return Act::None;
    if (!LowWinnerFoundF || My(r, 2) == 0 || !HasMasterCard() || HasTwoTopWinners() || Ptn(r, 2) != 0) return Act::None;
    if (PartnerTopIsWinner(false)) return Act::None;
    CurSuit = r.f.LedSuit;
    if (CombinedSuitLen() >= 7) return Act::None;
    return !OppsDefeatWith(1, false) || PartnerTopIsUnruffedMaster() ? Act::Cheapest : Act::None;
}

Act CheapAceOverPartnersJack(bool&, Review& r)
{
    if (r.f.PlayedByMe != 0 || !r.made || !NotrumpPlay() || My(r, 1) != kAce || My(r, 3) == 0 || Ptn(r, 3) == 0) return Act::None;
    if (Ptn(r, 2) != kJack || RankAccountedFor(kKing) || CombinedSuitLen() >= 9 || OppFirstBidByRHO()) return Act::None;
    return Act::Cheapest;
}

Act CheapWithFourthNine(bool&, Review& r)
{
    if (r.f.PlayedByMe >= 5 || !r.made || !NotrumpPlay() || My(r, 4) < kNine || !HoldsExactly(r.f.Partner, r.f.LedSuit, 3))
        return Act::None;
    if (Ptn(r, 1) < kNine || RankAccountedFor(kQueen) || CombinedSuitLen() >= 8 || Played(r, 2) != 0) return Act::None;
    return Act::Cheapest;
}

Act CheapAceBothThreeSmall(bool&, Review& r)
{
    if (r.f.PlayedByMe != 0 || !r.made || !NotrumpPlay() || My(r, 1) != kAce || My(r, 3) == 0 || My(r, 2) > kTen) return Act::None;
    if (Ptn(r, 3) == 0 || Ptn(r, 2) > kTen || CombinedSuitLen() >= 9 || OppFirstBidByRHO()) return Act::None;
    return Act::Cheapest;
}

Act CheapAceQueenOverShorterPartner(bool&, Review& r)
{
    if (Played(r, 2) != 0 || !r.made || My(r, 1) != kAce || My(r, 3) == 0 || My(r, 2) < kQueen) return Act::None;
    if (Ptn(r, 3) == 0 || Ptn(r, 1) < kQueen || !PartnerShorterInSuit()) return Act::None;
    return Act::Cheapest;
}

Act CheapWithPartnersDummyMaster(bool& D, Review& r)
{
    if (!NotrumpPlay() || Played(r, 5) == 0 || !r.made || !HasMasterCard() || Ptn(r, 2) != 0) return Act::None;
    if (!AreRanksEquivalent(My(r, 1), Ptn(r, 1)) || PartnerLacksMasterOutside(CurSuit, true)) return Act::None;
    const i32 c = ChosenSuit;
    if (c == 0 || c != DummyLongSuit() || DummyStartSuitLenOf(c) < 7) return Act::None;
    CurSuit = r.f.LedSuit;
    PlayLowInLedSuit(D);
    PlanSuits[0] = c;
    return Act::Done;
}

Act CheapWithPartnersOutsideMaster(bool&, Review& r)
{
    if (r.f.PlayedByMe >= 5 || !NotrumpPlay() || Played(r, 2) != 0 || !r.made || !HasMasterCard() || HasTwoTopWinners())
        return Act::None;
    if (PartnerLacksMasterOutside(CurSuit, true)) return Act::None;
    CurSuit = r.f.LedSuit;
    if (CombinedSuitLen() >= 6) return Act::None;
    return !OppsDefeatWith(1, false) || PartnerTopIsUnruffedMaster() ? Act::Cheapest : Act::None;
}

Act ThirdCardLateWithHonoursOut(bool& D, Review& r)
{
    if (r.f.PlayedByMe < 7 || !NTOrCounted(r) || Played(r, 2) != 0 || !r.made) return Act::None;
    if (My(r, 2) < kNine || My(r, 2) <= LedCardRank() || My(r, 3) == 0 || My(r, 1) < kKing || Ptn(r, 1) < kKing)
        return Act::None;
    if (!OppsDefeatWith(1, false) || RankAccountedFor(kQueen) || RankAccountedFor(kJack)) return Act::None;
    CurSuit = r.f.LedSuit;
    CurCardIdx = 3;
    UpdateTrickWinner();
    D = true;
    return Act::Done;
}

Act ThirdCardOverPartnersDoubleton(bool& D, Review& r)
{
    if (r.f.PlayedByMe >= 5 || !NotrumpPlay() || Played(r, 3) != 0 || !r.made || My(r, 1) < kKing || Ptn(r, 1) < kKing)
        return Act::None;
    if (My(r, 3) < kTen || !HoldsExactly(r.f.Partner, r.f.LedSuit, 2)) return Act::None;
    CurSuit = r.f.LedSuit;
    CurCardIdx = 3;
    UpdateTrickWinner();
    D = true;
    return Act::Done;
}

Act CheapLateWithVoidsTogether(bool&, Review& r)
{
    if (r.f.PlayedByMe < 7 || !SuitContract || Played(r, 3) != 0 || !r.made || SideSuitLen() < 8) return Act::None;
    if (!HasMasterCard() || HasTwoTopWinners() || PartnerTopIsWinner(false) || !PartnerSameLenInSuit()) return Act::None;
    if (!FindVoidSideSuit() || HoldsAtLeast(r.f.Partner, ChosenSuit, 1) || OppsDefeatWith(2, false)) return Act::None;
    return Act::Cheapest;
}

Act TopInsteadOfSecond(bool&, Review& r)
{
    if (r.f.PlayedByMe >= 5 || !r.made || !NotrumpPlay() || CurCardIdx != 2 || HasTwoTopWinners()) return Act::None;
    if (!FindVoidSideSuit() || HoldsAtLeast(r.f.Partner, ChosenSuit, 1)) return Act::None;
    CurSuit = r.f.LedSuit;
    CurCardIdx = 1;
    return Act::Done;
}

Act DefenceCheapForLongSuit(bool&, Review& r)
{
    const i32 s = r.f.LedSuit, ls = DummyLongSuit();
    if (r.f.PlayedByMe != 1 || ContractLevelChar() != '3' || OpeningLd.Suit != s || !r.made || !NotrumpPlay() || IsDeclarer()) return Act::None;
    if (ls == 0 || !HoldsAtLeast(CurSeat, ls, 5) || OwnRank(ls, 3) != kQueen) return Act::None;
    if (!HoldsAtLeast(r.f.Partner, ls, 4) || OwnRank(ls, 4) >= FactsPartnerRank(r.f, ls, 3)) return Act::None;
    if (My(r, 1) == 0 || Ptn(r, 1) == 0 || Ptn(r, 1) > kTen || HasWinnersForContract(0)) return Act::None;
    CurSuit = s;
    return SideHCPOfCurSeat() < 26 && CombinedSuitLen() >= 7 ? Act::Cheapest : Act::None;
}

Act DeclarerCheapForDummysLongSuit(bool&, Review& r)
{
    const i32 s = r.f.LedSuit, ls = DummyLongSuit();
    if (r.f.PlayedByMe >= 5 || ContractLevelChar() != '3' || OpeningLd.Suit == s || !r.made || !NotrumpPlay() || !IsDeclarer())
        return Act::None;
    if (ls == 0 || ls == s || !HoldsAtLeast(r.f.Partner, ls, 5) || FactsPartnerRank(r.f, ls, 3) != kQueen) return Act::None;
    if (!HoldsAtLeast(CurSeat, ls, 4) || PlayedRankOf(ls, 1) != 0 || FactsPartnerRank(r.f, ls, 4) >= OwnRank(ls, 3)) return Act::None;
    CurSuit = s;
    if (!HasMasterCard() || Ptn(r, 1) != 0 || HasWinnersForContract(0) || SideHCPOfCurSeat() >= 26) return Act::None;
    return OppsDefeatWith(1, false) ? Act::None : Act::Cheapest;
}

Act DeclarerCheapWhenLhoOut(bool&, Review& r)
{
    if (!NTOrCounted(r) || !LhoOutOfSuit() || My(r, 2) < kQueen || My(r, 3) == 0 || Played(r, 1) < kQueen) return Act::None;
    if (Played(r, 4) == 0 || !IsDeclarer() || DummyLongSuit() != r.f.LedSuit) return Act::None;
    const i32 lowest = OwnRank(r.f.LedSuit, HeldByRanks(CurSeat, r.f.LedSuit));
    return LedCardRank() < lowest || LedCardRank() < Ptn(r, 1) ? Act::Cheapest : Act::None;
}

Act DeclarerCheapWithFourHonours(bool&, Review& r)
{
    if (!NTOrCounted(r) || My(r, 3) < kJack || My(r, 4) == 0 || Played(r, 1) > kSix || Played(r, 2) != 0) return Act::None;
    if (!IsDeclarer() || Ptn(r, 1) < kJack || Ptn(r, 2) == 0) return Act::None;
    return Act::Cheapest;
}

Act CheapAtSecondTrickInLeadSuit(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (!NotrumpPlay() || !r.made || r.f.PlayedByMe != 1 || OpeningLd.Suit != s) return Act::None;
    CurSuit = s;
    if (CombinedSuitLen() != 6 || DealtRankOf(s, 3) == 0 || DealtRankOf(s, 4) != 0) return Act::None;
    return Act::Cheapest;
}

Act CheapWithTricksToSpare(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (!(NTOrCounted(r) || !LhoShowedOutOfSuit()) || !r.made || TrickMargin <= 0) return Act::None;
    CurSuit = s;
    if (CombinedSuitLen() < 7 || DealtRankOf(s, 3) == 0 || DealtRankOf(s, 4) != 0 || DealtRankOf(s, 2) > kTen)
        return Act::None;
    if (My(r, 1) < kKing || Ptn(r, 1) < kKing || Ptn(r, 2) != kJack || Played(r, 2) != 0) return Act::None;
    return Act::Cheapest;
}

Act CheapInOpeningLeadSuitLhoOut(bool&, Review& r)
{
    const i32 s = r.f.LedSuit;
    if (!NotrumpPlay() || !r.made || r.f.PlayedByMe >= 5 || OpeningLd.Suit != s || Played(r, 8) == 0 || !LhoOutOfSuit())
        return Act::None;
    CurSuit = s;
    if (CombinedSuitLen() < 7 || SuitMemo != s || IsGameReached() || !HasMasterCard() || HasTwoTopWinners())
        return Act::None;
    if (PartnerTopIsWinner(false) || OppsDefeatWith(1, false)) return Act::None;
    return IsOneTopHonourOut(true, false) ? Act::Cheapest : Act::None;
}

Act SecondCardLate(bool&, Review& r)
{
    if (!NotrumpPlay() || !r.made || r.f.PlayedByMe <= 7 || My(r, 2) <= LedCardRank() || My(r, 2) < kTen || !HasMasterCard())
        return Act::None;
    if (Ptn(r, 2) != 0 || My(r, 3) == 0 || PlayedCount(false) + SideSuitLen() <= 8) return Act::None;
    if (!HasMasterInOtherSideSuit(true, false)) return Act::None;
    CurSuit = r.f.LedSuit;
    if (RhoOutOfSuit() || !MakesContractWith(4)) return Act::None;
    CurCardIdx = 2;
    UpdateTrickWinner();
    return Act::Done;
}

Act CheapAfterAceWithTrumpsDrawn(bool&, Review& r)
{
    if (!r.f.TrumpsCounted || Played(r, 5) == 0 || LedCardRank() > kNine || Played(r, 1) != kAce || !r.made) return Act::None;
    if (!HoldsAtLeast(CurSeat, r.f.Trump, 1) || !HoldsAtLeast(r.f.Partner, r.f.Trump, 1) || SideSuitLen() > 4)
        return Act::None;
    if (!HasMasterCard() || My(r, 2) == 0 || HasTwoTopWinners() || PartnerTopIsWinner(false)) return Act::None;
    return PartnerSameLenInSuit() && !OppsDefeatWith(1, false) ? Act::Cheapest : Act::None;
}

Act CheapLateLhoOut(bool&, Review& r)
{
    if (r.f.PlayedByMe <= 8 || !r.f.TrumpsCounted || !r.made || !LhoOutOfSuit() || LedCardRank() >= My(r, 2)) return Act::None;
    if (!HasMasterCard() || PlayedCount(false) + SideSuitLen() <= 10) return Act::None;
    return Act::Cheapest;
}

constexpr Rule kReview[] = {
    BelowTheWinner,
    PartnersSingletonWins,
    NotrumpTopWithSideSuitPlan,
    CheapUnderPartnersShortWinner,
    AKTenEightCardPlan,
    SlamPlanForPartnersLongSuit,
    KeepQueenDoubletonUnderPartner,
    CheapAtTrickOne,
    CheapInPartnersShortLongSuit,
    KeepAfterTakeoutDouble,
    LateNotrumpCheapOverPartner,
    AceWithPlanAfterTrumpsDrawn,
    KeepForPartnersLongerSuit,
    AceAfterFivePlayed,
    SlamEchoOverPartner,
    CheapWithPartnersHeartMaster,
    SecondCardUnderPartnersTop,
    CheapWithBothTopsHigh,
    CheapKingPartnerVoid,
    CheapAceInRhoSuit,
    CheapWithOwnLongSuit,
    CheapWithDummysLongSuit,
    KeepInGrandSlamForLongSuit,
    DummyCheapEarly,
    CheapAceOverPartnersJack,
    CheapWithFourthNine,
    CheapAceBothThreeSmall,
    CheapAceQueenOverShorterPartner,
    CheapWithPartnersDummyMaster,
    CheapWithPartnersOutsideMaster,
    ThirdCardLateWithHonoursOut,
    ThirdCardOverPartnersDoubleton,
    CheapLateWithVoidsTogether,
    TopInsteadOfSecond,
    DefenceCheapForLongSuit,
    DeclarerCheapForDummysLongSuit,
    DeclarerCheapWhenLhoOut,
    DeclarerCheapWithFourHonours,
    CheapAtSecondTrickInLeadSuit,
    CheapWithTricksToSpare,
    CheapInOpeningLeadSuitLhoOut,
    SecondCardLate,
    CheapAfterAceWithTrumpsDrawn,
    CheapLateLhoOut,
};

bool GateOpen(const F& f)
{
    if (!(NotrumpPlay() || f.TrumpsCounted) || !HasMasterCard()) return false;
    if (HasWinnersForContract(0)) return true;
    return !BidSeatIsDefender() && FindPartnerEntry(false) && HasWinnersForContract(1) &&
           (f.PlayedByMe != 0 || SuitContract || HasTwoTopWinners());
}

} // namespace

void SecondHandMasterReview(bool& Decided, TSecondFacts& f)
{
    CurSuit = f.LedSuit;
    if (Decided || !GateOpen(f)) return;
    CurSuit = f.LedSuit;
    FollowCardRules(Decided);
    Review r{f, Decided};
    if (KeepUnderPartnersLongSuitMaster(r)) return;
    for (Rule rule : kReview) {
        // The proposal lies in the cursors; each rule reads it there.
        const Act a = rule(Decided, r);
        if (a == Act::None) continue;
        if (a == Act::Cheapest) {
            CurSuit = f.LedSuit;
            PlayLowInLedSuit(Decided);
        }
        return;
    }
}

} // namespace kestrix
