// The fourth hand's chain: its working values, its small tests, and the
// first rules, which decide whether a seat void in the suit led ruffs,
// over-ruffs or discards.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/finesse.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trump_tests.h"
#include "play/fourth_hand/fourth_hand_discards.h"
#include "play/predicates/third_fourth_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/fourth_hand/fourth_hand.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/second_hand/entries.h"

namespace kestrix {

i32 FourthHandFacts::Eval(i32 suit, i32 k)
{
    return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0;
}

bool FourthHandFacts::TopBeatsWinnerPartnerHonour() const
{
    return OppWinning() && PlayedLed(8) == 0 && Own(CurSuit, 1) > WinningCard.Rank && Part(CurSuit, 1) >= kJack &&
           Eval(CurSuit, 3) == 0;
}

bool PlayLowestOfChosenSuit(bool& Done)
{
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() == 0) return false;
    Done = true;
    UpdateTrickWinner();
    return true;
}

bool HandToCheapestWinner(bool& Done)
{
    PlayLowInLedSuit(Done);
    return true;
}

bool HandToLowestWinner(bool& Done)
{
    PlayLowestWinningCd(Done);
    return true;
}

bool HandToTopCard(bool& Done)
{
    PlayTopCardDone(Done);
    return true;
}

bool TopOfLed(bool& Done, const FourthHandFacts& f)
{
    CurSuit = f.LedSuit;
    return HandToTopCard(Done);
}

bool LowestWinnerOfLed(bool& Done, const FourthHandFacts& f)
{
    CurSuit = f.LedSuit;
    return HandToLowestWinner(Done);
}

bool CheapestOfLed(bool& Done, const FourthHandFacts& f)
{
    CurSuit = f.LedSuit;
    return HandToCheapestWinner(Done);
}

// ---- Small tests of the fourth hand ----

bool PlanPartnerKJFinesse()
{
    CursorScope keep(CurSuit);
    const i32 skip = CurSuit;
    const i32 partner = PartnerSeat();
    i32 found = 0;
    for (i32 s = kSpades; s <= kDiamonds && found == 0; ++s) {
        if (s == skip) continue;
        if (RankOf(partner, s, 1) >= kKing && RankOf(partner, s, 2) == kJack && HoldsAtLeast(partner, s, 3) &&
            FourthHandFacts::Eval(s, 3) != 0 && !RankAccountedForInSuit(s, kQueen))
            found = s;
    }
    if (found == 0 || !FindSecondTouchSuit()) return false;
    SuitMemo = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = found;
    LeadPlan.DeclMark = false;
    PlanSuits[0] = found;
    TargetOpponent = LhoLetter();
    return true;
}

bool FindFreshBareAKQSuit()
{
    CursorScope keep(CurSuit);
    const i32 trump = DealState.TrumpSuit;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == trump) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 7 && PlayedRankOf(s, 1) == 0 && RankOf(CurSeat, s, 3) == kQueen &&
            RankOf(CurSeat, s, 4) == 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool PartnerHighSignalInAvoidSuit()
{
    if (!SuitContract) return false;
    const i32 pv = FirstPartnerVoidSuit();
    if (pv == 0 || pv == CurSuit) return false;
    if (PlayedRankOf(CurSuit, 4) == 0 || PlayedRankOf(CurSuit, 5) != 0) return false;
    if (AvoidSuit != CurSuit || DummyStartSuitLen() < 4 || RankOf(DummySeat(), CurSuit, 2) < kJack) return false;
    if (BidSeatCurSuitLen() + DummyStartSuitLen() + 1 < 8) return false;
    return PartnerSignalledHigh();
}

// ---- Ruff, over-ruff or discard when void in the suit led ----

