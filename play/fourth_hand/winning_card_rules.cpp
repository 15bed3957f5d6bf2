// The fourth hand's choice of its winning card: the seat can beat the card
// now winning with a card of the suit led and partner is not winning. The
// steps pick the lowest winner, the top card, the second or third card or a
// low card; the seat always plays, and notes plans for its next lead.
#include <initializer_list>

#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/fourth_hand/fourth_hand_discards.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace fourth_hand {

namespace {

// The card now winning as the seat found it; the rule-of-eleven test moves
// WinningCard to its own card, which must not change what later steps read.
TCardRec EntryWinner;

i32 Len(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? LowestSlotOf(seat, suit) : 0; }
i32 Own() { return Len(CurSeat, F.L); }
i32 Pard() { return Len(F.Partner, F.L); }
i32 Dum() { return Len(F.Dummy, F.L); }
i32 d(i32 k) { return F.top(F.Dummy, F.L, k); }
i32 Dealt(i32 k) { return DealtRankOf(F.L, k); }
i32 DealtLen() { return DealtCountOf(F.L); }
bool Out(i32 rank) { return !RankAccountedForInSuit(F.L, rank); }
i32 PlayedTop(i32 k) { return PlayedRankOf(F.L, k); }
i32 Played() { return PlayedCountOf(F.L); }
bool Beats(i32 rank) { return rank != 0 && rank > F.W(); }

// The rule-of-eleven choice, read as one of a step's conditions: its card
// stays in CurCardIdx, the card now winning is put back.
bool Eleven()
{
    const bool chose = RuleOfElevenCardChoice();
    WinningCard = EntryWinner;
    CurSuit = F.L;
    return chose;
}

// The seat's dealt hand has a strictly longest suit of five cards or more
// whose third card is the ten or higher.
bool DealtLongSuitWithTenThird()
{
    i32 best = 0, len = 0;
    bool tie = false;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 n = DealtCountOf(s);
        if (n > len) {
            best = s;
            len = n;
            tie = false;
        } else if (n == len) {
            tie = true;
        }
    }
    return !tie && len >= 5 && DealtRankOf(best, 3) >= kTen;
}

bool OppsMadeNoFirstCall()
{
    TCallRec bid;
    OppFirstBid(bid);
    return bid == TCallRec{};
}

// ---- The steps: each returns the slot to play, 0 when it does not apply,
// or kLow for the low card of the suit led ----

constexpr i32 kLow = -1;

i32 PartnerHoldsTheSuitsWinners()
{
    if (!Declaring() || Own() > 2 || F.c(2) >= F.p(1) || !HasTwoTopWinners() || !IsCurSuitSideLong() ||
        !PartnerMatchesLength() || FindPartnerMasterSuit())
        return 0;
    return 1;
}

bool QueenOverJackBase()
{
    return NotrumpPlay() && Declaring() && F.W() == kJack && F.c(2) == kQueen && Out(kAce);
}

i32 QueenOverJackLowLead()
{
    if (!QueenOverJackBase() || LedCardRank() > kFive || !F.TrickOne() || Own() != 3 || ContractLevel() >= 6 || F.C() >= 6) return 0;
    if (OppOpenedWeakTwo() && !SideFirstBidStrongTwo() && OppFirstBidSuit() == F.L) return 0;
    return 2;
}

i32 QueenOverJackMiddleLead()
{
    if (!QueenOverJackBase() || !F.TrickOne() || LedCardRank() < kSix || LedCardRank() > kNine || Own() != 3 || ContractLevel() >= 6 ||
        !IsDeclarer() || F.C() >= 6)
        return 0;
    return 3;
}

i32 QueenOverJackDummyShort()
{
    if (!Prefs.Advanced || !QueenOverJackBase() || !F.TrickOne() || LedCardRank() > kSix || DealtLen() != 3 || Dum() > 2 ||
        !IsDeclarer())
        return 0;
    return 3;
}

i32 QueenOverJackTop() { return QueenOverJackBase() && IsDeclarer() ? 1 : 0; }

i32 UnblockUnderPartnersTouchingTops()
{
    if (!Declaring() || Own() != 2 || F.c(2) >= F.p(1) || HasTwoTopWinners() || !PartnerTopIsWinner(false) ||
        !TopTwoTouch(F.Partner, F.L))
        return 0;
    return 1;
}

