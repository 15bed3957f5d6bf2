// The interference rules: the opener's second call after partner's pass
// when the opponents have come in (penalty and take-out doubles, notrump, a
// rebid of the opened suit, a new suit, a pass), and strong hands facing
// partner's bid (slam tries, cue bids, game and jump raises, jump shifts,
// the negative double).
#include "bidding/responses/interference_rules.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

// The routine's values and its by-reference results.
struct InterferenceFrame {
    i32 Len = -1;  // the bidder's length in the suit of the side's last call
    bool PreemptRulesNoCall = false;
    bool& Done;
    bool& OwnLevel;
    bool& RaiseMade;
    bool& CallMade;
    bool& PassWanted;
    WideChar& Strain;
    TCallRec SideFirst{}, SideLast{}, OppFirst{}, OppLast{}, OppSecond{};
    i32 LongSuitLen = 0, LongSuitNo = 0;
    WideChar OppLastSuitCh = ' ', LongSuitCh = 't';
    bool Returned = false;  // the game raise leaves the routine at once
};


bool Decide(InterferenceFrame& f, WideChar strain)
{
    f.Strain = strain;
    f.Done = true;
    return true;
}

bool DecideAtCheapest(InterferenceFrame& f, WideChar strain)
{
    Auction.NewLevel = '1';
    return Decide(f, strain);
}


// ---- The opener's second call.

// True when it doubled (the pass over the side's pre-empt is then not
// wanted).
bool DoubleAfterPartnersThreeLevelOpening(InterferenceFrame& f)
{
    if (f.Done || ContractLevelChar() >= '5' || ContractByLetter() == 'D' || f.SideFirst.Level != '3' || !MadeByPartner(f.SideFirst)) return false;
    if (OppOvercaller() == ' ' || f.SideLast.Strain != 'b' || !StopsOppSuit(true) || f.OppSecond.By != ' ' ||
        f.OppFirst.Strain == 't' || HandSuitLen(OppFirstBidSuit()) < 5)
        return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool StrongRebidEntry(const InterferenceFrame& f)
{
    if (f.Done || !(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.SideFirst.Strain)) || !MadeByBidder(f.SideFirst) || TotalPts < 19) return false;
    const i32 r1 = HandRank(CurSuit, 1);
    return (f.LongSuitLen == 5 && r1 >= kKing && HandRank(CurSuit, 2) >= kQueen) || (f.LongSuitLen >= 6 && r1 >= kKing);
}

void OpenersStrongRebid(InterferenceFrame& f)
{
    if (!StrongRebidEntry(f)) return;
    if (f.OppFirst.Level == '3' && (HCP >= 18 || (HCP == 17 && HasFirmStopper(true))) && OppOvercaller() != ' ' &&
        StopsOppSuit(true) && IsBalanced()) {
        DecideAtCheapest(f, 't');
        return;
    }
    const bool oppDoubled = LastDoubler != BidLetter && LastDoubler != PartnerLetter() && LastDoubler != '0';
    if (ContractLevelChar() == '2' || oppDoubled) {
        SetNextLevel();
        Decide(f, f.SideFirst.Strain);
        return;
    }
    if (f.LongSuitLen < 6 && ContractLevelChar() <= '3') {
        if (ContractLevelChar() == '3') {
            if (HCP < 19) {
                f.PassWanted = true;
            } else {
                MakePenaltyDouble(f.Done);
                f.CallMade = true;
            }
        } else {
            MakeTakeoutDoubleAsSecondBid();
            f.CallMade = true;
        }
        f.Returned = true;
        return;
    }
    const WideChar nb = NewBiddableSuit();
    bool jumpPending = false;
    if (nb != 'b' && nb < f.SideFirst.Strain && ContractStrain() < f.SideFirst.Strain && nb > ContractStrain()) {
        Decide(f, nb);
    } else if (ContractStrain() >= f.SideFirst.Strain && !OppJumpBid()) {
        SetJumpLevel();
        jumpPending = true;
    } else {
        if ((f.OppFirst.Level < '3' && ContractLevelChar() < '3') ||
            (f.OppFirst.Level == '3' && f.SideLast.Strain == 'b' && f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 10))
            SetNextLevel();
        else
            Auction.NewLevel = '1';
        Decide(f, f.SideFirst.Strain);
    }
    if (Auction.NewLevel > '5') {
        f.PassWanted = true;
    } else if (jumpPending && ((!IsConvOn("LmtRF") && f.SideLast.Strain >= 'h') ||
                               (!IsConvOn("VelInvMinorR") && f.SideLast.Strain < 'h'))) {
        Decide(f, f.SideFirst.Strain);
        MarkSideJumpBid();
    }
}

