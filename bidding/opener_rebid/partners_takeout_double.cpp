// The third call when the side has doubled for take-out and this seat is
// not the recorded doubler: the doubler's partner, the partner of a
// negative doubler, or the negative doubler speaking again. A slam over a
// pre-empt, the continuation check (which always ends in a call), the
// strong-two hand-over, the negative doubler's rebid at the two level, the
// answers to partner's double of a pre-empt, the three-level and game-level
// decisions with their hand-overs to the competitive rule sets, and the
// follow-up for a side that has both doubled and cue-bid.
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/opener_rebid/third_call_after_takeout_answer.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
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
#include "bidding/common/response_marks.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// A strain letter of a real call: a suit, notrump, or the 'p' some records hold.
bool IsCalledStrain(WideChar s)
{
    return s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't' || s == 'p';
}
bool PartnerSpokeLast(const RebidValues& v) { return v.OwnLast.By == PartnerLetter(); }
bool NoModernAnswer() { return ModernTkOutResponder == ' '; }
// At most one card in the suit (no second card).
bool AtMostOne(i32 suit) { return !HoldsCard(suit, 2); }

TCallRec OwnSecondBid()
{
    TCallRec second;
    SideSecondBid(second);
    return second;
}

// ---- How a rule ends.
// The side's third bid is kept after a call made here when partner's last
// call was a bid and the side's first call was a double.
void ThirdBidStore(const ThirdCallState& s)
{
    if (NegDoubler == ' ' && s.V.OwnLast.Strain != 'b' && s.V.OwnFirst.Level == ' ') StoreSideThirdBid();
}
void MakeNow(ThirdCallState& s, WideChar strain, WideChar level = 0)
{
    if (level != 0) Auction.NewLevel = level;
    s.CallStrain = strain;
    s.Decided = true;
    MakeBid(s.CallStrain);
    ThirdBidStore(s);
    s.Ended = true;
}
void DoubleNow(ThirdCallState& s)
{
    MarkPenaltyDbl();
    DoubleCall(s);
}
void TakeoutDoubleNow(ThirdCallState& s)
{
    SideDblF = true;
    RecordSideTakeoutDbl();
    DoubleCall(s);
}
// A rule set of the competitive rounds makes the call; the decider stops.
void HandOver(ThirdCallState& s, void (*ruleSet)(), bool store)
{
    ruleSet();
    if (store) ThirdBidStore(s);
    s.Ended = true;
}
void AnswerThenStore(ThirdCallState& s)
{
    AnswerPartnerTkOutDbl();
    StoreSideThirdBid();
    s.Ended = true;
}

// ---- The section's gate.
bool SectionOpen(const ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Doubler == BidLetter || !SideMadeTakeoutDbl() || s.Decided || SideCueBid()) return false;
    if (v.SecondBidder == v.OwnFirst.By && v.OwnLast.Strain == v.OppFirst.Strain && SideCallFlag()) return false;
    return !PartnerPenaltyDoubled();
}

// A slam in partner's suit over their pre-empt and its raise.
bool SlamOverPreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() > '5' || v.LastSuitLen < 4 || AdjPts < 22) return false;
    if (v.OppFirst.Level != '3' || v.OppSecond.Level != '4' || v.OppFirst.Strain != v.OppSecond.Strain) return false;
    if (PreemptBidder == ' ' || !PartnerIsPassedHand()) return false;
    if (IsNot4441() && !IsFiveFourFourVoid()) return false;
    if (CountAces() < 3 || !AtMostOne(OppFirstBidSuit())) return false;
    BidAt(s, v.OwnLast.Strain, '6');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

