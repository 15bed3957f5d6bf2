// The dummy's second-hand card: the rules for its aces and master cards
// early in the play, and for a card that beats the card led.
#include "play/second_hand/dummy_second.h"

#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace dummy_second {

Facts F;

i32 Facts::d(i32 k) const { return d(S, k); }
i32 Facts::d(i32 suit, i32 k) const { return IsSuit(suit) ? RankOf(CurSeat, suit, k) : 0; }
i32 Facts::p(i32 k) const { return p(S, k); }
i32 Facts::p(i32 suit, i32 k) const { return IsSuit(suit) && IsSeat(Decl) ? RankOf(Decl, suit, k) : 0; }
i32 Facts::b2() const { return DealtRankOf(S, 2); }
i32 Facts::b(i32 suit, i32 k) const { return DealtRankOf(suit, k); }
i32 Facts::l(i32 k) const { return PlayedRankOf(S, k); }
bool Facts::NoRuff() const { return NotrumpPlay() || TAA || !BothOppsOutOfSuit(); }
bool Facts::NotDummysBidSuit() const { return Bidder != BidLetter || S != BidSuit; }

void Top(bool& Done) { PlayTopCardDone(Done); }
void Low(bool& Done) { PlayLowInLedSuit(Done); }
void Follow(bool& Done) { FollowCardRules(Done); }

void Second(bool& Done)
{
    CurCardIdx = 2;
    SetWinningCard();
    Done = true;
}

// The second card goes while the trick's winner record keeps the top card.
void SecondTopRecorded(bool& Done)
{
    PlayTopCardDone(Done);
    CurCardIdx = 2;
}

void NoteSuitForDummy()
{
    SuitSeatNote.Suit = F.S;
    SuitSeatNote.Seat = CurSeat;
}

bool PTW() { return PartnerTopIsWinner(false); }
bool Adjacent() { return F.d(1) == F.p(1) - 1 || F.d(1) == F.p(1) + 1; }
bool TrumpsLed() { return F.T != 0 && F.S == F.T; }
i32 Csl() { return CombinedSuitLen(); }
bool LevelBelow(char c) { return ContractLevelLetter() < c; }

