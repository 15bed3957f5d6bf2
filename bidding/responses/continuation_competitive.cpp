// The continuation's competitive block for an unpassed hand with ten or more
// points whose right-hand opponent has just bid or doubled: its gate and
// its first rules (five-card majors, notrump and jump raises of balanced
// hands, cue bids of their suit, new suits over two- and three-level
// interference, long majors over pre-empts and the raise of partner's
// suit). The block goes on with its long-suit and unbid-suit rules.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/continuation_frame.h"
#include "bidding/responses/continuation_readings.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

using namespace continuation;

// A rule returns true when it ends the block (with or without a call).
using Rule = RuleOf<ContinuationFrame>;

bool NoWeakJumpOvercall() { return WeakJumpOvercaller == ' '; }
// Support for the side's last suit: four cards, or three in a major with
// Acol off.
bool SupportsSideSuit(const ContinuationFrame& f)
{
    return f.Len >= 4 || (f.Len == 3 && f.SideLast.Strain >= 'h' && !IsConvOn("ACOLF"));
}
// Four cards, or three with Acol off.
bool FourOrThreeOffAcol(const ContinuationFrame& f) { return f.Len >= 4 || (f.Len == 3 && !IsConvOn("ACOLF")); }
// The contract is still the opponents' first bid.
bool TheirFirstBidStands(const ContinuationFrame& f) { return Auction.Contract.By == f.OppFirst.By; }
bool GameValuesBalanced() { return TotalPts >= 13 || (TotalPts == 12 && Shape4333()); }

bool Decide(ContinuationFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    f.Done = true;
    return true;
}

// The ending of the cue-bid limit raise.
bool LimitRaiseCueEnding(ContinuationFrame& f)
{
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    f.OwnLevel = true;
    f.Done = true;
    return true;
}

bool TrapCandidate(ContinuationFrame&)
{
    return IsConvOn("NegDblF") && HasGoodHoldingInBidSuit() && HasLengthInContractStrain();
}

bool FiveCardMajorWithElevenOrTwelve(ContinuationFrame& f)
{
    const bool spades = SpadeLen >= 5 && f.OppLastSuitCh != 's';
    const bool hearts = HeartLen >= 5 && f.OppLastSuitCh != 'h';
    if (!(spades || hearts) || ContractLevelChar() > '2' || f.SideLast.Strain > 'd' || TotalPts < 11 || TotalPts > 12) return false;
    WideChar strain = 's';
    if (f.OppLastSuitCh != 's' && SpadeLen > HeartLen) strain = 's';
    else if (hearts) strain = 'h';
    Decide(f, '1', strain);
    SetSideCallFlag();
    return true;
}

bool JumpRaiseOfPartnersDiamonds(ContinuationFrame& f)
{
    if (!IsBalanced() || f.LongSuitLen >= 5 || ContractLevelChar() != '2' || !StopsOppSuit(false) || Holds(OppFirstBidSuit(), 5)) return false;
    if (!Prefs.Advanced || f.SideLast.Strain != 'd' || f.Len < 4 || HCP < 11 || HCP > 12) return false;
    Decide(f, '3', 'd');
    MarkSideJumpBid();
    SetSideAgreedSuit('d');
    return true;
}

