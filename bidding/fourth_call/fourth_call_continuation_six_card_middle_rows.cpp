// The six-card chain's middle rows: the long suit over partner's 1NT, the
// two-over-one continuations, the new suits and the fourth suit, the
// preferences, the penalty double of their contract, slams with a void,
// notrump with their suit stopped, splinters and the passes that end a
// misfit or their Michaels auction.
#include "bidding/common/doubles.h"
#include "bidding/common/four_card_suit.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/slam_calls.h"
#include "bidding/fourth_call/six_card_chain_rows.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::fourth_call::continuation {

namespace {

bool LongSuitOverPartnersNotrump(Frame& f)
{
    if (!CallIs(f.Last, '1', 't') || f.LongLen < 7 || !(f.LongSuit < 3 || AdjPts >= 16) || AdjPts < 13 ||
        TotalPts >= 16)
        return false;
    return Choose(f, f.LongSuit < 3 ? '4' : '5', f.Second.Strain);
}

bool LongClubsAfterTwoOverOne(Frame& f)
{
    if (!f.TwoOverOne || HCP < 16 || f.LastLen >= 3 || f.First.Strain != 'd' || f.LongSuit != kClubs ||
        f.LongLen < 6 || IsConvOn("Forcing1NTF"))
        return false;
    return Choose(f, 0, f.LongLetter);
}

bool NotrumpAfterTwoOverOne(Frame& f)
{
    if (f.SevenSuit != '0' || !f.TwoOverOne || IsConvOn("Forcing1NTF") || HCP < 13 || HCP >= 20 || f.LastLen >= 3 ||
        f.Agreed != 'b' || !FirstIsLast(f) || f.First.Strain >= 'h' || f.LongSuit < 3 || !FirstUnshownSuitStopped() ||
        HasVoid())
        return false;
    const bool jump = ContractLevelChar() == '2';
    Choose(f, '3', 't');
    if (jump) MarkJumpShift('t');
    return true;
}

// A four-card suit, else a three-card suit at the cheapest level. With
// neither the six-card suit is bid again: the choosers leave no strain.
void NewSuitOrLongSuit(Frame& f, bool& found)
{
    Auction.NewLevel = '1';
    found = false;
    WideChar strain = FourCardSuitToBid(false, found);
    if (!found) strain = PickThreeCardSuit(found);
    f.Strain = found ? strain : f.Second.Strain;
    f.Decided = true;
}

bool NewSuitWithValuesAfterTwoOverOne(Frame& f)
{
    if (!f.TwoOverOne || TotalPts < 16 || f.LastLen >= 3) return false;
    bool found = false;
    NewSuitOrLongSuit(f, found);
    if (!found && f.LongSuit > 0) {
        f.Strain = f.LongLetter;
        if (ContractLevelChar() == '2' && f.LongLen >= 8 && RankAt(f.LongSuit, 2) >= kJack) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
        return true;
    }
    SetSideCallFlag();
    return true;
}

bool JumpPreferenceToFirstSuit(Frame& f)
{
    if (f.Agreed != 'b' || f.OppSuit != ' ' || f.FirstLen < 4 || ContractLevelChar() != '1' || AdjPts < 15 ||
        HCP < 9 || HCP > 11 || f.LastLen >= 3 || f.First.Strain == 't' || !(f.First.Strain > 'c' || IsConvOn("ACOLF")) ||
        FirstIsLast(f) || SuitLenOfCurSuit() >= 7 || f.Second.Strain == 't' || CardOfStrain(f.Second.Strain, 2) >= kTen ||
        !(f.Second.Strain >= 'h' || NewSuitMajorFour() < 'h'))
        return false;
    ChooseAgreed(f, '3', f.First.Strain);
    MarkSideJumpBid();
    return true;
}

bool PassedHandsFiveCardSuit(Frame& f)
{
    const WideChar suit = UnbidFiveCardSuit();
    if (f.Agreed != 'b' || HCP < 9 || f.Second.Level != '1' || f.LastLen >= 3 || f.First.Strain == 't' ||
        FirstIsLast(f) || !IsPassedHand() || suit == 'b')
        return false;
    if (suit < ContractStrain() && ContractLevelChar() == '1') {
        Choose(f, '3', suit);
        MarkJumpShift(suit);
        return true;
    }
    return Choose(f, 0, suit);
}

bool HeartsWithSixFourOverNotrump(Frame& f)
{
    if (f.Agreed != 'b' || f.OppFirst.By != ' ' || HCP < 9 || HCP > 11 || !CallIs(CurrentContract(), '1', 't') ||
        f.First.Strain > 'd' || !IsSixFour() || f.LongSuit != kSpades || UnbidBiddableSuit() != 'h')
        return false;
    return Choose(f, 0, 'h');
}

bool JumpInOwnMajor(Frame& f)
{
    if (f.Agreed != 'b' || HCP < 9 || HCP > 11 || f.Second.Strain < 'h' || ContractLevelChar() != '1' ||
        f.LastLen >= 3 || f.First.Strain == 't' || FirstIsLast(f) || SuitLenOfCurSuit() >= 8)
        return false;
    Choose(f, '3', f.Second.Strain);
    MarkSideJumpBid();
    return true;
}

bool SpadesHeadedByJack() { return SpadeLen >= 4 && RankAt(kSpades, 1) >= kJack; }

// The new suit is the fourth suit: a jump in the long major, a jump shift
// with two short suits, the good spades of a weak hand, or the fourth suit
// forcing with its bidder and alert.
void NewSuitAsFourthSuit(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (f.Second.Level == '1' && c.Level <= '2' && f.LongLen >= 6 && f.LongSuit < 3 && c.Strain < f.LongLetter &&
        LongScore(f) == 9) {
        Choose(f, '3', f.LongLetter);
        MarkSideJumpBid();
        return;
    }
    if (f.Second.Level == '1' && AdjPts >= 19 && HasVoid() && HasSingleton() && f.Strain < c.Strain && c.Level == '1') {
        Auction.NewLevel = '3';
        MarkJumpShift(f.Strain);
        return;
    }
    const bool goodSpades = f.Strain == 's' && Auction.NewLevel == '1' && SpadesHeadedByJack();
    if (goodSpades && c.Level == '2' && HCP < 10 && !FirstIsLast(f)) {
        if (f.Second.Level == '1' && c.Level <= '2' && f.LongLen >= 6 && f.LongSuit < 3 && f.Last.Strain <= 'd' &&
            LongScore(f) >= 8)
            f.Strain = f.LongLetter;
        else if (f.FirstLen > 0 && f.FirstLen + 1 >= f.LastLen)
            ChooseAgreed(f, 0, f.First.Strain);
        else
            PassWish(f);
        return;
    }
    if (goodSpades) return;
    FourthSuitBidder = BidLetter;
    if (Prefs.A4thSuitF) FourthSuitForcingAlert = true;
}

bool NewMajorSuit(Frame& f)
{
    const WideChar suit = NewSuitMajorFour();
    const bool newMinorForcingCase = suit < 'h' && IsConvOn("NwMinorF") && f.First.Strain <= 'd' &&
                                     f.Second.Strain >= 'h' && f.Third.Strain == 't';
    if (f.Agreed != 'b' || TotalPts < 10 || ContractLevelChar() >= '3' || f.LastLen >= 3 || FirstIsLast(f) ||
        suit == 'b' || newMinorForcingCase || StaymanClubsF)
        return false;
    Choose(f, '1', suit);
    if (FourthSuitStrain(false) == suit) NewSuitAsFourthSuit(f);
    SetSideCallFlag();
    return true;
}

// The own card's notrump range, read for East and West alike.
bool PassWeakHandOverTwoNotrump(Frame& f)
{
    const bool weak = (Prefs.T16_18 && TotalPts < 6) || (Prefs.T15_17 && TotalPts < 7);
    if (f.Agreed != 'b' || f.First.Strain > 'd' || f.LongLen >= 6 || !CallIs(f.Last, '2', 't') || f.OppSuit != ' ' ||
        f.Second.Level != '1' || !weak)
        return false;
    return PassWish(f);
}

bool TwoOverOneMinorFit(const Frame& f)
{
    return f.Agreed != 'b' && f.TwoOverOne && f.Agreed != f.First.Strain && !SideJumpBid();
}

bool NotrumpOverAgreedMinor(Frame& f)
{
    if (!TwoOverOneMinorFit(f) || ContractLevelChar() > '3' || f.Agreed >= 'h' || f.OppSuit == ' ' || f.LongLen > 6 ||
        HasVoid() || !StopsOppSuit(true))
        return false;
    return Choose(f, 0, 't');
}

bool NewSuitWithForcingNotrump(Frame& f)
{
    if (!TwoOverOneMinorFit(f) || AdjPts < 13 || !IsConvOn("Forcing1NTF")) return false;
    bool found = false;
    NewSuitOrLongSuit(f, found);
    if (found) SetSideCallFlag();
    return true;
}

// A misfit with a weak six-card suit: partner's suit with a single honour,
// a penalty double of their contract, the long minor, or a pass.
bool MisfitWithWeakSixCardSuit(Frame& f)
{
    if (f.LastLen >= 2 || f.LongLen != 6 || RankAt(f.LongSuit, 1) >= kQueen || !FirstIsLast(f) || HCP >= 12)
        return false;
    const TCallRec& c = CurrentContract();
    if (!PartnerHoldsContract() && (c.Level < '3' || (c.Level == '3' && c.Strain < f.First.Strain)) &&
        f.LastLen == 1 && AdjPts >= 10 && RankAt(f.LastSuit, 1) >= kJack)
        return ChooseAgreed(f, '1', f.Last.Strain);
    // Only the opponents' undoubled contract is doubled: over partner's own
    // contract or a doubled one the double would be no call or a redouble.
    if (c.Level >= '3' && HCP > 8 && HasGoodHoldingInBidSuit() && HasLengthInContractStrain() &&
        OpponentsHoldUndoubled()) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        StoreSideFourthBid();
        f.StopNow = true;
        return true;
    }
    if (c.Level == '2' && HCP > 8 && f.Last.Strain < 'h' && f.LongSuit < 3 && f.OppSuit == ' ' && AdjPts >= 13)
        return Choose(f, '1', f.LongLetter);
    return PassWish(f);
}

