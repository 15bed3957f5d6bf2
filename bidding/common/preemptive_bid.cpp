#include "bidding/common/preemptive_bid.h"

#include "bidding/common/auction_readings.h"
#include "bidding/common/opening_hand_tests.h"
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
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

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

// One preempt under construction: what the hand and the auction show, read
// once when the builder starts, and the call being built. Each step below
// tries its rule while no earlier one has built the call.
struct PreemptBuilder {
    PreemptBuilder(WideChar& strainOut, bool& doneOut, bool& preemptedOut)
        : strain(strainOut), done(doneOut), preempted(preemptedOut)
    {
    }

    WideChar& strain;
    bool& done;
    bool& preempted;

    i32 tp = 0;
    TCallRec sf, oppSecond, oppFirst;
    i32 L = 0;          // the longest suit
    WideChar LS = 'b';  // its strain letter
    i32 N = 0;          // its length
    i32 OF = 0;         // the suit of the opponents' first bid
    WideChar OL = ' ';  // their last suit
    i32 SQ = 0;         // length plus suit quality
    bool oppBidSuit = false, oppNotBid = false, sideHasBid = false, nobodyBid = false, oppHasSecond = false;
    i32 ofLen = 0;      // the hand's length in the opponents' first suit
    // Read once the hand is found fit to preempt.
    i32 H = 0;          // half playing tricks
    bool V = false;     // the side is vulnerable
    bool notPartners = false;
    i32 r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    bool handled = false;  // a level step has built the call

    void ReadHandAndAuction()
    {
        GetTotalPoints(BidSeat, tp);
        SideFirstBid(sf);
        OppSecondBid(oppSecond);
        OppFirstBid(oppFirst);
        L = LongestSuit();
        LS = SuitToLetter(L);
        N = LongestSuitLen();
        OF = OppFirstBidSuit();
        OL = OppLastSuit();
        if (OL == 0) OL = ' ';
        SQ = LongSuitQuality() + N;
        oppBidSuit = OF >= 1;
        oppNotBid = OF < 0;
        sideHasBid = HasCall(sf);
        nobodyBid = !HasCall(Auction.Contract);
        oppHasSecond = HasCall(oppSecond);
        ofLen = HandSuitLen(OF);
    }

