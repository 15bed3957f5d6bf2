// Responder's first call when the second-call decider hands it over: a new
// suit at the one or two level, a jump shift, a raise (with the limit and
// inverted jumps), notrump, a cue bid, Stayman over partner's notrump
// entry, competitive doubles, or a request to pass. A first chain proposes
// a strain, a second corrects or fills it, and the close marks two-over-one
// answers.
#include "bidding/responses/new_suit_response_rules.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/strain_length.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/small_routines.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct NewSuitView {
    TCallRec OppFirst{}, SideFirst{}, SideLast{};
    WideChar OppLastSuitCh = ' ';
    i32 LongSuitNo = 0;
    WideChar LongSuitCh = 't';
    i32 LongSuitLen = 0;
    i32 Len = 0;  // length in the suit of the side's last call
    bool& Done;
    bool& PassWanted;
    bool& OwnLevel;
    WideChar& Strain;
};

bool OppsHaveBid(const NewSuitView& v) { return v.OppFirst.By != ' '; }
bool AllOthersPassed() { return IsPassedHand() && RhoIsPassedHand() && LhoIsPassedHand(); }
// Balanced, or partner entered over their silence with no take-out double.
bool BalancedOrQuietEntry(const NewSuitView& v)
{
    return IsBalanced() || (PartnerIsIntervener() && v.OppLastSuitCh == ' ' && !OppMadeTakeoutDbl());
}

void LevelAndJump(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    MarkJumpShift(strain);
}

// ---- Stage 1: a proposal.

bool MajorOverPartnersMinor(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    const bool minorShort = (v.SideLast.Strain == 'c' && v.Len < 6) || (v.SideLast.Strain == 'd' && v.Len < 5);
    if (v.Done || HCP < 7 || !minorShort || !(SpadeLen >= 4 || HeartLen >= 4)) return false;
    if (SideOvercaller() != ' ' || v.OppLastSuitCh != ' ' || c.Level != '1') return false;
    if (v.LongSuitLen >= 5 && v.LongSuitNo == kDiamonds && v.SideFirst.Strain == 'c') {
        v.Strain = v.LongSuitCh;
    } else if (v.Len < 4 && v.SideFirst.Strain < 'h' && IsPassedHand() && (HCP == 11 || HCP == 12) && IsBalanced()) {
        v.Strain = 't';
        LevelAndJump('2', v.Strain);
        v.Done = true;
    } else if (SpadeLen > HeartLen) {
        v.Strain = 's';
    } else if (HeartLen >= 4) {
        v.Strain = 'h';
        if (FourFourMajors()) v.Done = true;
    } else {
        v.Strain = 's';
    }
    return true;
}

bool LongHeartsOverPartnersSpades(NewSuitView& v)
{
    if (v.Done || HCP < 10 || v.SideLast.Strain != 's' || v.Len != 3 || HeartLen < 6) return false;
    v.Strain = 'h';
    return true;
}

bool NegativeDoubleGround(const NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    if (!IsConvOn("NegDblF") || v.OppLastSuitCh == ' ' || v.OppFirst.Strain == 't' || v.SideFirst.By == BidLetter) return false;
    if (OppOvercaller() == ' ' || IsPartnerLetter(c.By) || c.Level >= '3' || c.Strain >= 't' || HCP < 6) return false;
    if (v.SideLast.Strain == 'b') return false;
    return !(v.OppLastSuitCh == 's' && c.Level == '2' && AdjPts < 10 && IsPassedHand() && LhoIsPassedHand());
}

bool NegativeDoubleProposal(NewSuitView& v)
{
    if (v.Done || !NegativeDoubleGround(v) || OppRound() >= 4) return false;
    ConsiderNegativeDouble(v.Done);
    return true;
}

// ---- Stage 2: corrections and fills.

