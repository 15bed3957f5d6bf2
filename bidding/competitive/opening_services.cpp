#include "bidding/competitive/opening_services.h"

#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/prefs.h"
#include "core/alert_flags.h"

namespace kestrix {

namespace {


bool HasCall(const TCallRec& c) { return c.By != ' ' && c.By != 0; }

// A bid of `strain` at `level` is still possible over the contract.
bool BidPossible(i32 level, WideChar strain)
{
    const i32 cl = LevelNum(Auction.Contract.Level);
    const WideChar cs = Auction.Contract.Strain;
    return cl < level || (cl == level && cs < strain && cs != ' ');
}

void RecordPreempt(bool& preempted)
{
    PreemptBidder = BidLetter;
    if (Prefs.APreEmpt) PreemptAlert = true;
    LevelFixedF = true;
    preempted = true;
}

} // namespace

void PreemptiveBid(bool skipChecks, WideChar& strain, bool& done, bool& preempted)
{
    i32 tp = 0;
    GetTotalPoints(BidSeat, tp);
    TCallRec sf, oppSecond, oppFirst;
    SideFirstBid(sf);
    OppSecondBid(oppSecond);
    OppFirstBid(oppFirst);
    const i32 L = LongestSuit();
    const WideChar LS = SuitToLetter(L);
    const i32 N = LongestSuitLen();
    const i32 OF = OppFirstBidSuit();
    WideChar OL = OppLastSuit();
    if (OL == 0) OL = ' ';
    const i32 SQ = LongSuitQuality() + N;
    const bool oppBidSuit = OF >= 1;
    const bool oppNotBid = OF < 0;
    const bool sideHasBid = HasCall(sf);
    const bool nobodyBid = !HasCall(Auction.Contract);
    const bool oppHasSecond = HasCall(oppSecond);
    const i32 ofLen = HandSuitLen(OF);

    if (!skipChecks) {
        const bool outsideMajorVsSuit = oppBidSuit && ((SpadeLen >= 4 && L != 1 && OF != 1) ||
                                                       (HeartLen >= 4 && L != 2 && OF != 2));
        if (outsideMajorVsSuit && !(N >= 8 && HCP < 17 && SQ >= 11 && ofLen <= 1)) return;
        if (!(oppBidSuit && OppOvercaller() == ' ')) {
            bool finalTest = false;
            const bool outsideMajor = (SpadeLen >= 4 && L != 1) || (HeartLen >= 4 && L != 2);
            if (outsideMajor) {
                finalTest = !(IsThirdSeatAfterTwoPasses() && OppRound() == 0);
            } else {
                const bool akq = HandRank(L, 1) == kAce && HandRank(L, 2) == kKing && HandRank(L, 3) == kQueen;
                const bool goodSpades =
                    L == 1 && HandRank(1, 1) >= kKing && HandRank(1, 4) >= kNine;
                finalTest = N == 6 && !akq && !goodSpades;
            }
            if (finalTest && (L == 0 || QuickTricks >= 2 || SQ < 10)) return;
        }
        if (tp < 5) return;
        if (tp >= 17 && oppNotBid &&
            !(Prefs.Advanced && ((sf.Level == '3' && sf.Strain == 't') || !sideHasBid)))
            return;
        if (OF == L || L == 0) return;
        if (tp >= 13 && OF == 0 && Auction.Contract.Level == '1' && !sideHasBid && N >= 7 && SQ >= 10 && L == 3 &&
            IsConvOn("Transf_overF"))
            return;
    }
    if (L == 0 || Auction.Contract.Strain == LS) return;

    const i32 H = HalfPlayingTricks(true);
    const bool V = IsSideVul();
    strain = LS;
    const bool notPartners = Auction.Contract.By != PartnerLetter();
    const i32 r1 = HandRank(L, 1), r2 = HandRank(L, 2), r3 = HandRank(L, 3), r4 = HandRank(L, 4);
    bool handled = false;

    // Three-level block.
    if (BidPossible(3, LS) && ((H == 6 && (!V || !HasSideSuitStopper())) || (H == 7 && V))) {
        const bool skip = (N < 7 && HasVoid() && OL != ' ') || (V && N == 7 && HasTwoDoubletons());
        if (!skip) {
            handled = true;
            done = true;
            if (IsMajorSuit(L) && N >= 7 && notPartners &&
                (N >= 8 || (Auction.Contract.Level == '2' && sf.By == PartnerLetter() && OppOvercaller() != ' '))) {
                Auction.NewLevel = (Auction.Contract.Level == '2' || !V || (N >= 8 && SQ >= 10 && !OppMadeTakeoutDbl()))
                                       ? '4'
                                       : '3';
            } else if (IsMajorSuit(L) && N >= 6 && notPartners && !V && SQ >= 10 && oppBidSuit && ofLen <= 1 &&
                       !oppHasSecond) {
                Auction.NewLevel = '4';
            } else if (N >= 8 && notPartners && V && SQ >= 10 && oppBidSuit && ofLen <= 1 && !oppHasSecond) {
                Auction.NewLevel = '4';
            } else if (H >= 7 && IsMajorSuit(L) && (Auction.Contract.Strain == 'b' || Auction.Contract.Strain == ' ') &&
                       QuickTricks <= 2 && SQ >= 11 && !oppBidSuit && HasVoid()) {
                Auction.NewLevel = '4';
            } else if (N >= 8 && nobodyBid && !V && SQ >= 11 && !IsConvOn("TwoStrongBidF")) {
                Auction.NewLevel = SQ >= 12 ? '5' : '4';
            } else if ((oppHasSecond && oppSecond.Level != '1') || sf.By == BidLetter) {
                // No level: the call goes in at the level the call under
                // construction holds, raised to the cheapest legal one.
            } else {
                Auction.NewLevel = '3';
            }
        }
    }
    // Four-level block.
    if (!handled && N >= 7 && BidPossible(4, LS) && ((H == 7 && !V) || (H == 8 && !V && IsMajorSuit(L)))) {
        const bool skip = (HCP < 6 && !IsOppVul()) ||
                          (HCP > 10 && nobodyBid && N < 8 && IsMajorSuit(L) && !PartnerIsPassedHand());
        if (!skip) {
            handled = true;
            done = true;
            if (OL != ' ' && IsMajorSuit(L) && sf.Strain <= 'd' && Auction.Contract.Level == '1') {
                Auction.NewLevel = (sideHasBid || N < 8 || SQ < 11) ? '3' : '4';
            } else if (oppNotBid && H == 7 && IsMajorSuit(L) && !sideHasBid && nobodyBid) {
                Auction.NewLevel = '3';
            } else if (IsMajorSuit(L)) {
                Auction.NewLevel = '4';
            } else if (!OppsFirstBidStrongTwo() || N < 8 || SQ < 11) {
                Auction.NewLevel = '4';
            } else if (oppHasSecond && N == 8 && r3 < kJack && PartnerIsPassedHand() && OppUsedStayman()) {
                Auction.NewLevel = '4';
            } else {
                Auction.NewLevel = '5';
            }
        }
    }
    if (!handled && N >= 7 && BidPossible(5, LS) && IsMinorSuit(L) && ((H == 8 && !V) || H >= 9)) {
        const i32 ol = LetterToSuit(OL);
        const bool holdsTheirs = OL != ' ' && OL != 't' && ol >= 1 && HandSuitLen(ol) >= 4 && HandRank(ol, 1) < kJack;
        if (!holdsTheirs && !OppTwoOverOne()) {
            handled = true;
            done = true;
            Auction.NewLevel = '5';
        }
    }
    if (!handled && N >= 7 &&
        ((LevelNum(Auction.Contract.Level) < 4 && Auction.Contract.Strain != 't') ||
         (Auction.Contract.Level == '4' && Auction.Contract.Strain < LS)) &&
        ((H >= 9 && IsMajorSuit(L)) || (H == 8 && V))) {
        handled = true;
        done = true;
        Auction.NewLevel = '4';
    }
    if (!handled && N >= 7 && Auction.Contract.Level == '4' && LS == 'h' && OL == 's' && SpadeLen >= 4 && H >= 7 &&
        !IsPassedHand() && !PartnerIsPassedHand()) {
        handled = true;
        done = true;
        Auction.NewLevel = '5';
    }
    if (!handled && Prefs.Advanced && N >= 6 && L == 1 && !V && r4 >= kNine && r1 >= kKing && SideRound() == 0 &&
        oppNotBid && HasVoid()) {
        handled = true;
        done = true;
        if (N == 6 && IsConvOn("TwoWeakBidF")) {
            Auction.NewLevel = '2';
            if (Prefs.AWeak2Op) WeakTwoAlert = true;
            MarkSideWeakTwo();
        } else {
            Auction.NewLevel = '3';
        }
    }
    const bool qTen = r1 == kQueen && r3 == kTen;
    if (!handled && H == 5 && N >= 7 && Auction.Contract.Level == '1' && qTen && !V && IsOppVul()) {
        handled = true;
        done = true;
        Auction.NewLevel = '3';
    }
    if (!handled && H >= 6 && N >= 7 && LevelNum(Auction.Contract.Level) <= 1 && qTen && V && !IsOppVul()) {
        handled = true;
        done = true;
        Auction.NewLevel = '3';
    }

    // Checks on a built call.
    if (done) {
        const bool otherMajor4 = (L != 2 && HeartLen >= 4) || (L != 1 && SpadeLen >= 4);
        const bool oppOtherSuit = oppBidSuit && OF != LetterToSuit(strain);
        if (otherMajor4 && SideRound() == 0 && !oppOtherSuit &&
            !(HasVoid() && (TwoOrMoreVoids() || HasSingleton()) && QuickTricks < 2))
            done = false;
    }
    if (done && Auction.NewLevel == '3' && IsConvOn("BrozelF") && oppFirst.Level == '1' && oppFirst.Strain == 't')
        done = false;
    if (done && Auction.NewLevel == '3' && oppFirst.Level == '1' && N < 7 && HCP > 10) done = false;
    if (done) {
        if (Auction.NewLevel == '3' && strain == 'h' && oppFirst.Level == '1' && oppFirst.Strain == 's' &&
            !oppHasSecond) {
            const bool intm = IsConvOn("int_OvercallF") && HCP >= 11 && HCP <= 15;
            const bool weak = IsConvOn("weak_OvercallF") && HCP >= 6 && HCP <= 10 && Auction.Contract.Level == '3';
            if (intm || weak) {
                LevelFixedF = true;
                MarkJumpShift(strain);
                JumpShiftAlert = false;
                if (IsConvOn("weak_OvercallF")) {
                    if (Prefs.AWkJumpOvercall) WeakJumpOvercallAlert = true;
                    WeakJumpOvercaller = BidLetter;
                } else if (Prefs.AIntJumpOvercall) {
                    IntmJumpOvercallAlert = true;
                }
            } else {
                Auction.NewLevel = '1';
                done = false;
            }
        } else if (LevelNum(Auction.NewLevel) - LevelNum(Auction.Contract.Level) >= 2) {
            RecordPreempt(preempted);
        } else if (Auction.NewLevel == '3' && Auction.Contract.Level == '2' && Auction.Contract.Strain < strain) {
            if (Prefs.AWkJumpOvercall) WeakJumpOvercallAlert = true;
            WeakJumpOvercaller = BidLetter;
            MarkJumpShift(strain);
        } else if (H >= 7 && N >= 7 && Auction.Contract.Level == '1' && r1 >= kQueen && r3 >= kTen && IsOppVul() &&
                   oppHasSecond && PartnerIsPassedHand()) {
            Auction.NewLevel = '3';
            RecordPreempt(preempted);
        }
    }
    if (done) return;

    // Later rules.
    if (N == 7 && IsMinorSuit(L) && HCP >= 6 && HCP <= 10 && oppNotBid && (r2 >= kQueen || r3 >= kTen)) {
        Auction.NewLevel = '3';
        RecordPreempt(preempted);
        done = true;
        return;
    }
    if (Prefs.Advanced && H >= 6 && N >= 7 && IsMajorSuit(L) && HCP >= 6 && oppNotBid) {
        bool ok = true;
        if (r2 < kQueen && r4 < kTen) ok = r1 >= kKing && r4 == kNine && (!V || IsOppVul());
        if (HCP > 10 && nobodyBid && N < 8 && !PartnerIsPassedHand()) ok = false;
        if (ok) {
            Auction.NewLevel = (H >= 10 && N >= 8 && AdjPts >= 19 && Auction.Contract.Level == '1' &&
                                Auction.Contract.Strain == 't')
                                   ? '4'
                                   : '3';
            RecordPreempt(preempted);
            done = true;
            return;
        }
    }
    if (Prefs.Advanced && IsConvOn("T15_17") && H >= 6 && N >= 7 && IsMajorSuit(L) && HCP >= 6 && HCP <= 15 &&
        IsMinorSuit(OF) && r1 >= kKing && r4 >= kEight && !IsOppVul() && HandSuitLen(OF) == 0) {
        Auction.NewLevel = '4';
        RecordPreempt(preempted);
        done = true;
    }
}

void AcolOneLevelOpening(bool& decided, WideChar& strain)
{
    // The longest suit; of two long suits of equal length the higher; of
    // four-card suits the lower of a pair headed by the queen, else the
    // first four-card suit.
    i32 s = LongestSuit();
    if (s == 0) s = LetterToSuit(TopOfEqualLongSuits());
    if (s < 1) s = LetterToSuit(LowerFourCardSuitOfPair());
    if (s < 1) s = FirstFourCardSuitNum();
    if (s < 1) return;
    Auction.NewLevel = '1';
    strain = SuitToLetter(s);
    decided = true;
}

i32 ExtraLengthPoints(i32 suit) { return (HandSuitLen(suit) - 3) * 2; }

i32 PlayingTricksX2()
{
    i32 h = 0;
    for (i32 s = 1; s <= 4; ++s) {
        const i32 len = HandSuitLen(s), r1 = HandRank(s, 1), r2 = HandRank(s, 2), r3 = HandRank(s, 3);
        if (len >= 3) {
            if (r1 == kAce) h += 2;
            if (r1 == kKing || r2 == kKing) h += 2;
            if (r2 == kQueen || r3 == kQueen) h += 2;
            if (r1 == kQueen) h += 1;
            h += ExtraLengthPoints(s);
        } else if (len == 2) {
            if (r1 == kAce) h += 2;
            if (r1 == kKing || r2 == kKing) h += 2;
            if (r1 == kAce && r2 == kQueen) h += 1;
        } else if (len == 1) {
            if (r1 == kAce) h += 2;
        } else {
            h += 6;
        }
    }
    return h;
}

bool IsAcolStrongTwoHand()
{
    const i32 ls = LongestSuit();
    if (ls == 0 || LongestSuitLen() < 5) return false;
    if (!(IsMajorSuit(ls) || (ls == 4 && !IsConvOn("BenjF")))) return false;
    const i32 pt = PlayingTricksX2();
    return pt >= 17 && pt <= 19;
}

bool WeakTwoSuitQuality()
{
    const i32 ls = LongestSuit();
    if (ls == 0 || HandRank(ls, 1) < kQueen) return false;
    return HandRank(ls, 2) >= (IsSideVul() ? kJack : kTen);
}

bool SixMajorFourOtherMajor()
{
    const i32 ls = LongestSuit();
    if (LongestSuitLen() != 6 || !IsMajorSuit(ls)) return false;
    return HandSuitLen(ls == 1 ? 2 : 1) >= 4;
}

void MarkSideWeakTwo()
{
    if (BidSeat == 1 || BidSeat == 3) WkTwoOpenedNS = true;
    else if (BidSeat == 2 || BidSeat == 4) WkTwoOpenedEW = true;
}

i32 CountNinesAndTens()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 8; ++k)
            if (HandRank(s, k) == kTen || HandRank(s, k) == kNine) ++n;
    return n;
}

i32 CountAKQSuits()
{
    i32 n = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HandRank(s, 3) == kQueen) ++n;
    return n;
}

bool SoundOvercallOfPreempt(WideChar strain)
{
    TCallRec of;
    OppFirstBid(of);
    const i32 sum = LongestSuitLen() + LongSuitQuality();
    const bool above = strain > of.Strain;
    if (of.Level == '3') return above ? sum >= 9 : sum >= 10;
    if (of.Level == '4') return above ? sum >= 10 : sum >= 11;
    return false;
}

bool HasWeakDoubletonInUnbidSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (SideShownSuit(s) || HandSuitLen(s) != 2) continue;
        const i32 r1 = HandRank(s, 1), r2 = HandRank(s, 2);
        if (r1 < kQueen) return true;
        if ((r1 == kAce && r2 == kQueen) || (r1 == kQueen && r2 == kJack) || (r1 == kKing && r2 == kJack)) return true;
    }
    return false;
}

// The competitive double's rules come later: it decides nothing yet.
void ConsiderCompetitiveDouble(i32& result, bool& decided)
{
    result = 0;
    decided = false;
}

} // namespace kestrix
