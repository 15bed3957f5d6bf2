// The dummy second to play, the middle rules of its first stage, mostly
// for its first card of the deal: whether to take the opening lead with
// the ace, to win with a high honour while the declarer's top card is a
// winner already, to unblock the top of a short holding so the declarer's
// long suit runs, and the plans that go with those plays.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/second_hand/long_fit_plans.h"
#include "play/second_hand/notrump_plans.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/second_rule_table.h"

namespace kestrix {

namespace {

using F = TDummySecondFacts;

using Act = SecondAct;

// The dummy's (D) and the declarer's (P) cards of the suit led.
using Led = DummySecondLedCards;

bool NotPartnersWinner() { return !PartnerTopIsWinner(false); }

Act SlamKingJackForShortFitWinner(bool& Dc, F& f)
{
    const Led l{f};
    if (TrickMargin < 1 || ContractLevelChar() != '6' || f.PlayedByMe != 0 || !SuitContract || SideTrumpLen != 9) return Act::None;
    if (SideDealtTopHonours(f.Trump, true) || !IsTrumpSideLongSuit() || !NotPartnersWinner()) return Act::None;
    if (l.D(2) != kKing || l.D(3) != kJack || RankAccountedFor(kQueen) || l.PLen() > 1) return Act::None;
    if (!FindShortFitTopWinnerSuit()) return Act::None;
    return PlayLedCard(Dc, f, 3);
}

Act AceAfterNotrumpOpeningToGame(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || SolidTrumps || SideTrumpLen < 9 || HoldsAtLeast(CurSeat, f.Trump, 3))
        return Act::None;
    const i32 cash = FindSuitToCash(f.LedSuit);
    if ((IsSuit(cash) && cash != f.Trump) || !NotPartnersWinner()) return Act::None;
    if (l.D(1) != kAce || l.D(2) > kJack || l.DLen() < 4 || l.PLen() > 1) return Act::None;
    return f.OppBid.Strain == 't' && OppFirstBidByRHO() && IsGameReached() ? Act::Cheapest : Act::None;
}

Act AceInPreemptorsSuitAfterOvercall(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || f.LedSuit == f.Trump || ContractLevelChar() != '5' || f.OppBid.Level != '4')
        return Act::None;
    if (!OppsFirstBidThreePlus() || SideTrumpHonourCount() != 5 || !NotPartnersWinner() || l.D(1) != kAce)
        return Act::None;
    if (f.LedSuit != OppFirstBidSuit() || l.PLen() != 1 || CombinedSuitLen() < 5 || SideOvercaller() == ' ')
        return Act::None;
    return Act::Cheapest;
}

Act AceWithSolidTrumpsAndLongSuit(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Advanced == 0 || f.PlayedByMe != 0 || ContractLevelChar() > '5' || !SuitContract || !SolidTrumps) return Act::None;
    if (!NotPartnersWinner() || l.D(1) != kAce || l.PLen() > 1 || l.DLen() > 2) return Act::None;
    const i32 ls = DummyLongSuit();
    if (ls == 0 || ls == f.Trump || !HoldsAtLeast(CurSeat, ls, 6) || SideDealtTopHonours(ls, true)) return Act::None;
    return HoldsAtLeast(f.Partner, ls, 2) && FactsPartnerRank(f, ls, 1) <= kTen ? Act::Cheapest : Act::None;
}

Act SlamAceOverKingDeclarerVoid(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || ContractLevelChar() != '6' || !SuitContract || f.LedSuit == f.Trump) return Act::None;
    if (l.D(1) != kAce || l.D(2) == 0 || l.D(2) > kJack || LedCardRank() != kKing || l.PLen() != 0) return Act::None;
    if (SideTrumpLen < 10 || SideTrumpHonourCount() != 5 || !HoldsExactly(CurSeat, f.Trump, 3)) return Act::None;
    return OwnRank(f.Trump, 3) >= kTen ? Act::Cheapest : Act::None;
}

Act AceInPreemptorsSuit(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || !NotPartnersWinner() || l.D(1) != kAce || l.PLen() > 1) return Act::None;
    if (!OppsFirstBidThreePlus() || f.OppBid.Level < '3' || f.OppBid.Level > '7' || OppFirstBidSuit() != f.LedSuit)
        return Act::None;
    if (CombinedSuitLen() < 6) return Act::None;
    const bool doubledForLead = LeadDirDbl && f.SideBid.Level == '1' && SlamContract() &&
                                (DoubledContract.By == BidLetter || DoubledContract.By == PartnerLetter()) &&
                                DoubledContract.Level >= '5' && DoubledContract.Level <= '7';
    return doubledForLead ? Act::None : Act::Cheapest;
}