bool AgreedSuitOverTheirCueBid(Frame& f)
{
    if (!Prefs.Advanced || f.Second.Strain != f.OppFirst.Strain || f.Agreed == 'b' || f.Agreed != f.Last.Strain)
        return false;
    const WideChar level = ContractLevelChar();
    if (AdjPts >= 16 && !IsBalanced()) {
        if (level == '3' && f.Agreed < 'h') {
            Choose(f, '5', f.Agreed);
            MarkSideJumpBid();
            return true;
        }
        return Choose(f, 0, f.Agreed);
    }
    if (level <= '3' && IsBalanced() && StopsOppSuit(true) && HCP >= 13) return Choose(f, 0, 't');
    return PassWish(f);
}

bool SlamWithVoidOverTheirPreempt(Frame& f)
{
    const i32 firstSuit = SideFirstBidSuit();
    const i32 theirSuit = OppFirstBidSuit();
    const bool aces = CountAces() >= 2 ||
                      (CountAces() == 1 && (RankAt(firstSuit, 1) == kKing || RankAt(firstSuit, 2) == kKing));
    const bool theirSuitControlled = SuitOfLength(1) == f.OppFirst.Strain ||
                                     (RankAt(theirSuit, 1) >= kKing && RankAt(theirSuit, 3) == 0);
    if (!Prefs.Advanced || AdjPts < 19 || !FirstIsLast(f) || f.Last.Level < '3' || f.LastLen < 3 || f.LongLen < 8 ||
        RankAt(f.LongSuit, 1) != kAce || !HasVoid() || RankAt(firstSuit, 1) < kKing || !aces || !OppFirstBidByRHO() ||
        f.OppFirst.Level < '3' || !theirSuitControlled)
        return false;
    return ChooseAgreed(f, '6', f.Last.Strain);
}

