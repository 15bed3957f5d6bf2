// The completion decider's last rules: game-level decisions after the side's
// three bids, strong-two support, jump-shift follow-ups, the inverted minor
// over partner's 2NT, then the advanced slam rules, and at the very end the
// slam-convention sequence, which decides whether and how to go on.
#include <iterator>

#include "bidding/common/ace_asks.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/late_rounds/complete_open3_frame.h"
#include "bidding/late_rounds/complete_open3_rebid_steps.h"
#include "bidding/slam/entries.h"
#include "core/conventions.h"
#include "core/sides.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "bidding/common/turn_reads.h"

namespace kestrix::late_rounds {

namespace {

using Row = RuleOf<CompleteOpen3Frame>;

i32 LongSuitSum(const CompleteOpen3Frame& f) { return f.LongSuitLen + LongSuitQuality(); }
bool IsKQJ(i32 rank) { return rank == kJack || rank == kQueen || rank == kKing; }
// A void, or a singleton that is not the jack, queen or king.
bool VoidOrLowSingleton() { return HasVoid() || (HasSingleton() && !HasSingletonKQJ()); }
bool OppSecondBidMade()
{
    TCallRec second{};
    OppSecondBid(second);
    return HasCall(second);
}

bool PassAtGameAfterHighOvercall(CompleteOpen3Frame& f)
{
    if (f.AgreedSuit != 'b' || f.EnemyFirstBid.Level < '3' || f.OwnFirstBid.Level != '1') return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Level < '3') return false;
    const bool thirdOk = CallIs(f.OwnThirdBid, '3', 't') ||
                         (f.LongSuitLen < 7 && f.OwnThirdBid.Strain == f.OwnFirstBid.Strain);
    if (!thirdOk || !IsGameReached()) return false;
    return f.DoPassBid();
}

bool RaiseAfterPartnersNegativeDouble(CompleteOpen3Frame& f)
{
    if (!((AdjPts >= 15 && f.AgreedSuit >= 'h') || AdjPts >= 19)) return false;
    if (NegDoubler != PartnerLetter() || f.OwnLastCall.Level != '3' || !PartnerHoldsContract()) return false;
    if (f.AgreedSuit != f.OwnLastCall.Strain) return false;
    return f.BidKept(f.AgreedSuit);
}

bool SixNotrumpAfterPartnersJumpShift(CompleteOpen3Frame& f)
{
    if (f.OwnFirstBid.Strain >= 'h' || !OppsSilent(f) || f.AgreedSuit != 'b' || !LastIsThreeNotrump(f)) return false;
    if (!PartnerHoldsContract() || !PartnerJumpShifted() || f.OwnFirstBid.Level != '1') return false;
    if (f.OwnSecondBid.Level < '3' || HasVoid() || f.LongSuitLen > 6 || f.LongSuit < kClubs) return false;
    if (HCP < 16 || CountAces() < 2 || SecondSuitChar() == 'b') return false;
    return f.BidAt('6', 't');
}

bool PassPartnersLowContractOverRedouble(CompleteOpen3Frame& f)
{
    if (Doubler != BidLetter || !LhoIsPassedHand() || !PartnerHoldsContract()) return false;
    if (ContractLevelChar() >= '3' || AdjPts >= 20) return false;
    return f.DoPassBid();
}

// Partner's three-level major above the seat's minor, rebid at the three
// level, with nothing agreed.
bool MajorOverRebidMinor(const CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain != second || (second != 'h' && second != 's')) return false;
    if (second <= f.OwnFirstBid.Strain || f.OwnFirstBid.Strain >= 'h') return false;
    if (f.OwnThirdBid.Level != '3' || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    return PartnerHoldsContract() && f.AgreedSuit == 'b';
}

bool PassShortAfterTheirThreeLevelOvercall(CompleteOpen3Frame& f)
{
    if (!MajorOverRebidMinor(f) || AdjPts >= 19 || f.LastCallSuitLen >= 2 || f.EnemyFirstBid.Level != '3') return false;
    if (f.LongSuitLen >= 8) {
        const i32 sum = LongSuitSum(f);
        if (sum >= 11) return false;
        if (sum >= 10 && f.OwnSecondBid.Level == '1' && OppMadeTakeoutDbl()) return false;
    }
    if (OppOvercaller() == ' ' || !IsEnemyConvOn("int_OvercallF")) return false;
    return f.DoPassBid();
}

bool NotrumpShortInPartnersMajor(CompleteOpen3Frame& f)
{
    if (!MajorOverRebidMinor(f) || HCP > 16 || f.LastCallSuitLen >= 2) return false;
    if (f.LongSuitLen >= 8) {
        const i32 sum = LongSuitSum(f);
        if (sum >= 11) return false;
        if (sum < 10 && f.OwnSecondBid.Level == '1' && OppMadeTakeoutDbl()) return false;
    }
    if (OppAgreedSuit() == f.OwnLastCall.Strain || !SideJumpBid() || !OtherTwoSuitsStopped()) return false;
    return f.BidKept('t');
}

bool RaisePartnersMajorWithSupport(CompleteOpen3Frame& f)
{
    if (!MajorOverRebidMinor(f) || AdjPts < 16 || f.LastCallSuitLen < 1) return false;
    if (f.LongSuitLen >= 8) {
        const i32 sum = LongSuitSum(f);
        if (f.LastCallSuitLen == 1 && sum >= 11) return false;
        if (f.LastCallSuitLen < 3 && sum >= 10 && f.OwnSecondBid.Level == '1' && OppMadeTakeoutDbl()) return false;
    }
    if (OppAgreedSuit() == f.OwnLastCall.Strain) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

// Partner opened, the seat cue-bid the opponents' suit, and partner bid 3NT.
bool PartnersNotrumpAfterOurCueBid(const CompleteOpen3Frame& f)
{
    if (NoEnemyLastSuit(f) || !LastIsThreeNotrump(f) || !PartnerHoldsContract() || f.AgreedSuit != 'b') return false;
    return f.OwnThirdBid.By == f.OwnSecondBid.By && f.OwnThirdBid.Strain == f.EnemyLastSuit &&
           f.OwnSecondBid.Strain != 't';
}

bool GerberOverPartnersNotrumpWithALongMinor(CompleteOpen3Frame& f)
{
    if (TotalPts < 19 || f.LongSuitLen >= 7 || f.LongSuit < kClubs || !PartnersNotrumpAfterOurCueBid(f)) return false;
    if (!MadeByPartner(f.OwnFirstBid)) return false;
    SwitchSideToGerber();
    // This ask leaves the caller's decided flag alone.
    StartAceAsk(f.AskScratch, f.BidStrain);
    MakeBid(f.BidStrain);
    return true;
}

bool LongSuitOverPartnersNotrump(CompleteOpen3Frame& f)
{
    if (AdjPts < 15 || f.LongSuitLen < 6 || f.LongSuit == kClubs || !PartnersNotrumpAfterOurCueBid(f)) return false;
    return RaiseKept(f, f.LongSuitLetter);
}

bool LongSuitWithVoidInPartnersSuit(CompleteOpen3Frame& f)
{
    if (AdjPts < 19 || !NoEnemyLastSuit(f) || f.LongSuitLen < 6) return false;
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain == 't' || f.OwnLastCall.Strain != f.OwnSecondBid.Strain)
        return false;
    if (!PartnerHoldsContract() || f.AgreedSuit != 'b') return false;
    if (f.OwnThirdBid.By == f.OwnSecondBid.By || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Strain == 't' || f.LastCallSuitLen != 0) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool SpadeSupportAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || f.OwnSecondBid.Strain != 's' || f.OwnThirdBid.Strain != 'd' || f.OwnLastCall.Strain != 'h')
        return false;
    if (SpadeLen < 3) return false;
    if (AdjPts >= 19) {
        Auction.NewLevel = '3';
        MarkJumpShift('s');
    }
    return RaiseKept(f, 's');
}

