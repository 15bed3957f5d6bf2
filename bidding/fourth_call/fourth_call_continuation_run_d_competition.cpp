// Run D's first chain: mostly auctions in which the opponents have bid and
// partner has raised or competed: 3NT with the unbid suits stopped, passes
// of partner's part score, notrump with their suit stopped, the agreed
// major at the kept level or at game. Only the first rule wants nothing
// decided yet: a later one replaces the call the run's opening rule chose.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/continuation_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {

using namespace continuation;

bool ByPartner(const TCallRec& c) { return c.By == PartnerLetter(); }

bool NotrumpGameWithSuitsStopped(Frame& f)
{
    if (f.Decided || Prefs.Basic || ContractLevelChar() > '3' || f.SevenSuit != '0' || f.OppFirst.Level != ' ' ||
        TotalPts < 13 || TotalPts >= 17 || f.First.Strain > 'd' || f.Last.Strain != f.First.Strain ||
        f.Second.Strain == f.First.Strain || f.Second.Strain > 'd' || CountStoppedSuits(false) < 3)
        return false;
    return Choose(f, '3', 't');
}

bool PassPartnersOvercallRebid(Frame& f)
{
    if (!NoIntervener() || f.Agreed == 'b' || f.First.Strain != f.Last.Strain || !ByPartner(f.First) ||
        f.First.Strain < 'h' || SideOvercaller() != PartnerLetter() || f.First.Level != '1' ||
        f.Second.Strain != f.OppFirst.Strain || f.OppFirst.Level != '1' || f.Second.Level != '3' || AdjPts >= 14)
        return false;
    return WantPass(f);
}

bool RaisePartnersCompetitiveRebid(Frame& f)
{
    if (!NoIntervener() || f.LastLen < 3 || AdjPts < 12 || !ByPartner(f.Last) || f.Last.Level != '3' ||
        f.Agreed < 'h' || f.Agreed != f.First.Strain || f.OppSuit == ' ' || ContractLevelChar() > '3' || !NoJumpBySide() ||
        SideOvercaller() != PartnerLetter())
        return false;
    return Choose(f, 0, f.Agreed);
}

bool NotrumpOverTheirRaise(Frame& f)
{
    if (!NoIntervener() || f.LastLen >= 5 || AdjPts >= 13 || HCP >= 13 || !ByPartner(f.Last) || f.Agreed < 'h' ||
        f.OppSuit == ' ' || ContractLevelChar() != '2' || PartnerHoldsContract() || ContractDoubled() || !NoJumpBySide() ||
        !IsBalanced() || !StopsOppSuit(true) || OppAgreedSuit() == 'b')
        return false;
    return Choose(f, 0, 't');
}

bool NotrumpWithTheirSuitStopped(Frame& f)
{
    if (!NoIntervener() || f.Agreed == 'b' || f.Agreed == f.First.Strain || f.LastLen >= 5 || HCP < 10 ||
        HCP >= 13 || !ByPartner(f.Last) || f.OppSuit == ' ' || ContractLevelChar() > '2' || !NoJumpBySide() ||
        f.Second.Level != '1' || !IsBalanced() || !StopsOppSuit(true) || IsConvOn("SupportDbF"))
        return false;
    return Choose(f, 0, 't');
}

bool LongAgreedMajorOverTheirThree(Frame& f)
{
    if (!NoIntervener() || f.LastLen < 5 || AdjPts < 10 || f.Agreed < 'h' || f.Agreed <= ContractStrain() ||
        f.OppSuit == ' ' || ContractLevelChar() != '3' || !OpponentsHoldUndoubledOrRedoubled() || !NoJumpBySide())
        return false;
    return ChooseFixed(f, 0, f.Agreed);
}

bool AgreedMajorOverPartnersMinor(Frame& f)
{
    if (f.Agreed < 'h' || !NoIntervener() || f.Agreed == ContractStrain() || !PartnerHoldsContract() ||
        f.First.Strain < 'h' || f.Last.Strain >= 'h' || f.OppSuit == ' ' || f.FirstLen < f.LastLen ||
        ContractLevelChar() > '3' || !NoJumpBySide())
        return false;
    return ChooseFixed(f, 0, f.Agreed);
}