bool NotrumpOverTheirThreeLevel(Frame& f)
{
    if (ContractLevelChar() != '3' || f.Last.Level != '3' || f.OppSuit == ' ' || f.LongSuit < 3 ||
        f.First.Strain > 'd' || f.LastLen >= 3 || HCP < 11 || CountStoppedSuits(false) < 2 ||
        !((OppAgreedSuit() == 'b' && StopsOppSuit(true)) || HasFirmStopper(true)) || HasVoid() || HasSingleton())
        return false;
    return Choose(f, '1', 't');
}

// Partner's two-level rebid of his major, held by him, nobody else bidding.
bool PartnersMajorRebidAtTwo(const Frame& f)
{
    return !f.TwoOverOne && PartnerHoldsContract() && f.Last.Level == '2' && f.OppSuit == ' ' &&
           f.First.Strain > 'd' && FirstIsLast(f) && f.LongLen >= 6 && LongScore(f) < 10;
}

bool RaisePartnersMajor(Frame& f)
{
    if (!PartnersMajorRebidAtTwo(f) || AdjPts >= 16 || f.LastLen < 2 || AdjPts < 10) return false;
    return ChooseAgreed(f, '1', f.Last.Strain);
}

bool SuitWithTwoTopHonours(Frame& f)
{
    const WideChar suit = TwoTopHonourSuit();
    if (!PartnersMajorRebidAtTwo(f) || AdjPts < 18 || f.LastLen >= 2 || UnbidBiddableSuit() != 'b' || suit == 'b')
        return false;
    return Choose(f, 0, suit);
}

