// The first rules of every following card, at any position: plans the
// lead rules left for the declaring side, discards of a seat void in the
// suit led, notrump holdings against an opponent who bid over partner, and
// the defender's trump lead.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/side_counts.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"

namespace kestrix {

namespace {

using Facts = TFollowFacts;

i32 His(const Facts& f, i32 suit, i32 k) { return RankOf(f.Partner, suit, k); }
bool VoidIn(i32 seat, i32 suit) { return !HoldsAtLeast(seat, suit, 1); }
bool Declaring(const Facts& f) { return !f.IsDefender; }

// Cards of a suit played plus those CurSeat and partner hold.
i32 SuitCount(i32 suit)
{
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return PlayedCount(false) + SideSuitLen();
}

// An opponent's trump wins above CurSeat's top trump.
bool OppTrumpAboveMine(const Facts& f)
{
    return SuitContract && WinningCard.Suit == f.Trump && WinningCard.Seat != f.Partner &&
           WinningCard.Seat != CurSeat && WinningCard.Rank > OwnRank(f.Trump, 1);
}

// Partner's top card of CurSuit beats the card winning the trick.
bool PartnerTopBeatsWinner(const Facts& f)
{
    return WinningCard.Suit == CurSuit && His(f, CurSuit, 1) > WinningCard.Rank;
}

void LowSlot(bool& D, i32 suit)
{
    CurSuit = suit;
    CurCardIdx = BidSeatCurSuitLen();
    D = true;
}

void Lowest(bool& D, i32 suit)
{
    CurSuit = suit;
    if (ChooseLowestInCurSuit() != 0) D = true;
}

// The noted plan suit: its top card.
bool PlayNotedPlanSuit(bool& D, Facts& f)
{
    const i32 s = SeatSuitMemo.Suit;
    if (!Declaring(f) || !(VoidIn(CurSeat, f.LedSuit) || f.LedSuit == s)) return false;
    if (SeatSuitMemo.Seat != CurSeat || s < 1 || SuitSeatNote.Suit != s || SuitSeatNote.Seat != CurSeat) return false;
    if (VoidIn(CurSeat, s)) return false;
    CurSuit = s;
    CurCardIdx = 1;
    D = true;
    UpdateTrickWinner();
    return true;
}

// A defender dealt three or more low trumps ruffs or over-ruffs by the
// fourth-hand trump rules once trumps are led.
bool DefenderLowTrumps(bool& D, Facts& f)
{
    const i32 t = f.Trump;
    if (!f.IsDefender || !SuitContract || f.LedSuit != t || f.PlayedByMe < 1) return false;
    const i32 top = OwnRank(t, 1);
    if (!(TrickPos < 4 || (TrickPos == 4 && WinningCard.Rank > top))) return false;
    if (DealtRankOf(t, 3) == 0 || DealtRankOf(t, 1) > kTen || top == 0) return false;
    if (LeadCard.Suit != OpeningLd.Suit && FirstPlays[CurSeat][t][1].Rank == 0) return false;
    const i32 dummyTop = RankOf(DummySeat(), t, 1);
    const bool twoOrFewer = !HoldsAtLeast(CurSeat, t, 3);
    if (TrickPos == 2 && twoOrFewer && dummyTop < top && !HasMasterCard() && !DummyLedThisTrick()) return false;
    if (DummyTrumpDuel()) return false;
    if (!TopIsSecondBest() && top >= kTen && twoOrFewer) return false;
    if (TrickPos == 2 && top > WinningCard.Rank && top > dummyTop) return false;
    FourthHandRuffRules(D);
    return true;
}

bool TenFitQueenOutDiscard(bool& D, Facts& f)
{
    if (!Declaring(f) || !VoidIn(CurSeat, f.LedSuit) || !FindTenFitQueenOutSuit()) return false;
    Lowest(D, ChosenSuit);
    return true;
}

bool NineFitPlanCheapWin(bool& D, Facts& f)
{
    if (!Declaring(f) || OwnRank(f.LedSuit, 2) < kQueen || SuitContract || !PlanLeadF || f.CombinedLen != 9)
        return false;
    if (!(!HasMasterCard() || WinningCard.Rank < kTen || TrickPos < 3 ||
          (WinningCard.Seat == f.Partner && PartnerWinsTrick()) || DealtRankOf(f.LedSuit, 5) < kNine))
        return false;
    PlayLowInLedSuit(D);
    PlanLeadF = false;
    return true;
}

bool MasterOverPartnersVoid(bool& D, Facts& f)
{
    if (!Declaring(f) || !VoidIn(f.Partner, f.LedSuit) || WinningCard.Seat != f.Partner ||
        WinningCard.Rank < kQueen || !HoldsAtLeast(CurSeat, f.LedSuit, 3))
        return false;
    if (!(!SuitContract || f.TrumpsCounted || f.LedSuit != f.Trump) || !HasMasterCard() || !RhoOutOfSuit()) return false;
    if (f.CombinedLen != 9 || RankAccountedFor(kJack) || SuitCount(f.LedSuit) != 11) return false;
    if (!FindMasterSuitToPlan() || OppsDefeatWith(1, false)) return false;
    PlayLowInLedSuit(D);
    return true;
}

// Notrump: the opponents' queen wins after the ace or king went, the left-
// hand opponent having bid over partner's notrump; the queen taken cheaply
// unless partner's shorter holding already takes the rest.
bool PartnerShortTakesRest(const Facts& f)
{
    return PartnerShorterInSuit() && SuitCount(f.LedSuit) >= 12 && HasMasterCard();
}

bool NotrumpOvercallShape(const Facts& f)
{
    const TCallRec& b = f.OppBid;
    if (b.Level >= '3' && b.Level <= '7') return true;
    if (b.Level == '2' && IsEnemyConvOn("LandyF") && b.Strain != 'c') return true;
    const bool natural = IsEnemyConvOn("NaturalF") || IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF") ||
                         IsEnemyConvOn("AstroF");
    return natural && (b.Strain == 'h' || b.Strain == 's' || b.Strain == 't');
}

bool QueenWinsOverOurTop(const Facts& f)
{
    return !SuitContract && OwnRank(f.LedSuit, 1) >= kKing && WinningCard.Seat != f.Partner && OppFirstBidByLHO();
}

bool QueenAfterHigherPlayed(const Facts& f)
{
    return WinningCard.Rank == kQueen && PlayedRankOf(f.LedSuit, 2) == kQueen && f.CombinedLen >= 8;
}

bool OvercallQueenNatural(bool& D, Facts& f)
{
    if (!Declaring(f) || !QueenWinsOverOurTop(f)) return false;
    if (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF") || !NotrumpOvercallShape(f)) return false;
    if (!QueenAfterHigherPlayed(f)) return false;
    if (!(TrickPos != 4 || !LowWinnerFoundF || OwnRank(f.LedSuit, 1) <= WinningCard.Rank ||
          PlayedRankOf(f.LedSuit, 3) < kJack))
        return false;
    if (PartnerShortTakesRest(f)) return false;  // passes on
    PlayLowInLedSuit(D);
    return true;
}

bool OvercallQueenConventional(bool& D, Facts& f)
{
    if (!Declaring(f) || !QueenWinsOverOurTop(f)) return false;
    const bool artificial = (IsEnemyConvOn("D_O_N_TF") || IsEnemyConvOn("BrozelF")) && f.OppBid.Strain == ' ';
    const bool overOurSuit = IsSuit(SideFirstBidSuit()) && f.OppBid.Level >= '2' && f.OppBid.Level <= '7';
    if (!(artificial || overOurSuit) || !QueenAfterHigherPlayed(f)) return false;
    if (PartnerShortTakesRest(f)) return false;
    if (TrickPos < 3 || !HasMasterCard()) {
        PlayLowInLedSuit(D);
        return true;
    }
    // Partner's tens and better would set up the suit anyway: pass on.
    const i32 n = CountSideNinesUp(f.LedSuit);
    const i32 k = n == 3 ? 3 : n == 4 ? 2 : n == 5 ? 1 : 0;
    if (k != 0 && PlayedRankOf(f.LedSuit, k) >= kTen) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool AltPlanDiscard(bool& D, Facts& f)
{
    const TAltPlanRec a = AltPlanSeatSuit;
    if (!Declaring(f) || !VoidIn(CurSeat, f.LedSuit) || !(!SuitContract || f.TrumpsCounted)) return false;
    if (!(a.Seat == CurSeat || (a.Seat == f.Partner && HoldsAtLeast(CurSeat, a.Suit, 3)))) return false;
    if (VoidIn(CurSeat, a.Suit)) return false;
    Lowest(D, a.Suit);
    return true;
}

bool AltPlanDiscardInTrumps(bool& D, Facts& f)
{
    const TAltPlanRec a = AltPlanSeatSuit;
    if (!Declaring(f) || !VoidIn(CurSeat, f.LedSuit) || !SuitContract) return false;
    if (a.Seat != CurSeat || !HoldsAtLeast(CurSeat, a.Suit, 2) || !PlanLeadF) return false;
    Lowest(D, a.Suit);
    PlanLeadF = false;
    ClearAltPlan();
    return true;
}

bool SideSingletonUnderPartnersRuff(bool& D, Facts& f)
{
    if (!Declaring(f) || !SuitContract || f.LedSuit == f.Trump) return false;
    if (VoidIn(f.Partner, f.Trump) || !VoidIn(f.Partner, f.LedSuit) || !f.TrumpsCounted) return false;
    if (!VoidIn(CurSeat, f.LedSuit) || !HasTrumpsAndOneSideSuit(false) || ChosenSuitNearlyExhausted()) return false;
    if (TrickPos != 2 || !FindSideSingleton()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = 1;
    D = true;
    return true;
}

bool LateDiscardUnderPartnersKing(bool& D, Facts& f)
{
    if (!Declaring(f) || f.PlayedByMe < 7 || ContractLevelChar() > '5' || !SuitContract || !f.TrumpsCounted) return false;
    if (!VoidIn(CurSeat, f.LedSuit) || !HasTrumpsAndOneSideSuit(false) || TrickPos != 2) return false;
    const i32 c = ChosenSuit;
    if (!HoldsAtLeast(CurSeat, c, 3) || OwnRank(c, 1) > kTen || !HoldsAtLeast(f.Partner, c, 3) ||
        His(f, c, 1) != kKing || RankPlayedIn(c, kAce))
        return false;
    if (OppTrumpAboveMine(f) || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool KeepSuitRhoHolds(bool& D, Facts& f)
{
    if (!Declaring(f) || !SuitContract || !f.TrumpsCounted || !VoidIn(CurSeat, f.LedSuit)) return false;
    if (OppsDefeatWith(1, false) || !FindTwoSuitsHeld(f.HeldSuitA, f.HeldSuitB)) return false;
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    const i32 c = ChosenSuit;
    if ((c != f.HeldSuitA && c != f.HeldSuitB) || !HoldsExactly(CurSeat, c, 2) || VoidIn(f.Partner, f.Trump)) return false;
    if (ChosenSuitNearlyExhausted() || TrickPos != 3 || PartnerWinsTrick()) return false;
    if (SoleSuitRhoHolds() != c || WinningCard.Suit == f.Trump) return false;
    LowSlot(D, c);
    return true;
}

bool FollowUpSuitDiscard(bool& D, Facts& f)
{
    if (!Declaring(f) || ContractLevelChar() > '5' || !SuitContract || !f.TrumpsCounted) return false;
    if (f.LedSuit == f.Trump || !VoidIn(CurSeat, f.LedSuit)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !HoldsAtLeast(CurSeat, ChosenSuit, 2)) return false;
    const i32 c = ChosenSuit;
    if (HasTwoTopWinnersInChosenSuit() || VoidIn(f.Partner, f.LedSuit) || f.LedSuit != DummyShape.LongSuit) return false;
    if (SuitCount(f.LedSuit) < 11 || !CanEstablishSuit() || TrickPos < 3 || PartnerWinsTrick()) return false;
    if (WinningCard.Suit == f.Trump || FollowUpLead.Suit != c || FollowUpLead.Seat != CurSeat) return false;
    if (OppsDefeatWith(1, false)) return false;
    LowSlot(D, c);
    return true;
}

bool SlamTouchSuitDiscard(bool& D, Facts& f)
{
    if (!Declaring(f) || f.PlayedByMe < 7 || !SuitContract || Prefs.Basic != 0) return false;
    if (WinningCard.Seat != f.Partner || WinningCard.Rank < kJack || ContractLevelChar() != '6' || LongFitSuit < 1) return false;
    if (!VoidIn(CurSeat, f.LedSuit) || !f.TrumpsCounted || CountOppHonoursAbove(WinningCard.Rank) >= 2) return false;
    if (OtherSuitsClearForEntry() || !HasTrumpsAndOneSideSuit(false) || !FindSecondTouchSuit()) return false;
    // CurSuit stays on the suit found for the rules after this one.
    const i32 s = CurSuit;
    if (s == f.Trump || SideDealtTopHonours(s, false)) return false;
    if (!HoldsAtLeast(f.Partner, s, 3) || !HoldsAtLeast(CurSeat, s, 3) || LongFitSuit == f.Trump) return false;
    if (OppsDefeatWith(1, false) || !PartnerLacksMasterOutside(s, false) || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool SolidTrumpsSlamDiscard(bool& D, Facts& f)
{
    if (!Declaring(f) || !SuitContract || ContractLevelChar() != '6' || !SolidTrumps || SideTrumpLen < 10) return false;
    if (CurSuit == f.Trump || !f.TrumpsCounted || !VoidIn(CurSeat, CurSuit) || !VoidIn(f.Partner, CurSuit)) return false;
    if (!PartnerTrumpsAndOneSuit(f.HeldSuitB) || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != f.HeldSuitB)
        return false;
    if (TrickPos != 3 || WinningCard.Seat != f.Partner || !PartnerWinsTrick()) return false;
    if (!HoldsAtLeast(f.Partner, ChosenSuit, 2) && HasMasterIn(ChosenSuit)) return false;
    LowCardOrDiscardRules(D);
    return true;
}

bool VoidSideSuitRuff(bool& D, Facts& f)
{
    if (!Declaring(f) || !SuitContract || !f.TrumpsCounted || !VoidIn(CurSeat, CurSuit)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuitNearlyExhausted()) return false;
    const i32 c = ChosenSuit;
    bool early = false;
    if (TrickPos < 3) {
        const bool shape = !HoldsAtLeast(CurSeat, c, 2) || HasTwoTopWinnersInChosenSuit() ||
                           HoldsAtLeast(f.Partner, CurSuit, 1) || VoidIn(f.Partner, f.Trump);
        early = shape && (!PartnerTopIsWinner(false) || !PartnerTopBeatsWinner(f));
    }
    if (!(early || (TrickPos >= 3 && !PartnerWinsTrick()))) return false;
    if (OppTrumpAboveMine(f) || (TrickPos == 4 && WinningCard.Seat == f.Partner)) return false;
    if (!(CurSuit == f.Trump || ContractLevelChar() < '6' || TrickPos != 3)) return false;
    if (SlamAceQueenTenaceCase()) {
        LowSlot(D, ChosenSuit);
        return true;
    }
    const i32 top = OwnRank(c, 1);
    const bool holding = top == kAce || (top == kKing && His(f, c, 1) <= kNine && HeldCount(f.Partner, c) >= BidSeatChosenSuitLen());
    if (TrickPos == 3 && WinningCard.Seat == f.Partner && HoldsAtLeast(CurSeat, c, 2) && holding &&
        MakesContractWith(BidSeatTrumpLen() + 1)) {
        LowSlot(D, c);
        return true;
    }
    ChooseRuffRules(D);
    return true;
}

bool PlanSuitMaster(bool& D, Facts& f)
{
    if (!Declaring(f) || !SuitPlanSet || PlanSuits[0] < 1 || PlanSuits[0] != f.LedSuit ||
        PlanSuits[0] != LeadPlan.DeclSuit)
        return false;
    const bool third = TrickPos >= 3 && (WinningCard.Seat != f.Partner || !PartnerWinsTrick());
    const bool second = TrickPos == 2 && (!PartnerTopBeatsWinner(f) || !PartnerTopIsWinner(false));
    if (!(third || second)) return false;
    if (!HasMasterCard() || !(WinningCard.Suit == CurSuit && OwnRank(CurSuit, 1) > WinningCard.Rank)) return false;
    FollowCardRules(D);
    return true;
}

// Partner wins or a trump is to beat, and the suit (or the side suit)
// would give the defence its setting trick.
bool KeepsSideSuitForSettingTrick(const Facts& f)
{
    if (CurSuit == f.Trump || TrickPos != 3) return false;
    const bool overRuff = CurrentTrick[2].Suit == f.Trump && OwnRank(f.Trump, 1) > WinningCard.Rank;
    if (!PartnerWinsTrick() && !overRuff) return false;
    if (!OppsDefeatWith(1, false)) return false;
    if (SuitCount(CurSuit) == 13) return true;
    return CurrentTrick[2].Suit != f.LedSuit && SideSuitLenOf(ChosenSuit) + PlayedCountChosen() == 12;
}

bool KeepsSolidTrumps(const Facts& f)
{
    const i32 t = f.Trump;
    if (SideTrumpLen <= 8 || !SolidTrumps || VoidIn(CurSeat, t)) return false;
    const i32 low = RankOf(CurSeat, t, BidSeatTrumpLen());
    if (PlayedCount(true) < 4 && low < kQueen) return true;
    return HoldsTopTrump(false) && HoldsAtLeast(CurSeat, t, 3) && AreRanksEquivalentIn(OwnRank(t, 1), low, t) &&
           OppsDefeatWith(1, false);
}

bool LowFromAceSmallSuit(bool& D, Facts& f)
{
    if (!Declaring(f) || !SuitContract || !VoidIn(CurSeat, CurSuit) || !HasTrumpsAndOneSideSuit(false)) return false;
    if (KeepsSideSuitForSettingTrick(f) || PartnerTopIsWinner(false)) return false;
    if (!(SideTrumpLen < 10 || DealtRankOf(f.Trump, 4) < kTen || PlayedCount(true) > 0)) return false;
    if (!LowLdInAceSmallSuit()) return false;
    const i32 c = ChosenSuit;
    if (!(HoldsAtLeast(f.Partner, c, 3) || VoidIn(f.Partner, f.Trump) || PlayedCountOf(c) < 4 ||
          CombinedChosenSuitLen() < 7 || OppsDefeatWith(1, false) || !HasMasterIn(c)))
        return false;
    if (!(PlayedCountOf(CurSuit) >= 6 || ContractLevelChar() >= '4' || HandSuitLenOf(f.Trump) != 0)) return false;
    if (KeepsSolidTrumps(f) || FourthHandOneTrickFromDefeat() || !ChooseLowestCd()) return false;
    CurCardIdx = ChosenCardIdx;
    D = true;
    return true;
}

using Rule = RuleFn<Facts>;
constexpr Rule kPreliminaryRules[] = {
    PlayNotedPlanSuit,       DefenderLowTrumps,        TenFitQueenOutDiscard,    NineFitPlanCheapWin,
    MasterOverPartnersVoid,  OvercallQueenNatural,     OvercallQueenConventional, AltPlanDiscard,
    AltPlanDiscardInTrumps,  SideSingletonUnderPartnersRuff, LateDiscardUnderPartnersKing, KeepSuitRhoHolds,
    FollowUpSuitDiscard,     SlamTouchSuitDiscard,     SolidTrumpsSlamDiscard,   VoidSideSuitRuff,
    PlanSuitMaster,          LowFromAceSmallSuit,
};

} // namespace

void FollowPreliminaryRules(bool& Decided, TFollowFacts& facts)
{
    for (Rule rule : kPreliminaryRules)
        if (rule(Decided, facts)) return;
}

} // namespace kestrix