// ---- The continuation check: it always ends in a call.
bool PartnerJumpShiftAnswer(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerJumpShifted()) return false;
    const WideChar last = v.OwnLast.Strain;
    if (!((v.LosersX2 <= 22 && last >= 'h') || (v.LosersX2 <= 21 && last < 'h'))) return false;
    if (last == 't' && ContractLevelChar() >= '3') {
        PassNow(s);
        return true;
    }
    if (AdjPts <= 5 && v.LastSuitLen < 3) {
        PassNow(s);
        return true;
    }
    const bool shortAndWeak = v.LastSuitLen < 2 && ((AdjPts < 8 && last <= 'd') || (AdjPts < 5 && last > 'd'));
    if (shortAndWeak && !PartnerHoldsContract()) {
        PassNow(s);
        return true;
    }
    if (shortAndWeak && PartnerHoldsContract() && UnbidFiveCardSuit() != 'b') {
        BidNoLevel(s, UnbidFiveCardSuit());
        return true;
    }
    BidAt(s, last, IsMajorStrain(last) ? '4' : last == 't' ? '1' : '5');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool SupportInLastSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.By == 'D' || v.OwnFirst.By != BidLetter) return false;
    const bool support = v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(v.LastSuitNum, 1) >= kJack) ||
                         (v.LastSuitLen == 3 && IsMajorStrain(v.OwnLast.Strain) && !IsConvOn("ACOLF"));
    if (!support) return false;
    WideChar level = 0;
    if (QuickTricks >= 4 || (v.OwnLast.Level == '3' && v.LastSuitLen >= 4) ||
        (v.OwnLast.Level == '2' && AdjPts >= 9 && v.OwnLast.Strain >= 'h' && v.LastSuitLen >= 3))
        level = '4';
    else if (QuickTricks >= 2 || (v.OwnLast.Strain >= 'h' && AdjPts >= 6))
        level = '1';
    if (level == 0) {
        PassNow(s);
        return true;
    }
    BidAt(s, v.OwnLast.Strain, level);
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool SlamWithLongSolidSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!OppsFirstBidThreePlus() || v.OwnLast.By != 'D') return false;
    if (v.OppFirst.Strain == v.OppLastStrain || v.OppFirst.Strain < 'h') return false;
    // Two suits tied for longest give no suit to test: the rule fails.
    if (AdjPts < 22 || v.LongLen < 8 || RankAt(v.LongSuit, 2) != kKing || CountAces() < 2) return false;
    if (SuitOfLength(0) != v.OppLastStrain && SuitOfLength(1) != v.OppLastStrain) return false;
    if (!(TwoOrMoreVoids() || TwoOrMoreSingletons() || (HasVoid() && HasSingleton()))) return false;
    BidAt(s, v.LongLetter, '6');
    return true;
}

bool LongSuitOverPartnersLowContract(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen >= 2 || ContractLevelChar() > '2' || !PartnerHoldsContract() || !IsCalledStrain(v.OwnLast.Strain)) return false;
    if (HCP < 6 || v.LongLen < 5 || v.LongLetter == v.OppLastStrain) return false;
    BidAt(s, v.LongLetter, '1');
    return true;
}

bool StrongLongSuitAfterOwnCue(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LosersX2 > 6 || v.LongLen < 5 || RankAt(v.LongSuit, 2) < kTen) return false;
    const TCallRec second = OwnSecondBid();
    if (v.SecondBidder != v.OwnFirst.By) return false;
    if (second.Strain != v.OppLastStrain && second.Strain != v.OppFirst.Strain) return false;
    const bool slam = v.LosersX2 < 3 && v.LongLen >= 6 && RankAt(v.LongSuit, 3) == kQueen;
    BidAt(s, v.LongLetter, slam ? '6' : '1');
    return true;
}

bool PartnerCueBidTheirSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsCalledStrain(v.OwnLast.Strain)) return false;
    if (v.OwnLast.Strain != v.OppLastStrain && v.OwnLast.Strain != v.OppFirst.Strain) return false;
    AnswerPartnerTkOutDbl();
    s.Ended = true;
    return true;
}

bool RaisePartnersTwoLevelMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 9 || ContractLevelChar() != '2' || !PartnerHoldsContract() || v.LastSuitLen < 3) return false;
    if (!IsMajorStrain(v.OwnLast.Strain) || v.OwnLast.Strain == v.OppLastStrain || !StopsOppSuit(true)) return false;
    BidAt(s, v.OwnLast.Strain, '1');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool RaiseIntervenersMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 10 || ContractLevelChar() != '2' || ContractByLetter() == 'Z' || ContractByLetter() != v.OwnFirst.By || v.LastSuitLen < 3) return false;
    if (Intervener != PartnerLetter() || !IsMajorStrain(v.OwnLast.Strain) || v.OwnLast.Strain == v.OppLastStrain)
        return false;
    if (v.OppFirst.By != v.OppSecond.By) return false;
    BidAt(s, v.OwnLast.Strain, '1');
    SetSideAgreedSuit(s.CallStrain);
    return true;
}

bool DoubleTheirRaiseOfAPreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppFirst.Level < '3' || !OppsFirstBidThreePlus() || v.SecondBidder != 'D' || v.OwnFirst.By != BidLetter)
        return false;
    if (ContractStrain() != DoubledContract.Strain || ContractLevelChar() != DoubledContract.Level + 1) return false;
    if (!HasPenaltyDoubled() || ContractLevelChar() <= v.OppFirst.Level || HCP < 20) return false;
    DoubleNow(s);
    return true;
}