bool RaisePartnersThreeLevelRebid(Frame& f)
{
    if (f.TwoOverOne || !PartnerHoldsContract() || f.Last.Level != '3' || AdjPts < 13 || !FirstIsLast(f) ||
        f.LastLen < 3 || f.LongLen >= 8)
        return false;
    if (f.Last.Strain < 'h' && AdjPts >= 15) {
        ChooseAgreed(f, '5', f.Last.Strain);
        MarkSideJumpBid();
        return true;
    }
    return ChooseAgreed(f, 0, f.Last.Strain);
}

bool FiveCardSuitWithEqualLongSuits(Frame& f)
{
    const WideChar suit = UnbidFiveCardSuit();
    if (f.Agreed != 'b' || ContractLevelChar() > '4' || TopOfEqualLongSuits() != f.Second.Strain || !FirstIsLast(f) ||
        AdjPts < 16 || f.LastLen != 0 || suit == 'b')
        return false;
    Choose(f, 0, suit);
    SetSideCallFlag();
    return true;
}

bool PassedHandSupportsPartner(Frame& f)
{
    if (f.LastLen < 4 || f.LongLen != 6 || ContractLevelChar() >= '4' || RankAt(f.LongSuit, 1) >= kJack ||
        AdjPts < 13 || !IsPassedHand())
        return false;
    return ChooseAgreed(f, 0, f.Last.Strain);
}

bool PartnersSuitOverTheirThreeLevel(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (AdjPts < 13 || f.Agreed != 'b' || f.Second.Level != '2' || f.OppFirst.Level != '2' || OppOvercaller() == ' ' ||
        f.TwoOverOne || f.OppSuit == ' ' || c.Level != '3' || c.Strain <= f.Second.Strain || f.LongLen > 7 ||
        LongScore(f) >= 11 || f.LastLen < 2 || c.Strain <= f.LongLetter)
        return false;
    return ChooseAgreed(f, 0, f.Last.Strain);
}

bool PassOverTheirThreeLevel(Frame& f)
{
    const TCallRec& c = CurrentContract();
    const bool strongLongSuit =
        f.LongLen >= 7 && LongScore(f) >= 10 && f.LastLen < 3 && c.Strain < f.LongLetter;
    if (HCP >= 13 || f.Second.Level != '2' || f.TwoOverOne ||
        !(c.Level > '3' || (c.Level == '3' && c.Strain > f.Second.Strain)) || f.Agreed != 'b' || strongLongSuit)
        return false;
    return PassWish(f);
}

bool FirstMajorLength(const Frame& f, bool exact)
{
    const bool acol = IsConvOn("ACOLF");
    if (exact) return (f.FirstLen == 2 && !acol) || (f.FirstLen == 3 && acol);
    return (f.FirstLen >= 2 && !acol) || (f.FirstLen >= 3 && acol);
}