i32 TopOverJackNineWithLongSuit()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(3) != kNine || F.c(2) != kJack) return 0;
    if (F.p(1) < kKing || F.p(2) > kEight || F.c(1) < kKing || F.W() < kNine || F.PartnerWinning()) return 0;
    if (LedCardRank() > kSix || !Out(kQueen) || F.C() != 6 || !DealtLongSuitWithTenThird()) return 0;
    return 1;
}

i32 AceForNotedSuit()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(2) < kNine || F.p(2) < kTen || F.c(1) != kAce) return 0;
    if (F.PartnerWinning() || LedCardRank() > kSix || !Out(kKing) || F.C() < 6) return 0;
    if (SeatSuitMemo.Seat != CurSeat || SeatSuitMemo.Suit != F.L) return 0;
    ClearSeatSuitMemo();
    return 1;
}

i32 SecondInOpponentsLongSuit()
{
    if (!F.TrickOne() || !NotrumpPlay() || OppFirstBidSuit() != F.L || Own() < 5 || !Beats(F.c(2))) return 0;
    return 2;
}

i32 DuckWithAceOverLedSuit()
{
    if (ContractLevel() >= 6 || !F.TrickOne() || F.PartnerWinning() || !NotrumpPlay() || Own() < 4 || Dealt(1) != kAce ||
        Pard() > 1)
        return 0;
    if (!Eleven() || Dealt(2) != F.W() + 1 || !OppFirstBidByLHO() || F.L != OpeningLd.Suit) return 0;
    return kLow;
}

i32 LowUnderPartnersQueenTenSuit()
{
    const i32 ls = F.LS();
    if (!F.TrickOne() || !Declaring() || F.L == ls || !NotrumpPlay() || ContractLevel() != 3 || F.PartnerWinning() || Own() < 3 ||
        !IsSuit(ls))
        return 0;
    if (F.top(F.Partner, ls, 3) != kTen || F.top(CurSeat, ls, 3) >= kTen || F.top(F.Partner, ls, 1) != kQueen) return 0;
    if (F.p(1) >= kJack || PlayedTop(2) >= kJack || !StrongDealtHonours(F.L)) return 0;
    return Own();
}

i32 SecondJustAboveWinner()
{
    if (!F.TrickOne() || F.PartnerWinning() || !NotrumpPlay() || Own() < 3) return 0;
    if (!Eleven() || Dealt(2) != F.W() + 1) return 0;
    return 2;
}

i32 AceForPartnersPlanSuit()
{
    if (!Declaring() || !F.TrickOne() || !NotrumpPlay() || !PlanRecFlag || Dealt(1) != kAce || F.p(2) < kJack) return 0;
    const i32 p = PlanSuits[0];
    if (!IsSuit(p) || Len(F.Partner, p) < 5) return 0;
    const i32 pt = F.top(F.Partner, p, 1), dt = DealtRankOf(p, 1);
    if (pt < kJack || pt > kQueen || dt < kJack || dt > kQueen || F.top(F.Partner, p, 4) != kSeven ||
        DealtRankOf(p, 2) < kEight)
        return 0;
    return 1;
}

bool AceWithSecondOnlyBeating()
{
    return F.TrickOne() && NotrumpPlay() && F.c(1) == kAce && Eleven() && !F.PartnerWinning() && Beats(F.c(2)) &&
           !Beats(F.c(3));
}

i32 ThirdFromAceKingThird()
{
    if (!AceWithSecondOnlyBeating() || Dealt(2) != kKing || DealtLen() != 3 || Dealt(3) >= kQueen || F.C() >= 7)
        return 0;
    if (ContractLevel() == 6 && F.C() == 6 && F.p(2) >= kJack) return 0;
    return 3;
}

i32 SecondFromAceWithOneOtherWinner() { return AceWithSecondOnlyBeating() ? 2 : 0; }

i32 TopWhenThirdCannotWin()
{
    if (!F.TrickOne() || !NotrumpPlay() || Own() < 3 || !Eleven()) return 0;
    return F.PartnerWinning() || !Beats(F.c(3)) ? 1 : 0;
}

i32 DefenderTopForHonourPlan()
{
    if (!F.Def || F.c(1) < kKing || d(1) < kKing || !DefeatsContractWith(2) || !PlanHonourSuitOverDummyShort()) return 0;
    return 1;
}

i32 TopUnderDummysLongHonours()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(1) < kQueen || d(2) < kQueen || Dum() < 4 || Own() > 2 ||
        PartnerEntryOutsideSuit(false))
        return 0;
    return 1;
}

i32 ThirdUnderLeftOpponentsSuit()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(2) < kQueen || d(2) >= kJack || Dum() > 3 || Own() != 3 ||
        Pard() < 2 || F.C() != 6)
        return 0;
    if (!OppFirstBidByLHO() || OppFirstBidSuit() != F.L) return 0;
    return 3;
}

