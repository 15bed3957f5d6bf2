// The defender over the dummy's lead, the later rules: the ace of the suit
// led gone, trumps led and partner's signals, the void defender's
// discards, further honours against the dummy's, plans from the opening
// lead and the auction, and the late ruff or discard. The last rule plays
// low in the suit led.
#include <utility>

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defence_services.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_sequences.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/dummy_led_defence.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/suit_plans.h"
#include "play/second_hand/trump_try_tests.h"
#include "play/second_hand/weak_dummy_suit_finders.h"

namespace kestrix::dummy_led {

namespace {

i32 c(i32 k) { return F.c(k); }
i32 d(i32 k) { return F.d(k); }
i32 pl(i32 k) { return F.pl(k); }
i32 W() { return F.W(); }
bool Hmc() { return HasMasterCard(); }
bool SuitK() { return !F.NT(); }
bool LTrumps() { return F.T != 0 && F.L == F.T; }
i32 Ol() { return OpeningLd.Suit; }
i32 Dum(i32 s, i32 k) { return RankOf(F.Dummy, s, k); }
bool Between(i32 x, i32 lo, i32 hi) { return x > lo && x < hi; }

void Ptcd(bool& Done) { PlayTopCardDone(Done); }
void Pick(bool& Done, i32 k)
{
    CurCardIdx = k;
    Done = true;
    SetWinningCard();
}

bool PartnerOutOfL()
{
    CurSuit = F.L;
    return PartnerShowedOutOfCurSuit();
}

bool SameStrain(const TCallRec& a, const TCallRec& b) { return a.Strain != ' ' && a.Strain == b.Strain; }

// ---- The ace of the suit led gone ----

bool AceGone(bool& Done)
{
    if (!LowWinnerFound() || !Hmc() || !F.TrumpsSafe() || c(1) <= W() || pl(1) != kAce) return false;
    const bool lateBetween = F.Trick >= 8 && c(2) > W() && Between(d(1), c(2), c(1)) &&
                             (!PartnerOutOfL() || F.Played() + F.Held() + (F.Counted() - 1) >= 13);
    CurSuit = F.L;
    if (c(1) == c(2) + 1 || lateBetween) return Pick(Done, 2), true;
    TCallRec first{' ', ' ', ' '};
    OppFirstBid(first);
    if (SuitK() && !LTrumps() && W() != kAce && d(3) != 0 && pl(4) != 0 && pl(8) == 0 && !SecondBecomesMasterAfterTop() &&
        first.Level == '2' && first.Strain == 't')
        return PlayLowInLedSuit(Done), true;
    const i32 ls = DummyLongSuit();
    if (SuitK() && LTrumps() && d(3) == 0 && F.Played() == 4 && !SecondBecomesMasterAfterTop() && PartnerOutOfCurSuit() &&
        ls != 0 && ls != F.T && HoldsAtLeast(F.Dummy, ls, 6) && Dum(ls, 5) == kTen && FindDummyMasterSuit(ls) == 0) {
        CurSuit = F.L;
        if (ChooseLowestInCurSuit() != 0) {
            Done = true;
            return true;
        }
    }
    CurSuit = F.L;
    TCallRec second{' ', ' ', ' '}, fourth{' ', ' ', ' '}, sixth{' ', ' ', ' '};
    OppSecondBid(second);
    OppFourthBid(fourth);
    OppSixthBid(sixth);
    if (!LTrumps() && W() != kAce && d(1) == kQueen && d(2) != 0 && pl(8) == 0 && pl(2) <= kNine &&
        !SecondBecomesMasterAfterTop() && OppFirstBidByRHO() && SameStrain(second, fourth) && SameStrain(second, sixth))
        return PlayLowInLedSuit(Done), true;
    Ptcd(Done);
    return true;
}

// ---- Trumps led and signals ----

bool TrumpsAndSignals(bool& Done)
{
    const bool partnerLed = OpeningLd.Leader == PartnerLetter();
    if (AdvancedLevel() && SuitK() && LTrumps() && LowWinnerFound() && Hmc() && F.Trick <= 5 && OpeningLd.Rank == kAce) {
        if (!partnerLed) return PlayLowInLedSuit(Done), true;
        const i32 f1 = FirstPlays[CurSeat][Ol()][1].Rank, f2 = FirstPlays[CurSeat][Ol()][2].Rank;
        if ((!ReverseSignalsOn() && f1 <= kSix) || (ReverseSignalsOn() && f1 > f2 && f1 >= kSeven && f1 <= kJack)) return Ptcd(Done), true;
        return PlayLowInLedSuit(Done), true;
    }
    i32 a = 0, b = 0;
    const bool between = F.Trick >= 8 && Hmc() && c(2) > W() && Between(d(1), c(2), c(1));
    if (LowWinnerFound() && between && (F.NT() || TrumpsAllAccounted()) && FindTwoSuitsHeld(a, b) &&
        (Dum(a, 1) == 0 || Dum(b, 1) == 0))
        return Ptcd(Done), true;
    CurSuit = F.L;
    if (LowWinnerFound() && between) return Pick(Done, 2), true;
    if (AdvancedLevel() && LowWinnerFound() && LTrumps() && Dum(F.T, 1) == 0 && W() >= kJack && c(1) > W() && c(1) < kAce && !Hmc() &&
        TopHonourGuarded())
        return PlayLowInLedSuit(Done), true;
    CurSuit = F.L;
    if (LowWinnerFound() && W() >= kTen && c(1) <= kQueen && c(2) >= kTen && CanEstablishSuit()) return Ptcd(Done), true;
    CurSuit = F.L;
    if (LowWinnerFound() && LTrumps() && W() >= kTen && c(1) != kAce && CanEstablishSuit() && !(W() == kQueen && c(2) == kJack))
        return PlayLowInLedSuit(Done), true;
    CurSuit = F.L;
    if (LowWinnerFound() && SuitK() && !LTrumps() && F.Trick >= 8 && Hmc() && (TrumpsAllAccounted() || !LhoShowedOutOfSuit()) &&
        pl(4) != 0 && F.Led <= kSix && c(2) > d(1) && IsOneTopHonourOut(false, false))
        return Ptcd(Done), true;
    CurSuit = F.L;
    if (LowWinnerFound() && !LTrumps() && Hmc() && PartnerOutOfL()) {
        CurSuit = F.L;
        const bool late = F.Trick >= 8 && c(2) > W() && Between(d(1), c(2), c(1));
        if (c(1) == c(2) + 1 || late) return Pick(Done, 2), true;
        return Ptcd(Done), true;
    }
    CurSuit = F.L;
    return false;
}

// ---- Void in the suit led: discards ----

bool HasNaturalTrumpTrick()
{
    const i32 t = F.T;
    const auto first = [&] {
        return (OwnRank(t, 1) == kJack && HoldsAtLeast(CurSeat, t, 4)) || (OwnRank(t, 1) == kQueen && HoldsAtLeast(CurSeat, t, 3)) ||
               (OwnRank(t, 1) == kKing && HoldsAtLeast(CurSeat, t, 2));
    };
    const auto second = [&] {
        return (OwnRank(t, 1) == kJack && HoldsAtLeast(CurSeat, t, 3)) || (OwnRank(t, 1) == kQueen && HoldsAtLeast(CurSeat, t, 2)) ||
               OwnRank(t, 1) == kKing;
    };
    if (PlayedRankOf(t, 1) <= kTen && first()) return true;
    return PlayedRankOf(t, 2) <= kTen && second();
}

bool VoidDiscards(bool& Done)
{
    if (!SuitK() || LTrumps() || !F.Void()) return false;
    if (AdvancedLevel() && d(1) < F.Led && pl(8) != 0 && pl(3) != kQueen && PartnerSignalAndMasterTrump() && DiscardAndPlay(Done))
        return true;
    CurSuit = F.L;
    if (DefeatsContractWith(1) && HasNaturalTrumpTrick() && DiscardAndPlay(Done)) return true;
    CurSuit = F.L;
    return false;
}

// ---- Further honour rules ----

bool DummyLongSuitRunning()
{
    const i32 ls = DummyLongSuit();
    if (ls == 0 || PlayedCountOf(ls) >= 5) return false;
    // The dummy's three top cards of the suit as dealt.
    i32 r[4] = {0, 0, 0, 0};
    for (i32 k = 1; k <= 13; ++k) {
        const TCardRec& card = DealtHands[F.Dummy][k];
        if (card.Suit != ls || card.Rank == 0) continue;
        i32 v = card.Rank;
        for (i32 j = 1; j <= 3; ++j)
            if (v > r[j]) std::swap(v, r[j]);
    }
    if (r[2] < kQueen) return false;
    const bool tops = (r[1] == kAce && r[2] == kQueen) || (r[1] == kAce && r[2] == kKing && r[3] == kJack) ||
                      (r[1] == kKing && r[2] == kQueen && r[3] == kJack);
    if (!tops) return false;
    const i32 seat = CurSeat;
    CurSeat = F.Dummy;
    const bool two = DummyHasTwoSuitsOfWinners();
    CurSeat = seat;
    return !two;
}

bool FindLoneSideCardUnderDummy()
{
    const i32 keep = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == F.T || !HoldsExactly(CurSeat, s, 1) || Dum(s, 1) == 0) continue;
        CurSuit = s;
        if (OppOutOfCurSuit() || HasMasterCard()) continue;
        ChosenSuit = s;
        CurSuit = keep;
        return true;
    }
    CurSuit = keep;
    return false;
}

