#include "bidding/competitive/response_services.h"

#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/cursor_scope.h"
#include "core/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

i32 GoodThreeCardSuit()
{
    const i32 longSuit = LongestSuit();
    const i32 lastSuit = SideLastCallSuit();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == longSuit || s == lastSuit) continue;
        if (HandSuitLen(s) == 3 && HandRank(s, 2) >= kJack) return s;
    }
    return 0;
}

bool BothMajorsStopped()
{
    CursorScope keep(CurSuit);
    CurSuit = kSpades;
    if (!CurSuitStopped()) return false;
    CurSuit = kHearts;
    return CurSuitStopped();
}

WideChar HeartsOrOtherMinor()
{
    TCallRec first;
    OppFirstBid(first);
    i32 minor = 0;
    if (first.Strain == 'c') minor = kDiamonds;
    else if (first.Strain == 'd') minor = kClubs;
    else return 'b';
    const i32 minorLen = HandSuitLen(minor);
    if (HeartLen > minorLen) return 'h';
    if (minorLen > HeartLen) return SuitToLetter(minor);
    CurSuit = minor;
    const i32 minorPts = CurSuitHCP();
    CurSuit = kHearts;
    const i32 heartPts = CurSuitHCP();
    if (minorPts <= heartPts) return 'h';
    return HandRank(kHearts, 1) == kAce ? 'h' : SuitToLetter(minor);
}

bool OthersPassedNoIntervener()
{
    return LhoIsPassedHand() && RhoIsPassedHand() && PartnerIsPassedHand() && Intervener == '0';
}

bool ShortInPartnersSuit()
{
    const i32 suit = SideFirstBidSuit();
    if (PartnerMadeSideFirstBid() && IsSuit(suit) && HandRank(suit, 3) == 0) return true;
    return IsSuit(suit) && suit == SideAgreedSuitNum() && Auction.Contract.Level >= '5';
}

void SetJumpShiftLevel(WideChar strain)
{
    if (strain > Auction.Contract.Strain) SetNextLevel();
    else SetJumpLevel();
    MarkJumpShift(strain);
}

namespace {

// The frame of one negative-double decision.
struct NegDblFrame {
    WideChar Overcall = ' ';  // the opponents' last suit
    i32 OvercallNo = -1;
    i32 PartnerSuit = -1;     // the side's first-bid suit
    i32 Support = -1;
    i32 LongSuit = 0;
    i32 LongLen = 0;
    bool Made = false;
    bool Left = false;        // the decider left the call to the other rules
};

bool MinorSuitNo(i32 s) { return s == kClubs || s == kDiamonds; }
bool MajorSuitNo(i32 s) { return s == kSpades || s == kHearts; }
bool Redoubled() { return Auction.Contract.By == 'Z'; }

void MakeNegativeDouble(NegDblFrame& f)
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    SpecialCallF = true;
    NegDoubler = BidLetter;
    if (Prefs.ANgDb) NegativeDblAlert = true;
    f.Made = true;
}

bool MinorsHeadedByJack() { return HandRank(kClubs, 1) >= kJack && HandRank(kDiamonds, 1) >= kJack; }

// The opening tests; true when the decision ends here (a leave or an
// undecided return).
bool NegDblOpeningTests(NegDblFrame& f)
{
    const bool bothMajors = SpadeLen >= 4 && HeartLen >= 4;
    const bool overMinor = MinorSuitNo(f.OvercallNo), overMajor = MajorSuitNo(f.OvercallNo);
    const bool partnerMinor = MinorSuitNo(f.PartnerSuit);
    if (MajorSuitNo(f.LongSuit) && f.LongLen >= 5 &&
        (TotalPts >= 10 || (f.LongSuit == f.OvercallNo && HandRank(f.LongSuit, 3) >= kTen)) &&
        !(bothMajors && partnerMinor && overMinor)) {
        f.Left = true;
        return true;
    }
    TCallRec oppFirst;
    OppFirstBid(oppFirst);
    if (partnerMinor && overMajor && IsMajorStrain(oppFirst.Strain) && oppFirst.Strain != f.Overcall) {
        f.Left = true;
        return true;
    }
    if (f.LongLen >= 5 && HCP >= 10 && SuitToLetter(f.LongSuit) < Auction.Contract.Strain) {
        const bool exception =
            (overMinor && ((f.PartnerSuit == kSpades && HeartLen == 4) || (f.PartnerSuit == kHearts && SpadeLen == 4))) ||
            (f.Overcall == 's' && HeartLen == 4) ||
            (f.Overcall == 'h' && partnerMinor && SpadeLen == 4 &&
             (f.LongLen == 5 || (f.LongLen == 6 && MinorSuitNo(f.LongSuit))));
        if (!exception) {
            f.Left = true;
            return true;
        }
    }
    if (((MajorSuitNo(f.PartnerSuit) || f.PartnerSuit == kNoTrumps) && f.Support >= 3) || oppFirst.Level >= '4')
        return true;
    return false;
}