bool JumpInSpadesOverClubs(NewSuitView& v)
{
    if (v.SideLast.Strain != 'c' || v.Len >= 6 || SpadeLen < 4 || HandRank(kSpades, 1) < kJack) return false;
    if (CurrentContract().Level != '1' || FourFourMajors() || !AllOthersPassed()) return false;
    v.Strain = 's';
    const bool strongShort = AdjPts >= 12 && OppsHaveBid(v) && !Holds(OppFirstBidSuit(), 4);
    if (strongShort || (Auction.NewLevel == '2' && Auction.NewStrain == 't' && HasJumpShifted()))
        LevelAndJump('2', 's');
    else if (HCP < 9 && (OppsHaveBid(v) || HCP < 6))
        v.PassWanted = true;
    return true;
}

bool AceJackHeaded(i32 suit) { return HandRank(suit, 1) == kAce && HandRank(suit, 2) >= kJack; }

bool StrongPassedHandSideSuit(NewSuitView& v)
{
    if (!Prefs.Advanced || CurrentContract().Level != '1' || OppsHaveBid(v) || !IsPassedHand() || AdjPts < 13) return false;
    if (!((v.SideLast.Strain == 'c' && v.Len >= 5 && !IsConvOn("ACOLF")) || v.Len >= 4) || IsConvOn("DruryF")) return false;
    const bool longSide = v.LongSuitLen >= 5 && CurSuit != v.LongSuitNo && AceJackHeaded(v.LongSuitNo);
    const WideChar four = StrongFourCardSideSuit();
    const bool fourSide = four != 'b' && AceJackHeaded(LetterToSuit(four));
    if (!longSide && !fourSide) return false;
    if (v.Len >= 4 && v.SideLast.Strain >= 'h') {
        v.Strain = v.SideLast.Strain;
        SetSideAgreedSuit(v.Strain);
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    v.Strain = longSide ? v.LongSuitCh : four;
    LevelAndJump(v.Strain > v.SideFirst.Strain ? '2' : '3', v.Strain);
    SetSideAgreedSuit(v.Strain);
    return true;
}

// True when the close follows at once.
bool JumpShiftWithElevenOrTwelve(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    if (c.Level != '1' || (HCP != 11 && HCP != 12) || v.LongSuitLen < 5 || HandRank(v.LongSuitNo, 2) < kJack) return false;
    if (c.Strain >= v.LongSuitCh || v.LongSuitCh == v.OppLastSuitCh || v.LongSuitCh == v.OppFirst.Strain) return false;
    v.Strain = v.LongSuitCh;
    LevelAndJump('2', v.Strain);
    SetSideAgreedSuit(v.Strain);
    SetSideCallFlag();
    return true;
}

using Fill = bool (*)(NewSuitView&);

bool HigherBiddableSuit(NewSuitView& v)
{
    const WideChar nb = NewBiddableSuit();
    if (CurrentContract().Level != '1' || HCP < 10 || nb == 'b' || nb <= CurrentContract().Strain) return false;
    if (StrainLength(nb, 0) < StrainLength(v.Strain, 0)) return false;
    v.Strain = nb;
    Auction.NewLevel = '1';
    return true;
}

bool ContractLevelTest(const NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    return c.Level == '1' || (c.Level == '2' && !IsPartnerLetter(c.By) && v.SideLast.Strain > c.Strain);
}

bool RaiseOfPartnersSuit(NewSuitView& v)
{
    const WideChar last = v.SideLast.Strain;
    if (AdjPts < 6) return false;
    if (!((last == 'c' && v.Len >= 5) || (last > 'c' && v.Len >= 4) || (v.Len >= 3 && last >= 'h' && !IsConvOn("ACOLF"))))
        return false;
    v.Strain = v.SideFirst.Strain;
    SetSideAgreedSuit(v.Strain);
    v.OwnLevel = true;
    const bool major = last >= 'h';
    const bool topJack = HandRank(CurSuit, 1) >= kJack;
    const TCallRec& c = CurrentContract();
    const bool quietMinorOpening = !OppsHaveBid(v) && v.SideFirst.Strain <= 'd' && v.SideFirst.Level == '1' &&
                                   RhoIsPassedHand() && LhoIsPassedHand();
    if (AdjPts >= 13 && major && topJack && v.Len >= 4 && c.Level == '1') {
        Auction.NewLevel = '4';
    } else if (IsConvOn("LmtRF") && (HCP >= 10 || (TotalPts == 10 && v.LongSuitLen >= 5)) && major && topJack &&
               v.Len >= 4 && ContractLevelTest(v)) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (HCP >= 10 && major && topJack && (v.Len >= 4 || (v.Len == 3 && !IsConvOn("ACOLF"))) &&
               ContractLevelTest(v)) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    } else if (IsConvOn("VelInvMinorR") && quietMinorOpening) {
        if ((last == 'c' && v.Len < 5) || (last == 'd' && v.Len < 4) || HCP < 10) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
            if (Prefs.AVelkorIMR) InvMinorRaiseAlert = true;
        }
    } else if (!IsConvOn("VelInvMinorR") && (v.Len >= 5 || (v.Len == 4 && last == 'd')) && AdjPts >= 13 &&
               quietMinorOpening) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    if (v.Len >= 5 && (v.Strain == 'h' || v.Strain == 's') && c.Level < '3' && v.OppFirst.By != ' ' &&
        v.OppFirst.By != 'D')
        LevelFixedF = true;
    return true;
}

