// The notrump responder's long suits over conventional overcalls of
// partner's 1NT: three-level suits, clubs over a club overcall, Stayman
// cue bids of a minor, the level of a free long suit over a two-level
// overcall, and six-card majors with shortness sent to the transfer rules.
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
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

bool InStrains(WideChar s, const char* set)
{
    for (const char* p = set; *p; ++p)
        if (s == *p) return true;
    return false;
}

bool ThreeLevelLongSuit()
{
    const WideChar of = R.OppFirst.Strain;
    const bool keys = (IsEnemyConvOn("CappellettiF") && R.OppLast == 'c' && ContractStrain() != 't' && OppsBidStrain()) ||
                      (IsEnemyConvOn("D_O_N_TF") && R.OppFirst.By == 'D') ||
                      (IsEnemyConvOn("LandyF") && InStrains(of, "dhs")) ||
                      ((IsEnemyConvOn("BeckerF") || IsEnemyConvOn("RpstraF") || IsEnemyConvOn("AstroF")) && InStrains(of, "hs")) ||
                      (IsEnemyConvOn("Transf_overF") && InStrains(of, "dhst"));
    const bool length = (R.TopEqLong != '0' && Len(LetterToSuit(R.TopEqLong)) >= 6) || R.LongLen >= 7;
    if (!(keys && length && !TransferDoneF && AtLeastByRange(TotalPts, 12, 9, 8) && ContractLevelChar() == '3')) return false;
    SetStrain('3', R.LongLen >= 7 ? R.LongLetter : R.TopEqLong);
    SetSideCallFlag();
    return true;
}

bool ClubsOverClubOvercall()
{
    if (!((IsEnemyConvOn("CappellettiF") || IsEnemyConvOn("LandyF")) && R.LongLen >= 5 && R.LongSuit == kClubs &&
          R.OppFirst.Strain == 'c' && !TransferDoneF && AtLeastByRange(HCP, 13, 10, 9) && ContractLevelChar() < '3'))
        return false;
    Auction.NewLevel = '3';
    if (R.LongLen < 7 && !HasVoid() && CountStoppedSuits(true) == 4) {
        R.Strain = 't';
    } else {
        R.Strain = 'c';
        if (R.LongLen >= 7 && (AdjPts >= 13 || (RangeIs16To18() && AdjPts >= 12))) Auction.NewLevel = '5';
    }
    const bool values = ((RangeIs15To17() || RangeIs16To18()) && HCP >= 8) || (RangeIs12To14() && HCP >= 11);
    if (R.Strain == 'c' && RankAt(kClubs, 2) >= kJack && values && IsEnemyConvOn("CappellettiF")) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
        SetSideCallFlag();
        SetSideFlag(true);
    }
    R.Decided = true;
    return true;
}

bool LongSuitOverNaturalTwo()
{
    const WideChar of = R.OppFirst.Strain;
    const bool major = (HeartLen >= 4 && R.OppLast != 'h' && of != 'h') ||
                       (SpadeLen >= 4 && R.OppLast != 's' && of != 's');
    if (!(ContractLevelChar() == '2' && R.OppFirst.Level == '2' && major && AtLeastByRange(HCP, 13, 10, 9) && of != 'c' &&
          R.LongLen >= 5 && RankAt(R.LongSuit, 2) >= kJack && R.LongLetter != of &&
          (IsEnemyConvOn("LandyF") || IsEnemyConvOn("NaturalF"))))
        return false;
    R.Strain = R.LongLetter;
    if (R.LongLen >= 6 && CountAces() >= 1 && LongSuitTopTwo() && AtLeastForTheRange(AdjPts, 19, 16, 15) && HasVoid())
        Auction.NewLevel = '6';
    R.Decided = true;
    return true;
}

bool StaymanCueOfMinor()
{
    TCallRec second;
    OppSecondBid(second);
    const bool gate = IsEnemyConvOn("NaturalF") || (R.OppFirst.Strain == R.OppLast && second.Level == '2');
    if (!(Prefs.Advanced && gate && R.LongLen < 6 && OppsBidStrain() && (R.OppLast == 'c' || R.OppLast == 'd') &&
          !TransferDoneF && AtLeastByRange(TotalPts, 12, 9, 8) && (SpadeLen >= 4 || HeartLen >= 4) && ContractLevelChar() < '3' &&
          ContractStrain() != 't'))
        return false;
    SetStrain('1', R.OppLast);
    MarkStaymanUsed();
    return true;
}

