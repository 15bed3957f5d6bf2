// The fourth call's first run: the forcing-notrump and competitive rebid
// rules' hand-over, the direct slams of a long solid suit, the side's ace
// asks under way, the long suits of the partner of an overcaller, and the
// answers when the auction has been doubled or redoubled since the last bid.
#include "bidding/common/hand_predicates.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/fourth_call/fourth_call_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"

namespace kestrix::fourth_call {

namespace {

// When the side's call flag (or its game-force mark) is set, game is reached.
bool FlagsAllowCompeting(const FourthCallFrame& f)
{
    return (!SideCallFlag() || IsGameReached()) && (!f.GameForce || IsGameReached());
}
bool PartnersPenaltyDoubleOfTheirs(const FourthCallFrame& f)
{
    return f.Last.By == 'D' && PartnerPenaltyDoubled() && ContractDoubled();
}

// After the overcaller's 2NT, partner's 4NT and their penalty double of the
// side's high double: the longer minor, the one with fewer honours when
// both are as long.
RunEnd LongerMinorOverTheirGame(FourthCallFrame& f)
{
    if (f.Agreed != 'b' || !CallIs(CurrentContract(), '4', 't') || !PartnerHoldsContract() ||
        BlackwoodAsker != 'b' || !CallIs(f.First, '2', 't') || !MadeByBidder(f.First) || !IsPartnerLetter(f.Last.By) ||
        f.Second.By != 'D' || f.Second.Strain < 'h' || f.Second.Level < '4' || SideOvercaller() != BidLetter ||
        OppAgreedSuit() != f.Second.Strain || !HasPenaltyDoubled())
        return RunEnd::GoOn;
    WideChar strain = 'c';
    if (DiamondLen > ClubLen) {
        strain = 'd';
    } else if (DiamondLen == ClubLen) {
        CurSuit = kDiamonds;
        const i32 diamonds = CurSuitHCP();
        CurSuit = kClubs;
        if (CurSuitHCP() > diamonds) strain = 'd';
    }
    return f.CallNow(kLevelKept, strain);
}

// The side's own rebid or the competitive auctions after a double go to the
// competitive fourth-call rules.
RunEnd CompetitiveRebidRules(FourthCallFrame& f)
{
    const bool ownRebid = MadeByBidder(f.First) || (f.Second.By == f.First.By && f.First.By == f.Last.By);
    const bool afterTheirThreeLevelOvercall =
        f.Second.By == 'D' && IsPartnerLetter(f.First.By) && OppOvercaller() != ' ' && f.OppFirst.Level == '3' &&
        Intervener == PartnerLetter() && f.Last.By == 'D' && DoubledContract.By != BidLetter &&
        !IsPartnerLetter(DoubledContract.By) && DoubledContract.By != ' ';
    if (!ownRebid && !afterTheirThreeLevelOvercall) return RunEnd::GoOn;
    CompetitiveFourthCallDecider(f.OtherMade, f.PassWanted, f.StopNow, f.Strain);
    if (f.PassWanted) return f.PassWish();
    if (f.StopNow) return RunEnd::Return;
    if (f.OtherMade) {
        f.MakeFourthCall();
        return RunEnd::Return;
    }
    return RunEnd::GoOn;
}

// A solid seven-card suit with a short suit and 21 points: seven when the
// aces held and partner's key cards make four, else six.
RunEnd DirectSlamInSevenCardSuit(FourthCallFrame& f)
{
    const bool stageOpen = DealState.SlamStageEW == '0' || DealState.SlamStageNS == '0';
    if (f.First.Level != '1' || f.SevenSuit == '0' || AdjPts < 21 || f.Agreed != 'b' || !stageOpen ||
        !HasShortSuit() || RankAt(LongestSuit(), 4) != kJack)
        return RunEnd::GoOn;
    const WideChar level = CountHonoursOfRank(kAce) + f.KeyCards == 4 ? '7' : '6';
    SlamConvUsedF = true;
    SlamConvDoneF = true;
    f.Decided = true;
    ClearSideLevel();
    return f.CallNow(level, f.SevenSuit);
}

// Inside the side's ace-asking sequence the slam conventions go on.
RunEnd SlamConventionUnderWay(FourthCallFrame& f)
{
    if (SideSlamStage() == ' ') return RunEnd::GoOn;
    ContinueSlamConv(f.Decided);
    StoreSideFourthBid();
    return RunEnd::Return;
}

RunEnd GameInAgreedSuitOverDouble(FourthCallFrame& f)
{
    const bool values = (f.Agreed >= 'h' && AdjPts >= 13) || (f.Agreed < 'h' && AdjPts >= 16);
    if (!Prefs.Advanced || f.Agreed == 'b' || f.Agreed == f.First.Strain || IsPartnerLetter(LastDoubler) ||
        !DoubledOrRedoubledSinceLastBid() || !values || ContractLevelChar() > '3' ||
        (ContractDoubled() && OppPenaltyDoubled()))
        return RunEnd::GoOn;
    return f.CallNow(IsMajorStrain(f.Agreed) ? '4' : '5', f.Agreed);
}

// Partner's weak jump overcall answered in a new suit.
RunEnd WeakJumpOvercallersPartner(FourthCallFrame& f)
{
    if (!IsPartnerLetter(WeakJumpOvercaller) || !IsPartnerLetter(SideOvercaller()) || f.Last.Strain == f.Second.Strain ||
        f.Agreed != 'b' || TotalPts < 9 || IsGameReached())
        return RunEnd::GoOn;
    if (f.LastLen < 5 && f.OppSuit == f.Second.Strain) return f.PassWish();
    if (f.LastLen >= 2 && AdjPts >= 19) return f.AgreeAndCallNow('1', f.Last.Strain, false);
    if (f.LastLen >= 2) return f.PassWish();
    if (f.LongLen >= 6 && RankAt(f.LongSuit, 3) >= kJack) return f.CallNow('1', f.LongLetter);
    return f.PassWish();
}

// The long suit and the partner of an overcaller: qualified for both rules.
bool OvercallersPartnerLongSuit(const FourthCallFrame& f)
{
    return Prefs.Advanced && !IsPartnerLetter(WeakJumpOvercaller) && IsPartnerLetter(SideOvercaller()) && f.Agreed == 'b' &&
           TotalPts >= 9 && f.LongLen >= 6 && !IsGameReached() && RankAt(f.LongSuit, 3) >= kJack &&
           !PartnersPenaltyDoubleOfTheirs(f);
}

RunEnd SlamAfterJumpShiftRebid(FourthCallFrame& f)
{
    if (AdjPts < 18 || !HasJumpShifted() || f.Last.Strain != f.First.Strain || f.First.Level != '2' ||
        SideOpenedWeakTwo() || !OvercallersPartnerLongSuit(f) || TotalPts < 15 || f.LastLen < 4 ||
        CardOfStrain(f.Last.Strain, 1) < kJack || !HasShortSuit() || !ShortInStrain(f.OppFirst.Strain) ||
        CountAces() < 2)
        return RunEnd::GoOn;
    return f.AgreeAndCallNow('6', f.Last.Strain, false);
}

RunEnd OvercallersPartnerBidsLongSuit(FourthCallFrame& f)
{
    if (!OvercallersPartnerLongSuit(f)) return RunEnd::GoOn;
    const bool suitable = f.LongSuit == kSpades || f.LongSuit == kHearts || f.LongLen >= 8 || f.Last.Strain < 'h' ||
                          f.Last.Strain == 't' || f.LastLen < 3;
    return suitable ? f.CallNow('1', f.LongLetter) : RunEnd::GoOn;
}

RunEnd BackToAgreedSuitOverDouble(FourthCallFrame& f)
{
    if (f.Agreed == 'b' || f.Agreed == f.Last.Strain || f.FirstLen <= f.LastLen || IsPartnerLetter(LastDoubler) ||
        !DoubledOrRedoubledSinceLastBid() || !FlagsAllowCompeting(f))
        return RunEnd::GoOn;
    return f.CallNow('1', f.Agreed);
}

// Partner's four-level major over the side's minor opening.
RunEnd OverPartnersFourLevelMajor(FourthCallFrame& f)
{
    if (f.Agreed != 'b' || f.Last.Level != '4' || f.First.Level != '1' || f.First.Strain > 'd' ||
        f.Third.Strain < 'h' || f.Third.Strain == 't' || f.OppFirst.Level >= '3' ||
        !(f.OppSecond.Level < '3' || f.OppSecond.By == 'D'))
        return RunEnd::GoOn;
    if (f.LongLen >= 8) return f.CallNow('1', f.LongLetter);
    if (f.FirstLen > f.LastLen && ContractLevelChar() < '5' && !PartnerPenaltyDoubled())
        return f.AgreeAndCallNow('1', f.First.Strain, true);
    if (NoAceAskUnderWay() && f.OppSuit == f.Last.Strain && f.LongLen >= 7 && LongSuitScore(f.LongLen) >= 10 &&
        !f.SideCue) {
        LevelFixedF = true;
        return f.CallNow('1', f.LongLetter);
    }
    return f.PassWish();
}

RunEnd LongAgreedSuitOverDouble(FourthCallFrame& f)
{
    if (IsPartnerLetter(LastDoubler) || !DoubledSinceLastBid() || AdjPts < 10 || f.Agreed == 'b' ||
        ContractLevelChar() > '2' || f.LongLen < 6 || SideAgreedSuitNum() != f.LongSuit)
        return RunEnd::GoOn;
    return f.CallNow('1', f.LongLetter);
}

// The opener who reversed, doubled at a low level: back to the first suit.
bool OpenerRebidDoubled(const FourthCallFrame& f)
{
    return SideOvercaller() == ' ' && MadeByBidder(f.Second) && f.Last.By == f.First.By && !IsPartnerLetter(LastDoubler) &&
           f.Last.Strain != f.OppFirst.Strain && ContractDoubled();
}

RunEnd FirstSuitAfterReverseDoubled(FourthCallFrame& f)
{
    if (!OpenerRebidDoubled(f) || ContractLevelChar() > '2' || f.FirstLen < 4 || AdjPts < 9 ||
        !(f.First.Strain > 'c' || IsConvOn("ACOLF")) || !ReverseMade || !DoubledSinceLastBid() || SideCallFlag() ||
        f.GameForce)
        return RunEnd::GoOn;
    return f.AgreeAndCallNow('1', f.First.Strain, true);
}

RunEnd FirstMajorOverPenaltyDouble(FourthCallFrame& f)
{
    if (!OpenerRebidDoubled(f) || f.Agreed != 'b' || !PenaltyDoubleStanding() || IsGameReached() ||
        f.Last.Strain == 't' || ContractStrain() >= f.First.Strain || f.FirstLen < 3 || AdjPts < 13 ||
        f.First.Strain <= 'd' || IsConvOn("ACOLF"))
        return RunEnd::GoOn;
    return f.AgreeAndCallNow(kLevelKept, f.First.Strain, false);
}

RunEnd PassTheirDouble(FourthCallFrame& f)
{
    const bool partnersNotrumpDoubled = ContractDoubled() && DoubledSinceLastBid() && !SideCallFlag() &&
                                        !f.GameForce && f.Last.Strain == 't';
    if (IsPartnerLetter(LastDoubler) || !DoubledOrRedoubledSinceLastBid() || !FlagsAllowCompeting(f) ||
        f.Last.Strain == f.OppFirst.Strain || partnersNotrumpDoubled)
        return RunEnd::GoOn;
    return f.PassWish();
}

// Partner's penalty double standing.
bool PartnerDoubledForPenalty() { return IsPartnerLetter(LastDoubler) && PenaltyDoubleStanding(); }

RunEnd SolidSuitOverPartnersDouble(FourthCallFrame& f)
{
    const WideChar level = ContractLevelChar();
    if (!(level <= '4' || (level == '5' && ContractStrain() < f.LongLetter)) || !PartnerDoubledForPenalty() ||
        !DoubledSinceLastBid() || !f.TwoOverOne || CountAces() > 1 || f.LongLen < 7 ||
        RankAt(f.LongSuit, 1) != kAce || RankAt(f.LongSuit, 2) < kJack)
        return RunEnd::GoOn;
    return f.CallNow('1', f.LongLetter);
}

RunEnd AgreedSuitOverTheirDoubledFive(FourthCallFrame& f)
{
    if (!IsPartnerLetter(LastDoubler) || !PartnerPenaltyDoubled() || ContractLevelChar() != '5' || !ContractDoubled() ||
        f.Agreed <= ContractStrain() || RankAt(SideAgreedSuitNum(), 6) == 0 || !ShortInStrain(f.OppSuit))
        return RunEnd::GoOn;
    return f.CallNow('1', f.Agreed);
}

RunEnd SlamOverPartnersDouble(FourthCallFrame& f)
{
    const bool shape = TwoOrMoreVoids() || TwoOrMoreSingletons() || (HasVoid() && HasSingleton());
    if (!IsPartnerLetter(LastDoubler) || !PartnerPenaltyDoubled() || AdjPts < 22 || f.LongLen < 8 ||
        RankAt(f.LongSuit, 2) != kKing || CountAces() < 2 || !ShortInStrain(f.OppSuit) || !shape)
        return RunEnd::GoOn;
    return f.CallNow('6', f.LongLetter);
}

RunEnd FirstSuitVoidInTheirs(FourthCallFrame& f)
{
    const bool support = f.FirstLen >= 4 || (f.FirstLen == 3 && f.First.Strain >= 'h' && !IsConvOn("ACOLF") &&
                                             CardOfStrain(f.First.Strain, 1) == kAce);
    if (AdjPts < 16 || !support || !PartnerDoubledForPenalty() || !DoubledOrRedoubledSinceLastBid() ||
        ContractLevelChar() >= '5' || SuitOfLength(0) != f.OppFirst.Strain)
        return RunEnd::GoOn;
    return f.AgreeAndCallNow(kLevelKept, f.First.Strain, false);
}

RunEnd OtherMajorFromWeakPassedHand(FourthCallFrame& f)
{
    if (!PartnerDoubledForPenalty() || !DoubledSinceLastBid() || !IsPassedHand() || AdjPts >= 5 ||
        f.First.Strain >= 'h' || OppOvercaller() == ' ' || OppAgreedSuit() < 'h' || CardOfStrain(OtherMajor(), 4) == 0)
        return RunEnd::GoOn;
    return f.CallNow(kLevelKept, OtherMajor());
}

RunEnd LeavePartnersDouble(FourthCallFrame& f)
{
    if (!PartnerDoubledForPenalty() || !DoubledOrRedoubledSinceLastBid()) return RunEnd::GoOn;
    return f.PassWish();
}

// The penalty-double decision may double; the run goes on either way.
RunEnd PenaltyDoubleHandOver(FourthCallFrame& f)
{
    const TCallRec& c = CurrentContract();
    const bool partnersContractDoubled = ContractDoubled() && f.OppSuit == f.Last.Strain &&
                                         IsPartnerLetter(DoubledContract.By) && DoubledContract.Strain == c.Strain &&
                                         DoubledContract.Level == c.Level;
    if (!DoubledOrRedoubledSinceLastBid() || LastDoubler == BidLetter || !PenaltyDoubleStanding() ||
        partnersContractDoubled)
        return RunEnd::GoOn;
    PenaltyDoubleDecision(f.DoubleCase, f.Decided);
    return RunEnd::GoOn;
}

// The run's rules in their order; each asks that nothing is decided yet.
constexpr FourthCallRule kRunA[] = {
    LongerMinorOverTheirGame,       CompetitiveRebidRules,          DirectSlamInSevenCardSuit,
    SlamConventionUnderWay,         GameInAgreedSuitOverDouble,     WeakJumpOvercallersPartner,
    SlamAfterJumpShiftRebid,        OvercallersPartnerBidsLongSuit, BackToAgreedSuitOverDouble,
    OverPartnersFourLevelMajor,     LongAgreedSuitOverDouble,       FirstSuitAfterReverseDoubled,
    FirstMajorOverPenaltyDouble,    PassTheirDouble,                SolidSuitOverPartnersDouble,
    AgreedSuitOverTheirDoubledFive, SlamOverPartnersDouble,         FirstSuitVoidInTheirs,
    OtherMajorFromWeakPassedHand,   LeavePartnersDouble,            PenaltyDoubleHandOver,
};

} // namespace

RunEnd FourthCallRunA(FourthCallFrame& f) { return TryFourthCallRules(kRunA, f); }

} // namespace kestrix::fourth_call
