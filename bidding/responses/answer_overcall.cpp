#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/advance_frame.h"

#include "bidding/common/auction_readings.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/responses/response_helpers.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

i32 AceKingFiveCardSuit()
{
    const i32 agreed = LetterToSuit(OppAgreedSuit());
    if (agreed <= 0) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != agreed && HandSuitLen(s) >= 5 && HandRank(s, 2) == kKing && HandRank(s, 3) < kJack) return s;
    return 0;
}

WideChar ChooseOtherMajor()
{
    TCallRec first;
    OppFirstBid(first);
    if (first.Strain == 's') return LenInOppLastSuit() <= HeartLen ? 'h' : '0';
    return LenInOppLastSuit() > SpadeLen ? OppLastSuit() : 's';
}

WideChar FirstFourCardSuit(WideChar none)
{
    if (SpadeLen == 4) return 's';
    if (HeartLen == 4) return 'h';
    if (DiamondLen == 4) return 'd';
    if (ClubLen == 4) return 'c';
    return none;
}

namespace advance {

bool PartnerHolds() { return PartnerLetter() == Auction.Contract.By; }

// The bid form: the level, the strain, the call and the side's second bid.
bool Bid(AdvanceFrame& f, WideChar strain, WideChar level, bool fixed)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    if (fixed) LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool BidAtLevelLeft(AdvanceFrame& f, WideChar strain, bool fixed)
{
    f.Strain = strain;
    if (fixed) LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

void SetJumpShiftIn(AdvanceFrame& f, WideChar strain)
{
    if (ContractStrain() >= strain) SetJumpLevel();
    else SetNextLevel();
    f.Strain = strain;
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
}

bool ResponsiveDoubleOfTheirs(AdvanceFrame& f)
{
    // Only their undoubled contract can be doubled; otherwise the rule
    // stands aside rather than make an illegal double.
    if (!OppsContract()) return false;
    MakeDoubleCall();
    f.Done = true;
    ResponsiveDblAlert = true;
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool Pass()
{
    PassAndMarkHand();
    return true;
}

// The raise in partner's strain at the level its flags and rules give.
bool BidPartnerStrain(AdvanceFrame& f)
{
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    const bool lowOpening = oppFirst.Level < '3';
    const WideChar pl = f.SideLast.Level, ps = f.SideLast.Strain;
    if (lowOpening && f.JumpRaise && !RhoHasPassed() && ContractStrain() < ps) {
        MarkSideJumpBid();
        SetNextLevel();
    } else if (lowOpening && f.JumpRaise && (RhoHasPassed() || ContractStrain() > ps)) {
        MarkSideJumpBid();
        SetJumpLevel();
    } else if (lowOpening && f.GameRaise) {
        Auction.NewLevel = '4';
        if (ContractLevelChar() == '2' && pl == '2') MarkSideJumpBid();
    } else if (Prefs.Advanced && pl >= '2' && ps <= 'd' && !IsGameReached() && f.Len >= 5 && TotalPts > 8 &&
               OppAgreedSuit() != 'b') {
        Auction.NewLevel = '5';
    } else if (lowOpening && f.FiveLevelRaise) {
        Auction.NewLevel = '5';
    } else if (!Prefs.Advanced || pl < '3' || PartnerHolds() || Auction.Contract.By == 'D' ||
               PartnerLetter() != PreemptBidder || IsGameReached() || f.Len < 4) {
        Auction.NewLevel = '1';
    } else {
        TCallRec third;
        OppThirdBid(third);
        const bool slam = f.OppSecond.Level == '1' && OppAgreedSuit() == 'b' && IsPassedHand() &&
                          HandRank(CurSuit, 3) == kQueen && AdjPts > 13 && third.Strain == f.OppFirst.Strain;
        Auction.NewLevel = slam ? '6' : '1';
    }
    if (IsBalancingSeat() && !IsCallStrainLetter(ps)) {
        Intervener = BidLetter;
        f.Strain = f.SideFirst.Strain;
        if (f.SideFirst.By != BidLetter) SetSideAgreedSuit(f.Strain);
    } else {
        f.Strain = ps;
        SetSideAgreedSuit(f.Strain);
    }
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

// A bid in the strain the calling rule stored, at a level by the fit.
bool BidChosenStrainByFit(AdvanceFrame& f)
{
    const bool theyBidAgain = f.OppSecond.By != ' ';
    if (theyBidAgain && f.Len >= 7 && !IsSideVul()) Auction.NewLevel = '6';
    else if (theyBidAgain && f.Strain < 'h' && !IsSideVul()) Auction.NewLevel = '5';
    else if (theyBidAgain) Auction.NewLevel = '4';
    else if (f.Len < 5 || !PartnerHolds() || ContractLevelChar() >= '3' || IsSideVul()) Auction.NewLevel = '1';
    else Auction.NewLevel = '4';
    SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

} // namespace advance

namespace {

using namespace advance;

WideChar OtherMajorOverOppMajor(const AdvanceFrame& f)
{
    if (f.OppLastSuitNo == kSpades && HeartLen >= DiamondLen && HeartLen >= ClubLen) return 'h';
    if (f.OppLastSuitNo == kHearts && SpadeLen >= DiamondLen && SpadeLen >= ClubLen) return 's';
    return 'b';
}

// ---- The early rules.

bool NewSuitOverPartnersTwoLevelBid(AdvanceFrame& f)
{
    const WideChar nb = NewBiddableSuit();
    if (ContractLevelChar() != '2' || !PartnerHolds() || !StopsOppSuit(true) || f.Len != 0 || !IsMajorStrain(f.OppFirst.Strain)) return false;
    if (f.OppSecond.By != ' ' || !PartnerIsPassedHand() || nb == 'b' || AdjPts < 16) return false;
    return Bid(f, nb, '1', false);
}

bool LandyLongSuit(AdvanceFrame& f)
{
    if (!BothPassedHands() || !CallIs(f.OppFirst, '1', 't') || f.SideLast.Level > '3' || !PartnerHolds()) return false;
    if (f.LongSuitCh != f.OppSecond.Strain || f.OppSecond.By == ' ' || !TransferDoneF || f.Len >= 2) return false;
    if (f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10 || !IsConvOn("LandyF")) return false;
    return Bid(f, f.LongSuitCh, '1', false);
}

bool PassedPartnershipPasses(AdvanceFrame& f)
{
    if (!BothPassedHands() || (f.OppFirst.Level < '3' && f.SideLast.Level < '2') || !PartnerHolds()) return false;
    const TCallRec& sl = f.SideLast;
    const bool theyBidOther = f.OppSecond.By != ' ' && f.OppSecond.Strain != f.OppFirst.Strain;
    if (CallIs(sl, '2', 't')) return false;
    if (sl.Level == '2' && sl.Strain >= f.OppSecond.Strain && theyBidOther) return false;
    if (sl.Level == '2' && sl.Strain < f.OppSecond.Strain && theyBidOther && ContractLevelChar() < '3' && f.Len >= 4 && AdjPts >= 13)
        return false;
    if (f.OppWeakTwo && !OppsFirstBidStrongTwo() && f.LongSuitCh != sl.Strain && HandRank(CurSuit, 1) == 0 && sl.Level == '2' &&
        AdjPts >= 13)
        return false;
    return Pass();
}

bool ShortBranchApplies(const AdvanceFrame& f)
{
    return IsPassedHand() && f.OppFirst.Strain != 't' && PartnerIsPassedHand() && f.SideLast.Strain == f.OppFirst.Strain &&
           f.SideLast.Level == '2' && f.OppSecond.Strain != 't' && IsBidLevel(f.OppSecond.Level);
}

void ShortBranch(AdvanceFrame& f)
{
    if (PartnerHolds() && f.Len >= 3) {
        f.JumpRaise = f.Len >= 4;
        BidPartnerStrain(f);
        return;
    }
    if (Auction.Contract.By == 'D' && f.Len == 0) {
        if (f.LongSuitLen >= 7) {
            Bid(f, f.LongSuitCh, '1', true);
        } else {
            MakeDoubleCall();
            f.Done = true;
            FinishCall();
            StoreSideSecondBid(Auction.Contract);
        }
        return;
    }
    Pass();
}

bool MinorAfterTheirDoubleOfTwoNotrump(AdvanceFrame& f)
{
    if (f.OppFirst.Level != '1' || !CallIs(f.SideLast, '2', 't') || f.OppSecond.Strain != 't' || f.OppSecond.By != 'D') return false;
    if (Auction.Contract.By == PartnerLetter() || f.OppFirst.Strain >= 'h' || !OppPenaltyDoubled()) return false;
    const bool clubs = ClubLen >= 6 && DiamondLen >= 3;
    if (!clubs && !(DiamondLen >= 6 && ClubLen >= 3)) return false;
    return Bid(f, clubs ? 'd' : 'c', '1', true);
}

bool TransferOverPartnersThreeNotrump(AdvanceFrame& f)
{
    if (f.OppFirst.Level != '3' || !CallIs(f.SideLast, '3', 't') || !PartnerHolds() || !IsConvOn("JTBF")) return false;
    if (f.LongSuitLen < 5 || !IsMajorSuit(f.LongSuitNo) || f.OppLastSuitNo < 3 || !(SpadeLen >= 5 || HeartLen >= 5) ||
        ContractLevelChar() != '3')
        return false;
    NTTransferResponse(f.Strain);
    if (f.Strain == 'b') return true;
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    SetSideNTAuction();
    return true;
}

bool CueBidOverPartnersThreeNotrump(AdvanceFrame& f)
{
    if (f.OppFirst.Level != '3' || !CallIs(f.SideLast, '3', 't') || QuickTricks <= 2 || !PartnerHolds()) return false;
    if (f.LongSuitLen < 6 || LongSuitScore(f.LongSuitLen) < 10 || HCP < 13 || !AtMost(f.OppLastSuitNo, 1)) return false;
    f.Strain = f.OppFirst.Strain;
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool MajorOverPartnersThreeNotrump(AdvanceFrame& f)
{
    if (TotalPts < 8 || !(PartnerHolds() || ContractStrain() < f.LongSuitCh) || f.OppFirst.Level != '3' || !CallIs(f.SideLast, '3', 't'))
        return false;
    if (f.LongSuitLen < 6 || !IsMajorSuit(f.LongSuitNo) || HandRank(f.LongSuitNo, 1) < kJack) return false;
    return Bid(f, f.LongSuitCh, '1', true);
}

bool PassOverTheirWeakTwoNotrump(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !BothPassedHands() || f.OppSecond.Strain != 't' || ContractLevelChar() < '3' || !PartnerHolds()) return false;
    return Pass();
}

bool OverTheirTwoClubs(const AdvanceFrame& f)
{
    return f.OppWeakTwo && CallIs(f.OppFirst, '2', 'c') && (f.SideLast.Level == '2' || CallIs(f.SideLast, '3', 'c'));
}

bool RaiseOverTheirTwoClubs(AdvanceFrame& f)
{
    if (!OverTheirTwoClubs(f) || f.SideLast.Strain == 't' || f.SideLast.By == 'D') return false;
    if (f.Len < 4) return Pass();
    f.Strain = f.SideLast.Strain;
    return BidChosenStrainByFit(f);
}

WideChar LongerOfPair(i32 first, i32 second)
{
    const i32 a = HandSuitLen(first), b = HandSuitLen(second);
    if (a != b) return SuitToLetter(a > b ? first : second);
    CurSuit = first;
    const i32 firstPts = CurSuitHCP();
    CurSuit = second;
    return SuitToLetter(firstPts >= CurSuitHCP() ? first : second);
}

bool AnswerOverTheirTwoClubs(AdvanceFrame& f)
{
    if (!OverTheirTwoClubs(f) || !(CallIs(f.SideLast, '2', 't') || f.SideLast.By == 'D')) return false;
    if (f.SideLast.Strain == 't') {
        if (DiamondLen > 3) f.Strain = 'd';
        else if (DiamondLen < 3) f.Strain = 'c';
        else f.Strain = LongerOfPair(kDiamonds, kClubs);
    } else {
        f.Strain = LongerOfPair(kSpades, kHearts);
    }
    return BidChosenStrainByFit(f);
}

bool AnswerNotrumpTakeout(AdvanceFrame& f)
{
    const bool splinter = SplinterBid.Bidder != ' ' && f.OppSecond.Level == '4';
    const bool notrump = f.OppSecond.Level >= '3' && f.SideLast.Strain == 't' && f.SideLast.Level >= '3' &&
                         OppAgreedSuit() >= 'h';
    if (f.OppWeakTwo || !(splinter || notrump)) return false;
    const bool fourNT = f.OppSecond.Level >= '3' && CallIs(f.SideLast, '4', 't') && OppAgreedSuit() >= 'h';
    if (fourNT && ContractLevelChar() >= '5') return Pass();
    const WideChar other = OtherMajorOverOppMajor(f);
    if (fourNT && ContractLevelChar() < '5' && PartnerHolds() && other != 'b') return Bid(f, other, '1', true);
    if (f.SideLast.Strain == 't') return Bid(f, DiamondLen >= ClubLen ? 'd' : 'c', '1', true);
    const WideChar chosen = ChooseOtherMajor();
    if ((OppLastSuit() == f.SideLast.Strain || f.SideLast.Strain == f.OppFirst.Strain) && f.SideLast.Level > '2' &&
        chosen != '0')
        return Bid(f, chosen, '1', true);
    if (AdjPts >= 16 && OppLastSuit() < f.SideLast.Strain && IsMajorStrain(f.SideLast.Strain) && f.Len >= 3) {
        SetSideAgreedSuit(f.SideLast.Strain);
        return Bid(f, f.SideLast.Strain, '1', false);
    }
    return Pass();
}

bool JumpOverPartnersThreeNotrump(AdvanceFrame& f)
{
    if (!Prefs.Advanced || f.OppWeakTwo || !CallIs(f.SideLast, '3', 't') || f.OppFirst.Level >= '3') return false;
    if (Intervener == PartnerLetter() && f.OppFirst.Level == '1' && IsPassedHand() && LhoIsPassedHand()) return false;
    AdvanceOverPartnerThreeNT(f.Strain, f.Done);
    if (PassChosenF) return Pass();
    // A double the builder made itself is the call: nothing more is bid.
    if (f.Done && !CallAlreadyMade()) {
        LevelFixedF = true;
        MakeBid(f.Strain);
        StoreSideSecondBid(Auction.Contract);
    }
    return true;
}

// ---- The later rules, by the kind of the opening.

} // namespace

void AnswerOvercall(WideChar& strain)
{
    using namespace advance;
    AdvanceFrame f{strain};
    f.LongSuitNo = LongestSuit();
    const WideChar top = TopOfEqualLongSuits();
    if (top != '0') f.LongSuitNo = LetterToSuit(top);
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    SideLastCall(f.SideLast);
    LenInSideLastCallSuit(f.Len);
    f.SideFirstSuitNo = SideFirstBidSuit();
    OppSecondBid(f.OppSecond);
    OppFirstBid(f.OppFirst);
    f.OppLastSuitNo = LetterToSuit(OppLastSuit());
    f.LongSuitLen = LongestSuitLen();
    SideFirstBid(f.SideFirst);
    f.OppWeakTwo = OppOpenedWeakTwo();
    Auction.NewStrain = 'b';

    if (NewSuitOverPartnersTwoLevelBid(f) || LandyLongSuit(f) || PassedPartnershipPasses(f)) return;
    if (ShortBranchApplies(f)) {
        ShortBranch(f);
        return;
    }
    using Rule = RuleOf<AdvanceFrame>;
    static const Rule kRules[] = {
        MinorAfterTheirDoubleOfTwoNotrump, TransferOverPartnersThreeNotrump, CueBidOverPartnersThreeNotrump,
        MajorOverPartnersThreeNotrump, PassOverTheirWeakTwoNotrump, RaiseOverTheirTwoClubs, AnswerOverTheirTwoClubs,
        AnswerNotrumpTakeout, JumpOverPartnersThreeNotrump,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    if (OppFirstBidSuit() != 0) {
        SuitOpeningSupportRules(f);
        // A call made, or a pass asked for by the answer to a two-suited call.
        if (CallAlreadyMade() || PassChosenF) return;
        if (TotalPts >= 5) SuitOpeningMainRules(f);
        else Pass();
        return;
    }
    NotrumpOpeningRules(f);
}

} // namespace kestrix
