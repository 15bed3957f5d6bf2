// The fourth call of a passed hand when partner entered the auction and
// both opponents have passed: partner's jump shifts and notrump rebids,
// raises, a long suit again, inverted-minor sequences, ace asks and slam
// tries; the other forcing sequences go to the rebid after a forcing
// response. The decider chooses only: the caller makes the call.
#include "bidding/common/ace_asks.h"
#include "bidding/common/flat_points.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/common/rule_module.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/responder_rebid/entries.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/cue_bids.h"

namespace kestrix {

namespace responder_rebid {

namespace {

struct PassedHandFrame : PassWish {
    bool& Done;
    bool& HandedOn;
    WideChar& Strain;
    WideChar Agreed = 'b';
    i32 LongSuit = 0;      // strictly longest suit, 0 when shared
    i32 LongLen = 0;
    TCallRec First{};
    TCallRec Last{};
    i32 LastLen = 0;       // held in Last's suit (CurSuit stays on it)
    WideChar OppLastSuit = ' ';
    bool SideFlag = false;
    bool JumpShifted = false;  // this seat's own jump shift
    WideChar LongStrain = 'b';

    // A call with the level (0 keeps the one the call under construction
    // holds) and the strain; Done only where a rule says so.
    bool Call(WideChar level, WideChar strain)
    {
        if (level != 0) Auction.NewLevel = level;
        Strain = strain;
        return true;
    }
    bool Agree(WideChar level, WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return Call(level, strain);
    }
    bool Decide(WideChar level, WideChar strain)
    {
        Done = true;
        return Call(level, strain);
    }

    i32 FirstLen() const { return LenInSideFirstBidSuit(); }
    bool LastIs(WideChar level, WideChar strain) const { return CallIs(Last, level, strain); }
    bool LastByPartner() const { return MadeByPartner(Last); }
    bool PartnerLastHolds() const { return PartnerHoldsContract() && LastByPartner(); }
};

using Frame = PassedHandFrame;

void LoadValues(Frame& f)
{
    f.Agreed = SideAgreedSuit();
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    SideFirstBid(f.First);
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    f.OppLastSuit = OppLastSuit();
    GetSideFlag(f.SideFlag);
    f.JumpShifted = HasJumpShifted();
    f.LongStrain = SuitToLetter(f.LongSuit);
}

bool AllThreePassedHands() { return IsPassedHand() && LhoIsPassedHand() && RhoIsPassedHand(); }

// An agreed strain other than partner's last, four of the first suit and a
// two-level second bid: game in the first suit, unless a flat hand with a
// minor agreed sits over partner's 3NT. The strong hand that bids on over
// 3NT is read as ten points with inverted minors on and either twelve
// adjusted points or a five-card suit.
bool GameInTheFirstSuit(Frame& f)
{
    if (f.Agreed == 'b' || f.Agreed == f.Last.Strain || f.FirstLen() < 4 || SideSecondBidNow().Level != '2' || TotalPts < 10)
        return false;
    const bool strong = HCP >= 10 && IsConvOn("VelInvMinorR") && (AdjPts >= 12 || f.LongLen >= 5);
    if (f.LastIs('3', 't') && IsMinorStrain(f.Agreed) && IsBalanced() && !strong) return false;
    LevelFixedF = true;
    const WideChar level = ContractLevelChar();
    if (level < '3' || (level == '3' && ContractStrain() < f.First.Strain)) MarkSideJumpBid();
    return f.Decide('4', f.First.Strain);
}

// Partner's jump shift into notrump with a minor: 3NT, five of the minor
// or the pass.
bool OverPartnersNotrumpJumpShift(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen >= 7 || !IsMinorSuit(f.LongSuit) || f.First.Strain == f.Last.Strain ||
        !PartnerJumpShifted() || f.Last.Strain != 't' || TotalPts < 9)
        return false;
    const WideChar level = ContractLevelChar();
    if (level < '4' && f.Last.Level == '2') return f.Decide('1', 't');
    const bool threeLevel = level == '3' && f.Last.Level == '3';
    if (threeLevel && HCP >= 9 && !HasVoid() && IsPassedHand()) return f.WantPass();
    if (threeLevel && !IsBalanced() && f.LongLen >= 5 && AdjPts >= 12 && IsConvOn("ACOLF"))
        return f.Decide('5', f.LongStrain);
    return f.WantPass();
}

bool RaisePartnersMajor(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen >= 7 || f.First.Strain == f.Last.Strain || f.OppLastSuit == f.Last.Strain ||
        !IsMajorStrain(f.Last.Strain) || f.LastLen < 4)
        return false;
    const WideChar level = AdjPts >= 9 ? '4' : '1';
    if (level == '4' && f.Last.Level == '2') MarkSideJumpBid();
    return f.Agree(level, f.Last.Strain);
}

bool PassThreeNotrumpWithSixCards(Frame& f)
{
    return f.Agreed == 'b' && f.LongLen == 6 && f.LastIs('3', 't') && HCP <= 8 && f.WantPass();
}

bool LongMajorGameOverNotrumpJumpShift(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen < 6 || !IsMajorSuit(f.LongSuit) || !f.LastIs('2', 't') || !PartnerJumpShifted() ||
        HCP < 8 || !IsConvOn("ACOLF"))
        return false;
    return f.Call('4', f.LongStrain);
}

