// The asker's strain in three longer groups: after partner's jump shift or
// a club jump at a moderate total, in the side's first-bid strain, and the
// last resort (the long suit or the agreed strain, with a few cue bids and
// slams made on the spot).
#include "bidding/common/bidding_markers.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/step0_frame.h"
#include "bidding/slam/step0_strain_rules.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::step0 {

namespace {

// ---- After partner's jump shift ----

// A long minor agreed in the contract, a strong hand with shortness and
// three aces: six of it.
bool LongMinorInContractSix(Step0Frame& f)
{
    const WideChar c = ContractStrain();
    if (!(c == f.S3.Strain && SideTwoOverOne() && c == f.m && AdjPts >= 20 && f.R == 6 && f.L.Strain == f.m &&
          SeatAskedGerber() && SeatMadeFirstBid(f) && f.TA() == 3 && f.N >= 6 && HasShortSuit() &&
          PartnerJumpShifted()))
        return false;
    Choose(f, '6', f.m);
    return true;
}

// The contract stands in the side's third-bid strain, or partner answered
// 4NT in the long suit: pass.
bool ContractInThirdBidStrainPass(Step0Frame& f)
{
    if (!(ContractStrain() == f.S3.Strain || (CallIs(f.S3, '4', 't') && f.L.Strain == f.m))) return false;
    f.PassAndClose();
    return true;
}

// Late in the auction with a long major of little quality: six notrump.
bool PoorLongMajorLateSixNotrump(Step0Frame& f)
{
    if (!(f.R == 7 && SeatAskedGerber() && f.F.Strain < 'e' && f.S3.Strain != 't' && CallIs(f.S5, '3', 't') &&
          f.N >= 6 && LongSuitIsMajor(f) && LongSuitScore(f.N) <= 9 && AdjPts >= 20 && CountAces() >= 2 && !HasVoid() &&
          PartnerJumpShifted()))
        return false;
    Choose(f, '6', 't');
    return true;
}

// Partner's 3NT fourth bid, the long suit partner opened, a low shortness
// and few kings: the long suit; a pass when partner's answer is already a
// game in it.
bool LongFirstSuitAfterPartnersNotrump(Step0Frame& f)
{
    const bool lowShortness = HasVoid() || (HasSingleton() && TopRankOfStrain(SuitOfLength(1)) <= kJack);
    if (!(f.N >= 6 && f.R == 6 && IsConvOn("GerberF") && PartnerJumpShifted() &&
          CallIs(SideFourthBidNow(), '3', 't') && f.F.Strain == f.m && f.TA() == 3 && lowShortness &&
          AdjPts <= 19 && CountKings() <= 2))
        return false;
    if (f.L.Strain == f.m && IsGameReached()) {
        f.PassAndClose();
        return true;
    }
    f.Strain = f.m;
    return true;
}

// A short minor, partner rebid notrump and the side's fourth bid was a
// major the seat holds three cards of with the jack or better: that major
// at the cheapest level. Only a major names a suit to read.
bool FitForFourthBidMajor(Step0Frame& f)
{
    const TCallRec s4 = SideFourthBidNow();
    if (!(f.S3.Strain == 't' && LongSuitIsMinor(f) && f.N <= 6 && PartnerJumpShifted() && IsMajorStrain(s4.Strain) &&
          s4.Level >= '3' && LengthOfStrain(s4.Strain) >= 3 && TopRankOfStrain(s4.Strain) >= kJack))
        return false;
    Choose(f, '1', s4.Strain);
    return true;
}

// Partner rebid 2NT, a strong long major beside a void and few kings: six
// of the major.
bool StrongMajorWithVoidSix(Step0Frame& f)
{
    if (!(f.S3.Strain == 't' && f.N >= 7 && LongSuitIsMajor(f) && f.R == 5 && IsBetween(AdjPts, 16, 19) &&
          SeatAskedGerber() && (f.L.Strain == 's' || f.L.Strain == 't') && LongSuitScore(f.N) >= 12 &&
          PartnerJumpShifted() && IsTwoNotrump(f.S3) && f.F.Strain < 'h' && f.TA() == 3 && HasVoid() &&
          CountKings() <= 2))
        return false;
    Choose(f, '6', f.m);
    return true;
}

// Partner's notrump rebid otherwise: five of the long suit, or of the
// first-bid strain when no suit is longest.
bool FiveOfLongSuitOverNotrump(Step0Frame& f)
{
    if (f.S3.Strain != 't') return false;
    Choose(f, '5', f.M > 0 ? f.m : f.F.Strain);
    return true;
}

// Otherwise five of the side's third-bid strain.
bool FiveOfThirdBidStrain(Step0Frame& f)
{
    Choose(f, '5', f.S3.Strain);
    return true;
}

constexpr RuleOf<Step0Frame> kJumpShiftSignOffs[] = {
    PoorLongMajorLateSixNotrump, LongFirstSuitAfterPartnersNotrump, FitForFourthBidMajor,
    StrongMajorWithVoidSix,      FiveOfLongSuitOverNotrump,         FiveOfThirdBidStrain,
};

// ---- In the side's first-bid strain ----

// Partner opened, shortness, 20 points and three aces: six of it, unless
// just three aces come with a weak doubleton in an unbid suit.
bool FirstStrainSixOnShortness(Step0Frame& f)
{
    if (!(PartnerMadeFirstBid(f) && f.S2.Strain != 't' && SeatAskedGerber() && HasShortSuit() && AdjPts >= 20 &&
          f.TA() >= 3 && !(f.TA() == 3 && HasWeakDoubletonInUnbidSuit())))
        return false;
    Auction.NewLevel = '6';
    return true;
}

// Partner's game in the first-bid strain and a long minor beside a void:
// the minor.
bool LongMinorOverPartnersGame(Step0Frame& f)
{
    if (!(PartnerHoldsContract() && f.L.Strain == f.F.Strain && IsGameReached() && f.N >= 6 &&
          LongSuitIsMinor(f) && SeatAskedGerber() && f.L.Strain != f.m && HasVoid()))
        return false;
    f.Strain = f.m;
    return true;
}

// The seat opened a long minor, partner bid the fourth suit and then
// raised: with a void and more shortness, six of it.
bool OwnLongMinorWithVoidsSix(Step0Frame& f)
{
    if (!(PartnerHoldsContract() && f.m == f.F.Strain && f.N >= 7 && LongSuitScore(f.N) >= 9 && SeatMadeFirstBid(f) &&
          f.L.Strain == f.F.Strain && ContractBelow('6') && SeatAskedGerber() && AdjPts >= 19 && SideTwoOverOne() &&
          PartnerBidFourthSuit() && HasVoid() && (HasSingleton() || TwoOrMoreVoids())))
        return false;
    Auction.NewLevel = '6';
    return true;
}

// Partner's game in partner's suit, below the five level, and a long strong
// major above it: the major.
bool LongMajorOverPartnersGame(Step0Frame& f)
{
    if (!(PartnerHoldsContract() && ContractBelow('5') && OppsSilent(f) && f.L.Strain == f.F.Strain &&
          !SeatMadeFirstBid(f) && IsGameReached() && f.N >= 7 && LongSuitIsMajor(f) && LongSuitScore(f.N) >= 10 &&
          SeatAskedGerber() && f.L.Strain < f.m && SideFourthBidNow().Strain == f.S2.Strain))
        return false;
    f.Strain = f.m;
    return true;
}

// Partner's answer is a game in the first-bid strain: pass it.
bool PassPartnersGameInFirstStrain(Step0Frame& f)
{
    if (!(PartnerHoldsContract() && f.L.Strain == f.F.Strain && IsGameReached())) return false;
    f.PassAndClose();
    return true;
}

// Clubs opened, long clubs and a four-level contract: six, in notrump
// unless a void, or a singleton in their suit with few aces in round five,
// argues for clubs.
bool ClubsAtFourSix(Step0Frame& f)
{
    if (!(SeatAskedGerber() && f.F.Strain == 'c' && f.M == kClubs && ContractAt('4'))) return false;
    Auction.NewLevel = '6';
    const bool singletonInTheirSuit =
        IsSuitStrain(f.O.Strain) && LengthOfStrain(f.O.Strain) == 1 && f.R == 5 && CountAces() <= 2;
    if (!(HasVoid() || singletonInTheirSuit)) f.Strain = 't';
    return true;
}

// Partner's notrump opening, Gerber in round three, three aces and
// shortness: ask for kings with clubs at the level fixed.
bool GerberKingAsk(Step0Frame& f)
{
    if (!(SeatAskedGerber() && f.F.Strain == 't' && PartnerMadeFirstBid(f) && f.R == 3 && f.TA() >= 3 &&
          HasShortSuit()))
        return false;
    CallNowAskingOn(f, Auction.NewLevel, 'c');
    return true;
}

// Partner opened the other minor, the seat holds a long good major with
// shortness: six of the major.
bool LongMajorOverPartnersMinorSix(Step0Frame& f)
{
    if (!(SeatAskedGerber() && IsMinorStrain(f.F.Strain) && f.F.Strain != f.m && LongSuitIsMajor(f) &&
          PartnerMadeFirstBid(f) && f.N >= 6 && LongSuitScore(f.N) >= 10 && f.TA() >= 2 && HasShortSuit()))
        return false;
    CallNowAskingOn(f, '6', f.m);
    return true;
}

// The seat opened and rebid a long minor over the opponents' two-level
// overcall, holding shortness in their suit: six, in notrump with seven
// cards or fewer.
bool OwnMinorRebidOverOvercallSix(Step0Frame& f)
{
    if (!(SeatAskedGerber() && f.F.Level == '1' && IsMinorStrain(f.F.Strain) && f.F.Strain == f.m && AdjPts >= 16 &&
          SeatMadeFirstBid(f) && f.N >= 7 && LongSuitScore(f.N) >= 11 && f.TA() >= 3 &&
          (VoidIn(f.O.Strain) || SingletonIn(f.O.Strain)) && f.O.Level == '2' && f.S2.Level == '2' &&
          f.S2.Strain == f.F.Strain && MadeByBidder(f.S2) && OppsOvercalled() && OppSecondBidNow().By == f.O.By))
        return false;
    CallNowAskingOn(f, '6', f.N <= 7 ? 't' : f.m);
    return true;
}

constexpr RuleOf<Step0Frame> kFirstStrainRules[] = {
    FirstStrainSixOnShortness,     LongMinorOverPartnersGame, OwnLongMinorWithVoidsSix,
    LongMajorOverPartnersGame,     PassPartnersGameInFirstStrain, ClubsAtFourSix,
    GerberKingAsk,                 LongMajorOverPartnersMinorSix, OwnMinorRebidOverOvercallSix,
};

// ---- The last resort ----

// Partner's notrump opening, a transfer and a strain agreed, a singleton
// and three aces: six of the agreed strain.
bool AgreedAfterTransferSix(Step0Frame& f)
{
    if (!(!NoAgreedStrain(f) && f.F.Strain == 't' && TransferDoneF && PartnerMadeFirstBid(f) && HasSingleton() &&
          f.TA() >= 3))
        return false;
    BidSixInAgreed(f);
    return true;
}

// Clubs agreed, partner's five-level bid in a higher suit: cue-bid the
// next suit the side has not shown.
bool CueNextUnshownSuitOverFive(Step0Frame& f)
{
    const WideChar c = ContractStrain();
    if (!(ContractAt('5') && f.T == 'c' && !SideFirstBidStrongTwo() && c != f.T && c != 't' && c > f.T &&
          PartnerHoldsContract()))
        return false;
    const WideChar cue = NextUnshownSuitUp();
    if (cue == '0') return false;
    ConsultManualIfOn();
    CallNowAskingOn(f, '1', cue);
    return true;
}

// The seat's own major agreed after a jump, a trump honour and the club
// queen third but no diamond ace: six of the major.
bool OwnMajorAfterJumpSix(Step0Frame& f)
{
    if (!(ContractAt('5') && f.L.Strain >= 'h' && f.F.Strain > 'd' && f.F.Strain != f.S2.Strain &&
          f.S2.Strain == f.T && MadeByBidder(f.S2) && IsMajorStrain(f.T) && !HoldsAce(kDiamonds) &&
          (HasTrumpKing() || HasTrumpQueen()) && RankAt(kClubs, 3) == kQueen && SideJumpBid()))
        return false;
    CallNowClosing(f, '6', f.T);
    return true;
}

// The seat jump-shifted after partner's response over an opponent's
// opening: a big hand with a long suit, a singleton and the aces bids six.
bool JumpShifterLongSuitSix(Step0Frame& f)
{
    const bool aces = CountAces() >= 3 || (CountAces() >= 2 && (LongCard(f, 1) == kKing || LongCard(f, 2) == kKing));
    if (!(f.L.Strain > 'c' && StrainIsBlank(f.F) && NoAgreedStrain(f) && MadeByPartner(f.S2) && f.N >= 6 &&
          LongCard(f, 3) >= kTen && HasJumpShifted() && NoNegativeDouble() && AdjPts >= 23 && HasSingleton() &&
          aces))
        return false;
    CallNowClosing(f, '6', f.m);
    return true;
}

// No strain agreed and a longest suit: that suit; over a completed
// transfer at 4C a long club suit passes without the values, else bids
// six; partner's game answer in it is passed.
bool LongSuitWithoutAgreement(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && f.M > 0)) return false;
    f.Strain = f.m;
    if (f.M == kClubs && ContractAt('4') && f.F.Strain == 't' && TransferDoneF && !IsConvOn("MajOnly")) {
        // Each notrump range gives its own ceiling.
        const i32 cap = RangeIs16To18() ? 11 : RangeIs15To17() ? 12 : 15;
        if (!HasVoid() || AdjPts <= cap) {
            f.PassAndClose();
            return true;
        }
        Auction.NewLevel = '6';
    }
    if (f.L.Strain == f.m && IsGameReached()) f.PassAndClose();
    return true;
}