namespace {

// ---- Aces and master cards early in the play ----

bool AfterPartnersSignalToSwitch()
{
    const TCallRec& fb = F.FirstBid;
    if (!Prefs.Advanced || !(fb.Level == '1' || (fb.Level == '2' && fb.Strain == 'c')) || NotrumpPlay()) return false;
    if (F.d(1) != kAce || F.N != 1 || PTW() || IsCurSuitSideLong() || F.TAA || BothOppsOutOfSuit()) return false;
    if (LeadCard.Suit == CurrentTrick[1].Suit) return false;
    const bool rev = IsEnemyConvOn("RevSignF");
    const i32 signal = LastTrick[3].Rank;
    if (!((rev && signal >= kSix) || (!rev && signal < kSix))) return false;
    return LastTrick[1].Rank >= kJack;
}

bool AceWithLoneHighTrump()
{
    return F.d(1) == kAce && F.N < 5 && !PTW() && !IsCurSuitSideLong() && OppsHoldTopTrump() && IsTrumpSideLongSuit() &&
           IsSuit(F.T) && HoldsExactly(CurSeat, F.T, 1) && F.d(F.T, 1) >= kJack && F.NotDummysBidSuit() && !F.TAA &&
           !TrumpsLed();
}

bool AceUnderElevenSevenLed()
{
    if (Prefs.Basic || F.d(1) != kAce || !LevelBelow('4') || F.W() >= kNine || !NotrumpPlay() || F.N != 0) return false;
    if (CurrentTrick[1].Rank != kSeven || PTW()) return false;
    const i32 w = F.W(), b2 = F.b2(), p1 = F.p(1);
    if (!((w < b2 && p1 < w && !HasThreeTopWinners()) || (p1 > w && b2 < w))) return false;
    return Csl() == 6;
}

bool DuckAceOfNotrumpSuit()
{
    if (F.d(1) != kAce || !NotrumpPlay() || F.N >= 5 || OneMoreTrickDefeats() || PTW() || IsCurSuitSideLong() || !F.NotDummysBidSuit())
        return false;
    return F.N != 0 || (ContractLevelLetter() != '7' && ContractLevelLetter() != '6') || (ContractLevelLetter() == '6' && !FindSharedSuitNoMaster());
}

bool DuckAgainstHighPreempt()
{
    TCallRec opp;
    OppFirstBid(opp);
    return !NotrumpPlay() && F.p(1) < kTen && F.d(2) < kTen && HasMasterCard() && F.l(4) != 0 && !F.TAA && OppFirstBidByRHO() &&
           F.FirstBid.Level == '1' && opp.Level >= '3' && opp.Level <= '7' && F.NotDummysBidSuit();
}

bool DuckAceOverDeclarersQueen()
{
    return F.d(1) == kAce && LevelBelow('6') && F.l(4) == 0 && (NotrumpPlay() || F.TAA || TrumpsLed()) && IsCurSuitSideLong() &&
           !RankAccountedFor(kKing) && F.p(1) == kQueen && F.W() < F.d(1) && FindPartnerEntry(false) && Csl() < 10;
}

bool DuckWhilePlannedSuitRuffs()
{
    const i32 plan = PlanSuits[0];
    return TrumpsLed() && HoldsTopTrump(false) && PTW() && F.p(F.T, 2) != 0 && F.d(F.T, 2) != 0 && plan > 0 &&
           HoldsAtLeast(CurSeat, plan, 1) && !HoldsAtLeast(F.Decl, plan, 1);
}

bool DuckAceSmallLed()
{
    return F.N == 0 && !TrumpsLed() && F.d(1) == kAce && F.p(1) > kTen &&
           (F.W() > kSix || (OppFirstBidByLHO() && OppFirstBidSuit() == F.S)) && F.W() < kTen && F.d(2) > kTen &&
           !RankAccountedFor(kKing) && Csl() < 7;
}

bool DuckLowSuitForLongTrumps()
{
    return F.N == 0 && F.FirstBid.By == BidLetter && !TrumpsLed() && F.LS() == F.S && F.d(1) == kAce &&
           F.Bidder == BidLetter && F.S != F.BidSuit && !BothOppsOutOfSuit() && F.d(2) < kTen && F.p(1) < kTen &&
           Csl() == 8 && SideFirstBidSuit() == F.S && SideTrumpLen == 10 && SolidTrumps;
}

bool DuckTrumpForLongSuitEntry()
{
    const i32 s = F.LS();
    return F.N > 0 && HasMasterCard() && TrumpsLed() && s > 0 && s != F.T && F.p(s, 2) == 0 && F.p(s, 1) > kJack &&
           SideDealtTopHonours(s, false) && !HasEntrySuitOutside(false) && AreRanksEquivalentIn(F.d(s, 1), F.p(s, 1), s);
}

// Solid trumps and a long side suit: duck and plan the ruff of the
// dummy's void suit.
bool DuckAndPlanRuff()
{
    if (!(F.N > 0 && F.N < 5) || !HasMasterCard() || F.Bidder != '0' || NotrumpPlay() || F.TAA || BothOppsOutOfSuit()) return false;
    if (!TrumpsLed() || F.W() >= F.d(1) || !SolidTrumps || F.p(1) <= kJack || !LevelBelow('6') || SideTrumpLen != 7)
        return false;
    const i32 s = LongestSideLongSuit(true);
    if (s == 0 || F.p(s, 1) <= kTen || F.p(s, 2) >= kTen || PlayedRankOf(s, 1) != 0) return false;
    if (!FindVoidSideSuit() || F.p(ChosenSuit, 2) == 0 || PartnerTopIsWinner(true)) return false;
    LeadPlan.DeclSeat = F.Decl;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = 1;
    return true;
}

bool KingPlayedByDefenders()
{
    const TCardRec& top = PlayedCards[F.S][1];
    return top.Rank == kKing && top.Seat != CurSeat && top.Seat != F.Decl;
}

bool DuckTrumpAceEightFit()
{
    return F.N > 0 && F.Bidder != BidLetter && F.S != F.BidSuit && TrumpsLed() && !F.TAA && F.d(1) == kAce &&
           PlayedCountOf(F.T) < 4 && F.p(3) == kEight && F.W() < F.p(1) && TrickMargin == 0 && SideTrumpLen == 8 &&
           LevelBelow('4') && F.l(1) == kKing && KingPlayedByDefenders() && !RankAccountedFor(kJack) &&
           SideTrumpHonourCount() == 3;
}

bool JackUnderAceOverTen()
{
    return F.N > 0 && F.N < 5 && !NotrumpPlay() && F.p(1) < F.W() && !BothOppsOutOfSuit() && F.W() == kTen && F.d(2) > F.W() &&
           TrickMargin > 0 && !TrumpsLed() && Csl() < 7 && F.l(2) == 0 && LevelBelow('6') && F.d(1) == kAce &&
           F.d(2) == kJack && !RankAccountedFor(kKing) && !RankAccountedFor(kQueen);
}

bool MasterFollowsByRule()
{
    if (F.N == 0 || (FollowUpLead.Suit == F.S && FollowUpLead.Seat == CurSeat) || !HasMasterCard()) return false;
    if (!F.NotDummysBidSuit() || !F.NoRuff() || F.W() >= F.d(1)) return false;
    const i32 d1 = F.d(1), d2 = F.d(2), p1 = F.p(1);
    const bool a = F.p(2) == 0 && p1 > F.W() && p1 == d1 - 2 && IsRankAt(false, 2, d1 - 1);
    const bool b = TrickMargin > 0 && Csl() < 5 && F.l(2) == 0 && LevelBelow('6') && d2 == d1 - 2 &&
                   !RankAccountedFor(d1 - 1);
    const bool c = TrickMargin > 0 && !TrumpsLed() && Csl() < 7 && F.l(2) == 0 && LevelBelow('6') && d1 == kAce &&
                   d2 == kJack && !RankAccountedFor(kKing) && !RankAccountedFor(kQueen);
    return !a && !b && !c;
}

bool EarlyRules(bool& Done)
{
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), p2 = F.p(2), w = F.W();
    if (d1 == kAce && F.N < 5 && !PTW() && !IsCurSuitSideLong() && p2 == 0 && !NotrumpPlay() && (F.TAA || !BothOppsOutOfSuit()))
        return Follow(Done), true;
    if (AfterPartnersSignalToSwitch()) return Follow(Done), true;
    if ((d1 == kAce || p1 == kAce) && F.N == 0 && SideSuitLen() >= 11) return Follow(Done), true;
    if (AceWithLoneHighTrump()) return Follow(Done), true;
    if (NotrumpPlay() && d1 == kAce && F.N == 0 && p1 > kTen && d2 > kTen && Csl() == 6 && !RankAccountedFor(kKing))
        return Top(Done), true;
    if (F.FirstBid.Level == '1' && F.FirstBid.Strain == 't' && NotrumpPlay() && d1 == kAce && F.N == 0 && d2 > kTen &&
        p1 > kTen && d3 != 0 && F.p(3) == 0 && !RankAccountedFor(kKing)) {
        Second(Done);
        NoteSuitForDummy();
        return true;
    }
    if (AceUnderElevenSevenLed()) return Top(Done), true;
    if (d1 == kAce && NotrumpPlay() && w < kTen && F.N == 0 && !OneMoreTrickDefeats() && !PTW() && !IsCurSuitSideLong() &&
        F.NotDummysBidSuit() && F.LS() == F.S && p2 == 0 && d2 >= kTen && d2 <= kQueen)
        return SecondTopRecorded(Done), true;
    if (DuckAceOfNotrumpSuit()) return Low(Done), true;
    if (HasMasterCard() && p2 == 0 && (p1 == d1 - 1 || p1 == d1 + 1) && F.NotDummysBidSuit() && F.NoRuff() && w < d1)
        return Low(Done), true;
    if (DuckAgainstHighPreempt() || DuckAceOverDeclarersQueen()) return Low(Done), true;
    if (F.S == F.LS() && HasMasterCard() && p2 == 0 && F.NoRuff() && w < d1 && PTW() && !NoWinnersOutsideLedSuit(true))
        return Low(Done), true;
    if (HasMasterCard() && d2 != 0 && p2 == 0 && PTW() && F.NoRuff() && w < d1) return Low(Done), true;
    if (DuckWhilePlannedSuitRuffs() || DuckAceSmallLed()) return Low(Done), true;
    if (F.l(1) < kJack && F.l(4) == 0 && (p1 == kQueen || (p1 == kJack && d2 == kQueen)) && HasMasterCard() &&
        F.Bidder != BidLetter && F.NoRuff() && w < d1 && OppFirstBidByRHO())
        return Low(Done), true;
    if (DuckLowSuitForLongTrumps()) {
        Low(Done);
        NoteSuitForDummy();
        return true;
    }
    if (F.N == 0 && HasMasterCard() && F.NotDummysBidSuit() && F.NoRuff() && w > kSix && w < kQueen && F.p(3) > kNine &&
        !SideDealtTopHonours(F.S, false))
        return Low(Done), true;
    if (HasMasterCard() && F.NotDummysBidSuit() && F.NoRuff() && w < d1 && F.p(3) == 0 && p2 != 0 &&
        AreRanksEquivalent(d1, p2) && PartnerShorterInSuit())
        return Low(Done), true;
    if (F.N > 0 && HasMasterCard() && F.NotDummysBidSuit() && !NotrumpPlay() && !TrumpsLed() && !F.TAA && p1 == 0 &&
        HoldsTopTrump(true) && LhoOutOfSuit() && !LhoOutOfTrumps() && HasEntrySuitOutside(false))
        return Low(Done), true;
    if (DuckTrumpForLongSuitEntry()) return Low(Done), true;
    if (F.N > 0 && HasMasterCard() && F.NotDummysBidSuit() && F.NoRuff() && w < p1 && LhoOutOfSuit() &&
        FindSuitToCash(F.S) == 0)
        return Low(Done), true;
    if (DuckAndPlanRuff() || DuckTrumpAceEightFit()) return Low(Done), true;
    if (JackUnderAceOverTen()) return Second(Done), true;
    if (MasterFollowsByRule()) return Follow(Done), true;
    return false;
}

