// The declarer's third-hand card to the dummy's lead, later rules, third
// group: the card that won an earlier trick in the suit (finesse again or
// win), the second trick of three notrump by the dealt holding and the
// nines and better of the two hands, trump holdings at the six level, a
// discard from a lone-master suit, and the opening-lead suit after the
// right-hand opponent bid it.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/third_hand/declarer_third_finesse_and_plan_rules.h"

namespace kestrix {

namespace {

using namespace decl_later;

// The earlier trick in the suit was won by `seat` and the memo is live.
bool MemoWonBy(const F& f, i32 seat)
{
    return WinnerMemo.Suit == f.LedSuit && WinnerMemo.Seat == seat && !WinnerMemo.Flag;
}


bool DummysRememberedWinner(bool& D, F& f)
{
    if (!MemoWonBy(f, f.Partner) || W() < kTen || !DummyWins(f) || !HasMasterCard()) return false;
    return Cheapest(D);
}

bool NineOfTrumpsThird(bool& D, F& f)
{
    if (!TrumpsLed(f) || ContractLevelChar() >= '6' || f.TrumpsCounted || SideTrumpLen != 8 || SolidTrumps || PlanHoldF) return false;
    if (Own(f, 3) != kNine || Own(f, 3) <= W() || Dum(f, 1) < kKing || Own(f, 1) < kKing || !OppFirstBidByLHO())
        return false;
    if (!HasTrumpsAndOneSideSuit(true) || Own(ChosenSuit, 1) == 0 || !PartnerTopIsWinner(true)) return false;
    CurSuit = f.LedSuit;
    if (!Out(kTen) || !Defeats()) return false;
    return Slot(D, 3);
}

bool KingThirdUnderDummysKingJack(bool& D, F& f)
{
    if (!NotrumpPlay() || Played(f, 3) != 0 || Dealt(f, 1) < kKing || Dealt(f, 2) >= kNine || Dealt(f, 3) == 0) return false;
    if (Dealt(f, 4) != 0 || Dum(f, 1) < kKing || Dum(f, 2) != kJack || Dum(f, 3) >= kNine || !Out(kQueen)) return false;
    return f.CombinedLen == 8 && Cheapest(D);
}

bool QueenAfterDummysJackWon(bool& D, F& f)
{
    if (!MemoWonBy(f, f.Partner) || !SixCardsPlayed(f) || Played(f, 1) != kJack) return false;
    if (PlayedCards[f.LedSuit][1].Seat != f.Partner || Dealt(f, 1) != kAce || Own(f, 2) != kQueen || !Defeats())
        return false;
    if (PlayedCount(false) + SideSuitLen() >= 12 || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool SlamPlannedSideSuitWithTen(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (ContractLevelChar() != '6' || !SuitContract || !f.TrumpsCounted || f.LedSuit == t || Dealt(f, 3) != kNine) return false;
    if (Dealt(f, 4) != 0 || !PlanActiveF || PlanSuits[0] != f.LedSuit || Own(f, 1) < kKing || Own(f, 2) != kTen)
        return false;
    if (!SixCardsPlayed(f) || Dum(f, 1) < kKing || Own(t, 1) == 0 || Own(t, BidSeatTrumpLen()) >= Dum(f, t, 1))
        return false;
    if (!Defeats() || f.CombinedLen != 7 || !FindSharedSuitNoMaster()) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool SlamMajorAfterTheirTwoNotrump(bool& D, F& f)
{
    if (!LowWinnerFoundF || f.LedSuit >= kClubs || ContractLevelChar() != '6' || !f.TrumpsCounted) return false;
    if (Own(f, 2) + 3 != Own(f, 1) || Dum(f, 1) + 1 != Own(f, 1) || Dum(f, 2) == 0 || Dum(f, 2) >= kJack) return false;
    if (OppOutOfSuitOf(f.LedSuit) || !Out(kJack)) return false;
    // The dummy's top card is tested in the suit led: this rule sets no
    // other suit, and the dummy holds the card just below ours there.
    if (!PartnerTopIsWinner(false)) return false;
    if (f.OppBid.Strain != 't' || f.OppBid.Level != '2' || OppOvercaller() != LhoLetter()) return false;
    if (!SideDealtTopHonours(f.LedSuit, false) || !SixCardsPlayed(f)) return false;
    return Slot(D, 2);
}

bool TrumpsAtTrickTwoAceKingJack(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!LowWinnerFoundF || !TrumpsLed(f) || f.PlayedByMe != 1 || SideTrumpLen < 9 || SolidTrumps) return false;
    if (Dealt(t, 2) != kKing || Dealt(t, 3) != kJack || Played(t, 1) >= kTen || Dealt(t, 6) == 0) return false;
    if (!OppFirstBidByLHO() || f.OppBid.Level < '4') return false;
    return Slot(D, Own(f, 4) == kNine && Out(kTen) ? 4 : 3);
}

// What the two rules for a new suit from the dummy at trick 2 of three
// notrump share.
bool NewSuitAtThreeNotrump(const F& f)
{
    return NotrumpPlay() && ContractLevelChar() == '3' && f.PlayedByMe == 1 && f.LedSuit != LeadCard.Suit && CurrentTrick[1].Rank < kTen;
}

bool NewSuitTopDoubleton(bool& D, F& f)
{
    if (!NewSuitAtThreeNotrump(f) || !SideDealtTopHonours(f.LedSuit, false)) return false;
    if (Dealt(f, 3) != 0 || Dealt(f, 1) < kKing || Dealt(f, 2) == 0 || Dealt(f, 2) >= kTen) return false;
    if (Dum(f, 2) < kQueen || Dum(f, 3) >= kTen) return false;
    const i32 nines = CountSideNinesUp(f.LedSuit);
    if (!(nines == 3 || (nines == 4 && RankAccountedFor(kNine))) || f.CombinedLen != 7) return false;
    if (HasMasterInOtherSideSuit(true, false)) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    ActivatePlan();
    return true;
}

bool NewSuitFourWithTen(bool& D, F& f)
{
    if (!NewSuitAtThreeNotrump(f) || SideDealtTopHonours(f.LedSuit, false)) return false;
    if (Dealt(f, 5) != 0 || Dealt(f, 4) == 0 || Dealt(f, 2) < kTen || Dum(f, 1) < kKing) return false;
    if (CountSideNinesUp(f.LedSuit) != 5 || f.CombinedLen < 9 || !FreshQJxSuitPartnerSmall()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool DummysLongSuitWhileGuardingShort(bool& D, F& f)
{
    if (!NotrumpPlay() || ContractLevelChar() >= '6' || f.PlayedByMe != 1 || !FindSuitUnderSixCombined(true)) return false;
    const i32 c = ChosenSuit;
    if (Own(c, 1) < kKing || Dum(f, c, 1) >= kQueen || DummyShape.LongSuit != f.LedSuit || Dum(f, 4) == 0) return false;
    if (Dum(f, 1) < kQueen || Dum(f, 2) < kNine || Own(f, 2) < kNine) return false;
    CurSuit = f.LedSuit;
    if (!Out(kAce) || !Out(kJack)) return false;
    return Slot(D, 2);
}

bool AfterOurQueenWon(bool& D, F& f)
{
    if (!(NotrumpPlay() || f.TrumpsCounted || f.LedSuit == f.Trump) || DummyWins(f) || !MemoWonBy(f, CurSeat)) return false;
    if (!SixCardsPlayed(f) || Played(f, 1) != kQueen || PlayedCards[f.LedSuit][1].Seat != CurSeat) return false;
    if (Dealt(f, 1) != kAce || Own(f, 2) < kTen || Own(f, 2) <= W() || Defeats()) return false;
    if (PlayedCount(false) + SideSuitLen() != 11 || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool QueenLedKingCovered(bool& D, F& f)
{
    if (!NotrumpPlay() || DummyWins(f) || Played(f, 3) != 0 || Own(f, 2) >= kJack || Defeats() || Dum(f, 1) >= kJack) return false;
    if (f.CombinedLen < 7 || CurrentTrick[1].Rank != kQueen || CurrentTrick[2].Rank != kKing || Own(f, 1) != kAce)
        return false;
    if (Dum(f, 3) < kSeven || Own(f, 2) < kSeven) return false;
    FollowCardRules(D);
    ActivatePlan();
    return true;
}

bool NotrumpMasterOverLowLead(bool& D, F& f)
{
    if (!NotrumpPlay() || DummyWins(f) || Played(f, 3) != 0 || !HasMasterCard() || Own(f, 2) >= kJack || Defeats()) return false;
    if (Dum(f, 1) >= kJack || f.CombinedLen < 7) return false;
    return Cheapest(D);
}

bool MasterWithDummyTwoBelow(bool& D, F& f)
{
    if (!LowWinnerFoundF || TrickMargin < 1 || !NoRuffRisk(f) || Own(f, 2) == 0 || DummyWins(f)) return false;
    if (Played(f, 6) == 0 || Played(f, 8) != 0 || !HasMasterCard() || HasTwoTopWinners()) return false;
    if (Dum(f, 1) != Own(f, 1) - 2 || !AreRanksEquivalent(Dum(f, 1), Own(f, 2)) || f.CombinedLen < 7) return false;
    if (Own(f, 1) == W() + 1 && Own(f, 3) != 0 && AreRanksEquivalent(Dum(f, 1), Own(f, 3))) return false;
    return Cheapest(D);
}

bool OvertakeDummysRememberedWinner(bool& D, F& f)
{
    if (!HasMasterCard() || TrickMargin < 1 || !NoRuffRisk(f) || Own(f, 2) < kNine || Played(f, 2) < kTen) return false;
    if (Own(f, 2) <= W() || !DummyWins(f) || PartnerWinsTrick() || HasTwoTopWinners()) return false;
    if (!MemoWonBy(f, f.Partner) || !Defeats()) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

bool AceKingQueenOfTrumpsNoMargin(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || TrickMargin != 0 || !SuitContract || !HasMasterCard() || f.TrumpsCounted) return false;
    if (!TrumpsLed(f) || !DummyWins(f) || CurrentTrick[2].Rank >= kFive || Own(f, 3) != kQueen) return false;
    if (Own(f, 4) == 0 || Own(f, 4) >= kTen || Dum(f, 3) == 0 || SideTrumpLen != 8 || Played(f, 3) != 0) return false;
    if (PartnerWinsTrick() || Defeats() || OppFirstBidByRHO()) return false;
    const i32 L = DummyShape.LongSuit;
    if (L <= 0 || L == f.Trump || Dum(f, L, 4) < kTen || Dum(f, L, 5) == 0 || Own(L, 3) == 0) return false;
    if (!HasKingThirdPartnerSmall()) return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool AceJackTenLowNotrump(bool& D, F& f)
{
    if (!LowWinnerFoundF || !NotrumpPlay() || TrickMargin < 1 || f.PlayedByMe >= 5) return false;
    if (Own(f, 1) != kAce || Own(f, 2) != kJack || Own(f, 3) != kTen || Own(f, 2) <= W() || ContractLevelChar() >= '3') return false;
    if (Dum(f, 2) == 0 || Dum(f, 1) >= kTen || Played(f, 4) != 0 || OppFirstBidByLHO()) return false;
    return Slot(D, 2);
}

bool SlamKingJackOfTrumpsDummyVoid(bool& D, F& f)
{
    if (ContractLevelChar() != '6' || f.PlayedByMe != 1 || TrickMargin <= 1 || !TrumpsLed(f) || !FindSideSuitPartnerVoid())
        return false;
    if (ChosenSuit != OpeningLd.Suit) return false;
    const i32 L = DummyShape.LongSuit;
    if (L <= 0 || L == f.Trump || Own(f, 2) != kKing || Own(f, 3) != kJack || SolidTrumps || SideTrumpLen != 8)
        return false;
    if (!SideDealtTopHonours(L, false) || Dealt(L, 3) != 0 || Dealt(L, 1) < kKing || DummyStartSuitLenOf(L) < 5)
        return false;
    CurSuit = f.LedSuit;
    return Cheapest(D);
}

bool DiscardFromLoneMasterSuit(bool& D, F& f)
{
    if (!SuitContract || SideTrumpLen > 8 || SolidTrumps || f.LedSuit == f.Trump) return false;
    if (Own(f, 1) != 0 || Dum(f, 1) != 0 || DummyWins(f) || ContractLevelChar() > '4' || !FindLoneMasterSuit()) return false;
    const i32 c = ChosenSuit;
    if (Defeats() || Played(c, 4) != 0) return false;
    CurSuit = c;
    if (ChooseLowestInCurSuit() != 0) D = true;  // a discard cannot win the trick
    return true;
}

bool OpeningLeadSuitRhoBid(bool& D, F& f)
{
    if (!LowWinnerFoundF || !HasMasterCard() || Played(f, 7) != 0 || OpeningLd.Suit != f.LedSuit) return false;
    if (Own(f, 2) >= OpeningLd.Rank || !OppFirstBidByRHO() || OppFirstBidSuit() != f.LedSuit || DummyWins(f))
        return false;
    if (!((Own(f, 2) >= kNine && Played(f, 3) >= kNine) || (Own(f, 2) >= kEight && Played(f, 4) >= kNine))) return false;
    if (!(NotrumpPlay() || f.TrumpsCounted || !LhoShowedOutOfSuit())) return false;
    CurSuit = f.LedSuit;
    return Slot(D, 2);
}

using Rule = RuleFn<F>;
constexpr Rule kRules[] = {
    DummysRememberedWinner,        NineOfTrumpsThird,
    KingThirdUnderDummysKingJack,  QueenAfterDummysJackWon,
    SlamPlannedSideSuitWithTen,    SlamMajorAfterTheirTwoNotrump,
    TrumpsAtTrickTwoAceKingJack,   NewSuitTopDoubleton,
    NewSuitFourWithTen,            DummysLongSuitWhileGuardingShort,
    AfterOurQueenWon,              QueenLedKingCovered,
    NotrumpMasterOverLowLead,      MasterWithDummyTwoBelow,
    OvertakeDummysRememberedWinner, AceKingQueenOfTrumpsNoMargin,
    AceJackTenLowNotrump,          SlamKingJackOfTrumpsDummyVoid,
    DiscardFromLoneMasterSuit,     OpeningLeadSuitRhoBid,
};

} // namespace

bool DeclarerThirdRememberedWinners(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
