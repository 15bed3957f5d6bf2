// The answer's first rules: a hold at the four level, the Lebensohl relay
// over their weak two, and the responder's notrump or penalty pass after
// partner's overcall and double.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/answer_takeout_double_frame.h"
#include "core/play_state.h"

namespace kestrix {

namespace {

// At most n cards in the suit of the side's first bid; a notrump first bid
// names no suit, so the test fails.
bool SideFirstSuitAtMost(i32 n)
{
    const i32 suit = SideFirstBidSuit();
    return IsSuit(suit) && HandSuitLen(suit) <= n;
}

// A long suit with a good second card, not vulnerable, after partner's
// double over their raise to four: the level is fixed for the weak-hand group.
bool HoldAtFourLevel(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level == '4' && c.By != 'D' && MadeByPartner(f.OurFirst) && StrainIsBlank(f.OurFirst) && f.LongLen >= 6 &&
        f.LongLetter != f.TheirFirst.Strain && f.TheirFirst.Strain == f.TheirSecond.Strain &&
        RankAt(f.LongSuit, 2) >= kTen && !IsSideVul()) {
        LevelFixedF = true;
        f.State = AnswerState::GoToWeak;
    }
    return !AnswerOpen(f);
}

bool LebensohlRelay(AnswerDoubleFrame& f)
{
    const WideChar e = f.EnemySuit;
    if (IsConvOn("LebensohlF") && ContractAtMost('2') && IsMajorStrain(e) && OppOpenedWeakTwo() && HCP < 7 &&
        !(e == 'h' && SpadeLen >= 4)) {
        ChooseAnswerBid(f, 't', '2');
        LebensohlAlert = true;
    }
    return !AnswerOpen(f);
}

bool NotrumpGameAfterPartnersDouble(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar p = PartnerLetter();
    if (IsConvOn("NegDblF") && IsCallStrainLetter(f.OurFirst.Strain) && f.LongLen < 6 && TotalPts >= 13 &&
        HasFirmStopper(false) && HeartLen <= 3 && SpadeLen <= 3 && f.OurFirst.By == p && Intervener == p &&
        SideFirstSuitAtMost(2) && c.By != p && f.OurLast.By == 'D' && c.Level < '3' && !OppMadeTakeoutDbl())
        ChooseAnswerBid(f, 't', '3');
    return !AnswerOpen(f);
}

bool PenaltyPassOfPartnersDouble(AnswerDoubleFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const WideChar p = PartnerLetter();
    const bool shortInOurs =
        (Intervener == p && SideFirstSuitAtMost(2)) || (HCP < 6 && f.TheirFirst.Level == '2' && SideFirstSuitAtMost(3));
    if (IsConvOn("NegDblF") && IsCallStrainLetter(f.OurFirst.Strain) && f.OurFirst.By == p && shortInOurs &&
        c.By != p && HasGoodHoldingInBidSuit() && HasLengthInContractStrain() && f.OurLast.By == 'D' &&
        c.Level < '3' && !OppMadeTakeoutDbl())
        AnswerPass(f);
    return !AnswerOpen(f);
}

constexpr RuleOf<AnswerDoubleFrame> kOpeningRules[] = {
    HoldAtFourLevel,
    LebensohlRelay,
    NotrumpGameAfterPartnersDouble,
    PenaltyPassOfPartnersDouble,
};

} // namespace

void AnswerDoubleOpeningRules(AnswerDoubleFrame& f) { RunWhileOpen(f, AnswerOpen, kOpeningRules); }

} // namespace kestrix
