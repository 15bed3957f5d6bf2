#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/rebid_tools.h"

namespace kestrix::responder_rebid {

bool MarkFourthSuitForcing(GeneralRebidFrame& f)
{
    const WideChar fourth = FourthSuitStrain(false);
    if (fourth == 'b') return false;
    Auction.NewLevel = '1';
    f.Strain = fourth;
    SetSideCallFlag();
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
    return true;
}

namespace {

bool MinorOrNone(WideChar s) { return s == 'c' || s == 'd' || s == 'b'; }
bool PartnersNewSuit(const GeneralRebidFrame& f)
{
    return f.Strain == f.Last.Strain && f.Last.Strain != f.First.Strain;
}
bool Decide(GeneralRebidFrame& f)
{
    f.Done = true;
    return true;
}

// Four of partner's minor at the four level in competition: it stands.
bool KeepPartnersMinorAtFour(GeneralRebidFrame& f)
{
    if (!MinorOrNone(f.Strain) || f.First.Level != '1' || f.Last.Strain == 't' || !SideHasNoOvercaller() ||
        f.OppLast == ' ' || ContractLevelChar() != '4' || f.Last.Strain == f.First.Strain || f.LastLen < 4 ||
        f.Strain != f.Last.Strain || AdjPts < 10 || PassChosenF || SideJumpBid())
        return false;
    SetSideAgreedSuit(f.Strain);
    return Decide(f);
}

bool NotrumpForPartnersMinorWithTheirSuitHeld(GeneralRebidFrame& f)
{
    if (f.Strain == 'b' || ContractLevelChar() > '2' || !IsMinorStrain(f.Strain) || PassChosenF ||
        !PartnersNewSuit(f) || !IsBetween(HCP, 10, 11) || f.LastLen > 4 || !NoJumpBySide() ||
        !StopsOppSuit(true) || !OppsOvercalled() || !PartnerHoldsContract() || !RhoHasPassed())
        return false;
    f.Strain = 't';
    return Decide(f);
}

// Four cards in partner's minor with 10 or more: raised, to game with
// shortness in their suit.
bool RaisePartnersMinor(GeneralRebidFrame& f)
{
    if (!IsMinorStrain(f.Strain) || PassChosenF || !PartnersNewSuit(f) || AdjPts < 10 || f.LastLen < 4 ||
        !NoJumpBySide())
        return false;
    const bool toGame = ContractLevelChar() == '3' && PartnerHoldsContract() && AdjPts >= 13 && f.LastLen >= 5 &&
                        f.OppLast != ' ' && IsSuitStrain(f.OppFirst.Strain) &&
                        LengthOfStrain(f.OppFirst.Strain) <= 1;
    const bool michaelsAndPenaltyDouble =
        OppMadeMichaels() && f.LastLen >= 5 && AdjPts >= 13 && HasPenaltyDoubled();
    if (toGame && !michaelsAndPenaltyDouble) {
        Auction.NewLevel = '5';
        MarkSideJumpBid();
    }
    SetSideAgreedSuit(f.Strain);
    return Decide(f);
}

bool PassPartnersMinorWeak(GeneralRebidFrame& f)
{
    if (!MinorOrNone(f.Strain) || PassChosenF || !PartnersNewSuit(f) || HCP > 8 || f.LastLen > 4 ||
        !NoJumpBySide())
        return false;
    return PassAndFreeTheLevel(f);
}

bool NotrumpOverTheirSuitWithMinorFirst(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || f.Strain == 'b' || PassChosenF || !IsBetween(HCP, 10, 11) || f.FirstLen > 2 ||
        f.LastLen > 3 || !IsMinorStrain(f.First.Strain) || f.First.Strain == f.Last.Strain ||
        f.OppLast == f.LongStrain || f.OppLast == ' ' || !PartnerHoldsContract() || f.LongLen > 4 ||
        !(f.LongSuit == 0 || IsMinorStrain(f.LongStrain)) || HasVoid() || !StopsOppSuit(true) ||
        !NoJumpBySide())
        return false;
    f.Strain = 't';
    return Decide(f);
}

bool PassTwoOverOneRebidAcol(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || f.Strain != 'b' || PassChosenF || !IsBetween(HCP, 10, 11) || f.FirstLen > 2 ||
        f.LastLen < 2 || f.First.Strain != f.Last.Strain || f.OppLast != ' ' || !PartnerHoldsContract() ||
        !SideTwoOverOne() || !IsConvOn("ACOLF"))
        return false;
    return PassAndFreeTheLevel(f);
}