// 0: no rule; 1: decided or ended.
bool FurtherHonours(bool& Done)
{
    CurSuit = F.L;
    if (AdvancedLevel() && F.NT() && LowWinnerFound() && CanEstablishSuit() && F.Led >= kTen && LeadCard.Rank == F.Led + 1 &&
        LeadCard.Seat == CurrentTrick[1].Seat && d(1) + 1 != W() && !RankPlayedIn(F.L, F.Led - 1))
        return Ptcd(Done), true;
    CurSuit = F.L;
    const bool dealtShortQueen = F.dealt(F.L, 1) == kQueen && F.dealt(F.L, 3) == 0;
    if ((F.NT() || (Dum(F.T, 1) == 0 && !LTrumps())) && pl(4) == 0 && dealtShortQueen && DummyLongSuitRunning())
        return Ptcd(Done), true;
    if (SuitK() && !LTrumps() && F.L == DummyLongSuit() && c(1) == kAce && c(1) > F.Led && c(2) == kQueen && c(3) != 0 &&
        pl(4) == 0 && d(1) <= kTen)
        return Ptcd(Done), true;
    if (F.NT() && c(1) == kKing && c(1) > F.Led && c(3) != 0 && pl(4) == 0 && d(2) == kJack && DummyStartSuitLen() >= 4 &&
        !HasMasterInOtherSideSuit(false, false))
        return Ptcd(Done), true;
    CurSuit = F.L;
    if (c(1) != kAce && c(1) > F.Led && c(2) == kQueen && pl(2) == 0 && d(2) != 0 && DefeatsContractWith(1))
        return Ptcd(Done), true;
    if (SuitK() && LTrumps() && F.Played() <= 3 && Hmc() && PartnerSuitSlot() > 0 && !PartnerOutOfL() &&
        PlanPartnerSuitVsDummyMaster())
        return Ptcd(Done), true;
    CurSuit = F.L;
    if (SuitK() && !TrumpsAllAccounted() && !LTrumps() && OwnRank(F.T, 1) > Dum(F.T, 1) && !PartnerShowedOutOfTrumps() &&
        DummyHoldsNSuits(2) && FindLoneSideCardUnderDummy()) {
        // The defender still holding the suit led follows it; a void one
        // throws its lone card under the dummy's. Either way the card is
        // left to the closing rules, as the rule ends the routine.
        if (F.Void()) {
            CurSuit = ChosenSuit;
            CurCardIdx = 1;
            UpdateTrickWinner();
        } else {
            CurSuit = F.L;
        }
        return true;
    }
    CurSuit = F.L;
    if (SuitK() && !TrumpsAllAccounted() && LTrumps() && c(1) > W() && Hmc() && OppsDefeatWith(1, false))
        return Ptcd(Done), true;
    CurSuit = F.L;
    if ((F.NT() || TrumpsAllAccounted()) && LowWinnerFound() && c(1) > W() &&
        ((d(1) == c(1) + 1 && c(3) == 0) || (d(2) == d(1) - 1 && c(1) == d(2) - 1 && c(4) == 0)) && DummyHasMasterCard())
        return Ptcd(Done), true;
    if ((F.NT() || TrumpsAllAccounted()) && LowWinnerFound() && c(1) > W() && c(3) == 0 && F.Led >= kJack && !DummyHasMasterCard())
        return Ptcd(Done), true;
    if (pl(1) <= kTen && c(1) == kKing && c(2) == kJack && d(1) == kQueen) return Pick(Done, 2), true;
    const i32 ls = DummyLongSuit();
    if (SuitK() && F.Void() && OwnRank(F.T, 1) != 0 && HoldsExactly(F.Dummy, F.T, 1) && PlayedCountOf(F.T) >= 8 && ls != 0 &&
        Dum(ls, 1) >= kQueen && Dum(ls, 1) < OwnRank(ls, 1) && HeldCount(CurSeat, ls) >= DummyStartSuitLenOf(ls) &&
        PlayedCountOf(ls) == 0 && !DummyHasMasterCard() && DiscardAndPlay(Done))
        return true;
    CurSuit = F.L;
    if ((TrumpsAllAccounted() || pl(2) == 0) && c(2) > W() && c(1) != kAce && c(3) != 0 && d(1) != kAce && pl(1) != kAce &&
        W() >= kTen)
        return Pick(Done, 2), true;
    if ((TrumpsAllAccounted() || pl(6) == 0) && c(1) > W() && c(1) != kAce && c(2) != 0 && d(1) != kAce &&
        pl(1) != kAce && pl(3) >= kTen && pl(5) != 0 && W() >= kNine)
        return Ptcd(Done), true;
    return false;
}