// An ACOL strong two in a suit, not answered in the next suit up, with
// nothing agreed and game not reached.
bool AcolStrongTwoOpen(const CompleteOpen3Frame& f)
{
    return !IsGameReached() && f.AgreedSuit == 'b' && SideOpenedStrongTwo() && IsConvOn("ACOLF") &&
           !IsNextSuitUpResponse();
}

bool AcolStrongTwoLongMajor(CompleteOpen3Frame& f)
{
    if (!AcolStrongTwoOpen(f) || f.LastCallSuitLen >= 4 || f.OwnLastCall.Strain >= 'h') return false;
    if (f.LongSuitLen < 7 || f.LongSuit >= kClubs || LongSuitSum(f) < 10) return false;
    return f.BidKept(f.LongSuitLetter);
}

// Support for partner's suit after the ACOL strong two: once entered the
// group agrees partner's suit and always calls.
bool AcolStrongTwoSupport(CompleteOpen3Frame& f)
{
    if (!AcolStrongTwoOpen(f) || f.LastCallSuitLen < 3 || LastSuitCard(f, 2) < kQueen) return false;
    const WideChar last = f.OwnLastCall.Strain;
    SetSideAgreedSuit(last);
    const i32 aces = CountAces();
    if ((aces >= 3 || (aces >= 2 && last > 'c')) && AdjPts >= 24 && !AceAskUnsuitable()) return f.AceAsk();
    if (OppsSilent(f) && aces >= 3 && AdjPts >= 24 && CountKings() >= 2 && f.LongSuitLen == 6 &&
        f.OwnSecondBid.Strain == last && last != 't' && f.OwnThirdBid.Strain != last && f.OwnFirstBid.Strain != last) {
        if (ContractLevelChar() == '4') MarkSideJumpBid();
        return f.BidAt('6', last);
    }
    return f.BidKept(last);
}