bool PenaltyPass(NegDblFrame& f)
{
    if (Auction.Contract.Level > '2' || !IsSuit(f.OvercallNo)) return false;
    if (HandSuitLen(f.OvercallNo) < 5 || HandRank(f.OvercallNo, 2) < kJack) return false;
    if (!ShortInPartnersSuit() || TotalPts <= 10) return false;
    const WideChar top = TopOfEqualLongSuits(), two = TwoSuiterLongSuit();
    const bool noOtherTwoSuiter = (top == '0' || top == f.Overcall) && (two == '0' || two == f.Overcall);
    if (!(HCP < 16 || noOtherTwoSuiter)) return false;
    f.Made = true;
    PassChosenF = true;
    return true;
}

// One pass of the major-suit loop; true when it ended the decision.
bool NegDblSuitStep(NegDblFrame& f)
{
    if ((SpadeLen < 4 && HeartLen < 4) || CurSuit == f.OvercallNo || CurSuit == f.PartnerSuit) return false;
    const bool overMinor = MinorSuitNo(f.OvercallNo), overMajor = MajorSuitNo(f.OvercallNo);
    const bool partnerMinor = MinorSuitNo(f.PartnerSuit), partnerMajor = MajorSuitNo(f.PartnerSuit);
    const bool majorLong = MajorSuitNo(f.LongSuit);
    if (TotalPts >= 13) {
        if (f.LongLen >= 7 || (f.LongLen == 6 && majorLong) || (f.LongLen == 6 && f.Overcall != 'h')) {
            f.Left = true;
            return true;
        }
        if (f.LongSuit != 0 && (SpadeLen >= 5 || HeartLen >= 5)) {
            f.Left = true;
            return true;
        }
    }
    if (partnerMajor && overMinor && f.LongLen >= 6 && majorLong && TotalPts < 10) {
        f.Left = true;
        return true;
    }
    if (partnerMinor && WeakJumpOvercaller != ' ' && HasFirmStopper(false) && HandSuitLen(f.OvercallNo) < 5 &&
        Auction.Contract.Level <= '2' && overMajor) {
        const i32 otherMajor = f.OvercallNo == kSpades ? kHearts : kSpades;
        if (HandRank(otherMajor, 1) < kTen) {
            if (!IsNot5332() || !IsNot4432() || (!IsNot4333() && TotalPts >= 9 && TotalPts <= 11)) {
                f.Left = true;
                return true;
            }
        }
    }
    if (f.PartnerSuit == kSpades && !Redoubled() && overMinor && HeartLen == 4 && HCP >= 8 && f.LongLen >= 5 &&
        f.LongSuit != kHearts) {
        MakeNegativeDouble(f);
        return true;
    }
    if (partnerMajor && overMinor && TotalPts >= 10 && f.LongLen >= 5) {
        f.Left = true;
        return true;
    }
    if (partnerMinor && !Redoubled() && f.Overcall == 's' && HeartLen == 4 && TotalPts >= 6 && f.LongLen >= 5 &&
        f.LongSuit != kHearts) {
        MakeNegativeDouble(f);
        return true;
    }
    if (partnerMinor && f.Overcall == 'h' && SpadeLen == 4 && HCP >= 6) {
        MakeNegativeDouble(f);
        return true;
    }
    if (partnerMinor && overMajor && HCP >= 10 && HCP <= 12 && f.LongLen >= 5 && MinorSuitNo(f.LongSuit) &&
        AdjPts < 16) {
        f.Left = true;
        return true;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (partnerMajor && overMinor && top != '0' && top > f.Overcall && top != SuitToLetter(f.PartnerSuit) &&
        HCP >= 10 && HCP <= 12) {
        f.Left = true;
        return true;
    }
    if (!Redoubled() && !(f.Overcall == 'c' && DiamondLen < 4) && !(f.Overcall == 'd' && ClubLen < 4)) {
        MakeNegativeDouble(f);
        return true;
    }
    return false;
}

bool SuitLoopApplies(const NegDblFrame& f)
{
    return (MajorSuitNo(f.PartnerSuit) && f.Overcall != 'h') || (f.Overcall == 'h' && SpadeLen == 4) ||
           (f.Overcall == 's' && (HeartLen == 4 || (HeartLen >= 5 && TotalPts <= 9)));
}

void NegDblClosingRules(NegDblFrame& f)
{
    const bool overMinor = MinorSuitNo(f.OvercallNo), overMajor = MajorSuitNo(f.OvercallNo);
    const bool partnerMinor = MinorSuitNo(f.PartnerSuit), partnerMajor = MajorSuitNo(f.PartnerSuit);
    if (overMinor && partnerMinor && SpadeLen >= 4 && HeartLen >= 4) {
        if ((SpadeLen >= 5 || HeartLen >= 5) && HCP >= 10) {
            TCallRec oppFirst;
            OppFirstBid(oppFirst);
            const bool preemptiveOvercall = oppFirst.Level == '3' && IsMinorStrain(oppFirst.Strain) &&
                                            OppOvercaller() != ' ' && PreemptBidder != ' ' &&
                                            PreemptBidder != BidLetter && PreemptBidder != PartnerLetter() &&
                                            Auction.Contract.Level == '3';
            if (!preemptiveOvercall) {
                f.Left = true;
                return;
            }
        }
        if (!Redoubled()) MakeNegativeDouble(f);
        return;
    }
    const bool minorsLongOrHeaded = f.LongLen >= 5 || MinorsHeadedByJack();
    if (!Redoubled() && overMajor && partnerMajor && ClubLen >= 4 && DiamondLen >= 4 && minorsLongOrHeaded &&
        HCP < 10) {
        MakeNegativeDouble(f);
        return;
    }
    if (!Redoubled() && f.Overcall == 's' && partnerMinor && HeartLen >= 5 && HCP >= 6 && HCP <= 9) {
        MakeNegativeDouble(f);
        return;
    }
    const i32 otherMajor = f.OvercallNo == kSpades ? kHearts : kSpades;
    if (!Redoubled() && Auction.Contract.By != PartnerLetter() && Auction.Contract.Level == '2' && overMajor &&
        f.PartnerSuit == otherMajor && ClubLen >= 4 && DiamondLen >= 4 && minorsLongOrHeaded && HCP >= 6)
        MakeNegativeDouble(f);
}

} // namespace