bool DiscardFromJackSuit()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const i32 keep = CurSuit;
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        CurSuit = x;
        if (OwnRank(x, 1) == kJack && HoldsAtLeast(CurSeat, x, 4) && PlayedRankOf(x, 1) != kAce && Dum(x, 1) != kAce &&
            OwnRank(y, 1) == kJack && HoldsAtLeast(CurSeat, y, 3) && PlayedRankOf(y, 1) == kAce &&
            !RankPlayedIn(x, kKing) && !RankPlayedIn(x, kQueen)) {
            CurSuit = x;
            CurCardIdx = HeldCount(CurSeat, x);
            LeadPlan.DefSuit = x;
            LeadPlan.DefSeat = CurSeat;
            return true;
        }
    }
    CurSuit = keep;
    return false;
}

bool AuctionSuit(i32 s)
{
    return s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4;
}

bool LateRules(bool& Done)
{
    if (F.NT() && F.Trick >= 6 && F.Void() && DiscardFromJackSuit()) {
        Done = true;
        return true;
    }
    CurSuit = F.L;
    if (ContractLevel() >= 6 && pl(2) == 0 && c(1) == kJack && c(2) >= kSix && c(4) != 0 && d(1) >= kQueen &&
        W() >= kQueen) {
        CurCardIdx = 2;
        Done = true;
        return true;
    }
    if (F.Trick <= 5 && SuitK() && LTrumps() && W() >= kJack && c(1) > W() && pl(2) == 0 && c(2) == W() - 1 && c(3) != 0 &&
        c(3) <= kNine)
        return PlayLowInLedSuit(Done), true;
    if (SuitK() && F.Trick <= 5 && W() >= kJack && c(1) > W() && d(1) != W() + 1 && d(1) != W() - 1 && d(1) < c(1))
        return Ptcd(Done), true;
    if (F.NT() && F.Void() && F.Led >= kJack && FindUnbidSuitTopRank(kAce)) {
        const i32 s = ChosenSuit;
        if (HoldsAtLeast(CurSeat, s, 2)) {
            CurSuit = s;
            // With reverse signals the low card in that suit is not a
            // discard the rule asks for: the card is left to the closing
            // rules.
            if (!ReverseSignalsOn()) SignalOrPlayLow(Done);
            if (!Done) CurSuit = F.L;
            return true;
        }
    }
    CurSuit = F.L;
    const i32 ol = Ol();
    if (F.NT() && pl(2) == 0 && c(1) == kAce && c(2) != 0 && OpeningLd.Rank == kKing && IsSuit(ol) &&
        PlayedCountOf(ol) == 8 && PlayedRankOf(ol, 1) == kAce && AllTricks.Tricks[2][1].Suit == ol &&
        AllTricks.Tricks[2][1].Rank <= kFive && OwnRank(ol, 1) != 0 && OwnRank(ol, 1) <= kJack && Dum(ol, 1) != kQueen &&
        !RankPlayedIn(F.L, kQueen)) {
        Ptcd(Done);
        LeadPlan.DefSuit = ol;
        LeadPlan.DefSeat = CurSeat;
        return true;
    }
    const i32 s = CountedShortestSideSuit();
    const bool sOk = IsSuit(s) && s != F.L && F.dealt(s, 4) == 0 && !HoldsAtLeast(F.Dummy, s, 2) &&
                     PlayedRankOf(s, 5) == 0 && !AuctionSuit(s);
    if (F.NT() && !DummyHasMasterCard() && pl(2) == 0 && Hmc() && sOk && d(1) == kQueen && F.dealt(F.L, 5) != 0 &&
        F.dealt(F.L, 3) == kNine && F.dealt(F.L, 2) < kKing && (d(2) < kTen || (F.dealt(F.L, 2) >= kTen && d(2) == kJack)) &&
        c(2) > W())
        return PlayLowInLedSuit(Done), true;
    const bool shortOrLow = F.dealt(F.L, 3) != 0 || F.dealt(F.L, 1) <= kJack;
    if (F.NT() && pl(2) == 0 && c(2) != 0 && shortOrLow && Hmc() && sOk && c(2) > W()) return Ptcd(Done), true;
    return false;
}

