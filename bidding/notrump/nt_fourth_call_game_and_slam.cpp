// The notrump side's fourth call, game and slam rules: answers to the
// side's own cue bids and 5NT, slams after partner's four-level bid, ace
// asks with a long suit after partner's 3NT, the answers after a 2NT
// opening. Each rule applies only while nothing is decided; the rules of
// the second half follow.
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

constexpr auto& Bid = FourthBid;
constexpr auto& BidAt = FourthBidAt;
constexpr auto& Ask = FourthAsk;
constexpr auto& GerberAsk = FourthGerberAsk;

bool NoLevel(const TCallRec& c) { return LevelOf(c) == 0; }
TCallRec Third()
{
    TCallRec r;
    SideThirdBid(r);
    return r;
}
bool TwoAcesOrOneWithKing(i32 suit) { return CountAces() >= 2 || (CountAces() == 1 && KingFirstOrSecond(suit)); }

bool AnswerFiveNT(TNTFourth& v)
{
    if (!TransferDoneF || !NoAceAskUnderWay() || v.Agreed == 'b' || SideCueBid() || !PartnerHoldsContract() ||
        v.LastCall.Level != '6' || !StrainIsBlank(v.OppFirst) || v.OpenBid.Level != '1' || !CallIs(v.FourthBid, '5', 't'))
        return false;
    if (v.LenInLast >= 3) {
        Bid(v, v.Agreed);
    } else if (v.LongLen < 6) {
        SetSideAgreedSuit('b');
        Bid(v, 't');
    } else {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(v.LongLetter);
        Bid(v, v.LongLetter);
    }
    return true;
}

bool PassAfterCuedSlam(TNTFourth& v)
{
    if (!IsConvOn("JTBF") || !SideCueBid() || LevelOf(v.LastCall) < 6 || v.OpenBid.Level != '2' ||
        v.LastCall.Strain != v.Agreed)
        return false;
    PassAndDecide(v);
    return true;
}

bool AfterOwnCueBid(TNTFourth& v)
{
    if (!SideCueBid()) return false;
    if (IsMajorStrain(v.Agreed) && TotalPts >= 15 && !AceAskUnsuitable()) {
        StartAceAsk(v.Decided, v.Strain);
        ClearSideCueBid();
        ClearSideNTAuction();
        Bid(v, v.Strain);
        return true;
    }
    if (v.Agreed != 'b' && v.OpenBid.Level == '2' && (RangeIs12To14() ? AdjPts <= 12 : AdjPts <= 9)) {
        BidAt(v, '1', v.Agreed);
        return true;
    }
    if (TransferDoneF && v.LastCall.Strain != v.Agreed) {
        WideChar cue = ChooseCueBid(false, true);
        if (cue == '0' || cue > v.Agreed) cue = v.Agreed;
        Bid(v, cue);
        return true;
    }
    Auction.NewLevel = '1';
    WideChar cue = AceControlCueBid();
    if (cue == '0') cue = v.Agreed;
    // With no agreed strain either there is nothing to bid: pass.
    if (!IsSuitStrain(cue) && cue != 't') {
        PassAndDecide(v);
        return true;
    }
    Bid(v, cue);
    return true;
}

bool FourLevelSuit(const TNTFourth& v) { return v.LastCall.Level == '4' && IsSuitStrain(v.LastCall.Strain); }

bool GrandWithThreeAces(TNTFourth& v)
{
    if (TransferDoneF || CountAces() < 3 || !FourLevelSuit(v) || !AtLeastOrStrongRange(TotalPts, 22, 19) ||
        HasSingletonKQJ())
        return false;
    BidAt(v, '7', v.LastCall.Strain);
    return true;
}

bool SmallSlamWithThreeAces(TNTFourth& v)
{
    if (TransferDoneF || CountAces() < 3 || !FourLevelSuit(v) || !AtLeastOrStrongRange(TotalPts, 19, 16) ||
        !(!TransferPendingF || LevelOf(v.OppFirst) < 3))
        return false;
    BidAt(v, '6', v.LastCall.Strain);
    return true;
}