// ---- The dummy holds a card that beats the card led ----

void PlanSuitAfterSecondCard()
{
    if (NotrumpPlay() || F.TAA || F.p(F.T, 2) == 0 || !OppsHoldTopTrump() || !RhoOutOfTrumps() || !OppsHoldTrumpCount(2)) return;
    const i32 lho = LetterToSeat(LhoLetter());
    if (!IsSeat(lho) || RankOf(lho, F.T, 2) >= F.p(F.T, 1)) return;
    PlanSuits[0] = F.S;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = F.S;
    LeadPlan.DeclMark = 1;
    PlanActiveF = true;
}

bool SecondCardUnderOutstandingHonour()
{
    const i32 d1 = F.d(1), d2 = F.d(2), p1 = F.p(1);
    return F.N > 4 && p1 < d1 && d2 > kSeven && d1 > kTen && F.W() < d2 && p1 != 0 && F.p(2) == 0 && F.l(8) == 0 &&
           F.l(4) != 0 && F.l(2) > kTen && !OppOutOfCurSuit() && !HasMasterCard() && Csl() == 7 &&
           !RankAccountedFor(d1 - 1);
}

bool DummyMasterInOneOf(i32 s)
{
    return HasMasterIn(s) && AreRanksEquivalentIn(F.d(s, 1), F.d(s, 2), s) && F.p(s, 1) != 0;
}