// Hearts agreed and answered, after partner's jump shift and 2NT, one ace
// and no void: pass.
bool HeartsAnsweredOneAcePass(Step0Frame& f)
{
    if (!(f.T == 'h' && f.L.Strain == 'h' && IsTwoNotrump(f.S3) && f.S2.Level == '1' && !HasVoid() &&
          CountAces() == 1 && PartnerJumpShifted()))
        return false;
    f.PassAndClose();
    return true;
}

// A very long strong suit other than the agreed strain: six of it.
bool VeryLongSuitSix(Step0Frame& f)
{
    if (!(f.N >= 8 && LongSuitScore(f.N) >= 12 && f.m != f.T)) return false;
    CallNowAskingOn(f, '6', f.m);
    return true;
}

// The seat's own long suit agreed after partner's one-level response and
// the opponents' two-level overcall, a void in their suit and two aces:
// six of it, the next turn answering.
bool OwnSuitWithVoidInTheirsSix(Step0Frame& f)
{
    if (!(f.L.Strain > 'c' && AdjPts >= 21 && f.F.Strain == f.T && f.N >= 6 && MadeByPartner(f.S2) &&
          f.S2.Level == '1' && f.S2.Strain != f.T && f.m == f.T && LongCard(f, 3) == kQueen &&
          WeakJumpOvercaller == ' ' && OppsOvercalled() && f.O.Level == '2' && CountAces() == 2 &&
          VoidIn(f.O.Strain)))
        return false;
    Choose(f, '6', f.T);
    SetSideLevel1();  // the closing path ends the sequence after the vetoes
    f.Done = true;
    return true;
}

