// The advancer's answers when the opponents opened in notrump: partner's
// four-level calls over their 3NT, and over their 1NT the long majors, the
// answers to partner's double, the raises and the conventional defences
// handed on, the penalty and lead-directing doubles, and the minors after
// partner's 2NT.
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/answer_overcall.h"
#include "bidding/responses/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

// No double or redouble has been made in the auction.
bool NoDoubleMade() { return LastDoubler == '0' || LastDoubler == 0; }
bool TheyBidAgain(const AdvanceFrame& f) { return IsBidLevel(f.OppSecond.Level); }
bool PendingTransferWithoutLongSuit(const AdvanceFrame& f) { return TransferPendingF && !TransferDoneF && f.LongSuitLen < 7; }
i32 PartnersSuit(const AdvanceFrame& f) { return LetterToSuit(f.SideLast.Strain); }
// The conventional defences that answer partner's call themselves.
bool HandOnToTheDefence(AdvanceFrame& f)
{
    const i32 callsBefore = RecordedCallCount();
    Def1NTContinuation(f.SubDone, f.Strain);
    // The defence asks for a pass when it has no call to make.
    if (f.SubDone && RecordedCallCount() == callsBefore) Pass();
    return true;
}
bool BidAgreed(AdvanceFrame& f, WideChar strain, WideChar level, bool fixed)
{
    SetSideAgreedSuit(strain);
    return Bid(f, strain, level, fixed);
}
bool BidAgreedAtLevelLeft(AdvanceFrame& f, WideChar strain, bool fixed)
{
    SetSideAgreedSuit(strain);
    return BidAtLevelLeft(f, strain, fixed);
}

// ---- Over their 3NT (Advanced level).

void OverTheirThreeNotrump(AdvanceFrame& f)
{
    const WideChar ps = f.SideLast.Strain;
    if (ps < 'h' && f.SideLast.Level == '4') {
        if (ps == 'c' && HeartLen >= 3 && SpadeLen < 7) BidAtLevelLeft(f, 'h', true);
        else if (ps == 'd' && SpadeLen >= 3) BidAtLevelLeft(f, 's', true);
        else Pass();
        return;
    }
    if (ps >= 'h' && f.SideLast.Level == '4' && AdjPts >= 18 && CountAces() >= 2 && f.Len >= 2 && (ClubLen < 2 || DiamondLen < 2) &&
        !AceAskUnsuitable()) {
        SetSideAgreedSuit(ps);
        StartAceAsk(f.Done, f.Strain);
        MakeBid(f.Strain);
        StoreSideSecondBid(Auction.Contract);
        return;
    }
    Pass();
}

// ---- Over their 1NT.

bool LongMajorToGame(AdvanceFrame& f)
{
    if (IsMajorStrain(f.SideLast.Strain) || TotalPts < 9 || !IsMajorSuit(f.LongSuitNo) || f.LongSuitLen < 6) return false;
    const WideChar level = (f.LongSuitLen >= 7 || HandRank(f.LongSuitNo, 4) >= kTen) ? '4' : '3';
    return Bid(f, SuitToLetter(f.LongSuitNo), level, true);
}

bool WeakAnswerToPartnersDouble(AdvanceFrame& f)
{
    if (TotalPts >= 6 || !PartnerDoubledLast() || Doubler == ' ') return false;
    // With two equal long suits and no four-card suit, the higher long suit.
    const WideChar suit = f.LongSuitLen > 0 ? f.LongSuitCh : FirstFourCardSuit(f.LongSuitCh);
    return Bid(f, suit, '1', true);
}

bool WeakForTheirRange()
{
    return (IsConvOn("T12_14") && TotalPts <= 9) || (IsConvOn("T15_17") && TotalPts <= 6) || (IsConvOn("T16_18") && TotalPts < 6);
}