void ConsiderNegativeDouble(bool& made)
{
    made = false;
    const i32 savedCurSuit = CurSuit;
    NegDblFrame f;
    f.Overcall = OppLastSuit();
    f.OvercallNo = LetterToSuit(f.Overcall);
    f.PartnerSuit = SideFirstBidSuit();
    LenInSideLastCallSuit(f.Support);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();

    if (NegDblOpeningTests(f)) {
        if (!f.Left) CurSuit = savedCurSuit;
        return;
    }
    if (!PenaltyPass(f) && SuitLoopApplies(f)) {
        for (CurSuit = kSpades; CurSuit <= kHearts && !f.Made; ++CurSuit)
            if (NegDblSuitStep(f)) break;
        if (f.Left) {
            made = f.Made;
            return;
        }
    }
    if (!f.Made) NegDblClosingRules(f);
    made = f.Made;
    if (!f.Left) CurSuit = savedCurSuit;
}

void TrySplinterBid(bool& done, WideChar& strain)
{
    const WideChar oppLast = OppLastSuit();
    TCallRec last;
    SideLastCall(last);
    if (SuitOfLength(1) == oppLast || SuitOfLength(0) == oppLast) {
        strain = oppLast;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else if (HasVoid()) {
        strain = SuitOfLength(0);
    } else {
        strain = SuitOfLength(1);
        const i32 first = LetterToSuit(strain);
        const i32 second = SecondSingletonNum();
        if (IsSuit(first) && HandRank(first, 1) == kAce && TwoOrMoreSingletons() && IsSuit(second) &&
            HandRank(second, 1) != kAce)
            strain = SuitToLetter(second);
    }
    const WideChar p = last.Strain;
    const bool three = (p == 'h' && strain == 's') || (p < 'h' && !(strain == 'c' && p == 'd'));
    Auction.NewLevel = three ? '3' : '4';
    const WideChar cl = Auction.Contract.Level;
    const bool stands =
        last.Level < '3' && WeakJumpOvercaller != PartnerLetter() && WeakJumpOvercaller != BidLetter &&
        (cl == '3' || Auction.NewLevel >= cl + 2 ||
         (cl == '2' && strain > Auction.Contract.Strain && Auction.NewLevel >= cl + 1));
    if (stands) {
        SplinterBid = TSplinterRec{BidLetter, strain};
        if (Prefs.ASplintB) SplinterAlert = true;
        SetSideFlag(true);
        WideChar agreed = p;
        if (Auction.Contract.By == last.By && p == 't' && TransferDoneF) agreed = Auction.Contract.Strain;
        SetSideAgreedSuit(agreed);
        done = true;
        return;
    }
    if (strain == oppLast && Prefs.AConsultMF) ConsultManualAlert = false;
    Auction.NewLevel = '1';
    strain = 'b';
    done = false;
}

// The competitive deciders below come with the competitive bidding; until
// then each makes no call and decides nothing.
void AnswerPartnerTkOutDbl() {}
void TakeoutDblDecision() {}
void CallAfterOppOvercall() {}
void CompetitiveTkOutDblCall() {}
void AnswerAfterNTRunout() {}
void AnswerOverEnemyNTOvercall() {}
void AdvanceMichaelsCue(i32, bool&, bool&, WideChar&) {}
void AnswerOppMichaelsOverMajor(bool&, bool&, WideChar&) {}
void AnswerOppMichaelsOverMinor(bool&, bool&, WideChar&) {}
void MichaelsBidderRebid(bool&, bool&, WideChar&) {}
void DefenceOverEnemyTransfer(bool&, bool&, WideChar&) {}
void BuildJumpOrPreemptCall(WideChar&, bool&) {}
void RebidLongSuitInCompetition(bool&, WideChar&) {}

} // namespace kestrix