bool FiveNotrumpAfterForcingNotrump(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || !ContractIs('3', 't') || !f.SideFlag || !PartnerHoldsContract()) return false;
    if (f.LongSuitLen < 6 || f.LongSuit >= kClubs || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || ReverseMade || !f.JumpShiftF) return false;
    if (HCP < 18 || CountAces() < 3 || HasVoid() || !NoEnemyLastSuit(f) || !IsConvOn("Forcing1NTF")) return false;
    Auction.NewLevel = '5';
    f.BidStrain = 't';
    MarkSideJumpBid();
    SetSideCallFlag();
    MakeBid(f.BidStrain);
    return true;
}

bool BackToFirstMajorAfterTwoOverOne(CompleteOpen3Frame& f)
{
    if (ContractStrain() == 't' || f.AgreedSuit != 'b' || !f.SideFlag || ContractLevelChar() > '4') return false;
    if (!PartnerHoldsContract() || !f.TwoOverOneF) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || f.OwnThirdBid.Strain != f.OwnLastCall.Strain) return false;
    if (f.OwnLastCall.By != f.OwnFirstBid.By || f.OwnLastCall.Strain < 'h' || f.OwnFirstBid.Strain < 'h') return false;
    if (LenInSideFirstBidSuit() < f.LastCallSuitLen) return false;
    return RaiseKept(f, f.OwnFirstBid.Strain);
}

bool AcolSpadesAfterOurCueBid(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || f.EnemyFirstBid.By == 'D' || IsGameReached() || f.AgreedSuit != 'b') return false;
    if (f.LastCallSuitLen >= 3 || f.OwnSecondBid.Strain != f.EnemyFirstBid.Strain) return false;
    if (f.OwnSecondBid.Level <= f.EnemyFirstBid.Level) return false;
    if (f.OwnFirstBid.Strain != 'c' || f.OwnThirdBid.Strain != 's') return false;
    if (TopOfEqualLongSuits() == '0' || !IsConvOn("ACOLF")) return false;
    return f.BidKept('s');
}

bool SlamWithShortnessOverPartnersJumpShift(CompleteOpen3Frame& f)
{
    if (!OppsSilent(f) || !f.SideFlag || !IsGameReached() || ContractLevelChar() > '5' || f.AgreedSuit != 'b') return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Level <= '1') return false;
    if (f.LastCallSuitLen < 2 || f.LongSuitLen >= 7 || AdjPts < 13 || !PartnerJumpShifted()) return false;
    if (!VoidOrLowSingleton()) return false;
    return RaiseAt(f, AdjPts >= 16 ? '7' : '6', f.OwnLastCall.Strain);
}

bool WeakBackToFirstSuitInCompetition(CompleteOpen3Frame& f)
{
    if (OppsSilent(f) || !PartnerHoldsContract() || f.SideFlag || IsGameReached()) return false;
    if (ContractLevelChar() > '5' || f.AgreedSuit != 'b') return false;
    if (f.OwnFirstBid.By != f.OwnSecondBid.By || f.OwnFirstBid.Strain == f.OwnSecondBid.Strain) return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Level <= '1') return false;
    if (f.LastCallSuitLen < 1 || LenInSideFirstBidSuit() < f.LastCallSuitLen + 3 || AdjPts >= 10) return false;
    return RaiseKept(f, f.OwnFirstBid.Strain);
}

bool FiveOfPartnersMinorAfterOurCueBid(CompleteOpen3Frame& f)
{
    if (OppsSilent(f) || ContractLevelChar() > '4' || f.AgreedSuit != 'b') return false;
    const TCallRec& third = f.OwnThirdBid;
    if (third.By != BidLetter || third.Strain != f.EnemyFirstBid.Strain || third.Level <= f.EnemyFirstBid.Level) return false;
    if (third.Strain == f.OwnFirstBid.Strain) return false;
    if (!MadeByPartner(f.OwnFirstBid) || f.OwnFirstBid.Strain >= 'h' || f.OwnLastCall.Strain >= 't') return false;
    if (f.OwnSecondBid.Level != '1' || f.LastCallSuitLen >= 4 || f.LongSuitLen >= 7 || AdjPts < 16) return false;
    const i32 firstLen = LenInSideFirstBidSuit();
    if (!(firstLen >= 6 || (firstLen >= 5 && f.OwnFirstBid.Strain == 'd'))) return false;
    if (!IsConvOn("SupportDbF")) return false;
    return RaiseAt(f, '5', f.OwnFirstBid.Strain);
}

bool SlamInLongMinorAfterReverse(CompleteOpen3Frame& f)
{
    if (!ReverseMade || !OppsSilent(f) || ContractLevelChar() != '3' || f.AgreedSuit != 'b') return false;
    if (!MadeByBidder(f.OwnFirstBid) || !MadeByBidder(f.OwnThirdBid)) return false;
    if (f.OwnFirstBid.Strain == f.OwnThirdBid.Strain || !LastIsThreeNotrump(f) || f.OwnSecondBid.Level != '1')
        return false;
    if (f.LongSuitLen < 6 || AdjPts < 22 || f.LongSuit < kClubs || LongSuitSum(f) < 8) return false;
    if (!HasVoid() || CountAces() != 3) return false;
    return f.BidAt('6', f.LongSuitLetter);
}