bool ThreeNotrumpOverThreeLevelOvercall(ContinuationFrame& f)
{
    if (!IsBalanced() || f.SideFirst.Level != '1' || f.OppFirst.Level != '3' || f.SideFirst.Strain > 'd') return false;
    if (ContractLevelChar() != '3' || !StopsOppSuit(false) || !GameValuesBalanced() || !SeatAnswers(f)) return false;
    Decide(f, '3', 't');
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool CueBidWithBalancedGameHand(ContinuationFrame& f)
{
    if (!IsBalanced() || (ContractLevelChar() != '2' && ContractLevelChar() != '3') || !SeatAnswers(f) || SpadeLen >= 4 || HeartLen >= 4) return false;
    if (f.SideFirst.Level != '1' || f.OppFirst.Level > '3' || f.SideFirst.Strain > 'd' || f.LongSuitLen >= 5) return false;
    if (!StopsOppSuit(false) || !GameValuesBalanced()) return false;
    Decide(f, '1', f.OppLastSuitCh);
    f.OwnLevel = true;
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return true;
}

bool WeakNotrumpWithPoorMinor(ContinuationFrame& f)
{
    if (f.LongSuitNo < 3 || HandRank(f.LongSuitNo, 1) >= kQueen || f.OppFirst.Level != '1' || OppMadeTakeoutDbl()) return false;
    if (HCP >= 10 || !IsBalanced()) return false;
    f.Strain = 't';
    f.Done = true;
    return true;
}

// Partner's minor: diamonds with fewer than four, clubs with fewer than six.
bool ShortEnoughInPartnersMinor(const ContinuationFrame& f)
{
    return (f.SideFirst.Strain == 'd' && f.Len < 4) || (f.SideFirst.Strain == 'c' && f.Len < 6);
}

bool LongMajorAfterOvercallOfMinor(ContinuationFrame& f)
{
    if (!OppsOvercalled() || f.LongSuitLen < 6 || f.LongSuitNo >= 3 || LongSuitQuality() + f.LongSuitLen < 10) return false;
    if (ContractLevelChar() >= '3' || !SeatAnswers(f) || !NoWeakJumpOvercall() || HCP < 13 || HCP >= 19 || f.SideFirst.Strain > 'd')
        return false;
    if (Holds(LetterToSuit(f.SideFirst.Strain), 6) || !ShortEnoughInPartnersMinor(f)) return false;
    const i32 opp = f.OppLastSuitNo;
    if (IsConvOn("ACOLF") || !AtMost(opp, 1)) return false;
    if (!(HCP >= 15 || HandRank(opp, 1) == kAce || HandRank(opp, 1) < kQueen)) return false;
    f.Strain = f.LongSuitCh;
    SetSideCallFlag();
    f.Done = true;
    return true;
}

bool NewSuitWhenTheyBidTheLongMinor(ContinuationFrame& f)
{
    if (f.LongSuitNo < 3 || f.OppLastSuitCh != f.LongSuitCh || HandRank(f.LongSuitNo, 1) >= kJack || f.LongSuitLen >= 6) return false;
    const WideChar biddable = NewBiddableSuit();
    if (HCP < 13 || ContractLevelChar() > '2' || f.SideLast.Strain < 'h' || !FourOrThreeOffAcol(f) || biddable == 'b') return false;
    Decide(f, '1', biddable);
    SetSideCallFlag();
    return true;
}

bool CueAceAskOrNewSuitWithSupport(ContinuationFrame& f)
{
    if (f.LongSuitNo < 3 || f.OppLastSuitCh == ' ' || f.LongSuitLen >= 7 || HCP < 13 || f.SideLast.Strain < 'h') return false;
    if (!FourOrThreeOffAcol(f) || !IsConvOn("LmtRF")) return false;
    SetSideAgreedSuit(f.SideLast.Strain);
    f.Strain = f.OppLastSuitCh;
    const i32 aces = CountAces();
    if (AdjPts >= 19 && (aces >= 2 || (aces == 1 && HasTrumpKing())) && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        f.Done = true;
        return true;
    }
    const WideChar biddable = NewBiddableSuit();
    if (ContractLevelChar() == '1' && f.Len < 4 && biddable != 'b' && HandRank(LetterToSuit(biddable), 4) == kJack) {
        SetSideAgreedSuit('b');
        Decide(f, '1', biddable);
        SetSideCallFlag();
        return true;
    }
    Auction.NewLevel = '1';
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    f.OwnLevel = true;
    SetSideCallFlag();
    f.Done = true;
    return true;
}

bool LongMajorOverTwoLevelBid(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '2' || !TheirFirstBidStands(f) || f.OppLastSuitCh == ' ' || f.LongSuitLen < 6) return false;
    if (f.LongSuitNo >= 3 || f.Len != 4 || f.SideLast.Strain >= 'h' || IsConvOn("ACOLF")) return false;
    if (LongSuitQuality() + f.LongSuitLen < 9 || HCP < 13 || !HasSingleton()) return false;
    if (SuitOfLength(1) != f.OppLastSuitCh && !HasStopper(f.OppLastSuitNo)) return false;
    Decide(f, '1', f.LongSuitCh);
    SetSideCallFlag();
    return true;
}

bool SecondSuitAfterOneDiamond(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '2' || !OppsOvercalled() || OppMadeMichaels() || !TheirFirstBidStands(f)) return false;
    if (f.OppLastSuitCh == ' ' || f.SideLast.Strain != 'd' || f.SideLast.Level != '1') return false;
    const WideChar first = TwoSuiterLongSuit(), second = SecondFiveCardSuit();
    if (first == '0' || second <= first || AdjPts < 10) return false;
    return Decide(f, '1', second);
}

