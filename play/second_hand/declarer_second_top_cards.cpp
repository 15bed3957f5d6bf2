// The declarer's second-hand card, the later rows of the closing cascade:
// mostly whether to go up with the top card, take the cheapest winner,
// finesse with a lower card or shed by a plan. The first row that holds
// ends the routine; with none the closing fallbacks choose.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/find_suit_top_established.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/last_resort_suit_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/king_queen_third_can_win.h"
#include "play/second_hand/notrump_plans.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/second_hand/singleton_in_dummy_long_suit.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/trick_tests.h"
#include "play/second_hand/second_rule_table.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

i32 MyLen(const F& f) { return HeldCountChecked(CurSeat, f.LedSuit); }
i32 PtnLen(const F& f) { return HeldCountChecked(f.Partner, f.LedSuit); }
i32 DealtLen(const F& f) { return DealtCountOf(f.LedSuit); }
bool NotTrumpsLed(const F& f) { return !TrumpsLedIn(f); }
bool WinnerNotTrump(const F& f) { return !SuitContract || WinningCard.Suit != f.Trump; }
bool Adjacent(i32 a, i32 b) { return a == b + 1 || b == a + 1; }
bool PTUM() { return PartnerTopIsUnruffedMaster(); }

using Act = SecondAct;
using Row = SecondRule<F>;

Act Card(bool& D, const F& f, i32 k)
{
    D = true;
    CurSuit = f.LedSuit;
    CurCardIdx = k;
    UpdateTrickWinner();
    return Act::Done;
}

// The top card played is of the suit led: a seat void there has no card
// for this row, whichever suit the doubleton is in.
Act UnblockAceKingDoubleton(bool&, F& f)
{
    return NotrumpOrTrumpsCounted(f) && !VoidInLedSuit(f) && FindAKDoubletonOppositeJack() ? Act::Top : Act::None;
}

Act TopWithSingletonInDummysSuit(bool&, F& f)
{
    const bool mine = OwnLedRank(f, 1) > WinningRank() && HasMasterCard();
    const bool his = PartnerTopIsWinner(false) && WinningRank() < PartnerLedRank(f, 1) && PartnerLedRank(f, 1) == OwnLedRank(f, 1) + 1;
    if (!(mine || his) || !NotrumpOrTrumpsCounted(f) || !IsSuit(DummyLongSuit()) || HeldCountChecked(CurSeat, DummyLongSuit()) == 0) return Act::None;
    return SingletonInDummyLongSuit() ? Act::Top : Act::None;
}

Act SecondOfDummysTenCardSuit(bool& D, F& f)
{
    const i32 ls = DummyLongSuit();
    if (!NotrumpPlay() || f.PlayedByMe != 2 || !DummyLongestSuitHasTenCards() || !IsSuit(ls)) return Act::None;
    if (HeldCountChecked(f.Partner, ls) < 7 || PartnerRankIn(f, ls, 2) > kNine || HeldCountChecked(CurSeat, ls) < 2 || OwnRankChecked(ls, 2) > kTen) return Act::None;
    // A card of that suit is only legal when it is the suit led or the led
    // suit is void; otherwise the row does not apply.
    if (ls != f.LedSuit && !VoidInLedSuit(f)) return Act::None;
    CurSuit = ls;
    CurCardIdx = 2;
    D = true;
    PlanSuits[0] = ls;
    MarkSuitForSide();
    return Act::Done;
}

Act RuffLowWithSolidTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!VoidInLedSuit(f) || !SuitContract || TrumpsLedIn(f) || SideTrumpLen < 9 || PTUM() || FindPartnerEntry(false))
        return Act::None;
    if (!SolidTrumps) return Act::None;
    const bool fifthTen = OwnRankChecked(t, 5) == kTen && PartnerRankIn(f, t, 1) == kNine;
    const bool fourthJack = OwnRankChecked(t, 4) == kJack && PlayedRankOf(t, 1) == kTen && PartnerRankIn(f, t, 1) == kEight;
    if (!fifthTen && !fourthJack) return Act::None;
    CurSuit = t;
    CurCardIdx = OwnRankChecked(t, 5) == kTen ? 5 : 4;
    D = true;
    return Act::Done;
}