Act AceAfterOpponentsPreempt(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Advanced == 0 || f.PlayedByMe != 0 || !SuitContract || f.TrumpsCounted || !NotPartnersWinner())
        return Act::None;
    if (l.D(1) != kAce || l.PLen() > 1) return Act::None;
    if (PreemptBidder == ' ' || PreemptBidder == BidLetter || PreemptBidder == PartnerLetter()) return Act::None;
    return f.OppBid.Level == '5' || (f.OppBid.Level == '4' && IsOppVul()) ? Act::Cheapest : Act::None;
}

Act AceDoubletonWithSharedKingSuit(bool&, F& f)
{
    const Led l{f};
    if (TrickMargin < 1 || ContractLevelChar() > '5' || f.PlayedByMe != 0 || Prefs.Advanced == 0 || !SuitContract) return Act::None;
    if (!NotPartnersWinner() || l.D(1) != kAce || l.DLen() != 2 || l.D(2) > kQueen || l.PLen() > 1) return Act::None;
    if (!FindSharedSuitNoMaster()) return Act::None;
    const i32 c = ChosenSuit;
    if (FactsPartnerRank(f, c, 1) != kKing || FactsPartnerRank(f, c, 2) > kNine || !HoldsAtLeast(f.Partner, c, 3) || !HoldsAtLeast(CurSeat, c, 3))
        return Act::None;
    return SideTrumpLen == 11 && SideTrumpHonourCount() == 5 ? Act::Cheapest : Act::None;
}

Act SlamAceWithKQxPlan(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || !SolidTrumps || l.D(1) != kAce || l.PLen() != 0 || ContractLevelChar() != '6')
        return Act::None;
    if (SideTrumpLen < 10 || DummyLongSuit() != f.Trump || f.LedSuit == f.Trump || LedCardRank() < kQueen || HasTwoTopWinners())
        return Act::None;
    if (LongFitSuit != f.Trump || f.TrumpsCounted || !FindKQxSuit()) return Act::None;
    const i32 c = ChosenSuit;
    if (c == f.LedSuit || !HoldsExactly(f.Partner, c, 2) || FactsPartnerRank(f, c, 1) != kAce) return Act::None;
    return f.LedSuit == ShortWeakSuit && !HoldsAtLeast(CurSeat, c, 4) ? Act::Cheapest : Act::None;
}

Act TakeTheLeadWithTheAce(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || !NotPartnersWinner() || l.D(1) != kAce || l.PLen() > 1) return Act::None;
    const bool afterOwnOvercall = Prefs.Advanced != 0 && ContractLevelChar() == '6' && SideTrumpLen >= 10 &&
                                  f.OppBid.Level == '1' && OppFirstBidByLHO() && OppFirstBidSuit() == f.LedSuit &&
                                  f.LedSuit == DummyLongSuit() && f.LedSuit != f.Trump && LedCardRank() >= kQueen &&
                                  SideOvercaller() == PartnerLetter() && !HasTwoTopWinners();
    return afterOwnOvercall ? Act::None : Act::Top;
}

Act TopForPartnersAQx(bool&, F& f)
{
    if (Prefs.Advanced == 0 || !(NotrumpPlay() || f.TrumpsCounted) || TransferDoneF || SideUsedStayman()) return Act::None;
    if (f.OppBid.By != ' ' || f.LedSuit == f.HonourBidSuit || !FindPartnerAQxSuit()) return Act::None;
    CurSuit = f.LedSuit;
    return !OppsDefeatWith(1, false) && HasMasterCard() ? Act::Top : Act::None;
}

Act KingDoubletonOppositeAceCheap(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || l.P(1) != kAce || l.D(1) != kKing || l.DLen() != 2 || l.PLen() != 2) return Act::None;
    if (IsSuit(FindSuitToCash(f.LedSuit)) || !FindShortSuitPartnerAKQLong()) return Act::None;
    return Act::Cheapest;
}

Act KingDoubletonOppositeAceTop(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || l.P(1) != kAce || l.D(1) != kKing || l.DLen() != 2 || l.PLen() != 2)
        return Act::None;
    return Act::Top;
}

Act TopWithPartnersKQLongSuit(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !SuitContract || !PartnerTopIsWinner(false) || l.D(1) < kKing || SideTrumpLen < 8)
        return Act::None;
    if (l.PLen() < 2 || !HoldsAtLeast(CurSeat, f.Trump, 3) || OwnRank(f.Trump, 2) > kNine) return Act::None;
    if (!SideDealtTopHonours(f.Trump, true)) return Act::None;
    CurSuit = f.LedSuit;
    return PlanPartnerKQLongSuit() ? Act::Top : Act::None;
}

