// The rebid after a response that is not two-over-one with 19 points or
// more: the choice of a call, its refinements, and the notrump, long-suit,
// jump-shift and competitive calls that may replace it.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/common/strain_length.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool PartnersSuitGood(const RebidValues& v)
{
    return v.LastSuitLen >= 5 || (v.LastSuitLen == 4 && RankAt(v.LastSuitNum, 1) >= kJack);
}

// ---- Stage A: the choice of a call.
void ChooseStrongCall(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OwnLast.Strain == v.OppFirst.Strain && SideOvercaller() == BidLetter && v.LongLen >= 6 &&
        ContractStrain() < v.LongLetter) {
        r.Strain = v.LongLetter;
        RaiseWithLevelByStrain(r.Decided, r.Strain);
        return;
    }
    const i32 aces = CountAces();
    const WideChar cue = AceControlCueBid();
    if (v.AgreedStrain == v.OwnLast.Strain && SideOvercaller() == BidLetter && AdjPts >= 22 && HasSingleton() &&
        !HasSingletonKQJ() && (HasFirmStopper(true) || SuitOfLength(1) == v.OppFirst.Strain) && aces >= 2 && cue != '0') {
        r.BidNoLevel(AceControlCueBid());
        MarkSideCueBid();
        return;
    }
    if (v.AgreedStrain != 'b' && (v.OwnLast.Strain == v.OppFirst.Strain || v.OwnLast.Strain == v.OppLastStrain) &&
        OppOvercaller() != ' ' && !IsGameReached() && PartnerHoldsContract()) {
        const bool aceOk = aces >= 2 || (aces == 1 && v.AgreedStrain > 'c' && HasTrumpKing());
        if (AdjPts >= 19 && aceOk && HasSingleton() && RankAt(OppFirstBidSuit(), 2) == kKing && !AceAskUnsuitable())
            StartAceAsk(r.Decided, r.Strain);
        else
            r.BidNoLevel(v.AgreedStrain);
        return;
    }
    if (v.AgreedStrain == 'b' && v.LastSuitLen >= 4 && v.OwnLast.Strain >= 'h' && ContractLevelChar() == '1') {
        r.BidNoLevel(v.OwnLast.Strain);
        SetSideAgreedSuit(v.OwnLast.Strain);
        const bool overTheirs = AdjPts >= 19 && v.OwnLast.Strain != v.OppLastStrain && OppOvercaller() != ' ' &&
                                HasFirmStopper(true);
        const bool quietGame = HCP >= 19 && v.OppFirst.By == ' ' && v.LongSuit == 0 &&
                               (!IsConvOn("SplinterF") || NoShortSuit());
        if (overTheirs || quietGame) {
            Auction.NewLevel = '4';
        } else {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        return;
    }
    if (v.AgreedStrain == 'b') LongestUnbidSuitBid(r.Decided, r.Strain);
}

// ---- Stage B: refinements of the choice. True when one fired.
bool RefineStrongCall(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain <= 'd' && IsMajorStrain(v.OwnLast.Strain) && PartnersSuitGood(v) && v.OwnLast.Strain == v.OppFirst.Strain) {
        RaiseWithLevelByStrain(r.Decided, r.Strain);
        return true;
    }
    if (v.OwnLast.Level < '4' && StrainLength(r.Strain, 0) < v.LastSuitLen && PartnersSuitGood(v) &&
        v.OwnLast.Strain == v.OppFirst.Strain) {
        RaiseWithLevelByStrain(r.Decided, r.Strain);
        return true;
    }
    const i32 inChoice = StrainLength(r.Strain, 0);
    if (v.AgreedStrain == 'b' && ContractLevelChar() == '1' && inChoice < 2 && inChoice < v.LastSuitLen && PartnersSuitGood(v)) {
        r.Bid(v.OwnLast.Strain, '3');
        SetSideAgreedSuit(v.OwnLast.Strain);
        MarkSideJumpBid();
        return true;
    }
    return false;
}

// Partner's last call is not a cue bid of the opponents' suit.
bool NotTheirCueBid(const RebidValues& v)
{
    if (v.OwnLast.Strain != v.OppLastStrain) return true;
    if (v.OppFirst.Strain == v.OwnLast.Strain && v.OwnLast.Level > v.OppFirst.Level) return false;
    if (v.OppSecond.Strain == v.OwnLast.Strain && v.OwnLast.Level > v.OppSecond.Level) return false;
    return true;
}