Act MasterInSideLongSuit(bool&, F& f)
{
    if (!NotTrumpsLed(f) || !HasMasterCard() || !IsCurSuitSideLong() || !(PTUM() || PartnerTopIsWinner(false))) return Act::None;
    return MyLen(f) <= 2 && PartnerLedRank(f, 1) > OwnLedRank(f, 2) && PartnerMatchesLength() ? Act::Top : Act::None;
}

Act QueenThirdWhenDummyWins(bool&, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || (SolidTrumps && SideTrumpLen >= 9)) || !NotTrumpsLed(f) || LedPlayedRank(f, 2) != 0) return Act::None;
    if (MyLen(f) != 3 || OwnLedRank(f, 2) != kQueen || OwnLedRank(f, 3) > kTen || !RankStillOut(kAce) || IsCurSuitSideLong()) return Act::None;
    return !OppsDefeatWith(1, false) && PartnerWinsVoidSuitAndAnother() ? Act::Top : Act::None;
}

Act KingQueenThird(bool&, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || (SuitContract && SolidTrumps && SideTrumpLen >= 9)) || !NotTrumpsLed(f)) return Act::None;
    return LedPlayedRank(f, 5) == 0 && KingQueenThirdCanWin() ? Act::Top : Act::None;
}

Act MasterBeforeTrumpsDrawn(bool&, F& f)
{
    if (!LowWinnerFoundF || !SuitContract || f.TrumpsCounted || !SolidTrumps || IsCurSuitSideLong()) return Act::None;
    if (SideTrumpLen > 8 || !NotTrumpsLed(f) || PTUM() || PartnerTopIsWinner(false) || LedPlayedRank(f, 5) == 0 || LedPlayedRank(f, 7) != 0)
        return Act::None;
    if (MyLen(f) < 2 || PtnLen(f) < 2 || !HasMasterCard() || IsGameReached() || HasTwoTopWinners()) return Act::None;
    return LhoShowedOutOfSuit() ? Act::None : Act::Top;
}

Act KingQueenOverShortDummy(bool&, F& f)
{
    if (f.PlayedByMe >= 5 || OwnLedRank(f, 1) != kKing || OwnLedRank(f, 2) != kQueen || PartnerLedRank(f, 1) == kAce || PartnerLedRank(f, 1) == kJack)
        return Act::None;
    if (LedPlayedRank(f, 1) == kAce || OwnLedRank(f, 1) <= WinningRank()) return Act::None;
    return PartnerShorterInSuit() ? Act::Top : Act::None;
}

Act CheapAtFourWhenSafe(bool&, F& f)
{
    if (ContractLevelChar() != '4' || !MakesContractWith(10) || OwnLedRank(f, 1) < kKing || f.LedSuit == OpeningLd.Suit) return Act::None;
    if (PartnerLedRank(f, 1) < kKing || MyLen(f) > 2 || OwnLedRank(f, 2) < kTen || PartnerLedRank(f, 2) < kTen || !RankStillOut(kQueen)) return Act::None;
    if (!RhoIsPassedHand() || !OppFirstBidByLHO()) return Act::None;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (first.Strain == 't' || first.By == 'D') return Act::None;
    const i32 s = OppFirstBidSuit();
    if (!IsSuit(s) || PlayedRankOf(s, 1) != 0) return Act::None;
    return SeatSuitHCP(BidLetter, s) + SeatSuitHCP(PartnerLetter(), s) <= 7 ? Act::Cheapest : Act::None;
}

Act UnblockTouchingDummysLength(bool&, F& f)
{
    if (OwnLedRank(f, 1) < kJack || OwnLedRank(f, 1) <= WinningRank() || MyLen(f) > 2 || !Adjacent(OwnLedRank(f, 1), PartnerLedRank(f, 1))) return Act::None;
    return PtnLen(f) >= 3 && PartnerLedRank(f, 2) >= kTen && PTUM() ? Act::Top : Act::None;
}

Act TopWhenSuitIsNearlyOurs(bool&, F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || OwnLedRank(f, 1) <= WinningRank() || !PTUM()) return Act::None;
    return PlayedPlusSideLen() >= 10 && !OppOutOfCurSuit() ? Act::Top : Act::None;
}

