// The notrump opener's second call after partner's suit bids (no Stayman):
// the first rules (their high raise of partner's suit, partner's redouble
// or pass of a double, the exact maximum over a three-level suit, their
// penalty double, a cue bid over a weak two opening), then the rules on
// partner's three-level suits (natural, after a transfer, over
// interference, in their suit) and partner's two-level major. What none of
// them decides goes on to the five-card, slam and defence-method groups.
#include "bidding/common/hand_tests.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/strain_length.h"
#include "bidding/notrump/nt_doubled_answers.h"
#include "bidding/notrump/nt_opener_rebid.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

// x > a whatever the range, or the lower bound of the range that is on.
// The bound of the range that is on.

// Their first call was a bid of their own, not a double.
bool IsOppBid(const TCallRec& c) { return !CallIsBlank(c) && c.By != 'D'; }
bool OpenedBySelf(const TNTRebid& v) { return v.OpenBid.By == BidLetter; }

// A card of partner's suit (the examined suit); no card when that is not a suit.
i32 PartnersCard(i32 slot) { return IsSuit(CurSuit) ? HandRank(CurSuit, slot) : 0; }
i32 StrainCard(WideChar s, i32 slot) { return IsSuitStrain(s) ? HandRank(LetterToSuit(s), slot) : 0; }

i32 Last(const TNTRebid& v) { return LevelOf(v.LastCall); }
bool LastMinor(const TNTRebid& v) { return IsMinorStrain(v.LastCall.Strain); }
bool LastAtThreeInMinor(const TNTRebid& v) { return Last(v) == 3 && LastMinor(v); }
bool LastAtThreeNotNT(const TNTRebid& v) { return Last(v) == 3 && v.LastCall.Strain != 't' && v.LastCall.Strain != 'b'; }
bool PartnersSuit() { return CurSuit != 0; }

bool GoodLongMajor(const TNTRebid& v)
{
    return v.LongLen > 4 && IsMajorSuit(v.LongSuit) && LongSuitQuality() + v.LongLen > 8;
}

// A bid of partner's strain that the side agrees.
void AgreeLastAt(TNTRebid& v, WideChar level)
{
    RebidAt(v, level, v.LastCall.Strain);
    SetSideAgreedSuit(v.LastCall.Strain);
}

void AgreeLastLevelKept(TNTRebid& v)
{
    RebidLevelKept(v, v.LastCall.Strain);
    SetSideAgreedSuit(v.LastCall.Strain);
}

// A picked strain that names nothing is no bid: the opener passes.
void BidOrPass(TNTRebid& v, WideChar level, WideChar strain)
{
    if (!IsSuitStrain(strain) && strain != 't') {
        PassAndUndecide(v);
        return;
    }
    if (level == ' ') RebidLevelKept(v, strain);
    else RebidAt(v, level, strain);
}

// ---- The first rules.

bool FiveCardMajorOverTheirRaise(TNTRebid& v)
{
    const TCallRec& f = v.OppFirst;
    if (CurSuit == 0 || !(f.Level == '3' && f.Strain == v.LastCall.Strain) || Last(v) != 4 ||
        IsDoubledMark(v.LastCall) || v.LastCall.Strain == 't')
        return false;
    const bool spades = SpadeLen >= 5 && f.Strain != 's';
    const bool hearts = HeartLen >= 5 && f.Strain != 'h';
    WideChar s = 't';
    if (spades && !hearts) s = 's';
    else if (hearts && (spades || AtLeastByRange(HCP, 19, 16, 17))) s = 'h';
    RebidAt(v, '1', s);
    return true;
}

bool TransferSuitAfterRedouble(TNTRebid& v)
{
    if (IsGameReached() || LastDoubler != PartnerLetter() || Auction.Contract.By != 'Z' || !TransferDoneF)
        return false;
    BidOrPass(v, '1', TransferSuitOf(true));
    return true;
}

bool ContractDoublable()
{
    const WideChar by = Auction.Contract.By;
    return ContractLevel() > 0 && by != BidLetter && by != PartnerLetter() && !IsDoubledMark(Auction.Contract);
}