bool PassThreeNotrumpWithSixClubs(Frame& f)
{
    return f.Agreed == 'b' && f.LongLen == 6 && f.LongSuit == kClubs && TotalPts >= 9 && HCP <= 12 &&
           f.First.Strain == 'd' && f.LastIs('3', 't') && !HasVoid() && f.WantPass();
}

bool FirstSuitOverThreeLevelRebid(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen >= 7 || f.First.Strain == f.Last.Strain || f.LastLen >= 2 || AdjPts < 13 ||
        f.FirstLen() < 3 || f.Last.Level != '3' || f.Last.Strain == 't')
        return false;
    return f.Agree(0, f.First.Strain);
}

bool FirstMajorOverHigherSuit(Frame& f)
{
    const i32 firstLen = f.FirstLen();
    if (f.Agreed != 'b' || f.LongLen >= 7 || !IsMinorSuit(f.LongSuit) || f.First.Strain >= f.Last.Strain ||
        f.Last.Strain < 'h' || ContractStrain() >= 't' || !IsPassedHand() || AdjPts < 13 || f.First.Strain < 'h' ||
        f.LastLen < 3 || f.LastLen > firstLen + 1 || (firstLen == 2 && RankAt(SideFirstBidSuit(), 1) < kQueen))
        return false;
    return f.Agree(0, f.First.Strain);
}

bool SixCardSuitAgain(Frame& f)
{
    if (f.Agreed != 'b' || f.LongLen < 6 || !(ContractLevelChar() < '2' || f.First.Strain != f.Last.Strain) ||
        (f.LongSuit == kClubs && CallIs(CurrentContract(), '3', 't')))
        return false;
    const bool jump = ContractLevelChar() < '3' && ContractStrain() < f.LongStrain && !SideTwoOverOne();
    if (jump) MarkSideJumpBid();
    LevelFixedF = true;
    ClearSideCallFlag();
    return f.Call(jump ? '3' : '1', f.LongStrain);
}

bool AgreedMajorAfterPartnersOvercall(Frame& f)
{
    if (SideOvercaller() != PartnerLetter() || IsGameReached() || !IsMajorStrain(f.Agreed) ||
        RankAt(LetterToSuit(f.Agreed), 2) < kJack || !PartnerJumpShifted() || AdjPts < 13)
        return false;
    return f.Decide('1', f.Agreed);
}

// An agreed major without an overcall: an ace ask with a long strong suit
// and a singleton, else game.
bool GameOrAceAskInAgreedMajor(Frame& f)
{
    if (SideOvercaller() != ' ' || ContractLevelChar() >= '4' || IsGameReached() || !IsMajorStrain(f.Agreed) ||
        !(AdjPts >= 15 || SideJumpBid()))
        return false;
    if (AdjPts >= 16 && f.LastLen >= 7 && RankAt(f.LongSuit, 2) >= kTen && HasSingleton() && CountAces() >= 2 &&
        !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        return true;
    }
    if (ContractLevelChar() == '2') MarkSideJumpBid();
    return f.Call('4', f.Agreed);
}