Act TopToCashEstablishedSuit(bool&, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || (OppsHoldTrumpCount(1) && OppsHoldTopTrump()))) return Act::None;
    if (!FindSuitTopEstablished(false)) return Act::None;
    CurSuit = f.LedSuit;
    if (OwnLedRank(f, 1) <= WinningRank() || !PTUM() || MyLen(f) == 0 || OppOutOfCurSuit() || OppsDefeatWith(1, false))
        return Act::None;
    return FindSuitOppsNearlyOut() ? Act::Top : Act::None;
}

Act UnblockUnderDummysAce(bool&, F& f)
{
    if (OwnLedRank(f, 1) < kJack || MyLen(f) > 2 || OwnLedRank(f, 2) == kKing) return Act::None;
    if (PtnLen(f) < 3 || PartnerLedRank(f, 1) != kAce || PartnerLedRank(f, 2) < kJack || PartnerLedRank(f, 2) == kKing) return Act::None;
    return LedPlayedRank(f, 4) == 0 ? Act::Top : Act::None;
}

Act QueenOverJackLead(bool&, F& f)
{
    if (WinningRank() != kJack || LedPlayedRank(f, 2) != 0 || OwnLedRank(f, 1) != kQueen || OwnLedRank(f, 2) != kTen) return Act::None;
    return PartnerLedRank(f, 1) == kAce && PtnLen(f) >= 2 && PartnerLedRank(f, 2) <= kNine ? Act::Top : Act::None;
}

Act SecondOfTwoTopWinners(bool& D, F& f)
{
    if (OwnLedRank(f, 1) <= WinningRank() || !HasTwoTopWinners() || OppOutOfCurSuit() || PartnerTopIsWinner(false) || PlayedPlusSideLen() >= 12)
        return Act::None;
    if (PartnerSameLenInSuit() && PartnerLedRank(f, 1) > OwnLedRank(f, 2)) return Act::None;
    return Card(D, f, 2);
}

Act TopOverOpeningLeadHonour(bool&, F& f)
{
    if (!SuitContract || f.PlayedByMe < 2 || f.LedSuit != OpeningLd.Suit || TrumpsLedIn(f)) return Act::None;
    if (OpeningLd.Rank < kJack || OpeningLd.Rank >= OwnLedRank(f, 1) || OwnLedRank(f, 1) <= WinningRank()) return Act::None;
    if (PartnerLedRank(f, 1) <= OwnLedRank(f, 1) || PtnLen(f) < 2) return Act::None;
    return f.TrumpsCounted || !LhoOutOfSuit() ? Act::Top : Act::None;
}

Act TopBeforeCashingElsewhere(bool&, F& f)
{
    if (WinningRank() >= PartnerLedRank(f, 1) || PtnLen(f) > 1 || !PartnerTopIsWinner(false)) return Act::None;
    if (!ChooseCashingSuit(false) || ChosenSuit == f.LedSuit) return Act::None;
    CurSuit = f.LedSuit;
    return HasMasterCard() ? Act::Top : Act::None;
}

Act TopBeforeFreshLongSuit(bool&, F& f)
{
    if (!SuitContract || SideTrumpLen > 8 || OwnLedRank(f, 1) <= WinningRank() || !HasMasterCard() || !PartnerSameLenInSuit())
        return Act::None;
    if (CombinedSuitLen() > 6 || PartnerLedRank(f, 1) > kTen || MyLen(f) < 2 || OwnLedRank(f, 2) > kJack || LedPlayedRank(f, 6) != 0)
        return Act::None;
    return FindFreshLongSuitNoMaster() ? Act::Top : Act::None;
}

Act TopInRhosOpeningLeadSuit(bool&, F& f)
{
    if (!NotrumpPlay() || f.LedSuit != OpeningLd.Suit || f.LedSuit != OppFirstBidSuit()) return Act::None;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (first.By != RhoLetter() || PtnLen(f) < 2 || PartnerLedRank(f, 1) < kJack || IsSuit(DiscardSuit)) return Act::None;
    if (LedPlayedRank(f, 5) == 0 || LedPlayedRank(f, 3) < kJack) return Act::None;
    return OwnLedRank(f, 1) > WinningRank() && OwnLedRank(f, 1) <= kTen ? Act::Top : Act::None;
}

