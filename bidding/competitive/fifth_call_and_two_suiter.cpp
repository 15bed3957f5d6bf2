// The competitive decider of the partnership's fifth call (notrump over
// partner's cue bid, the answers to partner's 2NT, weak passes, the other
// major, slam tries after partner competed) and the advance of partner's
// two-suited overcall (hearts or a minor, at a level set by the fit).
#include "bidding/competitive/fifth_call_and_two_suiter.h"

#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

void PassDecided(bool& made)
{
    PassBid();
    CountPass();
    PassChosenF = true;
    made = true;
}

void BidNow(bool& made, WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    MakeBid(strain);
    made = true;
}

// The closing pass of the two-suiter's advance: the seat is marked passed.
void PassMarkingPassedHand()
{
    PassBid();
    CountPass();
    PassChosenF = true;
    MarkPassedHand();
}

bool FifthCallFirstRules(bool& made)
{
    const WideChar oppLast = OppLastSuit();
    TCallRec last, first, second, third, oppFirst;
    SideLastCall(last);
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    OppFirstBid(oppFirst);
    const WideChar agreed = SideAgreedSuit();
    const bool minorFirst = IsMinorStrain(first.Strain);
    const bool cueOfTheirs = last.Strain == oppLast && IsSuitStrain(oppLast);
    if (cueOfTheirs && ContractLevelChar() < '4' && StopsOppSuit(false)) {
        BidNow(made, '1', 't');
    } else if (last.Level == '2' && last.Strain == 't' && TotalPts >= 15) {
        BidNow(made, '3', 't');
    } else if (last.Level == '2' && last.Strain == 't') {
        PassDecided(made);
    } else if (minorFirst && (agreed == 'b' || IsMinorStrain(agreed)) && last.Level == '4' && OppJumpBid() &&
               AdjPts <= 15) {
        PassDecided(made);
    } else if (minorFirst && IsMinorStrain(oppFirst.Strain) && last.Strain == 's' && third.Strain == 'h' &&
               (SpadeLen >= 3 || (SpadeLen == 2 && RankAt(kSpades, 1) >= kJack && HeartLen < 5))) {
        PassDecided(made);
    } else if (minorFirst && IsMinorStrain(oppFirst.Strain) && last.Strain == 's' && third.Strain == 'h' &&
               HeartLen >= 5) {
        BidNow(made, '1', 'h');
    } else if (cueOfTheirs && TotalPts < 16 && agreed == 'b' && LongestSuitLen() >= 6 &&
               (!minorFirst || IsMajorStrain(third.Strain) || AdjPts <= 15 || StopsOppSuit(true)) &&
               third.Strain != 'b') {
        BidNow(made, '1', third.Strain);
    } else if (minorFirst && IsMajorStrain(oppFirst.Strain) && agreed == last.Strain &&
               (third.Strain == 'h' || third.Strain == 's' || third.Strain == 't') && AdjPts < 16) {
        PassDecided(made);
    } else if (ContractLevelChar() >= '3' && AdjPts < 19 && second.Strain == oppLast && Auction.Contract.By == PartnerLetter() &&
               third.By == 'D' && !HasPenaltyDoubled() && IsMajorStrain(oppFirst.Strain) &&
               last.Strain == OtherMajor()) {
        PassDecided(made);
    } else {
        return false;
    }
    return true;
}