bool NotrumpWithEqualSuitsBelow(NewSuitView& v)
{
    const WideChar top = TopOfEqualLongSuits();
    if (CurrentContract().Level != '1' || HCP >= 10 || top == '0' || top >= v.SideLast.Strain || !IsPassedHand()) return false;
    v.Strain = 't';
    return true;
}

bool TopOfEqualSuits(NewSuitView& v)
{
    const WideChar top = TopOfEqualLongSuits();
    if (top == '0' || !(top > v.SideLast.Strain || TotalPts >= 9)) return false;
    v.Strain = top;
    return true;
}

bool FourCardMajorOverMinor(NewSuitView& v)
{
    if (v.SideFirst.Strain >= 'e' || TotalPts < 6) return false;
    const bool spades = SpadeLen >= 4 && v.OppFirst.Strain != 's' && v.OppLastSuitCh != 's';
    const bool hearts = HeartLen >= 4 && (v.OppFirst.Strain < 'h' || HCP >= 9) && v.OppLastSuitCh != 'h';
    if (!spades && !hearts) return false;
    v.Strain = SpadeLen > HeartLen ? 's' : 'h';
    const TCallRec& c = CurrentContract();
    if (v.SideFirst.Level == '1' && c.Level == '3' && PreemptBidder != ' ' && v.LongSuitLen >= 7 &&
        LongSuitQuality() + v.LongSuitLen >= 9 && c.Strain < v.LongSuitCh) {
        SpecialCallF = true;
        LevelFixedF = true;
        if (AdjPts >= 13 && LongSuitQuality() + v.LongSuitLen >= 10) Auction.NewLevel = '4';
    }
    return true;
}

bool NotrumpWithAcesInTheirSuit(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    if (c.Level >= '4' || v.OppLastSuitCh != v.LongSuitCh || !StopsOppSuit(true) || HasVoid()) return false;
    const i32 aces = CountAces();
    if (!(aces == 4 || (aces == 3 && HandRank(CurSuit, 1) < kAce))) return false;
    v.Strain = 't';
    if (c.Level == '2') LevelAndJump('3', 't');
    return true;
}

bool NotrumpStoppingTheirSuit(NewSuitView& v)
{
    if (CurrentContract().Level != '1' || v.OppLastSuitCh != v.LongSuitCh || !StopsOppSuit(true) || HasVoid()) return false;
    v.Strain = 't';
    if (HCP == 11 || HCP == 12) LevelAndJump('2', 't');
    else Auction.NewLevel = '1';
    return true;
}

