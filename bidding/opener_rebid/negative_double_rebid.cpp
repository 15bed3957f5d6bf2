// The rebid after partner's negative double: its flow, the penalty pass and
// the new major, and the first rules of the rebid proper (strong hands with
// a stopper, notrump, a strong new suit, the other major, the long suit).
#include "bidding/opener_rebid/negative_double_rebid.h"

#include <initializer_list>

#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/opener_rebid_over_interference.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "core/alert_flags.h"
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

namespace kestrix {

namespace neg_double_rebid {


void Decide(NegDoubleRebid& r, WideChar strain)
{
    r.Strain = strain;
    r.Decided = true;
    r.Done = true;
}

void DecideAt(NegDoubleRebid& r, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    Decide(r, strain);
}

void AskPass(NegDoubleRebid& r)
{
    r.PassNowF = true;
    r.Done = true;
}

void CueBid(NegDoubleRebid& r, WideChar strain, bool sideFlag)
{
    r.Strain = strain;
    if (sideFlag) SetSideFlag(true);
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
}

void PenaltyDouble(NegDoubleRebid& r)
{
    r.PassNowF = false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    r.Done = true;
    if (!CallFlags[0]) {
        // A double the call maker refused leaves the seat a pass.
        r.PassNowF = true;
        return;
    }
    r.Decided = true;
    FinishCall();
    StoreSideThirdBid();
    r.CallMadeF = true;
}

void BidNow(NegDoubleRebid& r)
{
    r.PassNowF = false;
    MakeBid(r.Strain);
    StoreSideThirdBid();
    r.CallMadeF = true;
    r.Done = true;
}

void RunRebidRules(NegDoubleRebid& r)
{
    const i32 before = RecordedCallCount();
    OpenerRebidOverInterference(r.Decided, r.PassNowF, r.DoubleMadeF, r.Strain);
    // A call found stands even when the first step found no working strain;
    // with no call found and no double made the seat passes.
    const bool doubled = r.DoubleMadeF || (ResponsiveDblAlert && RecordedCallCount() > before);
    if (r.Decided) r.PassNowF = false;
    else if (!doubled) r.PassNowF = true;
    // An alert left over from an earlier call is no double of this one: only
    // a call entered here is finished and stored.
    if ((r.DoubleMadeF || ResponsiveDblAlert) && RecordedCallCount() > before) {
        FinishCall();
        StoreSideThirdBid();
        r.CallMadeF = true;
    }
    r.Done = true;
}

} // namespace neg_double_rebid

using namespace neg_double_rebid;

namespace {

bool TheirSuitIsShort(const NegDoubleRebid& r, i32 most)
{
    return IsSuitStrain(r.OppFirst.Strain) && LenIn(r.OppFirst.Strain) <= most;
}

bool OpponentPreempted(const NegDoubleRebid& r)
{
    return PreemptBidder != ' ' && PreemptBidder != BidLetter && PreemptBidder != PartnerLetter() &&
           r.OppFirst.Level == '3' && OppOvercaller() != ' ';
}

// Leaves the pass asked and tells whether it did.
bool PenaltyPass(NegDoubleRebid& r)
{
    r.Cursor = OppFirstBidSuit();
    CurSuit = r.Cursor;
    if (!IsSuit(r.Cursor) || r.Decided || !HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    const bool ownMajor = r.OwnFirst.Strain >= 'h';
    const bool theirMajor = IsMajorSuit(r.Cursor);
    const bool fits = (ownMajor && theirMajor && ClubLen < 4 && DiamondLen < 4) ||
                      (!ownMajor && !theirMajor && SpadeLen < 4 && HeartLen < 4) ||
                      (ownMajor && !theirMajor && SecondMajorLength() < 3);
    if (!fits || OpponentPreempted(r)) return false;
    r.PassNowF = true;
    return true;
}

void NewMajor(NegDoubleRebid& r)
{
    for (i32 suit : {kHearts, kSpades}) {
        r.Cursor = suit;
        const WideChar letter = SuitToLetter(suit);
        if (letter != r.OwnFirst.Strain && HandSuitLen(suit) >= 4 && letter != r.OppFirst.Strain &&
            letter != r.OppSecond.Strain) {
            r.Strain = letter;
            break;
        }
    }
    CurSuit = r.Cursor;
}

bool SolidSuitOverTheirJump(NegDoubleRebid& r)
{
    if (ContractLevelChar() == '3' && OppJumpBid() && StopsOppSuit(true) && r.LongLen >= 6 && RankAt(r.LongSuit, 3) == kQueen)
        DecideAt(r, r.LongLetter, '1');
    return r.Done;
}

bool MajorOverTheirMinors(NegDoubleRebid& r)
{
    if (TotalPts < 12 || ContractLevelChar() > '3') return r.Done;
    if (r.OwnFirst.Strain > 'd' || r.OppLastStrain > 'd' || r.OppFirst.Strain > 'd') return r.Done;
    const bool spades = SpadeLen >= 4 && r.OppSecond.Strain != 's';
    const bool hearts = HeartLen >= 4 && r.OppSecond.Strain != 'h';
    if (spades || hearts) DecideAt(r, spades ? 's' : 'h', '1');
    return r.Done;
}

bool LowerSuitWhenDoubled(NegDoubleRebid& r)
{
    const WideChar suit = NewBiddableSuit();
    if (r.LongLen >= 6 && TotalPts < 16 && ContractByLetter() == 'D' && suit != 'b' && suit < r.OwnFirst.Strain)
        DecideAt(r, suit, '1');
    return r.Done;
}

bool StrongValues() { return TotalPts >= 19 || (TotalPts == 18 && Shape4333()); }

bool JumpInLongSuit(NegDoubleRebid& r)
{
    if (r.LongLen >= 7 && LongSuitScore(r.LongLen) >= 9 && ContractByLetter() != 'Z' && StrongValues() && ContractLevelChar() == '1' &&
        StopsOppSuit(false) && !IsEnemyConvOn("MichaelsCueBF")) {
        MarkSideJumpBid();
        DecideAt(r, r.LongLetter, '3');
    }
    return r.Done;
}

bool StrongHandWithStopper(NegDoubleRebid& r)
{
    if (r.LongLen >= 8 || ContractByLetter() == 'Z' || !StrongValues() || ContractLevelChar() > '3' || !StopsOppSuit(false)) return r.Done;
    Auction.NewLevel = '1';
    if (IsBalanced() && (r.OppSecond.Strain == ' ' ||
                         (r.OppSecond.Strain == r.OppFirst.Strain && HasFirmStopper(false)))) {
        r.Strain = 't';
        if (ContractLevelChar() <= '2') {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
    } else if (IsMinorSuit(r.LongSuit) && !HasVoid() && HCP <= 17) {
        r.Strain = 't';
    } else if (ContractLevelChar() == '2' && ContractByLetter() == 'D' && r.OppSecond.By == ' ' && StopsOppSuit(true) && !HasVoid() &&
               !HasSingleton()) {
        r.Strain = 't';
    } else if (r.LongLen >= 7 && ContractLevelChar() < '4' && LongSuitScore(r.LongLen) >= 9 && HCP >= 18 &&
               (StopsOppSuit(true) || TheirSuitIsShort(r, 1))) {
        r.Strain = r.LongLetter;
    } else {
        CueBid(r, r.OppLastStrain, true);
    }
    Decide(r, r.Strain);
    return r.Done;
}

bool NotrumpWithStopper(NegDoubleRebid& r)
{
    if (r.LongLen >= 7 || r.OppSecond.Strain == 't' || ContractByLetter() == 'Z' || HCP < 15 || ContractLevelChar() > '3') return r.Done;
    const bool stopped = OppAgreedSuit() == 'b' ? StopsOppSuit(false) : HasFirmStopper(false);
    if (!stopped || HasVoid()) return r.Done;
    r.Strain = 't';
    const bool sixCardMinorOverTheirMajor = r.LongLen == 6 && TotalPts >= 18 && r.OppFirst.Strain >= 'h' &&
                                            r.OppSecond.By == ' ' && r.OwnFirst.Strain < 'h';
    if (r.LosersX2 <= 8 || TotalPts >= 19 || (HCP == 18 && Shape4333()) ||
        (ContractLevelChar() == '1' && (HCP == 17 || HCP == 18))) {
        Auction.NewLevel = '1';
        if (ContractLevelChar() == '1' || ContractLevelChar() == '2') {
            Auction.NewLevel = ContractLevelChar() == '1' ? '2' : '3';
            MarkJumpShift('t');
        }
    } else if (ContractLevelChar() == '1' && HCP >= 17) {
        Auction.NewLevel = '2';
        MarkJumpShift('t');
    } else if (ContractLevelChar() == '1' && sixCardMinorOverTheirMajor && LenIn(OtherMajor()) <= 1) {
        Auction.NewLevel = '3';
        r.Strain = r.LongLetter;
        MarkSideJumpBid();
    } else if (ContractLevelChar() == '2' && sixCardMinorOverTheirMajor && HasFirmStopper(true) &&
               (HasVoid() || (HasSingleton() && !HasSingletonKQJ()))) {
        Auction.NewLevel = '3';
        r.Strain = r.LongLetter;
        MarkSideJumpBid();
    } else {
        Auction.NewLevel = '1';
    }
    Decide(r, r.Strain);
    return r.Done;
}

bool StrongNewSuit(NegDoubleRebid& r)
{
    const WideChar suit = NewBiddableSuit();
    if (r.LongLen < 5 || TotalPts < 16 || ContractLevelChar() > '3' || StopsOppSuit(false) || suit == 'b') return r.Done;
    if (ContractLevelChar() == '3' && ContractByLetter() != PartnerLetter() && TotalPts < 19 && suit < ContractStrain()) return r.Done;
    const bool goodLongSuit = (r.LongLen >= 7 && LongSuitScore(r.LongLen) >= 9) || (r.LongLen >= 6 && LongSuitScore(r.LongLen) >= 10);
    if (goodLongSuit && suit < 'h') return r.Done;
    DecideAt(r, suit, '1');
    return r.Done;
}

bool OtherMajorWithThree(NegDoubleRebid& r)
{
    if (r.LongLen >= 7 || ContractLevelChar() > '2' || ContractStrain() > 'd' || StopsOppSuit(false)) return r.Done;
    if (r.OwnFirst.Strain == 'h' && SpadeLen >= 3 && RankIn('s', 2) >= kQueen)
        Decide(r, 's');
    else if (r.OwnFirst.Strain == 's' && HeartLen >= 3 && RankIn('h', 2) >= kQueen)
        Decide(r, 'h');
    return r.Done;
}

bool SideLastCallIs(WideChar what)
{
    TCallRec last;
    SideLastCall(last);
    return what == 'b' ? last.Strain == 'b' : last.By == what;
}

// The pass request after the double stands unless the hand is worth more.
bool WorthMoreThanAPass(const NegDoubleRebid& r)
{
    return (TotalPts >= 16 && r.LosersX2 <= 12) || (ContractLevelChar() == '1' && r.LongLen >= 6 && LongSuitScore(r.LongLen) >= 9) ||
           (r.LosersX2 <= 10 && ContractLevelChar() == '3' && r.LongLen >= 6 && LongSuitScore(r.LongLen) >= 8 && !IsGameReached() &&
            SuitOfLength(0) == OppAgreedSuit()) ||
           (ContractLevelChar() == '2' && r.LongLen >= 7 && LongSuitScore(r.LongLen) >= 10 && IsEnemyConvOn("ModernTkOutResponseF"));
}

// The long suit's level, or the call that replaces it; the first that holds.
void LongSuitLevel(NegDoubleRebid& r)
{
    const WideChar strain = r.Strain;
    const bool theirThree = ContractLevelChar() == '3' && ContractByLetter() != PartnerLetter();
    if (r.OppFirst.Strain == ' ' && strain >= 'h' && TotalPts >= 19 && r.LosersX2 <= 12) {
        Auction.NewLevel = '4';
        return;
    }
    if (r.OppFirst.Strain != ' ' && ContractLevelChar() <= '3' && strain >= 'h' && (TotalPts >= 16 || r.LosersX2 <= 12)) {
        const bool length = r.LongLen >= 7 || (r.LongLen == 6 && r.LosersX2 <= 12 && ContractLevelChar() <= '2');
        const bool room = ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < strain);
        Auction.NewLevel = '1';
        if (length && RankAt(r.LongSuit, 3) >= kTen && AdjPts >= 16 && room) {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        }
        return;
    }
    if (ContractLevelChar() == '1' && TotalPts >= 18 && r.LosersX2 <= 12 && strain < 'h' && r.LongLen >= 7 &&
        RankAt(r.LongSuit, 3) == kQueen && CountStoppedSuits(true) >= 2) {
        CueBid(r, r.OppLastStrain, true);
        return;
    }
    if (ContractLevelChar() <= '2' && ContractStrain() <= 'd' &&
        (SpadeLen >= 4 || (SpadeLen == 3 && RankIn('s', 2) >= kJack && RankIn('h', 2) >= kJack)) &&
        HeartLen == SpadeLen) {
        CueBid(r, r.OppLastStrain, ContractLevelChar() == '2');
        return;
    }
    if (ContractLevelChar() == '1' && (HCP == 17 || HCP == 18) && r.LosersX2 <= 12) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return;
    }
    // The pass request ends the choice only when it is made; a hand worth
    // more goes on to the steps below.
    if (!(RhoHasPassed() && !IsGameReached()) && !WorthMoreThanAPass(r)) {
        r.PassNowF = true;
        return;
    }
    if (ContractLevelChar() <= '2' && HCP >= 19 && r.LosersX2 <= 8 && r.LongLen == 7 && IsMinorSuit(r.LongSuit) &&
        RankAt(r.LongSuit, 4) == kJack && !HasVoid() && !HasSingleton()) {
        Auction.NewLevel = '3';
        r.Strain = 't';
        if (ContractLevelChar() == '2') MarkJumpShift('t');
        return;
    }
    if (r.LongLen < 6 && theirThree && HCP >= 15 && NewBiddableSuit() < ContractStrain() && OppAgreedSuit() != 'b') {
        PenaltyDouble(r);
        return;
    }
    if (r.LongLen < 6 && theirThree && AdjPts < 16 && OppAgreedSuit() != 'b' && r.OppFirst.Strain != r.OppLastStrain &&
        SideLastCallIs('b')) {
        r.PassNowF = true;
        return;
    }
    if (r.LongLen >= 7 && theirThree && AdjPts >= 19 && OppAgreedSuit() != 'b' && SideLastCallIs('D') &&
        TheirSuitIsShort(r, 1)) {
        if (IsMinorSuit(r.LongSuit)) Auction.NewLevel = '5';
        return;
    }
    if (r.LongLen >= 6 && ContractLevelChar() == '1' && ContractByLetter() != PartnerLetter() && HCP >= 15 && r.OppSecond.By == ' ' &&
        TheirSuitIsShort(r, 2)) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
        return;
    }
    if (r.LongLen < 6 && theirThree && AdjPts < (IsMinorStrain(strain) ? 19 : 16) &&
        r.OppFirst.Strain == r.OppLastStrain && SideLastCallIs('b') && !StopsOppSuit(true)) {
        r.PassNowF = true;
        return;
    }
    if (r.LongLen < 6 && r.LongSuit == kDiamonds && ContractLevelChar() == '1' && ContractByLetter() == 'D' && AdjPts >= 16 &&
        r.OppFirst.Strain == r.OppLastStrain && RankAt(r.Cursor, 4) == 0 && ClubLen >= 4 && RankIn('c', 2) >= kQueen) {
        r.Strain = 'c';
        return;
    }
    Auction.NewLevel = '1';
}

bool RebidLongSuit(NegDoubleRebid& r)
{
    if (r.LongLen < 5 || ContractLevelChar() > '3' || StopsOppSuit(false)) return r.Done;
    if (r.LongLetter == r.OppFirst.Strain && r.OwnFirst.Strain < 'h' && r.LongLetter >= 'h' && ContractLevelChar() > '1' &&
        ContractStrain() == 't' && AdjPts < 16 && ContractByLetter() != PartnerLetter())
        return r.Done;
    Decide(r, r.LongLetter);
    LongSuitLevel(r);
    return r.Done;
}

void LoadValues(NegDoubleRebid& r)
{
    SideFirstBid(r.OwnFirst);
    OppFirstBid(r.OppFirst);
    OppSecondBid(r.OppSecond);
    r.LongSuit = LongestSuit();
    r.LongLetter = r.LongSuit > 0 ? SuitToLetter(r.LongSuit) : 't';
    r.LongLen = LongestSuitLen();
    r.OppLastStrain = OppLastSuit();
    r.LosersX2 = LosingTricksX2();
    r.TopLongLetter = TopOfEqualLongSuits();
}

} // namespace

void Complete5RulesB(bool& decided, bool& passNowF, bool& doubleMadeF, bool& callMadeF, WideChar& strain)
{
    NegDoubleRebid r{decided, passNowF, doubleMadeF, callMadeF, strain};
    LoadValues(r);
    if (r.OwnFirst.Strain >= 'h' && r.OppFirst.Strain >= 'h') {
        NegDoubleMajorOverMajor(r);
        return;
    }
    if (!PenaltyPass(r)) NewMajor(r);
    if (r.Strain != 'b') {
        RunRebidRules(r);
        return;
    }
    using Rule = RuleOf<NegDoubleRebid>;
    static constexpr Rule kRules[] = {
        SolidSuitOverTheirJump, MajorOverTheirMinors, LowerSuitWhenDoubled, JumpInLongSuit,  StrongHandWithStopper,
        NotrumpWithStopper,     StrongNewSuit,        OtherMajorWithThree,  RebidLongSuit,
    };
    for (Rule rule : kRules)
        if (rule(r)) return;
    NegDoubleLaterRules(r);
}

} // namespace kestrix