bool DoubleTheirGame(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppFirst.Level != '1' || v.SecondBidder != BidLetter || v.OwnFirst.By != BidLetter) return false;
    if (ContractStrain() != DoubledContract.Strain || ContractLevelChar() < '4' || HCP < 20 || !StopsOppSuit(true)) return false;
    DoubleNow(s);
    return true;
}

void ContinuationCheck(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppFirst.Level >= '3' && v.OwnLast.Level >= '5') {
        PassNow(s);
        return;
    }
    if (PartnerJumpShiftAnswer(s) || SupportInLastSuit(s) || SlamWithLongSolidSuit(s) ||
        LongSuitOverPartnersLowContract(s) || StrongLongSuitAfterOwnCue(s) || PartnerCueBidTheirSuit(s) ||
        RaisePartnersTwoLevelMajor(s) || RaiseIntervenersMajor(s) || DoubleTheirRaiseOfAPreempt(s) ||
        DoubleTheirGame(s))
        return;
    PassNow(s);
}

// ---- The strong two: its own rules after the interference.
bool StrongTwoOpened(const RebidValues& v)
{
    return (SideOpenedWeakTwo() && v.OwnFirst.Strain == 'c') ||
           (IsConvOn("BenjF") && v.OwnFirst.Level == '2' && v.OwnFirst.Strain == 'd');
}

bool StrongTwoHandOver(ThirdCallState& s)
{
    if (!StrongTwoOpened(s.V) || s.V.OppFirst.Level < '3') return false;
    const i32 before = RecordedCallCount();
    RebidAfterStrongTwo(s.Decided, s.CallStrain);
    // A double the strong-two rules made themselves is not followed by a bid.
    if (RecordedCallCount() > before) s.Ended = true;
    if (PassChosenF) s.Decided = true;
    return true;
}

// ---- The negative doubler at the two level.
bool OwnLongSuitAfterNegDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LongSuit == 0 || v.LongLetter == v.OppSecond.Strain) return false;
    if (!(v.LongLen > 5 || !StopsOppSuit(true))) return false;
    if (!(v.LongLen >= 6 || IsMajorSuit(v.LongSuit) || v.OppLastStrain < 'h' || LenIn(OtherMajor()) < 4)) return false;
    if (!(v.LongLen >= 6 || HCP >= 10 || v.OppSecond.Strain != v.OppFirst.Strain || HasFirmStopper(true))) return false;
    BidNoLevel(s, v.LongLetter);
    return true;
}

bool BackToPartnersSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const i32 first = SideFirstBidSuit();
    if (first <= 0 || LengthOf(first) < 4) return false;
    s.CallStrain = v.OwnFirst.Strain;
    if (!PartnerHoldsContract() && ContractByLetter() != 'D' && ContractByLetter() != 'Z' && ContractStrain() < s.CallStrain && AdjPts >= 13) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    SetSideAgreedSuit(s.CallStrain);
    s.Decided = true;
    return true;
}

bool BothMinors(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (HCP < 10 || v.OwnFirst.Strain < 'h' || v.OppLastStrain < 'h' || v.OwnFirst.Strain == v.OppLastStrain)
        return false;
    if (ClubLen < 4 || DiamondLen < 4 || (ContractLevelChar() >= '4' && HCP < 16)) return false;
    BidNoLevel(s, DiamondLen > ClubLen ? 'd' : 'c');
    return true;
}

bool TakeoutDoubleOfTheirMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (OppAgreedSuit() < 'h') return false;
    if (!((v.OppLastStrain == 'h' && SpadeLen >= 4) || (v.OppLastStrain == 's' && HeartLen >= 4))) return false;
    const i32 theirs = OppFirstBidSuit();
    if (HoldsCard(theirs, 3) || RankAt(theirs, 1) >= kJack || HCP < 7) return false;
    CallFlags[1] = true;
    TakeoutDoubleNow(s);
    return true;
}

bool NewSuitAfterNegDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Strain != 'b' || BidderHoldsContract()) return false;
    const WideChar top = v.TopLongLetter;
    const WideChar unbid = UnbidBiddableSuit();
    const bool topFits = top != '0' && top != v.OppFirst.Strain && top != v.OppSecond.Strain;
    if (!((topFits && ContractStrain() < top) || (unbid != 'b' && unbid > ContractStrain()))) return false;
    BidAt(s, topFits ? top : unbid, '1');
    return true;
}

void NegativeDoubleAtTwo(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppSecond.Strain == v.OwnFirst.Strain) {
        PassNow(s);
        return;
    }
    if (OwnLongSuitAfterNegDouble(s) || BackToPartnersSuit(s)) return;
    if (TkOutDblMade || (IsPassedHand() && LhoIsPassedHand() && TotalPts < 16)) {
        PassNow(s);
        return;
    }
    if (BothMinors(s) || TakeoutDoubleOfTheirMajor(s)) return;
    NewSuitAfterNegDouble(s);
}

