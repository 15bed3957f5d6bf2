// The declarer's third-hand card to the dummy's lead, last stage: finesse
// positions that need a particular honour combination (K-J under the
// dummy's ace, K-J-x, A-x-x with the king and queen out), the winner
// memories of the last tricks, the master of a long or solid suit, the
// notrump A-K-Q-x and a last finesse test on the left-hand signal.
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lho_first_card_signal.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holds_all_but_king_nine_up.h"
#include "play/predicates/winner_memo.h"
#include "play/third_hand/cross_ruff_singletons_ready.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"
#include "play/third_hand/top_master_gap_card_out.h"

namespace kestrix {

namespace {

using namespace declthird;

bool NoRuffOrDrawn(const F& f) { return NotrumpPlay() || f.TrumpsCounted; }

bool NotrumpDummysSuitRemembered(bool& D, F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || f.PlayedByMe > 3 || !DummyWins(f) || MakesContractWith(1) || !NotrumpPlay())
        return false;
    if (Played(8) != 0 || Dum(f, 1) == 0 || !Memo(f.Partner, CurSuit, false) || LeadPlan.DeclSuit != 0) return false;
    if (TrickMargin < 2 || Played(7) != 0 || !HasMasterCard() || !IsOneTopHonourOut(true, false)) return false;
    if (!PartnerLacksMasterOutside(CurSuit, false) || !TopMasterGapCardOut()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool MasterGapFinesse(bool& D, F& f)
{
    if (!LowWinnerFoundF || MakesContractWith(1) || !(NoRuffOrDrawn(f) || Played(8) == 0)) return false;
    if (Own(f.LedSuit, 2) <= W() || (SuitContract && Dum(f, 1) == 0 && Dum(f, f.Trump, 1) != 0)) return false;
    if (NotrumpPlay() && f.PlayedByMe < 5 && Dum(f, 1) != 0 && ContractLevelChar() >= '6' && LeadPlan.DeclSuit == CurSuit &&
        LeadPlan.DeclSeat == f.Partner && LeadPlan.DeclMark && TrickMargin >= 2 && Played(7) == 0 && HasMasterCard())
        return false;
    if (!TopMasterGapCardOut()) return false;
    SlotRecorded(D, 2);
    return true;
}

bool TrumpHonourAndNineQueenJackOut(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (Prefs.Basic || !LowWinnerFoundF || l != f.Trump || MakesContractWith(1) || !IsTrumpCard(CurrentTrick[2], f))
        return false;
    if (!SuitContract || f.TrumpsCounted || Played(1) <= kQueen || Own(l, 1) <= kQueen || W() >= Own(2)) return false;
    if (Own(l, 3) != kNine || Defeats() || RankAccountedFor(kQueen) || RankAccountedFor(kJack)) return false;
    SlotRecorded(D, 2);
    return true;
}

bool QueenFinesseAgainstRightOpener(bool& D, F& f)
{
    if (!LowWinnerFoundF || Own(1) < kKing) return false;
    if (!((Dum(f, 1) >= kKing && Own(2) == kJack) || (Own(2) >= kKing && Own(3) == kJack))) return false;
    if (RankAccountedFor(kQueen) || OppOvercaller() != ' ' || !OppFirstBidByRHO() || SideHCPOfCurSeat() < 26) return false;
    if (!(OppFirstBidSuit() == CurSuit || !OppOpenedWeakTwo() || OppsFirstBidStrongTwo())) return false;
    if (!(CurSuit != f.Trump || SideTrumpLen <= 8 || OppOutOfTrumps() || Played(3) != 0)) return false;
    CurCardIdx = Dum(f, 1) < kKing ? 3 : 2;
    D = true;
    SetWinningCard();
    return true;
}

bool KingJackUnderDummysAce(bool& D, F& f)
{
    if (!(NotrumpPlay() || (SuitContract && IsTrumpSideLongSuit())) || Dum(f, 1) != kAce || DummyWins(f) || W() >= Own(2))
        return false;
    if (Own(2) != kJack || Own(1) != kKing || RankAccountedFor(kQueen) || Played(5) != 0 || f.CombinedLen >= 7)
        return false;
    SlotRecorded(D, 2);
    return true;
}

bool SolidTrumpsSolidMiddleSuit(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !SolidTrumps || CurSuit == f.Trump || !IsSolidMidFitSuit()) return false;
    if (!SideDealtTopHonours(CurSuit, false) || Own(2) <= W() || W() < kTen || !Defeats()) return false;
    if (!FindSideSuitPartnerVoid() || Dum(f, f.Trump, 1) == 0) return false;
    SlotRecorded(D, 2);
    return true;
}

bool AceThirdKingQueenOutDummyHigh(bool& D, F& f)
{
    if (Played(4) != 0 || Own(1) != kAce || Own(2) <= kEight || Own(3) == 0 || f.CombinedLen <= 6) return false;
    if (RankAccountedFor(kKing) || RankAccountedFor(kQueen) || W() <= kEight || Dum(f, 1) <= kEight) return false;
    if (!DummyWins(f) || Defeats()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool KingJackAgainstLeftOpener(bool& D, F& f)
{
    if (Played(4) != 0 || Own(1) != kKing || Own(2) != kJack || Own(3) == 0 || f.CombinedLen <= 6) return false;
    if (RankAccountedFor(kAce) || RankAccountedFor(kQueen) || DummyWins(f) || Defeats() || !OppFirstBidByLHO())
        return false;
    CurCardIdx = Own(3) == kTen ? 3 : 2;
    D = true;
    SetWinningCard();
    return true;
}

bool WonLastTrickOfSuit(bool& D, F& f)
{
    if (f.LedSuit != WinnerMemo.Suit || WinnerMemo.Seat != CurSeat || W() >= Own(2)) return false;
    if (Count() != 12) return false;
    SlotRecorded(D, 2);
    ClearWinnerMemo();
    return true;
}

bool DummyWonPreviousTrickOfSuit(bool& D, F& f)
{
    if (!HasMasterCard() || !NoRuffOrDrawn(f) || f.LedSuit != PrevWinnerMemo.Suit) return false;
    if (PrevWinnerMemo.Seat != f.Partner || !PrevWinnerMemo.Flag || Own(2) <= W() || Defeats()) return false;
    SlotRecorded(D, 2);
    ClearPrevWinnerMemo();
    return true;
}

bool MasterOverDummysEight(bool& D, F& f)
{
    if (!HasMasterCard() || !NoRuffOrDrawn(f) || !SideHoldsAllButKingNineUp() || RankAccountedFor(kKing)) return false;
    if (W() != kEight || !DummyWins(f)) return false;
    PlayLowInLedSuit(D);
    return true;
}

// The opponents made one bid only: their second-bid record is blank.
bool OpponentsBidOnce()
{
    TCallRec second{' ', ' ', ' '};
    OppSecondBid(second);
    return IsBlankCallLetter(second.By);
}

// The master of a long or solid suit with the king out: which card.
void LongSuitMasterCard(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!f.TrumpsCounted && CurSuit == t && CrossRuffSingletonsReady()) {
        SlotSet(D, 1);
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
        PlanSuits[0] = ChosenSuit;
        PlanActiveF = true;
        return;
    }
    const bool ownMemo = (WinnerMemo.Suit == CurSuit && WinnerMemo.Seat == CurSeat) ||
                         (PrevWinnerMemo.Suit == CurSuit && PrevWinnerMemo.Seat == CurSeat);
    if ((SideHoldsAllButKingNineUp() && DummyWins(f) && W() >= kNine) || (LdToPartnerF && ownMemo)) {
        PlayLowInLedSuit(D);
        return;
    }
    if (Prefs.Advanced && SuitContract && CurSuit == t && OppFirstBidByLHO() && SideOvercaller() == BidLetter &&
        OpponentsBidOnce() && !RankAccountedFor(kKing) && HasPlayedCard(kAce, 0, LetterToSeat(RhoLetter()))) {
        FollowCardRules(D);
        return;
    }
    if (Prefs.Advanced && SuitContract && Own(1) == kAce && CurSuit == t && OppFirstBidByLHO() && OppOvercaller() == ' ' &&
        OpponentsBidOnce() && !RankAccountedFor(kKing) && DummyShape.HCP + HCP >= 26 && Defeats()) {
        FollowCardRules(D);
        return;
    }
    if (NoRuffOrDrawn(f) && MakesContractWith(1)) {
        FollowCardRules(D);
        return;
    }
    if (Prefs.Advanced && SuitContract && CurSuit == t && Own(t, 2) >= kQueen && Own(t, 3) != 0 && W() == kEight &&
        DummyWins(f) && OppFirstBidByLHO()) {
        TCallRec first{' ', ' ', ' '};
        OppFirstBid(first);
        if (first.Level >= '2' && f.PlayedByMe <= 3 && SideTrumpLen == 9 && !SolidTrumps &&
            SideTrumpHonourCount() == 4 && !RankAccountedFor(kKing) &&
            (OppOvercaller() != ' ' || (OppOpenedWeakTwo() && !OppsFirstBidStrongTwo())) && OppAgreedSuit() == 'b') {
            PlayLowInLedSuit(D);
            return;
        }
    }
    if (CurSuit == t && SideTrumpLen > 9 && !LhoOutOfTrumps()) {
        PlayTopCardDone(D);
        return;
    }
    SlotRecorded(D, 2);
}

bool MasterInLongOrSolidSuit(bool& D, F& f)
{
    if (!HasMasterCard() || !(Played(4) == 0 || f.TrumpsCounted)) return false;
    if (!(IsCurSuitSideLong() || IsSolidMidFitSuit() || SideHoldsAllButKingNineUp())) return false;
    if (RankAccountedFor(kKing) || Own(2) <= W()) return false;
    LongSuitMasterCard(D, f);
    return true;
}

bool NotrumpFourthCardFinesse(bool& D, F& f)
{
    if (!NotrumpPlay() || ContractLevelChar() >= '6' || Played(4) != 0 || Own(3) != kQueen || RankAccountedFor(kJack)) return false;
    if (W() >= Own(4) || Own(4) <= kSeven || f.CombinedLen != 7 || MakesContractWith(3)) return false;
    SlotSet(D, 4);
    return true;
}

bool FinesseOnLeftSignal(bool& D, F& f)
{
    if (!(NotrumpPlay() || (SuitContract && f.TrumpsCounted && CurSuit != f.Trump))) return false;
    if (!(W() < kNine || (!DummyWins(f) && W() < Own(2))) || Played(4) != 0) return false;
    if (!LedSuitFinesseSpot() || !LhoFirstCardSignal()) return false;
    SlotRecorded(D, 2);
    return true;
}

constexpr Rule kRules[] = {
    NotrumpDummysSuitRemembered,   MasterGapFinesse,           TrumpHonourAndNineQueenJackOut,
    QueenFinesseAgainstRightOpener, KingJackUnderDummysAce,    SolidTrumpsSolidMiddleSuit,
    AceThirdKingQueenOutDummyHigh, KingJackAgainstLeftOpener,  WonLastTrickOfSuit,
    DummyWonPreviousTrickOfSuit,   MasterOverDummysEight,      MasterInLongOrSolidSuit,
    NotrumpFourthCardFinesse,      FinesseOnLeftSignal,
};

} // namespace

bool DeclarerThirdHonourCombinations(bool& Decided, TFollowFacts& f)
{
    return RunRules(std::begin(kRules), std::end(kRules), Decided, f);
}

} // namespace kestrix
