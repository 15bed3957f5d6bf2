// The fourth hand when it has not yet chosen to win: the defenders' count
// and attitude play in the suit led, the declaring side's cashing and
// contract tests, the follow-suit chain that hands the card to the general
// following rules or ducks, and last the ruff, over-ruff and discard of a
// seat void in the suit led.
#include <initializer_list>

#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/fourth_hand/fourth_hand_discards.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace fourth_hand {

namespace {

i32 Len(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? HeldCount(seat, suit) : 0; }
i32 Own() { return Len(CurSeat, F.L); }
i32 Pard() { return Len(F.Partner, F.L); }
i32 d(i32 k) { return F.top(F.Dummy, F.L, k); }
bool Void() { return Own() == 0; }
bool PartnerVoid() { return Pard() == 0; }
bool NTOrTrumpsOut() { return NotrumpPlay() || F.TAA; }
bool WIsTrump() { return !NotrumpPlay() && IsSuit(F.T) && WinningCard.Suit == F.T; }
bool DummyWinning() { return WinningCard.Seat == F.Dummy; }
bool LedByDummy() { return CurrentTrick[1].Seat == F.Dummy; }
bool LIsLS() { return F.LS() > 0 && F.L == F.LS(); }
bool Accounted(i32 suit, i32 rank) { return RankAccountedForInSuit(suit, rank); }
bool HoldsTrump() { return IsSuit(F.T) && Len(CurSeat, F.T) > 0; }

// Cards are compared as cards: a card of L beats W only when W is of L too,
// and anything of L is below a ruff.
bool BeatsW(i32 rank) { return rank != 0 && WinningCard.Suit == F.L && rank > F.W(); }
bool BelowW(i32 rank) { return rank != 0 && !BeatsW(rank); }

// The rank partner played to this trick; 0 when partner has not played.
i32 PartnersCardNow()
{
    for (i32 k = 1; k <= 3; ++k)
        if (CurrentTrick[k].Seat == F.Partner && CurrentTrick[k].Rank != 0) return CurrentTrick[k].Rank;
    return 0;
}

void NoteDefencePlan(i32 suit)
{
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = suit;
    LeadPlan.DefMark = false;
}

void FollowGeneral(bool& Done) { FollowCardRules(Done); }

// ---- Signals, cashing and the contract tests ----

// Partner's J-10 on top behind the opponents' king: win with the ace.
void WinOverKingAbovePartnersJackTen(bool& Done)
{
    if (!Declaring() || F.W() != kKing || F.PartnerWinning() || F.c(1) != kAce || Own() > 2) return;
    if (F.p(1) != kJack || F.p(2) != kTen || Accounted(F.L, kQueen)) return;
    PlayLowestWinningCd(Done);
}

// A void defender throws the top card of the suit it plans to lead back,
// unless that card is the master.
void DiscardTopOfPlannedReturnSuit(bool& Done)
{
    const i32 s = OpeningLd.Suit;
    if (!Prefs.Advanced || !NotrumpPlay() || !Void() || F.N > 5 || !IsSuit(s)) return;
    if (LeadPlan.DefSeat != CurSeat || LeadPlan.DefSuit != s || LeadPlan.DefMark || F.top(CurSeat, s) < kTen) return;
    CurSuit = s;
    if (HasMasterCard()) {
        CurSuit = F.L;
        return;
    }
    CurCardIdx = 1;
    Done = true;
}

// Trick two: when the rule of eleven places the cards, plan to return the
// suit led.
void PlanReturnByRuleOfEleven(bool&)
{
    if (!Prefs.Advanced || !NotrumpPlay() || !F.Def || F.N != 1 || !RuleOfElevenPlacesCards()) return;
    NoteDefencePlan(LeadCard.Suit);
}

// The early tricks of a defence in the suit led while partner is beaten.
bool EarlyDefenceBelowWinner()
{
    return F.Def && (NotrumpPlay() || F.L != F.T || DealtCountOf(F.L) >= 3) && ContractLevel() < 6 && !LedByDummy() && F.N <= 5 &&
           PlayedCountChecked(F.L) < 4 && BelowW(F.c(1)) && !F.PartnerWinning();
}

// T-9 on top behind the dummy's ace with the king and queen still out: the
// ten shows the sequence.
void TenFromTenNineBehindDummysAce(bool& Done)
{
    if (!EarlyDefenceBelowWinner() || F.c(1) != kTen || F.c(2) != kNine || d(1) != kAce || d(2) >= kQueen) return;
    CurSuit = F.L;
    if (IsRankPlayed(kKing) || IsRankPlayed(kQueen)) return;
    CurCardIdx = 1;
    Done = true;
}

void CountSignalWhenBeaten(bool& Done)
{
    if (!EarlyDefenceBelowWinner() || F.c(1) >= kQueen || RankPlayedIn(F.L, kAce)) return;
    GiveCountSignal(Done);
}

// Partner has signalled high in the suit led: go on with the count.
void FollowPartnersHighSignal(bool& Done)
{
    if (!F.Def || ContractLevel() >= 6 || !(F.PartnerWinning() || !LowWinnerFoundF)) return;
    CurSuit = F.L;
    if (!PartnerSignalledHigh()) return;
    const i32 v = SignalValue();
    const auto& cards = SignalMemo.Cards[F.Partner - 1][F.L];
    const bool highLow = cards[2].Rank != 0 && cards[2].Rank < cards[1].Rank;
    i32 offset = -1;
    if (v == 0 && highLow) offset = 0;
    else if ((v > 1 && NTOrTrumpsOut()) || (v > 2 && !NotrumpPlay())) offset = 1;
    if (offset < 0) return;
    PlayLowInLedSuit(Done);
    CurSuit = F.L;
    NoteSignalValue(offset);
}

void DuckWhileSideIsTwoSuited(bool& Done)
{
    if (!Declaring() || !F.TAA || DummyTopCdPlayed || !CashWinnersForContract(false, 0)) return;
    if (F.PartnerWinning() || F.W() < kJack || F.c(2) != kTen) return;
    // Either of the two honours still out keeps the ten back.
    if (Accounted(F.L, kJack) && Accounted(F.L, kQueen)) return;
    CurSuit = F.L;
    if (!RhoOutOfSuit() || MakesContractWith(1) || OppsDefeatWith(1, false)) return;
    if (!HasTrumpsAndOneSideSuit(false) || !HasTrumpsAndOneSideSuit(true)) return;
    PlayLowInLedSuit(Done);
}

void WinWhenTheWinnersMakeTheContract(bool& Done)
{
    if (!NTOrTrumpsOut() || DummyTopCdPlayed || !CashWinnersForContract(false, 0)) return;
    CurSuit = F.L;
    if (!(F.Def || !F.PartnerWinning() || (!MasterInSuitPartnerHolds() && HasTwoTopWinners()))) return;
    CurSuit = F.L;
    PlayLowestWinningCd(Done);
}

// The dummy's long suit is all but counted out and partner signalled low:
// cash the master.
void CashMasterInDummysCountedSuit(bool& Done)
{
    if (ContractLevel() >= 6 || !LowWinnerFoundF || !F.Def || !NotrumpPlay() || !LIsLS() || DummyStartSuitLenOf(F.L) >= 7) return;
    CurSuit = F.L;
    if (!HasMasterCard() || DummyHasTwoSuitsOfWinners() || !PartnerSignalledLow()) return;
    if (PlayedCountChecked(F.L) + Own() + Len(F.Dummy, F.L) != 12 || OppOutOfCurSuit() || PartnerShowedOutOfCurSuit()) return;
    PlayTopCardDone(Done);
}

// ---- The chain on the trick's winner ----

void TrickWinnerChain(bool& Done)
{
    const bool holds = !Void();
    if (!NotrumpPlay() && F.L != F.T && WIsTrump() && !F.PartnerWinning() && holds) return PlayLowInLedSuit(Done);
    if (LowWinnerFoundF && holds && !(F.PartnerWinning() && NTOrTrumpsOut()) && MakesContractWith(1))
        return FollowGeneral(Done);
    if (LowWinnerFoundF && F.Def && !F.PartnerWinning() && !BeatsWinnerF && NTOrTrumpsOut() &&
        WinningCard.Suit == CurrentTrick[1].Suit) {
        CurSuit = F.L;
        if (HasMasterCard() && FindSuitCountedHandVoid() && BothOppsOutOfSuit()) return FollowGeneral(Done);
    }
    CurSuit = F.L;
}

// ---- The follow-suit chain ----

// A defender in notrump who could win the dummy's long suit, led early.
bool BehindDummysLongSuit()
{
    return F.Def && NotrumpPlay() && LowWinnerFoundF && PlayedCountChecked(F.L) < 4 && LIsLS();
}

bool DummyWinsWith(i32 atLeast) { return DummyWinning() && F.W() >= atLeast; }

bool DuckQueenUnderDummysLongSuit(bool& Done)
{
    if (!BehindDummysLongSuit() || F.c(1) != kQueen || d(2) <= kQueen || !DummyWinsWith(kJack) || Own() < 4) return false;
    if (DummyStartSuitLenOf(F.L) < 6 || FindDummyMasterSuit(F.L) == 0) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool DuckDoubletonUnderDummysQueen(bool& Done)
{
    if (!BehindDummysLongSuit() || F.c(1) >= d(1) || !DummyWinning() || F.W() != kQueen || !Prefs.Advanced) return false;
    if (Own() != 2 || d(2) < kJack || DummyStartSuitLenOf(F.L) < 7) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool DuckWhenDummyHasNoOtherMaster(bool& Done)
{
    if (!BehindDummysLongSuit() || ContractLevel() >= 6 || F.c(1) >= d(1) || !DummyWinsWith(kJack) || !Prefs.Advanced)
        return false;
    if (Own() < 3 || FindDummyMasterSuit(F.L) != 0) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool FollowUnderDummysLongSuit(bool& Done)
{
    if (!BehindDummysLongSuit() || F.c(1) >= d(1) || !DummyWinsWith(kJack) || !Prefs.Advanced || Own() < 2) return false;
    FollowGeneral(Done);
    return true;
}

// The ace over the dummy's long suit while the dummy has no other master.
bool AceOverDummysLongSuit()
{
    return BehindDummysLongSuit() && !F.PartnerWinning() && F.c(2) != kKing && F.c(1) == kAce && d(2) >= kTen &&
           Own() >= 3 && FindDummyMasterSuit(F.L) == 0;
}

bool OpponentsBidStraightToThreeNotrump()
{
    TCallRec second;
    OppSecondBid(second);
    return !OppUsedStayman() && LevelOf(second) == 3 && second.Strain == 't';
}

// After 1NT-3NT, the dummy's short major where the seat holds four to an
// honour: follow, and plan to switch to it.
bool FollowAndPlanDummysShortMajor(bool& Done)
{
    if (!Prefs.Advanced || F.N != 1 || ContractLevel() != 3 || !AceOverDummysLongSuit() || !OpponentsBidStraightToThreeNotrump())
        return false;
    const i32 s = DummyShortestSuit();
    if (s != kSpades && s != kHearts) return false;
    if (s == F.L || s == OpeningLd.Suit || Len(F.Dummy, s) > 2 || F.top(F.Dummy, s) >= kJack) return false;
    if (Len(CurSeat, s) != 4 || F.top(CurSeat, s) < kJack || F.top(CurSeat, s, 2) > kNine) return false;
    if (DummyQueenThirdSuit() == 0) return false;
    FollowGeneral(Done);
    NoteDefencePlan(s);
    return true;
}

bool DuckAceOverDummysLongSuit(bool& Done)
{
    if (!AceOverDummysLongSuit()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool FollowWithShortKing(bool& Done)
{
    if (!NotrumpPlay() || !F.TrickOne() || Own() > 2 || F.c(1) != kKing || F.c(2) > kNine || F.W() == kAce) return false;
    if (F.p(1) > kNine || Pard() < 2 || F.PartnerWinning()) return false;
    FollowGeneral(Done);
    return true;
}

bool FollowWithQueenThird(bool& Done)
{
    if (!NotrumpPlay() || !F.TrickOne() || Own() != 3 || F.c(1) != kQueen || F.c(2) > kNine || F.W() >= kQueen) return false;
    if (F.p(1) > kNine || Pard() < 2 || F.PartnerWinning()) return false;
    FollowGeneral(Done);
    return true;
}

// ---- Trick one in notrump with three cards headed by an honour ----

bool SubNotVoidPartnerBeaten(bool& Done)
{
    if (F.PartnerWinning() || F.W() < kTen || !BeatsW(F.c(2)) || F.c(2) == kKing || !PartnerVoid()) return false;
    FollowGeneral(Done);
    return true;
}

bool SubDuckKingAfterWeakTwo(bool& Done)
{
    if (F.PartnerWinning() || F.W() != kKing || F.c(2) != kQueen || !OppOpenedWeakTwo() || SideFirstBidStrongTwo() ||
        F.C() > 5)
        return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool SubFollowAceQueenOverKing(bool& Done)
{
    if (F.PartnerWinning() || F.W() != kKing || F.c(2) != kQueen || F.c(1) != kAce) return false;
    if (!(DealtCountOf(F.L) <= 2 || LedCardRank() <= kSix || F.C() >= 6)) return false;
    FollowGeneral(Done);
    return true;
}

void PlaySecondCard(bool& Done)
{
    CurSuit = F.L;
    CurCardIdx = 2;
    UpdateTrickWinner();
    Done = true;
}

bool SubWinWithSecond(bool& Done)
{
    if (F.PartnerWinning() || !BeatsW(F.c(2))) return false;
    PlaySecondCard(Done);
    return true;
}

bool SubFollowForLongFit(bool& Done)
{
    if (!Declaring() || F.PartnerWinning() || !FindLongFitSuitSixPlus()) return false;
    FollowGeneral(Done);
    return true;
}

bool SubFollowJackUnderPlayedQueen(bool& Done)
{
    if (PlayedRankOf(F.L, 2) != kQueen || F.c(2) != kJack || F.PartnerWinning()) return false;
    FollowGeneral(Done);
    return true;
}

// Partner's card reads as an encouraging one by the side's signals.
bool PartnerEncouragedHere()
{
    const i32 r = PartnersCardNow();
    const bool rev = IsConvOn("RevSignF");
    return (!rev && r != 0 && r <= kFive) || (rev && r >= kSix && r <= kJack);
}

bool SubJackFromAceJackOverKing(bool& Done)
{
    if (F.PartnerWinning() || F.W() != kKing || DealtCountOf(F.L) != 3 || DealtRankOf(F.L, 1) != kAce ||
        DealtRankOf(F.L, 2) != kJack || DealtRankOf(F.L, 3) >= kTen)
        return false;
    if (F.p(1) > kEight || Pard() < 2 || !PartnerEncouragedHere()) return false;
    PlaySecondCard(Done);
    return true;
}

bool MajorAgainstSideFirstBid()
{
    const WideChar s = F.FirstBid.Strain;
    return (s < 'h' && (F.L == kSpades || F.L == kHearts)) || (s == 'h' && F.L == kSpades) ||
           (s == 's' && F.L == kHearts);
}

bool SubFollowAfterTheirTakeoutDouble(bool& Done)
{
    if (F.c(2) >= kQueen || F.p(2) >= kQueen || F.PartnerWinning() || !BeatsW(F.c(1)) || F.C() != 5) return false;
    if (!OppMadeTakeoutDbl() || !HasOtherMarkedSuitOppsHoldKing() || !MajorAgainstSideFirstBid()) return false;
    FollowGeneral(Done);
    return true;
}

bool SubFollowWithShortHonour(bool& Done)
{
    if (F.c(2) >= kQueen || (F.c(1) != kQueen && F.c(1) != kKing) || F.p(2) >= kQueen || F.PartnerWinning()) return false;
    if (!BeatsW(F.c(1)) || F.C() != 5 || DealtCountOf(F.L) > 3 || LedCardRank() > kSix) return false;
    FollowGeneral(Done);
    return true;
}

bool SubFollowKingAfterLowLead(bool& Done)
{
    if (F.PartnerWinning() || F.W() < kJack || F.W() == kAce || F.c(1) != kKing || OpeningLd.Rank > kFive) return false;
    FollowGeneral(Done);
    return true;
}

bool SubFollowWithoutAce(bool& Done)
{
    if (F.PartnerWinning() || F.c(1) == kAce || F.W() < kJack || !BeatsW(F.c(1)) || F.c(2) > kTen) return false;
    if (NotrumpPlay() && F.TrickOne() && F.c(1) == kKing && Own() >= 3) return false;
    FollowGeneral(Done);
    return true;
}

bool SubFollowAceJackWithDoubletonNoted(bool& Done)
{
    if (F.c(1) != kAce || F.c(2) != kJack) return false;
    CurSuit = F.L;
    if (!NoteDoubletonUnderPartnerAce()) return false;
    FollowGeneral(Done);
    return true;
}

bool SubFollowKingJackOverQueen(bool& Done)
{
    if (!Declaring() || !PartnerVoid() || F.PartnerWinning() || F.c(1) != kKing || F.c(2) != kJack || Own() < 3 ||
        F.W() != kQueen)
        return false;
    FollowGeneral(Done);
    return true;
}

bool SubDuckUnlessJackTen(bool& Done)
{
    if ((F.c(2) == kJack && F.c(3) == kTen) || ContractLevel() >= 7) return false;
    const bool duck = F.p(1) >= kJack || F.c(1) < kQueen || F.c(1) == kAce || F.c(2) >= kQueen ||
                      DealtCountOf(F.L) >= 4 || !BeatsW(F.c(1)) || OppFirstBidSuit() != F.L || F.PartnerWinning();
    if (duck) PlayLowInLedSuit(Done);
    return true;
}

bool ThreeToAnHonourAtTrickOne()
{
    return Prefs.Advanced && NotrumpPlay() && FourthSuitBidder == 'b' && F.TrickOne() && TrickMargin > 0 && Own() == 3 &&
           F.c(1) >= kKing && F.c(2) != kKing && F.p(1) <= kTen;
}

void ThreeToAnHonourChain(bool& Done)
{
    using Step = bool (*)(bool&);
    for (Step step : {SubNotVoidPartnerBeaten, SubDuckKingAfterWeakTwo, SubFollowAceQueenOverKing, SubWinWithSecond,
                      SubFollowForLongFit, SubFollowJackUnderPlayedQueen, SubJackFromAceJackOverKing,
                      SubFollowAfterTheirTakeoutDouble, SubFollowWithShortHonour, SubFollowKingAfterLowLead,
                      SubFollowWithoutAce, SubFollowAceJackWithDoubletonNoted, SubFollowKingJackOverQueen,
                      SubDuckUnlessJackTen}) {
        CurSuit = F.L;
        if (step(Done)) return;
    }
}

// Trick three: the seat returned partner's low opening lead and partner
// played low under it; the dummy's last card of that suit is not master.
bool FollowAfterReturningPartnersLead(bool& Done)
{
    const i32 s = OpeningLd.Suit;
    if (!F.Def || F.N != 2 || !NotrumpPlay() || !IsSuit(s) || F.L == s) return false;
    CurSuit = F.L;
    if (!HasMasterCard()) return false;
    if (OpeningLd.Seat != F.Partner || OpeningLd.Rank > kFive || PlayedCountChecked(s) < 8) return false;
    const auto& second = AllTricks.Tricks[2];
    if (second[1].Seat != CurSeat || second[1].Suit != s) return false;
    i32 partners = 0;
    for (i32 k = 1; k <= 4; ++k)
        if (second[k].Seat == F.Partner) partners = second[k].Rank;
    if (partners == 0 || partners >= OpeningLd.Rank) return false;
    if (Len(CurSeat, s) == 0 || Len(F.Dummy, s) != 1 || DummyTopIsMasterInSuit(s)) return false;
    FollowGeneral(Done);
    return true;
}

// The dummy has run three or more of its long suit and has no master left
// in the suit led: duck and keep the master.
bool DuckKeepingMasterAgainstDummysSuit(bool& Done)
{
    const i32 ls = F.LS();
    if (!F.Def || F.N > 5 || !NotrumpPlay() || ls <= 0 || ls == F.L) return false;
    CurSuit = F.L;
    if (!HasMasterCard() || F.top(F.Dummy, ls, 2) < kJack || d(1) < kJack || DummyHasMasterCard()) return false;
    const i32 start = DummyStartSuitLenOf(ls);
    if (start < 3 || Len(F.Dummy, ls) > start - 3) return false;
    PlayLowInLedSuit(Done);
    return true;
}

void FollowSuitChain(bool& Done)
{
    using Step = bool (*)(bool&);
    for (Step step : {DuckQueenUnderDummysLongSuit, DuckDoubletonUnderDummysQueen, DuckWhenDummyHasNoOtherMaster,
                      FollowUnderDummysLongSuit, FollowAndPlanDummysShortMajor, DuckAceOverDummysLongSuit,
                      FollowWithShortKing, FollowWithQueenThird}) {
        CurSuit = F.L;
        if (step(Done)) return;
    }
    CurSuit = F.L;
    if (ThreeToAnHonourAtTrickOne()) return ThreeToAnHonourChain(Done);
    if (FollowAfterReturningPartnersLead(Done)) return;
    CurSuit = F.L;
    DuckKeepingMasterAgainstDummysSuit(Done);
}

// ---- Ruffing and discarding ----

// A rule of this group fired: the procedure ends, decided or not.
using VoidRule = bool (*)(bool&);

bool WinWithAceFromAceJackTen(bool& Done)
{
    if (!Prefs.Advanced || !Declaring() || !NotrumpPlay() || !F.TrickOne() || F.PartnerWinning() || F.W() != kKing) return false;
    if (F.c(1) != kAce || F.c(2) != kJack || F.c(3) != kTen || Accounted(F.L, kQueen)) return false;
    CurSuit = F.L;
    CurCardIdx = 1;
    Done = true;
    SetWinningCard();
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = F.L;
    LeadPlan.DeclMark = true;
    return true;
}

bool VoidWhileOpponentWins() { return Void() && !F.PartnerWinning(); }

bool DiscardFromShortSuitOfLongFit(bool& Done)
{
    TCallRec first;
    OppFirstBid(first);
    if (!Prefs.Advanced || LevelOf(first) < 3 || !Declaring() || !VoidWhileOpponentWins() || F.N >= 2 ||
        F.W() < kJack)
        return false;
    CurSuit = F.L;
    if (!IsTrumpSideLongSuit() || !FindShortSuitInLongFit()) return false;
    const i32 s = ChosenSuit;
    if (Len(F.Partner, s) == 0 && Len(F.Partner, F.T) > 0) return false;
    if (OppsDefeatWith(1, false)) return false;
    CurSuit = s;
    CurCardIdx = Len(CurSeat, s);
    Done = CurCardIdx > 0;
    return true;
}

bool TrumpsOutSuitVoid() { return !Prefs.Basic && !NotrumpPlay() && VoidWhileOpponentWins() && F.TAA; }

bool LeaveARuffedTrickAlone(bool&) { return TrumpsOutSuitVoid() && WIsTrump() && HoldsTrump(); }

// The dealt long suit run down to its queen: throw its low card, unless the
// side still has the top of it or another suit to cash.
bool DiscardFromLongestSuit(bool& Done)
{
    if (!TrumpsOutSuitVoid() || !Declaring() || WIsTrump() || Len(CurSeat, F.T) != 1) return false;
    const i32 m = LongestSuit();
    if (m <= 0 || m == F.T || LongestSuitLen() < 6 || PlayedCountChecked(m) != 4) return false;
    if (F.top(CurSeat, m, 2) != kQueen || Len(F.Partner, m) > 1) return false;
    if (SideDealtTopHonours(m, true) || FindSuitToCash(m) != 0) return false;
    CurSuit = m;
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

bool DiscardSingletonBesideLongTrumps(bool& Done)
{
    if (!TrumpsOutSuitVoid() || SideTrumpLen < 10 || WIsTrump() || Len(CurSeat, F.T) < 2) return false;
    if (!FindVoidSideSuit() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (HasMasterIn(s) || Len(F.Partner, s) == 0 || PartnerTopIsWinner(true) || OppsDefeatWith(2, false)) return false;
    if (!ChooseLowestCd()) return false;
    CurSuit = s;
    CurCardIdx = ChosenCardIdx;
    Done = true;
    return true;
}

bool RuffWithLowestTrump(bool& Done)
{
    if (!TrumpsOutSuitVoid() || WIsTrump() || !HoldsTrump()) return false;
    CurSuit = F.T;
    if (ChooseLowestInCurSuit() != 0) {
        Done = true;
        SetWinningCard();
    }
    return true;
}

bool AceOfChosenSuitOurs()
{
    return IsSuit(ChosenSuit) && Accounted(ChosenSuit, kAce);
}

bool DiscardBesideSolidSideSuits(bool& Done)
{
    if (!Prefs.Advanced || !IsGameReached() || !Declaring() || NotrumpPlay() || !Void() || F.N >= 5 || SideTrumpLen > 7) return false;
    if (WIsTrump() || ShortWeakSuit == 0 || F.top(CurSeat, F.T, 3) == kQueen) return false;
    CurSuit = F.L;
    if (!OtherTwoSuitsSolidLong() || !ChooseDiscard() || !AceOfChosenSuitOurs()) return false;
    PlayChosenCard(Done);
    return true;
}

bool OverRuffToSaveTheContract(bool& Done)
{
    if (!Declaring() || NotrumpPlay() || !Void() || F.L == F.T || F.PartnerWinning() || !WIsTrump()) return false;
    CurSuit = F.L;
    if (!(OppsDefeatWith(1, false) || (OppsDefeatWith(2, false) && OppsHoldTopTrump()))) return false;
    if (!LowestTrumpBeatingWinner()) return false;
    CurSuit = F.T;
    Done = true;
    SetWinningCard();
    return true;
}

bool WinAceThirdAfterPartnersHighSignal(bool& Done)
{
    if (!Prefs.Advanced || !NotrumpPlay() || !F.Def || PlayedCountChecked(F.L) < 4 || !LIsLS() || DummyStartSuitLenOf(F.L) != 4) return false;
    if (F.c(1) != kAce || DealtCountOf(F.L) != 3) return false;
    CurSuit = F.L;
    if (!PartnerSignalledHigh()) return false;
    PlayLowestWinningCd(Done);
    return true;
}

bool DiscardInGameWithShortTrumps(bool& Done)
{
    if (ContractLevel() >= 6 || !IsGameReached() || !Declaring() || NotrumpPlay() || !Void() || F.N >= 5) return false;
    if (PlayedCountChecked(WinningCard.Suit) >= 8 || SideTrumpLen > 7 || ShortWeakSuit != OpeningLd.Suit) return false;
    CurSuit = F.L;
    if (OtherTwoSuitsSolidLong() || !ChooseDiscard() || !AceOfChosenSuitOurs()) return false;
    if (HasVoid() || TrumpSplitTest()) return false;
    if (!IsBlankCallLetter(MichaelsBidder) && IsBlankCallLetter(SideOvercaller())) return false;
    if (OppsDefeatWith(1, false)) return false;
    PlayChosenCard(Done);
    return true;
}

void RuffAndDiscardRules(bool& Done)
{
    for (VoidRule rule : {WinWithAceFromAceJackTen, DiscardFromShortSuitOfLongFit, LeaveARuffedTrickAlone,
                          DiscardFromLongestSuit, DiscardSingletonBesideLongTrumps, RuffWithLowestTrump,
                          DiscardBesideSolidSideSuits, OverRuffToSaveTheContract, WinAceThirdAfterPartnersHighSignal, DiscardInGameWithShortTrumps}) {
        CurSuit = F.L;
        if (rule(Done)) return;
    }
    CurSuit = F.L;
}

} // namespace

void FollowLowRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(F.L)) return;
    using Rule = void (*)(bool&);
    for (Rule rule : {WinOverKingAbovePartnersJackTen, DiscardTopOfPlannedReturnSuit, PlanReturnByRuleOfEleven,
                      TenFromTenNineBehindDummysAce, CountSignalWhenBeaten, FollowPartnersHighSignal,
                      DuckWhileSideIsTwoSuited, WinWhenTheWinnersMakeTheContract, CashMasterInDummysCountedSuit,
                      TrickWinnerChain, FollowSuitChain, RuffAndDiscardRules}) {
        if (Done) return;
        rule(Done);
    }
}

} // namespace fourth_hand

} // namespace kestrix