void TwoSuiterOverTheirPreempt(InterferenceFrame& f)
{
    if (f.Done || f.SideFirst.Level != '1' || !MadeByBidder(f.SideFirst)) return;
    if (!((f.OppFirst.Level == '3' && ContractLevelChar() == '3' && TotalPts >= 19) ||
          (f.OppFirst.Level == '4' && ContractLevelChar() == '4' && TotalPts >= 22)))
        return;
    const WideChar other = OtherFiveCardSuit();
    if (TopOfEqualLongSuits() == '0' || !(HasSingleton() || HasVoid()) || HandRank(SideFirstBidSuit(), 1) < kKing ||
        other <= ContractStrain())
        return;
    Decide(f, other);
    if (ContractLevelChar() == '3' && TotalPts >= 22) {
        Auction.NewLevel = '4';
        MarkJumpShift(f.Strain);
        SetSideFlag(true);
    } else {
        Auction.NewLevel = '1';
    }
}

void BalancingRebidOverFourLevel(InterferenceFrame& f)
{
    if (f.Done || TotalPts < 16 || Prefs.Basic || !MadeByBidder(f.SideFirst) || f.SideFirst.Level != '1' || f.OppFirst.Level != '4') return;
    if (!IsBalancingSeat() || f.LongSuitLen < 7 || HandRank(f.LongSuitNo, 3) != kQueen || !(HasSingleton() || HasVoid())) return;
    DecideAtCheapest(f, f.SideFirst.Strain);
}

// ---- Strong hands facing partner's bid.

bool KingOfCurSuit() { return HandRank(CurSuit, 1) == kKing || HandRank(CurSuit, 2) == kKing; }
bool AceTest() { return CountAces() >= 2 || (CountAces() == 1 && KingOfCurSuit()); }
bool TheirsContract() { return ContractByLetter() != PartnerLetter() && ContractByLetter() != 'D' && ContractByLetter() != BidLetter; }
bool PartnersUncontestedBid(const InterferenceFrame& f)
{
    return f.OppLastSuitCh == ' ' && ContractByLetter() == f.SideFirst.By && ContractByLetter() != BidLetter;
}

