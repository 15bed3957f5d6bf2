// The notrump responder over an overcall of partner's 1NT, above all the
// Cappelletti two-club overcall and the Becker overcalls: jumps, notrump,
// cue bids, the penalty double of a natural overcall and a direct ace ask
// with a long suit.
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"

namespace kestrix::ntr {

namespace {

bool Opened() { return OppsBidStrain() && PartnerOpened(); }

bool StrongTwoSuiterOverCappelletti()
{
    const bool strong = TotalPts >= 20 || (RangeIs15To17() && AdjPts >= 17) || (RangeIs16To18() && TotalPts >= 16);
    if (!(Opened() && strong && IsEnemyConvOn("CappellettiF") && ContractLevelChar() == '2' && !PartnerHoldsContract() &&
          OppFirstBidSuit() != R.LongSuit && R.LongLen >= 5 && CountAces() >= 1))
        return false;
    Auction.NewLevel = '3';
    if (ContractLevelChar() <= '4' && R.OppLast == 'c' && R.LongLen >= 6 && LongSuitTopTwo() && AtLeastForTheRange(AdjPts, 19, 16, 15) &&
        HasVoid())
        Auction.NewLevel = '6';
    R.Strain = R.LongLetter;
    if (R.LongLetter > R.OppLast && Auction.NewLevel == '3') MarkJumpShift(R.Strain);
    R.Decided = true;
    return true;
}

bool StrongBalancedOverThree()
{
    const bool spades = SpadeLen >= 4 && R.OppLast != 's';
    const bool hearts = HeartLen >= 4 && R.OppLast < 's';
    if (!(Opened() && AtLeastByRange(AdjPts, 20, 17, 16) && ContractLevelChar() == '3' && !PartnerHoldsContract() && IsBalanced() &&
          (spades || hearts)))
        return false;
    SetStrain('1', spades ? 's' : 'h');
    return true;
}

bool MajorOverCappellettiClubs()
{
    if (!(ContractLevelChar() <= '3' && !PartnerHoldsContract() && Opened() && HCP >= 10 && IsEnemyConvOn("CappellettiF") &&
          R.OppLast == 'c' && R.LongLen >= 5 && LongSuitIsMajor()))
        return false;
    R.Strain = R.LongLetter;
    if (R.LongLen >= 8 && LongSuitQuality() >= 2) {
        Auction.NewLevel = '4';
    } else if (ContractLevelChar() < '3') {
        Auction.NewLevel = '3';
        MarkJumpShift(R.Strain);
    } else {
        Auction.NewLevel = '1';
    }
    R.Decided = true;
    return true;
}

bool GameValuesOverCappellettiTwoClubs()
{
    if (!(IsEnemyConvOn("CappellettiF") && ContractLevelChar() == '2' && Opened() && TotalPts >= 7 && R.OppLast == 'c' &&
          AtLeastByRange(TotalPts, 13, 10, 9)))
        return false;
    Auction.NewLevel = '3';
    if (R.LongLetter > 'd') {
        if (SpadeLen >= 5) R.Strain = 's';
        else if (HeartLen >= 5) R.Strain = 'h';
        // Game values without a five-card major: 3NT rather than a call
        // with no strain.
        else R.Strain = 't';
        if (R.Strain != 't') MarkJumpShift(R.Strain);
    } else if (R.LongLen >= 6 && IsConvOn("JTBF") && !IsConvOn("MajOnly")) {
        R.Strain = 't';
        Auction.NewLevel = '1';
        TransferPendingF = true;
        if (Prefs.ATranfb) TransferAlert = true;
    } else if (R.LongLen >= 6) {
        R.Strain = 'd';
    } else {
        R.Strain = 't';
    }
    R.Decided = true;
    return true;
}

bool BalancedEntryOverCappelletti()
{
    if (!(ContractLevelChar() <= '3' && !PartnerHoldsContract() && Opened() && TotalPts >= 7 && IsEnemyConvOn("CappellettiF") &&
          (StopsOppSuit(true) || R.OppLast == 'c') && IsBalanced()))
        return false;
    if (IsConvOn("LebensohlF") && ContractLevelChar() == '2')
        return !(RangeIs12To14() && TotalPts < 13) && !(RangeIs15To17() && TotalPts < 10) && !(RangeIs16To18() && TotalPts < 9);
    return true;
}

bool NoFiveCardMajor() { return SpadeLen < 5 && HeartLen < 5; }

// The balanced answers over Cappelletti. Returns Done when the Stayman
// double has made the call.
At BalancedAnswersOverCappelletti()
{
    R.Strain = 't';
    const bool game = AtLeastByRange(TotalPts, 13, 10, 9);
    const WideChar of = R.OppFirst.Strain;
    if (ContractLevelChar() == '3') {
        if (game) {
            Auction.NewLevel = '1';
        } else {
            R.Strain = 'b';
            R.PassFlag = true;
        }
    } else if (ContractLevelChar() <= '2' && game && R.OppLast == 'c' && R.LongLen >= 5 && R.LongSuit == kClubs &&
               R.LongLen + LongSuitQuality() >= 8 && CountStoppedSuits(false) < 4) {
        R.Strain = 'c';
    } else if (game) {
        Auction.NewLevel = '3';
    } else if (ContractLevelChar() == '2' && ContractStrain() == 'c' && !PartnerHoldsContract() && IsEnemyConvOn("CappellettiF") &&
               HCP <= 10 && RangeIs12To14() && !PartnerOvercalled() && R.LongLen >= 5 && RankAt(R.LongSuit, 2) >= kJack &&
               TotalPts >= 10) {
        R.Strain = R.LongLetter;
    } else if (HCP <= 10 && RangeIs12To14() && !PartnerOvercalled()) {
        R.PassFlag = true;
    } else if (ContractLevelChar() <= '2' && OpponentsHoldUndoubledOrRedoubled() && HCP >= 8 && PartnerOvercalled() && (of == 'h' || of == 's') &&
               HeartLen >= 4) {
        R.Decided = true;
        MarkStaymanUsed();
        MakeDoubleCall();
        FinishCall();
        StoreSideSecondBid(Auction.Contract);
        return At::Done;
    } else if (PartnerOvercalled() && !TransferDoneF && !ContractDoubled() && !PartnerHoldsContract() &&
               TotalPts >= 7 && TotalPts <= 9 && ContractLevelChar() <= '2' && IsBalanced() && R.LongLen >= 5 &&
               RankAt(R.LongSuit, 2) >= kTen && R.LongLetter > ContractStrain() &&
               (of == 'h' || of == 's' || of == 't' || R.LongLetter == R.OppLast || NoFiveCardMajor()) &&
               !(ContractLevelChar() == '1' && PartnerHoldsContract() &&
                 (!IsConvOn("MajOnly") || SpadeLen == 4 || HeartLen == 4))) {
        Auction.NewLevel = '1';
        R.Strain = R.LongLetter;
    } else {
        Auction.NewLevel = '2';
    }
    R.Decided = true;
    return At::ThirdJunction;
}

bool NotrumpOverTwoDiamonds()
{
    if (!(Prefs.Advanced && !PartnerOvercalled() && ContractLevelChar() == '2' && R.OppFirst.Level == '2' &&
          R.OppFirst.Strain == 'd' && AtLeastByRange(HCP, 10, 7, 6) && (IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("BeckerF")) &&
          HasStopper(kSpades) && HasStopper(kHearts) && NoShortSuit()))
        return false;
    R.Strain = 't';
    if (AtLeastByRange(HCP, 14, 11, 10)) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    R.Decided = true;
    return true;
}

bool ThreeNTOverBeckerClubs()
{
    if (!(Prefs.Advanced && !PartnerOvercalled() && ContractLevelChar() == '2' && R.OppFirst.Level == '2' &&
          R.OppFirst.Strain == 'c' && AtLeastByRange(HCP, 14, 11, 10) && IsEnemyConvOn("BeckerF") && HasStopper(kClubs) &&
          HasStopper(kDiamonds) && NoShortSuit()))
        return false;
    SetStrain('3', 't');
    MarkSideJumpBid();
    return true;
}

bool PenaltyDoubleOfNaturalOvercall()
{
    const i32 theirs = OppFirstBidSuit();
    if (!(TotalPts >= 6 && !PartnerHoldsContract() && OppsBidStrain() &&
          (!IsEnemyConvOn("CappellettiF") || R.OppLast > 'd') && IsSuit(theirs) && Len(theirs) >= 4 &&
          RankAt(theirs, 2) >= kJack && BelowForTheRange(HCP, 11, 9, 8) && R.OppFirst.Strain == R.OppLast))
        return false;
    DoubleAndEnd();
    return true;
}

bool AceAskWithLongSuit()
{
    const i32 aces = CountAces();
    return ContractLevelChar() <= '2' && !TransferDoneF && R.LongLen >= 6 && RankAt(R.LongSuit, 3) == kQueen &&
           AtLeastByRange(TotalPts, 20, 17, 16) && aces >= 1 && aces <= 3;
}

} // namespace

At OvercallAnswerRules()
{
    if (StrongTwoSuiterOverCappelletti() || StrongBalancedOverThree() || MajorOverCappellettiClubs() ||
        GameValuesOverCappellettiTwoClubs())
        return At::ThirdJunction;
    if (BalancedEntryOverCappelletti()) return BalancedAnswersOverCappelletti();
    if (NotrumpOverTwoDiamonds() || ThreeNTOverBeckerClubs()) return At::ThirdJunction;
    if (PenaltyDoubleOfNaturalOvercall()) return At::Done;
    if (AceAskWithLongSuit()) {
        AceAskAndEnd();
        return At::Done;
    }
    return At::FlatFiveCard;
}

} // namespace kestrix::ntr