i32 DefenderShortTopWithoutMaster()
{
    if (!F.Def || !Beats(F.c(1)) || Own() > 2 || HasMasterCard()) return 0;
    return 1;
}

i32 ThirdWhenAllHigherSeen()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(2) != kQueen || DealtLen() != 3 || Dealt(3) >= kJack) return 0;
    if (d(1) >= kJack || Dum() > 1 || F.C() != 5 || !Out(kAce) || !AllHigherThanLedSeen()) return 0;
    return 3;
}

i32 ThirdUnderKingJack()
{
    if (!F.TrickOne() || !NotrumpPlay() || F.c(2) != kKing || Pard() > 2 || F.p(1) >= kQueen || Own() > 4) return 0;
    if (!Eleven() || ContractLevel() >= 4 || F.W() >= kQueen || F.c(3) != kJack) return 0;
    return 3;
}

i32 AceKingDoubletonToDummysLongSuit()
{
    const i32 ls = F.LS();
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(1) != kAce || F.p(1) != kKing || Own() != 2) return 0;
    if (ContractLevel() >= 4 || F.W() >= kQueen || !IsSuit(ls) || ls == F.L) return 0;
    if (DummyStartSuitLenOf(ls) < 6 || F.top(F.Dummy, ls, 2) != kKing || RankAccountedForInSuit(ls, kQueen))
        return 0;
    return 1;
}

i32 DefenderLowOverDummysKingTen()
{
    if (!F.Def || !NotrumpPlay() || F.L != F.LS() || F.c(1) != kAce || F.c(2) != kQueen || d(1) != kKing || d(2) != kTen)
        return 0;
    if (Played() >= 4 || F.W() != kJack || CurrentTrick[2].Rank < kSix) return 0;
    if (DummyStartSuitLenOf(F.LS()) < 5 || Own() != 4) return 0;
    return Own();
}

i32 UnblockShortTopForPartner()
{
    if (!Declaring() || Own() < 2 || !Beats(F.c(1)) || DealtLen() > 2 || Dum() < 2 || PartnerEntryOutsideSuit(false))
        return 0;
    if (!PartnerTopIsWinner(false) || !PartnerLacksMasterOutside(F.L, false)) return 0;
    return 1;
}

i32 SecondUnderAceTenWithLongFit()
{
    if (!Declaring() || F.c(3) < kTen || F.c(1) != kAce || F.PartnerWinning() || F.p(1) < kTen || F.C() < 7 ||
        !Out(kKing))
        return 0;
    return 2;
}

i32 ThirdAfterOwnNotrumpOpening()
{
    if (!F.TrickOne() || F.FirstBid.Strain != 't' || !NotrumpPlay() || F.c(2) != kKing || Own() != 3 || Pard() > 2 ||
        F.p(1) >= kQueen)
        return 0;
    if (ContractLevel() >= 4 || F.W() != kQueen || Dealt(3) == kJack) return 0;
    return 3;
}

bool PartnerKQJSuitUntouched()
{
    return FindKQJSuit(true) && !HoldsAtLeast(CurSeat, ChosenSuit, 1) && PlayedCountOf(ChosenSuit) == 0;
}

i32 UnblockToPartnersKQJSuit()
{
    if (!Declaring() || NotrumpPlay() || !SolidTrumps || SideTrumpLen < 9 || Played() >= 4 || PlayedTop(2) < kNine) return 0;
    if (F.c(2) < kNine || F.c(1) != kAce || DealtLen() < 3 || Pard() > 2 || F.p(2) < kNine) return 0;
    if (PartnerEntryOutsideSuit(false) || !PartnerTopIsWinner(false) || !PartnerLacksMasterOutside(F.L, false)) return 0;
    return PartnerKQJSuitUntouched() ? 1 : 0;
}

bool PartnersLongSuitHeaded()
{
    const i32 ls = F.LS();
    return IsSuit(ls) && Len(F.Partner, ls) >= 6 && F.top(F.Partner, ls, 1) >= kKing && SideDealtTopHonours(ls, true);
}

i32 AceToPartnersLongSuitEntry()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(3) < kTen || F.c(1) != kAce || Dealt(2) >= kKing) return 0;
    if (Pard() > 2 || F.p(1) < kTen) return 0;
    if (!PartnerEntryOutsideSuit(true) || ChosenSuit != F.LS()) return 0;
    if (PartnerTopIsWinner(false) || !PartnerLacksMasterOutside(F.L, false) || !PartnersLongSuitHeaded()) return 0;
    return 1;
}