bool LongSuitOfWeakHandAfterDouble(AdvanceFrame& f)
{
    const bool doubled = PartnerDoubledLast() || (f.SideLast.By == 'D' && Doubler != ' ');
    if (f.LongSuitNo == 0 || !doubled || !WeakForTheirRange() || Shape5332() || Shape4333() || Is4432()) return false;
    return Bid(f, f.LongSuitCh, '1', true);
}

// Partner's two-level call over their 1NT and their lower two-level bid
// under Astro or Ripstra.
bool AstroAuction(const AdvanceFrame& f)
{
    return f.OppFirst.Level == '1' && f.OppFirst.Strain == 't' && f.SideLast.Level == '2' && f.SideLast.Strain != f.OppSecond.Strain &&
           f.OppSecond.Level == '2' && f.OppSecond.Strain < 'h' && (IsConvOn("AstroF") || IsConvOn("RpstraF"));
}

bool RaiseOfAstroSuit(AdvanceFrame& f)
{
    if (!AstroAuction(f) || f.Len < 3) return false;
    return BidAgreedAtLevelLeft(f, f.SideLast.Strain, false);
}

bool AstroHandedOn(AdvanceFrame& f)
{
    if (!AstroAuction(f)) return false;
    return HandOnToTheDefence(f);
}

bool BeckerWithMajor(AdvanceFrame& f)
{
    if (AdjPts < 15 || !NoDoubleMade() || f.SideLast.Strain > 'd' || !(SpadeLen >= 4 || HeartLen >= 4) || !IsConvOn("BeckerF")) return false;
    return HandOnToTheDefence(f);
}

bool StrongRaise(AdvanceFrame& f)
{
    if (AdjPts < 15 || !NoDoubleMade() || f.Len < 3 || (f.SideLast.Strain <= 'd' && IsConvOn("BeckerF"))) return false;
    return BidAgreed(f, f.SideLast.Strain, f.SideLast.Strain < 'h' ? '1' : '4', false);
}

bool DoubletonOppositeTwoLevelCall(AdvanceFrame& f)
{
    if (AdjPts < 13 || ContractLevelChar() > '2' || !NoDoubleMade() || f.SideLast.Level != '2' || f.Len != 2) return false;
    if (ContractLevelChar() == '2' && HandRank(PartnersSuit(f), 2) >= kQueen && IsSideVul()) {
        MarkSideJumpBid();
        return BidAgreed(f, f.SideLast.Strain, '4', false);
    }
    return Bid(f, 't', '1', false);
}

bool PenaltyDoubleOfTheirRunout(AdvanceFrame& f)
{
    const TCallRec& o2 = f.OppSecond;
    if (ContractLevelChar() != '3' || TotalPts < 6 || f.OppFirst.Strain != 't' || f.SideLast.By != PartnerLetter() || f.SideLast.Level != '2' ||
        !IsCallStrainLetter(o2.Strain) || o2.Strain == 't' || !StopsOppSuit(false) || OppUsedStayman() || OppJumpShifted())
        return false;
    if (ContractStrain() == 'c' && !PartnerHolds() && IsEnemyConvOn("T12_14") && IsConvOn("LandyF")) return false;
    // Only their undoubled contract can be doubled; otherwise the rule
    // stands aside rather than make an illegal double.
    if (!OppsContract()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    f.Done = true;
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool BrozelOrDontHandedOn(AdvanceFrame& f)
{
    const WideChar o2 = f.OppSecond.Strain;
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain != 't' || f.SideLast.Level != '3' || f.SideLast.Strain != o2 ||
        f.OppSecond.Level != '2' || !(o2 == 'd' || o2 == 'h' || o2 == 's') || !(IsConvOn("BrozelF") || IsConvOn("D_O_N_TF")))
        return false;
    return HandOnToTheDefence(f);
}

bool TransferOvercallHandedOn(AdvanceFrame& f)
{
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain != 't' || f.SideLast.Level != '3' || f.SideLast.By != PartnerLetter() ||
        f.OppSecond.By != ' ' || !IsConvOn("Transf_overF"))
        return false;
    return HandOnToTheDefence(f);
}