// After partner's negative double and the seat's four of their major,
// partner's four-level minor: raised with nineteen and five of it, else
// passed.
bool AfterNegativeDoubleAndTheirMajor(CompleteOpen3Frame& f)
{
    if (ReverseMade || f.EnemyFirstBid.Strain != f.OwnThirdBid.Strain || f.OwnThirdBid.Strain < 'h') return false;
    if (ContractLevelChar() != '4' || f.AgreedSuit != 'b' || f.OwnFirstBid.Strain < 'h') return false;
    if (!MadeByBidder(f.OwnFirstBid) || !MadeByBidder(f.OwnThirdBid)) return false;
    if (f.OwnLastCall.Level != '4' || f.OwnLastCall.Strain >= 'h') return false;
    if (f.OwnSecondBid.By != 'D' || NegDoubler != PartnerLetter()) return false;
    if (AdjPts >= 19 && f.LastCallSuitLen >= 5) return RaiseKept(f, f.OwnLastCall.Strain);
    return f.DoPassBid();
}

bool MajorOverJacobyNotrumpAfterTheirDouble(CompleteOpen3Frame& f)
{
    if (!ContractIs('3', 't') || f.AgreedSuit < 'h' || !MadeByBidder(f.OwnThirdBid) || MadeByBidder(f.OwnFirstBid))
        return false;
    if (f.AgreedSuit != f.OwnFirstBid.Strain || !IsTwoNotrump(f.OwnSecondBid) || !f.JumpShiftF) return false;
    if (!IsConvOn("Jacoby2NT") || !OppMadeTakeoutDbl()) return false;
    return f.BidKept(f.AgreedSuit);
}

// After partner's jump shift, with no reverse, the opponents silent and
// nothing agreed.
bool AfterPartnersJumpShift(const CompleteOpen3Frame& f)
{
    return !ReverseMade && OppsSilent(f) && f.AgreedSuit == 'b' && PartnerJumpShifted();
}

bool PassTwoNotrumpBalancedMinimum(CompleteOpen3Frame& f)
{
    if (!AfterPartnersJumpShift(f) || !ContractIs('2', 't') || HCP < 12 || HCP >= 14) return false;
    if (!PartnerIsPassedHand() || !IsBalanced()) return false;
    return f.DoPassBid();
}

bool NotrumpOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!AfterPartnersJumpShift(f) || !ContractIs('2', 't') || HCP < 12) return false;
    const bool shape = (f.LongSuitLen < 5 && IsBalanced()) || (f.LongSuit >= kClubs && !HasVoid() && !HasSingleton());
    if (!shape) return false;
    return f.BidKept('t');
}

bool NotrumpWithSixteenBalanced(CompleteOpen3Frame& f)
{
    if (!AfterPartnersJumpShift(f) || ContractLevelChar() != '3' || HCP < 16) return false;
    if (!(IsBalanced() || !IsNot5422()) || f.OwnSecondBid.Strain < 'h') return false;
    if (f.OwnLastCall.Level != '3' || f.OwnLastCall.Strain > 'd') return false;
    return f.BidKept('t');
}

bool NotrumpWithoutShortness(CompleteOpen3Frame& f)
{
    if (!AfterPartnersJumpShift(f) || ContractLevelChar() != '3' || HCP < 12 || AdjPts >= 16) return false;
    if (HasVoid() || HasSingleton() || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.OwnSecondBid.Strain == f.OwnLastCall.Strain)
        return false;
    return f.BidKept('t');
}

bool RaiseSecondMajorWithoutShortness(CompleteOpen3Frame& f)
{
    if (!AfterPartnersJumpShift(f) || ContractLevelChar() >= '4' || AdjPts < 12 || HasVoid() || HasSingleton())
        return false;
    if (f.SecondSuitLen + 1 < f.LastCallSuitLen || f.OwnSecondBid.Strain < 'h' || LastIsThreeNotrump(f)) return false;
    return RaiseKept(f, f.OwnSecondBid.Strain);
}

bool AgreedMinorAtFourAfterTheirDouble(CompleteOpen3Frame& f)
{
    if (ReverseMade || !f.CallFlag || f.OwnFirstBid.Strain >= 'h' || f.OwnLastCall.Level != '4') return false;
    if (!OppMadeTakeoutDbl() || ContractLevelChar() != '4' || (f.AgreedSuit != 'c' && f.AgreedSuit != 'd')) return false;
    if (AdjPts < 16 || f.OwnSecondBid.Level != '1' || !SideJumpBid() || OppSecondBidMade()) return false;
    return f.BidKept(f.AgreedSuit);
}