bool LongMajorWithSixteen(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '2' || !TheirFirstBidStands(f) || f.OppLastSuitCh == ' ') return false;
    if (f.OppLastSuitCh == f.LongSuitCh || f.LongSuitCh == 't' || f.OppFirst.Strain == f.LongSuitCh) return false;
    if (f.Len >= 5 || f.SideLast.Strain >= 'h' || AdjPts < 16 || f.LongSuitCh < 'h') return false;
    Decide(f, '1', f.LongSuitCh);
    SetSideCallFlag();
    return true;
}

bool RaiseOverTwoLevelBid(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '2' || !TheirFirstBidStands(f) || f.OppLastSuitCh == ' ' || !SupportsSideSuit(f) ||
        AdjPts < 10)
        return false;
    Decide(f, '1', f.SideFirst.Strain);
    SetSideAgreedSuit(f.Strain);
    const WideChar unbid = UnbidBiddableSuit();
    if (AdjPts >= 19 && CountAces() >= 3 && OppsOvercalled() && !OppMadeMichaels() &&
        f.SideFirst.Strain != f.OppFirst.Strain && IsBalanced() && f.LongSuitLen < 5 && unbid != 'b') {
        f.Strain = unbid;
        SetSideAgreedSuit('b');
        SetSideCallFlag();
    } else if (IsConvOn("LmtRF") && f.SideLast.Strain >= 'h' && AdjPts >= 18) {
        f.Strain = f.OppLastSuitCh;
        SetSideCallFlag();
        SetSideFlag(true);
        SetSideAgreedSuit(f.SideLast.Strain);
        if (Prefs.ALmtR) LimitRaiseAlert = true;
    } else if (f.LongSuitLen >= 7 && LongSuitQuality() + f.LongSuitLen >= 10 && AdjPts < 13) {
        Auction.NewLevel = '4';
    } else if (f.LongSuitLen >= 5 && f.Len >= 5 && f.LongSuitCh == f.SideFirst.Strain && f.LongSuitCh < 'h' &&
               HandRank(f.LongSuitNo, 3) >= kTen && AdjPts >= 19 && OppsOvercalled() && !StopsOppSuit(true)) {
        Auction.NewLevel = '5';
    }
    return true;
}

bool NegativeDoubleOverMinorPreempt(ContinuationFrame& f)
{
    if (f.OppFirst.Strain >= 'h' || f.OppFirst.Level != '3' || !OppsOvercalled()) return false;
    if (PreemptBidder == ' ' || PreemptBidder == BidLetter || IsPartnerLetter(PreemptBidder)) return false;
    if (ContractLevelChar() != '3' || f.LongSuitLen < 6 || IsPartnerLetter(Auction.Contract.By) || Auction.Contract.By == 'D') return false;
    if (!IsConvOn("NegDblF") || !IsPartnerLetter(f.SideFirst.By) || SideOvercaller() != ' ' || HCP < 14) return false;
    if (f.OppLastSuitNo <= 0 || HasStopper(f.OppLastSuitNo) || !AtMost(f.OppLastSuitNo, 2)) return false;
    if (SpadeLen < 4 || HeartLen < 4) return false;
    ConsiderNegativeDouble(f.Done);
    return true;
}

bool LongMajorOverThreeLevelOvercall(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '3' || !OppsOvercalled() || f.LongSuitLen < 6 || f.LongSuitNo >= 3) return false;
    if (LongSuitQuality() + f.LongSuitLen < 9 || ContractLevelChar() != '3' || !SeatAnswers(f) || !NoWeakJumpOvercall()) return false;
    if (HCP < 9 || HCP >= 19 || f.SideFirst.Strain > 'd' || !ShortEnoughInPartnersMinor(f)) return false;
    if (IsConvOn("ACOLF") || !AtMost(f.OppLastSuitNo, 2)) return false;
    Decide(f, '1', f.LongSuitCh);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool CueWithSupportOverThreeLevelOvercall(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '3' || !(f.Len >= 5 || (f.Len == 4 && f.SideLast.Strain > 'c')) || !OppsOvercalled()) return false;
    if (f.LongSuitLen >= 7 || ContractLevelChar() != '3' || !SeatAnswers(f) || !NoWeakJumpOvercall() || HCP < 13 || HCP >= 19) return false;
    if (IsConvOn("ACOLF") || !AtMost(f.OppLastSuitNo, 1) || CountAces() < 2) return false;
    Decide(f, '1', f.OppLastSuitCh);
    SetSideCallFlag();
    SetSideAgreedSuit(f.SideLast.Strain);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    f.OwnLevel = true;
    return true;
}