Act TopBeforeRuffInDummysVoid(bool&, F& f)
{
    if (!SuitContract || !HasMasterCard() || PtnLen(f) < 2 || PartnerTopIsWinner(false) || LedPlayedRank(f, 7) != 0) return Act::None;
    if (OwnLedRank(f, 1) <= WinningRank() || MyLen(f) < 2 || OwnLedRank(f, 2) > kTen || LedPlayedRank(f, 2) < kJack || CombinedSuitLen() > 6)
        return Act::None;
    if (!FindSideSingleton() || HeldCountChecked(f.Partner, ChosenSuit) != 0 || !PartnerHoldsTrumpsIn(f)) return Act::None;
    if (HasMasterIn(ChosenSuit)) return Act::None;
    CurSuit = f.LedSuit;
    return OppOutOfCurSuit() ? Act::None : Act::Top;
}

Act TopJustOverHonourLead(bool&, F& f)
{
    if (OwnLedRank(f, 1) != WinningRank() + 1 || WinningRank() < kTen || PtnLen(f) < 2 || !PartnerTopIsWinner(false) || LedPlayedRank(f, 3) != 0) return Act::None;
    if (OwnLedRank(f, 1) != OwnLedRank(f, 2) + 2 || MyLen(f) < 3 || LedPlayedRank(f, 1) < kTen) return Act::None;
    return CombinedSuitLen() < 7 ? Act::Top : Act::None;
}

Act TopWhenTrumpsAndOneSuitLeft(bool&, F& f)
{
    if (!SuitContract || !TrumpsLedIn(f) || !EitherHandTrumpsAndOneSideSuit()) return Act::None;
    if (HeldCountChecked(CurSeat, ChosenSuit) < 2 || HasTwoTopWinnersInChosenSuit()) return Act::None;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || MyLen(f) < 2 || PtnLen(f) != 2 || !PartnerTopIsWinner(false) || PartnerLedRank(f, 1) <= OwnLedRank(f, MyLen(f))) return Act::None;
    return PartnerWinnerWhereVoid() ? Act::Top : Act::None;
}

Act LowTopUnderDummysWinner(bool&, F& f)
{
    if (OwnLedRank(f, 1) <= WinningRank() || HasMasterCard() || OwnLedRank(f, 1) > kNine || LedPlayedRank(f, 6) != 0 || !PartnerTopIsWinner(false)) return Act::None;
    return PtnLen(f) >= 2 && (NotrumpPlay() || !OppOutOfCurSuit()) ? Act::Top : Act::None;
}

Act MasterWithDummysTopTwo(bool&, F& f)
{
    if (OwnLedRank(f, 1) <= WinningRank() || !HasMasterCard() || !AreRanksEquivalent(PartnerLedRank(f, 1), OwnLedRank(f, 2)) || LedPlayedRank(f, 8) != 0)
        return Act::None;
    if (!PartnerTopIsWinner(false) || !PartnerTopTwoAreWinners()) return Act::None;
    return NotrumpPlay() || !OppOutOfCurSuit() ? Act::Top : Act::None;
}

Act MasterOfShortSideSuit(bool&, F& f)
{
    if (!SuitContract || TrumpsLedIn(f) || OwnLedRank(f, 1) <= WinningRank() || !HasMasterCard() || HasTwoTopWinners()) return Act::None;
    if (MyLen(f) > 2 || LedPlayedRank(f, 8) != 0 || PartnerTopIsWinner(false)) return Act::None;
    return OppOutOfCurSuit() ? Act::None : Act::Top;
}

Act DoubletonUnderDummysWinner(bool&, F& f)
{
    return MyLen(f) == 2 && PtnLen(f) >= 3 && OwnLedRank(f, 1) <= kJack && OwnLedRank(f, 1) > LedCardRank() && PartnerTopIsWinner(false) ? Act::Top : Act::None;
}