bool SpadesOverHeartsWithMinorLength(NewSuitView& v)
{
    if (TotalPts < 6 || TotalPts > 10 || v.LongSuitNo < kClubs || v.LongSuitLen >= 8 || CurrentContract().Level != '1')
        return false;
    if (v.SideFirst.Strain != 'h' || SpadeLen < 4 || v.OppLastSuitCh != ' ') return false;
    v.Strain = 's';
    return true;
}

bool SixCardSuit(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    if (v.LongSuitLen < 6) return false;
    if (!((v.LongSuitCh > v.SideLast.Strain && v.LongSuitCh > v.OppLastSuitCh) || TotalPts >= 9 ||
          (TotalPts >= 6 && c.Strain < v.LongSuitCh && IsPassedHand())))
        return false;
    v.Strain = v.LongSuitCh;
    if (HCP >= 11 && c.Level == '1' && v.OppLastSuitCh == ' ' && v.LongSuitCh < c.Strain) LevelAndJump('3', v.Strain);
    return true;
}

bool NotrumpVoidInPartnersSuit(NewSuitView& v)
{
    if (CurrentContract().Level != '1' || HCP < 5 || HCP > 10 || v.OppLastSuitCh != ' ' || v.LongSuitNo < kClubs) return false;
    if (v.Len != 0 || !AllOthersPassed()) return false;
    v.Strain = 't';
    return true;
}

bool SecondSuitAbove(NewSuitView& v)
{
    const WideChar second = SecondSuitChar();
    if (TotalPts < 10 || v.OppLastSuitCh != ' ' || v.LongSuitNo == 0 || HandRank(v.LongSuitNo, 1) < kQueen) return false;
    if (CurrentContract().Level != '1' || second == 'b' || second <= CurrentContract().Strain) return false;
    v.Strain = second;
    return true;
}

bool NextHigherSuit(NewSuitView& v)
{
    if ((HCP != 11 && HCP != 12) || v.OppLastSuitCh != ' ' || v.LongSuitLen >= 6 || CurrentContract().Level != '1') return false;
    const WideChar next = NextHigherSideSuit();
    if (next == 'b') return false;
    v.Strain = next;
    return true;
}

bool LongSuitQueenHeaded(NewSuitView& v)
{
    if (TotalPts < 10 || v.OppLastSuitCh != ' ' || v.LongSuitNo == 0 || HandRank(v.LongSuitNo, 1) < kQueen) return false;
    v.Strain = v.LongSuitCh;
    return true;
}

bool NotrumpAfterSidesDouble(NewSuitView& v)
{
    if (!(TotalPts >= 13 || (TotalPts == 12 && Shape4333())) || CurrentContract().Level >= '3' || !IsBalanced()) return false;
    if (!StopsOppSuit(true) || !SideMadeTakeoutDbl()) return false;
    v.Strain = 't';
    return true;
}

bool SpadesOverHeartsOneLevel(NewSuitView& v)
{
    if (TotalPts < 6 || TotalPts > 10 || CurrentContract().Level >= '2' || v.SideFirst.Strain != 'h' || SpadeLen < 4) return false;
    if (v.OppLastSuitCh != ' ') return false;
    v.Strain = 's';
    return true;
}

bool SecondSuitOverPartnersClubEntry(NewSuitView& v)
{
    if (!RhoIsPassedHand() || !LhoIsPassedHand() || TotalPts < 6 || TotalPts > 10 || CurrentContract().Strain == 't') return false;
    if (CurrentContract().Level >= '2' || !PartnerIsIntervener() || v.OppLastSuitCh != ' ' || v.SideFirst.Strain != 'c') return false;
    if (OppMadeTakeoutDbl() || SecondSuitChar() == 'b') return false;
    v.Strain = SecondSuitChar();
    return true;
}