bool DoubleAfterPartnersPass(TNTRebid& v)
{
    if (IsGameReached() || LastDoubler != PartnerLetter() || !CallFlags[3]) return false;
    // Only a standing bid of theirs can be doubled: otherwise the opener passes.
    if (!RhoHasPassed() && ContractDoublable()) RebidDoubleAtOnce(v);
    else PassAndUndecide(v);
    return true;
}

bool ExactMaximumOverThreeLevelSuit(TNTRebid& v)
{
    if (!ExactlyForTheRange(TotalPts, 22, 19, 18) || !StrainIsBlank(v.OppFirst) || Last(v) != 3 || IsGameReached())
        return false;
    if (!(v.LenInLast > 3 || (v.LenInLast == 3 && PartnersCard(1) >= kJack))) return false;
    const WideChar s = v.LastCall.Strain;
    SetSideAgreedSuit(s);
    if (PartnersCard(1) == kAce) MarkSuitCueBid(s);
    Auction.NewLevel = '1';
    WideChar pick = s;
    if (IsMinorStrain(s) && CountAces() > 0) {
        // With no ace left to cue the opener names partner's minor instead.
        const WideChar cue = AceControlCueBid();
        if (IsSuitStrain(cue)) {
            pick = cue;
            MarkSideCueBid();
        }
    }
    if (pick == s) SetSideAgreedSuit(s);
    BidOrPass(v, '1', pick);
    return true;
}

bool GameInOvercallersSuit(TNTRebid& v)
{
    if (SideOvercaller() != PartnerLetter() || AdjPts <= 15 || v.LastCall.Strain == 't' ||
        !IsSuitStrain(v.LastCall.Strain))
        return false;
    const i32 suit = PartnerLastCallSuit();
    if (!IsSuit(suit) || HandRank(suit, 1) < kJack || ContractLevel() >= 5 || Last(v) >= 4 || IsGameReached() ||
        v.LenInLast <= 3)
        return false;
    AgreeLastAt(v, '4');
    return true;
}

bool AnswerTheirPenaltyDouble(TNTRebid& v)
{
    if (!(!IsConvOn("JTBF") || Last(v) == 3) || !OppPenaltyDoubled() || LeadDirDbl) return false;
    AnswerPenaltyDoubleRelay(v.Decided, v.PassWanted, v.Redoubled, v.Strain);
    if (v.Redoubled) {
        // The redouble was made inside the answer.
        v.Returned = true;
    } else if (v.PassWanted || !(IsSuitStrain(v.Strain) || v.Strain == 't')) {
        PassAndUndecide(v);
    }
    return true;
}

bool PassBelowTheirSuit(TNTRebid& v)
{
    if (Last(v) != 3 || (TransferDoneF && HCP >= 8) || RhoHasPassed() ||
        !(v.LastCall.Strain < v.OppFirst.Strain) || (LeadDirDbl && v.OppFirst.By == 'D'))
        return false;
    PassAndUndecide(v);
    return true;
}

bool CueOverWeakTwo(TNTRebid& v)
{
    if (ContractLevel() >= 6 || !IsConvOn("JTBF") || v.OpenBid.Level != '2' || !SideCueBid() ||
        v.LastCall.Strain == 't')
        return false;
    if (CheapestUncuedSuitBelow() == 'b') BidOrPass(v, '1', ChooseCueBid(false, true));
    else BidOrPass(v, '6', v.ThirdStrain);
    return true;
}

bool FirstRules(TNTRebid& v)
{
    return TransferSuitAfterRedouble(v) || DoubleAfterPartnersPass(v) || ExactMaximumOverThreeLevelSuit(v) ||
           GameInOvercallersSuit(v) || AnswerTheirPenaltyDouble(v) || PassBelowTheirSuit(v) || CueOverWeakTwo(v);
}

// ---- Partner's three-level minors.

bool PassAfterNotrumpTransferSequence(TNTRebid& v)
{
    const bool seq = (v.RespBid.Strain == 't' && v.ThirdStrain == 'c') || (v.RespBid.Strain == 's' && v.ThirdStrain == 't');
    if (!LastAtThreeInMinor(v) || !seq || !TransferDoneF) return false;
    PassAndUndecide(v);
    return true;
}