// ---- Partner's double of a pre-empt or weak two answered by a cue bid.
bool OverTheirPreempt(const RebidValues& v)
{
    const WideChar lvl = v.OppFirst.Level;
    const WideChar last = v.OwnLast.Strain;
    const bool opening = (lvl == '4' && last == 'h') || (lvl == '3' && last >= 'h') ||
                         (lvl == '2' && OppOpenedWeakTwo() && v.OppFirst.Strain != 'c' &&
                          !(v.OppFirst.Strain == 'd' && IsConvOn("BenjF")));
    return opening && last == v.OppFirst.Strain && NegDoubler == ' ';
}

WideChar PreemptAnswerStrain(const RebidValues& v)
{
    const WideChar theirs = v.OppFirst.Strain;
    if (v.LongLen >= 7 || (v.LongLen == 6 && v.LastSuitLen < 2 && LongScore(v) >= 10)) return v.LongLetter;
    if (v.OppFirst.Level == '2' && IsMinorSuit(v.LongSuit) && v.LongLen < 7 && OppOpenedWeakTwo() &&
        !OppsFirstBidStrongTwo() && ((SpadeLen >= 4 && theirs == 'h') || (HeartLen >= 4 && theirs == 's'))) {
        const WideChar major = theirs == 'h' ? 's' : 'h';
        SetSideAgreedSuit(major);
        return major;
    }
    if (v.OppFirst.Level == '2' && theirs == 'd' && OppOpenedWeakTwo() && (SpadeLen >= 4 || HeartLen >= 4) &&
        !IsConvOn("BenjF"))
        return HeartLen >= 4 ? 'h' : 's';
    if (theirs >= 'h' && (v.LongSuit == 0 || IsMajorSuit(v.LongSuit)) && OppOpenedWeakTwo() &&
        !OppsFirstBidStrongTwo() &&
        (SpadeLen >= 5 || (SpadeLen >= 4 && v.LongSuit == 0 && theirs == 'h') || HeartLen >= 5 ||
         (HeartLen >= 4 && v.LongSuit == 0 && theirs == 's'))) {
        const WideChar major = (SpadeLen >= 4 && theirs == 'h') ? 's' : 'h';
        SetSideAgreedSuit(major);
        return major;
    }
    return ClubLen >= DiamondLen ? 'c' : 'd';
}

bool AnswerCueOverPreempt(ThirdCallState& s)
{
    if (!OverTheirPreempt(s.V)) return false;
    const WideChar strain = PreemptAnswerStrain(s.V);
    BidAt(s, strain, '1');
    return true;
}

bool QuickTricksOverTheirGameRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if ((ContractLevelChar() != '4' && ContractLevelChar() != '5') || !PartnerHoldsContract() || v.OwnLast.Strain == v.OppFirst.Strain) return false;
    if (!OppsFirstBidThreePlus() || v.OwnFirst.By != BidLetter || OppAgreedSuit() == 'b') return false;
    if (QuickTricks < 3 || v.LastSuitLen >= 2) return false;
    WideChar strain = s.CallStrain;
    if (v.LongSuit > 0) {
        strain = v.LongLetter;
    } else if (v.TopLongLetter != '0') {
        const WideChar newSuit = NewBiddableSuit();
        strain = (v.TopLongLetter != v.OppFirst.Strain && newSuit > v.TopLongLetter) ? v.TopLongLetter : newSuit;
    }
    // With no suit to name the rule gives no call: a bid needs a strain.
    if (!IsCalledStrain(strain) || strain == 'p') return false;
    BidAt(s, strain, '1');
    return true;
}

bool FiveMajorAfterPartnersNegDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Strain != 'b' || NegDoubler != PartnerLetter()) return false;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && v.OppSecond.Strain < 's'))) return false;
    const bool hearts = HeartLen >= 5 && v.OwnFirst.Strain != 'h' && v.OppFirst.Strain != 'h';
    const bool spades = SpadeLen >= 5 && v.OwnFirst.Strain != 's' && v.OppFirst.Strain != 's';
    if (!hearts && !spades) return false;
    BidAt(s, hearts ? 'h' : 's', '1');
    return true;
}

// After their notrump opening and partner's transfer.
bool AfterTransferOverTheirNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerSpokeLast(v) || v.OppFirst.Strain != 't' || !TransferDoneF) return false;
    if (AdjPts >= 17 && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain)) &&
        v.LastSuitLen >= 4 && RankAt(v.LastSuitNum, 3) == kQueen) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        MakeNow(s, v.OwnLast.Strain);
        return true;
    }
    if (AdjPts < 22) {
        PassNow(s);
        return true;
    }
    return false;
}