bool NotrumpAndLongSuitCalls(RebidState& r)
{
    const RebidValues& v = r.V;
    auto nt = [&r](WideChar level) {
        r.Strain = 't';
        Auction.NewLevel = level;
        return true;
    };
    if (v.LongLen <= 6 && ContractLevelChar() <= '3' && TotalPts < 22 && r.Strain <= 'd' && IsOneNotrump(v.OwnLast) &&
        r.SuitsToStop == 3 && r.StoppersHeld == 4 && NoShortSuit())
        return nt('3');
    if (v.LongLen <= 6 && ContractLevelChar() == '1' && IsMinorSuit(v.LongSuit) && TotalPts < 22 && HCP >= 17 &&
        v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' && r.SuitsToStop == 2 &&
        (r.StoppersHeld == 2 || CountAces() >= 3) && NoShortSuit()) {
        nt('2');
        MarkJumpShift('t');
        SetSideCallFlag();
        SetSideFlag(true);
        return true;
    }
    const i32 ls = v.LongSuit;
    const bool goodMinor = RankAt(ls, 3) == kQueen || (RankAt(ls, 2) == kKing && RankAt(ls, 3) == kJack);
    const bool minorSix = v.LongLen >= 6 && ContractLevelChar() <= '3' && IsMinorSuit(ls) && v.LastSuitLen < 3 && r.Strain <= 'd' &&
                          v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' && r.SuitsToStop == 2 && goodMinor &&
                          NoShortSuit();
    if (minorSix && r.StoppersHeld < 2) {
        r.Strain = v.LongLetter;
        Auction.NewLevel = '3';
        return true;
    }
    if (minorSix && r.StoppersHeld >= 1) return nt('3');
    if (v.LongLen <= 6 && ContractLevelChar() <= '3' && HCP >= 19 && v.OwnFirst.Strain <= 'd' && IsOneNotrump(v.OwnLast) &&
        r.Strain == v.OwnFirst.Strain && v.OppLastStrain == ' ' && CountStoppedSuits(true) >= 2 && !HasVoid())
        return nt('3');
    if (v.LongLen <= 6 && ContractLevelChar() == '1' && HCP >= 19 && v.OwnFirst.Strain <= 'd' && IsOneNotrump(v.OwnLast) &&
        v.OppLastStrain == ' ' && CountStoppedSuits(true) >= 3 && !HasVoid()) {
        nt('3');
        MarkSideJumpBid();
        return true;
    }
    if (v.LongLen >= 6 && v.OppFirst.By == ' ' && HCP < 19 && r.Strain < v.LongLetter && v.OwnLast.Level == '1' &&
        v.OwnLast.Strain != 't' && v.LastSuitLen < 3 && LongScore(v) >= 9 && HCP >= 16 &&
        !(v.OwnFirst.Strain == 'd' && r.Strain == 'c' && RankAt(kClubs, 2) >= kQueen)) {
        r.Strain = v.LongLetter;
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return true;
    }
    if (Prefs.Advanced && IsOneNotrump(v.OwnLast) && (v.LongLen == 6 || v.LongLen == 7) && RankAt(ls, 3) == kQueen &&
        FirstUnshownSuitStopped() && !HasVoid()) {
        nt('3');
        MarkSideJumpBid();
        return true;
    }
    if (v.LongLen >= 6 && IsOneNotrump(v.OwnLast) && StrainLength(r.Strain, 0) < 4) {
        r.Strain = v.OwnFirst.Strain;
        const i32 stopped = CountStoppedSuits(true);
        const bool quiet = v.OppLastStrain == ' ';
        const bool firstSingleHigh = RankIn(SuitOfLength(1), 1) >= kKing;
        if ((RankAt(ls, 4) >= kTen || (AdjPts >= 20 && LongScore(v) >= 10 && !IsConvOn("Forcing1NTF"))) &&
            IsMajorStrain(v.OwnFirst.Strain)) {
            Auction.NewLevel = '4';
        } else if (v.LongLen < 8 && v.OwnFirst.Strain < 'h' && ContractLevelChar() <= '3' && HCP >= 18 && !HasVoid() &&
                   (stopped == 4 || (quiet && stopped >= 3) ||
                    (quiet && stopped >= 2 && firstSingleHigh && IsSideVul() && !IsOppVul()) ||
                    (!quiet && stopped >= 3 && !HasSingleton() && HasFirmStopper(true)))) {
            nt('3');
        } else {
            Auction.NewLevel = ContractLevelPlus(ContractStrain() >= v.OwnFirst.Strain ? 2 : 1);
            MarkSideJumpBid();
        }
        return true;
    }
    if (HCP >= 19 && HCP <= 25 && NoShortSuit() && v.LongLen < 7 && IsMinorSuit(ls) && v.OwnLast.Level == '1' &&
        v.OppLastStrain == ' ' && Auction.Contract.By == v.OwnLast.By && CountStoppedSuits(false) >= 3) {
        r.Strain = 't';
        if (HasStopper(v.LastSuitNum)) {
            Auction.NewLevel = '2';
            MarkJumpShift('t');
        } else {
            Auction.NewLevel = '3';
        }
        return true;
    }
    return false;
}