// Otherwise the agreed strain (none when the side has agreed none).
bool AgreedStrain(Step0Frame& f)
{
    f.Strain = f.T;
    return true;
}

constexpr RuleOf<Step0Frame> kLastResortRules[] = {
    AgreedAfterTransferSix,  CueNextUnshownSuitOverFive, OwnMajorAfterJumpSix,
    JumpShifterLongSuitSix,  LongSuitWithoutAgreement,   HeartsAnsweredOneAcePass,
    VeryLongSuitSix,         OwnSuitWithVoidInTheirsSix, AgreedStrain,
};

} // namespace

bool StrainAfterJumpShift(Step0Frame& f)
{
    if (!(NoAgreedStrain(f) && ContractStrain() <= f.S3.Strain && TotalPts <= 20 &&
          (PartnerJumpShifted() || (SideJumpBid() && f.S2.Strain == 'c')) && f.TA() <= 3))
        return false;
    if (LongMinorInContractSix(f) || ContractInThirdBidStrainPass(f)) return true;
    if (f.F.Strain > 'd' || f.S2.Strain > 'd' || !PartnerJumpShifted()) {
        TryUntilOneFires(f, kJumpShiftSignOffs);
        return true;
    }
    // Both first bids in the minors and partner jump-shifted.
    FiveOrSixFallback(f);
    return true;
}

void StrainOfFirstBid(Step0Frame& f)
{
    f.Strain = f.F.Strain;
    TryUntilOneFires(f, kFirstStrainRules);
}

void StrainWhenNothingElse(Step0Frame& f) { TryUntilOneFires(f, kLastResortRules); }

} // namespace kestrix::step0