bool AskAfterThreeLevelAnswer(TNTFourth& v)
{
    const bool single = HasSingleton();
    const bool points = TotalPts >= 20 || (RangeIs15To17() && TotalPts >= (single ? 13 : 17)) ||
                        (RangeIs16To18() && TotalPts >= (single ? 13 : 16));
    const bool aces = CountAces() >= 3 || (CountAces() == 2 && (v.Agreed == 'd' || v.Agreed == 'h' || v.Agreed == 's'));
    if (!points || v.RespBid.Level != '3' || v.LastCall.Level != '4' || ContractLevel() != 4 || v.Agreed == 'b' ||
        !aces || AceAskUnsuitable())
        return false;
    Ask(v);
    return true;
}

bool PassOverTheirTakeout(TNTFourth& v)
{
    if (!IsMajorStrain(v.Agreed) || v.LastCall.Level != '3' || !IsMajorStrain(v.LastCall.Strain) ||
        !OppMadeTakeoutDbl())
        return false;
    PassAndDecide(v);
    return true;
}

bool ThreeNTAfterTransfer(const TNTFourth& v)
{
    return PartnerHoldsContract() && CallIs(v.LastCall, '3', 't') && !v.StaymanUsed && TransferDoneF;
}

// Falls through when the aces or points fall short.
bool GerberWithLongSuitAndShortness(TNTFourth& v)
{
    if (!ThreeNTAfterTransfer(v) || v.LongLen < 7 || !HasVoid() || !(HasSingleton() || TwoOrMoreVoids())) return false;
    if (!TwoAcesOrOneWithKing(v.LongSuit) || ContractLevel() != 3 || v.Agreed != 'b' ||
        !AtLeastByRange(AdjPts, 19, 16, 15) || !NoLevel(v.OppFirst) || SideFourthBidNow().Strain == SideTransferStrain())
        return false;
    GerberAsk(v);
    return true;
}

bool PassWithMinorAndVoid(TNTFourth& v)
{
    if (!TransferDoneF || v.LongLen >= 6 || !IsMinorSuit(v.LongSuit) || SideFourthBidNow().Strain == SideTransferStrain() ||
        !PartnerHoldsContract() || !CallIs(v.LastCall, '3', 't') || v.StaymanUsed || ContractLevel() != 3 ||
        v.Agreed != 'b' || !AtLeastByRange(HCP, 13, 10, 9) || !NoLevel(v.OppFirst) || !HasVoid())
        return false;
    PassAndDecide(v);
    return true;
}

bool BackToThirdBidStrain(TNTFourth& v)
{
    if (!PartnerHoldsContract() || v.LastCall.Level != '3' || !IsSuitStrain(v.LastCall.Strain) || v.StaymanUsed ||
        !TransferDoneF)
        return false;
    const i32 suit = LetterToSuit(v.LastCall.Strain);
    if (!(LeadDirDblBid.Suit == suit || HandSuitLen(suit) == 0)) return false;
    const WideChar third = Third().Strain;
    // No third-bid strain on record: nothing to go back to, the seat passes.
    if (!IsSuitStrain(third) && third != 't') {
        PassAndDecide(v);
        return true;
    }
    BidAt(v, '1', third);
    return true;
}

bool RaiseWithNinePoints(TNTFourth& v)
{
    if (v.LastCall.Level != '3' || !IsMajorStrain(v.LastCall.Strain) || v.StaymanUsed ||
        TotalPts != (RangeIs12To14() ? 9 : 6))
        return false;
    BidAt(v, '4', v.LastCall.Strain);
    return true;
}

bool GoodLongMajor(const TNTFourth& v)
{
    return IsMajorSuit(v.LongSuit) && HandRank(v.LongSuit, 2) >= kTen && CallIs(v.LastCall, '3', 't') &&
           v.LongLen >= 6;
}