Act SlamTopOfShortHonour(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || ContractLevelChar() != '6' || LedCardRank() > kKing || !SuitContract || !PartnerTopIsWinner(false))
        return Act::None;
    if (l.D(1) < kKing || l.D(2) > kTen || l.DLen() > 2 || SolidTrumps || SideTrumpLen < 9) return Act::None;
    return CountAces() == 0 && CountKings() <= 1 ? Act::Top : Act::None;
}

Act SecondForLongFitMissingAceJack(bool& Dc, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !NotrumpPlay() || l.D(2) < kJack || l.P(2) < kJack || !FindLongFitMissingAceJack())
        return Act::None;
    return PlayLedCard(Dc, f, 2);
}

Act CheapToReachDummysLongSuit(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !PartnerTopIsWinner(false) || l.D(1) < kKing || l.DLen() < 2 || l.P(2) < kQueen)
        return Act::None;
    if (!PartnerMatchesLength()) return Act::None;
    const i32 ls = DummyLongSuit();
    if (ls == 0 || ls == f.Trump || !HoldsAtLeast(CurSeat, ls, 5) || OwnRank(ls, 4) < kTen) return Act::None;
    if (FactsPartnerRank(f, ls, 1) < kTen || HoldsAtLeast(f.Partner, ls, 2)) return Act::None;
    if (FindSuitToCash(ls) != f.LedSuit || HasEntrySuitOutside(false)) return Act::None;
    return Act::Cheapest;
}

Act UnblockShortHonour(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !PartnerTopIsWinner(false) || l.D(1) < kKing || l.D(2) > kTen || l.P(2) < kQueen)
        return Act::None;
    CurSuit = f.LedSuit;
    return PartnerMatchesLength() ? Act::Top : Act::None;
}

Act TopWithKxxPlan(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || ContractLevelChar() > '5' || !PartnerTopIsWinner(false) || l.D(1) < kKing) return Act::None;
    CurSuit = f.LedSuit;
    return PlanKxxOppositeJx() ? Act::Top : Act::None;
}

Act TopWithLongSuitPlan(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !NotrumpPlay() || !PartnerTopIsWinner(false) || l.D(1) < kKing || l.PLen() < 2) return Act::None;
    CurSuit = f.LedSuit;
    return PlanLongSuitNoOutsideEntry() ? Act::Top : Act::None;
}

Act TopWithFinessePlan(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !NotrumpPlay() || !PartnerTopIsWinner(false) || l.D(1) < kKing || l.PLen() < 2) return Act::None;
    CurSuit = f.LedSuit;
    return PlanFinesseSuitNoPartnerEntry() ? Act::Top : Act::None;
}

Act SecondWithPartnersAKQSuit(bool& Dc, F& f)
{
    const Led l{f};
    if (!NotrumpPlay() || f.PlayedByMe != 0 || !PartnerTopIsWinner(false) || l.D(1) < kKing || l.PLen() < 2) return Act::None;
    if (l.P(2) >= l.D(2) || l.D(3) == 0 || l.D(3) >= l.P(2) || CombinedSuitLen() != 6) return Act::None;
    CurSuit = f.LedSuit;
    if (!PlanSingletonToPartnerAKQ()) return Act::None;
    return PlayLedCard(Dc, f, 2);
}

Act TopWithAKNineFinesse(bool&, F& f)
{
    const Led l{f};
    if (!LowWinnerFoundF || f.PlayedByMe != 0 || !NotrumpPlay() || !PartnerTopIsWinner(false) || l.D(1) < kKing ||
        l.PLen() < 2)
        return Act::None;
    if (!FindSharedSuitLackingMaster(false) || HasMasterInOtherSideSuit(false, false)) return Act::None;
    CurSuit = f.LedSuit;
    return PlanLeadTowardPartnerAKx() ? Act::Top : Act::None;
}

