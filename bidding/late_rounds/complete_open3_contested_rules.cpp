// The completion decider's rules for contested auctions, jump raises and
// passed partners: the group over the opponents' suit (which always calls,
// last of all through the preference choice), the ace asks and raises over
// partner's jump raise, notrump after an inverted minor raise, the passed
// partner's rules, two five-card majors and the answer to partner's 4NT.
#include <iterator>

#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/complete_open3_rebid_steps.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/cue_bids.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

bool LastIsTwoNotrump(const CompleteOpen3Frame& f) { return IsTwoNotrump(f.OwnLastCall); }
bool ContractIsTwoNotrump() { return CallIs(CurrentContract(), '2', 't'); }

// ---- The opponents have bid a suit: the group always calls.

bool OverTheirSuit(const CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || NoEnemyLastSuit(f) || HasVoid() || f.LongSuitLen >= 7) return false;
    if (f.LastCallSuitLen > 3 || f.SecondSuitLen > 3 || LastInSecondStrain(f)) return false;
    const bool lowEnough = ContractLevelChar() <= '2' || (ContractAt('3') && f.EnemyLastSuit > ContractStrain());
    if (!lowEnough) return false;
    return f.OwnSecondBid.Strain != f.EnemyFirstBid.Strain || f.OwnSecondBid.Level <= f.EnemyFirstBid.Level;
}

bool SpadesAfterStayman(CompleteOpen3Frame& f)
{
    if (!f.StaymanUsedF || SpadeLen < 4 || HeartLen < 4 || !ContractIsTwoNotrump() || !PartnerHoldsContract()) return false;
    if (f.EnemyLastSuit >= 'h' || f.OwnThirdBid.Strain != 'h') return false;
    return f.BidKept('s');
}

bool CueBidWithoutStopper(CompleteOpen3Frame& f)
{
    if (TotalPts < 13 || f.EnemyLastSuit == f.OwnLastCall.Strain || StopsOppSuit(true) || f.StoppedSuits != 3)
        return false;
    f.BidStrain = f.EnemyLastSuit;
    SetSideCallFlag();
    ConsultManualIfOn();
    MakeBid(f.BidStrain);
    return true;
}

bool PassPartnersTwoNotrumpWithMinimum(CompleteOpen3Frame& f)
{
    if (HCP >= 12 || !ContractIsTwoNotrump() || !PartnerHoldsContract()) return false;
    if (f.LongSuitLen >= 6 && f.LongSuit < kClubs) return false;
    if (SideJumpBid() || PartnerJumpShifted()) return false;
    return f.DoPassBid();
}

// Notrump with their suit stopped. After the side's double of their weak
// notrump the call also ends the caller's turn, with a jump to 3NT on 17.
bool NotrumpWithTheirSuitStopped(CompleteOpen3Frame& f)
{
    if (TotalPts < 13 || !StopsOppSuit(true)) return false;
    f.BidStrain = 't';
    if (f.EnemyFirstBid.Strain == 't' && HCP >= 15 && f.OwnFirstBid.By == 'D' && IsEnemyConvOn("T12_14")) {
        f.Decided = true;
        if (ContractLevelChar() < '3' && HCP >= 17 && HasFirmStopper(false)) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
    }
    MakeBid(f.BidStrain);
    return true;
}

bool SevenCardSuit(CompleteOpen3Frame& f)
{
    if (f.LongSuitLen < 7) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool PassOneNotrumpWithTheirSuitStopped(CompleteOpen3Frame& f)
{
    if (!IsOneNotrump(f.OwnLastCall) || !StopsOppSuit(true)) return false;
    return f.DoPassBid();
}

bool NotrumpOverPartnersThreeLevelMinor(CompleteOpen3Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.OwnFirstBid.By != PartnerLetter() || HCP < 10) return false;
    if (f.OwnThirdBid.Strain != first || f.OwnLastCall.Strain != first || first > 'd') return false;
    if (!MadeByPartner(f.OwnLastCall) || f.OwnLastCall.Level != '3') return false;
    if (CountStoppedUnshownSuits() < 2 || !StopsOppSuit(true)) return false;
    return f.BidKept('t');
}