bool RaiseBelowGame(AdvanceFrame& f)
{
    if (IsGameReached()) return false;
    const WideChar by = Auction.Contract.By;
    const bool strong = AdjPts >= 8 && f.SideLast.Level >= '3' &&
                        (AdjPts >= 13 || (f.SideLast.Strain >= f.OppSecond.Strain && TheyBidAgain(f)) || by != f.SideLast.By ||
                         f.Len >= 3);
    const bool fit = AdjPts >= 5 && f.Len >= 3 && HandRank(f.SideFirstSuitNo, 1) >= kQueen && f.SideLast.Level >= '3';
    const bool longMajorFit = f.Len >= 4 && f.SideLast.Strain >= 'h' && AdjPts >= 4 && by == f.SideLast.By;
    if (!(strong || fit || longMajorFit) || PendingTransferWithoutLongSuit(f)) return false;
    if (!NoDoubleMade() || f.SideLast.Level < '2') return false;
    if (f.SideLast.Strain >= 'h' && f.Len >= 5 && AdjPts >= 12) return BidAgreed(f, f.SideLast.Strain, '4', true);
    return BidAgreedAtLevelLeft(f, f.SideLast.Strain, true);
}

bool HigherEqualSuitAfterPartnersDouble(AdvanceFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (!Prefs.Advanced || TotalPts < 9 || SplinterBid.Bidder != ' ' || ContractLevelChar() > '5' || f.SideLast.By != 'D' || top == '0' ||
        !(HasVoid() || HasSingleton()))
        return false;
    return Bid(f, top, '1', true);
}

bool HoldsTheirSuitForALead(const AdvanceFrame& f)
{
    const i32 s = f.OppLastSuitNo;
    if (s <= 0) return false;
    return (HandRank(s, 1) >= kJack && Holds(s, 2) && f.OppSecond.Strain == f.SideLast.Strain) || (Holds(s, 5) && HandRank(s, 3) >= kTen) ||
           (Holds(s, 6) && HandRank(s, 2) >= kTen);
}

bool LeadDirectingDouble(AdvanceFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const bool partnersDouble = c.By == 'D' && f.SideLast.By == 'D' && c.Level == f.SideLast.Level && c.Strain == f.SideLast.Strain;
    if (LeadDirDbl || partnersDouble || !HoldsTheirSuitForALead(f) || PendingTransferWithoutLongSuit(f)) return false;
    if (c.By != 'D') {
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
    }
    MakeDoubleCall();
    f.Done = true;
    f.Strain = 't';
    return true;
}

bool PartnersLongSuitOverTheirs(AdvanceFrame& f)
{
    if (f.Len < 5 || ContractLevelChar() > '2' || ContractBy(PartnerLetter()) || ContractBy(BidLetter)) return false;
    return BidAgreed(f, f.SideLast.Strain, '1', false);
}

bool NotrumpOverTheirTransfer(AdvanceFrame& f)
{
    if (OppLastSuitTransfer() != f.SideLast.Strain || f.SideLast.Level != '3' || ContractLevelChar() > '3' || !StopsOppSuit(false)) return false;
    return Bid(f, 't', '1', false);
}

bool ToTheMinorsOverTwoNotrump(AdvanceFrame& f)
{
    if (f.OppWeakTwo || f.SideLast.Level != '2' || f.SideLast.Strain != 't') return false;
    MinorsOverPartnersTwoNotrump(f);
    return true;
}

bool SimpleRaise(AdvanceFrame& f)
{
    if (AdjPts < 9 || f.Len < 2 || ContractLevelChar() > '2' || !PartnerHolds() || (AdjPts < 10 && f.Len < 3 && TransferDoneF) ||
        (IsPassedHand() && f.Len < 4 && HCP < 10 && LhoIsPassedHand()))
        return false;
    return BidAgreed(f, f.SideLast.Strain, '1', false);
}