bool DuckWithTwoSuitsOfMasters()
{
    i32 a = 0, b = 0;
    if (F.N <= 5 || F.p(2) != 0 || F.p(1) == 0 || F.p(1) >= F.d(1) || F.d(2) != kQueen || !F.TAA || F.d(3) == 0) return false;
    if (Csl() <= 6 || HasMasterCard() || OneMoreTrickDefeats() || !FindTwoSuitsHeld(a, b) || !OtherTwoSuitsOut(a, b)) return false;
    return DummyMasterInOneOf(a) || DummyMasterInOneOf(b);
}

bool TopOverDeclarersSingleton()
{
    if (F.N <= 4 || F.p(1) == 0 || F.p(1) >= F.d(1) || F.p(2) != 0) return false;
    const bool queenKept = F.TAA && F.d(1) == kQueen && F.d(3) != 0 && F.l(3) == 0 && Csl() > 6 && OppFirstBidByLHO() &&
                           !HasMasterCard();
    return !queenKept;
}

bool DuckTowardLongSuitEntry()
{
    const i32 s = F.LS(), nt = LongSuitNT;
    return F.N == 0 && F.W() == kQueen && F.d(3) == 0 && F.d(2) != 0 && NotrumpPlay() && F.d(1) > kQueen && F.p(1) > kQueen &&
           F.p(3) != 0 && s == 0 && Csl() < 7 && IsSuit(nt) && F.d(nt, 4) > kEight && !RankAccountedForInSuit(nt, kAce);
}