i32 TopWithPartnersEntryElsewhere()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || F.c(3) != kQueen || Pard() > 2 || F.p(1) != kJack) return 0;
    if (!IsSuit(F.LS())) return 0;
    if (!PartnerEntryOutsideSuit(true) || ChosenSuit == F.LS()) return 0;
    return PartnersLongSuitHeaded() ? 1 : 0;
}

i32 TopInSlamUnderKingSecond()
{
    if (!F.TrickOne() || ContractLevel() < 6 || !Declaring() || !NotrumpPlay() || Own() < 3 || Pard() > 2 || Dealt(2) != kKing ||
        F.c(3) >= kJack)
        return 0;
    return 1;
}

i32 ThirdWithStrongHandAtThree()
{
    if (!F.TrickOne() || !Declaring() || !NotrumpPlay() || ContractLevel() != 3 || HCP < 19 || Own() < 3 || Pard() > 2) return 0;
    if (Dealt(2) != kKing || Dealt(3) == kJack || Dealt(DealtLen()) >= F.W() || F.p(1) >= kQueen) return 0;
    return 3;
}

i32 TopOfEquivalentCards()
{
    const i32 other = CurSeat == F.Dummy ? F.p(1) : d(1);
    if (!AreRanksEquivalent(F.c(1), F.c(Own())) || F.c(Own()) <= other || Beats(F.c(2))) return 0;
    return 1;
}

i32 DuckTrumpKingAtTrickTwo()
{
    const i32 t = F.T, ls = F.LS();
    if (Prefs.Basic || F.N != 1 || !Declaring() || NotrumpPlay() || F.L != t || !IsSuit(ls) || SolidTrumps) return 0;
    if (DealtRankOf(t, 2) != kKing || Len(F.Partner, t) != 1 || SideTrumpLen != 8 || OpeningLd.Suit == t || ls == t)
        return 0;
    if (Len(F.Dummy, ls) < 5 || F.top(F.Dummy, ls, 3) != kQueen || F.top(F.Dummy, t, 1) >= kTen || Len(F.Dummy, t) > 1)
        return 0;
    return FindDummyMasterSuit(ls) == 0 ? kLow : 0;
}

i32 AceInSlamForPartnersLongSuit()
{
    const i32 ls = F.LS();
    if (!F.TrickOne() || NotrumpPlay() || F.L == F.T || ContractLevel() != 6 || DealtLen() != 3 || Dealt(3) >= kTen ||
        Dealt(1) != kAce)
        return 0;
    if (F.C() != 6 || !SideDealtTopHonours(F.L, false) || Out(kJack) || !IsSuit(ls)) return 0;
    if (SideTrumpHonourCount() != 5 || Len(F.Partner, F.T) != 2 || F.top(F.Partner, F.T, 1) < kQueen || F.p(2) < kJack)
        return 0;
    if (SideTrumpLen != 8 || Len(F.Partner, ls) < 5 || F.top(F.Partner, ls, 1) < kJack || Len(CurSeat, ls) != 1 ||
        SideDealtTopHonours(ls, true))
        return 0;
    PlanSuits[0] = ls;
    PlanActiveF = true;
    // The lead plan's seat, suit and mark are written together.
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ls;
    LeadPlan.DeclMark = true;
    return 1;
}

i32 ThirdFromKingQueenSmall()
{
    if (!NotrumpPlay() || !F.TrickOne() || UnseenAboveLedCd() != 2 || DealtLen() != 3 || Dealt(1) != kKing ||
        Dealt(2) != kQueen || Dealt(3) >= kTen)
        return 0;
    if (F.W() >= kAce || LedCardRank() < kThree || LedCardRank() > kSix || !OppsMadeNoFirstCall()) return 0;
    return 3;
}

i32 ThirdFromKingSecondEarly()
{
    if (!NotrumpPlay() || F.N >= 3 || !Declaring() || ContractLevel() >= 6 || Played() >= 4 || F.PartnerWinning()) return 0;
    if (DealtLen() != 3 || Dealt(2) != kKing || Dealt(3) >= kQueen || F.p(1) >= kQueen || PlayedTop(1) >= kQueen ||
        F.C() >= 6)
        return 0;
    return 3;
}

} // namespace

