// The card of a computer seat that follows to a trick: the locals are
// computed, the preliminary rules tried, the decision handed over by
// position and role, and the closing steps always end in a played card.
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/play_analyses.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/third_hand/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/side_holdings.h"

namespace kestrix {


i32 FollowingSeat = 0;


void NoteKingSuit()
{
    i32 s = CountedLongestSuit();
    if (!IsSuit(s) || !IsSeat(CurSeat)) return;
    i32 n = HeldCount(CurSeat, s);
    i32 top = Hands[CurSeat][s][1].Rank;
    if ((n == 2 && top == 12) || (n == 3 && top == 11)) KingSuitNote = s;
}

void MarkSolidSuitsLong() { MarkHonourSequenceSuits(); }

// The second hand's rules, or the third hand's by role. True when dummy's
// rules stop the closing rules.
static bool RulesByPositionAndRole(bool& Decided, TFollowFacts& f)
{
    bool skipClosing = false;
    if (!Decided) {
        if (CurrentTrick[2].Rank == 0) {
            SecondHandCd(Decided);
        } else if (CurrentTrick[3].Rank == 0) {
            ThirdHandCommonRules(Decided, f);
            if (!Decided) {
                if (BidLetter == DummyLetter) {
                    DummyThirdHandRules(Decided, f.DummyStopF);
                    if (f.DummyStopF) skipClosing = true;
                } else if (!IsDeclarer() || !DummyLedThisTrick()) {
                    DefThirdCd(Decided);
                } else {
                    DeclarerThirdHandChain(Decided, f);
                    if (f.DeclarerStopF) skipClosing = true;
                }
            }
        }
    }
    return skipClosing;
}

// The fourth hand's rules, then low cards, ruffs and discards.
static void ClosingFollowRules(bool& Decided, const TFollowFacts& f)
{
    bool fourth = CurrentTrick[4].Rank == 0 && CurrentTrick[3].Rank != 0;
    auto holdsLed = [&]() { return IsSuit(f.LedSuit) && HeldCount(CurSeat, f.LedSuit) > 0; };
    if (!Decided && fourth) FourthHandRules(Decided);
    if (!Decided && CurSuit != 0 && WinningCard.Suit == f.Trump && f.Trump != 0 && holdsLed())
        PlayLowInLedSuit(Decided);
    if (!Decided && !SuitContract && DiscardSuit == 0) PlayLowInLedSuit(Decided);
    if (!Decided && SuitContract && WinningCard.Seat == f.Partner && PartnerWinsTrick() && f.LedSuit != f.Trump &&
        !f.TrumpsCounted && !LhoShowedOutOfSuit() && CurrentTrick[2].Suit != f.LedSuit && !OppsOutOfLedSuit())
        LowCardOrDiscardRules(Decided);
    if (!Decided && SuitContract && HeldCount(CurSeat, f.Trump) > 0 &&
        (!RuffPlanF || f.PlayedByMe < 8 || OppsDefeatWith(1, false) || CanRuffLedSuit())) {
        i32 d = DummySeat();
        bool any = !f.IsDefender || TrickPos == 2 || (TrickPos == 3 && LhoLetter() != DummyLetter) ||
                   CurSuit == f.Trump || WinningCard.Seat != f.Partner ||
                   (IsSeat(d) && IsSuit(CurSuit) && HeldCount(d, CurSuit) == 0 && HeldCount(d, f.Trump) > 0) ||
                   (IsSeat(d) && IsSuit(CurSuit) && Hands[d][CurSuit][1].Rank >= WinningCard.Rank);
        if (any) TrumpOrDiscardRules(Decided);
    }
    if (!Decided && CurSuit != 0 && holdsLed()) PlayLowInLedSuit(Decided);
}

void ComputeFollowFacts(TFollowFacts& f)
{
    FollowingSeat = CurSeat;
    f.Trump = DealState.TrumpSuit;
    OppFirstBid(f.OppBid);
    LowWinnerFoundF = false;
    BeatsWinnerF = false;
    KingSuitNote = 0;
    f.IsDefender = BidSeatIsDefender();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    if (!f.IsDefender) LongFitSuit = LongestCountedFitSuit();
    CurSuit = CurrentTrick[1].Suit;
    f.CombinedLen = CombinedSuitLen();
    SavedSeat = CurSeat;
    f.LedSuit = CurrentTrick[1].Suit;
    if (BidLetter == DummyLetter) {
        CountPartnerSuits();
        EvalSeat = DummySeat();
        BidSeat = DummySeat();
        LoadHandBySuit();
        CurSuit = f.LedSuit;
        BidSeat = SavedSeat;
        CurSeat = SavedSeat;
        CountDummySuits();
    }
    f.LedSuitSideLong = IsCurSuitSideLong();
    f.Partner = PartnerSeat();
    FindLowestWinningCd(false);
    f.PlayedByMe = CardsPlayedByCurSeat();
    f.TrumpsCounted = TrumpsAllAccounted();
    if (!CurSeatLongSuitMarked()) MarkSolidSuitsLong();
    if (f.IsDefender) NoteKingSuit();
}

bool ChooseFollowingCd(i32& seat, bool* closingChose)
{
    TFollowFacts f;
    bool Decided = false;
    ComputeFollowFacts(f);
    FollowPreliminaryRules(Decided, f);
    const bool skipClosing = RulesByPositionAndRole(Decided, f);
    if (!skipClosing) ClosingFollowRules(Decided, f);
    return RuffOrDiscardFallback(Decided, seat, closingChose);
}

} // namespace kestrix