bool GoodLongMajor(AdvanceFrame& f)
{
    if (f.LongSuitLen < 6 || ContractLevelChar() > '2' || f.LongSuitCh == f.SideLast.Strain || !IsMajorSuit(f.LongSuitNo) || LongSuitScore(f.LongSuitLen) < 10) return false;
    Bid(f, f.LongSuitNo == kSpades ? 's' : 'h', '1', false);
    SaveLastBid();
    return true;
}

bool SevenCardSuitOverTheirWeakNotrump(AdvanceFrame& f)
{
    if (ContractLevelChar() > '2' || TotalPts < 10 || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10 || !IsEnemyConvOn("T12_14") || SideAgreedSuit() != 'b' ||
        ContractBy(PartnerLetter()) || ContractBy(BidLetter) || ContractBy('D'))
        return false;
    Bid(f, f.LongSuitCh, '1', false);
    SaveLastBid();
    return true;
}

// ---- The minors after partner's 2NT.

bool BothMajorAces() { return HandRank(kSpades, 1) == kAce && HandRank(kHearts, 1) == kAce; }
// The controls in the majors that let the minor go to the five level.
bool MajorControls(const AdvanceFrame& f)
{
    const WideChar o2 = f.OppSecond.Strain;
    return (o2 == 's' && (HandRank(kHearts, 1) == kAce || SpadeLen == 0)) || (o2 == 'h' && (HandRank(kSpades, 1) == kAce || HeartLen == 0)) ||
           BothMajorAces();
}
bool TheirThreeLevelMajorOrNotrump(const AdvanceFrame& f)
{
    const WideChar o2 = f.OppSecond.Strain;
    return f.OppSecond.Level == '3' && (o2 == 'h' || o2 == 's' || o2 == 't');
}
bool MinorSuitOfFour() { return ClubLen >= 4 || DiamondLen >= 4; }

void MinorStep(AdvanceFrame& f)
{
    f.Strain = DiamondLen <= ClubLen ? 'c' : 'd';
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
}

void LevelAndMinorChoice(AdvanceFrame& f)
{
    const bool unbalanced = !IsBalanced();
    const WideChar o2 = f.OppSecond.Strain;
    Auction.NewLevel = '4';
    if (unbalanced && (ClubLen >= 5 || DiamondLen >= 5) && MajorControls(f)) {
        Auction.NewLevel = '5';
    } else if (unbalanced && ClubLen >= 4 && DiamondLen <= 2 && HandRank(kDiamonds, 1) >= kQueen) {
        Auction.NewLevel = '5';
    } else if (DiamondLen >= 4 && ClubLen <= 2 && HandRank(kClubs, 1) >= kQueen && BothMajorAces()) {
        Auction.NewLevel = '5';
    } else if (unbalanced && !TransferPendingF && MinorSuitOfFour() &&
               (MajorControls(f) || (ClubLen >= 4 && DiamondLen <= 2) || (DiamondLen >= 4 && ClubLen <= 2))) {
        const bool goodFive = (ClubLen >= 5 && HandRank(kClubs, 1) >= kJack) || (DiamondLen >= 5 && HandRank(kDiamonds, 1) >= kJack);
        const bool shortInTheirs = SuitOfLength(0) == o2 || SuitOfLength(1) == o2;
        Auction.NewLevel = goodFive && shortInTheirs ? '5' : '4';
    }
    const bool keep = TheirThreeLevelMajorOrNotrump(f) && ClubLen < 5 && DiamondLen < 5 && (AdjPts < 13 || IsBalanced());
    if (!keep && ClubLen == DiamondLen) {
        if (TransferPendingF) {
            f.Strain = OppLastSuitTransfer();
            SetSideCallFlag();
            Auction.NewLevel = '1';
        } else {
            f.Strain = f.OppFirst.Strain;
            SetSideCallFlag();
        }
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else if (!keep) {
        f.Strain = ClubLen > DiamondLen ? 'c' : 'd';
    }
    if (f.Strain == 'b') {
        Pass();
        return;
    }
    LevelFixedF = true;
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
}

} // namespace