bool PassTheirContractAfterForcingNotrump(CompleteOpen3Frame& f)
{
    if (!IsOneNotrump(f.OwnSecondBid) || f.OwnFirstBid.Strain < 'h' || !IsConvOn("Forcing1NTF")) return false;
    if (f.OwnThirdBid.Strain >= 'h' || !OpponentMadeContract()) return false;
    return f.DoPassBid();
}

bool NotrumpOverTheirRaiseOfPartnersSuit(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || HCP < 12 || f.EnemyLastSuit != f.OwnLastCall.Strain || ContractLevelChar() > '3') return false;
    if (!StopsOppSuit(true)) return false;
    return f.BidKept('t');
}

// Partner's 2NT below the three level, the third bid a new strain.
bool OverPartnersTwoNotrump(const CompleteOpen3Frame& f)
{
    return LastIsTwoNotrump(f) && !ThirdInFirstStrain(f) && PartnerHoldsContract() && ContractLevelChar() < '3';
}

bool NotrumpOverTwoNotrumpNoSingleton(CompleteOpen3Frame& f)
{
    if (HCP < 15 || f.SecondSuitLen >= 3 || !OverPartnersTwoNotrump(f) || HasSingleton()) return false;
    return f.BidKept('t');
}

bool NotrumpOverTwoNotrumpUnshownStopped(CompleteOpen3Frame& f)
{
    if (TotalPts < 15 || f.SecondSuitLen >= 3 || !OverPartnersTwoNotrump(f) || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool LongMinorGameOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (TotalPts < 19 || f.SecondSuitLen >= 4 || !OverPartnersTwoNotrump(f)) return false;
    if (f.LongSuitLen < 6 || f.LongSuit < kClubs || LongSuitScore(f.LongSuitLen) < 10) return false;
    return f.BidAt('4', f.LongSuitLetter);
}

bool LongMajorWithPassedPartner(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!f.CallFlag || HCP >= 14 || !ThirdInFirstStrain(f) || f.LongSuitLen < 6 || f.LastCallSuitLen >= 4) return false;
    if (f.LongSuit >= kClubs || f.OwnSecondBid.Strain != 't' || !PartnerIsPassedHand()) return false;
    if (f.EnemyLastSuit == last || last >= 'h' || !PartnerHoldsContract() || !ContractAt('3')) return false;
    if (LongSuitScore(f.LongSuitLen) < 9 || !OppsOvercalled() || CardOfStrain(f.EnemyFirstBid.Strain, 3) != 0) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool RaiseFirstMajorAfterJumpShift(CompleteOpen3Frame& f)
{
    const WideChar first = f.OwnFirstBid.Strain;
    if (f.OwnLastCall.Strain == f.OwnThirdBid.Strain || f.OwnSecondBid.By != f.OwnFirstBid.By || AdjPts < 15) return false;
    if (f.OwnLastCall.Strain != first || IsGameReached() || first < 'h' || !PartnerJumpShifted()) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(f, 1) >= kQueen))) return false;
    return RaiseKept(f, first);
}

bool PassBalancingPassedPartner(CompleteOpen3Frame& f)
{
    if (f.CallFlag || HCP >= 16 || !PartnerIsPassedHand()) return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (!IsOneNotrump(fourth) || !OppsOvercalled() || f.EnemyLastSuit != f.OwnFirstBid.Strain) return false;
    if (!RhoIsPassedHand() || !LhoIsPassedHand() || !IsBlankLetter(f.OwnLastCall.By)) return false;
    if (!ContractAt('2') || ContractStrain() == 't' || PartnerHoldsContract() || f.LongSuit != 0) return false;
    if (SideJumpBid() || PartnerJumpShifted()) return false;
    return f.DoPassBid();
}