bool OvercallerOverWeakTwoWithNineteen(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerHoldsContract() || ContractLevelChar() > '4' || SideOvercaller() != BidLetter || !OppOpenedWeakTwo()) return false;
    if (v.OppFirst.Strain <= 'd' || v.OwnLast.Strain >= 'h' || HCP < 19 || HCP > 20) return false;
    WideChar strain = v.OppFirst.Strain == 's' ? 'h' : 's';
    if (v.LastSuitLen >= 4) {
        strain = v.OwnLast.Strain;
        SetSideAgreedSuit(strain);
    }
    MakeNow(s, strain, '1');
    return true;
}

bool StrongHandBase(const RebidValues& v)
{
    return HCP >= 22 && PartnerSpokeLast(v) && NoModernAnswer() && IsConvOn("MichaelsCueBF");
}

bool ThreeNotrumpStrongBalanced(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!StrongHandBase(v) || v.OppSecond.Strain == ' ' || v.OppSecond.By == 'D') return false;
    if (!(ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < 't'))) return false;
    if (!IsBalanced() || s.StoppersHeld != 4 || s.SuitsToStop < 3) return false;
    const bool jump = ContractLevelChar() == '2';
    if (jump) MarkJumpShift('t');
    MakeNow(s, 't', '3');
    return true;
}

bool SplinterStrongHand(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!StrongHandBase(v) || v.OppFirst.Strain == 't' || v.LastSuitLen < 3 || ContractLevelChar() >= '3') return false;
    if (!IsConvOn("SplinterF") || !AtMostOne(OppFirstBidSuit()) || CountAces() != 3) return false;
    const WideChar shortSuit = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    // Without a void or a singleton there is no suit to splinter in.
    if (shortSuit == 'b') return false;
    SetSideAgreedSuit(v.OwnLast.Strain);
    s.CallStrain = shortSuit;
    MarkJumpShift(s.CallStrain);
    const WideChar level = ContractStrain() >= s.CallStrain ? '4' : '3';
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = s.CallStrain;
    if (Prefs.ASplintB) SplinterAlert = true;
    SetSideFlag(true);
    MakeNow(s, shortSuit, level);
    return true;
}

bool CueBidStrongHand(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!StrongHandBase(v) || v.OppFirst.Strain == 't' || ContractLevelChar() >= '3') return false;
    // Their first call named no suit: there is nothing to cue.
    if (!IsCalledStrain(v.OppFirst.Strain)) return false;
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    SetSideFlag(true);
    MakeNow(s, v.OppFirst.Strain);
    return true;
}

bool NewSuitOpposingPassedPartner(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerSpokeLast(v) || !NoModernAnswer() || v.OppSecond.By != ' ' || HCP < 13 || Doubler != ' ') return false;
    if (ContractLevelChar() >= '3' || v.OwnFirst.By != BidLetter || v.OwnLast.Strain <= v.OwnFirst.Strain) return false;
    const WideChar newSuit = NewBiddableSuit();
    if (!PartnerIsPassedHand() || OppOvercaller() == ' ' || newSuit == 'b' || newSuit <= v.OwnFirst.Strain) return false;
    MakeNow(s, newSuit);
    return true;
}

bool AnswerAfterTheirThreeLevelOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerSpokeLast(v) || !NoModernAnswer() || v.OppFirst.Level != '3') return false;
    MinimumHandThirdCall();
    ThirdBidStore(s);
    s.Ended = true;
    return true;
}

bool PassAfterTheirPenaltyDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerSpokeLast(v) || !NoModernAnswer() || HCP >= 19 || Doubler == ' ' || !OppPenaltyDoubled())
        return false;
    PassNow(s);
    return true;
}

bool CompetitiveCallAfterPartner(ThirdCallState& s)
{
    if (!PartnerSpokeLast(s.V) || !NoModernAnswer()) return false;
    HandOver(s, CompetitiveTkOutDblCall, true);
    return true;
}

bool ThirdLevelOverTheirRaise(const RebidValues& v)
{
    return !Prefs.Basic && PartnerIsPassedHand() && OppOvercaller() != ' ' && ContractLevelChar() == '3' && !BidderHoldsContract() &&
           !PartnerHoldsContract() && TotalPts > 18 && v.OwnLast.Strain == 'b';
}

bool MajorFourAfterPassedPartner(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!ThirdLevelOverTheirRaise(v)) return false;
    if (v.TopLongLetter == '0' && TwoSuiterLongSuit() == '0') return false;
    const WideChar major = NewSuitMajorFour();
    if (major == 'b') return false;
    Auction.NewLevel = '1';
    s.CallStrain = major;
    ContSuitCheckF = true;
    // The call is made here and the decided flag stays clear.
    MakeBid(s.CallStrain);
    ThirdBidStore(s);
    s.Ended = true;
    return true;
}