void NotrumpOpeningRules(AdvanceFrame& f)
{
    if (Prefs.Advanced && f.OppFirst.Level == '3') {
        OverTheirThreeNotrump(f);
        return;
    }
    if (f.OppFirst.Level >= '2') {
        Pass();
        return;
    }
    static const Rule kRules[] = {
        LongMajorToGame,
        WeakAnswerToPartnersDouble,
        LongSuitOfWeakHandAfterDouble,
        RaiseOfAstroSuit,
        AstroHandedOn,
        BeckerWithMajor,
        StrongRaise,
        DoubletonOppositeTwoLevelCall,
        PenaltyDoubleOfTheirRunout,
        BrozelOrDontHandedOn,
        TransferOvercallHandedOn,
        RaiseBelowGame,
        HigherEqualSuitAfterPartnersDouble,
        LeadDirectingDouble,
        PartnersLongSuitOverTheirs,
        NotrumpOverTheirTransfer,
        ToTheMinorsOverTwoNotrump,
        SimpleRaise,
        GoodLongMajor,
        SevenCardSuitOverTheirWeakNotrump,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
    Pass();
}

void MinorsOverPartnersTwoNotrump(AdvanceFrame& f)
{
    if (IsPassedHand() && f.OppSecond.Strain == 't' && ContractLevelChar() >= '4' && AdjPts < 16) {
        Pass();
        return;
    }
    if (f.OppSecond.Strain != ' ' && !(AdjPts >= 13 && ContractLevelChar() <= '3') && NoDoubleMade() && OppAgreedSuit() < 'h') {
        const WideChar o2 = f.OppSecond.Strain;
        if (TheirThreeLevelMajorOrNotrump(f) || (TransferPendingF && IsMajorStrain(OppLastSuitTransfer()))) {
            LevelAndMinorChoice(f);
            return;
        }
        // Their minor, or a level other than four: no call here.
        if (IsMinorStrain(o2) || f.OppSecond.Level != '4') return;
        const WideChar minor = LopsidedMinor();
        if (!IsBalanced() && minor != 'b') Bid(f, minor, '1', true);
        else Pass();
        return;
    }
    if (NoDoubleMade() && AdjPts >= 20 && (HasVoid() || HasSingleton()) &&
        ((ClubLen >= 5 && HandRank(kClubs, 2) >= kJack) || (DiamondLen >= 5 && HandRank(kDiamonds, 2) >= kJack))) {
        StartAceAsk(f.Done, f.Strain);
        MinorStep(f);
        return;
    }
    const bool majorAceOrVoid = HandRank(kSpades, 1) == kAce || SpadeLen == 0 || HandRank(kHearts, 1) == kAce || HeartLen == 0;
    if (MinorSuitOfFour() && majorAceOrVoid && Intervener != PartnerLetter()) {
        Auction.NewLevel = '5';
        MinorStep(f);
        return;
    }
    if (MinorSuitOfFour() && HandRank(kClubs, 1) >= kKing && HandRank(kDiamonds, 1) >= kKing) {
        Auction.NewLevel = '5';
        MinorStep(f);
        return;
    }
    if (!PartnerHolds() && ContractLevelChar() >= '3' && AdjPts < 10) {
        Pass();
        return;
    }
    if (f.OppSecond.Strain == ' ' && PartnerHolds() && !HasVoid() && HasStopper(kSpades) && HasStopper(kHearts) && ClubLen < 3 &&
        DiamondLen < 3) {
        if (HCP < 17) {
            Pass();
            return;
        }
        MarkSideJumpBid();
        Bid(f, 't', '1', false);
        return;
    }
    Auction.NewLevel = '1';
    MinorStep(f);
}

} // namespace kestrix::advance
