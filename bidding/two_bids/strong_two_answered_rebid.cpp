// The strong two opener's rebid once partner has answered, in two rule
// lists: one after a pass, a penalty double or a notrump answer, one after
// the other answers. "HerbF" and "ACOLF" on the side's card say which
// answer is the negative and switch several rules on.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix {

using namespace two_bids;

namespace {

// The values read once at the start, and the results being built.
struct TAnsweredRebid {
    TCallRec L, F, O;          // partner's answer, the opening, the opponents' first bid
    i32 LTC = 0, Len = -1;     // losers in halves; length in L's suit (-1: L names none)
    i32 LS = 0, LSLen = 0;     // the strictly longest suit and its length (0 when shared)
    i32 U = 0;                 // the unbid suit picked by the first list
    i32 Stops = 0;
    bool Neg = false;
    bool* Done = nullptr;
    WideChar* Strain = nullptr;
};

TAnsweredRebid AR;

bool Decide(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *AR.Strain = strain;
    *AR.Done = true;
    return true;
}
bool DecidePass()
{
    PassChosenF = true;
    *AR.Done = true;
    return true;
}
bool StartAnsweredRebidAceAsk()
{
    StartAceAsk(*AR.Done, *AR.Strain);
    return true;
}
bool AgreeAndStartAnsweredRebidAceAsk(WideChar strain)
{
    SetSideAgreedSuit(strain);
    return StartAnsweredRebidAceAsk();
}

WideChar FStrain() { return AR.F.Strain; }
WideChar LStrain() { return AR.L.Strain; }
WideChar LsLetter() { return IsSuit(AR.LS) ? SuitToLetter(AR.LS) : 'b'; }
bool OppsHaveBid() { return !CallIsBlank(AR.O); }
bool OppFirstBidIsSuit() { return OppsHaveBid() && IsSuitStrain(AR.O.Strain); }
bool LIsPass() { return AR.L.Level == '0' && AR.L.Strain == 'b'; }
bool LIsDouble() { return AR.L.By == 'D'; }
bool LIs3NT() { return CallIs(AR.L, '3', 't'); }
bool LIsMajor() { return LStrain() == 'h' || LStrain() == 's'; }
bool LIsMinor() { return LStrain() == 'c' || LStrain() == 'd'; }
bool LNewSuit() { return LStrain() != FStrain() && LStrain() != 't'; }
bool LRaisesF() { return LStrain() == FStrain(); }
i32 LRank(i32 slot) { return AR.Len > 0 ? RankAt(CurSuit, slot) : 0; }
bool Singleton() { return HasSingleton(); }
bool TopEqualNamed() { return TopOfEqualLongSuits() != '0'; }
WideChar SecondSuit() { return SecondSuitChar(); }
bool SecondSuitNamed() { return SecondSuit() != 'b'; }
bool IsMinorLetter(WideChar x) { return x == 'c' || x == 'd'; }
bool Herbert() { return IsConvOn("HerbF"); }
bool KingSecondSevenCards()
{
    return AR.LSLen >= 7 && RankAt(AR.LS, 2) == kKing && LongSuitQuality() + AR.LSLen >= 10;
}

void LoadValues(i32 stops, bool& done, WideChar& strain)
{
    AR = TAnsweredRebid{};
    AR.Done = &done;
    AR.Strain = &strain;
    AR.Stops = stops;
    AR.L = kEmptyCall;
    AR.F = kEmptyCall;
    AR.O = kEmptyCall;
    SideLastCall(AR.L);
    SideFirstBid(AR.F);
    OppFirstBid(AR.O);
    AR.LTC = LosingTricksX2();
    // Leaves CurSuit at L's suit, which the later rules read.
    LenInSideLastCallSuit(AR.Len);
    AR.LS = LongestSuit();
    AR.LSLen = LongestSuitLen();
    AR.Neg = (Herbert() && IsNextSuitUpResponse()) || (IsConvOn("ACOLF") && !Herbert() && CallIs(AR.L, '2', 't'));
}

bool UseFirstList()
{
    return (LIsDouble() && PartnerPenaltyDoubled()) || (LIsPass() && !LhoHasPassed()) ||
           (LStrain() == 't' && AR.L.Level >= '2' && LevelNum(AR.L.Level) != 0);
}

// ---- After a pass, a penalty double or a notrump answer ----

bool NewSuitWithGameValues()
{
    if (!(TotalPts >= 24 && TopEqualNamed() && NewBiddableSuit() != 'b')) return false;
    return Decide('1', NewBiddableSuit());
}

bool LongSuitOverFourLevelInterference()
{
    const bool oLevel = AR.O.Level == '4' || (AR.O.Level == '5' && CurrentContract().Strain < FStrain());
    const bool losers = AR.LTC <= 8 || ((AR.LTC == 9 || AR.LTC == 10) && !IsSideVul());
    if (!(!Prefs.Basic && AR.LSLen >= 6 && LIsPass() && oLevel && losers && PassesSuitQualityTest()))
        return false;
    return Decide('1', LsLetter());
}

bool PassPartnersThreeNoTrump()
{
    if (!(CallIs(CurrentContract(), '3', 't') && CurrentContract().By == PartnerLetter() && !OppsHaveBid() && AR.LSLen < 6 &&
          Herbert() && !AR.Neg && !HasVoid()))
        return false;
    return DecidePass();
}

bool PickAnUnbidSuit()
{
    if (!PickUnbidSuit(FStrain(), *AR.Strain)) return false;
    *AR.Done = true;
    AR.U = LetterToSuit(*AR.Strain);
    return true;
}

bool AskAcesOverThreeNoTrump()
{
    if (!(LIs3NT() && !PassChosenF && (AR.LS != 0 || TopEqualNamed()) && TotalPts >= 22)) return false;
    if (AR.LS != 0) {
        *AR.Strain = LsLetter();
        SetSideAgreedSuit(*AR.Strain);
    } else {
        *AR.Strain = TopOfEqualLongSuits();
    }
    return StartAnsweredRebidAceAsk();
}

bool GameOverPartnersDouble()
{
    if (!(OppFirstBidIsSuit() && LIsDouble() && AdjPts >= 26 && AdjPts <= 31)) return false;
    return Decide(IsMinorLetter(FStrain()) && AdjPts >= 29 ? '5' : '4', FStrain());
}

bool AcesControlTheirSuit()
{
    if (!OppFirstBidIsSuit()) return false;
    const i32 theirs = LengthOf(LetterToSuit(AR.O.Strain));
    if (!((CountAces() == 3 && theirs == 0) || (CountAces() == 4 && theirs <= 1))) return false;
    return Decide(Prefs.Advanced && !LIsDouble() ? '6' : '1', FStrain());
}

// The level one above the contract when the suit outranks its strain, else
// two above. The jump never passes seven: then the cheapest level stands.
WideChar JumpLevel(WideChar strain)
{
    const i32 level = ContractLevel() + (strain > CurrentContract().Strain ? 1 : 2);
    return level <= 7 ? static_cast<WideChar>('0' + level) : '1';
}

bool ShowTheChosenSuit()
{
    const WideChar s = *AR.Strain;
    if (!(s != FStrain() && s != 'b' && !TopEqualNamed())) return false;
    if ((IsSuit(AR.U) && LengthOf(AR.U) >= 6) || AR.LTC <= 2) {
        Decide(JumpLevel(s), s);
        MarkJumpShift(s);
        return true;
    }
    if ((AR.U == kClubs || AR.U == kDiamonds) && AR.LSLen <= 6 && IsMinorLetter(s) && LIs3NT() &&
        HCP < 13 && !HasVoid())
        return DecidePass();
    return Decide('3', s);
}

bool ThreeOfTheLongSuit()
{
    if (AR.LSLen < 6) return false;
    return Decide('3', LsLetter());
}

bool ThreeNoTrumpWithStops()
{
    if (AR.Stops < 4) return false;
    return Decide('3', 't');
}

bool GameInTheOpeningSuit()
{
    if (TopEqualNamed()) return false;
    Decide('4', FStrain());
    const bool low = ContractLevel() < 3 || (ContractLevel() == 3 && CurrentContract().Strain < FStrain());
    if (low && AdjPts < 22 && PartnerIsPassedHand() && OppMadeTakeoutDbl())
        Auction.NewLevel = '3';
    else if (ContractLevel() <= 3 && !PassChosenF)
        MarkSideJumpBid();
    return true;
}

void FirstList()
{
    *AR.Strain = 'b';
    // The first four choose a call the later rules may still replace.
    NewSuitWithGameValues() || LongSuitOverFourLevelInterference() || PassPartnersThreeNoTrump() ||
        PickAnUnbidSuit();
    AskAcesOverThreeNoTrump() || GameOverPartnersDouble() || AcesControlTheirSuit() || ShowTheChosenSuit() ||
        ThreeOfTheLongSuit() || ThreeNoTrumpWithStops() || GameInTheOpeningSuit();
}

// ---- After the other answers ----

bool SupportForPartnersSuit() { return LNewSuit() && !AR.Neg && AR.Len >= 4 && LRank(2) >= kJack && AdjPts >= 24; }

bool GrandSlamForce()
{
    const i32 theirs = OppFirstBidSuit();
    if (!(!Prefs.Basic && SupportForPartnersSuit() && OppsHaveBid() && RankAt(AR.LS, 3) == kQueen && IsSuit(theirs) &&
          LengthOf(theirs) == 0))
        return false;
    Decide('5', 't');
    GrandSlamForceBidder = BidLetter;
    SetSideAgreedSuit(LStrain());
    if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
    return true;
}

bool AskAcesWithSupport()
{
    if (!SupportForPartnersSuit()) return false;
    return AgreeAndStartAnsweredRebidAceAsk(LStrain());
}

// Partner's suit must be a suit: a pass or a double names none, and would
// otherwise match the "no such suit" answer of the length search.
bool SlamOpposingShortness()
{
    const bool shortThere =
        IsSuitStrain(LStrain()) && (LStrain() == SuitOfLength(0) || LStrain() == SuitOfLength(1));
    if (!(LNewSuit() && !AR.Neg && AdjPts >= 24 && AR.LSLen >= 8 && shortThere)) return false;
    return Decide('6', FStrain());
}

bool PassAfterOurJumpInMajor()
{
    if (!(SideJumpBid() && AdjPts < 32 && LIsMajor() && !Singleton() && !HasVoid())) return false;
    return DecidePass();
}

bool NoTrumpOverNegativeWithMinor()
{
    if (!(ContractLevel() == 2 && (AR.LS == kClubs || AR.LS == kDiamonds) && AR.Neg && HCP >= 21 && !HasVoid() && !Singleton()))
        return false;
    return Decide('1', 't');
}

bool SecondFiveCardSuitOverShortness()
{
    const WideChar second = SecondFiveCardSuit();
    if (!(AR.Len < 3 && AR.LSLen >= 6 && second != '0')) return false;
    return Decide('1', second);
}

bool RepeatStrongSevenCardSuit()
{
    if (!(AR.Len < 3 && !OppsHaveBid() && !AR.Neg && AR.LSLen >= 7 && SecondSuitNamed() && RankAt(AR.LS, 2) == kKing &&
          LongSuitQuality() + AR.LSLen >= 10 && SecondFiveCardSuit() == '0'))
        return false;
    return Decide(0, LsLetter());
}

bool ShowTheSecondSuit()
{
    if (!(AR.Len < 3 && !OppsHaveBid() && !AR.Neg && AR.LSLen >= 6 && SecondSuitNamed())) return false;
    if (KingSecondSevenCards()) return false;
    return Decide('1', SecondSuit());
}

bool RebidTheOpeningSuit()
{
    if (!(AR.LSLen >= 6 && (AR.Len < 3 || (AR.Len == 3 && RankAt(AR.LS, 4) == kJack)) && !IsConvOn("ACOLF"))) return false;
    return Decide('1', FStrain());
}

bool SlamOverPartnersGameRaise()
{
    if (!(LRaisesF() && !OppsHaveBid() && !AR.Neg && CountAces() == 4 && AR.L.Level == '4' && Singleton() &&
          CurrentContract().By == PartnerLetter()))
        return false;
    return Decide('6', FStrain());
}

bool PassPassedPartnersGameRaise()
{
    const bool controls = CountAces() >= 3 && (Singleton() || HasVoid());
    if (!(LRaisesF() && AR.L.Level == '4' && !controls && IsConvOn("ACOLF") && CurrentContract().By == PartnerLetter() && ContractLevel() >= 4 &&
          PartnerIsPassedHand()))
        return false;
    return DecidePass();
}

bool AskAcesOverGameRaise()
{
    if (!(LRaisesF() && CountAces() >= 3 && AR.L.Level == '4' && AdjPts >= 23 && !AceAskUnsuitable())) return false;
    return StartAnsweredRebidAceAsk();
}

// A cue bid only when there is an ace or void to show; with none the rule
// has nothing to bid.
bool CueBidOverRaise()
{
    if (!(LRaisesF() && CountAces() >= 2 && HCP >= 18)) return false;
    const WideChar cue = AceControlCueBid();
    if (cue == '0') return false;
    Decide('1', cue);
    MarkSideCueBid();
    return true;
}

bool AskAcesWithFit()
{
    const bool values = AdjPts >= 20 || (AdjPts >= 19 && TwoOrMoreSingletons());
    const i32 aces = CountAces();
    const bool acesOk = aces >= 3 || (LStrain() > 'c' && aces == 2) ||
                        (aces == 1 && (LRank(1) == kKing || LRank(2) == kKing));
    if (!(!AR.Neg && IsConvOn("ACOLF") && AR.Len >= 4 && values && acesOk && !HasSingletonKQJ() && !AceAskUnsuitable()))
        return false;
    return AgreeAndStartAnsweredRebidAceAsk(LStrain());
}

bool RaisePartnersSuit()
{
    if (!(IsConvOn("ACOLF") && AR.Len >= 4 && !(Herbert() && AR.Neg))) return false;
    const WideChar s = LStrain();
    SetSideAgreedSuit(s);
    if (ContractLevel() <= 3 && LIsMinor() && AdjPts >= 20 && LRank(2) == kKing) {
        Decide('5', s);
        MarkSideJumpBid();
        return true;
    }
    return Decide('1', s);
}

bool AfterHerbertNegative()
{
    if (!(IsConvOn("ACOLF") && Herbert() && AR.Neg)) return false;
    const bool singletonOk = !Singleton() || (HCP < 19 && IsMinorLetter(SecondSuit()));
    if (!HasVoid() && CountStoppedSuits(false) >= 3 && singletonOk) return Decide(0, 't');
    if (AR.Len <= 3 && !OppsHaveBid() && AR.LSLen >= 5 && SecondSuitNamed()) return Decide('1', SecondSuit());
    return Decide(0, FStrain());
}

bool AskAcesOverJumpShift()
{
    if (!(LStrain() != 't' && ContractLevel() <= 4 && !HasVoid() && IsConvOn("ACOLF") && !Herbert() && !AR.Neg && AR.Len >= 1 &&
          PartnerJumpShifted() && CountAces() >= 2))
        return false;
    return AgreeAndStartAnsweredRebidAceAsk(LStrain());
}

bool SecondSuitOrNoTrump()
{
    const WideChar second = SecondSuit();
    if (!(LStrain() != 't' && IsConvOn("ACOLF") && !AR.Neg && AR.Len < 3 && SecondSuitNamed() &&
          (ContractLevel() <= 3 || (ContractLevel() == 4 && second > LStrain()))))
        return false;
    const bool noTrump = PartnerIsPassedHand() && HCP < 22 && ContractLevel() <= 3 && second < LStrain() && LIsMajor() &&
                         !HasVoid() && !Singleton();
    return Decide(0, noTrump ? 't' : second);
}

bool LastChoice()
{
    if (LStrain() == 't' || !IsConvOn("ACOLF") || AR.Neg || AR.Len >= 4) return false;
    if (ContractDoubled() && ContractLevel() > 2 && OppPenaltyDoubled()) return DecidePass();
    if (!HasVoid() && HCP >= 19 && AR.Len < 2 && AR.LSLen <= 6 && AR.Stops == 2) return Decide(0, 't');
    return Decide(0, FStrain());
}

void SecondList()
{
    GrandSlamForce() || AskAcesWithSupport() || SlamOpposingShortness() || PassAfterOurJumpInMajor() ||
        NoTrumpOverNegativeWithMinor() || SecondFiveCardSuitOverShortness() || RepeatStrongSevenCardSuit() ||
        ShowTheSecondSuit() || RebidTheOpeningSuit() || SlamOverPartnersGameRaise() ||
        PassPassedPartnersGameRaise() || AskAcesOverGameRaise() || CueBidOverRaise() || AskAcesWithFit() ||
        RaisePartnersSuit() || AfterHerbertNegative() || AskAcesOverJumpShift() || SecondSuitOrNoTrump() ||
        LastChoice();
}

} // namespace

void StrongTwoOpenerRebid(i32 stops, bool& done, WideChar& strain)
{
    LoadValues(stops, done, strain);
    if (UseFirstList())
        FirstList();
    else
        SecondList();
}

} // namespace kestrix