void FifthCallAfterPartnersCompetition(bool& made)
{
    TCallRec last, first, second, third, oppSecond;
    SideLastCall(last);
    SideFirstBid(first);
    SideSecondBid(second);
    SideThirdBid(third);
    OppSecondBid(oppSecond);
    i32 support = 0;
    LenInSideLastCallSuit(support);
    if (support < 0) support = 0;
    const WideChar agreed = SideAgreedSuit();
    const WideChar ls = last.Strain;
    const i32 theirs = OppFirstBidSuit();
    const bool theirsShortOrHeaded = IsSuit(theirs) && (HandSuitLen(theirs) <= 3 || HandRank(theirs, 1) >= kJack);
    const bool slamZone = support >= 4 && ContractLevelChar() < '5' &&
                          ((AdjPts >= 22 && IsMinorStrain(ls)) ||
                           (AdjPts >= 19 && IsMajorStrain(ls) && (HCP >= 16 || theirsShortOrHeaded)));
    const i32 lastSuit = LetterToSuit(ls);
    if (slamZone) {
        const i32 aces = CountAces();
        const bool aceOrKing = aces >= 2 || (aces == 1 && RankAt(lastSuit, 1) == kKing);
        const bool shortness = HasVoid() || (HasSingleton() && !HasSingletonKQJ());
        if (AdjPts <= 22 && agreed != 'b' && IsGameReached() && PartnerIsPassedHand()) {
            PassDecided(made);
        } else if (aceOrKing && shortness) {
            SetSideAgreedSuit(ls);
            WideChar strain = 'b';
            const WideChar cue = AceControlCueBid();
            if (!AceAskUnsuitable()) {
                StartAceAsk(made, strain);
                MakeBid(strain);
                made = true;
            } else if (cue != '0') {
                Auction.NewLevel = '1';
                MarkSideCueBid();
                BidNow(made, 0, cue);
            } else {
                // No control to show: the plain raise.
                BidNow(made, '1', ls);
            }
        } else if (AdjPts <= 19 && agreed != 'b' && IsGameReached()) {
            PassDecided(made);
        } else {
            SetSideAgreedSuit(ls);
            BidNow(made, '1', ls);
        }
        return;
    }
    const bool unshownStops = StopsOppSuit(true) && FirstUnshownSuitStopped();
    if (ContractLevelChar() <= '3' && AdjPts >= 19 && IsMinorStrain(first.Strain) && first.Strain != ls && third.Strain != ls &&
        unshownStops && LengthOfStrain(OtherMajor()) >= 4) {
        SetSideAgreedSuit(OtherMajor());
        BidNow(made, '4', OtherMajor());
    } else if (ContractLevelChar() <= '3' && HCP >= 19 && first.Strain != ls && third.Strain != ls && IsBalanced() && unshownStops) {
        if (ContractLevelChar() == '2') {
            MarkJumpShift('t');
            BidNow(made, '3', 't');
        } else {
            BidNow(made, 0, 't');
        }
    } else if (support >= 4 && ContractLevelChar() < '4' && AdjPts >= 19 && ls != 't') {
        if (IsMinorStrain(ls) && RankAt(lastSuit, 3) == kQueen && AdjPts >= 21 && support >= 5 &&
            (oppSecond.Strain == ' ' || oppSecond.Strain == 0)) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        SetSideAgreedSuit(ls);
        BidNow(made, 0, ls);
    } else if (ContractLevelChar() < '4' && NegDoubler == PartnerLetter() && HCP >= 20 && HCP <= 25 && IsMinorStrain(ls) &&
               support < 4 && IsMinorSuit(LongestSuit()) && !HasVoid() && unshownStops) {
        BidNow(made, 0, 't');
    } else if (ContractLevelChar() < '4' && ls != 't' &&
               ((OppLastSuit() == 'h' && SpadeLen == 3) || (OppLastSuit() == 's' && HeartLen == 3))) {
        BidNow(made, 0, OppLastSuit() == 'h' ? 's' : 'h');
    } else if (ls != 't' && third.Level == '3' && third.Strain == 't') {
        PassDecided(made);
    } else if (last.Level == '3' && ls == 't' && !HasVoid()) {
        PassDecided(made);
    } else if (ContractLevelChar() < '4' && NegDoubler == PartnerLetter() && AdjPts < 18 && ls != 't' && LosingTricksX2() >= 12 &&
               support < 4 && FirstDoubletonSuit() != '0' &&
               HandRank(LetterToSuit(FirstDoubletonSuit()), 1) < kQueen) {
        PassDecided(made);
    } else if (ls == OppLastSuit() && ContractLevelChar() == '4' && NegDoubler == PartnerLetter() && StopsOppSuit(false) &&
               NewBiddableSuit() != 'b') {
        BidNow(made, 0, NewBiddableSuit());
    }
}