bool NotrumpShortInPartnersJumpSuit(CompleteOpen3Frame& f)
{
    if (ReverseMade || !f.CallFlag || f.LongSuitLen >= 6 || f.OwnLastCall.Level != '3' || !OppsSilent(f)) return false;
    if (ContractLevelChar() != '3' || f.AgreedSuit != 'b' || f.OwnSecondBid.Level != '1' || HCP < 13) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || !SideJumpBid() || f.LastCallSuitLen >= 2) return false;
    if (!MadeByBidder(f.OwnFirstBid) || HasVoid()) return false;
    return f.BidKept('t');
}

bool SixNotrumpAfterTwoOverOne(CompleteOpen3Frame& f)
{
    if (!f.TwoOverOneF || !NoEnemyLastSuit(f) || HCP < 19 || f.AgreedSuit != 'b') return false;
    if (f.OwnThirdBid.Level != '3' || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || !LastIsThreeNotrump(f)) return false;
    if (CountAces() < 2) return false;
    return f.BidAt('6', 't');
}

// A void in the opponents' suit after the seat's cue bid and partner's 2NT:
// a control cue bid, or game in the agreed suit when none is left.
bool ControlCueWithVoidInTheirSuit(CompleteOpen3Frame& f)
{
    if (NoEnemyLastSuit(f) || HCP < 19 || f.AgreedSuit == 'b' || OppMadeTakeoutDbl()) return false;
    const TCallRec& third = f.OwnThirdBid;
    if (third.Strain != f.EnemyFirstBid.Strain || third.Level <= f.EnemyFirstBid.Level) return false;
    if (!IsTwoNotrump(f.OwnLastCall) || ContractLevelChar() != '2' || CountAces() < 2 || !HasVoid()) return false;
    if (SuitOfLength(0) != f.EnemyFirstBid.Strain || AceControlCueBid() == '0') return false;
    // The cue bid is asked for a second time and that answer is bid.
    f.BidStrain = AceControlCueBid();
    if (f.BidStrain != '0') {
        MarkSideCueBid();
        MakeBid(f.BidStrain);
        return true;
    }
    f.BidStrain = f.AgreedSuit;
    Auction.NewLevel = f.AgreedSuit < 'h' ? '5' : '4';
    MakeBid(f.BidStrain);
    return true;
}

bool LongSuitWithShortnessOverTwoNotrump(CompleteOpen3Frame& f)
{
    if (!IsTwoNotrump(f.OwnLastCall) || !PartnerJumpShifted() || !OppsSilent(f) || f.LongSuitLen < 6) return false;
    if (LongSuitSum(f) < 9 || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || AdjPts < 15) return false;
    if (!HasVoid() && !HasSingleton()) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool NotrumpWithVoidInPartnersSuit(CompleteOpen3Frame& f)
{
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Strain == 't') return false;
    if (ContractLevelChar() > '3' || SideJumpBid() || !OppsSilent(f) || f.LastCallSuitLen != 0) return false;
    if (f.LongSuitLen >= 6 || f.LongSuit < kClubs || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (HCP < 19 || !FirstUnshownSuitStopped()) return false;
    return f.BidKept('t');
}

bool StrongTwoLongSuitAgain(CompleteOpen3Frame& f)
{
    if (!IsConvOn("TwoStrongBidF") || !SideOpenedStrongTwo() || f.OwnFirstBid.Level != '2' || !f.SideFlag) return false;
    if (!OppsSilent(f) || f.AgreedSuit != 'b' || f.OwnSecondBid.Strain == 't') return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.LongSuitLen < 7 || LongSuitSum(f) < 10 || AdjPts < 25)
        return false;
    return f.BidKept(f.LongSuitLetter);
}

bool NotrumpAfterTwoOverOneWithStoppers(CompleteOpen3Frame& f)
{
    if (!f.TwoOverOneF || !f.SideFlag || ContractLevelChar() > '3' || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain)
        return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Strain >= 'h') return false;
    if (HCP >= 15 || f.LastCallSuitLen >= 3 || f.LongSuitLen >= 6 || HasVoid() || CountStoppedSuits(false) < 2)
        return false;
    if (!OppsSilent(f) && !HasStopper(LetterToSuit(f.EnemyFirstBid.Strain))) return false;
    return f.BidKept('t');
}

bool BackToPartnersFirstSuitAfterJumpShift(CompleteOpen3Frame& f)
{
    const WideChar second = f.OwnSecondBid.Strain;
    if (!f.CallFlag || f.OwnLastCall.Strain == second || f.SecondSuitLen < 2 || f.SecondSuitLen < f.LastCallSuitLen)
        return false;
    if (second == 't' || ContractLevelChar() > '4' || !PartnerJumpShifted() || OppOvercaller() == ' ') return false;
    if (f.LongSuitLen > 6 || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || f.EnemyFirstBid.Strain == second) return false;
    if (ContractStrain() >= second) return false;
    // The bid is made before the strain is recorded as agreed.
    f.BidKept(second);
    SetSideAgreedSuit(second);
    return true;
}