bool LongSuitAfterLeadDouble(TNTRebid& v)
{
    if (!(Last(v) < 4 && LastMinor(v)) || v.LastCall.Strain == v.ThirdStrain || PenaltyDblFlag || !TransferDoneF ||
        v.ThirdStrain != ' ' || !LeadDirDbl)
        return false;
    if (v.LongSuit < 1) {
        const WideChar t = SideTransferStrain();
        BidOrPass(v, t > Auction.Contract.Strain ? '4' : ' ', t);
    } else {
        RebidLevelKept(v, v.LongLetter);
    }
    return true;
}

bool StrainAfterTransferThenMinor(TNTRebid& v)
{
    if (!LastAtThreeInMinor(v) || v.LastCall.Strain == v.ThirdStrain || !TransferDoneF) return false;
    const WideChar x = ChooseStrainAfterThirdBid();
    if (x == 'b') {
        PassAndUndecide(v);
    } else if (IsMajorStrain(x) && x > v.LastCall.Strain && v.LenInLast <= StrainLength(x, 0) + 1) {
        RebidAt(v, '4', x);
        MarkSideJumpBid();
    } else if (x != v.LastCall.Strain && CountStoppedSuits(false) > 2 && v.LongLen < 5) {
        RebidLevelKept(v, 't');
    } else {
        BidOrPass(v, '1', x);
    }
    return true;
}

bool PassOverTheirCappellettiDouble(TNTRebid& v)
{
    if (!LastAtThreeInMinor(v) || !IsEnemyConvOn("CappellettiF") || v.OppFirst.By != 'D' || StrainIsBlank(v.OppLast))
        return false;
    PassAndUndecide(v);
    return true;
}

bool PassOppositePassedHand(TNTRebid& v)
{
    if (!(!Prefs.Advanced || NoJumpTransfers()) || !(LastMinor(v) && Last(v) > 2) || !OpenedBySelf(v) ||
        OppRound() <= 1 || !PartnerIsPassedHand())
        return false;
    PassAndUndecide(v);
    return true;
}

// Opened 1NT ourselves, they bid, partner bid a three-level minor.
bool MinorOverTheirBid(const TNTRebid& v)
{
    return v.OpenBid.Level == '1' && OpenedBySelf(v) && IsOppBid(v.OppFirst) && LastAtThreeInMinor(v) &&
           !IsDoubledMark(v.LastCall);
}