bool FiveCardMajorBesideSixCardMinor(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '3' || f.LongSuitNo < 3 || f.LongSuitLen != 6 || f.Len >= 3 || !OppsOvercalled()) return false;
    const WideChar major = UnbidFiveCardSuit();
    if (major < 'h' || major > 's' || AdjPts < 12) return false;
    Decide(f, '1', major);
    SpecialCallF = true;
    LevelFixedF = true;
    return true;
}

bool CueLimitRaiseOverOneLevelOvercall(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain <= f.SideFirst.Strain || f.Len != 3 || f.SideFirst.Strain < 'h') return false;
    if (!OppsOvercalled() || f.LongSuitLen >= 7 || ContractLevelChar() != '1' || !SeatAnswers(f) || !NoWeakJumpOvercall()) return false;
    if (HCP < 11 || HCP >= 13 || !IsConvOn("LmtRF")) return false;
    Auction.NewLevel = '1';
    f.Strain = f.OppLastSuitCh;
    SetSideCallFlag();
    SetSideAgreedSuit(f.SideLast.Strain);
    return LimitRaiseCueEnding(f);
}

bool CueRaiseOfPartnersMinor(ContinuationFrame& f)
{
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain <= f.SideFirst.Strain || f.Len < 5 || f.SideFirst.Strain >= 'h') return false;
    if (!OppsOvercalled() || ContractLevelChar() != '1' || !SeatAnswers(f) || !NoWeakJumpOvercall() || HCP < 13 || HCP >= 16) return false;
    if (SpadeLen >= 4 || HeartLen >= 4 || !IsConvOn("LmtRF")) return false;
    Auction.NewLevel = '1';
    f.Strain = f.OppLastSuitCh;
    SetSideAgreedSuit(f.SideLast.Strain);
    return LimitRaiseCueEnding(f);
}

bool RaiseWithoutLimitRaises(ContinuationFrame& f)
{
    if (f.Strain == f.OppFirst.Strain || f.Len < 4 || !(f.SideLast.Strain > 'c' || IsConvOn("ACOLF")) || IsConvOn("LmtRF")) return false;
    f.Strain = f.SideLast.Strain;
    if (HCP > 12) {
        Auction.NewLevel = '4';
    } else if (HCP >= 10) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    SetSideAgreedSuit(f.SideLast.Strain);
    f.Done = true;
    return true;
}

} // namespace

void CompetitiveBlock(ContinuationFrame& f)
{
    if (f.Done || IsPassedHand() || TotalPts < 10 || RhoHasPassed() || IsGameReached()) return;
    if (TrapCandidate(f)) return;
    Auction.NewLevel = '1';
    static const Rule kRules[] = {
        FiveCardMajorWithElevenOrTwelve,
        JumpRaiseOfPartnersDiamonds,
        ThreeNotrumpOverThreeLevelOvercall,
        CueBidWithBalancedGameHand,
        WeakNotrumpWithPoorMinor,
        LongMajorAfterOvercallOfMinor,
        NewSuitWhenTheyBidTheLongMinor,
        CueAceAskOrNewSuitWithSupport,
        LongMajorOverTwoLevelBid,
        SecondSuitAfterOneDiamond,
        LongMajorWithSixteen,
        RaiseOverTwoLevelBid,
        NegativeDoubleOverMinorPreempt,
        LongMajorOverThreeLevelOvercall,
        CueWithSupportOverThreeLevelOvercall,
        FiveCardMajorBesideSixCardMinor,
        CueLimitRaiseOverOneLevelOvercall,
        CueRaiseOfPartnersMinor,
        RaiseWithoutLimitRaises,
    };
    for (Rule rule : kRules)
        if (rule(f) || f.Done) return;
    if (f.LongSuitNo == 0) return;
    CompetitiveLongSuitRules(f);
}

} // namespace kestrix