// The dummy's K-Q (or A-Q) over the declarer's king: a ruffing plan, the
// queen played.
Act QueenWithRuffPlan(bool& Dc, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || l.D(1) < kKing || l.D(2) != kQueen || l.P(1) < kKing || l.PLen() < 2) return Act::None;
    if (!SuitContract || HoldsAtLeast(CurSeat, f.Trump, 2) || OwnRank(f.Trump, 1) >= FactsPartnerRank(f, f.Trump, 1)) return Act::None;
    if (HasMasterInOtherSideSuit(true, false) || !HasMasterInOtherSideSuit(false, false)) return Act::None;
    PlanSuits[0] = f.Trump;
    PlanActiveF = true;
    RuffPlanF = true;
    CurSuit = f.LedSuit;
    const TCardRec before = WinningCard;
    PlayTopCardDone(Dc);
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclSuit = f.LedSuit;
    CurCardIdx = 2;
    // The queen is the card played: the trick's record names it rather
    // than the top card, so the later seats see the trick as it stands.
    WinningCard = before;
    UpdateTrickWinner();
    return Act::Done;
}

Act TopOverHighLeadShort(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || LedCardRank() < kTen || l.D(1) == kAce || l.D(1) <= LedCardRank() || l.DLen() > 2 || l.P(1) > kTen)
        return Act::None;
    if (SuitContract && l.PLen() < 3) return Act::None;
    return Act::Top;
}

Act CheapUnderPartnersShortWinner(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !PartnerTopIsWinner(false) || l.PLen() > 1) return Act::None;
    return Act::Cheapest;
}

Act AceTenDoubleton(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || !NotrumpPlay() || LedCardRank() > kSix || l.D(1) != kAce || (l.D(2) != kNine && l.D(2) != kTen)) return Act::None;
    if (l.DLen() != 2 || (l.P(1) != kNine && l.P(1) != kTen)) return Act::None;
    CurSuit = f.LedSuit;
    return SideSuitLen() == 6 ? Act::Top : Act::None;
}

Act LowestForNotedSuit(bool& Dc, F& f)
{
    if (Prefs.Basic != 0 || SuitSeatNote.Suit != f.LedSuit || SuitSeatNote.Seat != CurSeat) return Act::None;
    CurSuit = f.LedSuit;
    if (PlayedCount(false) + SideSuitLen() > 12 || ChooseLowestInCurSuit() == 0) return Act::None;
    UpdateTrickWinner();
    Dc = true;
    return Act::Done;
}

Act CheapOverSequenceWithCashingSuit(bool&, F& f)
{
    const Led l{f};
    if (f.PlayedByMe != 0 || l.P(1) != kAce || l.P(2) == 0 || l.P(2) > kNine || !TopSequenceUnderKingOut())
        return Act::None;
    const i32 x = FindSuitToCash(f.LedSuit);
    if (!IsSuit(x) || IsSuit(FindSuitToCash(x))) return Act::None;
    CurSuit = f.LedSuit;
    const bool slamShortFit = TrickMargin == 0 && SuitContract && SlamContract() && SideTrumpLen >= 9 && !SolidTrumps &&
                              CombinedSuitLen() == 6 && l.PLen() <= 3 && l.DLen() <= 3;
    return slamShortFit ? Act::None : Act::Cheapest;
}

Act FollowOverSequence(bool&, F& f)
{
    const Led l{f};
    if (!(NotrumpPlay() || f.TrumpsCounted || f.PlayedByMe == 0)) return Act::None;
    if (l.P(1) != kAce || l.P(2) == 0 || l.P(2) > kNine) return Act::None;
    CurSuit = f.LedSuit;
    return TopSequenceUnderKingOut() ? Act::Follow : Act::None;
}

Act FollowAceHonourDoubleton(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Advanced == 0 || !NotrumpPlay() || f.PlayedByMe != 0 || LedCardRank() > kTen || l.D(1) != kAce || l.D(2) < kJack)
        return Act::None;
    return l.DLen() == 2 && l.PLen() == 4 ? Act::Follow : Act::None;
}

Act FollowKingJackOverQueen(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Advanced == 0 || !NotrumpPlay() || f.PlayedByMe != 0 || l.D(2) != kKing || l.D(3) != kJack || LedCardRank() != kQueen)
        return Act::None;
    return Act::Follow;
}

bool ShortNotrumpWithTricks(const F& f)
{
    return ContractLevelChar() <= '5' && NotrumpPlay() && f.PlayedByMe == 0 && TrickMargin >= 1;
}

Act FollowKingQueenThird(bool&, F& f)
{
    const Led l{f};
    if (!ShortNotrumpWithTricks(f) || l.DLen() != 3 || l.D(1) != kKing || l.D(2) != kQueen) return Act::None;
    if (l.P(1) > kTen || l.PLen() < 2) return Act::None;
    CurSuit = f.LedSuit;
    return CombinedSuitLen() <= 5 ? Act::Follow : Act::None;
}