Act LowTopUnderDummysKing(bool&, F& f)
{
    if (OwnLedRank(f, 1) <= WinningRank() || OwnLedRank(f, 1) > kTen || LedPlayedRank(f, 2) != 0 || PartnerLedRank(f, 1) != kKing) return Act::None;
    return MyLen(f) >= 3 && PtnLen(f) >= 3 ? Act::Top : Act::None;
}

Act ShortTopHonoursOverLength(bool&, F& f)
{
    if (LedPlayedRank(f, 2) != 0 || OwnLedRank(f, 1) < kKing || PartnerLedRank(f, 1) < kKing || DealtLen(f) > 2) return Act::None;
    return PtnLen(f) >= 3 && PartnerLedRank(f, 2) >= kJack ? Act::Top : Act::None;
}

Act TopBeforeRunningOtherSuit(bool&, F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !HoldsRestOfSuitPartnerVoid(f) || ChosenSuit == f.LedSuit) return Act::None;
    CurSuit = f.LedSuit;
    if (PtnLen(f) < 2 || PartnerLedRank(f, 2) >= OwnLedRank(f, 1) || HasMasterCard() || !PartnerTopIsWinner(false)) return Act::None;
    return AreRanksEquivalent(PartnerLedRank(f, 1), OwnLedRank(f, 1)) ? Act::Top : Act::None;
}

Act FinesseWithDealtNine(bool& D, F& f)
{
    if (LedPlayedRank(f, 2) != 0 || OwnLedRank(f, 1) < kKing || PartnerLedRank(f, 1) < kKing || PtnLen(f) < 3 || LedDealtRank(f, 4) != kNine)
        return Act::None;
    if (LedCardRank() > kJack || !RankStillOut(kQueen) || CombinedSuitLen() < 9) return Act::None;
    return Card(D, f, 4);
}

// The dealt holding headed by `top` and `second` with a third card of the
// nine or lower, against partner's ten or lower with `partnerLen` cards.
bool TopOfDealtSequence(const F& f, i32 top, i32 second, i32 partnerLen)
{
    if (LedPlayedRank(f, 2) != 0 || LedDealtRank(f, 1) != top || LedDealtRank(f, 2) != second) return false;
    if (LedDealtRank(f, 3) == 0 || LedDealtRank(f, 3) > kNine || PartnerLedRank(f, 1) > kTen || PtnLen(f) < partnerLen) return false;
    return OwnLedRank(f, 1) > WinningRank() && WinnerNotTrump(f) && CombinedSuitLen() < 7;
}

Act TopOfQueenJackDealt(bool&, F& f) { return TopOfDealtSequence(f, kQueen, kJack, 2) ? Act::Top : Act::None; }

Act TopOfKingQueenDealt(bool&, F& f) { return TopOfDealtSequence(f, kKing, kQueen, 3) ? Act::Top : Act::None; }

Act SecondOverTenLead(bool& D, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || LedPlayedRank(f, 2) == 0) || WinningRank() != kTen || WinningRank() >= LedDealtRank(f, 2)) return Act::None;
    if (SideDealtTopHonours(f.LedSuit, false) || !WinnerNotTrump(f) || OwnLedRank(f, 1) < kKing || PartnerLedRank(f, 1) < kKing)
        return Act::None;
    if (PartnerLedRank(f, 2) < kEight || OwnLedRank(f, 3) < kEight || CombinedSuitLen() < 7) return Act::None;
    return Card(D, f, 2);
}

Act TopOfShortHonourInLongFit(bool&, F& f)
{
    if (LedPlayedRank(f, 2) != 0 || WinningRank() > kNine || CombinedSuitLen() < 8 || DealtLen(f) > 3 || LedDealtRank(f, 1) < kJack)
        return Act::None;
    return PartnerLedRank(f, 2) >= kJack && RankStillOut(kAce) ? Act::Top : Act::None;
}

