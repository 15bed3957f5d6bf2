// The round-four decider's first rules: the grand slam over partner's 6NT,
// the replies to Gerber and to the minor-suit key-card ask, the pass of
// partner's preference after the Acol 2NT rebid; and, after the extra
// sub-decider, the five-level cue bid after partner's jump shift.
#include "bidding/common/rule_module.h"
#include "bidding/late_rounds/round4_decider_frame.h"
#include "bidding/slam/entries.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/sides.h"

namespace kestrix::late_rounds {

namespace {

// Partner's 6NT after this seat's jump shift in an inverted minor raise:
// all four kings and a queen bid the grand slam.
bool GrandSlamOverSixNotrump(Round4Frame& f)
{
    if (!f.JumpShifted || !CallIs(Auction.Contract, '6', 't') || !f.PartnerCallIsContract()) return false;
    if (!IsMinorStrain(f.Agreed) || f.Second.Level != '2' || f.Second.Strain != f.Agreed) return false;
    if (f.First.Strain != f.Agreed || !IsConvOn("VelInvMinorR")) return false;
    if (CountKings() != 4 || !HoldsQueen()) return false;
    return f.BidKept('t');
}

bool GerberAnswer(Round4Frame& f)
{
    if (GerberAsker != PartnerLetter() || !CallIs(f.Last, '4', 'c')) return false;
    GerberReply(f.Strain);
    return f.BidKept(f.Strain);
}

// Partner's four-level raise of the inverted minor after the side's jump
// is the minor-suit key-card ask.
bool MinorKeyCardAnswer(Round4Frame& f)
{
    if (!IsConvOn("RKCF") || !IsConvOn("VelInvMinorR") || !CallIsBlank(f.OppFirst)) return false;
    if (f.Second.Level != '2' || !IsMinorStrain(f.Agreed)) return false;
    if (f.First.Strain != f.Agreed || f.Second.Strain != f.Agreed || f.Last.Strain != f.Agreed) return false;
    if (f.Last.Level != '4' || !f.PartnerCallIsContract() || !SideJumpBid() || SideOpenedWeakTwo()) return false;
    MinorKeyCardReply(f.Strain);
    return f.BidKept(f.Strain);
}

// Acol: partner's return to the responded suit at the three level after
// the 2NT rebid is passed without 19 points.
bool AcolPreferencePass(Round4Frame& f)
{
    if (!IsConvOn("ACOLF") || f.First.Strain >= 'h' || !CallIsBlank(f.OppFirst) || !ContractAt('3')) return false;
    if (!CallIs(f.Third, '2', 't') || f.Second.Level != '1') return false;
    if (!MadeByPartner(f.Last) || f.Last.Strain != f.Second.Strain || !SideHasNoOvercaller()) return false;
    return HCP < 19 && f.Pass();
}

// Partner's five-level raise of the cue-bidding side's major after a jump
// shift: the opponents' suit is cue-bid with a void or its ace, else pass.
bool FiveLevelCueBid(Round4Frame& f)
{
    if (!f.SideCue || f.TwoOverOne || !IsMajorStrain(f.Agreed)) return false;
    if (f.Agreed != f.First.Strain || f.Agreed != f.Last.Strain || f.Last.Level != '5') return false;
    if (!OppsOvercalled() || !PartnerJumpShifted()) return false;
    if (f.Third.Level != '4' || f.Third.Strain >= f.Agreed) return false;
    const WideChar theirs = f.OppFirst.Strain;
    if (LengthOfStrain(theirs) == 0 || CardOfStrain(theirs, 1) == kAce) {
        MarkSuitCueBid(theirs);
        return f.BidKept(theirs);
    }
    return f.Pass();
}

} // namespace

void Round4OpeningRules(Round4Frame& f)
{
    static constexpr RuleOf<Round4Frame> kRules[] = {
        GrandSlamOverSixNotrump,
        GerberAnswer,
        MinorKeyCardAnswer,
        AcolPreferencePass,
    };
    RunWhileOpen(f, Round4Open, kRules);
}

void Round4FiveLevelCueRule(Round4Frame& f)
{
    if (f.Open()) FiveLevelCueBid(f);
}

} // namespace kestrix::late_rounds