bool GerberWithShapeAndMajor(TNTFourth& v)
{
    if (ContractLevel() >= 4 || !GoodLongMajor(v) || AdjPts < 15 ||
        !((HasVoid() && HasSingleton()) || TwoOrMoreSingletons() || TwoOrMoreVoids()))
        return false;
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && HandRank(v.LongSuit, 2) == kKing);
    if (!aces || IsConvOn("JTBF")) return false;
    GerberAsk(v);
    return true;
}

bool GerberWithStrongMajor(TNTFourth& v)
{
    if (!GoodLongMajor(v) || !AtLeastByRange(AdjPts, 20, 17, 16) ||
        !(CountAces() >= 3 || (CountAces() == 2 && HandRank(v.LongSuit, 2) == kKing)))
        return false;
    GerberAsk(v);
    return true;
}

bool LongMajorOverThreeNT(TNTFourth& v)
{
    if (!GoodLongMajor(v)) return false;
    const WideChar second = SecondFiveCardSuit();
    const bool minorSecond = second == 'c' || second == 'd';
    const bool strong = (AdjPts >= 20 && !(HCP < 14 && RangeIs12To14() && minorSecond)) ||
                        (RangeIs15To17() && AdjPts >= 17) || (RangeIs16To18() && AdjPts >= 16);
    if (strong && CountAces() >= 2 && !AceAskUnsuitable()) {
        Ask(v);
    } else if (AtLeastByRange(HCP, 20, 17, 16) && !AceAskUnsuitable()) {
        GerberAsk(v);
    } else if ((TotalPts >= 13 || (RangeIs15To17() && TotalPts >= 10) || (RangeIs16To18() && TotalPts >= 9)) &&
               (second == 'h' || second == 's')) {
        Bid(v, second);
    } else if (TransferDoneF && AtLeastByRange(HCP, 18, 15, 14) && CountAces() >= 2 && !HasVoid()) {
        GerberAsk(v);
    } else {
        const bool slam = HasVoid() && LongSuitQuality() + v.LongLen >= 10 &&
                          (AdjPts >= 22 || (RangeIs16To18() && AdjPts >= 18) || (RangeIs15To17() && AdjPts >= 19));
        BidAt(v, slam ? '6' : '4', v.LongLetter);
    }
    return true;
}

bool AfterTwoNTBlackwood(const TNTFourth& v)
{
    return v.Agreed != 'b' && BlackwoodAsker == PartnerLetter() && !v.StaymanUsed && TransferDoneF &&
           v.OpenBid.Level == '2' && v.RespBid.Level == '3' && CallIs(v.LastCall, '4', 't');
}

bool SixNTWithMinor(TNTFourth& v)
{
    if (!AfterTwoNTBlackwood(v) || !IsMinorSuit(v.LongSuit) || Third().Strain == v.LongLetter || HasVoid() ||
        !AtLeastByRange(HCP, 14, 11, 10))
        return false;
    BidAt(v, '6', 't');
    return true;
}

bool VoidAnswerToBlackwood(TNTFourth& v)
{
    if (!AfterTwoNTBlackwood(v) || !HasVoid()) return false;
    const WideChar voidSuit = SuitOfLength(0);
    Auction.NewLevel = '6';
    v.Strain = voidSuit;
    if (v.Agreed < voidSuit) {
        if (CountAces() == 1) {
            v.Strain = v.Agreed;
        } else if (CountAces() == 2) {
            Auction.NewLevel = '1';
            v.Strain = 't';
        }
    }
    Bid(v, v.Strain);
    return true;
}

bool AfterTwoNTGame(const TNTFourth& v)
{
    return !v.StaymanUsed && IsGameReached() && v.OpenBid.Level == '2' && v.RespBid.Level == '3' &&
           v.LastCall.Strain == 't';
}