bool NegativeDoubleOfPassedHands(NewSuitView& v)
{
    if (!NegativeDoubleGround(v) || OppRound() != 1 || !AllOthersPassed()) return false;
    ConsiderNegativeDouble(v.Done);
    return true;
}

// ---- Stage 3: when nothing is proposed yet. Returns false when the routine
// returns at once, without its close.

bool ClubsWithShortSpades(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    if (c.Level != '1' || !IsPartnerLetter(c.By) || OppsHaveBid(v) || HCP < 10 || v.SideLast.Strain != 's' || v.Len >= 2)
        return false;
    if (v.LongSuitNo != 0 || ClubLen < 4) return false;
    v.Strain = 'c';
    if (!IsPassedHand()) MarkSideTwoOverOne();
    return true;
}

bool LongSuitOverOneClub(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    if (TotalPts < 6 || TotalPts > 10 || !(v.Len < 5 || (v.Len == 5 && !IsConvOn("ACOLF")))) return false;
    if (c.Strain != 'c' || c.Level != '1' || v.OppLastSuitCh != ' ' || OppMadeTakeoutDbl()) return false;
    if (v.LongSuitLen < 5 || v.LongSuitCh <= 'c') return false;
    v.Strain = v.LongSuitCh;
    return true;
}

// The vulnerable-or-not double with a 4-4-4-1 or 5-4-4-0 hand short in
// partner's suit.
void ShortInPartnersSuitDouble(NewSuitView& v)
{
    if (IsSideVul() || IsOppVul()) {
        v.PassWanted = true;
        return;
    }
    const TCallRec& c = CurrentContract();
    const bool negative = IsConvOn("NegDblF") && v.OppFirst.Strain != 't' && v.SideFirst.By != BidLetter &&
                          !IsPartnerLetter(c.By) && c.Strain <= 's' && OppRound() == 1 && v.SideLast.Strain != 'b' &&
                          !(v.OppLastSuitCh == 's' && c.Level == '2' && AdjPts < 10 && IsPassedHand() &&
                            LhoIsPassedHand());
    if (negative) {
        SideDblF = true;
        RecordSideTakeoutDbl();
        SpecialCallF = true;
        NegDoubler = BidLetter;
        if (Prefs.ANgDb) NegativeDblAlert = true;
    } else {
        MarkPenaltyDbl();
    }
    MakeDoubleCall();
    v.Done = true;
}

