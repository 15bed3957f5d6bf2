// Advancing partner's overcall or partner's defence to their 1NT: escapes
// and penalty doubles after partner's double of a weak notrump, the minor
// after partner's doubled 2NT, partner's cue bid over a high opening, the
// hand-overs to the advancer's rules and to the Brozel continuation, and
// the hand-over of partner's other overcalls to the answer to partner's bid.
#include "bidding/notrump/entries.h"
#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "core/two_suiter_tests.h"
#include "bidding/responses/answer_partner.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using Rule = RuleOf<SecondCallFrame>;

bool TheyOpenedOneNT(const SecondCallFrame& f) { return f.OppFirst.Level == '1' && f.OppFirst.Strain == 't'; }
bool MajorLongSuit(const SecondCallFrame& f) { return f.LongSuitNo == kSpades || f.LongSuitNo == kHearts; }
bool TheirWeakTwoClubs(const SecondCallFrame& f)
{
    return IsEnemyConvOn("TwoWeakBidF") && f.OppFirst.Level == '2' && f.OppFirst.Strain == 'c';
}

bool BidTheLongSuit(SecondCallFrame& f)
{
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    f.Done = true;
    return true;
}

bool VeryWeakHandsLongSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '2' || !PartnerOvercalled() || HCP >= 4 || f.LenInSideLastSuit <= 6 || f.SideLast.By != 'D')
        return false;
    if (IsPartnerLetter(c.By) || c.By == 'D' || !TheyOpenedOneNT(f) || !EnemyRangeIs12To14()) return false;
    return BidTheLongSuit(f);
}

bool DoubleTheirEscape(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (c.Level != '2' || !PartnerOvercalled() || HCP < 9 || f.SideLast.By != 'D' || IsPartnerLetter(c.By)) return false;
    if (!TheyOpenedOneNT(f) || !EnemyRangeIs12To14()) return false;
    if (IsConvOn("AstroF") || IsConvOn("LandyF") || IsConvOn("NaturalF") || IsConvOn("RpstraF") || IsConvOn("Transf_overF")) return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool SixCardMajorOverTheirEscape(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!(PartnerOvercalled() || IsConvOn("RpstraF") || IsConvOn("Transf_overF"))) return false;
    if (f.SideLast.Strain != f.OppFirst.Strain || IsPartnerLetter(c.By) || !TheyOpenedOneNT(f) || f.SideLast.By != 'D')
        return false;
    if (c.Level > '2' || c.Strain == 't' || f.LongSuitLen < 6 || !MajorLongSuit(f)) return false;
    if (HandRank(f.LongSuitNo, 1) < kQueen || !EnemyRangeIs12To14()) return false;
    return BidTheLongSuit(f);
}

bool RedoubleWithVoidInTheirSuit(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!PartnerOvercalled() || f.LenInSideLastSuit >= 6 || f.SideLast.Strain != f.OppFirst.Strain) return false;
    if (IsPartnerLetter(c.By) || TheirWeakTwoClubs(f) || c.By != 'D' || !OppPenaltyDoubled()) return false;
    if (!IsSuit(CurSuit) || Holds(CurSuit, 1) || !IsPassedHand() || !PartnerIsPassedHand()) return false;
    MakeDoubleCall();
    f.Done = true;
    return true;
}

bool MajorOverTheirTransfer(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (!PartnerOvercalled() || f.SideLast.Strain != f.OppFirst.Strain || IsPartnerLetter(c.By) || !TheyOpenedOneNT(f))
        return false;
    if (f.SideLast.By != 'D' || c.Level != '2' || c.Strain == 't' || f.LongSuitLen < 5 || !MajorLongSuit(f)) return false;
    if (!TransferPendingF || OppTransferSuit() == f.LongSuitNo || !EnemyRangeIs12To14()) return false;
    if (!(IsConvOn("LandyF") || IsConvOn("NaturalF") || IsConvOn("RpstraF"))) return false;
    return BidTheLongSuit(f);
}

bool MinorAfterPartnersDoubledTwoNT(SecondCallFrame& f)
{
    if (!PartnerOvercalled() || f.SideLast.Level != '2' || f.SideLast.Strain != 't' || !TheyOpenedOneNT(f)) return false;
    if (Auction.Contract.By != 'D' || !OppPenaltyDoubled()) return false;
    f.Strain = ClubLen < DiamondLen ? 'd' : 'c';
    LevelFixedF = true;
    f.Done = true;
    return true;
}

bool PassPartnersCallInTheirSuit(SecondCallFrame& f)
{
    if (!PartnerOvercalled() || f.LenInSideLastSuit >= 6 || f.SideLast.Strain != f.OppFirst.Strain) return false;
    if (IsPartnerLetter(Auction.Contract.By) || TheirWeakTwoClubs(f)) return false;
    DecidePass(f);
    return true;
}

bool AnswerPartnersCueOverHighOpening(SecondCallFrame& f)
{
    if (!PartnerOvercalled()) return false;
    OppFirstBid(f.CallBuf);
    if (f.CallBuf.Level < '3' || !IsBidLevel(f.CallBuf.Level) || !IsPartnerLetter(Auction.Contract.By) ||
        f.SideLast.Strain != f.OppLastSuitCh)
        return false;
    ChooseSuitToBid(f.Done, f.Strain);
    return true;
}

} // namespace