bool ClosingGroup(bool& Done)
{
    CurSuit = F.L;
    const i32 ol = Ol();
    if (AdvancedLevel() && F.NT() && ContractLevel() == 3 && F.Trick == 2 && c(1) == kAce && c(2) != 0 && OpeningLd.Rank == kNine &&
        IsSuit(ol) && Dum(ol, 1) <= kJack && !HoldsAtLeast(F.Dummy, ol, 2) && PlayedRankOf(ol, 1) >= kQueen &&
        OwnRank(ol, 1) <= kJack && ol != F.L && AuctionSuit1 <= 0 && AuctionSuit2 <= 0 && AuctionSuit3 <= 0 &&
        FindTwoHonourSuitOverWeakDummy(F.L)) {
        const i32 cs = ChosenSuit;
        if (OwnRank(cs, 2) >= kJack && OwnRank(cs, 3) <= kTen && OwnRank(cs, 4) != 0 && Dum(cs, 4) != 0) {
            CurSuit = F.L;
            Ptcd(Done);
            LeadPlan.DefSeat = CurSeat;
            LeadPlan.DefSuit = cs;
            LeadPlan.DefMark = true;
            return true;
        }
    }
    CurSuit = F.L;
    const bool dummyFirst = CurrentTrick[1].Seat == F.Dummy;
    if (F.NT() && ContractLevel() >= 6 && pl(2) == 0 && dummyFirst && d(2) == kKing && c(1) == kQueen)
        return Ptcd(Done), true;
    if (F.NT() && pl(2) == 0 && dummyFirst && c(2) != 0 && (F.dealt(F.L, 3) != 0 || F.dealt(F.L, 1) <= kJack)) {
        GiveCountSignal(Done);
        return true;
    }
    if (!LTrumps() && (c(1) == kTen || c(1) == kJack) && c(4) == 0 && W() <= kNine && d(1) < c(1) && d(1) != c(1) - 1 &&
        d(2) != 0 && pl(2) == 0 && HCP <= 2)
        return Ptcd(Done), true;
    if (SuitK() && IsGameReached() && !LTrumps() && F.Void() && Dum(F.T, 1) >= kJack && OwnRank(F.T, 1) == kAce &&
        OwnRank(F.T, 2) != 0 && OwnRank(F.T, 2) <= kNine && (PlayedRankOf(F.T, 3) == 0 || PlayedRankOf(F.T, 1) <= kNine) &&
        F.Trick >= 7 && FindDummyMasterSuit(F.T) != 0 && DiscardAndPlay(Done))
        return true;
    CurSuit = F.L;
    if (F.Trick >= 10 && Hmc() && SecondBecomesMasterAfterTop() && pl(7) == 0 && d(1) != 0 && !LhoShowedOutOfSuit())
        return Ptcd(Done), true;
    CurSuit = F.L;
    i32 dealtLen = 0;
    while (dealtLen < 13 && F.dealt(F.L, dealtLen + 1) != 0) ++dealtLen;
    const i32 lengths = DummyStartSuitLenOf(F.L) + dealtLen;
    if (c(1) == kAce && F.Played() == 5 && pl(2) >= kTen && d(2) >= kTen && !LhoShowedOutOfSuit() &&
        ((PartnerSignalledLow() && lengths == 8) || (PartnerSignalledHigh() && lengths == 9)))
        return Ptcd(Done), true;
    CurSuit = F.L;
    if (c(2) == kKing && F.Played() == 2 && d(1) >= kJack && lengths >= 8) return Ptcd(Done), true;
    const bool open = F.NT() || TrumpsAllAccounted() || LTrumps();
    if (open && DummyHasMasterCard() && c(1) != 0 && AreRanksEquivalentWithDummy(d(1), c(1)) &&
        (pl(1) != kAce || !AreRanksEquivalentWithDummy(pl(1), d(1))))
        return Ptcd(Done), true;
    return false;
}

