// The Michaels bidder's later call: the answers to partner's notrump ask
// and to a redouble, the strong hands (at most three losers) and the
// ordinary hands, in one rule tree.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TOwnMichaels {
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    TCallRec Partner, OppFirst, OppSecond;
    i32 Fit = 0;
    i32 Long = 0;
    WideChar LongLetter = 't';
};
TOwnMichaels O;

WideChar Opening() { return O.OppFirst.Strain; }
i32 PartnerSuit() { return LetterToSuit(O.Partner.Strain); }

void Decide(WideChar strain)
{
    *O.Strain = strain;
    *O.Decided = true;
}
void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    Decide(strain);
}

// ---- Entry ----

bool AnswerNotrumpAsk()
{
    if (!(O.Partner.Strain == 't' && IsMinorStrain(Opening()))) return false;
    if (O.Partner.Level == '3') {
        *O.Decided = true;
        *O.PassWanted = true;
        return true;
    }
    if (SpadeLen == 5 && HeartLen == 4) Decide('c');
    else if (SpadeLen == 4 && HeartLen == 5) Decide('d');
    else if (SpadeLen == 5 && HeartLen == 5) Decide(HCP < 9 ? 'h' : 's');
    else if (LongestSuitLen() >= 6 && (SpadeLen == 5 || HeartLen == 5)) Decide('t');
    else return false;
    return true;
}

bool AnswerRedouble()
{
    if (!(O.Partner.By == 'Z' && Auction.Contract.By == 'Z')) return false;
    Decide(Opening() == 'h' ? 'c' : Opening() < 'h' ? 'h' : 'd');
    return true;
}

// ---- Strong hands ----