// The preference choice; over their intermediate jump overcall a long suit
// of the opener's replaces the strain it chose.
bool PreferenceOverTheirSuit(CompleteOpen3Frame& f)
{
    ChoosePreferenceOrNT(false, f.Decided, f.BidStrain);
    const bool longSuitOverJumpOvercall = IsOneNotrump(f.OwnLastCall) && HasCall(f.EnemyFirstBid) &&
                                          f.EnemyFirstBid.By != 'D' && SeatOpened(f) && f.LongSuitLen >= 5 &&
                                          f.SecondSuitLen < 3 && ContractAt('1') && IsEnemyConvOn("int_OvercallF");
    if (longSuitOverJumpOvercall) {
        f.BidStrain = f.LongSuitLetter;
        SetSideAgreedSuit('b');
        MakeBid(f.BidStrain);
        return true;
    }
    if (!f.Decided) return f.DoPassBid();
    MakeBid(f.BidStrain);
    return true;
}

constexpr Row kOverTheirSuit[] = {
    SpadesAfterStayman,
    CueBidWithoutStopper,
    PassPartnersTwoNotrumpWithMinimum,
    NotrumpWithTheirSuitStopped,
    SevenCardSuit,
    PassOneNotrumpWithTheirSuitStopped,
    NotrumpOverPartnersThreeLevelMinor,
    PassTheirContractAfterForcingNotrump,
    NotrumpOverTheirRaiseOfPartnersSuit,
    NotrumpOverTwoNotrumpNoSingleton,
    NotrumpOverTwoNotrumpUnshownStopped,
    LongMinorGameOverTwoNotrump,
    LongMajorWithPassedPartner,
    RaiseFirstMajorAfterJumpShift,
    PassBalancingPassedPartner,
    PreferenceOverTheirSuit,
};
static_assert(std::size(kOverTheirSuit) == 16);

bool OverTheirSuitGroup(CompleteOpen3Frame& f)
{
    if (!OverTheirSuit(f)) return false;
    for (const Row row : kOverTheirSuit)
        if (row(f)) return true;
    return false;
}

// ---- Partner's jump raise of the second suit, uncontested.

bool JumpRaiseOfSecondSuit(const CompleteOpen3Frame& f)
{
    return NothingAgreed(f) && NoEnemyLastSuit(f) && ContractAt('3') && SideJumpBid() && LastInSecondStrain(f) &&
           f.LastCallSuitLen >= 2 && f.OwnSecondBid.Level == '1';
}