bool RemainingTests(NewSuitView& v)
{
    const TCallRec& c = CurrentContract();
    const bool byOthers = !IsPartnerLetter(c.By) && c.By != 'D';
    if (TotalPts >= 6 && TotalPts <= 10 && c.Strain != 't' && c.Level == '1' && BalancedOrQuietEntry(v) &&
        !(v.LongSuitLen >= 5 && v.LongSuitNo >= 1 && v.LongSuitNo <= 2 && v.LongSuitCh > c.Strain) && RhoHasPassed()) {
        v.Strain = 't';
        if (HCP >= 10 && (v.OppLastSuitCh == ' ' || (StopsOppSuit(true) && IsPassedHand()))) LevelAndJump('2', 't');
        return true;
    }
    if (TotalPts >= 10 && v.LongSuitCh != v.SideLast.Strain && !IsPartnerLetter(c.By) && c.Level == '1' &&
        v.LongSuitLen >= 5 && HandRank(v.LongSuitNo, 1) >= kJack) {
        v.Strain = v.LongSuitCh;
        return true;
    }
    if (v.LongSuitLen < 5 && IsConvOn("JTBF") && !IsConvOn("MajOnly") && HCP >= 10 && HCP <= 12 && c.Strain == 't' &&
        c.Level == '1' && IsPartnerLetter(c.By) && PartnerIsIntervener() && IsBalanced() && !OppMadeTakeoutDbl()) {
        SetSideNTAuction();
        StaymanClubsF = true;
        MarkStaymanUsed();
        Auction.NewLevel = '2';
        v.Strain = 'c';
        return true;
    }
    if ((TotalPts >= 11 || (TotalPts == 10 && Shape4333())) && c.Strain == 't' && c.Level == '1' &&
        BalancedOrQuietEntry(v)) {
        v.Strain = 't';
        if (HCP >= 14) Auction.NewLevel = '3';
        v.OwnLevel = true;
        return true;
    }
    if (HCP >= 11 && v.SideLast.Level == '2' && (c.Level == '2' || (c.Level <= '3' && HCP >= 14)) && IsBalanced() &&
        PartnerIsIntervener() && !OppMadeTakeoutDbl()) {
        v.Strain = 't';
        if (HCP >= 14 && StopsOppSuit(true)) Auction.NewLevel = '3';
        v.OwnLevel = true;
        return true;
    }
    if (TotalPts >= 10 && c.Level == '1' && v.SideFirst.Strain == 'h' && SpadeLen >= 4 && v.OppLastSuitCh == ' ') {
        v.Strain = 's';
        return true;
    }
    if (Prefs.Advanced && AdjPts >= 6 && c.Strain != 't' && c.Level == '1' && PartnerIsIntervener() &&
        v.OppLastSuitCh == ' ' && AllOthersPassed() && !OppsHaveBid(v) && NextBiddableSuit() != 'b') {
        v.Strain = NextBiddableSuit();
        return true;
    }
    if (IsPassedHand() && AdjPts >= 10 && v.SideLast.Strain >= 'h' && c.Strain != 't' && c.Level == '1' &&
        PartnerIsIntervener() && RhoIsPassedHand() && LhoIsPassedHand() && OppOvercaller() != ' ' &&
        v.OppFirst.Strain != 't' && v.OppFirst.Strain != v.SideLast.Strain && v.Len >= 3) {
        v.Strain = v.SideLast.Strain;
        SetSideAgreedSuit(v.Strain);
        return true;
    }
    if (TotalPts < 10 && c.Strain != 't' && c.Level < '2' && BalancedOrQuietEntry(v) &&
        (v.LongSuitLen < 5 || v.LongSuitNo >= kClubs || v.LongSuitCh <= c.Strain)) {
        v.PassWanted = true;
        return true;
    }
    if (v.Strain == 'b' && AllOthersPassed() && !OppsHaveBid(v)) return false;
    if (HCP >= 13 && v.Len <= 2 && !Holds(OppFirstBidSuit(), 3)) {
        v.Strain = v.OppLastSuitCh;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        v.OwnLevel = true;
        return true;
    }
    if (c.Level == '2' && HCP >= 10 && byOthers) return false;
    if (c.Level == '1' && IsPassedHand() && v.Len >= 5 && OppOvercaller() != ' ' && byOthers) {
        v.Strain = v.SideLast.Strain;
        if (AdjPts >= 14) {
            Auction.NewLevel = '4';
        } else if (AdjPts >= 10) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        SetSideAgreedSuit(v.Strain);
        return true;
    }
    if (c.Level == '1' && v.LongSuitLen >= 5 && v.LongSuitNo < kClubs && HCP >= 5 && HCP <= 12 && IsPassedHand() &&
        v.Len < 4 && OppOvercaller() != ' ' && byOthers && c.Strain < v.LongSuitCh) {
        v.Strain = v.LongSuitCh;
        return true;
    }
    const bool shortShape =
        (!IsNot4441() && SuitOfLength(1) == v.SideLast.Strain) || (IsFiveFourFourVoid() && v.Len == 0);
    if ((c.Level == '1' || (c.Level == '2' && c.Strain < v.SideLast.Strain)) && v.SideFirst.Strain >= 'h' &&
        (v.OppLastSuitCh == 'h' || v.OppLastSuitCh == 's') && IsPassedHand() && LhoIsPassedHand() &&
        RhoIsPassedHand() && OppOvercaller() != ' ' && byOthers && HCP >= 6 && HCP <= 9 && v.Len < 2 && shortShape) {
        ShortInPartnersSuitDouble(v);
        return true;
    }
    if (v.Strain == 'b') v.PassWanted = true;
    return true;
}