bool SlamCallAfterPartnersSplinter(Frame& f)
{
    if (SplinterBid.Bidder != PartnerLetter() || SideSlamStage() != ' ' || SideCueBid()) return false;
    ChooseSlamCall(f.Done, f.PassWanted, f.Strain);
    return true;
}

bool GameInPartnersMajorWithFourthSuit(Frame& f)
{
    if (!AdvancedLevel() || f.OppLastSuit != ' ' || f.LastLen < 4 || f.Last.Strain < 'h' ||
        !IsMinorStrain(f.First.Strain) || !IsBetween(AdjPts, 13, 18) || FourthSuitStrain(f.JumpShifted) == 'b')
        return false;
    return f.Agree('4', f.Last.Strain);
}

bool NotrumpJumpShiftAtTheOneLevel(Frame& f)
{
    if (ContractLevelChar() != '1' || f.Last.Strain == 't' || f.OppLastSuit != ' ' || !TotalPtsOrFlat(12) ||
        f.LongLen >= 7 || f.LastLen >= 4 || f.First.Strain == f.Last.Strain)
        return false;
    MarkJumpShift('t');
    return f.Call('2', 't');
}

bool ThreeNotrumpOverNotrumpJumpShift(Frame& f)
{
    const bool values = TotalPts >= 10 || (TotalPts >= 7 && IsConvOn("T15_17")) || (TotalPts >= 6 && IsConvOn("T16_18"));
    if (ContractLevelChar() >= '4' || !values || f.SideFlag || !IsMinorStrain(f.First.Strain) || f.Agreed != 'b' ||
        !f.LastIs('2', 't') || !PartnerJumpShifted())
        return false;
    return f.Call('1', 't');
}

// Partner's new suit, this hand short in it and in the first suit after a
// major or notrump second bid: the major again with five, else the higher
// of two equal long suits.
bool ShortInPartnersSuits(const Frame& f)
{
    return f.OppLastSuit == ' ' && f.Last.Strain != 't' && f.Last.Strain != 'b' && AdjPts < 16 && f.LastLen < 3 &&
           !f.SideFlag && f.First.Strain != f.Last.Strain && f.Agreed == 'b' && f.FirstLen() < 3 &&
           !PartnerJumpShifted();
}

bool SecondMajorAgain(Frame& f)
{
    const WideChar second = SideSecondBidNow().Strain;
    if (!ShortInPartnersSuits(f) || !IsMajorStrain(second)) return false;
    if (LengthOfStrain(second) < 5 || IsGameReached()) return false;
    return f.Call('1', second);
}

bool HigherLongSuitAfterNotrump(Frame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (!ShortInPartnersSuits(f) || SideSecondBidNow().Strain != 't' || top == '0' || IsGameReached()) return false;
    return f.Call('1', top);
}

// The remaining forcing sequences: the rebid after a forcing response makes
// the call.
bool HandOverForcingSequence(Frame& f)
{
    const bool newSuit = f.Last.Strain != f.First.Strain && f.Last.Strain != 'b' && f.Agreed == 'b';
    if (!(f.SideFlag || newSuit) || IsGameReached() || !(f.SideFlag || f.OppLastSuit != ' ' || f.LastLen >= 4))
        return false;
    if (JumpShiftAlert) JumpShiftAlert = false;
    RespondForce2Decider(f.Done);
    f.HandedOn = true;
    return true;
}

bool FiveOfAgreedMinorOverJumpShift(Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || AdjPts < 9 || !PartnerJumpShifted() || IsGameReached()) return false;
    LevelFixedF = true;
    return f.Call('5', f.Agreed);
}

bool NotrumpOrMinorOverTheirSuit(Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || f.Agreed == f.Last.Strain || !f.PartnerLastHolds() ||
        f.Last.Strain != f.OppLastSuit || f.Last.Level != '3' || !AllThreePassedHands())
        return false;
    return f.Call(0, CurSuitStopped() ? 't' : f.Agreed);
}

bool PassPartnersNotrumpOverMinorRaise(Frame& f)
{
    return IsMinorStrain(f.Agreed) && SideSecondBidNow().Level == '2' && f.Last.Strain == 't' && f.PartnerLastHolds() &&
           PartnerJumpShifted() && !IsConvOn("VelInvMinorR") && AdjPts < 12 && f.LongLen < 5 && f.WantPass();
}