bool DuckForCashingRoute()
{
    const i32 s = F.LS();
    if (F.N != 0 || F.W() <= kTen || F.d(3) != 0 || !Adjacent() || !NotrumpPlay() || F.d(1) <= kJack || F.p(1) <= kJack) return false;
    if (s <= 0 || s == F.S || F.d(s, 6) <= kSix || F.p(s, 2) != 0 || !PartnerHoldsMasterIn(F.S)) return false;
    const i32 cash = FindSuitToCash(F.S);
    return cash > 0 && FindSuitToCash(cash) == F.S;
}

bool DuckKeepingLongSuitAce()
{
    const i32 s = F.LS();
    return F.N == 0 && F.d(3) == 0 && Adjacent() && NotrumpPlay() && s > 0 && F.d(s, 6) != 0 && F.p(s, 2) != 0 &&
           !RankAccountedForInSuit(s, kAce) && F.d(s, 4) == kTen && FindSuitToCash(F.S) == 0;
}

bool WinCheaplyOverBigCard()
{
    if (F.N != 0 || F.W() <= kTen || F.d(3) != 0 || !Adjacent()) return false;
    const i32 s = F.LS();
    const bool keep = NotrumpPlay() && F.d(1) > kJack && F.p(1) > kJack && s > 0 && s != F.S && F.d(s, 6) > kSeven &&
                      F.p(s, 2) == 0 && F.p(s, 1) > kSeven && !RankAccountedFor(kAce);
    return !keep;
}

bool WinJackOverQueenLead()
{
    return !Prefs.Basic && F.N == 1 && F.W() == kJack && WinningCard.Seat != F.Decl && LeadCard.Rank == kQueen &&
           LeadCard.Seat != F.Decl && !RankAccountedFor(kAce) && F.p(1) == kTen && F.p(2) != 0 && F.b2() != 0 && Csl() < 7;
}

bool DuckSecondTrickBigCard()
{
    return !Prefs.Basic && F.N == 1 && F.W() > kNine && WinningCard.Seat != F.Decl && LeadCard.Rank > kNine &&
           LeadCard.Seat != F.Decl && F.d(1) != kAce;
}

bool TopForDeclarersLongSuit()
{
    const i32 s = CountedLongestSuitForSeat();
    if (!NotrumpPlay() || F.N >= 3 || s <= 0 || !HoldsAtLeast(F.Decl, s, 5) || F.p(s, 2) <= kTen) return false;
    return HasMasterIn(s) && PartnerLacksMasterOutside(F.S, false) && F.d(3) == 0 && !HasMasterCard() &&
           (AreRanksEquivalent(F.d(1), F.p(1)) || AreRanksEquivalent(F.p(1), F.d(1)));
}

bool TopUnblockingForLongSuit(bool& Done)
{
    const i32 s = F.LS();
    if (!(NotrumpPlay() || F.TAA) || F.d(3) != 0 || F.d(1) <= kTen || !PTW() || !AreRanksEquivalent(F.p(1), F.d(1))) return false;
    if (s <= 0 || s == F.S || !HasMasterIn(s) || F.p(s, 1) != 0 || FindSuitToCash(F.S) != s ||
        FindSuitToCashExcept2(s, F.S) != 0)
        return false;
    Top(Done);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclMark = 0;
    return true;
}

