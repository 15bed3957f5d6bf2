// The defender's second-hand card after the rules for a top card below the
// master: a dummy with a singleton or a void in the suit led, the defender
// void in it (ruff, over-ruff, keep the trumps or discard), the king and
// jack over the dummy's ace, the trump honours, sequences and count
// signals, and a few plans from the auction. The last rule plays low.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/dummy_holding_tests.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/defence_suit_tests.h"
#include "play/second_hand/defender_second.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/rule_of_eleven.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/suit_plans.h"
#include "play/second_hand/trick_tests.h"
#include "play/second_hand/trump_try_tests.h"

namespace kestrix::def_second {

namespace {

bool Basic() { return Prefs.Basic != 0; }
bool STrumps() { return F.SIsTrumps(); }
bool BW() { return BeatsWinnerF; }
bool Suit() { return !NotrumpPlay(); }
bool NtOrTaa() { return NotrumpPlay() || F.TAA; }
bool PartnerWins() { return WinningCard.Seat == F.Partner; }
bool DeclarerLed() { return F.Leader() == PartnerOf(F.Dummy); }
i32 Lcs() { return LongestCountedSuit(); }
i32 OLSuit() { return OpeningLd.Suit; }

bool HoldsTrumpStopper()
{
    return F.t(1) == kKing || (F.t(1) == kQueen && F.t(3) != 0) || (F.t(1) == kJack && F.t(4) != 0);
}

// The top card committed, then the chosen slot moved to `k`; the winning
// card follows the card in that slot.
void TopThenSlot(bool& Done, i32 k)
{
    Top(Done);
    CurCardIdx = k;
    UpdateTrickWinner();
}

void LowestWinningCard(bool& Done) { PlayLowestWinningCd(Done); }

void Ruff(bool& Done) { ChooseRuffRules(Done); }
void Follow(bool& Done) { FollowCardRules(Done); }

// ---- A singleton in the dummy ----

bool DummySingleton(bool& Done)
{
    if (!LowWinnerFound() || !DummyHasTrumps() || !DummySingletonInLedSuit()) return false;
    if ((!STrumps() || F.o(1) != kAce) && F.o(1) > F.d(1)) return Top(Done), true;
    if (STrumps() && F.o(2) != 0 && F.l(8) != 0 && LongestSuitLen() >= 5 && F.o(LongestSuit(), 2) != 0 &&
        BothOppsOutOfSomeSuit() == LongestSuit())
        return Top(Done), true;
    if (STrumps() && F.o(2) != 0 && F.l(8) != 0 && F.o(1) == kAce && !HasTwoTopWinners() && ContractLevel() == 4 &&
        OppTwoOverOne() && OppJumpBid() && PartnerPointsShown() + HCP + DummyShape.HCP == 27 && F.b(F.T, 4) != 0 &&
        FindSideSuitDummyVoid())
        return Top(Done), true;
    if (STrumps() && F.o(2) == kKing && F.l(4) == 0 && ContractLevel() < 4 && FindSideSuitDummyVoid() &&
        ChosenSuit == OLSuit() && FindSideSuitPartnerVoid() && ChosenSuit == OLSuit() && !PartnerShowedOutOfTrumps()) {
        CurSuit = F.S;
        TopThenSlot(Done, 2);
        return true;
    }
    CurSuit = F.S;
    Low(Done);
    return true;
}

bool DummysAceGuard()
{
    const i32 ls = F.LS();
    return ls <= 0 || ls == F.T || F.d(ls, 4) < kTen || F.b(F.T, 4) == 0;
}

// ---- The defender void, the dummy void and holding trumps ----

bool DummyVoidWithTrumps() { return F.o(1) == 0 && DummyHasTrumps() && DummyVoidInLedSuit(); }

bool OverRuffOrKeep(bool& Done)
{
    if (!DummyVoidWithTrumps()) return false;
    CurSuit = F.S;
    if (LowestTrumpOverDummy() && RankOf(CurSeat, F.T, ChosenCardIdx) == kAce && DiscardAndPlay(Done)) return true;
    CurSuit = F.S;
    if (LowestTrumpOverDummy() && PlayedCount(false) + BidSeatCurSuitLen() < 13 && TrumpQueenStillGuarded() &&
        DiscardAndPlay(Done))
        return true;
    CurSuit = F.S;
    const i32 ls = F.LS();
    if (LowestTrumpOverDummy() && HasMasterIn(F.T) && ls > 0 && HasMasterIn(ls) && HoldsExactly(CurSeat, ls, 2) &&
        F.o(ls, 2) < F.d(ls, 2)) {
        CurSuit = ls;
        CurCardIdx = 2;
        Done = true;
        return true;
    }
    CurSuit = F.S;
    if (LowestTrumpOverDummy() && RankOf(CurSeat, F.T, ChosenCardIdx) != kAce &&
        (F.TAA || !PartnerShowedOutOfTrumps() || F.t(1) <= F.dt(1) || F.t(2) < kTen || F.t(2) <= F.dt(2) ||
         F.t(3) == 0 || DummyHoldsNSuits(1) || FindDummyMasterSuit(F.S) != 0 || !OppsDefeatWith(2, false))) {
        // The tests after the pick may move the chosen suit (the search for
        // dummy's master suit): the ruff is the lowest trump over dummy's.
        LowestTrumpOverDummy();
        PlayChosenCard(Done);
        SetWinningCard();
        return true;
    }
    CurSuit = F.S;
    return false;
}

// ---- The king and jack over the dummy's ace ----

bool KingJackOverAce(bool& Done)
{
    const i32 o1 = F.o(1), o2 = F.o(2), W = F.W();
    if (Suit() && STrumps() && o1 == kKing && o2 == kJack && F.d(1) == kAce && W == kQueen && F.l(2) == 0 &&
        F.b(F.T, 4) != 0)
        return Low(Done), true;
    if (o1 == kKing && o2 == kJack && F.d(1) == kAce && W == kQueen && F.l(8) == 0) return LowestWinningCard(Done), true;
    if (!Basic() && o1 == kKing && o2 == kTen && F.d(1) == kAce && W == kQueen && F.l(8) == 0 && F.l(2) == kJack)
        return LowestWinningCard(Done), true;
    if (!Basic() && Suit() && F.N <= 8 && STrumps() && HasMasterCard() && o2 != 0 && o2 + 1 != o1 && o1 >= kQueen &&
        W >= kJack && W < o1)
        return Low(Done), true;
    if (F.o(3) == 0 && o2 != 0 && F.d(3) == 0 && F.d(2) != 0 && o1 == kKing && W >= kJack && F.d(1) > o1 && F.l(8) == 0)
        return Low(Done), true;
    if (NotrumpPlay() && F.o(3) == 0 && F.b(4) == 0 && o2 >= kTen && F.d(1) == kAce && F.d(2) < o2 && o1 >= kQueen &&
        W >= kJack && W < o1 && F.S == F.LS() && DummyStartSuitLen() >= 6)
        return Slot(Done, 2), true;
    if (F.o(3) == 0 && o2 != 0 && o1 >= kQueen && W >= kJack && W < o1 &&
        !(DummyHasMasterCard() && AreRanksEquivalentWithDummy(F.d(1), o1)))
        return Top(Done), true;
    return false;
}

// ---- Void in the suit led, more trump situations ----

bool MoreTrumpSituations(bool& Done)
{
    if (F.o(1) != 0) return false;
    if (DummyHasTrumps() && F.t(1) == kQueen && F.t(3) != 0 && F.lt(1) < kKing && F.dt(1) >= kKing &&
        BidSeatTrumpLen() > DummyTrumpLen() && DiscardAndPlay(Done))
        return true;
    CurSuit = F.S;
    if (DummyHasTrumps() && F.t(4) != 0 && DummyVoidInLedSuit() && (FindWeakDealtSuit() || FindDealtSmallDoubleton()) &&
        ChosenSuit == F.LS() && PlayedCountOf(ChosenSuit) < 7) {
        CurSuit = ChosenSuit;
        if (ChooseLowestInCurSuit() != 0) {
            UpdateTrickWinner();
            Done = true;
        } else {
            CurSuit = F.S;
        }
        return true;
    }
    CurSuit = F.S;
    if (DummyVoidWithTrumps() && FirstSingletonSuit() != 0) {
        CurSuit = FirstCountedDoubletonSuit();
        if (IsSuit(CurSuit) && NotLongerThanDummy() && ChooseLowestInCurSuit() != 0) {
            UpdateTrickWinner();
            Done = true;
        } else {
            CurSuit = F.S;
        }
        return true;
    }
    CurSuit = F.S;
    if (F.N >= 8 && Suit() && DummyVoidInLedSuit() && F.t(1) < F.dt(1) && F.t(2) != 0 && F.dt(2) == 0 &&
        PartnerShowedOut(F.T))
        return Low(Done), true;
    if (DummyVoidWithTrumps() && F.t(1) < F.dt(1) && DiscardAndPlay(Done)) return true;
    CurSuit = F.S;
    return false;
}

// ---- Honours against the dummy's honours ----

bool FirstOwnCardEncourages(i32 g)
{
    if (IsConvOn("RevSignF")) return g != 0 && g < kSix;
    return g > kSix;
}

bool HonoursAgainstDummy(bool& Done)
{
    const i32 o1 = F.o(1), o2 = F.o(2), W = F.W();
    if (o1 == kAce && F.d(1) >= kJack && F.d(2) == 0) return Top(Done), true;
    if (BW() && !LowWinnerFound() && F.d(1) != 0 && o1 != kAce && FindLowestCdBeatingWinnerAndDummy() && (Suit() || F.d(2) != 0)) {
        CurCardIdx = ChosenCardIdx;
        Done = true;
        SetWinningCard();
        return true;
    }
    CurSuit = F.S;
    if (NotrumpPlay() && LowWinnerFound() && !BW() && o2 > F.d(2) && F.d(1) >= kJack && F.d(2) != 0 && o1 == kAce && o2 > W)
        return Slot(Done, 2), true;
    if (o2 > W && o1 == kKing && F.d(1) == kAce && o2 == kJack && F.o(3) != 0) {
        const i32 g = FirstPlays[CurSeat][F.S][1].Rank;
        if (F.d(2) == kQueen) return Low(Done), true;
        if (F.l(4) != 0 || !FirstOwnCardEncourages(g)) {
            if (NtOrTaa() && F.l(2) == 0 && g == 0 && F.d(2) < kJack && F.d(3) != 0 && F.o(4) == 0 && F.d(4) == 0)
                return Low(Done), true;
            return Slot(Done, 2), true;
        }
        return Slot(Done, 3), true;
    }
    if (!Basic() && IsMajorSuit(F.S) && LowWinnerFound() && !BW() && F.d(1) == kAce && F.S == F.LS() && F.d(2) == kJack &&
        o2 < kTen && F.o(3) != 0 && F.l(4) == 0 && o1 == kKing)
        return Top(Done), true;
    if (!Basic() && LowWinnerFound() && NtOrTaa() && !BW() && F.d(2) != 0 && DummyHasMasterCard() &&
        ((o1 + 1 == F.d(1) && o2 == o1 - 1) || (o2 > F.d(2) && F.l(8) != 0)) && o1 == kKing) {
        if (o2 > F.d(2)) TopThenSlot(Done, 2);
        else Top(Done);
        return true;
    }
    if (NotrumpPlay() && LowWinnerFound() && !BW() && F.d(1) == kAce && o2 < kNine && F.d(2) == kJack && F.d(4) == kNine && F.o(3) == 0 &&
        o1 >= kQueen && F.l(2) == 0 && F.S == F.LS() && FindDummyMasterSuit(F.S) == 0)
        return Top(Done), true;
    if (NotrumpPlay() && !Basic() && LowWinnerFound() && F.l(5) != 0 && F.l(6) == 0 && !BW() && F.d(1) == kAce && F.o(3) >= kEight &&
        o1 >= kQueen && F.b(5) != 0) {
        if (!PartnerWins() && W >= kJack && W < o1) return Top(Done), true;
        if (W < o2) return Slot(Done, 2), true;
        return Low(Done), true;
    }
    if (!Basic() && LowWinnerFound() && !BW() && F.d(1) == kAce && o2 != 0 &&
        ((o1 >= kQueen && F.l(8) == 0 && F.l(1) >= kQueen) || (o1 == kKing && F.l(4) == 0)) &&
        !(F.l(3) == 0 && !STrumps() && F.b(1) == kKing && W == kQueen) &&
        !(F.l(4) != 0 && F.l(8) == 0 && !STrumps() && o1 == kKing && F.d(2) > 0 && F.d(2) <= kNine && o2 > W &&
          o2 > F.d(2) && F.l(2) <= kNine))
        return Low(Done), true;
    if (Suit() && LowWinnerFound() && !BW() && !DummyHasTrumps() && o1 == 0 && F.t(1) != 0) return Ruff(Done), true;
    return false;
}

// ---- Trumps led ----

bool TrumpsLed(bool& Done)
{
    const i32 o1 = F.o(1), o2 = F.o(2);
    if (!Basic() && STrumps() && LowWinnerFound() && !BW() && o1 != kAce && o2 == kJack && F.d(1) >= kKing && F.d(3) == 0 &&
        F.d(2) < kTen && HoldsTrumpStopper())
        return Low(Done), true;
    if (!Basic() && STrumps() && LowWinnerFound() && !BW() && o1 != kAce && o2 > F.d(2) && F.d(2) != 0 && o1 < F.d(1) &&
        F.W() < o2 && HoldsTrumpStopper())
        return Slot(Done, 2), true;
    if (LowWinnerFound() && !BW() && AdvancedLevel() && o1 < F.d(1) && STrumps() && o1 != kAce && HoldsTrumpStopper()) return Low(Done), true;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    const i32 ol = OLSuit();
    if (Suit() && first.Strain == 't' && LowWinnerFound() && !BW() && STrumps() && o1 == kAce && F.o(4) != 0 && IsSuit(ol) &&
        F.b(ol, 3) >= kJack && F.b(ol, 5) == 0 && DummyStartSuitLenOf(ol) < 5 && F.LedAtTrickOne() && ol != F.S) {
        Follow(Done);
        PlanSuits[1] = ol;
        LeadPlan.DefSuit = ol;
        LeadPlan.DefSeat = F.Partner;
        return true;
    }
    return false;
}

// ---- Plans from the auction, sequences ----

bool SequencesAndPlans(bool& Done)
{
    const i32 o1 = F.o(1), o2 = F.o(2), W = F.W();
    const i32 ps = PartnerSuitSlot();
    if (Suit() && !F.TAA && F.N <= 4 && F.FirstBid.By == PartnerLetter() && ps > 0 && IsSuit(ps) &&
        HoldsAtLeast(CurSeat, ps, 1) && o1 > W && o1 > F.d(1) &&
        ((SideAgreedSuit() != 'b' && SideAgreedSuitNum() != F.S) || (SideFirstBidSuit() > 0 && SideFirstBidSuit() != F.S)))
        return Top(Done), true;
    if (LowWinnerFound() && !BW() && F.lt(4) == 0 && STrumps() && o1 > F.d(1) && !HasMasterCard() && F.o(3) == 0)
        return Top(Done), true;
    if (LowWinnerFound() && !BW() && STrumps() && F.d(2) < o1 && o2 != o1 - 1 && F.o(3) != 0) return Low(Done), true;
    if (LowWinnerFound() && !BW() && DummyVoidInLedSuit() && (NtOrTaa() || !DummyHasTrumps()) && W < o2) {
        TopThenSlot(Done, 2);
        return true;
    }
    const bool going = IsGameReached() || F.l(6) != 0 || PartnerOutOfCurSuit();
    if (LowWinnerFound() && !BW() &&
        ((DummyVoidInLedSuit() && NtOrTaa()) || (!DummyHasTrumps() && o1 > F.d(1) && going)))
        return Follow(Done), true;
    if (LowWinnerFound() && !BW() && o1 > F.d(1) && o1 > W && (NtOrTaa() || (F.d(1) != 0 && (!STrumps() || o1 != kAce))) && going)
        return Follow(Done), true;
    return false;
}

// ---- Void in the suit led: ruff or keep the trumps ----

bool RuffOrKeepTrumps(bool& Done)
{
    const bool voidSide = Suit() && F.o(1) == 0 && !STrumps();
    if (voidSide && F.t(1) != 0 && F.W() < F.d(1) && RankOf(F.Partner, F.S, 1) != 0 && CardAboveDummyTopOut() &&
        HasMasterTrump() && DiscardAndPlay(Done))
        return true;
    CurSuit = F.S;
    const bool aceTrumpGame = voidSide && IsGameReached() && !F.TAA && F.N <= 10 && F.WS() != F.T && F.t(1) == kAce;
    if (aceTrumpGame && !FindMasterSuitToCash(false) && DummyHasMasterCard() && F.t(2) != 0) return Ruff(Done), true;
    CurSuit = F.S;
    if (aceTrumpGame && !FindMasterSuitToCash(false) && DiscardAndPlay(Done)) return true;
    CurSuit = F.S;
    if (voidSide && F.t(1) != 0 && (!DummyHasTrumps() || F.dt(1) < F.t(1))) return Ruff(Done), true;
    if (Suit() && STrumps() && LowWinnerFound() && !DummyHasTrumps()) return Top(Done), true;
    if (!Basic() && F.W() == kQueen && !PartnerWins() && F.o(1) == kKing && F.o(2) == kJack && F.o(3) != 0 &&
        F.d(1) == kAce && F.d(2) != 0)
        return Follow(Done), true;
    if (voidSide && F.t(1) != 0 && F.d(1) != 0 && F.l(3) == 0 && PartnerSuitSlot() == F.S && DiscardAndPlay(Done)) return true;
    CurSuit = F.S;
    if (voidSide && F.t(1) != 0 && F.d(1) != 0 && (F.TAA || !LhoShowedOutOfSuit())) return Ruff(Done), true;
    const i32 ls = F.LS();
    if (AdvancedLevel() && F.o(1) == 0 && ls > 0 && (NotrumpPlay() || F.dt(1) == 0) && HoldsExactly(CurSeat, ls, 1) &&
        F.o(ls, 1) < F.d(ls, 1) && (ls == F.T || PartnerSuitSlot() != ls || (Suit() && !F.TAA && OppOutOfSuitOf(ls)))) {
        CurSuit = ls;
        CurCardIdx = 1;
        Done = true;
        return true;
    }
    return false;
}

// ---- Closing rules ----

bool ClosingRules(bool& Done)
{
    const i32 o1 = F.o(1), o2 = F.o(2), W = F.W();
    if (!Basic() && o2 >= kTen && (F.d(1) != kAce || o2 != kQueen) && o2 > F.d(2) && o1 < F.d(1) && o1 > W && o2 > W)
        return Slot(Done, 2), true;
    if (!Basic() && F.N >= 7 && NtOrTaa() && F.d(2) != 0 && F.d(1) == kKing && o1 == kQueen && o2 != 0 && F.l(1) != kAce)
        return Low(Done), true;
    if (Suit() && AdvancedLevel() && F.l(2) == 0 && o1 >= kQueen && F.o(3) != 0 && F.o(4) == 0 && F.d(1) == kAce &&
        F.d(2) == kJack && F.d(3) == kTen && F.LS() != F.S && W < kNine && SideFirstBidSuit() < 0)
        return Follow(Done), true;
    if (F.N <= 4 && o1 > W && F.o(3) == 0 && o2 != 0 && o2 == o1 - 1 && F.d(1) != kAce && F.l(1) != kAce &&
        F.S == F.LS() && !HasMasterCard())
        return Top(Done), true;
    if (Suit() && !STrumps() && o1 == 0 && F.t(1) != 0 && F.dt(1) != 0 && F.d(1) == 0 && F.t(1) < F.dt(1) &&
        F.t(1) >= kQueen && DiscardAndPlay(Done))
        return true;
    CurSuit = F.S;
    if (NtOrTaa() && o1 == 0 && FindKJSuitOverDummyLong()) {
        CurSuit = ChosenSuit;
        if (!IsConvOn("RevSignF")) SignalOrPlayLow(Done);
        else Low(Done);
        return true;
    }
    CurSuit = F.S;
    if (F.l(4) == 0 && F.d(1) == kAce && F.d(3) == kJack && W >= kEight && o1 == kTen && F.o(5) == 0 && W < o1)
        return Top(Done), true;
    if (NotrumpPlay() && o1 >= kQueen && F.o(3) != 0 && F.o(4) == 0 && F.S == F.LS() && F.d(1) == kAce && W < o1 &&
        F.d(2) == kJack && F.l(3) == 0 && (DeclBidSideSuit(F.S) || OppTransferSuit() == F.S))
        return Top(Done), true;
    if ((NotrumpPlay() || !OppOutOfCurSuit()) && F.N >= 9 && !STrumps() && F.l(1) == 0 && W == kJack && F.d(1) == kKing &&
        o1 == kQueen && o2 > F.d(2) && !PartnerOutOfCurSuit())
        return Top(Done), true;
    // A doubleton dealt headed by the jack or lower, both cards still held:
    // the higher card first.
    if (F.b(3) == 0 && F.b(1) > 0 && F.b(1) < kQueen && o2 != 0 && (NotrumpPlay() || !STrumps())) return Slot(Done, 1), true;
    if (NotrumpPlay() && F.l(2) == 0 && F.S == F.LS() && F.d(2) < o1 && F.d(3) >= kTen && F.d(2) == kJack && F.o(3) == 0)
        return Top(Done), true;
    if (Suit() && LowWinnerFound() && !STrumps() && !BW() && F.d(1) == kAce && F.d(2) == kTen && o2 != 0 && F.l(3) == 0 &&
        F.b(1) == kKing && F.b(2) < kTen && W == kQueen)
        return Top(Done), true;
    if (AdvancedLevel() && !STrumps() && !BW() && F.l(2) == 0 && F.d(1) < kAce && F.d(4) == kTen && o2 != 0 && F.l(4) == 0 &&
        F.b(1) < kAce && F.b(2) < kTen && W < kAce)
        return GiveCountSignal(Done), true;
    if ((NtOrTaa() || F.d(1) != 0 || F.dt(1) == 0) && o1 > F.d(1) && o1 > W && F.o(3) == 0 && F.l(5) != 0 &&
        !PartnerWins() && !HasTwoTopWinners())
        return Top(Done), true;
    const i32 lcs = Lcs();
    if (Suit() && F.BelowSlam() && !STrumps() && o1 != 0 && F.l(4) == 0 && DeclarerLed() && lcs > 0 && lcs != F.S &&
        F.d(1) != kAce && F.d(3) >= kJack)
        return GiveCountSignal(Done), true;
    if (AdvancedLevel() && NotrumpPlay() && F.S == F.LS() && F.d(2) == kKing && o2 != 0 && DummyStartSuitLen() >= 6 && o1 == kQueen &&
        FindDummyMasterSuit(F.S) == 0 && FindSideSuitDummyVoid() &&
        PlayedCountOf(ChosenSuit) + BidSeatChosenSuitLen() == 13)
        return Top(Done), true;
    if (AdvancedLevel() && NotrumpPlay() && PartnerOutOfCurSuit() && DummyHasMasterCard() && F.d(2) > 0 && F.d(2) < o2)
        return Top(Done), true;
    Low(Done);
    return true;
}

} // namespace

void BelowMasterLaterRules(bool& Done)
{
    CurSuit = F.S;
    if (DummySingleton(Done)) return;
    const i32 o1 = F.o(1), W = F.W();
    if (o1 == kAce && DummySingletonKing()) return Top(Done);
    if (o1 == kAce && W == kKing && (CountedSuitLen(false) != 0 || !DummyHasTrumps()) && DummysAceGuard())
        return Top(Done);
    if (o1 == kAce && W >= kJack && DummysAceGuard()) return Top(Done);
    if (Suit() && OthersOutOfSuit() && LowWinnerFound() && o1 == 0 && F.t(1) != 0) return Ruff(Done);
    if (OthersOutOfSuit() && LowWinnerFound() && o1 != 0) return LowestWinningCard(Done);
    CurSuit = F.S;
    if (OverRuffOrKeep(Done)) return;
    CurSuit = F.S;
    if (DummyHasTrumps() && DummyVoidInLedSuit() && FirstCountedDoubletonSuit() == F.S && o1 < kKing)
        return LowestWinningCard(Done);
    CurSuit = F.S;
    if (KingJackOverAce(Done) || MoreTrumpSituations(Done)) return;
    CurSuit = F.S;
    if (HonoursAgainstDummy(Done)) return;
    CurSuit = F.S;
    if (TrumpsLed(Done) || SequencesAndPlans(Done)) return;
    CurSuit = F.S;
    if (RuffOrKeepTrumps(Done)) return;
    CurSuit = F.S;
    ClosingRules(Done);
}

} // namespace kestrix::def_second