bool AgreedStrainAgain(Frame& f)
{
    if (f.Agreed == 'b' || f.Agreed == f.Last.Strain || !f.PartnerLastHolds()) return false;
    const bool overThreeNotrump = f.LastIs('3', 't') && IsMinorStrain(f.Agreed);
    if (overThreeNotrump && HCP <= 8 && !HasVoid() && IsPassedHand()) return false;
    if (overThreeNotrump && HCP <= 9 && IsBalanced()) return false;
    LevelFixedF = true;
    return f.Call('1', f.Agreed);
}

bool PartnersJumpRebid(const Frame& f)
{
    return f.Agreed == 'b' && f.Last.Strain == f.First.Strain && f.PartnerLastHolds() && SideJumpBid();
}

bool LongMajorOverMinorJumpRebid(Frame& f)
{
    if (!PartnersJumpRebid(f) || f.LastLen >= 3 || AdjPts < 13 || ContractLevelChar() != '3' ||
        !IsMinorStrain(f.Last.Strain) || f.LongLen < 7 || !IsMajorSuit(f.LongSuit) || LongSuitScore(f.LongLen) < 9 ||
        PartnerIsPassedHand() || !IsPassedHand())
        return false;
    LevelFixedF = true;
    return f.Call('1', f.LongStrain);
}

bool RaiseJumpRebid(Frame& f)
{
    if (!PartnersJumpRebid(f) || f.LastLen < 2 || AdjPts < 11 || IsGameReached() || PartnerIsPassedHand())
        return false;
    return f.Agree('1', f.Last.Strain);
}

// Four of the agreed minor after a jump: a cue bid of a club void, an ace
// ask with the controls for it, else the minor again.
bool SlamTryInAgreedMinor(Frame& f)
{
    if (!IsMinorStrain(f.Agreed) || ContractLevelChar() >= '5' || IsConvOn("VelInvMinorR") || !SideJumpBid() ||
        !f.LastIs('4', f.Agreed))
        return false;
    const bool controls = CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing() && f.Agreed != 'c');
    if (controls && (HasVoid() || (HasSingleton() && !HasSingletonKQJ()))) {
        if (SuitOfLength(0) == 'c') {
            f.Strain = 'c';
            MarkSuitCueBid('c');
            MarkSideCueBid();
        } else if (!AceAskUnsuitable()) {
            StartAceAsk(f.Done, f.Strain);
        } else {
            f.Strain = f.Agreed;
        }
        return true;
    }
    f.Strain = f.Agreed;
    return true;
}

bool NotrumpOverMinorJumpRebid(Frame& f)
{
    if (f.OppLastSuit != ' ' || TotalPts < 12 || f.Agreed != 'b' || f.Last.Strain != f.First.Strain ||
        !IsMinorStrain(f.Last.Strain) || f.SideFlag || ContractLevelChar() >= '4' || !SideJumpBid() || HasVoid() ||
        !OtherMajorMinorStopped() || Intervener != PartnerLetter())
        return false;
    return f.Call(0, 't');
}

bool SupportJumpRebid(Frame& f)
{
    const bool support = f.LastLen >= 2 || (f.LastLen == 1 && CurSuitRank(1) >= kQueen);
    if (f.OppLastSuit != ' ' || AdjPts < 9 || f.Agreed != 'b' || f.Last.Strain != f.First.Strain || f.SideFlag ||
        IsGameReached() || !SideJumpBid() || !support || Intervener != PartnerLetter())
        return false;
    return f.Agree(0, f.Last.Strain);
}

bool AgreedMajorOverMinorOpening(Frame& f)
{
    if (!IsMajorStrain(f.Agreed) || !IsMinorStrain(f.First.Strain) || f.OppLastSuit != ' ' ||
        f.Agreed != f.Last.Strain || AdjPts < 11 || f.LastLen < 5 || !IsPassedHand() || !IsConvOn("ACOLF"))
        return false;
    return f.Call(0, f.Agreed);
}