bool FollowWithEqualHonours()
{
    if (F.d(3) != 0 || F.l(2) != 0 || F.d(1) <= kTen || HasMasterCard()) return false;
    if (!(AreRanksEquivalent(F.d(1), F.p(1)) || AreRanksEquivalent(F.p(1), F.d(1)))) return false;
    const i32 s = F.LS();
    const bool longSuit = s > 0 && s != F.S && F.N == 0 && NotrumpPlay();
    const bool a = longSuit && F.p(s, 3) == 0 && F.p(s, 2) > kJack && F.d(s, 1) > kJack && F.d(s, 6) != 0 &&
                   F.p(1) == kAce;
    const bool b = longSuit && F.d(1) > kQueen && F.p(1) > kQueen && F.p(2) > kNine && F.p(2) > F.W() &&
                   FindSuitToCash(F.S) > 0;
    return !a && !b;
}

bool WinnerRules(bool& Done)
{
    if (!LowWinnerFoundF) return false;
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), p2 = F.p(2), w = F.W();
    if (p1 != 0 && p1 + 1 == d1 && p2 == 0) return Low(Done), true;
    if (SecondCardUnderOutstandingHonour()) {
        Second(Done);
        PlanSuitAfterSecondCard();
        return true;
    }
    if (NotrumpPlay() && F.N > 4 && HasMasterCard() && p1 > kNine && !RankAccountedFor(kQueen) && OpeningLd.Suit == F.S &&
        OpeningLd.Rank == kKing && p2 == 0 && !MakesContractWith(1))
        return Low(Done), true;
    if (DuckWithTwoSuitsOfMasters()) return Low(Done), true;
    if (TopOverDeclarersSingleton()) return Top(Done), true;
    if (F.N == 0 && w > kTen && p2 == 0 && d3 == 0 && Adjacent()) return Low(Done), true;
    if (DuckTowardLongSuitEntry() || DuckForCashingRoute() || DuckKeepingLongSuitAce()) return Low(Done), true;
    if (WinCheaplyOverBigCard() || WinJackOverQueenLead()) return PlayLowestWinningCd(Done), true;
    if (DuckSecondTrickBigCard()) return Low(Done), true;
    if ((F.N > 0 || d2 == kKing) && d1 != 0 && w > kTen && p1 < w) return PlayLowestWinningCd(Done), true;
    if (NotrumpPlay() && F.N == 0 && p1 != kAce && d1 != kAce && d2 > kSeven && p1 > kJack && d1 > kJack && F.p(3) > kSeven &&
        d3 == 0 && F.l(1) != kAce)
        return Low(Done), true;
    if (p1 != kAce && d1 == kKing && d2 == kJack && !RankAccountedFor(kQueen) && d3 == 0 && !OppFirstBidByRHO() &&
        OppsPointsShown() - LhoPointsShown() > 8)
        return Low(Done), true;
    const bool kingThird = p1 != kAce && d1 == kKing && d3 == 0;
    if (NotrumpPlay() && F.N == 0 && CurrentTrick[1].Rank < kSix && kingThird && Csl() == 6 && p1 > kTen) return Low(Done), true;
    const bool kingOverJack = NotrumpPlay() && F.N == 0 && kingThird && d2 < kJack && p1 == kJack && Csl() == 5;
    if (kingOverJack && LevelBelow('4') && FindSuitToCash(F.S) == 0 && FindFinesseTowardPartner(true))
        return Follow(Done), true;
    if (kingOverJack) return Low(Done), true;
    if (TopForDeclarersLongSuit()) return Top(Done), true;
    if (TopUnblockingForLongSuit(Done)) return true;
    if (p2 == 0 && d2 != 0 && (d1 < p1 || AreRanksEquivalent(d1, p1))) return Low(Done), true;
    if (FollowWithEqualHonours()) return Follow(Done), true;
    if (!NotrumpPlay() && !F.TAA && !TrumpsLed() && d3 == 0 && F.l(9) != 0 && p1 == 0 && d1 > kTen && F.p(F.T, 1) != 0 &&
        CanEstablishSuit() && FindSuitToCash(F.S) > 0)
        return Low(Done), true;
    if (kingThird) return Follow(Done), true;
    return false;
}