Act CheapHonourThird(bool&, F& f)
{
    const Led l{f};
    if (!ShortNotrumpWithTricks(f) || l.DLen() != 3 || l.D(1) < kKing || l.D(3) == kTen) return Act::None;
    return l.P(1) <= kTen && l.PLen() >= 2 ? Act::Cheapest : Act::None;
}

bool KingOverDeclarersQueenLonger(const F& f)
{
    const Led l{f};
    CurSuit = f.LedSuit;
    return l.D(2) == kKing && l.P(1) == kQueen && BidSeatCurSuitLen() < CountedSuitLen(true);
}

Act FollowWithAKDoubletonPlan(bool&, F& f)
{
    if (Prefs.Advanced == 0 || !(NotrumpPlay() || f.TrumpsCounted) || !KingOverDeclarersQueenLonger(f)) return Act::None;
    if (!FindAKDoubletonOppositeJack()) return Act::None;
    return Act::Follow;
}

Act FollowKingOverQueenNotrump(bool&, F& f)
{
    return NotrumpPlay() && KingOverDeclarersQueenLonger(f) ? Act::Follow : Act::None;
}

Act CheapKingOverQueen(bool&, F& f) { return KingOverDeclarersQueenLonger(f) ? Act::Cheapest : Act::None; }

Act SlamAceDeclarerVoid(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Advanced == 0 || !SuitContract || f.LedSuit == f.Trump || f.PlayedByMe > 4 || TrickMargin < 1)
        return Act::None;
    if (l.PLen() != 0 || l.D(1) != kAce || l.D(2) == kKing || CombinedSuitLen() > 4 || !SlamContract()) return Act::None;
    if (!HoldsAtLeast(f.Partner, f.Trump, 6) || (SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == f.LedSuit))
        return Act::None;
    return Act::Cheapest;
}

Act CheapOverDeclarersJack(bool&, F& f)
{
    const Led l{f};
    if (l.P(1) != kJack || l.D(3) != kQueen || l.DLen() < 4) return Act::None;
    CurSuit = f.LedSuit;
    return PartnerShorterInSuit() ? Act::Cheapest : Act::None;
}

Act CheapUnderDeclarersMaster(bool&, F& f)
{
    const Led l{f};
    if (Prefs.Basic != 0 || !SuitContract || LedCardRank() == kAce || TrickMargin < 1 || l.PLen() > 1) return Act::None;
    CurSuit = f.LedSuit;
    if (!PartnerShorterInSuit() || !HasMasterCard() || !(SlamContract() || OppsDefeatWith(1, false))) return Act::None;
    if (!PartnerTopIsWinner(false) || f.LedSuit == f.Trump || l.P(1) <= LedCardRank()) return Act::None;
    // Partner holding trumps and one suit with the suit led all but gone.
    if (PartnerTrumpsAndOneSuit(ChosenSuit) && PlayedCount(false) + SideSuitLen() == 12) return Act::None;
    return Act::Cheapest;
}

using Rule = SecondRule<F>;
constexpr Rule kRules[] = {
    SlamKingJackForShortFitWinner, AceAfterNotrumpOpeningToGame, AceInPreemptorsSuitAfterOvercall,
    AceWithSolidTrumpsAndLongSuit, SlamAceOverKingDeclarerVoid, AceInPreemptorsSuit,
    AceAfterOpponentsPreempt,      AceDoubletonWithSharedKingSuit, SlamAceWithKQxPlan,
    TakeTheLeadWithTheAce,         TopForPartnersAQx,          KingDoubletonOppositeAceCheap,
    KingDoubletonOppositeAceTop,   TopWithPartnersKQLongSuit,  SlamTopOfShortHonour,
    SecondForLongFitMissingAceJack, CheapToReachDummysLongSuit, UnblockShortHonour,
    TopWithKxxPlan,                TopWithLongSuitPlan,        TopWithFinessePlan,
    SecondWithPartnersAKQSuit,     TopWithAKNineFinesse,       QueenWithRuffPlan,
    TopOverHighLeadShort,          CheapUnderPartnersShortWinner, AceTenDoubleton,
    LowestForNotedSuit,            CheapOverSequenceWithCashingSuit, FollowOverSequence,
    FollowAceHonourDoubleton,      FollowKingJackOverQueen,    FollowKingQueenThird,
    CheapHonourThird,              FollowWithAKDoubletonPlan,  FollowKingOverQueenNotrump,
    CheapKingOverQueen,            SlamAceDeclarerVoid,        CheapOverDeclarersJack,
    CheapUnderDeclarersMaster,
};

} // namespace

bool DummySecondAceRules(bool& Decided, TDummySecondFacts& f)
{
    return RunSecondRules(kRules, Decided, f);
}

} // namespace kestrix