Act SecondInWeakSuitLate(bool& D, F& f)
{
    const i32 sw = ShortWeakSuit;
    if (ContractLevelChar() >= '6' || !f.TrumpsCounted || OwnRankChecked(f.Trump, 1) == 0 || !IsSuit(sw)) return Act::None;
    if (SideDealtTopHonours(sw, true) || OwnLedRank(f, 2) <= WinningRank() || OwnLedRank(f, 1) != kQueen || PartnerLedRank(f, 1) != kAce)
        return Act::None;
    if (PlayedRankOf(sw, 8) == 0 || LhoOutOfSuitOf(sw) || OppFirstBidByLHO() || LhoPointsShown() >= 6) return Act::None;
    if (OppOvercaller() != ' ') return Act::None;
    return Card(D, f, 2);
}

Act ShedFromShortWeakSuit(bool& D, F& f)
{
    const i32 sw = ShortWeakSuit;
    if (!SuitContract || SolidTrumps || SideTrumpLen > 7 || LedPlayedRank(f, 2) != 0 || !IsSuit(sw) || DealtLen(f) != 0)
        return Act::None;
    if (HasMasterIn(sw) || PartnerHoldsMasterIn(sw) || HeldCountChecked(f.Partner, sw) == 0 || HeldCountChecked(CurSeat, sw) < 2)
        return Act::None;
    if (!WinnerNotTrump(f) || IsGameReached() || !FindVoidSideSuit() || ChosenSuit == f.Trump) return Act::None;
    CurSuit = sw;
    CurCardIdx = BidSeatCurSuitLen();
    D = true;
    return Act::Done;
}

Act ShortHonourUnderDummysQueen(bool&, F& f)
{
    return LedPlayedRank(f, 3) == 0 && DealtLen(f) <= 2 && LedDealtRank(f, 1) >= kQueen && PartnerLedRank(f, 2) >= kQueen ? Act::Top : Act::None;
}

Act QueenSecondOverLowLead(bool&, F& f)
{
    if (!SuitContract || f.PlayedByMe < 1 || LedPlayedRank(f, 2) != 0 || WinningRank() > kSix || TrumpsLedIn(f)) return Act::None;
    return DealtLen(f) <= 3 && LedDealtRank(f, 2) >= kQueen && PartnerLedRank(f, 1) <= kJack ? Act::Top : Act::None;
}

Act AceAfterTheirPreempt(bool&, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || f.PlayedByMe > 3 || LedPlayedRank(f, 2) != 0 || TrumpsLedIn(f)) return Act::None;
    if (DealtLen(f) > 3 || LedDealtRank(f, 1) != kAce || LedDealtRank(f, 2) > kJack || PartnerLedRank(f, 1) != kQueen) return Act::None;
    if (OwnRankChecked(t, 1) != kQueen || PartnerRankIn(f, t, 1) != kAce || PlayedRankOf(t, 1) != 0) return Act::None;
    return OppFirstBidByRHO() && OppsFirstBidThreePlus() && OppOvercaller() == ' ' ? Act::Top : Act::None;
}

Act CheapestOverLhoShownOut(bool& D, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || TrumpsLedIn(f) || LhoOutOfTrumps()) || !LhoShowedOutOfSuit() || PartnerLedRank(f, 1) <= OwnLedRank(f, 1))
        return Act::None;
    CurSuit = f.LedSuit;
    if (!LowestCardBeatingWinner()) return Act::None;
    D = true;
    UpdateTrickWinner();
    return Act::Done;
}

Act DuckQueenDoubletonLate(bool&, F& f)
{
    if (!Prefs.Advanced || LedPlayedRank(f, 2) != 0 || MyLen(f) != 2 || OwnLedRank(f, 1) != kQueen || f.PlayedByMe != 3) return Act::None;
    if (PartnerLedRank(f, 1) != kAce || !RankStillOut(kKing) || !OppsDefeatWith(1, false)) return Act::None;
    // Twelve cards of the suit played cannot go with the second one still
    // empty, so this row never holds; it is kept as the rule stands.
    if (OpeningLd.Suit != f.LedSuit || LedPlayedRank(f, 12) == 0 || OppFirstBidByRHO()) return Act::None;
    return OppsPointsShown() - LhoPointsShown() >= 9 ? Act::Cheapest : Act::None;
}