    // True when the hand or the auction keeps the seat out of a preempt.
    bool KeptOut() const
    {
        const bool outsideMajorVsSuit = oppBidSuit && ((SpadeLen >= 4 && L != 1 && OF != 1) ||
                                                       (HeartLen >= 4 && L != 2 && OF != 2));
        if (outsideMajorVsSuit && !(N >= 8 && HCP < 17 && SQ >= 11 && ofLen <= 1)) return true;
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
            if (finalTest && (L == 0 || QuickTricks >= 2 || SQ < 10)) return true;
        }
        if (tp < 5) return true;
        if (tp >= 17 && oppNotBid &&
            !(Prefs.Advanced && ((sf.Level == '3' && sf.Strain == 't') || !sideHasBid)))
            return true;
        if (OF == L || L == 0) return true;
        if (tp >= 13 && OF == 0 && Auction.Contract.Level == '1' && !sideHasBid && N >= 7 && SQ >= 10 && L == 3 &&
            IsConvOn("Transf_overF"))
            return true;
        return false;
    }

    void ReadPlayingStrength()
    {
        H = HalfPlayingTricks(true);
        V = IsSideVul();
        strain = LS;
        notPartners = Auction.Contract.By != PartnerLetter();
        r1 = HandRank(L, 1), r2 = HandRank(L, 2), r3 = HandRank(L, 3), r4 = HandRank(L, 4);
    }

    void ThreeLevel()
    {
        if (handled) return;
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
    }

    void FourLevel()
    {
        if (handled) return;
        if (N >= 7 && BidPossible(4, LS) && ((H == 7 && !V) || (H == 8 && !V && IsMajorSuit(L)))) {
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
    }

    void FiveOfMinor()
    {
        if (handled) return;
        if (N >= 7 && BidPossible(5, LS) && IsMinorSuit(L) && ((H == 8 && !V) || H >= 9)) {
            const i32 ol = LetterToSuit(OL);
            const bool holdsTheirs = OL != ' ' && OL != 't' && ol >= 1 && HandSuitLen(ol) >= 4 && HandRank(ol, 1) < kJack;
            if (!holdsTheirs && !OppTwoOverOne()) {
                handled = true;
                done = true;
                Auction.NewLevel = '5';
            }
        }
    }

    void FourWithManyPlayingTricks()
    {
        if (handled) return;
        if (N >= 7 &&
            ((LevelNum(Auction.Contract.Level) < 4 && Auction.Contract.Strain != 't') ||
             (Auction.Contract.Level == '4' && Auction.Contract.Strain < LS)) &&
            ((H >= 9 && IsMajorSuit(L)) || (H == 8 && V))) {
            handled = true;
            done = true;
            Auction.NewLevel = '4';
        }
    }

    void FiveHeartsOverFourSpades()
    {
        if (handled) return;
        if (N >= 7 && Auction.Contract.Level == '4' && LS == 'h' && OL == 's' && SpadeLen >= 4 && H >= 7 &&
            !IsPassedHand() && !PartnerIsPassedHand()) {
            handled = true;
            done = true;
            Auction.NewLevel = '5';
        }
    }

    // Good spades with a void at the Advanced level: a weak two of six, else three.
    void SpadesWithVoid()
    {
        if (handled) return;
        if (Prefs.Advanced && N >= 6 && L == 1 && !V && r4 >= kNine && r1 >= kKing && SideRound() == 0 &&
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
    }

    // Three of a seven-card suit headed by the queen with the ten third, over
    // a one-level contract, by the vulnerability of the two sides.
    void ThreeOfQueenTenSuit()
    {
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
    }

    // ---- Checks on a built call ----

    void WithdrawForOtherMajor()
    {
        if (!done) return;
        const bool otherMajor4 = (L != 2 && HeartLen >= 4) || (L != 1 && SpadeLen >= 4);
        const bool oppOtherSuit = oppBidSuit && OF != LetterToSuit(strain);
        if (otherMajor4 && SideRound() == 0 && !oppOtherSuit &&
            !(HasVoid() && (TwoOrMoreVoids() || HasSingleton()) && QuickTricks < 2))
            done = false;
    }

    void WithdrawThreeLevelOverOneNT()
    {
        if (done && Auction.NewLevel == '3' && IsConvOn("BrozelF") && oppFirst.Level == '1' && oppFirst.Strain == 't')
            done = false;
        if (done && Auction.NewLevel == '3' && oppFirst.Level == '1' && N < 7 && HCP > 10) done = false;
    }

    // The marks of the call: a jump overcall in hearts over 1S, a preempt
    // two or more levels above the contract, a weak jump overcall.
    void MarkBuiltCall()
    {
        if (!done) return;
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

    // ---- Preempts over no enemy bid, tried when no call was built ----

    void ThreeOfSevenCardMinor()
    {
        if (done) return;
        if (N == 7 && IsMinorSuit(L) && HCP >= 6 && HCP <= 10 && oppNotBid && (r2 >= kQueen || r3 >= kTen)) {
            Auction.NewLevel = '3';
            RecordPreempt(preempted);
            done = true;
        }
    }

    void ThreeOrFourOfLongMajor()
    {
        if (done) return;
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
            }
        }
    }

    void FourOfMajorVoidInEnemyMinor()
    {
        if (done) return;
        if (Prefs.Advanced && IsConvOn("T15_17") && H >= 6 && N >= 7 && IsMajorSuit(L) && HCP >= 6 && HCP <= 15 &&
            IsMinorSuit(OF) && r1 >= kKing && r4 >= kEight && !IsOppVul() && HandSuitLen(OF) == 0) {
            Auction.NewLevel = '4';
            RecordPreempt(preempted);
            done = true;
        }
    }
};

} // namespace

void PreemptiveBid(bool skipChecks, WideChar& strain, bool& done, bool& preempted)
{
    PreemptBuilder b(strain, done, preempted);
    b.ReadHandAndAuction();
    if (!skipChecks && b.KeptOut()) return;
    if (b.L == 0 || Auction.Contract.Strain == b.LS) return;
    b.ReadPlayingStrength();

    b.ThreeLevel();
    b.FourLevel();
    b.FiveOfMinor();
    b.FourWithManyPlayingTricks();
    b.FiveHeartsOverFourSpades();
    b.SpadesWithVoid();
    b.ThreeOfQueenTenSuit();

    b.WithdrawForOtherMajor();
    b.WithdrawThreeLevelOverOneNT();
    b.MarkBuiltCall();
    if (done) return;

    b.ThreeOfSevenCardMinor();
    b.ThreeOrFourOfLongMajor();
    b.FourOfMajorVoidInEnemyMinor();
}

} // namespace kestrix