bool LongSuitOverGame(TNTFourth& v)
{
    const TCallRec fourth = v.FourthBid;
    const bool fourInFourth = IsSuitStrain(fourth.Strain) && HandSuitLen(LetterToSuit(fourth.Strain)) >= 4;
    if (!TransferDoneF || fourth.Strain == v.LongLetter || !fourInFourth || !AfterTwoNTGame(v) ||
        !PartnerHoldsContract() || AdjPts < 10 || v.Agreed != 'b')
        return false;
    Bid(v, v.LongLetter);
    return true;
}

bool LaterRulesOverGame(TNTFourth& v)
{
    if (!AfterTwoNTGame(v)) return false;
    // As in the frame: with no notrump level on record the later rules
    // would stop the deal, so the seat passes.
    if (NTLevel >= 1 && NTLevel <= 3) {
        NTFourthCallRules();
        v.Decided = true;
    } else {
        PassAndDecide(v);
    }
    return true;
}

bool SlamInAgreedAfterTwoNT(TNTFourth& v)
{
    if (!TransferDoneF || v.OpenBid.Level != '2' || !IsGameReached()) return false;
    const bool major = AtLeastOrStrongRange(AdjPts, 15, 12) && IsMajorStrain(v.Agreed);
    const bool suit = v.Agreed != 'b' && (ContractLevel() == 4 || ContractLevel() == 5) &&
                      SideFourthBidNow().Strain == v.LastCall.Strain && IsSuitStrain(v.LastCall.Strain) &&
                      Third().Strain != v.Agreed;
    if (!(major || suit)) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing()))) return false;
    if (Auction.Contract.Level == '6' && Auction.Contract.Strain == v.Agreed && !HasTrumpQueen()) return false;
    const bool grand = RangeIs12To14() ? (AdjPts >= 19 && TotalPts >= 15) : (AdjPts >= 16 && TotalPts >= 12);
    BidAt(v, grand ? '7' : '6', v.Agreed);
    return true;
}

bool AfterPartnersFourSpades(TNTFourth& v)
{
    if (!TransferDoneF || !CallIs(Auction.Contract, '4', 's') || !PartnerHoldsContract() || v.Agreed != 's' ||
        SavedCall.Strain != 's' || SavedCall.By != PartnerLetter() || SpadeLen < 3 || v.OpenBid.Level != '2')
        return false;
    const bool values = TwoAcesOrOneWithKing(kSpades) && AtLeastOrStrongRange(AdjPts, 14, 11);
    if (values && HasSingleton() && !HasVoid()) {
        Ask(v);
        return true;
    }
    if (AceControlCueBid() != '0' && values && HasVoid()) {
        Auction.NewLevel = '1';
        const WideChar cue = AceControlCueBid();
        MarkSideCueBid();
        if (IsSuitStrain(cue)) {
            Bid(v, cue);
            return true;
        }
    }
    PassAndDecide(v);
    return true;
}

using Rule = RuleOf<TNTFourth>;

const Rule kFirstHalf[] = {
    AnswerFiveNT,        PassAfterCuedSlam,     AfterOwnCueBid,          GrandWithThreeAces,
    SmallSlamWithThreeAces, AskAfterThreeLevelAnswer, PassOverTheirTakeout, GerberWithLongSuitAndShortness,
    PassWithMinorAndVoid, BackToThirdBidStrain, RaiseWithNinePoints,    GerberWithShapeAndMajor,
    GerberWithStrongMajor, LongMajorOverThreeNT, SixNTWithMinor,         VoidAnswerToBlackwood,
    LongSuitOverGame,    LaterRulesOverGame,    SlamInAgreedAfterTwoNT,  AfterPartnersFourSpades,
};

} // namespace

void NTFourthGroupB(TNTFourth& v)
{
    for (Rule rule : kFirstHalf) {
        if (v.Decided || v.ReturnAtOnce) return;
        if (rule(v) && v.Decided) return;
    }
    if (!v.Decided && !v.ReturnAtOnce) NTFourthGroupBLater(v);
}

} // namespace kestrix