bool NotrumpOverBrozel(TNTRebid& v)
{
    if (!MinorOverTheirBid(v) || v.LenInLast >= 5 || v.OppFirst.Strain == 't' || !IsEnemyConvOn("BrozelF") ||
        !HasFirmStopper(false))
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool NotrumpAfterLebensohl(TNTRebid& v)
{
    if (ContractLevel() >= 4 || !MinorOverTheirBid(v) || !IsConvOn("LebensohlF") || v.LenInLast >= 6 ||
        !HasFirmStopper(true) || IsEnemyConvOn("Transf_overF"))
        return false;
    RebidLevelKept(v, 't');
    return true;
}

bool RaiseAfterLebensohl(TNTRebid& v)
{
    if (!MinorOverTheirBid(v) || !IsConvOn("LebensohlF") || v.LenInLast <= 3) return false;
    AgreeLastAt(v, '1');
    return true;
}

bool MaximumWithFitOrMajor(TNTRebid& v)
{
    if (!CallIsBlank(v.OppFirst) || Last(v) != 3 || !AboveForTheRange(HCP, 12, 15, 16)) return false;
    const bool minorFit = LastMinor(v) && NoJumpTransfers() && v.LenInLast > 3 && PartnersCard(2) >= kJack;
    const bool thirdMajor = TransferDoneF && v.LastCall.Strain == 't' && IsMajorSuit(v.ThirdSuit) &&
                            HandSuitLen(v.ThirdSuit) >= 4 && HandRank(v.ThirdSuit, 2) >= kJack;
    if (!minorFit && !thirdMajor) return false;
    const WideChar s = TransferDoneF ? v.ThirdStrain : v.LastCall.Strain;
    BidOrPass(v, '1', s);
    if (v.Decided) SetSideAgreedSuit(s);
    return true;
}

bool MaximumMinorRules(TNTRebid& v)
{
    if (!LastAtThreeInMinor(v) || !AboveForTheRange(HCP, 12, 15, 16)) return false;
    const bool noInterference = CallIsBlank(v.OppFirst);
    if (!TransferDoneF && noInterference && v.LenInLast < 3 && GoodLongMajor(v)) {
        RebidLevelKept(v, v.LongLetter);
        return true;
    }
    if (noInterference && v.LenInLast < 4 && !GoodLongMajor(v)) {
        RebidLevelKept(v, 't');
        return true;
    }
    if (((noInterference && !GoodLongMajor(v)) || StopsOppSuit(true)) && v.LenInLast < 5 && !HasVoid() &&
        NoJumpTransfers()) {
        RebidLevelKept(v, 't');
        return true;
    }
    if ((noInterference || StopsOppSuit(true)) && v.LenInLast > 3) {
        AgreeLastLevelKept(v);
        return true;
    }
    return false;
}

bool MinimumOverThreeLevelMinor(TNTRebid& v)
{
    if (!CallIsBlank(v.OppFirst) || !LastAtThreeInMinor(v) || v.OpenBid.Level != '1' || !NoJumpTransfers()) return false;
    if (PartnersCard(1) < kQueen || CountStoppedSuits(false) != 3) PassAndUndecide(v);
    else RebidLevelKept(v, 't');
    return true;
}

bool PassOverCappellettiWithoutStopper(TNTRebid& v)
{
    if (HasFirmStopper(true) || !IsEnemyConvOn("CappellettiF") || v.OppFirst.Level != '2' ||
        v.OppFirst.Strain == 'c' || !LastAtThreeInMinor(v) || !RangeIs12To14() || HCP >= 15)
        return false;
    PassAndUndecide(v);
    return true;
}

bool ThreeNotrumpOverMinor(TNTRebid& v)
{
    if (!LastAtThreeInMinor(v) || !AboveForTheRange(HCP, 12, 15, 16)) return false;
    bool ok = CallIsBlank(v.OppFirst);
    if (!ok) {
        const bool their2D = CallIs(v.OppFirst, '2', 'd');
        const bool transferDiamonds = IsEnemyConvOn("Transf_overF") && their2D && v.LastCall.Strain == 'd' &&
                                      v.SideFlagAtEntry;
        const bool capClubs = IsEnemyConvOn("CappellettiF") && CallIs(v.OppFirst, '2', 'c');
        const bool transfer2D = IsEnemyConvOn("Transf_overF") && their2D;
        ok = StopsOppSuit(true) && !transferDiamonds && (!capClubs || CountStoppedSuits(true) > 3) &&
             (!transfer2D || CountStoppedSuits(true) > 3);
    }
    if (!ok) return false;
    RebidAt(v, '3', 't');
    return true;
}

// ---- Partner's three-level suits after a transfer.

bool RaiseSecondMajor(TNTRebid& v)
{
    if (!PartnersSuit() || Last(v) != 3 || !IsMajorStrain(v.LastCall.Strain) || !TransferDoneF ||
        IsConvOn("MajOnly") || v.LenInLast <= 3 || !CallIsBlank(v.OppFirst) || !(v.ThirdStrain < 'h'))
        return false;
    AgreeLastLevelKept(v);
    return true;
}

bool TransferSuitAfterJumpShift(TNTRebid& v)
{
    if (!PartnersSuit() || !LastAtThreeNotNT(v) || !TransferDoneF || v.ThirdStrain == v.LastCall.Strain ||
        AdjPts <= 12 || !PartnerJumpShifted() || LeadDirDbl || !RangeIs12To14())
        return false;
    const WideChar t = SideTransferStrain();
    BidOrPass(v, ' ', t);
    if (v.Decided) SetSideAgreedSuit(t);
    return true;
}

bool PassNewMajorWhenWeak(TNTRebid& v)
{
    if (!PartnersSuit() || Last(v) != 3 || !IsMajorStrain(v.LastCall.Strain) || !TransferDoneF ||
        v.ThirdStrain == v.LastCall.Strain || AdjPts >= 14 || LeadDirDbl || !RangeIs12To14())
        return false;
    PassAndUndecide(v);
    return true;
}

bool NewMajorAfterTransfer(TNTRebid& v)
{
    if (!PartnersSuit() || Last(v) != 3 || !IsMajorStrain(v.LastCall.Strain) || !TransferDoneF ||
        v.ThirdStrain == v.LastCall.Strain)
        return false;
    const i32 l3 = LenInSideThirdBidSuit();
    const WideChar last = v.LastCall.Strain, third = v.ThirdStrain;
    const bool thirdHigh = third == 'h' || third == 's';
    const bool keepLast = (l3 < 4 && (third < 'h' || l3 < 3)) || l3 < v.LenInLast ||
                          (third < last && (third < 'h' || (third == 'h' && PartnersCard(2) >= kQueen &&
                                                            HandRank(kHearts, 2) < kQueen)));
    WideChar s;
    if (keepLast) {
        const bool heartsThenSpades = third == 'h' && last == 's';
        const bool lastOutside = last < 'h' || last > 's';
        s = v.LenInLast < 4 && (v.LenInLast < 3 || (thirdHigh && !heartsThenSpades) || lastOutside) ? 't' : last;
    } else {
        s = third;
        if (s == SideTransferStrain()) SetSideAgreedSuit(s);
    }
    if (s != 't' && last != v.RespBid.Strain && IsSuitStrain(s)) SetSideAgreedSuit(s);
    BidOrPass(v, '1', s);
    return true;
}

bool PassOverPassedOvercaller(TNTRebid& v)
{
    if (!PartnersSuit() || !LastAtThreeNotNT(v) || !TransferDoneF || v.LenInLast >= 4 || CallIsBlank(v.OppFirst) ||
        !LhoIsPassedHand() || !OppFirstBidByLHO())
        return false;
    PassAndUndecide(v);
    return true;
}

// ---- Partner's suit against their Cappelletti or Landy clubs, or in their suit.

bool ClubsOverTheirTwoClubs(TNTRebid& v)
{
    if (!(IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("LandyF")) || v.OppFirst.Strain != 'c' ||
        Last(v) <= 2 || v.LastCall.Strain != 'c' || TransferDoneF)
        return false;
    if (ContractLevel() == 3 && CountStoppedSuits(true) == 4) {
        RebidLevelKept(v, 't');
    } else if (ClubLen < 4) {
        if (Last(v) == 4 && v.OppFirst.Level == '2' && ClubLen >= 3 && AboveByRange(AdjPts, 20, 17, 16)) {
            RebidLevelKept(v, 'c');
            SetSideAgreedSuit('c');
        } else {
            PassAndUndecide(v);
        }
    } else {
        if (AboveByRange(AdjPts, 20, 17, 16)) {
            if (ContractLevel() == 3) MarkSideJumpBid();
            RebidAt(v, '5', 'c');
        } else {
            RebidLevelKept(v, 'c');
        }
        SetSideAgreedSuit('c');
    }
    return true;
}

bool PartnerCuedTheirSuit(TNTRebid& v)
{
    if (!PartnersSuit() || v.OppFirst.Strain != v.LastCall.Strain || !LastAtThreeNotNT(v)) return false;
    const WideChar o = v.OppFirst.Strain;
    if (SpadeLen >= 4 && HeartLen >= 4) RebidAt(v, '3', 'h');
    else if (o == 'd' && IsEnemyConvOn("CappellettiF") && (HeartLen >= 4 || SpadeLen >= 4)) PassAndUndecide(v);
    else if ((o == 's' || IsMinorStrain(o)) && HeartLen >= 4) RebidAt(v, '4', 'h');
    else if ((o == 'h' || IsMinorStrain(o)) && SpadeLen >= 4) RebidAt(v, '4', 's');
    else RebidLevelKept(v, 't');
    return true;
}

bool NewSuitOverHighInterference(TNTRebid& v)
{
    if (!PartnersSuit() || LevelOf(v.OppFirst) <= 2 || v.OppFirst.Strain == v.LastCall.Strain ||
        !LastAtThreeNotNT(v))
        return false;
    const bool major = IsMajorStrain(v.LastCall.Strain);
    const bool below = v.OppFirst.Level == '3' || (v.OppFirst.Level == '4' && v.OppFirst.Strain < v.LastCall.Strain);
    if (AdjPts >= 15 && major && v.LenInLast >= 4 && below) AgreeLastLevelKept(v);
    else if (HCP >= 9 && StopsOppSuit(true)) RebidLevelKept(v, 't');
    else if (AdjPts >= 17 && major && v.LenInLast >= 3) AgreeLastLevelKept(v);
    else if (v.LenInLast >= 4) AgreeLastLevelKept(v);
    else PassAndUndecide(v);
    return true;
}

bool PassWithKingQueenDoubleton(TNTRebid& v)
{
    if (!PartnersSuit() || !CallIsBlank(v.OppFirst) || Last(v) != 3 || !TransferDoneF ||
        SideTransferStrain() != v.LastCall.Strain || v.LenInLast >= 4 || PartnersCard(1) >= kJack ||
        !BelowForTheRange(AdjPts, 19, 16, 17) || v.LongLen != 0)
        return false;
    const WideChar d = FirstDoubletonSuit();
    if (!IsSuitStrain(d) || StrainCard(d, 1) != kKing || StrainCard(d, 2) != kQueen) return false;
    PassAndUndecide(v);
    return true;
}

bool NotrumpOverMinorWithStopper(TNTRebid& v)
{
    if (!PartnersSuit() || v.OppFirst.Strain == v.LastCall.Strain || !CallIsBlank(v.OppLast) || !LastAtThreeInMinor(v) ||
        ContractLevel() != 3 || v.LenInLast >= 4 || IsConvOn("ACOLF") || !IsOppBid(v.OppFirst) || !IsBalanced() ||
        !StopsOppSuit(true))
        return false;
    if (!(v.LenInLast < 3 || !IsEnemyConvOn("NaturalF") || AboveForTheRange(HCP, 12, 15, 16))) return false;
    RebidLevelKept(v, 't');
    return true;
}

bool MinorWithoutInterference(TNTRebid& v)
{
    if (CurSuit <= 2 || !CallIsBlank(v.OppFirst) || !LastAtThreeInMinor(v)) return false;
    if (v.LastCall.Strain == 'd' && v.LenInLast > 3 && ClubLen < 5) {
        RebidAt(v, '5', 'd');
        SetSideAgreedSuit('d');
        MarkSideJumpBid();
    } else if (v.LastCall.Strain == 'd' && ClubLen >= 5) {
        RebidLevelKept(v, 'c');
    } else if (v.LongLen == 0 && CountStoppedSuits(true) == 3 && PartnerJumpShifted()) {
        RebidLevelKept(v, 't');
    } else if (ClubLen < DiamondLen) {
        RebidLevelKept(v, 'd');
    } else {
        RebidLevelKept(v, 'c');
        SetSideAgreedSuit('c');
    }
    return true;
}

bool GameRaiseOfPartnersSuit(TNTRebid& v)
{
    if (!PartnersSuit() || v.OppFirst.Strain == v.LastCall.Strain || !LastAtThreeNotNT(v)) return false;
    const bool major = IsMajorStrain(v.LastCall.Strain);
    const bool fit = v.LenInLast > 3 || (v.LenInLast == 3 && major && !IsConvOn("ACOLF")) ||
                     (v.LenInLast == 3 && PartnersCard(1) >= kJack);
    if (!fit || !(major || AboveForTheRange(HCP, 12, 9, 8)) ||
        !(HCP > 12 || !IsConvOn("ACOLF") || !PartnerIsPassedHand()))
        return false;
    AgreeLastAt(v, '4');
    return true;
}

bool ClubsOverTheirDefence(TNTRebid& v)
{
    const i32 k = ContractLevel();
    const bool becker = (IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF")) && Last(v) == 3 && k == 3 &&
                        IsMajorStrain(v.OppFirst.Strain);
    const bool dont = IsEnemyConvOn("D_O_N_TF") && Last(v) == 4 && k == 4 && v.OppFirst.By == 'D';
    const bool transfer = IsEnemyConvOn("Transf_overF") && Last(v) == 3 && k == 3 && v.OppFirst.Strain == 'd';
    if (!(becker || dont || transfer) || v.LastCall.Strain != 'c' || v.LenInLast <= 1 ||
        HandRank(kClubs, 1) < kKing || !OpenedBySelf(v) || !PartnerHoldsContract() || !AboveByRange(AdjPts, 19, 16, 17))
        return false;
    AgreeLastLevelKept(v);
    return true;
}

bool PassAfterTheirTakeoutDouble(TNTRebid& v)
{
    TCallRec second;
    OppSecondBid(second);
    if (Last(v) <= 2 || !OpenedBySelf(v) || v.Agreed != v.LastCall.Strain || !TransferDoneF ||
        v.LastCall.Strain == 't' || !IsBalanced() || LevelOf(second) < 2 || !OppMadeTakeoutDbl() ||
        !LhoIsPassedHand() || !RhoIsPassedHand())
        return false;
    PassAndUndecide(v);
    return true;
}

bool ThreeNotrumpBalanced(TNTRebid& v)
{
    if (!LastAtThreeNotNT(v) || !IsBalanced() || !AboveForTheRange(HCP, 12, 9, 8)) return false;
    if (IsEnemyConvOn("CappellettiF") && CallIs(v.OppFirst, '2', 'c') && CountStoppedSuits(true) <= 3) return false;
    const bool anyDefence = IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("AstroF") || IsEnemyConvOn("BeckerF") ||
                            IsEnemyConvOn("BrozelF") || IsEnemyConvOn("LandyF") || IsEnemyConvOn("NaturalF") ||
                            IsEnemyConvOn("RpstraF") || IsEnemyConvOn("Transf_overF");
    if (!(!RangeIs12To14() || !anyDefence || !CallIs(v.OppFirst, '2', 's') || StopsOppSuit(true))) return false;
    RebidAt(v, '3', 't');
    return true;
}

bool NotrumpShortInResponderMajor(TNTRebid& v)
{
    if (Auction.Contract.By == v.OpenBid.By || Last(v) != 3 || ContractLevel() != 3 || !IsMajorStrain(v.LastCall.Strain) ||
        v.LenInLast >= 3)
        return false;
    RebidAt(v, '1', 't');
    return true;
}

// ---- Partner's two-level major, a pass after 2NT, their four-level fight.

bool TwoLevelMajor(const TNTRebid& v) { return CallIs(v.LastCall, '2', 'h') || CallIs(v.LastCall, '2', 's'); }

bool RaiseTwoLevelMajor(TNTRebid& v)
{
    if (!CallIsBlank(v.OppFirst) || !TwoLevelMajor(v) || !AboveByRange(TotalPts, 20, 17, 16) || v.LenInLast <= 2 ||
        PartnersCard(2) < kQueen || IsConvOn("JTBF"))
        return false;
    AgreeLastAt(v, '1');
    return true;
}

bool MaximumOverTwoLevelMajor(TNTRebid& v)
{
    if (!TwoLevelMajor(v) || !AboveByRange(TotalPts, 20, 17, 16)) return false;
    if (SpadeLen >= 6 || HeartLen >= 6) {
        PickLongSuitAtThree(v.Strain);
        // No long suit to name leaves nothing to bid: a pass.
        if (IsSuitStrain(v.Strain) || v.Strain == 't') v.Decided = true;
        else PassAndUndecide(v);
        return true;
    }
    if (ContractLevel() < 4 && !PartnerHoldsContract() && v.OppLast.Strain != v.OppFirst.Strain &&
        v.OppLast.Strain < v.LastCall.Strain && v.LenInLast > 2 && PartnersCard(1) >= kJack) {
        AgreeLastAt(v, '1');
        return true;
    }
    if (ContractLevel() == 2 && PartnerHoldsContract() && CallIsBlank(v.OppFirst) && TransferDoneF && IsMajorStrain(v.ThirdStrain) &&
        StrainCard(SideTransferStrain(), 1) >= kQueen) {
        const WideChar x = ChooseStrainAfterThirdBid();
        if (x == 'b') PassAndUndecide(v);
        else BidOrPass(v, '1', x);
        return true;
    }
    return false;
}

bool RunFromPenaltyDoubleOfTwoNT(TNTRebid& v)
{
    const bool pass = v.LastCall.Level == '0' || v.LastCall.Strain == 'b';
    if (ContractLevel() >= 4 || !pass || !CallIs(v.RespBid, '2', 't') || !StrainIsBlank(v.OppFirst) || !OppPenaltyDoubled())
        return false;
    WideChar s = v.LongLetter;
    if (v.LongSuit < 1) {
        const WideChar top = TopOfEqualLongSuits();
        if (top != '0') s = top;
    }
    BidOrPass(v, '1', s);
    return true;
}

bool FiveLevelMajorRaise(TNTRebid& v)
{
    const i32 k = ContractLevel();
    if (Last(v) != 4 || !IsMajorStrain(v.LastCall.Strain) || TransferDoneF || v.LenInLast <= 2 ||
        PartnersCard(2) < kJack || PartnerHoldsContract() || ContractDoubledOrRedoubled() ||
        !(k == 4 || (k == 5 && Auction.Contract.Strain < v.LastCall.Strain)) || IsSideVul())
        return false;
    AgreeLastLevelKept(v);
    return true;
}

bool PartnersSuitRules(TNTRebid& v)
{
    return PassAfterNotrumpTransferSequence(v) || LongSuitAfterLeadDouble(v) || StrainAfterTransferThenMinor(v) ||
           PassOverTheirCappellettiDouble(v) || PassOppositePassedHand(v) || NotrumpOverBrozel(v) ||
           NotrumpAfterLebensohl(v) || RaiseAfterLebensohl(v) || MaximumWithFitOrMajor(v) ||
           MaximumMinorRules(v) || MinimumOverThreeLevelMinor(v) || PassOverCappellettiWithoutStopper(v) ||
           ThreeNotrumpOverMinor(v) || RaiseSecondMajor(v) || TransferSuitAfterJumpShift(v) ||
           PassNewMajorWhenWeak(v) || NewMajorAfterTransfer(v) || PassOverPassedOvercaller(v) ||
           ClubsOverTheirTwoClubs(v) || PartnerCuedTheirSuit(v) || NewSuitOverHighInterference(v) ||
           PassWithKingQueenDoubleton(v) || NotrumpOverMinorWithStopper(v) || MinorWithoutInterference(v) ||
           GameRaiseOfPartnersSuit(v) || ClubsOverTheirDefence(v) || PassAfterTheirTakeoutDouble(v) ||
           ThreeNotrumpBalanced(v) || NotrumpShortInResponderMajor(v) || RaiseTwoLevelMajor(v) ||
           MaximumOverTwoLevelMajor(v) || RunFromPenaltyDoubleOfTwoNT(v) || FiveLevelMajorRaise(v);
}

} // namespace

void NTRebidPartnersSuits(TNTRebid& v)
{
    if (v.Decided || PassChosenF) return;
    if (FiveCardMajorOverTheirRaise(v)) return;
    LenInSideLastCallSuit(v.LenInLast);
    if (FirstRules(v)) return;
    if (IsConvOn("JTBF") && v.OpenBid.Level == '2' && Last(v) == 4 && IsSuitStrain(v.LastCall.Strain)) {
        NTRebidFourLevelAfterTwoNT(v);
        return;
    }
    if (PartnersSuitRules(v)) return;
    NTRebidLastGroups(v);
}

} // namespace kestrix