// ---- The two-suiter ----

WideChar UnbidMinor()
{
    const i32 theirs = OppFirstBidSuit();
    return theirs == kDiamonds ? 'c' : theirs == kClubs ? 'd' : 'b';
}

void BidTwoSuiter(WideChar& strain)
{
    LevelFixedF = true;
    MakeBid(strain);
    StoreSideSecondBid(Auction.Contract);
}

} // namespace

void CompetitiveFifthCallDecider(bool& made)
{
    made = false;
    if (FifthCallFirstRules(made)) return;
    TCallRec second;
    SideSecondBid(second);
    if (!(second.Strain == OppLastSuit() && OppAgreedSuit() == 'b' && Auction.Contract.By == PartnerLetter())) return;
    FifthCallAfterPartnersCompetition(made);
}

WideChar PickHeartsOrOtherMinor()
{
    const i32 theirs = OppFirstBidSuit();
    if (theirs != kDiamonds && theirs != kClubs) return 'b';
    const i32 minor = theirs == kDiamonds ? kClubs : kDiamonds;
    CurSuit = minor;
    if (HeartLen != HandSuitLen(minor)) return HeartLen > HandSuitLen(minor) ? 'h' : SuitToLetter(minor);
    const i32 minorPts = CurSuitHCP();
    i32 heartPts = 0;
    AddSuitHonourPoints(kHearts, heartPts);
    CurSuit = minor;
    return minorPts <= heartPts || HandRank(kHearts, 1) == kAce ? 'h' : SuitToLetter(minor);
}