namespace {

bool VoidWhileOppWins(const FourthHandFacts& f) { return f.VoidInLed() && f.OppWinning(); }
bool RuffedSideSuit(const FourthHandFacts& f) { return f.TrumpWinning() && !f.LedIsTrump() && VoidWhileOppWins(f); }

bool DiscardBelowEarlyRuff(bool& Done, const FourthHandFacts& f)
{
    if (!Prefs.Advanced || !SuitContract || f.LedIsTrump() || !VoidWhileOppWins(f) || SideTrumpLen < 8) return false;
    if (!f.TrumpWinning() || WinningCard.Rank < kTen || f.PlayedTrump(2) != 0) return false;
    if (!IsTrumpSideLongSuit() || !FindShortMasterSuit()) return false;
    PlayLowestOfChosenSuit(Done);
    return true;
}

bool DefenderDiscardAtTrickEleven(bool& Done, const FourthHandFacts& f)
{
    if (!f.Defending || f.LedIsTrump() || f.TricksDone != 10 || !SkipLongFitF) return false;
    if (f.Trump == 0 || FourthHandFacts::Eval(f.Trump, 2) == 0 || !VoidWhileOppWins(f)) return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool KeepTrumpsAtTrickOne(bool& Done, const FourthHandFacts& f)
{
    if (!Prefs.Advanced || f.Defending || !IsGameReached() || OppsDefeatWith(1, false) || f.TricksDone != 0) return false;
    if (!SuitContract || SideTrumpLen < 9 || !VoidWhileOppWins(f) || !FindSideLongLowSuit()) return false;
    if (f.Part(ChosenSuit, 2) >= kQueen) return false;
    PlayLowestOfChosenSuit(Done);
    return true;
}

bool RuffWhenOneTrickSettles(bool& Done, const FourthHandFacts& f)
{
    if (!SuitContract || f.TrumpWinning()) return false;
    if (!(f.Defending ? DefeatsContractWith(1) : MakesContractWith(1))) return false;
    if (!f.HoldsTrump() || !VoidWhileOppWins(f)) return false;
    ChooseRuffRules(Done);
    return true;
}

bool DeclineOverruffWithOnlyHonour(bool& Done, const FourthHandFacts& f)
{
    if (!SuitContract || f.Defending || !RuffedSideSuit(f) || f.Own(f.Trump, 2) >= WinningCard.Rank) return false;
    if (SideTrumpHonourCount() != 1 || !FindOverruffTrump() || !OppTopTrumpJackPlus() || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

bool EarlyDiscardFromSingleton(bool& Done, const FourthHandFacts& f)
{
    if (!SuitContract || f.TricksDone >= 5 || !RuffedSideSuit(f) || !FindOverruffTrump()) return false;
    if (!FindVoidSideSuit() || !FindSolidMidFitSuit() || !FindSingletonLacksMaster()) return false;
    CurSuit = ChosenSuit;
    // This discard leaves the trick's winner as it stands.
    if (ChooseLowestInCurSuit() != 0) Done = true;
    return true;
}

bool OverruffOrKeepTrumpTrick(bool& Done, const FourthHandFacts& f)
{
    if (!SuitContract || !RuffedSideSuit(f) || !FindOverruffTrump()) return false;
    const i32 s = CurCardIdx;
    const i32 t = f.Trump;
    if (f.Defending && f.Own(t, s) >= kTen && f.Own(t, 1) < f.Dum(t, 1) && FourthHandFacts::Eval(t, 4) != 0 &&
        FourthHandFacts::Eval(t, 1) >= kQueen && FourthHandFacts::Eval(t, 2) >= kNine &&
        FourthHandFacts::Eval(t, 2) <= kJack && f.PlayedTrump(1) <= kNine && ChooseDiscard()) {
        PlayChosenCard(Done);
        return true;
    }
    CurSuit = t;
    Done = true;
    CurCardIdx = s;
    UpdateTrickWinner();
    return true;
}

bool LateRuffWithTrumpAce(bool& Done, const FourthHandFacts& f)
{
    const i32 t = f.Trump;
    if (!f.Defending || !SuitContract || f.TricksDone < 8 || DummyStartSuitLenOf(t) >= 2) return false;
    if (f.PlayedTrump(1) < kQueen || f.PlayedTrump(2) != kTen || f.TrumpsCounted) return false;
    if (f.Own(t, 2) != kJack || f.Own(t, 3) < kEight || !RuffedSideSuit(f) || f.Own(t, 1) != kAce) return false;
    CurSuit = t;
    CurCardIdx = 1;
    Done = true;
    SetWinningCard();
    return true;
}

bool DiscardWhenRuffUnbeaten(bool& Done, const FourthHandFacts& f)
{
    if (!SuitContract || f.TrumpsCounted || !RuffedSideSuit(f) || !f.HoldsTrump()) return false;
    if (FindOverruffTrump() || !ChooseDiscard()) return false;
    PlayChosenCard(Done);
    return true;
}

} // namespace

bool FourthVoidRuffRules(bool& Done, const FourthHandFacts& f)
{
    return DiscardBelowEarlyRuff(Done, f) || DefenderDiscardAtTrickEleven(Done, f) || KeepTrumpsAtTrickOne(Done, f) ||
           RuffWhenOneTrickSettles(Done, f) || DeclineOverruffWithOnlyHonour(Done, f) ||
           EarlyDiscardFromSingleton(Done, f) || OverruffOrKeepTrumpTrick(Done, f) || LateRuffWithTrumpAce(Done, f) ||
           DiscardWhenRuffUnbeaten(Done, f);
}

// ---- The chain ----

static FourthHandFacts TakeFourthHandFacts()
{
    FourthHandFacts f;
    f.LedSuit = CurrentTrick[1].Suit;
    CurSuit = f.LedSuit;
    f.LedSuitSideLong = IsCurSuitSideLong();
    TCallRec call{' ', ' ', ' '};
    FindSideBidSuitWithHonour(call);
    f.HonourBidder = call.By;
    FindSideBidSuitWithHonour(call);
    f.HonourBidSuit = LetterToSuit(call.Strain);
    f.EvalLongSuit = LongestSuit();
    if (f.HonourBidSuit > 0) {
        CurSuit = f.HonourBidSuit;
        if (IsCurSuitSideLong()) f.HonourBidder = '0';
        CurSuit = f.LedSuit;
    }
    f.TrumpsCounted = TrumpsAllAccounted();
    f.Trump = DealState.TrumpSuit;
    f.SideMemoSuit = RememberedSuitForSide();
    f.Defending = BidSeatIsDefender();
    f.TricksDone = CardsPlayedByCurSeat();
    f.Partner = PartnerSeat();
    f.Declaring = IsDeclarer();
    f.LedCombinedLen = CombinedSuitLen();
    f.Dummy = DummySeat();
    return f;
}

void FourthHandRules(bool& Done)
{
    const FourthHandFacts f = TakeFourthHandFacts();
    DiscardRules(Done);
    if (Done) return;
    // Each group ends the chain when one of its rules fires.
    using Group = bool (*)(bool&, const FourthHandFacts&);
    static constexpr Group kGroups[] = {FourthVoidRuffRules, FourthVoidWhileOppWins, FourthFirstNotrumpTricks,
                                        FourthWeakSuitAndFirstTricks, FourthTrumpLeadAndDummySuit,
                                        FourthDeclaringSideMaster, FourthCheapWinsOverOpponents,
                                        FourthOvertakePartnerFirst, FourthOvertakePartnerLater,
                                        FourthDiscardWhilePartnerWins, FourthRuffDiscardAndSignals,
                                        FourthBeatOrDuckFirst, FourthBeatOrDuckLater, FourthLastRules};
    for (Group g : kGroups)
        if (g(Done, f)) return;
}

} // namespace kestrix