bool DoubleTheirMajorAfterPassedPartner(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!ThirdLevelOverTheirRaise(v) || OppAgreedSuit() == 'b') return false;
    if (!((v.OppLastStrain == 'h' && SpadeLen >= 4) || (v.OppLastStrain == 's' && HeartLen >= 4))) return false;
    MarkPenaltyDbl();
    DoubleCall(s);
    StoreSideFifthBid();
    return true;
}

bool OverDiamondWeakTwoPartnerInHearts(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!PartnerHoldsContract() || ContractLevelChar() > '3' || SideOvercaller() != PartnerLetter()) return false;
    if (!OppOpenedWeakTwo() || v.OppFirst.Strain != 'd' || OppAgreedSuit() != 'd' || v.OwnLast.Strain != 'h')
        return false;
    WideChar strain = 'b';
    if (HeartLen <= SpadeLen && SpadeLen >= 3)
        strain = 's';
    else if (HeartLen > SpadeLen && HeartLen >= 3)
        strain = 'h';
    if (strain == 'b') {
        PassNow(s);
        return true;
    }
    SetSideAgreedSuit(strain);
    MakeNow(s, strain, '1');
    return true;
}

bool LongSuitAfterOwnNegDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (NegDoubler != BidLetter || v.OwnLast.Strain != 'b' || v.LongLen < 6 || TotalPts < 9) return false;
    if (!(ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter)) || BidderHoldsContract()) return false;
    MakeNow(s, v.LongLetter, '1');
    return true;
}

WideChar MinorByPoints()
{
    CurSuit = kDiamonds;
    const i32 diamonds = CurSuitHCP();
    CurSuit = kClubs;
    const i32 clubs = CurSuitHCP();
    return diamonds < clubs ? 'd' : 'c';
}

bool PreferenceAfterPartnersDoubleOfTheirRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!Prefs.Advanced || !IsConvOn("TwoWeakBidF") || v.OwnFirst.By != BidLetter || ContractLevelChar() > '3') return false;
    if (OppAgreedSuit() == 'b' || v.OwnLast.By != 'D' || !CallFlags[1]) return false;
    if (LastDoubler != PartnerLetter() || NegDoubler == PartnerLetter()) return false;
    WideChar strain = 'b';
    if (v.OppFirst.Strain < 'h') {
        if (SpadeLen >= 3 && SpadeLen >= HeartLen)
            strain = 's';
        else if (HeartLen >= 3 && HeartLen > SpadeLen)
            strain = 'h';
    } else if (ClubLen >= 3 && ClubLen > DiamondLen) {
        strain = 'c';
    } else if (DiamondLen >= 3 && DiamondLen > ClubLen) {
        strain = 'd';
    } else if (ClubLen >= 3 && ClubLen == DiamondLen) {
        strain = MinorByPoints();
    }
    if (strain == 'b') {
        PassNow(s);
        return true;
    }
    SetSideAgreedSuit(strain);
    MakeNow(s, strain, '1');
    return true;
}

bool PassedHandAnswersAgain(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() >= '4' || v.OwnLast.By != 'D' || !IsPassedHand() || !NoModernAnswer()) return false;
    if (v.OwnFirst.By != PartnerLetter() || !IsCalledStrain(v.OwnFirst.Strain)) return false;
    if (ContractByLetter() != 'D' && HCP < 6) return false;
    AnswerThenStore(s);
    return true;
}

bool ModernAnswererAfterCue(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() >= '4' || v.OwnLast.By != v.OwnFirst.By || !IsPassedHand() || ModernTkOutResponder != BidLetter)
        return false;
    if (v.OwnFirst.By != PartnerLetter() || v.OwnFirst.Strain != ' ') return false;
    if (v.OwnLast.Strain == v.OppLastStrain || v.OwnLast.Strain == v.OppFirst.Strain) {
        AnswerThenStore(s);
        return true;
    }
    if ((ContractLevelChar() == '2' || (ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain)) && v.LastSuitLen >= 4) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        Auction.NewLevel = '1';
        s.CallStrain = v.OwnLast.Strain;
        s.Decided = true;
        MakeBid(s.CallStrain);
        StoreSideFourthBid();
        ThirdBidStore(s);
        s.Ended = true;
        return true;
    }
    PassAndCount();
    ThirdBidStore(s);
    s.Ended = true;
    return true;
}