bool ShapeAndJumpShiftCalls(RebidState& r)
{
    const RebidValues& v = r.V;
    if (OppOvercaller() != ' ' && v.OppFirst.Strain != 't' && HCP >= 19 && IsOneNotrump(v.OwnLast) && IsFiveFourFourVoid()) {
        r.Strain = v.OppFirst.Strain;
        SetSideCallFlag();
        SetSideFlag(true);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return true;
    }
    if (HCP >= 19 && HCP <= 21 && PartnerIsPassedHand() && r.Strain != v.OwnFirst.Strain && !IsNot4441() &&
        SuitOfLength(1) == v.OwnLast.Strain && CountStoppedSuits(true) == 4) {
        r.Strain = 't';
        Auction.NewLevel = '3';
        return true;
    }
    if (HCP >= 19 && ContractLevelChar() == '1' && r.Strain < 'h' && r.Strain != v.OwnFirst.Strain && !HasVoid() && v.LongLen < 6 &&
        v.LastSuitLen < 3 && HasSingleton() && !TwoOrMoreSingletons() && SuitOfLength(1) == v.OwnLast.Strain &&
        CountStoppedSuits(false) >= 3) {
        r.Strain = 't';
        Auction.NewLevel = '3';
        MarkJumpShift('t');
        return true;
    }
    if (HCP >= 19 && Auction.NewLevel < '4' && r.Strain != v.OwnFirst.Strain &&
        !(SideJumpBid() && r.Strain == v.OwnLast.Strain && v.OwnFirst.Strain != v.OwnLast.Strain)) {
        MakeJumpShiftCall(r.Decided, r.CallFlagWanted, r.Strain);
        return true;
    }
    return false;
}

bool CompetitiveStrongCalls(RebidState& r)
{
    const RebidValues& v = r.V;
    if (OppOpenedWeakTwo() && v.OppFirst.Strain != 'c' && OppAgreedSuit() != 'b' &&
        (HCP < 19 || (HCP <= 20 && v.OwnFirst.Strain <= 'd')) && v.OwnLast.By == 'D') {
        if (!ContractDoubled() && !PartnerHoldsContract() && HCP >= 15) {
            MarkPenaltyDbl();
            MakeDoubleCall();
            if (CallFlags[0]) FinishCall();
            r.CallMadeF = true;
            r.Ended = true;
        } else {
            r.PassAtOnce();
        }
        return true;
    }
    if (v.SideMark) return false;
    const bool theyBid = v.OppLastStrain != ' ';
    if (theyBid && r.Strain != v.OwnLast.Strain && r.Strain != v.OppLastStrain && !StopsOppSuit(true) &&
        v.OwnLast.By == 'D' && ContractDoubled() && PartnerPenaltyDoubled()) {
        r.PassAtOnce();
        return true;
    }
    if (theyBid && v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && v.LongLetter > v.OppLastStrain && IsOneNotrump(v.OwnLast) &&
        HCP >= 16 && HCP <= 18) {
        r.Strain = v.LongLetter;
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return true;
    }
    if (v.OppSecond.By == ' ' && OppOvercaller() != ' ' && r.Strain < 'h' && IsOneNotrump(v.OwnLast) &&
        IsMinorSuit(v.LongSuit) && v.LongLen < 7 && HCP >= 18) {
        r.Strain = 't';
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return true;
    }
    if (theyBid && ContractLevelChar() == '3' && r.Strain != v.OwnLast.Strain && NotTheirCueBid(v) && v.LongLen >= 7 &&
        LongScore(v) >= 10 && HCP < 17 && ContractStrain() > v.LongLetter) {
        r.Strain = v.LongLetter;
        return true;
    }
    const WideChar theirs = OppAgreedSuit();
    if (ContractLevelChar() == '3' && theirs != 'b' && v.LongLen >= 7 && LongScore(v) >= 10 && r.Strain != v.OwnLast.Strain &&
        NotTheirCueBid(v) && r.Strain != v.OppLastStrain && !HoldsCard(LetterToSuit(theirs), 3)) {
        r.Strain = v.LongLetter;
        if (IsMinorSuit(v.LongSuit) && AdjPts >= 22 && LongScore(v) >= 11) Auction.NewLevel = '5';
        return true;
    }
    return false;
}

} // namespace

void StrongHandCall(RebidState& r)
{
    if (r.Decided || TotalPts < 19 || OppMadeTakeoutDbl()) return;
    ChooseStrongCall(r);
    if (r.Decided && RefineStrongCall(r)) return;
    if (!r.Decided) return;
    if (r.Strain == 'b') {
        r.Decided = false;
        return;
    }
    if (NotrumpAndLongSuitCalls(r) || ShapeAndJumpShiftCalls(r) || CompetitiveStrongCalls(r)) return;
    StrongHandLaterRefinements(r);
}

} // namespace kestrix