bool SolidSuitAceAsk(InterferenceFrame& f)
{
    if (!Prefs.Advanced || f.LongSuitNo == 0 || (ContractLevelChar() != '3' && ContractLevelChar() != '4') || ContractByLetter() == PartnerLetter() ||
        ContractByLetter() == BidLetter)
        return false;
    if (AdjPts < 19 || f.LongSuitLen < 7 || HandRank(f.LongSuitNo, 4) != kJack || AceAskUnsuitable()) return false;
    f.RaiseMade = true;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool LongSuitOverPartnersOneBid(InterferenceFrame& f)
{
    if (f.Len >= 4 || !PartnersUncontestedBid(f) || ContractLevelChar() != '1' || AdjPts < 20 || f.LongSuitLen < 7 || LongSuitScore(f.LongSuitLen) < 10)
        return false;
    Auction.NewLevel = '1';
    const bool solid = LongSuitScore(f.LongSuitLen) >= 12 && HandRank(f.LongSuitNo, 5) == kTen;
    if (solid && !AceAskUnsuitable()) StartAceAsk(f.Done, f.Strain);
    else if (solid && AdjPts >= 22 && HasVoid() && AtMost(CurSuit, 2)) StartAceAsk(f.Done, f.Strain);
    else f.Strain = f.LongSuitCh;
    const i32 singleton = LetterToSuit(SuitOfLength(1));
    if (AdjPts >= 22 && f.Len < 3 && f.LongSuitLen >= 7 && f.SideFirst.Level == '1' && LongSuitScore(f.LongSuitLen) >= 11 && HasSingleton() &&
        HandRank(singleton, 1) == kAce && CountAces() >= 3) {
        Auction.NewLevel = f.SideFirst.Strain <= f.LongSuitCh ? '2' : '3';
        MarkJumpShift(f.Strain);
        SetSideFlag(true);
    } else if (f.Strain < f.SideFirst.Strain) {
        MarkSideTwoOverOne();
        if (IsConvOn("Forcing1NTF")) SetSideFlag(true);
    }
    f.Done = true;
    SetSideCallFlag();
    return true;
}

bool TwoOverOneWithThreeCardSupport(InterferenceFrame& f)
{
    const WideChar second = SecondSuitChar();
    if (!Prefs.Advanced || f.Len != 3 || !PartnersUncontestedBid(f) || f.SideFirst.Strain < 'h' || AdjPts < 21) return false;
    if (!IsConvOn("Forcing1NTF") || second != f.LongSuitCh || second >= f.SideFirst.Strain) return false;
    Decide(f, f.LongSuitCh);
    MarkSideTwoOverOne();
    SetSideCallFlag();
    return true;
}

bool AceAskWithSupport(InterferenceFrame& f)
{
    if (!Prefs.Advanced || f.Len < 3 || !PartnersUncontestedBid(f) || f.SideFirst.Strain < 'h' || AdjPts < 21) return false;
    if ((f.Len >= 4 && (IsConvOn("Forcing1NTF") || IsConvOn("Jacoby2NT"))) || AceAskUnsuitable()) return false;
    f.OwnLevel = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool AceAskWithShortness(InterferenceFrame& f)
{
    if (f.SideLast.Strain < 'h' || !((HasSingleton() && AdjPts >= 15) || (CountAces() >= 2 && AdjPts >= 19))) return false;
    if (f.Len < 4 || (AdjPts >= 21 && (IsConvOn("Forcing1NTF") || IsConvOn("Jacoby2NT"))) || AceAskUnsuitable()) return false;
    f.RaiseMade = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool CueBidWithVoid(InterferenceFrame& f)
{
    if (f.SideLast.Strain < 'h' || !HasVoid() || CountAces() < 2 || AdjPts < 19 || f.Len < 4 || f.OppLastSuitCh == ' ')
        return false;
    DecideAtCheapest(f, f.OppLastSuitCh);
    f.OwnLevel = true;
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    if (f.OppFirst.Level == '4' && PreemptBidder != ' ' && OppOvercaller() != ' ') {
        SpecialCallF = true;
        LevelFixedF = true;
    }
    return true;
}

bool AceAskWith24(InterferenceFrame& f)
{
    if (HCP < 24 || f.SideLast.Strain > 'd' || CountAces() < 2 || AceAskUnsuitable()) return false;
    StartAceAsk(f.Done, f.Strain);
    return true;
}

bool InvertedMinorRaise(InterferenceFrame& f)
{
    if (!IsConvOn("VelInvMinorR") || f.Len < 5 || f.LongSuitCh != f.SideLast.Strain || f.OppFirst.Strain != ' ') return false;
    if (!AtMost(kSpades, 3) || !AtMost(kHearts, 3)) return false;
    DecideAtCheapest(f, f.SideLast.Strain);
    SetSideAgreedSuit(f.Strain);
    if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
    return true;
}

bool TwoClubsOverOneDiamond(InterferenceFrame& f)
{
    if (f.LongSuitLen > 5 || f.LongSuitNo != kClubs || f.OppLastSuitCh != ' ' || f.LongSuitCh == f.SideLast.Strain) return false;
    if (AdjPts > 19 || HCP < 13 || f.SideFirst.Strain != 'd' || f.Len != 4 || HasVoid() || HasSingleton()) return false;
    DecideAtCheapest(f, f.LongSuitCh);
    MarkSideTwoOverOne();
    return true;
}

bool BasicLongSuit(InterferenceFrame& f)
{
    if (!Prefs.Basic || (f.LongSuitLen != 5 && f.LongSuitLen != 6) || f.OppLastSuitCh != ' ' ||
        f.LongSuitCh == f.SideLast.Strain || AdjPts < 19 || f.Len < 4)
        return false;
    BidLongSuitJumpOrNew(f.Done, f.Strain);
    return true;
}

bool SixNotrump(InterferenceFrame& f)
{
    if (HCP < 20 || f.OppFirst.Level < '3' || !IsBalanced() || OppOvercaller() == ' ' || !HasFirmStopper(false)) return false;
    if (!AceTest() || f.SideLast.Strain >= 'h') return false;
    Auction.NewLevel = '6';
    return Decide(f, 't');
}

bool SlamOverPreempt(InterferenceFrame& f)
{
    if (AdjPts < 19 || !AceTest() || f.Len < 5 || f.OppFirst.Level < '3' || OppOvercaller() == ' ') return false;
    SetSideAgreedSuit(f.SideLast.Strain);
    if (HasVoid() || ContractLevelChar() > '4') {
        Auction.NewLevel = '6';
        Decide(f, f.SideLast.Strain);
    } else {
        StartAceAsk(f.Done, f.Strain);
    }
    return true;
}

bool DoubleHighPreempt(InterferenceFrame& f)
{
    if (!((f.OppFirst.Level == '4' && ContractByLetter() != 'Z' && QuickTricks >= 6) || (f.OppFirst.Level == '5' && QuickTricks >= 4)))
        return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool NegativeDouble(InterferenceFrame& f)
{
    if (ContractLevelChar() >= '3' || HCP < 13 || f.Len < 4) return false;
    if (!((f.OppLastSuitCh == 'h' && SpadeLen == 4) || (f.OppLastSuitCh == 's' && HeartLen == 4))) return false;
    if (f.SideFirst.Strain >= 'h' || !IsConvOn("NegDblF")) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    NegDoubler = BidLetter;
    if (Prefs.ANgDb) NegativeDblAlert = true;
    f.Done = true;
    return true;
}

bool JumpShiftBelowAdvanced(InterferenceFrame& f)
{
    if (Prefs.Advanced || (f.LongSuitLen != 5 && f.LongSuitLen != 6) || f.LongSuitCh == f.SideLast.Strain ||
        AdjPts < 19 || f.Len < 4)
        return false;
    const WideChar suit = FindJumpShiftSuit();
    if (suit == 'b') return false;
    return Decide(f, suit);
}

bool PassAfterPartnersPenaltyDouble(InterferenceFrame& f)
{
    const bool high = IsGameReached() || (ContractLevelChar() == '3' && f.OppFirst.Level == '3' && f.OppFirst.Strain > f.LongSuitCh);
    if (!high || !PartnerPenaltyDoubled()) return false;
    f.PassWanted = true;
    return true;
}

bool CueBidRaise(InterferenceFrame& f)
{
    if (AdjPts < 19 || HCP >= 18 || ContractLevelChar() != '1' || !TheirsContract()) return false;
    if (!(f.SideLast.Strain >= 'd' || IsConvOn("ACOLF")) || f.Len < 3 || ContractStrain() == f.SideFirst.Strain ||
        OppOvercaller() == ' ' || !AceTest())
        return false;
    DecideAtCheapest(f, f.OppLastSuitCh);
    SetSideCallFlag();
    SetSideFlag(true);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideAgreedSuit(f.SideLast.Strain);
    f.OwnLevel = true;
    return true;
}

bool GoodLongSuit(const InterferenceFrame& f)
{
    const i32 s = f.LongSuitNo;
    return (f.LongSuitLen == 5 && HandRank(s, 3) >= kQueen) || (f.LongSuitLen == 6 && HandRank(s, 2) >= kQueen) ||
           (f.LongSuitLen >= 7 && HandRank(s, 2) >= kJack);
}

// The L rules; false when L4's game raise left the routine.
bool LongSuitRules(InterferenceFrame& f)
{
    const WideChar second = SecondSuitChar();
    if (OppOvercaller() != ' ' && f.OppLast.Level == '2' && PickUnbidSuit(f.SideLast.Strain, f.Strain) &&
        f.Strain < f.OppLast.Strain) {
        Auction.NewLevel = '1';
        f.Done = true;
        return true;
    }
    if (f.LongSuitLen >= 8 || (f.LongSuitLen == 7 && IsMajorSuit(f.LongSuitNo) && HandRank(f.LongSuitNo, 2) >= kQueen)) {
        BidLongSuitJumpOrNew(f.Done, f.Strain);
        return true;
    }
    if (IsMinorSuit(f.LongSuitNo) && HCP < 19 && f.LongSuitCh < f.SideFirst.Strain && ContractLevelChar() == '1' &&
        f.OppFirst.By == ' ' && second > f.LongSuitCh && second > f.SideFirst.Strain &&
        !(HCP >= 18 && f.LongSuitLen >= 7 && LongSuitScore(f.LongSuitLen) >= 11)) {
        Decide(f, second);
        SetSideCallFlag();
        return true;
    }
    if (f.LongSuitCh < f.SideFirst.Strain && AdjPts >= 16 && OppOvercaller() != ' ' &&
        (f.Len >= 5 || (f.Len == 4 && f.SideFirst.Strain != 'c')) && AtMost(OppFirstBidSuit(), 2)) {
        Auction.NewLevel = f.SideLast.Strain >= 'h' ? '4' : '5';
        Decide(f, f.SideLast.Strain);
        SetSideAgreedSuit(f.Strain);
        return false;
    }
    if (IsMinorSuit(f.LongSuitNo) && f.LongSuitCh < f.SideFirst.Strain && HCP <= 16) {
        DecideAtCheapest(f, f.LongSuitCh);
        if (f.OppLastSuitCh == ' ') MarkSideTwoOverOne();
        return true;
    }
    const WideChar two = TwoSuiterLongSuit();
    if ((f.LongSuitLen == 5 || f.LongSuitLen == 6) && f.SideFirst.Strain == 'c' && HCP >= 19 && ContractLevelChar() == '1' &&
        f.OppFirst.By == ' ' && second >= 'h' && second != 'b' && two != '0' && two < 'h') {
        Decide(f, second);
        SetSideCallFlag();
        return true;
    }
    if (!(Prefs.Advanced && IsConvOn("Forcing1NTF")) && f.LongSuitLen >= 6 && HCP >= 19) {
        BidLongSuitJumpOrNew(f.Done, f.Strain);
        return true;
    }
    if (HCP >= 19 && AdjPts >= 22 && f.SideLast.Strain <= 'd' && f.LongSuitLen >= 7 && HandRank(f.LongSuitNo, 4) == kJack &&
        (CountAces() >= 3 || (CountAces() == 2 && (f.LongSuitCh != 'c' || IsConvOn("ACOLF")))) && !AceAskUnsuitable()) {
        StartAceAsk(f.Done, f.Strain);
        return true;
    }
    if (AdjPts >= 19 && ContractLevelChar() == '2' && TheirsContract() && f.SideLast.Strain <= 'd' && f.Len >= 6 &&
        ContractStrain() != f.SideFirst.Strain && OppOvercaller() != ' ' && AceTest() && HandSuitLen(OppFirstBidSuit()) == 0 &&
        IsSuit(OppFirstBidSuit())) {
        StartAceAsk(f.Done, f.Strain);
        return true;
    }
    if (f.LongSuitNo != 0 && ((f.OppLastSuitCh != ' ' && !RhoHasPassed()) ||
                              (f.OppLastSuitCh == ' ' && f.LongSuitCh > f.SideLast.Strain && ContractLevelChar() == '1'))) {
        DecideAtCheapest(f, f.LongSuitCh);
        return true;
    }
    const bool solid = (f.LongSuitLen >= 6 && HandRank(f.LongSuitNo, 5) == kTen) ||
                       (f.LongSuitLen >= 7 && HandRank(f.LongSuitNo, 4) == kJack);
    if (solid && f.LongSuitCh < 'h' && AdjPts >= 20 && CountAces() >= 2 && HasSingleton()) {
        StartAceAsk(f.Done, f.Strain);
        return true;
    }
    if (!Prefs.Advanced) BidLongSuitJumpOrNew(f.Done, f.Strain);
    return true;
}

void LongSuitTail(InterferenceFrame& f)
{
    if (f.OppLast.Level >= '3') {
        f.RaiseMade = true;
        Auction.NewLevel = '1';
        SetSideFlag(true);
        SetSideCallFlag();
        ClearAllJumpShifts();
        JumpShiftAlert = false;
        f.Done = true;
    } else if (f.OppLast.By == ' ' && f.Done && HasJumpShifted() && f.Strain < f.SideFirst.Strain &&
               IsConvOn("Forcing1NTF")) {
        Auction.NewLevel = '1';
        ClearJumpShift();
        MarkSideTwoOverOne();
    }
}

void WeakSuitRules(InterferenceFrame& f)
{
    const WideChar top = TopOfEqualLongSuits();
    if (OppOvercaller() != ' ' && f.OppFirst.Level != ' ' && TotalPts >= 19 && OppJumpShifted() &&
        WeakJumpOvercaller == ' ' && (f.LongSuitNo > 0 || top != '0')) {
        if (top == '0') {
            BidLongSuitJumpOrNew(f.Done, f.Strain);
            SetSideFlag(false);
        } else {
            f.Strain = SecondSuitChar();
            if (f.Strain > f.OppFirst.Strain) {
                SetLevelAboveContract(1);
                MarkJumpShift(f.Strain);
            } else {
                Auction.NewLevel = '1';
            }
        }
        f.Done = true;
        return;
    }
    if (((!IsConvOn("LmtRF") && f.SideLast.Strain >= 'h') || (!IsConvOn("VelInvMinorR") && f.SideLast.Strain < 'h')) &&
        f.Len >= 5 && f.OppLastSuitCh == ' ' && !IsConvOn("ACOLF")) {
        SetJumpLevel();
        MarkSideJumpBid();
        SetSideFlag(true);
        Decide(f, f.SideLast.Strain);
        SetSideCallFlag();
        SetSideAgreedSuit(f.Strain);
        return;
    }
    if (SideFirstBidSuit() >= 0) CurSuit = SideFirstBidSuit();
}

void StrongHandsFacingPartner(InterferenceFrame& f)
{
    using Rule = RuleOf<InterferenceFrame>;
    static const Rule kFirstRules[] = {
        SolidSuitAceAsk, LongSuitOverPartnersOneBid, TwoOverOneWithThreeCardSupport, AceAskWithSupport,
        AceAskWithShortness, CueBidWithVoid, AceAskWith24, InvertedMinorRaise, TwoClubsOverOneDiamond,
        BasicLongSuit, SixNotrump, SlamOverPreempt, DoubleHighPreempt, NegativeDouble, JumpShiftBelowAdvanced,
        PassAfterPartnersPenaltyDouble, CueBidRaise,
    };
    for (Rule rule : kFirstRules)
        if (rule(f)) return;
    if (GoodLongSuit(f)) {
        if (!LongSuitRules(f)) {
            f.Returned = true;
            return;
        }
        LongSuitTail(f);
        return;
    }
    WeakSuitRules(f);
}

bool StrongHandEntry(const InterferenceFrame& f)
{
    if (f.Done || f.SideLast.Strain == 'b' || f.PreemptRulesNoCall) return false;
    const bool oneClub = f.SideLast.Strain == 'c' && f.SideLast.Level == '1';
    return TotalPts >= 19 || (AdjPts >= 19 && f.Len >= 6) || (AdjPts >= 19 && (f.Len == 4 || f.Len == 5) && !oneClub);
}

void JumpShiftIntoFourCardSuit(InterferenceFrame& f)
{
    if (f.Done || IsConvOn("Forcing1NTF") || f.OppLastSuitCh != ' ' || TotalPts >= 19 || AdjPts < 19) return;
    if (!IsMajorStrain(f.SideLast.Strain) || f.LongSuitNo != 0 || f.Len < 3) return;
    const WideChar suit = FourCardSuitToBid(false, f.Done);
    if (!f.Done) return;
    if (suit >= f.SideLast.Strain) {
        f.Done = false;
        return;
    }
    f.Strain = suit;
    Auction.NewLevel = '3';
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
}

void OpenersSecondSuit(InterferenceFrame& f)
{
    const WideChar other = OtherFiveCardSuit();
    if (f.Done || !MadeByBidder(f.SideFirst) || f.SideLast.Strain != 'b' || ContractLevelChar() > '3' || OppOvercaller() == ' ' || other == 'b') return;
    if (AdjPts < 22 || !AtMost(OppFirstBidSuit(), 1)) return;
    const bool needMajor = f.SideFirst.Strain >= 'h' || (ContractLevelChar() == '3' && HCP <= 18);
    if (needMajor && !IsMajorStrain(other)) return;
    DecideAtCheapest(f, other);
}

} // namespace

void OvercallInterferenceRules(i32 lenInSideLastSuit, bool preemptRulesNoCall, bool& done, bool& ownLevel,
                               bool& raiseMade, bool& callMade, bool& passWanted, WideChar& strain)
{
    InterferenceFrame f{lenInSideLastSuit, preemptRulesNoCall, done, ownLevel, raiseMade, callMade, passWanted, strain,
                        {}, {}, {}, {}, {}, 0, 0, ' ', 't', false};
    SideFirstBid(f.SideFirst);
    SideLastCall(f.SideLast);
    OppFirstBid(f.OppFirst);
    f.LongSuitLen = LongestSuitLen();
    f.LongSuitNo = LongestSuit();
    f.OppLastSuitCh = OppLastSuit();
    f.LongSuitCh = SuitToLetter(f.LongSuitNo);
    OppLastCall(f.OppLast);
    OppSecondBid(f.OppSecond);

    if (!DoubleAfterPartnersThreeLevelOpening(f) && f.SideFirst.Level >= '3' && OppOvercaller() != ' ' &&
        f.SideLast.Strain == 'b')
        f.PassWanted = true;
    OpenersStrongRebid(f);
    if (f.Returned) return;
    if (!f.PassWanted) {
        TwoSuiterOverTheirPreempt(f);
        BalancingRebidOverFourLevel(f);
        if (StrongHandEntry(f)) {
            StrongHandsFacingPartner(f);
            if (f.Returned) return;
        }
        JumpShiftIntoFourCardSuit(f);
    }
    OpenersSecondSuit(f);
}

} // namespace kestrix