bool NothingProposedYet(NewSuitView& v)
{
    if (ClubsWithShortSpades(v) || LongSuitOverOneClub(v)) return true;
    return RemainingTests(v);
}

// ---- The close. False when the routine returns without setting Done.

bool Close(NewSuitView& v)
{
    const bool quiet = !OppsHaveBid(v) && v.OppLastSuitCh == ' ';
    if (quiet && v.LongSuitLen == 6 && TotalPts >= 9 && HCP <= 12 && v.Strain == 'c' && v.SideFirst.Strain == 'd' &&
        SpadeLen < 4 && HeartLen < 4 && SideRound() == 1 && IsConvOn("Forcing1NTF")) {
        LevelAndJump('3', 'c');
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        v.OwnLevel = true;
    } else if (quiet && v.Strain != 'b' && v.Strain < v.SideFirst.Strain && SideRound() == 1) {
        if (CurrentContract().Level == '1' && v.Strain == 'c' && PartnerIsIntervener() && IsConvOn("DruryF")) return false;
        MarkSideTwoOverOne();
        if (IsPassedHand()) SetSideFlag(false);
        TwoOverOneAlert = false;
    }
    v.Done = true;
    return true;
}

} // namespace

void NewSuitResponseRules(bool& done, bool& passWanted, bool& ownLevel, WideChar& strain)
{
    NewSuitView v{.Done = done, .PassWanted = passWanted, .OwnLevel = ownLevel, .Strain = strain};
    OppFirstBid(v.OppFirst);
    SideFirstBid(v.SideFirst);
    SideLastCall(v.SideLast);
    v.OppLastSuitCh = OppLastSuit();
    v.LongSuitNo = LongestSuit();
    v.LongSuitCh = SuitToLetter(v.LongSuitNo);
    v.LongSuitLen = LongestSuitLen();
    LenInSideLastCallSuit(v.Len);

    if (v.Len < 4 && IsPartnerLetter(SideOvercaller()) && PartnerJumpShifted()) AnswerPartnersJumpShift(v.Done, v.Strain);
    if (!v.Done) v.Strain = 'b';
    Auction.NewLevel = '1';

    if (!MajorOverPartnersMinor(v) && !LongHeartsOverPartnersSpades(v)) NegativeDoubleProposal(v);
    if (v.Done) {
        Close(v);
        return;
    }
    JumpInSpadesOverClubs(v);
    StrongPassedHandSideSuit(v);
    if (!JumpShiftWithElevenOrTwelve(v)) {
        static const Fill kFills[] = {
            HigherBiddableSuit,       RaiseOfPartnersSuit,      NotrumpWithEqualSuitsBelow,
            TopOfEqualSuits,          FourCardMajorOverMinor,   NotrumpWithAcesInTheirSuit,
            NotrumpStoppingTheirSuit, SpadesOverHeartsWithMinorLength, SixCardSuit,
            NotrumpVoidInPartnersSuit, SecondSuitAbove,         NextHigherSuit,
            LongSuitQueenHeaded,      NotrumpAfterSidesDouble,  SpadesOverHeartsOneLevel,
            SecondSuitOverPartnersClubEntry, NegativeDoubleOfPassedHands,
        };
        for (Fill fill : kFills)
            if (fill(v)) break;
        // A double made above is the call: nothing is proposed after it.
        if (v.Strain == 'b' && !v.Done && !NothingProposedYet(v)) return;
    }
    Close(v);
}

} // namespace kestrix