bool JumpInLongSuitWithShortness(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || f.LastCallSuitLen >= 3 || ContractLevelChar() > '3' || f.OwnLastCall.Level != '3') return false;
    if (!f.SideFlag || !OppsSilent(f) || f.AgreedSuit != 'b' || f.LongSuitLen < 6) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || LongSuitSum(f) < 10 || !f.JumpShiftF) return false;
    if (!((AdjPts >= 22 && HasSingleton()) || (AdjPts >= 19 && HasVoid())) || !IsConvOn("Forcing1NTF")) return false;
    const i32 jump = f.LongSuitLetter > f.OwnLastCall.Strain ? 1 : 2;
    return f.BidAt(static_cast<WideChar>(f.OwnLastCall.Level + jump), f.LongSuitLetter);
}

bool GameTryAfterSupportDouble(CompleteOpen3Frame& f)
{
    if (f.CallFlag || f.OwnThirdBid.By != 'D' || ContractLevelChar() > '2') return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.OwnSecondBid.Strain < 'h' || f.AgreedSuit < 'h') return false;
    if (AdjPts < 19 || AdjPts >= 22 || f.LastCallSuitLen < 3 || OppOvercaller() == ' ' || SideOpenedWeakTwo()) return false;
    if (!IsConvOn("SupportDbF") || !MadeByPartner(f.OwnLastCall) || !LhoIsPassedHand()) return false;
    return f.BidKept(f.AgreedSuit);
}

bool MajorAfterTheirDoubleAndPartnersTwoNotrump(CompleteOpen3Frame& f)
{
    if (f.CallFlag || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || ContractLevelChar() != '3') return false;
    if (!IsTwoNotrump(f.OwnSecondBid) || f.AgreedSuit < 'h' || AdjPts < 15 || f.OwnLastCall.Strain < 'h') return false;
    if (f.LastCallSuitLen < 3 || !OppMadeTakeoutDbl() || !IsConvOn("ModernTkOutResponseF")) return false;
    if (!MadeByPartner(f.OwnLastCall) || !RhoIsPassedHand()) return false;
    bool otherMajorSafe = false;
    if (f.OwnFirstBid.Strain == 'h') otherMajorSafe = SuitOfLength(0) == 's' || HasStopper(kSpades);
    else if (f.OwnFirstBid.Strain == 's') otherMajorSafe = SuitOfLength(0) == 'h' || HasStopper(kHearts);
    if (!otherMajorSafe) return false;
    return f.BidKept(f.AgreedSuit);
}

bool LongSuitWithShortnessInTheirSuit(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || f.EnemyLastSuit != f.OwnLastCall.Strain || OppAgreedSuit() == 'b') return false;
    if (f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || ContractLevelChar() >= '5') return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.AgreedSuit != 'b' || AdjPts < 18) return false;
    if (OppOvercaller() == ' ' || !MadeByPartner(f.OwnLastCall) || f.LongSuitLen < 6 || LongSuitSum(f) < 8) return false;
    const bool voidThere = HasVoid() && SuitOfLength(0) == f.EnemyLastSuit;
    const bool lowSingleton = SuitOfLength(1) == f.EnemyLastSuit && !IsKQJ(CardOfStrain(f.EnemyLastSuit, 1));
    if (!voidThere && !lowSingleton) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool GerberWithLongMinorOverPartnersNotrump(CompleteOpen3Frame& f)
{
    if (!f.CallFlag || !OppsSilent(f) || !LastIsThreeNotrump(f) || !MadeByPartner(f.OwnLastCall)) return false;
    if (f.LongSuit < kClubs || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == 't' || f.AgreedSuit != 'b') return false;
    if (HCP < 17 || f.LongSuitLen != 6 || !VoidOrLowSingleton() || !SideJumpBid() || AceAskUnsuitable()) return false;
    SwitchSideToGerber();
    return f.AceAsk();
}

// The inverted minor raise and partner's 2NT with less than eighteen: once
// entered the group always calls.
bool InvertedMinorOverPartnersNotrump(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if ((agreed != 'c' && agreed != 'd') || !IsTwoNotrump(f.OwnLastCall) || f.LongSuit < kClubs) return false;
    if (agreed == f.OwnThirdBid.Strain || !IsConvOn("VelInvMinorR") || f.OwnSecondBid.Level != '2') return false;
    if (f.OwnFirstBid.Strain != agreed || f.OwnSecondBid.Strain != agreed || AdjPts >= 18) return false;
    if (TotalPts >= 15 && !HasVoid() && !HasSingleton() && f.LongSuitLen < 8) return f.BidKept('t');
    return f.DoPassBid();
}

bool RaiseSecondSuitWithGoodTop(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if (!AdvancedLevel() || agreed == 'b' || agreed >= f.OwnLastCall.Strain || !OppsSilent(f)) return false;
    if (f.OwnLastCall.Level != '2' || f.OwnLastCall.Strain == 't') return false;
    if (agreed != f.OwnThirdBid.Strain || agreed == f.OwnFirstBid.Strain) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain || AdjPts < 13) return false;
    if (f.LastCallSuitLen < 4 || f.LastCallSuitLen != f.SecondSuitLen || LastSuitCard(f, 2) < kQueen) return false;
    if (CardOfStrain(f.OwnThirdBid.Strain, 2) >= kQueen) return false;
    return RaiseKept(f, f.OwnLastCall.Strain);
}