OwnCallNext AdvanceOvercallOrDefence(SecondCallFrame& f)
{
    static const Rule kRules[] = {
        VeryWeakHandsLongSuit,       DoubleTheirEscape,            SixCardMajorOverTheirEscape,
        RedoubleWithVoidInTheirSuit, MajorOverTheirTransfer,       MinorAfterPartnersDoubledTwoNT,
        PassPartnersCallInTheirSuit, AnswerPartnersCueOverHighOpening,
    };
    for (Rule rule : kRules) {
        if (f.Done) break;
        if (rule(f)) break;
    }
    if (CallAlreadyMade()) {
        // A double made here is the call; the later groups stand aside.
        f.Ended = true;
        return OwnCallNext::Ended;
    }
    if (f.Done) return OwnCallNext::PreemptAnswers;

    const WideChar agreed = OppAgreedSuit();
    const bool highNotrump = IsPassedHand() && f.SideLast.Strain == 't' && f.SideLast.Level >= '3' &&
                             IsBidLevel(f.SideLast.Level) && f.OppSecond.Level >= '3' && IsBidLevel(f.OppSecond.Level);
    if (PartnerOvercalled() && agreed != 'b' && (highNotrump || (f.SideLast.Strain == 'h' && agreed == 'h')) &&
        f.SideLast.Level == '4' && f.OppSecond.Level == '4') {
        AnswerOvercall(f.Strain);
        // A double made there is the seat's call too.
        if (IsCallStrainLetter(f.Strain) || PassChosenF || CallAlreadyMade()) {
            SaveLastBid();
            f.Ended = true;
            return OwnCallNext::Ended;
        }
        return OwnCallNext::LastGroups;
    }

    if (TheyOpenedOneNT(f) && f.SideLast.Strain != 't' && IsPartnerLetter(f.SideLast.By) && f.SideFirst.Level == '3' &&
        !TransferDoneF && !PartnerJumpedOverOpp1NT() && !PartnerIsPassedHand() && OppRound() < 3 &&
        PartnerOvercalled() && IsConvOn("BrozelF")) {
        Def1NTContinuation(f.PassWantedF, f.Strain);
        if (!f.PassWantedF) {
            f.Ended = true;
            return OwnCallNext::Ended;
        }
        DecidePass(f);
        return OwnCallNext::PreemptAnswers;
    }

    const bool highOpeningAgain = OppsFirstBidThreePlus() && f.OppSecond.Level != ' ';
    const bool partnersLevelThreeSuit = f.OppFirst.Level == '1' && f.SideLast.Level >= '3' &&
                                        IsBidLevel(f.SideLast.Level) && f.SideLast.Strain != 't' &&
                                        IsPartnerLetter(f.SideLast.By) && f.SideFirst.Level >= '3' &&
                                        IsBidLevel(f.SideFirst.Level) && !TransferDoneF &&
                                        !PartnerJumpedOverOpp1NT() && !PartnerIsPassedHand() && OppRound() < 3;
    // The opponents' first bid at the three level or more with a second bid
    // is named among the entries although the first test bars it; the test
    // is kept as it stands.
    if (OppsFirstBidThreePlus() || f.SideLast.Strain == f.OppLastSuitCh || IsPartnerLetter(WeakJumpOvercaller) ||
        PartnerThreeLevelJumpOvercall() || IsPartnerLetter(Intervener) || !(highOpeningAgain || partnersLevelThreeSuit))
        return OwnCallNext::PreemptAnswers;
    if (!PartnerOvercalled() || f.SideLast.Strain == 'b') return OwnCallNext::PreemptAnswers;
    if (f.SideLast.Strain < f.OppFirst.Strain && f.OppFirst.Level == '1' && f.SideLast.Level == '3' &&
        IsPartnerLetter(f.SideLast.By) && f.SideLast.Strain != 't' && IsConvOn("int_OvercallF"))
        return OwnCallNext::PreemptAnswers;
    if (TheyOpenedOneNT(f) && f.OppSecond.Level > '3' && IsBidLevel(f.OppSecond.Level) && f.OppSecond.By != 'D' &&
        AdjPts < 10 && IsConvOn("NaturalF"))
        return OwnCallNext::PreemptAnswers;
    if (TheyOpenedOneNT(f) && f.SideLast.Level == '3' && f.OppSecond.By == ' ' && IsConvOn("Transf_overF"))
        return OwnCallNext::PreemptAnswers;
    if (TheyOpenedOneNT(f) && !LeadDirDbl && f.SideLast.By != 'D' && Auction.Contract.By != 'Z' &&
        OppOvercaller() == ' ' && IsConvOn("RpstraF") && f.SideLast.Level == '3' && f.LongSuitLen >= 7 &&
        LongSuitQL(f) >= 9 && OppTransferSuit() != f.LongSuitNo && Auction.Contract.Strain < f.LongSuitCh) {
        BidTheLongSuit(f);
        f.OwnLevelF = true;
        SpecialCallF = true;
        LevelFixedF = true;
        return OwnCallNext::PreemptAnswers;
    }
    if (TheyOpenedOneNT(f) && f.SideLast.Strain != 't' && IsPartnerLetter(f.SideLast.By) &&
        IsPartnerLetter(Auction.Contract.By) && f.SideFirst.Level == '3' && !TransferDoneF && EnemyRangeIs12To14() &&
        IsConvOn("BeckerF") && f.LongSuitLen >= 7 && LongSuitQL(f) >= 10 && f.LongSuitCh > f.SideLast.Strain) {
        BidTheLongSuit(f);
        return OwnCallNext::PreemptAnswers;
    }
    AnswerPartnerBid();
    // A hand-over that made no call leaves the choice to the later rules.
    f.Ended = CallAlreadyMade();
    return f.Ended ? OwnCallNext::Ended : OwnCallNext::PreemptAnswers;
}

} // namespace kestrix