void AdvanceTwoSuiter(WideChar& strain)
{
    TCallRec oppFirst, oppSecond;
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    const i32 opening = OppFirstBidSuit();
    const WideChar um = UnbidMinor();
    const i32 umLen = LengthOfStrain(um);
    const bool noSecond = oppSecond.Strain == ' ' || oppSecond.Strain == 0;
    const bool doubled = LastDoubler != '0';
    if (doubled && um != 'b' && HeartLen == umLen) {
        PassMarkingPassedHand();
        return;
    }
    if (noSecond || doubled) {
        const i32 umSuit = LetterToSuit(um);
        if (HeartLen >= 4 && opening != kDiamonds && noSecond && AdjPts < 13 && IsConvOn("MichaelsCueBF"))
            Auction.NewLevel = '4';
        else if (HeartLen == 0 && umLen >= 4)
            Auction.NewLevel = '5';
        else if (umLen >= 4 && IsSuit(umSuit) && HandRank(umSuit, 1) >= kKing && HandRank(kHearts, 1) >= kKing)
            Auction.NewLevel = '5';
        else if (HeartLen >= 3 && umLen < 4)
            Auction.NewLevel = '1';
        else if (umLen >= 4)
            Auction.NewLevel = '4';
        else
            Auction.NewLevel = '1';
        if (opening != kHearts && (HeartLen >= 4 || (HeartLen == 3 && umLen < 4))) strain = 'h';
        else if (ClubLen >= 4 && (opening == kDiamonds || opening == kHearts)) strain = 'c';
        else if (opening != kDiamonds) strain = 'd';
        else strain = PickHeartsOrOtherMinor();
        const i32 ss = LetterToSuit(strain);
        if ((ClubLen >= 4 || DiamondLen >= 4) && IsMajorSuit(opening) && Auction.Contract.Level == '2' &&
            (Auction.Contract.By == 'D' || (StrainLength(strain, 0) >= 5 && IsSuit(ss) && HandRank(ss, 3) >= kJack))) {
            if (AdjPts >= 22 || (AdjPts >= 20 && LosingTricksX2() < 10)) {
                Auction.NewLevel = '5';
            } else {
                Auction.NewLevel = '4';
                MarkJumpShift(strain);
            }
        }
        BidTwoSuiter(strain);
        return;
    }
    const WideChar s2 = oppSecond.Strain;
    const bool balanced = IsBalanced();
    if (oppSecond.Level == '3' && IsMajorSuit(opening)) {
        if (!balanced) {
            const i32 ls = LongestSuit();
            const bool longMinorJ = (ClubLen >= 5 && HandRank(kClubs, 1) >= kJack) ||
                                    (DiamondLen >= 5 && HandRank(kDiamonds, 1) >= kJack);
            if (s2 == 's' && HeartLen >= 4) {
                Auction.NewLevel = '4';
            } else if ((s2 == 'h' || s2 == 's') && longMinorJ) {
                Auction.NewLevel = (ClubLen >= 6 || DiamondLen >= 6) ? '5' : '1';
            }
            if (s2 == oppFirst.Strain && Auction.NewLevel >= '4' && IsMinorSuit(ls)) strain = SuitToLetter(ls);
            else if (s2 == 's' && HeartLen >= 4) strain = 'h';
            else strain = 'c';
        }
        if (Auction.NewLevel > '3' && strain != 'b') BidTwoSuiter(strain);
        else PassMarkingPassedHand();
        return;
    }
    if (oppSecond.Level == '3' && IsMinorSuit(opening) && AdjPts >= 10) {
        strain = PickHeartsOrOtherMinor();
        if (!balanced && (strain > s2 || (strain == 'h' && AdjPts >= 13))) {
            Auction.NewLevel = '1';
            BidTwoSuiter(strain);
        } else if (LengthOfStrain(strain) >= 5 && IsMinorStrain(strain)) {
            Auction.NewLevel = HandRank(LetterToSuit(strain), 3) >= kTen ? '5' : '1';
            BidTwoSuiter(strain);
        } else {
            PassMarkingPassedHand();
        }
        return;
    }
    if (oppSecond.Level == '4' && IsMinorStrain(s2)) {
        if (balanced) {
            PassMarkingPassedHand();
            return;
        }
        Auction.NewLevel = '1';
        if (HeartLen >= 4) strain = 'h';
        else if (ClubLen >= 4 && DiamondLen <= 2 && opening == kDiamonds) strain = 'c';
        else if (DiamondLen >= 4 && ClubLen <= 2 && opening == kClubs) strain = 'd';
        else {
            // No suit to show: the seat passes rather than leave the turn
            // without a call.
            PassMarkingPassedHand();
            return;
        }
        BidTwoSuiter(strain);
        return;
    }
    const i32 ls = LongestSuit();
    const i32 lsLen = LongestSuitLen();
    if (s2 == 's' && !balanced && (RhoHasPassed() || AdjPts >= 16)) {
        strain = PickHeartsOrOtherMinor();
        if (strain != 'b') {
            Auction.NewLevel = '1';
            BidTwoSuiter(strain);
            return;
        }
    }
    if (IsMinorSuit(ls) && (lsLen >= 6 || (lsLen >= 5 && HandRank(ls, 1) >= kJack)) && ls != opening &&
        SuitToLetter(ls) != s2) {
        strain = SuitToLetter(ls);
        Auction.NewLevel = '1';
        BidTwoSuiter(strain);
        return;
    }
    if (oppSecond.Level >= '1' && oppSecond.Level <= '7' && IsPassedHand() && !PartnerIsPassedHand()) {
        // The turn would be left without a call: the seat passes.
        PassMarkingPassedHand();
        return;
    }
    const WideChar pick = PickHeartsOrOtherMinor();
    if (opening == kClubs && s2 == 'c' && Auction.Contract.Level == '2' && IsPassedHand() && PartnerIsPassedHand() &&
        IsConvOn("Michaels2HigherF") && pick != 'b') {
        strain = pick;
        Auction.NewLevel = '1';
        SetSideAgreedSuit(strain);
        BidTwoSuiter(strain);
        return;
    }
    if (opening == kDiamonds && s2 == 's' && Auction.Contract.Level == '3' && HeartLen >= 4 && !IsPassedHand() &&
        !PartnerIsPassedHand() && IsConvOn("MichaelsCueBF") && pick != 'b') {
        strain = pick;
        Auction.NewLevel = '1';
        SetSideAgreedSuit(strain);
        BidTwoSuiter(strain);
        return;
    }
    PassMarkingPassedHand();
}

} // namespace kestrix