// Partner's quantitative 4NT, not an ace ask, with nothing agreed.
bool PartnersQuantitativeFourNotrump(const CompleteOpen3Frame& f)
{
    return f.AgreedSuit == 'b' && OppsSilent(f) && f.LongSuit >= kClubs && CallIs(f.OwnLastCall, '4', 't') &&
           BlackwoodAsker == 'b';
}

bool SlamOverQuantitativeAfterThreeNotrump(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || !PartnersQuantitativeFourNotrump(f) || !CallIs(f.OwnThirdBid, '3', 't')) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain == f.OwnFirstBid.Strain || f.OwnFirstBid.Strain >= 'h')
        return false;
    if (HCP < 18 || CountAces() < 2) return false;
    return f.BidAt('6', f.LongSuitLen >= 8 ? f.LongSuitLetter : 't');
}

bool LongMajorOverNotrumpAfterJumpShift(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit != 'b' || !OppsSilent(f) || !f.JumpShiftF) return false;
    if (f.LongSuitLen < 6 || f.LongSuit >= kClubs || !LastIsThreeNotrump(f)) return false;
    const WideChar third = f.OwnThirdBid.Strain;
    if (f.OwnThirdBid.Level != '3' || third >= 'h' || CardOfStrain(third, 5) != 0) return false;
    if (!IsOneNotrump(f.OwnSecondBid) || f.OwnFirstBid.Strain < 'h' || HCP < 19 || CountAces() < 2) return false;
    return f.BidKept(f.LongSuitLetter);
}

bool SplinterGameInPartnersMajor(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit != 'b' || !OppsSilent(f) || f.LastCallSuitLen < 4) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.OwnLastCall.Level != '1' || (last != 'h' && last != 's') || f.OwnSecondBid.Strain == 't') return false;
    if (f.OwnFirstBid.Strain >= 'h' || AdjPts < 19 || !HasSingleton()) return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && LastSuitCard(f, 1) == kKing))) return false;
    return RaiseAt(f, '4', last);
}

bool AceAskOverPartnersFourClubs(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit != 'b' || !OppsSilent(f)) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.OwnLastCall.Level != '4' || last >= 'h' || last != f.OwnSecondBid.Strain || f.OwnSecondBid.Strain != 'c')
        return false;
    if (!f.TwoOverOneF || f.OwnFirstBid.Strain != 'd' || AdjPts < 22 || CountAces() < 3 || !SideJumpBid()) return false;
    if (!(f.LastCallSuitLen >= 2 || (f.LastCallSuitLen == 1 && LastSuitCard(f, 1) >= kQueen))) return false;
    if (AceAskUnsuitable()) return false;
    SetSideAgreedSuit(last);
    return f.AceAsk();
}

bool LongMajorOverNotrumpAfterTheirOvercall(CompleteOpen3Frame& f)
{
    if (f.AgreedSuit != 'b' || OppSecondBidMade() || OppOvercaller() == ' ' || f.LongSuitLen < 6) return false;
    if (f.LongSuit >= kClubs || !LastIsThreeNotrump(f) || BlackwoodAsker != 'b') return false;
    if (f.EnemyLastSuit != f.OwnThirdBid.Strain || !IsOneNotrump(f.OwnSecondBid) || AdjPts < 19 || CountAces() < 2)
        return false;
    return f.BidKept(f.LongSuitLetter);
}

bool AceAskAfterPartnersSplinter(CompleteOpen3Frame& f)
{
    const WideChar agreed = f.AgreedSuit;
    if ((agreed != 'c' && agreed != 'd') || SplinterBid.Bidder != PartnerLetter() || CountAces() < 3) return false;
    if (!IsConvOn("VelInvMinorR") || f.OwnSecondBid.Level != '2' || f.OwnSecondBid.Strain != agreed) return false;
    if (f.OwnFirstBid.Strain != agreed || AdjPts < 15 || AceAskUnsuitable()) return false;
    return f.AceAsk();
}

bool AceAskWithLongSuitOverTheirPreempt(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit != 'b') return false;
    const TCallRec& their = f.EnemyFirstBid;
    if (CallIsBlank(their) || their.By == 'D' || their.Level < '3') return false;
    if (f.LongSuitLen < 7 || RankAt(f.LongSuit, 4) != kJack || f.OwnLastCall.Level != '4') return false;
    if (f.EnemyLastSuit == f.OwnThirdBid.Strain || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain || AdjPts < 19) return false;
    const i32 aces = CountAces();
    if (!(aces >= 3 || (aces >= 2 && f.LongSuitLetter > 'c'))) return false;
    if (f.OwnLastCall.Strain != f.OwnSecondBid.Strain || f.LastCallSuitLen < 3 || OppAgreedSuit() == 'b') return false;
    if (CardOfStrain(their.Strain, 2) != 0) return false;
    SetSideAgreedSuit(f.OwnLastCall.Strain);
    return f.AceAsk();
}