bool FirstMajorOverTheirDouble(Frame& f)
{
    if (!NoIntervener() || f.First.Strain == f.Last.Strain || f.FirstLen + 1 < f.LastLen || f.First.Strain < 'h' ||
        ContractStrain() >= f.First.Strain || f.LastLen >= 5 || AdjPts < 10 || !ByPartner(f.Last) ||
        PartnerHoldsContract() || f.Agreed < 'h' || f.OppSuit == ' ' || ContractLevelChar() > '3' || !NoJumpBySide() ||
        !OppMadeTakeoutDbl())
        return false;
    ChooseFixed(f, 0, f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    return true;
}

bool RaiseAfterTheSidesCueBid(Frame& f)
{
    const bool passedLimitRaise = IsConvOn("LmtRF") && f.LastLen == 4 && AdjPts < 13 && IsPassedHand() &&
                                  LhoIsPassedHand();
    if (!NoIntervener() || f.LastLen < 4 || AdjPts < 12 || !ByPartner(f.Last) || f.Agreed < 'h' ||
        f.OppSuit == ' ' || ContractLevelChar() != '3' || !NoJumpBySide() || f.Second.Strain != f.OppSuit ||
        f.OppFirst.Level >= f.Second.Level || f.OppSuit == 't' || !OppsOvercalled() ||
        RankAt(OppFirstBidSuit(), 3) != 0 || passedLimitRaise)
        return false;
    Choose(f, 0, f.Last.Strain);
    SetSideAgreedSuit(f.Last.Strain);
    return true;
}

bool BackToLongFirstSuit(Frame& f)
{
    if (!NoIntervener() || AdjPts < 10 || f.First.Strain == f.Last.Strain || f.Last.Strain == 't' || f.FirstLen < 5 ||
        f.OppSuit == ' ' || ContractLevelChar() >= '3' || f.LastLen >= 3 || f.Second.Strain == f.OppSuit)
        return false;
    const WideChar level = ContractLevelChar();
    Choose(f, 0, f.First.Strain);
    SetSideAgreedSuit(f.First.Strain);
    if (HCP >= 13) {
        // Game values: a cue bid of their suit, the agreement undone.
        f.Strain = f.OppSuit;
        ConsultManualIfOn();
        SetSideAgreedSuit('b');
        SetSideCallFlag();
    } else if (HCP >= 10 && level == '1') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    LevelFixedF = true;
    return true;
}

bool PassWithMinimumSupport(Frame& f)
{
    const bool minimum = (f.LastLen < 5 && AdjPts < 13 && HCP < 13) || (f.LastLen >= 5 && AdjPts < 11);
    if (!NoIntervener() || !minimum || !ByPartner(f.Last) || f.Agreed < 'h' || f.OppSuit == ' ' ||
        ContractLevelChar() > '3' || !NoJumpBySide())
        return false;
    return WantPass(f);
}

bool PassWeakWithTheirSuitUnstopped(Frame& f)
{
    if (f.LastLen >= 7 || HCP >= 9 || OppMadeTakeoutDbl() || f.OppSuit == ' ' || ContractLevelChar() != '3' ||
        f.Agreed == f.First.Strain || f.Agreed != f.Second.Strain || !SideHasNoOvercaller() ||
        RankAt(CurSuit, 2) >= kKing || SideJumpBid() || f.OppFirst.Strain == 't' ||
        RankAt(OppFirstBidSuit(), 2) == 0 || StopsOppSuit(true))
        return false;
    return WantPass(f);
}

bool PassMinimumMajorFit(Frame& f)
{
    if (f.LastLen >= 6 || AdjPts >= 13 || f.Agreed < 'h' || f.OppSuit == ' ' || ContractLevelChar() > '3' ||
        !SideHasNoOvercaller() || OppMadeTakeoutDbl() || f.OppFirst.Strain == 't' ||
        RankAt(OppFirstBidSuit(), 3) == 0 || StopsOppSuit(true) ||
        !(!PartnerHoldsContract() || f.Agreed == ContractStrain()))
        return false;
    return WantPass(f);
}

bool AgreedMajorWithFiveCards(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (f.LastLen < 5 || AdjPts < 10 || f.Agreed < 'h' || f.OppSuit == ' ' || c.Level > '3' ||
        !SideHasNoOvercaller() ||
        (IsConvOn("ACOLF") && c.Level >= '3' && f.LastLen <= 5 && AdjPts < 13 && f.Agreed == c.Strain))
        return false;
    const WideChar agreed = f.Agreed;
    const bool slamTry = agreed == f.Last.Strain && AdjPts >= 18 && f.Last.Strain != f.First.Strain &&
                         HasSingleton() && agreed == f.LongLetter && RankAt(f.LongSuit, 3) == kQueen &&
                         !HasSingletonKQJ() && !AceAskUnsuitable();
    const bool negativeDoubleHearts = f.LastLen == 5 && c.Level == '2' && agreed == f.Second.Strain &&
                                      f.Second.Level == '1' && agreed == 'h' && f.OppFirst.Strain < 'h' &&
                                      f.OppSuit != ' ' && AdjPts < 15 && IsConvOn("NegDblF");
    const bool game = AdjPts >= 13 && (!OppMadeTakeoutDbl() || PartnerHoldsContract() || ContractDoubled()) &&
                      !negativeDoubleHearts;
    const bool passAfterPassedHands = agreed == f.Last.Strain && f.LongLen < 6 && AdjPts < 13 &&
                                      f.Last.Strain == f.First.Strain && OppsOvercalled() &&
                                      f.Second.Strain == f.OppFirst.Strain && f.Second.Level > f.OppFirst.Level &&
                                      IsPassedHand() && LhoIsPassedHand();
    f.Strain = agreed;
    if (slamTry) {
        AskForAces(f);
    } else if (game) {
        const bool jump = c.Strain <= f.Last.Strain && agreed == f.Last.Strain && c.Level == '2';
        Auction.NewLevel = '4';
        if (jump) MarkSideJumpBid();
    } else if (passAfterPassedHands) {
        f.PassWanted = true;
    } else {
        Auction.NewLevel = '1';
    }
    f.Decided = true;
    LevelFixedF = true;
    return true;
}

constexpr Rule kFirstChain[] = {
    NotrumpGameWithSuitsStopped, PassPartnersOvercallRebid,    RaisePartnersCompetitiveRebid,
    NotrumpOverTheirRaise,       NotrumpWithTheirSuitStopped,  LongAgreedMajorOverTheirThree,
    AgreedMajorOverPartnersMinor, FirstMajorOverTheirDouble,   RaiseAfterTheSidesCueBid,
    BackToLongFirstSuit,         PassWithMinimumSupport,       PassWeakWithTheirSuitUnstopped,
    PassMinimumMajorFit,         AgreedMajorWithFiveCards,
};

} // namespace

bool continuation::RunDFirstChain(Frame& f) { return TryInOrder(f, kFirstChain); }

} // namespace kestrix::fourth_call
