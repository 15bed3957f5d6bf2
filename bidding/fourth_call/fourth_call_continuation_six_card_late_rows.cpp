// The six-card chain's late rows, where a row that names only a level bids
// the suit of the side's second bid: notrump over partner's 1NT or their
// suit, the fourth suit, the guard above the four level, the game and jump
// rebids of the long suit, the passes of a misfit in competition, the
// cheapest rebid, and the default jump. Also the chain's entry and its
// common tail.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/six_card_chain_rows.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::fourth_call::continuation {

namespace {

// A row that names only a level keeps the strain the chain placed.
bool Level(Frame& f, WideChar level) { return Choose(f, level, f.Strain); }

bool NotrumpGameOverPartnersNotrump(Frame& f)
{
    if (ContractLevelChar() != '1' || f.OppSuit != ' ' || f.Last.Strain != 't' || f.Second.Strain > 'd' || HasVoid() ||
        f.LongLen > 6 || f.LongSuit < 3 || !(TotalPts >= 14 || HCP >= 14))
        return false;
    return Choose(f, '3', 't');
}

bool NotrumpOverTheirCueBidSuit(Frame& f)
{
    if (f.LastLen >= 3 || f.Agreed != 'b' || ContractLevelChar() > '3' || !FirstIsLast(f) ||
        f.Second.Strain != f.OppFirst.Strain || f.Second.Level <= f.OppFirst.Level || HasVoid() || HCP < 10 ||
        !StopsOppSuit(true) || SideOvercaller() != PartnerLetter() || OppSecond().By != ' ')
        return false;
    return Choose(f, '1', 't');
}

bool NotrumpAfterTheirTakeoutDouble(Frame& f)
{
    if (ContractLevelChar() != '3' || f.Agreed != f.Last.Strain || f.Agreed >= 'h' || f.LongLen >= 7 ||
        ContractBy() != f.First.By || f.First.Strain >= 'h' || f.Agreed == f.First.Strain || !OppMadeTakeoutDbl() ||
        OppSecond().By != ' ' || TotalPts < 12 || FirstUnbidStoppedSuit() == '0' || HasVoid() || HasSingleton())
        return false;
    return Choose(f, '1', 't');
}

bool FourthSuitWithVoidInPartners(Frame& f)
{
    if (f.Agreed != 'b' || HCP < 10 || HCP >= 14 || f.LastLen != 0 || FirstIsLast(f) || !PartnerHoldsContract() ||
        f.OppSuit != ' ' || FourthSuitStrain(false) == 'b')
        return false;
    return FourthSuitForcing(f);
}

constexpr Rule kBelowTheGuard[] = {NotrumpGameOverPartnersNotrump, NotrumpOverTheirCueBidSuit,
                                   NotrumpAfterTheirTakeoutDouble, FourthSuitWithVoidInPartners};

// At four or higher only an uncontested four-level contract below the long
// suit leaves room for the rows that follow.
bool RoomForLevelRows(const Frame& f)
{
    const WideChar level = ContractLevelChar();
    return level < '4' || (f.OppSuit == ' ' && level == '4' && f.Second.Strain >= ContractStrain());
}

bool AboveTheGuard(Frame& f)
{
    if (IsGameReached() && OppAgreedSuit() != 'b' && !HasFirmStopper(false)) return PassWish(f);
    return Choose(f, '1', f.Second.Strain);
}

bool GameInMajorAfterNotrump(Frame& f)
{
    const WideChar voidSuit = SuitOfLength(0);
    const WideChar single = SuitOfLength(1);
    const bool shortness = (HasVoid() && voidSuit == f.First.Strain) || (HasSingleton() && single == f.First.Strain) ||
                           (!HasVoid() && !HasSingleton());
    if (!Prefs.Advanced || f.OppSuit != ' ' || f.Second.Strain < 'h' || HCP < 12 || AdjPts >= 19 || !shortness ||
        !CallIs(f.Third, '1', 't'))
        return false;
    return Choose(f, '4', f.Second.Strain);
}

bool RebidAfterOneLevelResponse(Frame& f)
{
    const WideChar level = ContractLevelChar();
    if (f.OppSuit != ' ' || f.Agreed != 'b' || f.Second.Level != '1' || HCP < 10 ||
        ContractStrain() >= f.Second.Strain || level > '2')
        return false;
    const bool silent = f.OppFirst.By == ' ';
    if (f.LongLen >= 7 && f.LongSuit < 3 && LongScore(f) >= 9 && f.LastLen < 3 && silent && AdjPts >= 15 &&
        AdjPts < 19)
        return Level(f, '4');
    if (f.LastLen >= 3 && FirstIsLast(f) && f.Last.Strain == 'c' && !IsConvOn("ACOLF") && LongScore(f) < 8 &&
        AdjPts >= 14 && silent)
        return ChooseAgreed(f, 0, f.Last.Strain);
    const WideChar unbid = UnbidBiddableSuit();
    if (f.LastLen < 3 && f.LongLen < 8 && silent && AdjPts >= 19 && FirstIsLast(f) && level == '2' && unbid != 'b' &&
        unbid > f.First.Strain) {
        Choose(f, 0, unbid);
        SetSideCallFlag();
        return true;
    }
    if (f.LastLen < 3 && f.LongLen < 7 && silent && AdjPts < 15 && FirstIsLast(f) && level < '3' && HasSingletonKQJ())
        return Level(f, 0);
    Level(f, '3');
    MarkSideJumpBid();
    return true;
}

bool GameWithSolidLongSuit(Frame& f)
{
    if (f.Agreed != 'b' || !((f.LongLen >= 7 && CardOfStrain(f.Second.Strain, 3) >= kJack) ||
                             (f.LongLen >= 8 && CardOfStrain(f.Second.Strain, 2) >= kQueen)))
        return false;
    Level(f, '4');
    f.SuitDone = true;
    return true;
}

bool JumpInGoodMajorOverTheirBid(Frame& f)
{
    if (f.Agreed != 'b' || f.LastLen >= 3 || !FirstIsLast(f) || f.Last.Strain >= 'h' || ContractLevelChar() != '2' ||
        f.OppSuit == ' ' || f.Second.Strain <= f.OppSuit || AdjPts < 12 || f.LongLen < 7 || f.Second.Strain < 'h' ||
        CardOfStrain(f.Second.Strain, 2) < kQueen || CardOfStrain(f.Second.Strain, 5) < 6 || !RhoIsPassedHand())
        return false;
    Level(f, '3');
    MarkSideJumpBid();
    return true;
}

bool GameAfterTwoOverOneMisfit(Frame& f)
{
    if (ContractLevelChar() != '2' || f.Agreed != 'b' || TotalPts < 15 || !f.TwoOverOne || f.LastLen >= 2 ||
        !FirstIsLast(f))
        return false;
    Level(f, '4');
    MarkSideJumpBid();
    return true;
}

bool JumpOverPartnersTwoLevel(Frame& f)
{
    if (HCP < 10 || f.LongLen < 6 || ContractLevelChar() != '2' || !PartnerHoldsContract() ||
        f.Last.Strain >= f.LongLetter || f.Second.Level != '1')
        return false;
    Level(f, '3');
    MarkSideJumpBid();
    return true;
}

bool GameInLongSuitWithVoid(Frame& f)
{
    if (f.Agreed != 'b' || f.Second.Level != '1' || ContractLevelChar() >= '3' || f.LongLen < 7 || TotalPts < 12 ||
        LongScore(f) < 10 || !HasVoid())
        return false;
    return Choose(f, '4', f.LongLetter);
}

// Partner overcalled and holds the contract, the seat short of values.
bool PartnerOvercalledAndHolds(const Frame& f)
{
    return f.Agreed == 'b' && !f.TwoOverOne && SideOvercaller() == PartnerLetter() && PartnerHoldsContract() &&
           f.OppSuit != ' ';
}

bool PassPartnersMajorWithSupport(Frame& f)
{
    if (!PartnerOvercalledAndHolds(f) || f.Second.Strain >= 'h' || f.Last.Strain < 'h' || TotalPts >= 13 ||
        f.LongLen >= 7 || FirstIsLast(f) || f.FirstLen >= 3 ||
        !(f.LastLen >= 4 || (f.LastLen == 3 && RankAt(CurSuit, 1) >= kQueen)))
        return false;
    return PassWish(f);
}

bool PassPartnersRebidOvercall(Frame& f)
{
    const i32 theirs = OppFirstBidSuit();
    if (f.Agreed != 'b' || AdjPts > 12 || f.TwoOverOne || f.LongLen >= 7 || ContractLevelChar() != '2' ||
        !PartnerHoldsContract() || SideOvercaller() != f.First.By || !FirstIsLast(f) ||
        !(f.LastLen >= 2 || (f.LastLen == 1 && RankAt(CurSuit, 1) >= kQueen)) || f.LongSuit < 3 ||
        f.Last.Strain < 'h' || !(RankAt(theirs, 3) == 0 || (RankAt(theirs, 4) == 0 && AdjPts >= 12)))
        return false;
    return PassWish(f);
}

bool PassPartnersRebidMajorOvercall(Frame& f)
{
    if (!PartnerOvercalledAndHolds(f) || f.Second.Strain >= 'h' || f.Last.Strain < 'h' || TotalPts >= 13 ||
        f.LongLen < 5 || f.LongLen > 7 || !FirstIsLast(f) || f.FirstLen == 0 || LongScore(f) >= 11 ||
        RankAt(OppFirstBidSuit(), 4) == 0)
        return false;
    return PassWish(f);
}

bool PassWithFairHoldingInPartners(Frame& f)
{
    if (!PartnerOvercalledAndHolds(f) || f.Second.Strain != f.LongLetter || AdjPts >= 12 ||
        RankAt(f.LastSuit, 2) < kJack || f.LongLen >= 7 || !FirstIsLast(f) || f.FirstLen <= 1 || LongScore(f) >= 9 ||
        OppSecond().By != ' ')
        return false;
    return PassWish(f);
}

bool PassOverTheirCompetitiveRaise(Frame& f)
{
    if (ContractLevelChar() < '3' || PartnerHoldsContract() || ContractDoubled() || OppOvercaller() == ' ' ||
        f.First.Strain >= 'h' || !FirstIsLast(f) || f.First.By != f.Last.By || f.Agreed != 'b' || AdjPts >= 12 ||
        f.LastLen > 2 || f.Last.Strain >= f.Second.Strain || f.LongLen >= 7 ||
        OppSecond().Strain != f.OppFirst.Strain)
        return false;
    return PassWish(f);
}

bool PassedHandPassesPartnersMajor(Frame& f)
{
    if (f.Agreed != 'b' || f.Second.Strain != f.LongLetter || f.LongSuit < 3 || AdjPts >= 13 ||
        RankAt(f.LastSuit, 2) >= kJack || !IsPassedHand() || f.OppSuit != ' ' || !PartnerHoldsContract() ||
        f.LongLen >= 7 || !FirstIsLast(f) || f.First.Strain < 'h' || f.FirstLen >= 3 || LongScore(f) >= 9 ||
        f.OppFirst.By != ' ')
        return false;
    return PassWish(f);
}

bool PartnersThreeLevelInCompetition(const Frame& f)
{
    return ContractLevelChar() == '3' && PartnerHoldsContract() && f.Agreed == 'b' && TotalPts < 13 &&
           !f.TwoOverOne && f.LastLen >= 2 && FirstIsLast(f) && f.LongLen < 7 && OppOvercaller() != ' ';
}

bool PassPartnersThreeLevelRebid(Frame& f)
{
    const bool weakOvercallException =
        IsEnemyConvOn("int_OvercallF") && f.First.Strain < 'h' && f.LongSuit < 3 && LongScore(f) >= 9;
    if (!PartnersThreeLevelInCompetition(f) || f.LongLetter <= f.Last.Strain || LongScore(f) >= 10 ||
        weakOvercallException)
        return false;
    return PassWish(f);
}

bool PassPartnersThreeLevelMajor(Frame& f)
{
    if (!PartnersThreeLevelInCompetition(f) || AdjPts > 11 || f.First.Level != '1' ||
        f.OppFirst.Strain >= f.First.Strain || f.Last.Strain < 'h' || LongScore(f) > 10)
        return false;
    return PassWish(f);
}

bool PreferenceToFirstMajorAfterTwoOverOne(Frame& f)
{
    if (f.Agreed != 'b' || AdjPts < 12 || !f.TwoOverOne || f.Second.Strain != f.LongLetter || f.OppFirst.By != ' ' ||
        !FirstIsLast(f) || f.Last.Strain < 'h' || f.LongSuit < 3 || f.LongLen >= 7 || f.FirstLen < 3)
        return false;
    return ChooseAgreed(f, 0, f.First.Strain);
}

bool CheapestRebidWithMinimum(Frame& f)
{
    if (!(f.Agreed == 'b' && (TotalPts < 13 || (TotalPts < 16 && f.TwoOverOne)))) return false;
    return Level(f, '1');
}

bool GameOverTheirBidOfPartnersSuit(Frame& f)
{
    if (f.OppFirst.Strain != f.First.Strain) return false;
    return Level(f, '4');
}

bool FiveInAgreedMinor(Frame& f)
{
    if (f.First.Strain > 'd' || f.Agreed == 'b' || f.Agreed != f.First.Strain || AdjPts < 15 || f.OppSuit != ' ')
        return false;
    return Level(f, '5');
}

bool CheapRebidAfterOwnThreeLevel(Frame& f)
{
    const bool ownThreeLevel =
        f.Last.Strain == f.Second.Strain && f.Last.Level == '3' && (f.Second.Strain >= 'h' || AdjPts < 10);
    const bool partnerAbove = f.Second.Strain < f.Last.Strain && ContractLevelChar() == '3';
    if (!ownThreeLevel && !partnerAbove) return false;
    return Level(f, '1');
}

bool CheapRebidAfterHighOpening(Frame& f)
{
    if (f.First.Level < '3' || f.First.Strain == 't' || !(!OppMadeTakeoutDbl() || f.First.Level == '3')) return false;
    return Level(f, '1');
}

bool CheapRebidOfOwnSuit(Frame& f)
{
    if (f.Second.Strain != f.Last.Strain || AdjPts >= 12) return false;
    return Level(f, '1');
}

bool CheapRebidOverTheirContract(Frame& f)
{
    if (ContractLevelChar() < '3' || f.Agreed != 'b' || PartnerHoldsContract() || HCP >= 16) return false;
    return Level(f, '1');
}

bool AceAskWithStrongSuit(Frame& f)
{
    if (ContractLevelChar() > '4' || f.Last.Strain != f.Second.Strain || f.Agreed == 'b' || f.LongLen < 7 ||
        RankAt(f.LongSuit, 2) != kKing || !HasSingleton() || AdjPts < 15 || !(!HasSingletonKQJ() || AdjPts >= 17))
        return false;
    return AskForAces(f);
}

bool CheapRebidAtThreeAfterTwoLevel(Frame& f)
{
    if (ContractLevelChar() != '3' || f.Agreed != 'b' || f.Second.Level != '2' || HCP >= 12) return false;
    return Level(f, '1');
}

bool CheapRebidWithAgreedMinor(Frame& f)
{
    if (ContractLevelChar() != '3' || !(f.Agreed == 'c' || f.Agreed == 'd') || f.Second.Level != '2' ||
        AdjPts >= 15 || f.OppFirst.Level < '2')
        return false;
    return Level(f, '1');
}

bool CheapRebidOverPartnersGame(Frame& f)
{
    if (ContractLevelChar() != '4' || !PartnerHoldsContract() || f.Second.Level != '1') return false;
    return Level(f, '1');
}

bool PartnersMinorInCompetition(const Frame& f)
{
    return f.Agreed == 'b' && AdjPts <= 16 && FirstIsLast(f) && f.First.Strain < 'h' && OppOvercaller() != ' ';
}

bool CheapRebidOverTheirOvercall(Frame& f)
{
    if (ContractLevelChar() != '3' || !PartnersMinorInCompetition(f) || f.Second.Level != '2' || f.LastLen >= 2 ||
        OppSecond().By != ' ')
        return false;
    return Level(f, '1');
}

bool CheapRebidOverTheirSecondBid(Frame& f)
{
    if (ContractLevelChar() >= '4' || !PartnersMinorInCompetition(f) || f.Second.Level != '1' || f.LongSuit >= 3 ||
        f.LastLen > 4 || OppSecond().By == ' ')
        return false;
    return Level(f, '1');
}

bool KeepLevelOverTheirIntermediateOvercall(Frame& f)
{
    if (ContractLevelChar() != '3' || !PartnerHoldsContract() || f.OppFirst.Level != '3' || f.FirstLen != 0 ||
        !FirstIsLast(f) || f.First.Strain >= 'h' || AdjPts >= 19 || HCP >= 12 || f.Last.Strain <= f.OppFirst.Strain ||
        OppOvercaller() == ' ' || !IsEnemyConvOn("int_OvercallF"))
        return false;
    return Level(f, 0);
}

bool PassBelowTheirMajorFit(Frame& f)
{
    const WideChar theirs = OppAgreedSuit();
    if (f.Agreed == 'b' || AdjPts >= 15 || f.TwoOverOne || f.LongLen >= 7 || ContractLevelChar() != '3' ||
        !PartnerHoldsContract() || SideOvercaller() != f.First.By || FirstIsLast(f) || f.LongSuit < 3 ||
        f.Agreed != f.LongLetter || f.LongLetter != f.Last.Strain || theirs < 'h' || f.Agreed >= theirs ||
        !StopsOppSuit(false))
        return false;
    return PassWish(f);
}

bool NotrumpWithSingletonInPartnersSuit(Frame& f)
{
    if (IsConvOn("Forcing1NTF") || !f.TwoOverOne || f.Last.Level != '3' || !PartnerHoldsContract() ||
        f.Last.Strain >= 'h' || f.LastLen > 6 || HasVoid() || !HasSingleton() || SuitOfLength(1) != f.First.Strain ||
        TotalPts < 12 || AdjPts >= 16)
        return false;
    Choose(f, '3', 't');
    MarkJumpShift('t');
    return true;
}

bool CheapRebidWithoutTheirSuitStopped(Frame& f)
{
    if (ContractLevelChar() != '3' || f.Agreed != 'b' || f.Second.Level != '1' || HCP < 12 || !FirstIsLast(f) ||
        f.First.Strain >= 'h' || f.LongSuit >= 3 || LongScore(f) >= 10 || f.LastLen != 0 || OppOvercaller() == ' ' ||
        StopsOppSuit(true) || OppSecond().By != ' ')
        return false;
    return Level(f, '1');
}

// The default: one level above the contract when the long suit outranks
// its strain, else a jump.
bool JumpInLongSuit(Frame& f)
{
    Level(f, ContractLevelPlus(f.Second.Strain > ContractStrain() ? 1 : 2));
    MarkSideJumpBid();
    SetSideCallFlag();
    return true;
}

constexpr Rule kLevelRows[] = {
    GameInMajorAfterNotrump,        RebidAfterOneLevelResponse,     GameWithSolidLongSuit,
    JumpInGoodMajorOverTheirBid,    GameAfterTwoOverOneMisfit,      JumpOverPartnersTwoLevel,
    GameInLongSuitWithVoid,         PassPartnersMajorWithSupport,   PassPartnersRebidOvercall,
    PassPartnersRebidMajorOvercall, PassWithFairHoldingInPartners,  PassOverTheirCompetitiveRaise,
    PassedHandPassesPartnersMajor,  PassPartnersThreeLevelRebid,    PassPartnersThreeLevelMajor,
    PreferenceToFirstMajorAfterTwoOverOne, CheapestRebidWithMinimum, GameOverTheirBidOfPartnersSuit,
    FiveInAgreedMinor,              CheapRebidAfterOwnThreeLevel,   CheapRebidAfterHighOpening,
    CheapRebidOfOwnSuit,            CheapRebidOverTheirContract,    AceAskWithStrongSuit,
    CheapRebidAtThreeAfterTwoLevel, CheapRebidWithAgreedMinor,      CheapRebidOverPartnersGame,
    CheapRebidOverTheirOvercall,    CheapRebidOverTheirSecondBid,   KeepLevelOverTheirIntermediateOvercall,
    PassBelowTheirMajorFit,         NotrumpWithSingletonInPartnersSuit, CheapRebidWithoutTheirSuitStopped,
    JumpInLongSuit,
};

// Run after every row that fired: the level stands, the call is decided,
// and a rebid two levels above the side's second bid in its suit is a jump.
void CommonTail(Frame& f)
{
    LevelFixedF = true;
    f.Decided = true;
    const bool jumpInOwnSuit = Auction.NewLevel == static_cast<WideChar>(f.Second.Level + 2) &&
                               f.Strain == f.Second.Strain && !JumpShiftAlert && !f.SuitDone;
    if (!jumpInOwnSuit) return;
    MarkSideJumpBid();
    if (Prefs.Basic) SetSideCallFlag();
}

} // namespace

bool SixCardLateRows(Frame& f)
{
    if (TryInOrder(f, kBelowTheGuard)) return true;
    if (!RoomForLevelRows(f)) return AboveTheGuard(f);
    return TryInOrder(f, kLevelRows);
}

void RunDSixCardChain(Frame& f)
{
    bool fired = SixCardFirstRows(f) || SixCardMiddleRows(f);
    if (!fired) {
        // From here a row that names no strain bids the long suit.
        f.Strain = f.Second.Strain;
        fired = SixCardLateRows(f);
    }
    if (fired) CommonTail(f);
}

} // namespace kestrix::fourth_call::continuation