bool SlamOverQuantitativeAfterTwoNotrump(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || !PartnersQuantitativeFourNotrump(f) || !IsTwoNotrump(f.OwnThirdBid)) return false;
    const WideChar second = f.OwnSecondBid.Strain;
    if (f.OwnSecondBid.Level != '1' || f.OwnFirstBid.Strain >= 'h' || HCP < 18 || CountAces() < 3 || HasVoid())
        return false;
    if (second >= 't' || second != SuitOfLength(1) || CardOfStrain(second, 1) >= kAce) return false;
    return f.BidAt('6', f.LongSuitLen >= 8 ? f.LongSuitLetter : 't');
}

bool FiveLevelRaiseWithTheirAce(CompleteOpen3Frame& f)
{
    if (!AdvancedLevel() || f.AgreedSuit != 'b' || OppOvercaller() == ' ' || OppSecondBidMade()) return false;
    if (f.LongSuit < kClubs || f.OwnThirdBid.Level != '3' || f.OwnThirdBid.Strain != f.OwnFirstBid.Strain) return false;
    const WideChar last = f.OwnLastCall.Strain;
    if (f.OwnFirstBid.Strain >= 'h' || f.OwnLastCall.Level != '5' || (last != 'h' && last != 's')) return false;
    if (BlackwoodAsker != 'b' || !PartnerJumpShifted() || f.OwnSecondBid.Level != '2' || f.OwnSecondBid.Strain >= 't')
        return false;
    if (HCP < 15 || CountAces() < 2 || HasVoid() || f.LastCallSuitLen < 2 || LastSuitCard(f, 1) >= kAce) return false;
    if (CardOfStrain(f.EnemyFirstBid.Strain, 1) != kAce) return false;
    return RaiseKept(f, last);
}

constexpr Row kLastRules[] = {
    PassAtGameAfterHighOvercall,
    RaiseAfterPartnersNegativeDouble,
    SixNotrumpAfterPartnersJumpShift,
    PassPartnersLowContractOverRedouble,
    PassShortAfterTheirThreeLevelOvercall,
    NotrumpShortInPartnersMajor,
    RaisePartnersMajorWithSupport,
    GerberOverPartnersNotrumpWithALongMinor,
    LongSuitOverPartnersNotrump,
    LongSuitWithVoidInPartnersSuit,
    SpadeSupportAfterReverse,
    AcolStrongTwoLongMajor,
    AcolStrongTwoSupport,
    FiveNotrumpAfterForcingNotrump,
    BackToFirstMajorAfterTwoOverOne,
    AcolSpadesAfterOurCueBid,
    SlamWithShortnessOverPartnersJumpShift,
    WeakBackToFirstSuitInCompetition,
    FiveOfPartnersMinorAfterOurCueBid,
    SlamInLongMinorAfterReverse,
    AfterNegativeDoubleAndTheirMajor,
    MajorOverJacobyNotrumpAfterTheirDouble,
    PassTwoNotrumpBalancedMinimum,
    NotrumpOverTwoNotrump,
    NotrumpWithSixteenBalanced,
    NotrumpWithoutShortness,
    RaiseSecondMajorWithoutShortness,
    AgreedMinorAtFourAfterTheirDouble,
    NotrumpShortInPartnersJumpSuit,
    SixNotrumpAfterTwoOverOne,
    ControlCueWithVoidInTheirSuit,
    LongSuitWithShortnessOverTwoNotrump,
    NotrumpWithVoidInPartnersSuit,
    StrongTwoLongSuitAgain,
    NotrumpAfterTwoOverOneWithStoppers,
    BackToPartnersFirstSuitAfterJumpShift,
    JumpInLongSuitWithShortness,
    GameTryAfterSupportDouble,
    MajorAfterTheirDoubleAndPartnersTwoNotrump,
    LongSuitWithShortnessInTheirSuit,
    GerberWithLongMinorOverPartnersNotrump,
    InvertedMinorOverPartnersNotrump,
    RaiseSecondSuitWithGoodTop,
    SlamOverQuantitativeAfterThreeNotrump,
    LongMajorOverNotrumpAfterJumpShift,
    SplinterGameInPartnersMajor,
    AceAskOverPartnersFourClubs,
    LongMajorOverNotrumpAfterTheirOvercall,
    AceAskAfterPartnersSplinter,
    AceAskWithLongSuitOverTheirPreempt,
    SlamOverQuantitativeAfterTwoNotrump,
    FiveLevelRaiseWithTheirAce,
};
static_assert(std::size(kLastRules) == 52);

} // namespace

// When no rule of the decider has fired, the slam-convention sequence
// decides whether and how to go on; the decider makes no call of its own
// after it.
bool CompleteOpen3LastRules(CompleteOpen3Frame& f)
{
    for (const Row row : kLastRules)
        if (row(f)) return true;
    ContinueSlamConvEx(true, f.Decided);
    return true;
}

} // namespace kestrix::late_rounds