bool RuffOrDiscardLate(bool& Done)
{
    CurSuit = F.L;
    const bool voidSide = SuitK() && F.Void() && !TrumpsAllAccounted() && !LTrumps();
    if (voidSide && !DummyHasMasterCard() && HasTrumpsAndOneSideSuit(false) && HasMasterTrump() && !HasMasterIn(ChosenSuit) &&
        F.Played() < 13 && !PartnerShowedOut(F.L) && DiscardAndPlay(Done))
        return true;
    CurSuit = F.L;
    if (AdvancedLevel() && voidSide && ContractLevel() < 4 && F.Trick >= 9 && F.dealt(F.T, 1) == kTen && OwnRank(F.T, 1) == kTen &&
        PlayedCountOf(F.T) <= 3 && Dum(F.T, 1) <= kNine && DummyStartSuitLenOf(F.T) <= 1 && !HasMasterTrump() &&
        F.Played() == 13) {
        CurSuit = F.T;
        Ptcd(Done);
        return true;
    }
    CurSuit = F.L;
    if (voidSide && !HasMasterTrump() && OwnRank(F.T, 1) > Dum(F.T, 1) && PartnerShowedOut(F.T) && DiscardAndPlay(Done)) return true;
    CurSuit = F.L;
    if (SuitK() && !TrumpsAllAccounted() && LTrumps() && LowWinnerFound() && HasMasterTrump() && c(1) > d(1) && CountAces() >= 3 &&
        OppOvercaller() != ' ')
        return Ptcd(Done), true;
    const i32 ol = Ol();
    const TCardRec& second = AllTricks.Tricks[2][1];
    if (SuitK() && F.Trick == 3 && !TrumpsAllAccounted() && LTrumps() && ol != F.T && OpeningLd.Rank == kTwo &&
        OpeningLd.Leader == PartnerLetter() && second.Suit != ol && second.Suit != F.T && second.Seat == CurSeat &&
        LowWinnerFound() && HasMasterTrump() && c(1) > d(1))
        return Ptcd(Done), true;
    const bool open = F.NT() || TrumpsAllAccounted() || LTrumps();
    if (open && F.Played() == 5 && !OppOutOfCurSuit() && DummyHasMasterCard() && AreRanksEquivalentWithDummy(d(1), c(1)) &&
        pl(1) == kAce && c(3) == 0)
        return Ptcd(Done), true;
    if (SuitK() && !TrumpsAllAccounted() && !LTrumps() && pl(3) == 0 && !OppOutOfCurSuit() && d(1) == kKing &&
        pl(1) != kAce && c(1) == kQueen)
        return Ptcd(Done), true;
    if (open && F.Trick == 12 && !DummyHasMasterCard() && c(2) != 0 && c(1) >= kQueen && c(1) < d(1) &&
        !LhoShowedOutOfSuit() && pl(8) == 0 && !PartnerOutOfL() && !Hmc() && pl(1) < c(1)) {
        CurSuit = F.L;
        return Ptcd(Done), true;
    }
    CurSuit = F.L;
    return false;
}

} // namespace

void LaterDummyLedRules(bool& Done)
{
    CurSuit = F.L;
    if (AceGone(Done) || TrumpsAndSignals(Done) || VoidDiscards(Done) || FurtherHonours(Done) || LateRules(Done) ||
        ClosingGroup(Done) || RuffOrDiscardLate(Done))
        return;
    CurSuit = F.L;
    PlayLowInLedSuit(Done);
}

} // namespace kestrix::dummy_led