bool DoubleTheirNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Strain != 'b' || NegDoubler != ' ' || ContractStrain() != 't' || HCP < 20 || !HasFirmStopper(true))
        return false;
    DoubleNow(s);
    return true;
}

bool ThreeNotrumpOverTheirUnusual(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (NegDoubler != BidLetter || HCP < 13 || v.OwnLast.Strain != 'b') return false;
    if (ContractLevelChar() != '1' || ContractStrain() != 't' || BidderHoldsContract() || !HasFirmStopper(true) || !IsBalanced())
        return false;
    if (!IsEnemyConvOn("int_OvercallF")) return false;
    Auction.NewLevel = '3';
    s.CallStrain = 't';
    s.Decided = true;
    MakeBid(s.CallStrain);
    StoreSideFourthBid();
    ThirdBidStore(s);
    s.Ended = true;
    return true;
}

bool AfterRedoubleOfPartnersDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnFirst.Strain != ' ' || v.OwnFirst.By != BidLetter || v.OwnLast.By != 'D' || ContractByLetter() != 'Z') return false;
    AnswerThenStore(s);
    return true;
}

bool DoubleTheirJumpAfterNegDouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '3' || NegDoubler != BidLetter || !OppJumpBid() || v.OwnLast.Strain != 'b' || HCP < 10) return false;
    if (LengthOf(SideFirstBidSuit()) != 4) return false;
    MarkPenaltyDbl();
    DoubleCall(s);
    StoreSideFourthBid();
    ThirdBidStore(s);
    return true;
}

bool StrongAfterOwnNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppSecond.By != v.OppFirst.By || v.OwnLast.Strain != 'b' || OwnSecondBid().Strain != 't') return false;
    if (IsPassedHand() || ContractLevelChar() > '3' || PartnerHoldsContract() || BidderHoldsContract() || HCP < 19) return false;
    HandOver(s, CompetitiveTkOutDblCall, true);
    return true;
}

bool MajorAfterTheirMinorRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppSecond.Strain != v.OppFirst.Strain || v.OppFirst.Strain >= 'h' || v.OwnLast.By != 'D') return false;
    if (IsPassedHand() || ContractLevelChar() > '3' || NegDoubler != ' ') return false;
    WideChar strain = 's';
    if (HeartLen >= 4 && HeartLen <= SpadeLen)
        strain = 'h';
    else if (v.OwnFirst.By == BidLetter && v.OwnFirst.Strain == ' ' && HeartLen >= 4 && HeartLen > SpadeLen)
        strain = 'h';
    MakeNow(s, strain);
    return true;
}

bool OvercallerAfterPartnersDoubleOfTheirMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (NegDoubler != ' ' || v.OwnLast.By != 'D' || IsGameReached()) return false;
    const WideChar by = DoubledContract.By;
    if (DoubledContract.Level > '2' || DoubledContract.Strain > 'd' || by == PartnerLetter() || by == BidLetter ||
        by == ' ')
        return false;
    if (SideOvercaller() != BidLetter || IsPassedHand() || PartnerIsPassedHand() || OppAgreedSuit() == 'b' ||
        AdjPts < 17)
        return false;
    s.CallStrain = PickRebidStrain();
    if (s.CallStrain == 'b') {
        PassNow(s);
        return true;
    }
    MakeBid(s.CallStrain);
    StoreSideSecondBid(v.OwnLast);
    SaveLastBid();
    StoreSideThirdBid();
    s.Ended = true;
    return true;
}

bool AnswerAfterTheirDoubledMinorGame(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '4' || ContractStrain() >= 'h' || ContractByLetter() != 'D' || v.OwnLast.By != 'D' || IsPassedHand()) return false;
    if (!NoModernAnswer() || v.OwnFirst.By != BidLetter || v.OwnFirst.Level != '1') return false;
    AnswerThenStore(s);
    return true;
}

bool PassedHandAfterRedouble(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsPassedHand() || !NoModernAnswer() || v.OwnFirst.By == BidLetter || v.OwnFirst.Level != '1') return false;
    if (ContractByLetter() != 'Z' || v.OwnLast.By != 'D' || NegDoubler != ' ') return false;
    AnswerThenStore(s);
    return true;
}

bool LongSuitOverTheirJumpRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (NegDoubler != BidLetter || OppAgreedSuit() == 'b' || !OppJumpBid() || v.OwnLast.Strain != 'b') return false;
    if (OwnSecondBid().Strain == 't' || IsPassedHand() || ContractLevelChar() > '3' || PartnerHoldsContract() || BidderHoldsContract())
        return false;
    // Their agreed strain is a suit here (tested above); notrump has no cards to count.
    const i32 theirs = LetterToSuit(OppAgreedSuit());
    if (HCP < 10 || !AtMostOne(theirs) || v.LongLen < 6 || LongScore(v) < 10) return false;
    MakeNow(s, v.LongLetter);
    return true;
}