// ---- The last of the early rules ----

bool ClosingEarlyRules(bool& Done)
{
    const i32 d1 = F.d(1), d2 = F.d(2), d3 = F.d(3), p1 = F.p(1), p2 = F.p(2), w = F.W();
    if (TrickMargin > 0 && LowWinnerFoundF && F.N == 0 && NotrumpPlay() && w < d3 && d1 == kKing && d2 == kJack && d3 == kTen) {
        Done = true;
        if (p2 == 0 && p1 != 0 && AreRanksEquivalent(p1, d3)) {
            Low(Done);
        } else {
            CurCardIdx = 3;
            SetWinningCard();
        }
        return true;
    }
    const bool trumpsKeepRuff = F.d(F.T, 2) != 0 && (F.T != F.LS() || !SolidTrumps || F.d(F.T, 6) == 0);
    if (LevelBelow('6') && F.N < 3 && d1 == kAce && p1 != 0 && p1 < kTen && d3 == 0 && Csl() == 5 &&
        (NotrumpPlay() || F.N != 0 || trumpsKeepRuff))
        return Low(Done), true;
    if (d1 == kAce && p1 != 0 && p1 < CurrentTrick[1].Rank && d3 == 0 && p2 != 0) return Top(Done), true;
    if (ContractLevelLetter() > '5' && OneMoreTrickDefeats() && LowWinnerFoundF && !BeatsWinnerF && NotrumpPlay()) return Top(Done), true;
    if (!NotrumpPlay() && F.N < 3 && TrickMargin == 0 && d1 == kAce && p2 == 0) return Follow(Done), true;
    if (NotrumpPlay() && F.N == 0 && d2 != 0 && d3 == 0 && (d1 == kQueen || d1 == kKing) && p1 > kJack && F.p(3) != 0 &&
        F.p(4) == 0 && w < d1 && OppFirstBidByLHO())
        return Follow(Done), true;
    if (!NotrumpPlay() && !TrumpsLed() && d1 == 0 && p1 == 0 && F.p(F.T, 1) == 0 && F.d(F.T, 1) != 0) {
        // Both hands void and the declarer out of trumps: the dummy ruffs low.
        CurSuit = F.T;
        if (ChooseLowestInCurSuit() != 0) Done = true;
        SetWinningCard();
        return true;
    }
    if (F.N < 5 && !NotrumpPlay() && F.p(F.T, 1) != 0 && d1 == kKing && d2 == kQueen && F.l(1) != kAce && w < d1 && p1 == 0 &&
        SideTrumpLen > 8 && SolidTrumps && OppFirstBidByLHO())
        return Low(Done), true;
    const i32 played = PlayedCountOf(F.S);
    if (Prefs.Advanced && !NotrumpPlay() && d1 == 0 && (played < 8 || (played < 10 && Csl() < 6)) && PTW() && w < p1 &&
        ChooseDiscard())
        return PlayChosenCard(Done), true;
    return false;
}

} // namespace

} // namespace dummy_second

void CompleteSecondCdRules(bool& Done)
{
    using namespace dummy_second;
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    F = Facts{};
    F.N = CardsPlayedByCurSeat();
    F.Decl = PartnerSeat();
    F.TAA = TrumpsAllAccounted();
    F.T = DealState.TrumpSuit;
    TCallRec bid;
    FindSideBidSuitWithHonour(bid);
    F.Bidder = bid.By;
    F.BidSuit = LetterToSuit(bid.Strain);
    SideFirstBid(F.FirstBid);
    CountPartnerSuits();
    BidSeat = SavedSeat;
    F.S = CurSuit;

    if (EarlyRules(Done) || WinnerRules(Done) || ClosingEarlyRules(Done)) return;
    CompleteSecondCdLaterRules(Done);
}

} // namespace kestrix