// The lowest card above the winner, or the one just above it when the two
// touch from the ten up; the last step of the choice.
static void LowestWinnerOrTouchingOne()
{
    if (Declaring() && CurSeat != F.Dummy && CurCardIdx >= 2 && F.c(CurCardIdx) >= kTen &&
        F.c(CurCardIdx - 1) == F.c(CurCardIdx) + 1) {
        --CurCardIdx;
        return;
    }
    if (!FindCheapestBeatIdx()) CurCardIdx = ChosenCardIdx;
}

static void NotesAfterWinning()
{
    const bool declaring = Declaring();
    if (declaring && WinningCard.Suit == CurrentTrick[1].Suit && Played() < 5 && F.c(2) == kQueen && F.p(1) == kAce &&
        Pard() >= 3 && Own() <= 2) {
        PlanHoldF = false;
        PlanSuits[0] = F.L;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = F.L;
        return;
    }
    if (declaring && F.TrickOne() && NotrumpPlay() && LedCardRank() <= kFive && DealtLen() <= 3 && Dealt(1) != kAce &&
        F.p(1) != kAce && !RankPlayedIn(F.L, kAce)) {
        RememberSuitForSide();
        return;
    }
    const bool queenLed = LedCardRank() == kQueen || (LedCardRank() == kJack && Out(kQueen));
    if (declaring && F.TrickOne() && !NotrumpPlay() && queenLed && Dealt(3) == kTen && Dealt(1) == kAce && F.p(1) != kAce &&
        F.C() >= 7) {
        SuitMemo = F.L;
        return;
    }
    if (declaring && ContractLevel() < 6 && F.TrickOne() && NotrumpPlay() && WinningCard.Seat == CurSeat && LedCardRank() <= kSeven &&
        DealtLen() <= 3 && Dealt(2) >= kJack && Dealt(1) < kAce && F.p(1) < kTen && PlayedTop(1) < kTen)
        TargetOpponent = RhoLetter();
}

void WinningCardRules(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSuit(F.L)) return;
    CurSuit = F.L;
    // Some of the tests look at other seats through the seat cursor; the
    // seat to play is put back after each step.
    const i32 seat = CurSeat;
    EntryWinner = WinningCard;
    // The search that let the seat in left its card in ChosenCardIdx; the
    // last steps read it from CurCardIdx.
    CurCardIdx = ChosenCardIdx;
    using Step = i32 (*)();
    i32 slot = 0;
    for (Step step : {PartnerHoldsTheSuitsWinners, QueenOverJackLowLead, QueenOverJackMiddleLead,
                      QueenOverJackDummyShort, QueenOverJackTop, UnblockUnderPartnersTouchingTops,
                      TopOverJackNineWithLongSuit, AceForNotedSuit, SecondInOpponentsLongSuit, DuckWithAceOverLedSuit,
                      LowUnderPartnersQueenTenSuit, SecondJustAboveWinner, AceForPartnersPlanSuit,
                      ThirdFromAceKingThird, SecondFromAceWithOneOtherWinner, TopWhenThirdCannotWin,
                      DefenderTopForHonourPlan, TopUnderDummysLongHonours, ThirdUnderLeftOpponentsSuit,
                      DefenderShortTopWithoutMaster, ThirdWhenAllHigherSeen, ThirdUnderKingJack,
                      AceKingDoubletonToDummysLongSuit, DefenderLowOverDummysKingTen, UnblockShortTopForPartner,
                      SecondUnderAceTenWithLongFit, ThirdAfterOwnNotrumpOpening, UnblockToPartnersKQJSuit,
                      AceToPartnersLongSuitEntry, TopWithPartnersEntryElsewhere, TopInSlamUnderKingSecond,
                      ThirdWithStrongHandAtThree, TopOfEquivalentCards, DuckTrumpKingAtTrickTwo,
                      AceInSlamForPartnersLongSuit, ThirdFromKingQueenSmall, ThirdFromKingSecondEarly}) {
        CurSuit = F.L;
        slot = step();
        CurSeat = seat;
        if (slot != 0) break;
    }
    CurSuit = F.L;
    CurSeat = seat;
    WinningCard = EntryWinner;
    if (slot == kLow) {
        PlayLowInLedSuit(Done);
        CurSuit = F.L;
        if (!Done) slot = 0;
    } else if (slot > 0) {
        CurCardIdx = slot;
    }
    // A step may name a slot the seat no longer fills (a card of the suit
    // already played): the lowest winner is played instead of no card.
    if (slot == 0 || (slot > 0 && F.c(slot) == 0)) LowestWinnerOrTouchingOne();
    Done = true;
    UpdateTrickWinner();
    NotesAfterWinning();
}

} // namespace fourth_hand

} // namespace kestrix