bool PreferenceWithTheirSuitUnstopped(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (HCP >= 13 || f.Second.Level < '2' || f.OppSuit == ' ' || c.Level != '3' || c.Strain <= f.Second.Strain ||
        f.Second.Strain >= 'h' || f.Agreed != 'b' || f.LastLen >= 4 || AdjPts < 13 || f.First.Strain < 'h' ||
        RankAt(SideFirstBidSuit(), 1) < kKing || !FirstMajorLength(f, true) || StopsOppSuit(true))
        return false;
    return ChooseAgreed(f, 0, f.First.Strain);
}

bool PreferenceOverPartnersThreeLevel(Frame& f)
{
    const TCallRec& c = CurrentContract();
    if (HCP >= 13 || f.Second.Level != '3' || f.OppSuit == ' ' || c.Level != '3' || !PartnerHoldsContract() ||
        c.Strain == 't' || c.Strain <= f.Second.Strain || f.Second.Strain >= 'h' || f.Agreed != 'b' ||
        f.LastLen >= 4 || FirstIsLast(f) || AdjPts < 13 || f.First.Strain < 'h' || !FirstMajorLength(f, false) ||
        f.FirstLen + 1 < f.LastLen)
        return false;
    return ChooseAgreed(f, 0, f.First.Strain);
}

// Partner's new major at the one level above his first suit.
bool PartnersNewMajor(const Frame& f)
{
    return f.First.Strain < f.Last.Strain && f.Last.Strain != f.Second.Strain && f.Last.Strain >= 'h' &&
           f.Last.Strain < 't' && ContractLevelChar() == '1';
}

// A short suit below partner's major, other than his first suit: the void,
// else a singleton below the king.
bool SplinterShortness(const Frame& f)
{
    const WideChar voidSuit = SuitOfLength(0);
    if (HasVoid() && voidSuit < f.Last.Strain && voidSuit != f.First.Strain) return true;
    const WideChar single = SuitOfLength(1);
    return HasSingleton() && single < f.Last.Strain && single != f.First.Strain && CardOfStrain(single, 1) < kKing;
}

bool JumpRaiseOfPartnersMajor(Frame& f)
{
    if (!PartnersNewMajor(f) || f.OppSuit != ' ' || AdjPts < 15 || f.LongLen >= 7 || f.LastLen < 4) return false;
    Auction.NewLevel = '3';
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && (CardOfStrain(f.Last.Strain, 1) == kKing ||
                                                                CardOfStrain(f.Last.Strain, 2) == kKing));
    if (IsConvOn("SplinterF") && aces && SplinterShortness(f)) {
        bool done = false;
        TrySplinterBid(done, f.Strain);
        if (done) {
            f.Decided = true;
            return true;
        }
        // The splinter declined: the jump raise it would have replaced.
    }
    Choose(f, '3', f.Last.Strain);
    MarkSideJumpBid();
    return true;
}

bool PreferenceWithShortness(Frame& f)
{
    if (!PartnersNewMajor(f) || f.OppSuit != ' ' || HCP >= 9 || f.LongLen < 6 || f.LastLen >= 4 || f.LongSuit < 3 ||
        f.FirstLen < f.LastLen || !(HasVoid() || HasSingleton()))
        return false;
    return ChooseAgreed(f, 0, f.First.Strain);
}

bool JumpRaiseOverTheirBid(Frame& f)
{
    if (!PartnersNewMajor(f) || f.OppSuit == ' ' || AdjPts < 10 || f.LongLen >= 7 || f.LastLen < 5 ||
        f.LongSuit < 3 || !(HasVoid() || HasSingleton()))
        return false;
    ChooseAgreed(f, '3', f.Last.Strain);
    MarkSideJumpBid();
    return true;
}

bool PassWeakHandOverTheirThreeLevel(Frame& f)
{
    if (HCP >= 9 || f.Agreed != 'b' || f.OppSuit == ' ' || ContractLevelChar() != '3' ||
        ContractStrain() <= f.Second.Strain || SideOvercaller() != ' ' || RankAt(CurSuit, 2) >= kKing ||
        SideJumpBid() || f.OppFirst.Strain == 't' || OppMadeTakeoutDbl() || CardOfStrain(f.OppFirst.Strain, 2) == 0 ||
        StopsOppSuit(true))
        return false;
    return PassWish(f);
}