bool OverPartnersTwoNotrumpJumpShift(Frame& f)
{
    if (f.Agreed != 'b' || HCP < 7 || f.First.Strain >= 'h' || f.OppLastSuit != ' ' || !f.LastIs('2', 't') ||
        !PartnerJumpShifted() || !IsPassedHand())
        return false;
    LevelFixedF = true;
    const WideChar unbid = UnbidBiddableSuit();
    if (unbid != 'b') return f.Call(0, unbid);
    if (f.LongLen >= 5 && IsMajorSuit(f.LongSuit) && RankAt(f.LongSuit, 2) >= kTen) return f.Call(0, f.LongStrain);
    if (!HasVoid()) return f.Call(0, 't');
    return f.Call(0, SideSecondBidNow().Strain);
}

bool BalancedNotrumpOverTwoNotrump(Frame& f)
{
    if (f.Agreed != 'b' || f.First.Strain >= 't' || HCP < 11 || f.OppLastSuit != ' ' || !f.LastIs('2', 't') ||
        !IsPassedHand() || !IsBalanced() || !IsConvOn("ACOLF"))
        return false;
    return f.Call(0, 't');
}

bool LongSuitOverThreeLevelJumpShift(Frame& f)
{
    if (f.Agreed != 'b' || f.First.Strain == f.Last.Strain || f.First.Strain >= 'h' || HCP < 6 ||
        f.OppLastSuit != ' ' || f.Last.Strain == 't' || f.Last.Level != '3' || f.LastLen >= 3 || f.FirstLen() >= 3 ||
        f.LongLen < 5 || !PartnerJumpShifted() || !IsPassedHand())
        return false;
    return f.Call(0, f.LongStrain);
}

bool NotrumpOverTwoNotrumpJumpShift(Frame& f)
{
    if (f.Agreed != 'b' || !f.LastIs('2', 't') || HCP < 9 || f.First.Strain == 't' || f.OppLastSuit != ' ' ||
        f.FirstLen() >= 3 || !IsBalanced() || !PartnerJumpShifted() || !IsPassedHand() ||
        Intervener != PartnerLetter() || !IsConvOn("ACOLF"))
        return false;
    return f.Call(0, 't');
}

constexpr RuleOf<Frame> kRules[] = {
    OverPartnersNotrumpJumpShift,     RaisePartnersMajor,                PassThreeNotrumpWithSixCards,
    LongMajorGameOverNotrumpJumpShift, PassThreeNotrumpWithSixClubs,     FirstSuitOverThreeLevelRebid,
    FirstMajorOverHigherSuit,         SixCardSuitAgain,                  AgreedMajorAfterPartnersOvercall,
    GameOrAceAskInAgreedMajor,        SlamCallAfterPartnersSplinter,     GameInPartnersMajorWithFourthSuit,
    NotrumpJumpShiftAtTheOneLevel,    ThreeNotrumpOverNotrumpJumpShift,  SecondMajorAgain,
    HigherLongSuitAfterNotrump,       HandOverForcingSequence,           FiveOfAgreedMinorOverJumpShift,
    NotrumpOrMinorOverTheirSuit,      PassPartnersNotrumpOverMinorRaise, AgreedStrainAgain,
    LongMajorOverMinorJumpRebid,      RaiseJumpRebid,                    SlamTryInAgreedMinor,
    NotrumpOverMinorJumpRebid,        SupportJumpRebid,                  AgreedMajorOverMinorOpening,
    OverPartnersTwoNotrumpJumpShift,  BalancedNotrumpOverTwoNotrump,     LongSuitOverThreeLevelJumpShift,
    NotrumpOverTwoNotrumpJumpShift,
};

void Decide(Frame& f)
{
    GameInTheFirstSuit(f);
    if (f.Done) return;
    for (RuleOf<Frame> rule : kRules)
        if (rule(f)) return;
    f.WantPass();
}

} // namespace

} // namespace responder_rebid

void PassedHandRebidDecider(bool& done, bool& passWanted, bool& handedOn, WideChar& strain)
{
    using namespace responder_rebid;
    handedOn = false;
    PassedHandFrame f{{passWanted}, done, handedOn, strain};
    LoadValues(f);
    Decide(f);
}

} // namespace kestrix