bool FiveLevelLongSuitOpposingPassedPartner(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 25 || ContractLevelChar() >= '5' || v.OwnFirst.By != BidLetter || v.OwnFirst.Level != '1') return false;
    if (NegDoubler != ' ' || v.OwnLast.Strain != 'b' || !OppMadeTakeoutDbl()) return false;
    if (v.LongLen < 6 || LongScore(v) < 9 || !PartnerIsPassedHand()) return false;
    MakeNow(s, v.LongLetter, '5');
    return true;
}

void LaterRules(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AnswerCueOverPreempt(s) || QuickTricksOverTheirGameRaise(s)) return;
    if (ContractLevelChar() >= '5' && v.OwnLast.Strain != v.OppFirst.Strain) {
        PassNow(s);
        return;
    }
    if (v.OwnLast.Strain == 'b' && IsGameReached()) {
        PassNow(s);
        return;
    }
    if (FiveMajorAfterPartnersNegDouble(s) || AfterTransferOverTheirNotrump(s) ||
        AnswerAfterTheirThreeLevelOpening(s) || OvercallerOverWeakTwoWithNineteen(s) ||
        ThreeNotrumpStrongBalanced(s) || SplinterStrongHand(s) || CueBidStrongHand(s) ||
        PassAfterTheirPenaltyDouble(s) || NewSuitOpposingPassedPartner(s) || CompetitiveCallAfterPartner(s))
        return;
    if (v.SecondBidder == BidLetter && ModernTkOutResponder == PartnerLetter() && v.OwnLast.Strain == 'b' &&
        v.OwnFirst.By == BidLetter && v.OwnFirst.Level == ' ') {
        PassNow(s);
        return;
    }
    if (MajorFourAfterPassedPartner(s) || DoubleTheirMajorAfterPassedPartner(s)) return;
    if (v.OwnLast.Strain == 'b' && ContractLevelChar() <= '3' && !PartnerHoldsContract() && !BidderHoldsContract() &&
        ModernTkOutResponder == PartnerLetter() && v.SecondBidder == BidLetter &&
        ShortPtsInOppSuits() + TotalPts < 21) {
        HandOver(s, TkOutDblRebidCall, true);
        return;
    }
    if (OverDiamondWeakTwoPartnerInHearts(s) || LongSuitAfterOwnNegDouble(s) ||
        PreferenceAfterPartnersDoubleOfTheirRaise(s) || PassedHandAnswersAgain(s) || ModernAnswererAfterCue(s) ||
        DoubleTheirNotrump(s) || ThreeNotrumpOverTheirUnusual(s) || AfterRedoubleOfPartnersDouble(s) ||
        DoubleTheirJumpAfterNegDouble(s) || StrongAfterOwnNotrump(s) || MajorAfterTheirMinorRaise(s) ||
        OvercallerAfterPartnersDoubleOfTheirMinor(s) || AnswerAfterTheirDoubledMinorGame(s) ||
        PassedHandAfterRedouble(s) || LongSuitOverTheirJumpRaise(s) || FiveLevelLongSuitOpposingPassedPartner(s))
        return;
    HandOver(s, TkOutDblRebidCall, true);
}

// ---- A side that has both doubled for take-out and cue-bid.
void CueBidFollowUp(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SideMadeTakeoutDbl() && !s.Decided && SideCueBid()) {
        const WideChar cue = AceControlCueBid();
        const bool sameMajor = (v.AgreedStrain == 'h' && cue == 'h') || (v.AgreedStrain == 's' && cue == 's');
        const WideChar strain = cue == '0' ? v.AgreedStrain : cue;
        SetSideCallFlag();
        // With no control to cue and no agreed strain there is no call to build.
        if (strain != 'b') BidAt(s, strain, sameMajor ? '5' : '1');
    }
    if (!SideCallFlag() && !v.SideMark && !s.Decided && PartnerHasPassed() && HasPassed()) PassNow(s);
}

} // namespace

void PartnersTakeoutDouble(ThirdCallState& s)
{
    if (!SectionOpen(s)) {
        CueBidFollowUp(s);
        return;
    }
    if (SlamOverPreempt(s)) return;
    if (ContSuitCheckF) {
        ContinuationCheck(s);
        return;
    }
    if (StrongTwoHandOver(s)) return;
    if (NegDoubler == BidLetter && ContractLevelChar() == '2') {
        NegativeDoubleAtTwo(s);
        return;
    }
    LaterRules(s);
}

} // namespace kestrix