bool ContractInMinor() { return ContractStrain() == 'c' || ContractStrain() == 'd'; }

WideChar FreeLongSuitLevel()
{
    if (R.LongLen >= 6 && LongSuitIsMajor() && AdjPts >= 10 && AdjPts <= 15 && !HasVoid() && !HasSingleton())
        return '4';
    if (R.LongLen >= 7 && R.LongSuit != kClubs && R.LongLen + LongSuitQuality() >= 11 && !TransferDoneF &&
        ContractInMinor() && AtLeastByRange(AdjPts, 19, 16, 15) && CountAces() >= 2 && R.LongLetter > ContractStrain()) {
        // A cue bid of their suit in place of the long suit.
        R.Strain = R.OppFirst.Strain;
        ConsultManualAlert = true;
        SetSideFlag(true);
        return '1';
    }
    if (R.LongLen >= 6 && LongSuitIsMajor() && !TransferDoneF && ContractInMinor() && AtLeastByRange(AdjPts, 12, 9, 8))
        return '4';
    if (R.LongLen >= 6 && LongSuitIsMinor() && RankAt(R.LongSuit, 2) >= kJack && !TransferDoneF && ContractInMinor() &&
        AtLeastByRange(AdjPts, 16, 13, 12) && IsEnemyConvOn("CappellettiF") && R.OppLast == 'c' && ContractLevelChar() == '2' &&
        CountStoppedSuits(true) < 4)
        return '5';
    return '3';
}

bool FreeLongSuitOverTwo()
{
    if (!(Prefs.Advanced && R.LongLetter > R.OppLast && ContractLevelChar() == '2' && !PartnerOvercalled() &&
          R.LongLen >= 5 && OppsBidStrain() && AtLeastByRange(TotalPts, 12, 9, 8) && !IsGameReached()))
        return false;
    R.Strain = R.LongLetter;
    const bool lowContract = ContractLevelChar() <= '2';
    Auction.NewLevel = FreeLongSuitLevel();
    SetSideCallFlag();
    if (lowContract && Auction.NewLevel == '3') MarkJumpShift(R.Strain);
    R.Decided = true;
    return true;
}

bool NewSuitAfterLeadDirDouble()
{
    const WideChar other = OtherFourCardSuitJackUp();
    const bool values = AdjPts >= 16 || (!RangeIs12To14() && AdjPts >= 13);
    if (!(TransferDoneF && LeadDirDbl && Auction.LastBid.By == BidLetter && ContractDoubled() &&
          (R.OppFirst.Level == '2' || R.OppFirst.Level == '3') && R.LongLen >= 6 && values && other != 'b' &&
          (HasVoid() || HasSingleton())))
        return false;
    SetStrain('1', other);
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool SixCardMajorWithShortness()
{
    const bool values = (HasVoid() && (TotalPts >= 14 || (!RangeIs12To14() && TotalPts >= 11))) || TotalPts >= 16 ||
                        (!RangeIs12To14() && TotalPts >= 13);
    return (R.OppFirst.Level == '2' || R.OppFirst.Level == '3') && (SpadeLen >= 6 || HeartLen >= 6) && values &&
           (HasVoid() || HasSingleton());
}

bool GameAgainstWeakNotrumpCard()
{
    if (!((R.OppFirst.Level == '2' || R.OppFirst.Level == '3') && (SpadeLen >= 6 || HeartLen >= 6) &&
          R.LongSuit > 0 && RankAt(R.LongSuit, 4) >= kTen && TotalPts <= 13 && IsEnemyConvOn("T12_14")))
        return false;
    SetStrain('4', R.LongLetter);
    return true;
}

} // namespace

At LongSuitOverConvRules()
{
    if (ThreeLevelLongSuit() || ClubsOverClubOvercall() || LongSuitOverNaturalTwo() || StaymanCueOfMinor() ||
        FreeLongSuitOverTwo() || NewSuitAfterLeadDirDouble())
        return At::ThirdJunction;
    if (SixCardMajorWithShortness()) return At::MajorTransfer;
    if (GameAgainstWeakNotrumpCard()) return At::ThirdJunction;
    return At::CueBidsAndSlams;
}

} // namespace kestrix::ntr