void StrongInPartnersSuit()
{
    if ((O.LongLetter == O.Partner.Strain || O.Fit >= 10) && ContractLevelChar() <= '4' && O.Fit >= 9) {
        if (CountAces() == 4) {
            Bid('6', O.Partner.Strain);
            SetSideAgreedSuit(O.Partner.Strain);
        } else if (!AceAskUnsuitable()) {
            StartAceAsk(*O.Decided, *O.Strain);
            SetSideAgreedSuit(O.Partner.Strain);
        } else {
            const bool jump = (O.Partner.Level == '3' && ContractLevelChar() == '3') || (ContractLevelChar() == '4' && ContractStrain() < O.Partner.Strain);
            Bid(ContractLevelChar() < '5' ? '5' : '1', O.Partner.Strain);
            if (ContractLevelChar() < '5' && jump) MarkSideJumpBid();
            SetSideAgreedSuit(O.Partner.Strain);
        }
        return;
    }
    if (O.Partner.Strain == 't') {
        WideChar s;
        if (DiamondLen != ClubLen) {
            s = DiamondLen > ClubLen ? 'd' : 'c';
        } else {
            CurSuit = kClubs;
            const i32 clubs = CurSuitHCP();
            CurSuit = kDiamonds;
            const i32 diamonds = CurSuitHCP();
            s = diamonds > clubs && !(RankAt(kClubs, 1) == kAce && RankAt(kDiamonds, 1) != kAce) ? 'd' : 'c';
        }
        if (LengthOfStrain(Opening()) < 2) {
            Bid('5', s);
        } else {
            Bid('4', s);
            if (ContractLevelChar() <= '3') MarkJumpShift(s);
        }
        return;
    }
    if (O.Fit >= 6 && IsMinorStrain(O.Partner.Strain) && AdjPts >= 28) {
        Bid('5', O.Partner.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
        return;
    }
    Bid('1', O.LongLetter);
    if (O.LongLetter == O.Partner.Strain) SetSideAgreedSuit(O.Partner.Strain);
}

bool SpadesOutrankHearts()
{
    for (i32 slot = 1; slot <= 3; ++slot) {
        if (RankAt(kSpades, slot) != RankAt(kHearts, slot)) return RankAt(kSpades, slot) > RankAt(kHearts, slot);
    }
    return false;
}

bool ShortInOpeningWithVoids()
{
    const i32 theirs = LetterToSuit(Opening());
    if (!IsSuit(theirs)) return false;
    return (HandSuitLen(theirs) == 0 && (TwoOrMoreVoids() || HasSingleton())) ||
           (HandSuitLen(theirs) == 1 && RankAt(theirs, 1) == kAce && HasVoid());
}

bool AcesForLongSlam()
{
    const i32 aces = CountAces();
    return aces >= 2 || (aces == 1 && RankAt(O.Long, 1) < kAce && RankAt(O.Long, 2) == kQueen);
}

bool StrongHandRules()
{
    if (O.LongLetter == O.Partner.Strain || (O.Partner.Strain == 't' && O.Partner.Level == '2')) {
        StrongInPartnersSuit();
        return true;
    }
    const i32 len = LongestSuitLen();
    if (len >= 7 && AdjPts >= 29 && CountAces() >= 3 && RankAt(O.Long, 3) == kQueen && ShortInOpeningWithVoids()) {
        Bid('6', O.LongLetter);
        return true;
    }
    const bool cueOfTheirMinor = ContractLevelChar() <= '4' && IsMinorStrain(Opening()) && O.Partner.Strain == Opening();
    if (cueOfTheirMinor && HasSingleton() && AdjPts >= 9 &&
        (CountAces() >= 2 || RankAt(kSpades, 2) == kKing || RankAt(kHearts, 2) == kKing) && !AceAskUnsuitable()) {
        StartAceAsk(*O.Decided, *O.Strain);
        LevelFixedF = true;
        return true;
    }
    if (cueOfTheirMinor) {
        const WideChar s = O.LongLetter == 's' || (O.Long == 0 && SpadesOutrankHearts()) ? 's' : 'h';
        Decide(s);
        if (ContractLevelChar() == '3' && AdjPts >= 9) {
            Auction.NewLevel = '4';
            MarkJumpShift(s);
        }
        return true;
    }
    if (IsMinorStrain(Opening()) && ContractLevelChar() <= '4' && O.Partner.Strain < 'h' && AdjPts >= 25 && O.Fit >= 2) {
        Decide(O.Partner.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
        if (ContractLevelChar() == '3') {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        return true;
    }
    const bool theyBidOnce = O.OppSecond.By == ' ' || O.OppSecond.By == 0;
    if (theyBidOnce && O.Fit >= 5 && (AdjPts >= 29 || (AdjPts >= 25 && HasSingleton() && TwoOrMoreSingletons())) &&
        CountAces() >= 3 && PartnerHoldsContract() && KingFirstOrSecond(PartnerSuit()) && !AceAskUnsuitable()) {
        SetSideAgreedSuit(O.Partner.Strain);
        StartAceAsk(*O.Decided, *O.Strain);
        return true;
    }
    if (theyBidOnce && (O.Fit >= 3 || (O.Fit == 2 && RankAt(PartnerSuit(), 1) >= kJack)) &&
        (AdjPts >= 29 || (AdjPts >= 25 && HasSingleton())) && PartnerHoldsContract()) {
        Decide(Opening());
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        SetSideCallFlag();
        return true;
    }
    const bool overWeakTwo = O.OppFirst.Level == '2' && IsEnemyConvOn("TwoWeakBidF");
    if (len >= 7 && O.Fit <= 1 && ContractLevelChar() <= '5' && AdjPts >= 25 && RankAt(O.Long, 2) >= kQueen && TwoOrMoreVoids() &&
        LosingTricksX2() <= 3 && overWeakTwo && AcesForLongSlam() && KingFirstOrSecond(O.Long)) {
        Bid('6', O.LongLetter);
        return true;
    }
    const i32 theirs = LetterToSuit(Opening());
    const bool shortTheirs = IsSuit(theirs) && (HandSuitLen(theirs) == 0 ||
                                                (HandSuitLen(theirs) == 1 && RankAt(theirs, 1) == kAce && HasVoid()));
    if (len >= 7 && O.Fit <= 1 && ContractLevelChar() < '6' && AdjPts >= 27 && RankAt(O.Long, 3) == kQueen && LosingTricksX2() <= 2 &&
        overWeakTwo && shortTheirs && AcesForLongSlam()) {
        if (len + LongSuitQuality() >= 11) {
            Bid('6', O.LongLetter);
            MarkJumpShift(O.LongLetter);
        }
        return true;
    }
    const WideChar eq = TopOfEqualLongSuits();
    const WideChar minor = SecondFiveCardSuit();
    if (PartnerHasPassed() && ContractLevelChar() < '4' && IsMajorStrain(eq) && IsMajorStrain(OppAgreedSuit()) &&
        IsMinorStrain(minor) && RankAt(LetterToSuit(minor), 2) >= kQueen) {
        Decide(minor);
        return true;
    }
    return false;
}

// ---- Ordinary hands ----

bool OverPartnersTwoNTAfterMajor()
{
    if (!(IsMajorStrain(Opening()) && O.Partner.Level == '2' && O.Partner.Strain == 't')) return false;
    if (TopAndBottomCueBids()) {
        *O.Decided = true;
        if (PartnerHoldsContract() || HCP >= 19) {
            if (Opening() == 's' && HeartLen >= DiamondLen) *O.Strain = 'h';
            else if (Opening() == 'h' && SpadeLen >= DiamondLen) *O.Strain = 's';
            else *O.Strain = 'd';
        } else {
            *O.PassWanted = true;
        }
        return true;
    }
    if (ContractLevelChar() != '2') return false;
    if (DiamondLen >= 5) *O.Strain = 'd';
    else if (ClubLen >= 5) *O.Strain = 'c';
    if ((TotalPts >= 18 || AdjPts >= 20) && Intervener != BidLetter) {
        Auction.NewLevel = '4';
        MarkJumpShift(*O.Strain);
    } else {
        Auction.NewLevel = '3';
    }
    *O.Decided = true;
    LevelFixedF = true;
    return true;
}

bool PartnersOtherMinor()
{
    if (!(((Opening() == 'c' && O.Partner.Strain == 'd') || (Opening() == 'd' && O.Partner.Strain == 'c')) && O.Partner.Level == '3'))
        return false;
    Auction.NewLevel = '1';
    *O.Decided = true;
    LevelFixedF = true;
    if (LongestSuitLen() >= 7 && O.Fit <= 1) *O.Strain = O.LongLetter;
    else if (O.Fit >= 3 && ContractLevelChar() <= '3') *O.Strain = O.Partner.Strain;
    else *O.PassWanted = true;
    return true;
}

void MajorAfterTheirMinor()
{
    *O.Decided = true;
    const i32 ps = PartnerSuit();
    const i32 theirs = LetterToSuit(Opening());
    const bool shortTheirs = IsSuit(theirs) && (HandSuitLen(theirs) == 0 ||
                                                (HandSuitLen(theirs) == 1 && (RankAt(theirs, 1) == kAce ||
                                                                              RankAt(theirs, 1) < kJack)));
    if (ContractLevelChar() == '4' && RankAt(ps, 2) == kQueen && O.Fit >= 5 && AdjPts >= 20 && (HasSingleton() || HasVoid()) &&
        shortTheirs && CountAces() >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(*O.Decided, *O.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
    } else if (ContractLevelChar() == '4' && OpponentsHoldUndoubled() && O.Fit >= 4 && AdjPts >= 13 && PartnerJumpShifted()) {
        *O.Strain = O.Partner.Strain;
        SetSideAgreedSuit(O.Partner.Strain);
    } else if (ContractLevelChar() == '4' && OpponentsHoldUndoubled() && O.Partner.Strain == 's' && TopAndBottomCueBids() && AdjPts >= 15 && O.Fit >= 4) {
        *O.Strain = 's';
        SetSideAgreedSuit('s');
    } else if (ContractLevelChar() < '4' && !(ContractLevelChar() == '3' && ContractStrain() == 't' && HCP < 22)) {
        const WideChar o2 = O.OppSecond.Strain;
        const bool theyBidTwice = o2 == 'c' || o2 == 'd' || o2 == 'h' || o2 == 'p' || o2 == 's' || o2 == 't';
        const WideChar by = Auction.Contract.By;
        if (!PartnerJumpShifted()) {
            if (!PartnerHoldsContract() && ((O.Partner.Strain == 's' && SpadeLen >= 5) || (O.Partner.Strain == 'h' && HeartLen >= 5))) {
                *O.Strain = O.Partner.Strain;
            } else if (TotalPts >= 19 && O.Fit >= 5 && ContractLevelChar() <= '3') {
                *O.Strain = O.Partner.Strain;
                SetSideAgreedSuit(O.Partner.Strain);
                if (theyBidTwice && by != 'D' && by != 'Z') Auction.NewLevel = '4';
            } else if (PartnerHoldsContract() && AdjPts >= 15 && O.Fit >= 5 && ContractLevelChar() < '3' && IsMajorStrain(ContractStrain()) &&
                       TopAndBottomCueBids()) {
                Bid('4', O.Partner.Strain);
                SetSideAgreedSuit(O.Partner.Strain);
            } else if (PartnerHoldsContract() && AdjPts >= 19 && O.Fit >= 7 && LongSuitQuality() >= 3 && ContractLevelChar() < '4' &&
                       IsMajorStrain(ContractStrain())) {
                Bid('4', O.Partner.Strain);
                SetSideAgreedSuit(O.Partner.Strain);
            } else if (PartnerHoldsContract() && AdjPts >= 19 && O.Fit < 3 && ContractLevelChar() < '3' &&
                       IsMinorStrain(TwoSuiterLongSuit()) && IsMajorStrain(NewFourCardSuit()) && TopAndBottomCueBids()) {
                *O.Strain = NewFourCardSuit();
            } else if (PartnerHoldsContract() && AdjPts >= 16 && O.Fit >= 4 && ContractLevelChar() < '3' && !TopAndBottomCueBids()) {
                *O.Strain = O.Partner.Strain;
                SetSideAgreedSuit(O.Partner.Strain);
                if (AdjPts >= 19 && O.Fit >= 5) {
                    Auction.NewLevel = '4';
                    MarkSideJumpBid();
                }
            } else {
                *O.PassWanted = true;
            }
        } else if (O.Fit >= 6 && !IsGameReached()) {
            *O.Strain = O.Partner.Strain;
        } else if (ContractLevelChar() == '3' && O.Fit >= 5 && AdjPts >= 16 && !TopAndBottomCueBids()) {
            *O.Strain = O.Partner.Strain;
            SetSideAgreedSuit(O.Partner.Strain);
        } else {
            *O.PassWanted = true;
        }
    } else {
        *O.PassWanted = true;
    }
    LevelFixedF = true;
}

void Redouble()
{
    CallFlags[3] = false;
    CallFlags[2] = true;
    MakeDoubleCall();
    Auction.Contract.By = 'Z';
    StoreSideLastCall(Auction.Contract);
}

void RescueAfterPenaltyDouble()
{
    Auction.NewLevel = '1';
    *O.Decided = true;
    if (IsMinorStrain(Opening()) && ContractLevelChar() < '4' && (SpadeLen == HeartLen || (SpadeLen < 3 && HeartLen < 3))) {
        *O.PassWanted = true;
        return;
    }
    LevelFixedF = true;
    if (Opening() == 's' && HeartLen > ClubLen && HeartLen > DiamondLen) {
        *O.Strain = 'h';
        return;
    }
    if (Opening() == 'h' && SpadeLen > ClubLen && SpadeLen > DiamondLen) {
        *O.Strain = 's';
        return;
    }
    const i32 other = Opening() == 's' ? HeartLen : SpadeLen;
    if (other < ClubLen) {
        *O.Strain = 'c';
        return;
    }
    if (other < DiamondLen) {
        *O.Strain = 'd';
        return;
    }
    const bool equal = TopOfEqualLongSuits() != '0';
    const bool voidMajor = SuitOfLength(0) == 's' || SuitOfLength(0) == 'h';
    if (equal && ((IsMajorStrain(Opening()) && LengthOfStrain(Opening()) == 0) || (IsMinorStrain(Opening()) && voidMajor))) {
        Redouble();
        return;
    }
    *O.Strain = 't';
}

void OrdinaryHandRules()
{
    if (OverPartnersTwoNTAfterMajor() || PartnersOtherMinor()) return;
    if (OppPenaltyDoubled() && Auction.Contract.By == 'D' && (OppOpenedStrongTwo() || OppsFirstBidStrongTwo())) {
        *O.PassWanted = true;
        return;
    }
    if (IsMinorStrain(Opening()) && IsMajorStrain(O.Partner.Strain)) {
        MajorAfterTheirMinor();
        return;
    }
    const i32 ps = PartnerSuit();
    if (TopAndBottomCueBids() && IsMajorStrain(Opening()) && O.Partner.Strain == 'd' && ContractLevelChar() <= '3' && DiamondLen >= 5) {
        Bid('1', 'd');
        SetSideAgreedSuit('d');
        LevelFixedF = true;
        return;
    }
    if (AdjPts >= 19 && IsMajorStrain(Opening()) && IsMinorStrain(O.Partner.Strain) && ContractLevelChar() <= '3' &&
        (O.Fit >= 3 || (O.Fit == 2 && RankAt(ps, 1) >= kQueen))) {
        const bool askShape = (IsConvOn("GerberF") && HasVoid()) || (HasSingleton() && !HasSingletonKQJ());
        if (CountAces() >= 3 && askShape) {
            SetSideAgreedSuit(O.Partner.Strain);
            StartAceAsk(*O.Decided, *O.Strain);
            return;
        }
        TCallRec oppLast;
        OppLastCall(oppLast);
        const bool quiet = ContractLevelChar() == '3' && Auction.Contract.By == O.OppFirst.By && oppLast.By == O.OppFirst.By &&
                           O.OppSecond.By == O.OppFirst.By && HCP < 22 && IsMinorStrain(O.Partner.Strain) && !IsSideVul();
        Bid(quiet ? '1' : '5', O.Partner.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
        MarkSideJumpBid();
        return;
    }
    if (PartnerHasPassed() && LastDoubler != '0' && OppPenaltyDoubled() && ContractLevelChar() == '2') {
        RescueAfterPenaltyDouble();
        return;
    }
    if (IsMajorStrain(Opening()) && IsMajorStrain(O.Partner.Strain) && O.Partner.By == PartnerLetter() && ContractLevelChar() <= '4' &&
        O.Partner.Level >= '3' && AdjPts >= 22) {
        Bid('1', O.Partner.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
        return;
    }
    const WideChar by = Auction.Contract.By;
    if (O.Partner.By != 'D' && by != PartnerLetter() && by != BidLetter && by != 'Z' && by != 'D' && ContractLevelChar() >= '5' &&
        HCP >= 14 && LengthOfStrain(Opening()) <= 1) {
        MakeDoubleCall();
        MarkPenaltyDbl();
        *O.Decided = true;
        return;
    }
    if (!PartnerHoldsContract() && ContractLevelChar() <= '3' && IsMinorStrain(ContractStrain()) && LongestSuitLen() >= 7 && AdjPts >= 22) {
        Bid('1', O.LongLetter);
        return;
    }
    const bool partnerLast = O.Partner.By == PartnerLetter();
    if (partnerLast && (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < O.LongLetter && !PartnerHoldsContract())) && AdjPts >= 22 &&
        O.Fit >= 5) {
        Bid('1', O.Partner.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
    } else if (PartnerHoldsContract() && IsMajorStrain(Opening()) && ClubLen >= 3 && ContractLevelChar() < '3' && TopAndBottomCueBids() &&
               (IsMinorStrain(O.Partner.Strain) || O.Fit < 4 || ClubLen >= 7)) {
        Bid('1', 'c');
        SetSideAgreedSuit('c');
        LevelFixedF = true;
    } else if (PartnerHoldsContract() && ContractStrain() == 'c' && DiamondLen >= 5 && !TopAndBottomCueBids()) {
        Bid('1', 'd');
        LevelFixedF = true;
    } else if ((PartnerHoldsContract() || by == 'D') && O.Partner.Level == '4' && O.Partner.Strain == 't' && !TopAndBottomCueBids()) {
        Decide(DiamondLen > ClubLen ? 'd' : 'c');
        LevelFixedF = true;
    } else if (O.Fit >= 5 && ContractLevelChar() <= '3' && AdjPts >= 16 && O.OppSecond.By == O.OppFirst.By) {
        Decide(O.Partner.Strain);
        SetSideAgreedSuit(O.Partner.Strain);
    } else if (O.Partner.Level == '4' && O.Partner.Strain == 't' && by != 'D' && !PartnerHoldsContract() && AdjPts >= 16 &&
               ((ClubLen >= 5 && O.OppSecond.Strain == 'd') || (DiamondLen >= 5 && O.OppSecond.Strain == 'c')) &&
               CountAces() >= 2 && HasVoid() && !TopAndBottomCueBids()) {
        Decide(ClubLen >= 5 && O.OppSecond.Strain == 'd' ? 'c' : 'd');
        LevelFixedF = true;
    } else if (O.Partner.Level == '4' && O.Partner.Strain == 't' && by != 'D' && !PartnerHoldsContract() && AdjPts >= 16 &&
               (SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0 ||
                (IsMajorStrain(SplinterBid.Strain) && SplinterBid.Strain == O.OppSecond.Strain &&
                 SplinterBid.Bidder != BidLetter && SplinterBid.Bidder != PartnerLetter())) &&
               ((ClubLen >= 5 && RankAt(kClubs, 1) >= kQueen) || (DiamondLen >= 5 && RankAt(kDiamonds, 1) >= kQueen)) &&
               CountAces() >= 2 && HasVoid() && !TopAndBottomCueBids()) {
        Decide(ClubLen >= 5 && ClubLen >= DiamondLen && RankAt(kClubs, 1) >= kQueen ? 'c' : 'd');
        LevelFixedF = true;
    } else if (PartnerHoldsContract() && ContractStrain() == Opening() && IsMinorStrain(Opening()) && !TopAndBottomCueBids()) {
        if (SpadeLen != HeartLen) {
            Decide(SpadeLen > HeartLen ? 's' : 'h');
        } else {
            CurSuit = kSpades;
            const i32 spades = CurSuitHCP();
            CurSuit = kHearts;
            const i32 hearts = CurSuitHCP();
            Decide(hearts > spades ? 'h' : 's');
        }
    } else if (AdjPts >= 17 && Opening() == 'h' && O.Partner.Strain == 's' && ContractLevelChar() <= '4' && OpponentsHoldUndoubled() && O.Fit >= 5 &&
               RankAt(kSpades, 2) >= kQueen) {
        Decide('s');
        SetSideAgreedSuit('s');
    } else {
        *O.PassWanted = true;
    }
}

} // namespace

void RebidAfterOwnMichaels(bool& decided, bool& passWanted, WideChar& strain)
{
    O = TOwnMichaels{};
    O.Decided = &decided;
    O.PassWanted = &passWanted;
    O.Strain = &strain;
    passWanted = false;
    SideLastCall(O.Partner);
    LenInSideLastCallSuit(O.Fit);
    if (O.Fit < 0) O.Fit = 0;
    OppFirstBid(O.OppFirst);
    OppSecondBid(O.OppSecond);
    O.Long = LongestSuit();
    O.LongLetter = SuitToLetter(O.Long);
    if (O.Long == 0) O.LongLetter = 't';

    if (AnswerNotrumpAsk() || AnswerRedouble()) return;
    if (LosingTricksX2() <= 6) {
        StrongHandRules();
        return;
    }
    OrdinaryHandRules();
}

} // namespace kestrix