bool NotrumpOverTheirRaise(Frame& f)
{
    if (!FirstIsLast(f) || f.Agreed != 'b' || f.LongLen >= 7 || f.LongSuit < 3 || f.Last.Strain < 'h' ||
        f.LastLen < 1 || OppAgreedSuit() == 'b' || ContractLevelChar() >= '4' || AdjPts >= 19 ||
        SideOvercaller() != PartnerLetter() || !HasFirmStopper(true))
        return false;
    return Choose(f, 0, 't');
}

bool ThreeNotrumpOverTheirOvercall(Frame& f)
{
    if (f.SevenSuit != '0' || f.Agreed != 'b' || HCP < 13 || HCP >= 19 || f.LastLen >= 3 || FirstIsLast(f) ||
        OppOvercaller() == ' ' || OppAgreedSuit() != 'b' || !PartnerHoldsContract() || !HasFirmStopper(true) ||
        HasVoid() || HasSingleton())
        return false;
    const bool jump = ContractLevelChar() == '2';
    Choose(f, '3', 't');
    if (jump) MarkJumpShift('t');
    return true;
}

// The splinter with a seven-card suit; when it declines the row gives way.
bool SplinterWithSevenCardSuit(Frame& f)
{
    const bool shortness = (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 20)) || HasVoid();
    if (!IsConvOn("SplinterF") || f.SevenSuit == '0' || f.Agreed != 'b' || AdjPts < 18 || f.LastLen < 4 ||
        FirstIsLast(f) || !PartnerHoldsContract() || f.OppSuit != ' ' || !shortness)
        return false;
    bool done = false;
    TrySplinterBid(done, f.Strain);
    if (done) f.Decided = true;
    return done;
}

bool FourthSuitWithSevenCardSuit(Frame& f)
{
    if (f.SevenSuit == '0' || f.Agreed != 'b' || TotalPts < 14 || HCP >= 19 || f.LastLen < 4 || FirstIsLast(f) ||
        !PartnerHoldsContract() || f.OppSuit != ' ' || FourthSuitStrain(false) == 'b')
        return false;
    return FourthSuitForcing(f);
}

bool PassOverTheirMichaelsRaise(Frame& f)
{
    if (ContractLevelChar() > '4' || f.Agreed != f.Last.Strain || f.Last.Strain >= 'h' || ContractBy() != f.First.By ||
        SideOvercaller() != ' ' || !IsEnemyConvOn("MichaelsCueBF") || f.OppFirst.Strain != f.First.Strain ||
        f.OppFirst.Level != '2' || AdjPts >= 16 || RankAt(CurSuit, 7) != 0)
        return false;
    return PassWish(f);
}

constexpr Rule kMiddleRows[] = {
    LongSuitOverPartnersNotrump,   LongClubsAfterTwoOverOne,       NotrumpAfterTwoOverOne,
    NewSuitWithValuesAfterTwoOverOne, JumpPreferenceToFirstSuit,   PassedHandsFiveCardSuit,
    HeartsWithSixFourOverNotrump,  JumpInOwnMajor,                 NewMajorSuit,
    PassWeakHandOverTwoNotrump,    NotrumpOverAgreedMinor,         NewSuitWithForcingNotrump,
    MisfitWithWeakSixCardSuit,     AgreedSuitOverTheirCueBid,      SlamWithVoidOverTheirPreempt,
    NotrumpOverTheirThreeLevel,    RaisePartnersMajor,             SuitWithTwoTopHonours,
    RaisePartnersThreeLevelRebid,  FiveCardSuitWithEqualLongSuits, PassedHandSupportsPartner,
    PartnersSuitOverTheirThreeLevel, PassOverTheirThreeLevel,      PreferenceWithTheirSuitUnstopped,
    PreferenceOverPartnersThreeLevel, JumpRaiseOfPartnersMajor,    PreferenceWithShortness,
    JumpRaiseOverTheirBid,         PassWeakHandOverTheirThreeLevel, NotrumpOverTheirRaise,
    ThreeNotrumpOverTheirOvercall, SplinterWithSevenCardSuit,      FourthSuitWithSevenCardSuit,
    PassOverTheirMichaelsRaise,
};

} // namespace

bool SixCardMiddleRows(Frame& f) { return TryInOrder(f, kMiddleRows); }

} // namespace kestrix::fourth_call::continuation