Act TopUnderDummysHigherCard(bool&, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || !LhoShowedOutOfSuit()) || MyLen(f) > 2 || f.PlayedByMe > 3 || OwnLedRank(f, 1) >= PartnerLedRank(f, 1))
        return Act::None;
    CurSuit = f.LedSuit;
    if (!LowestCardBeatingWinner()) return Act::None;
    CurSuit = f.LedSuit;
    const bool worth = RankAccountedFor(kAce) || OwnLedRank(f, 1) <= kJack || PartnerLedRank(f, 1) <= kJack || !PartnerMatchesLength();
    return worth ? Act::Top : Act::None;
}

Act TopWithSideTopHonours(bool&, F& f)
{
    if (!(NotrumpOrTrumpsCounted(f) || !LhoShowedOutOfSuit()) || MyLen(f) > 3 || f.PlayedByMe > 3 || OwnLedRank(f, 1) < kQueen) return Act::None;
    if (PartnerLedRank(f, 2) < kQueen || !SideDealtTopHonours(f.LedSuit, false)) return Act::None;
    CurSuit = f.LedSuit;
    return CombinedSuitLen() >= 8 ? Act::Top : Act::None;
}

Act LateMasterInLongSuit(bool&, F& f)
{
    if (!SuitContract || !(f.TrumpsCounted || !LhoShowedOutOfSuit()) || f.LedSuit != f.LongSuit || f.PlayedByMe < 9)
        return Act::None;
    if (!HasMasterCard() || LedPlayedRank(f, 9) != 0 || PartnerTopIsWinner(false) || CombinedSuitLen() < 8) return Act::None;
    return OwnRankChecked(f.Trump, 1) == 0 && PartnerRankIn(f, f.Trump, 1) == 0 ? Act::Top : Act::None;
}

Act MasterOfShortSuitWithTrumps(bool&, F& f)
{
    if (!SuitContract || f.LedSuit == f.LongSuit || TrumpsLedIn(f) || !HasMasterCard() || HasTwoTopWinners())
        return Act::None;
    if (LedPlayedRank(f, 3) != 0 || PartnerTopIsWinner(false) || CombinedSuitLen() > 6) return Act::None;
    if (HeldCountChecked(CurSeat, f.Trump) < 2 || HeldCountChecked(f.Partner, f.Trump) < 2) return Act::None;
    return OwnLedRank(f, 1) > WinningRank() ? Act::Top : Act::None;
}

Act AceEarlyInNotrump(bool&, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 1 || OwnLedRank(f, 1) != kAce || HasTwoTopWinners() || LedPlayedRank(f, 4) == 0 || PartnerTopIsWinner(false))
        return Act::None;
    return CombinedSuitLen() >= 6 ? Act::Top : Act::None;
}

Act MasterBeforeRuffingInDummysVoid(bool&, F& f)
{
    if (!SuitContract || f.PlayedByMe > 3 || !HasMasterCard() || SideTrumpHonourCount() < 4 || LedPlayedRank(f, 2) != 0)
        return Act::None;
    if (!PartnerTopIsWinner(false) || CombinedSuitLen() < 7 || !FindSideSuitPartnerVoid()) return Act::None;
    const i32 c = ChosenSuit;
    if (HeldCountChecked(CurSeat, c) < 2 || OwnRankChecked(c, 1) > kTen) return Act::None;
    return HeldCountChecked(f.Partner, f.Trump) >= 2 && PartnerRankIn(f, f.Trump, 2) <= kNine ? Act::Top : Act::None;
}

Act MasterWithTopHonours(bool&, F& f)
{
    if (!HasMasterCard() || OwnLedRank(f, 1) <= WinningRank()) return Act::None;
    const i32 honours = CountTopHonours();
    CurSuit = f.LedSuit;
    if (!(honours >= 4 || (honours == 3 && LedPlayedRank(f, 4) != 0)) || PartnerTopIsWinner(false) || CombinedSuitLen() < 7) return Act::None;
    return TrumpsLedIn(f) && LhoOutOfTrumps() ? Act::None : Act::Top;
}