bool NotrumpOverPartnersMajorAndOurMajor(GeneralRebidFrame& f)
{
    if (ContractLevelChar() > '2' || !MinorOrNone(f.Strain) || PassChosenF || !IsBetween(HCP, 10, 11) ||
        f.FirstLen > 2 || f.LastLen > 3 || f.First.Strain < 'h' || f.OppLast != ' ' || f.LongLen > 5 ||
        !IsMajorStrain(f.Second.Strain) || HasVoid())
        return false;
    f.Strain = 't';
    return Decide(f);
}

// Opening values, short in partner's first suit and the fourth suit not
// held: fourth suit forcing. With notrump chosen there is no suit to count.
bool FourthSuitWithoutItsStopper(GeneralRebidFrame& f)
{
    if (IsPassedHand() || ContractLevelChar() > '2' || !CallIsBlank(f.OppFirst) ||
        !(f.FirstLen <= 2 || (f.FirstLen == 3 && IsMinorStrain(f.First.Strain))) || f.Strain == 'b' ||
        f.LastLen > 3 || HCP < 13 || f.LongLen < 5 || !IsSuitStrain(f.Strain) || LengthOfStrain(f.Strain) > 2 ||
        f.Strain == f.Last.Strain || f.Strain != f.First.Strain)
        return false;
    const WideChar fourth = FourthSuitStrain(f.JumpShifted);
    if (fourth == 'b' || HasStopper(LetterToSuit(fourth))) return false;
    if (!MarkFourthSuitForcing(f)) return false;
    return Decide(f);
}

bool GoodMajorOverPartnersTwoLevelMinor(GeneralRebidFrame& f)
{
    if (TotalPts < 10 || f.OppLast != ' ' || !IsMinorStrain(f.Last.Strain) || f.Last.Level != '2' || f.LongLen < 5 ||
        !f.LongSuitMajor() || LongSuitScore(f.LongLen) < 9 || f.Last.Strain == f.First.Strain || f.LastLen > 3 ||
        f.FirstLen > 2)
        return false;
    f.Strain = f.LongStrain;
    LevelFixedF = true;
    return Decide(f);
}

bool PassPartnersClubsAfterDiamonds(GeneralRebidFrame& f)
{
    if (TotalPts > 12 || f.OppLast != ' ' || f.Strain != 'c' || f.Strain != f.Last.Strain || f.LastLen > 4 ||
        f.First.Strain != 'd' || PartnerJumpShifted() || ContractLevelChar() != '2')
        return false;
    return PassAndFreeTheLevel(f);
}

constexpr std::array<GeneralRebidRule, 10> kClosingRows = {
    KeepPartnersMinorAtFour,
    NotrumpForPartnersMinorWithTheirSuitHeld,
    RaisePartnersMinor,
    PassPartnersMinorWeak,
    NotrumpOverTheirSuitWithMinorFirst,
    PassTwoOverOneRebidAcol,
    NotrumpOverPartnersMajorAndOurMajor,
    FourthSuitWithoutItsStopper,
    GoodMajorOverPartnersTwoLevelMinor,
    PassPartnersClubsAfterDiamonds,
};

} // namespace

bool GeneralRebidClosingDecisions(GeneralRebidFrame& f) { return FirstRowThatApplies(kClosingRows, f); }

} // namespace kestrix::responder_rebid