bool AceAskWithSmallSingleton(CompleteOpen3Frame& f)
{
    if (!f.TwoOverOneF || !JumpRaiseOfSecondSuit(f) || AdjPts < 19 || !HasSingletonNotHonour()) return false;
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && f.OwnLastCall.Strain > 'c' && KingTopTwoOfLastSuit(f));
    if (!aces || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool SlamWithVoid(CompleteOpen3Frame& f)
{
    if (!JumpRaiseOfSecondSuit(f) || AdjPts < 19 || !HasVoid() || CountAces() < 2 || LastSuitCard(f, 1) >= kAce)
        return false;
    Auction.NewLevel = '6';
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool RaiseOfJumpRaise(CompleteOpen3Frame& f)
{
    if (!JumpRaiseOfSecondSuit(f) || f.OwnSecondBid.Strain < 'h' || AdjPts < 15) return false;
    if (f.LongSuitLen >= 8 && LongSuitScore(f.LongSuitLen) >= 10 && OppMadeTakeoutDbl()) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

bool PassPartnersThreeNotrumpWithMinor(CompleteOpen3Frame& f)
{
    if (!CallIs(f.OwnLastCall, '3', 't') || NoEnemyLastSuit(f) || !PartnerHoldsContract()) return false;
    if (f.OwnSecondBid.Strain > 'd' || !NothingAgreed(f) || f.LongSuitLen >= 7 || f.LongSuit < kClubs) return false;
    if (!ThirdInFirstStrain(f) || HCP >= 15 || HasVoid()) return false;
    return f.DoPassBid();
}

bool PreferenceWithLongMinorUnstopped(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!f.CallFlag || ContractLevelChar() > '3' || !PartnerHoldsContract() || f.EnemyLastSuit == last) return false;
    if (f.EnemyFirstBid.Strain == f.OwnSecondBid.Strain || TotalPts >= 16 || !NothingAgreed(f)) return false;
    if (!ThirdInFirstStrain(f) || f.LongSuitLen < 6 || f.LongSuit < kClubs) return false;
    if (LastInSecondStrain(f) || f.OwnSecondBid.Strain == 't' || f.LastCallSuitLen >= 4 || StopsOppSuit(false))
        return false;
    if (f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10) return false;
    ChoosePreferenceOrNT(false, f.Decided, f.BidStrain);
    // No strain chosen: a pass in its place, so the turn still makes its
    // one call.
    return CallOrPass(f);
}

bool AceAskOverPartnersJumpShift(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || !NoEnemyLastSuit(f) || !PartnerJumpShifted() || !LastInSecondStrain(f)) return false;
    if (f.OwnSecondBid.Strain < 'h' || f.LastCallSuitLen < 2 || f.OwnSecondBid.Level != '1') return false;
    if (!ThirdInFirstStrain(f) || AdjPts < 13) return false;
    const bool honour = LastSuitCard(f, 1) >= kQueen || LastSuitCard(f, 2) >= kQueen;
    if (!(CountAces() >= 2 || (CountAces() == 1 && honour)) || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool NotrumpAfterInvertedMinorRaise(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    const WideChar last = f.OwnLastCall.Strain;
    if (!IsConvOn("VelInvMinorR") || !f.CallFlag || ContractLevelChar() > '3' || !PartnerHoldsContract()) return false;
    if (!NoEnemyLastSuit(f) || HCP < 13 || (agreed != 'c' && agreed != 'd') || CardOfStrain(agreed, 5) != 0) return false;
    if (!IsBalanced() || f.OwnSecondBid.Level != '2' || f.OwnSecondBid.Strain != f.OwnFirstBid.Strain) return false;
    if (f.OwnFirstBid.Strain > 'd' || last == agreed || last == 't' || last == f.OwnThirdBid.Strain) return false;
    if (!FirstUnshownSuitStopped()) return false;
    f.BidStrain = 't';
    if (ContractAt('2') && HCP >= 16) {
        Auction.NewLevel = '3';
        MarkJumpShift('t');
    } else {
        Auction.NewLevel = '1';
    }
    MakeBid(f.BidStrain);
    return true;
}

bool NotrumpAfterOwnJumpShift(CompleteOpen3Frame& f)
{
    if (HCP >= 22 || ContractLevelChar() > '3' || CallIs(f.OwnLastCall, '3', 't') || !NothingAgreed(f)) return false;
    if (!NoEnemyLastSuit(f) || !LastInSecondStrain(f) || !f.JumpShiftF || ThirdInFirstStrain(f)) return false;
    if (!NoShortSuit() || !FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool MinorAgainAfterNegativeDouble(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (NegDoubler != PartnerLetter() || f.AgreedSuit != last || last >= 'h' || !SideMadeTakeoutDbl()) return false;
    if (IsGameReached() || f.OwnFirstBid.Strain <= 'd' || AdjPts < 16) return false;
    return f.BidAt('1', last);
}

bool LongMajorOverPartnersNotrump(CompleteOpen3Frame& f)
{
    if (f.OwnLastCall.Strain != 't' || !NoEnemyLastSuit(f) || f.OwnThirdBid.Strain == f.LongSuitLetter) return false;
    if (ContractLevelChar() > '3' || AdjPts < 19 || f.LongSuitLen < 6 || f.LongSuit >= kClubs) return false;
    if (RankAt(f.LongSuit, 3) != kQueen) return false;
    return f.BidAt('1', f.LongSuitLetter);
}

// After a two-over-one and the first suit rebid, partner's new suit.
bool NewSuitAfterTwoOverOne(const CompleteOpen3Frame& f)
{
    return f.TwoOverOneF && NothingAgreed(f) && ThirdInFirstStrain(f) && !LastInSecondStrain(f) &&
           ContractLevelChar() <= '2';
}

bool NotrumpAfterTwoOverOneRebid(CompleteOpen3Frame& f)
{
    if (!f.TwoOverOneF || TotalPts < 15 || !NewSuitAfterTwoOverOne(f) || !NoShortSuit()) return false;
    if (!FirstUnshownSuitStopped()) return false;
    return f.BidAt('1', 't');
}

bool RaiseSecondSuitAfterTwoOverOneRebid(CompleteOpen3Frame& f)
{
    if (!NewSuitAfterTwoOverOne(f) || !IsBalanced() || FirstUnshownSuitStopped()) return false;
    if (f.SecondSuitLen + 1 < f.LastCallSuitLen) return false;
    return RaiseKept(f, f.OwnSecondBid.Strain);
}

bool AceAskWithTwentyTwo(CompleteOpen3Frame& f)
{
    if (AdjPts < 22 || f.OwnSecondBid.Level < '2') return false;
    if (AdjPts < 23 && f.OwnSecondBid.By == 'D' && OppMadeMichaels()) return false;
    if (f.LastCallSuitLen < 2 || !LastInSecondStrain(f)) return false;
    const i32 aces = CountAces();
    const bool enoughAces = aces >= 3 || (aces >= 2 && CurSuit != kClubs) || (aces == 1 && KingTopTwoOfLastSuit(f));
    if (!enoughAces) return false;
    const bool thinForSlam = AdjPts < 23 && f.OwnSecondBid.Strain == f.OwnFirstBid.Strain && !ThirdInFirstStrain(f) &&
                             aces >= 3 && CountKings() < 2 && HasTwoDoubletons();
    if (thinForSlam || AceAskUnsuitable()) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool GerberOverPartnersNotrump(CompleteOpen3Frame& f)
{
    if (HCP < 18 || !NothingAgreed(f) || !NoEnemyLastSuit(f) || TotalPts < 19 || !f.TwoOverOneF) return false;
    if (f.OwnLastCall.Strain != 't' || ContractLevelChar() > '3' || CountAces() < 3 || !IsBalanced()) return false;
    if (HasWeakDoubletonInUnbidSuit()) return false;
    SwitchSideToGerber();
    return f.AceAsk();
}

// After an inverted minor raise, the ace of a major cue-bid (hearts first).
bool AceCueAfterInvertedMinorRaise(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    const WideChar last = f.OwnLastCall.Strain;
    if (ContractLevelChar() > '4' || !IsConvOn("VelInvMinorR") || f.OwnSecondBid.Strain != f.OwnFirstBid.Strain) return false;
    if (agreed != f.OwnFirstBid.Strain || agreed > 'd' || AdjPts < 19) return false;
    if (last > 'd' || last == agreed || last != f.OwnThirdBid.Strain) return false;
    const bool heartAce = RankAt(kHearts, 1) == kAce;
    if (!heartAce && RankAt(kSpades, 1) != kAce) return false;
    Auction.NewLevel = '1';
    f.BidStrain = heartAce ? 'h' : 's';
    MarkSideCueBid();
    MarkSuitCueBid(f.BidStrain);
    MakeBid(f.BidStrain);
    return true;
}

// ---- Partner a passed hand after the side's 1NT.

bool GameInPartnersSuitWithPassedPartner(CompleteOpen3Frame& f)
{
    const WideChar last = f.OwnLastCall.Strain;
    if (!PartnerIsPassedHand() || AdjPts < 19 || !IsOneNotrump(f.OwnSecondBid)) return false;
    const bool support = (f.LastCallSuitLen >= 3 && last >= 'h' && LastSuitCard(f, 1) >= kJack) || f.LastCallSuitLen >= 4;
    if (!support) return false;
    f.BidStrain = last;
    if (ContractAt('2')) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    SetSideAgreedSuit(f.BidStrain);
    MakeBid(f.BidStrain);
    return true;
}

bool NotrumpWithSuitsStoppedPassedPartner(CompleteOpen3Frame& f)
{
    if (!PartnerIsPassedHand() || !IsOneNotrump(f.OwnSecondBid) || f.LastCallSuitLen > 2) return false;
    if (ContractLevelChar() > '2' || CountStoppedSuits(true) < 3 || !IsBalanced()) return false;
    return f.BidKept('t');
}

bool NotrumpAfterDrury(CompleteOpen3Frame& f)
{
    if (!PartnerIsPassedHand() || !OppsSilent(f) || ContractLevelChar() > '3' || Intervener != BidLetter) return false;
    if (!IsOneNotrump(f.OwnSecondBid) || HCP < 15 || !PartnerJumpShifted() || !IsBalanced()) return false;
    if (!FirstUnshownSuitStopped() || !IsConvOn("DruryF")) return false;
    return f.BidKept('t');
}

bool PassPartnersSuitWithPassedPartner(CompleteOpen3Frame& f)
{
    if (!PartnerIsPassedHand() || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (!((f.LastCallSuitLen >= 2 && f.OwnLastCall.Strain >= 'h') || f.LastCallSuitLen >= 3)) return false;
    return f.DoPassBid();
}

bool RaiseFourthBidAfterPassedPartnersPass(CompleteOpen3Frame& f)
{
    if (!PartnerIsPassedHand() || ContractLevelChar() > '3' || f.OwnLastCall.Strain != 'b') return false;
    if (!IsOneNotrump(f.OwnSecondBid)) return false;
    TCallRec fourth = kEmptyCall;
    SideFourthBid(fourth);
    if (fourth.Strain <= ContractStrain()) return false;
    const i32 len = LengthOfStrain(fourth.Strain);
    if (!(len >= 3 || (len == 2 && CardOfStrain(fourth.Strain, 1) >= kQueen))) return false;
    if (ContractByLetter() == BidLetter || ContractByLetter() == 'D') return false;
    return RaiseKept(f, fourth.Strain);
}

// ---- Two five-card majors.

bool GoodFiveFiveMajorsOverThreeNotrump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || SpadeLen < 5 || RankAt(kSpades, 1) < kQueen || RankAt(kSpades, 2) < kTen) return false;
    if (HeartLen < 5 || RankAt(kHearts, 1) < kQueen || RankAt(kHearts, 2) < kTen) return false;
    if (!CallIs(f.OwnLastCall, '3', 't')) return false;
    return f.BidKept(f.OwnFirstBid.Strain == 's' ? 'h' : 's');
}

bool FiveFiveMajorsOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!NothingAgreed(f) || SpadeLen < 5 || HeartLen < 5 || ThirdInFirstStrain(f) || ContractLevelChar() > '3') return false;
    if (!LastIsTwoNotrump(f) || !f.TwoOverOneF || AdjPts < 16) return false;
    return f.BidKept(f.OwnThirdBid.Strain);
}

// ---- Partner's Blackwood: the reply makes the call.

bool AnswerPartnersBlackwood(CompleteOpen3Frame& f)
{
    if (!CallIs(f.OwnLastCall, '4', 't') || f.OwnThirdBid.Strain == 't' || LetterIsNone(BlackwoodAsker)) return false;
    if (!IsConvOn("BlackWoodF")) return false;
    AnswerAceAsk();
    return true;
}

constexpr Row kContestedRules[] = {
    OverTheirSuitGroup,
    AceAskWithSmallSingleton,
    SlamWithVoid,
    RaiseOfJumpRaise,
    PassPartnersThreeNotrumpWithMinor,
    PreferenceWithLongMinorUnstopped,
    AceAskOverPartnersJumpShift,
    NotrumpAfterInvertedMinorRaise,
    NotrumpAfterOwnJumpShift,
    MinorAgainAfterNegativeDouble,
    LongMajorOverPartnersNotrump,
    NotrumpAfterTwoOverOneRebid,
    RaiseSecondSuitAfterTwoOverOneRebid,
    AceAskWithTwentyTwo,
    GerberOverPartnersNotrump,
    AceCueAfterInvertedMinorRaise,
    GameInPartnersSuitWithPassedPartner,
    NotrumpWithSuitsStoppedPassedPartner,
    NotrumpAfterDrury,
    PassPartnersSuitWithPassedPartner,
    RaiseFourthBidAfterPassedPartnersPass,
    GoodFiveFiveMajorsOverThreeNotrump,
    FiveFiveMajorsOverTwoNotrump,
    AnswerPartnersBlackwood,
};
static_assert(std::size(kContestedRules) == 24);

} // namespace

bool CompleteOpen3ContestedRules(CompleteOpen3Frame& f)
{
    for (const Row row : kContestedRules)
        if (row(f)) return true;
    return false;
}

} // namespace kestrix::late_rounds