Act NineFromShortTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (OwnLedRank(f, 1) <= WinningRank() || OppOutOfCurSuit() || LedPlayedRank(f, 2) != 0 || !TrumpsLedIn(f) || SideTrumpLen < 9)
        return Act::None;
    if (HeldCountChecked(CurSeat, t) > 4 || HeldCountChecked(f.Partner, t) < 5 || SideTrumpHonourCount() != 4) return Act::None;
    if (RankAccountedForInSuit(t, kAce) || OwnLedRank(f, 2) != kNine || OwnLedRank(f, 2) >= PartnerLedRank(f, 1)) return Act::None;
    return Card(D, f, 2);
}

Act SlamQueenOverDummysAce(bool&, F& f)
{
    if (!NotrumpPlay() || !IsDeclarer() || !IsSuit(DummyLongSuit()) || !FindSideSingleton() || ChosenSuit == DummyLongSuit()) return Act::None;
    if (PlayedRankOf(ChosenSuit, 12) == 0 || f.PlayedByMe < 2 || ContractLevelChar() != '6' || PartnerLedRank(f, 1) != kAce) return Act::None;
    if (OwnLedRank(f, 1) != kQueen || MyLen(f) < 2 || LedPlayedRank(f, 3) != 0) return Act::None;
    CurSuit = f.LedSuit;
    if (CombinedSuitLen() >= 7 || !OppsDefeatWith(1, false)) return Act::None;
    return RankStillOut(kKing) ? Act::Top : Act::None;
}

Act JackFinesseAgainstLho(bool& D, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe > 3 || LedPlayedRank(f, 2) != 0 || OwnLedRank(f, 1) < kKing || PartnerLedRank(f, 1) < kKing) return Act::None;
    if (OwnLedRank(f, 2) != kJack || !RankStillOut(kQueen)) return Act::None;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    const bool lhoIn = OppFirstBidByLHO() || (first.By == 'D' && DoubledContract.By == BidLetter);
    if (!lhoIn || CombinedSuitLen() >= 7) return Act::None;
    return Card(D, f, 2);
}

constexpr Row kRows[] = {
    UnblockAceKingDoubleton,     TopWithSingletonInDummysSuit, SecondOfDummysTenCardSuit,
    RuffLowWithSolidTrumps,      MasterInSideLongSuit,         QueenThirdWhenDummyWins,
    KingQueenThird,              MasterBeforeTrumpsDrawn,      KingQueenOverShortDummy,
    CheapAtFourWhenSafe,         UnblockTouchingDummysLength,  TopWhenSuitIsNearlyOurs,
    TopToCashEstablishedSuit,    UnblockUnderDummysAce,        QueenOverJackLead,
    SecondOfTwoTopWinners,       TopOverOpeningLeadHonour,     TopBeforeCashingElsewhere,
    TopBeforeFreshLongSuit,      TopInRhosOpeningLeadSuit,     TopBeforeRuffInDummysVoid,
    TopJustOverHonourLead,       TopWhenTrumpsAndOneSuitLeft,  LowTopUnderDummysWinner,
    MasterWithDummysTopTwo,      MasterOfShortSideSuit,        DoubletonUnderDummysWinner,
    LowTopUnderDummysKing,       ShortTopHonoursOverLength,    TopBeforeRunningOtherSuit,
    FinesseWithDealtNine,        TopOfQueenJackDealt,          TopOfKingQueenDealt,
    SecondOverTenLead,           TopOfShortHonourInLongFit,    SecondInWeakSuitLate,
    ShedFromShortWeakSuit,       ShortHonourUnderDummysQueen,  QueenSecondOverLowLead,
    AceAfterTheirPreempt,        CheapestOverLhoShownOut,      DuckQueenDoubletonLate,
    TopUnderDummysHigherCard,    TopWithSideTopHonours,        LateMasterInLongSuit,
    MasterOfShortSuitWithTrumps, AceEarlyInNotrump,            MasterBeforeRuffingInDummysVoid,
    MasterWithTopHonours,        NineFromShortTrumps,          SlamQueenOverDummysAce,
    JackFinesseAgainstLho,
};

} // namespace

void DeclarerSecondTopCardRules(bool& Decided, TSecondFacts& f)
{
    RunSecondRules(kRows, Decided, f);
}

} // namespace kestrix
