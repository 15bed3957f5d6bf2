// The choice among the defences to an enemy 1NT: the side's convention
// card names one, whose call maker is tried; the penalty and take-out
// doubles that go with the defences, and the natural calls of the natural
// defence.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/first_call/entries.h"
#include "bidding/first_call/overcall_frame.h"  // TakeoutDoubleOvercall
#include "bidding/common/pass_and_mark.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/auction_record.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TDefenceFrame {
    i32 LongLen = 0, LongSuit = 0, Quality = 0, LTC = 0;
    TCallRec OppFirst, SideFirst;
    WideChar LongLetter = 't';
    bool PassWanted = false;
    i32 CallsAtStart = 0;
};

TDefenceFrame DF;

// The routine serves other deciders too: it keeps its own count of calls.
bool CallMade() { return RecordedCallCount() > DF.CallsAtStart; }

bool ContractOneNT() { return Auction.Contract.Level == '1' && Auction.Contract.Strain == 't'; }
bool IsChosenStrain(WideChar s) { return s != 'b' && s != ' ' && s != 0; }

void PenaltyDouble(bool& done)
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    IncSideRound();
    done = true;
}

void OvercallerPenaltyDouble(bool& done)
{
    RecordSideOvercaller();
    PenaltyDouble(done);
}

void Pass(bool& done)
{
    PassAndMarkHand();
    done = true;
}

bool MinorTwoSuiter()
{
    return TopOfEqualLongSuits() == 'd' || (DF.LongSuit == kDiamonds && DF.LongLen >= 5 && ClubLen >= 5) ||
           (DF.LongSuit == kClubs && DiamondLen >= 5);
}

bool PenaltyDoubleHand()
{
    const i32 r1 = RankAt(DF.LongSuit, 1);
    const bool capp = IsConvOn("CappellettiF") && HCP >= 15 && DF.LongLen >= 5 && DF.LTC < 11;
    const bool sideMinorFour = (ClubLen >= 4 && RankAt(kClubs, 1) >= kJack) || (DiamondLen >= 4 && RankAt(kDiamonds, 1) >= kJack);
    const bool longSuit = DF.LongLen >= 6 && RankAt(DF.LongSuit, 5) >= kTen - 1 && CountAces() >= 1 &&
                          ((DF.LTC <= 11 && r1 < kAce) || (DF.LTC <= 12 && r1 == kAce)) &&
                          !(HCP < 15 && IsMajorSuit(DF.LongSuit) && sideMinorFour);
    const bool majorsVsWeak = ((SpadeLen == 5 && HeartLen == 4) || (SpadeLen == 4 && HeartLen == 5)) && EnemyRangeIs12To14();
    return (capp || longSuit) && !majorsVsWeak;
}

// Runs a four-parameter maker with the usual endings: a penalty double with
// a strong hand when it found no call, a pass when it asked for one.
template <typename Maker>
void DefenceWithDoubleOrPass(Maker maker, bool& done, WideChar& strain)
{
    maker(DF.Quality, done, DF.PassWanted, strain);
    if (CallMade()) return;
    if (HCP >= 16 && DF.LTC < 13) PenaltyDouble(done);
    else if (DF.PassWanted) Pass(done);
}

void Ripstra(bool& done, WideChar& strain)
{
    const bool runs = !IsSideVul() || (!LhoIsPassedHand() && RhoHasPassed()) || (DF.LongLen >= 6 && AdjPts >= 16) ||
                      (DF.LongLen >= 7 && DF.Quality >= 10);
    if (runs) MakeRipstraOvercall(DF.Quality, done, DF.PassWanted, strain);
    if (CallMade()) return;
    if (HCP >= 16 && DF.LTC < 13) {
        PenaltyDouble(done);
    } else if (EnemyRangeIs12To14() && HCP >= 15) {
        OvercallerPenaltyDouble(done);
    } else if (EnemyRangeIs12To14() && DF.LongLen >= 7 && RankAt(DF.LongSuit, 4) >= kTen && DF.LTC < 13) {
        OvercallerPenaltyDouble(done);
    } else if (!DF.PassWanted && HCP >= 15 && OppOvercaller() != ' ') {
        PenaltyDouble(done);
    } else if (!DF.PassWanted && HCP >= 13 && IsMajorSuit(DF.LongSuit) && DF.LongLen >= 5 && DF.Quality >= 8 &&
               OppOvercaller() == ' ' && EnemyRangeIs12To14()) {
        MakeRipstraOvercall(DF.Quality, done, DF.PassWanted, strain);
    }
    if (!CallMade() && DF.PassWanted) Pass(done);
}

// The natural defence (and Astro or Cappelletti hands that reach it).
void NaturalDefence(bool& done, WideChar& strain)
{
    const bool oppNT = DF.OppFirst.Strain == 't';
    const bool notIntervenersContract = Auction.Contract.By != Intervener;
    if (HCP >= 16 && ContractLevel() == 1 && TwoSuiterHonoursInside(true) && MinorTwoSuiter()) {
        MakeUnusualNTOvercall();
        done = true;
        return;
    }
    TCallRec last;
    SideLastCall(last);
    if (oppNT && IsSuitStrain(DF.SideFirst.Strain) && PartnerIsPassedHand() && TotalPts >= 18 &&
        !IsSuitStrain(last.Strain) && last.Strain != 't' && DF.LongLen >= 6) {
        Auction.NewLevel = '1';
        strain = DF.SideFirst.Strain;
        MakeBid(strain);
        done = true;
        return;
    }
    if (Prefs.Advanced && TotalPts >= 16 && IsMajorSuit(DF.LongSuit) &&
        (DF.LongLen >= 8 || (DF.LongLen >= 5 && RankAt(DF.LongSuit, 2) >= kKing)) && SecondMajorLength() < 2) {
        MakeLongSuitOvercall(DF.Quality, done, strain);
        if (CallMade()) return;
    }
    if (!Prefs.Basic && TotalPts >= 16 && DF.LongSuit == kClubs && DF.OppFirst.Strain == 'c' && DF.LongLen >= 6 &&
        RankAt(kClubs, 1) >= kQueen && RankAt(kClubs, 2) >= kTen && IsPassedHand() && OppOvercaller() == ' ' &&
        (OppFirstBidByLHO() || OppFirstBidByRHO())) {
        Auction.NewLevel = '1';
        RecordSideOvercaller();
        strain = DF.LongLetter;
        MakeBid(strain);
        StoreSideFirstBid();
        done = true;
        return;
    }
    if (HCP >= 13 && (IsMajorSuit(DF.LongSuit) || DF.LongSuit == 0) && DF.LongLen >= 6 && DF.Quality >= 9) {
        MakeLongSuitOvercall(DF.Quality, done, strain);
        if (CallMade()) return;
    }
    const bool balancing = IsBalancingSeat();
    if (HCP >= 15 && EnemyRangeIs12To14() && oppNT && notIntervenersContract && !balancing) {
        TakeoutDoubleOvercall();
        done = true;
        return;
    }
    if ((HCP >= 16 || (HCP >= 15 && EnemyRangeIs12To14())) && oppNT && notIntervenersContract && !balancing) {
        OvercallerPenaltyDouble(done);
        return;
    }
    if (HCP >= 16 && EnemyRangeIs12To14() && oppNT && (IsConvOn("CappellettiF") || IsConvOn("NaturalF")) && balancing &&
        DF.LongLen >= 5 && IsMajorSuit(DF.LongSuit)) {
        TakeoutDoubleOvercall();
        done = true;
        Intervener = BidLetter;
        return;
    }
    if (EnemyRangeIs12To14() && (HCP >= 15 || (DF.LongLen >= 7 && RankAt(DF.LongSuit, 4) >= kTen && DF.LTC <= 12))) {
        OvercallerPenaltyDouble(done);
        return;
    }
    if (HCP >= 14 && EnemyRangeIs12To14() && oppNT && notIntervenersContract && !balancing && IsFiveFourFourVoid() &&
        SpadeLen >= 4 && HeartLen >= 4 && IsMinorSuit(DF.LongSuit)) {
        TakeoutDoubleOvercall();
        done = true;
        return;
    }
    if (EnemyRangeIs12To14() && IsConvOn("NaturalF") && oppNT && (RankAt(kSpades, 4) == kJack || RankAt(kHearts, 4) == kJack) &&
        DF.LTC < 15) {
        strain = RankAt(kSpades, 4) == kJack ? 's' : 'h';
        Auction.NewLevel = '1';
        RecordSideOvercaller();
        MakeBid(strain);
        StoreSideFirstBid();
        done = true;
        return;
    }
    if (!CallMade() && LongSuitQuality() != 0 && TotalPts >= 9 && TotalPts <= 15)
        MakeLongSuitOvercall(DF.Quality, done, strain);
}

} // namespace

void DefendAgainst1NT(bool& done, WideChar& strain)
{
    DF = TDefenceFrame{};
    DF.CallsAtStart = RecordedCallCount();
    DF.LongLen = LongestSuitLen();
    DF.LongSuit = LongestSuit();
    DF.Quality = LongSuitQuality() + DF.LongLen;
    DF.LTC = LosingTricksX2();
    OppFirstBid(DF.OppFirst);
    SideFirstBid(DF.SideFirst);
    DF.LongLetter = DF.LongSuit == 0 ? 't' : SuitToLetter(DF.LongSuit);

    if (DF.LongLen >= 7 && DF.Quality >= 10) {
        MakeLongSuitOvercall(DF.Quality, done, strain);
        if (done || CallMade()) return;
    }
    if ((IsConvOn("AstroF") || IsConvOn("CappellettiF")) && HCP >= 16 && ContractLevel() == 1 && TwoSuiterHonoursInside(true) &&
        MinorTwoSuiter()) {
        MakeUnusualNTOvercall();
        done = true;
        return;
    }
    if (IsConvOn("AstroF") && ContractOneNT() && !(HCP >= 15 && EnemyRangeIs12To14())) {
        MakeAstroOvercall(DF.Quality, done, DF.PassWanted, strain);
        if (!CallMade() && DF.PassWanted) Pass(done);
        return;
    }
    if (IsConvOn("BeckerF") && ContractOneNT()) {
        DefenceWithDoubleOrPass(MakeBeckerOvercall, done, strain);
        return;
    }
    if (IsConvOn("BrozelF") && ContractOneNT()) {
        MakeBrozelOvercall(DF.Quality, done, strain);
        return;
    }
    if (IsConvOn("BrozelF") && ContractLevel() < 3 && DF.Quality >= 8 && IsChosenStrain(strain) && !OppUsedStayman()) {
        done = true;
        MakeDoubleCall();
        BrozelAlert = true;
        IncSideRound();
        return;
    }
    if ((IsConvOn("BrozelF") || IsConvOn("CappellettiF") || IsConvOn("D_O_N_TF") || IsConvOn("Transf_overF")) && ContractLevel() <= 2 &&
        DF.Quality >= 8 && IsChosenStrain(strain) && HCP >= 15 && OppUsedStayman()) {
        Auction.NewLevel = '1';
        MakeBid(strain);
        done = true;
        return;
    }
    if (IsConvOn("CappellettiF") && DF.LongLen == 5 && RankAt(DF.LongSuit, 4) == kJack &&
        (RankAt(DF.LongSuit, 5) < kTen - 1 || DF.Quality < 9 || HCP < 13 || ContractLevel() > 1) && DF.LTC < 15 &&
        !(SpadeLen >= 4 && HeartLen >= 4 && DF.LongLen >= 5 && EnemyRangeIs12To14())) {
        Pass(done);
        return;
    }
    if (IsConvOn("CappellettiF") && ContractLevel() < 3 && HCP >= 15 && DF.LongLen >= 6 && RankAt(DF.LongSuit, 4) == kJack &&
        CountAces() >= 2 && DF.LTC < 12) {
        Auction.NewLevel = '3';
        MakeBid(strain);
        done = true;
        return;
    }
    if (PenaltyDoubleHand()) {
        if (IsConvOn("CappellettiF")) CappellettiAlert = true;
        OvercallerPenaltyDouble(done);
        return;
    }
    const bool oppsPosition = LhoIsPassedHand() || !RhoHasPassed();
    if (IsConvOn("CappellettiF") && !(DF.LTC >= 16 && IsSideVul() && oppsPosition) && ContractLevel() < 3 && (HCP < 19 || !EnemyRangeIs12To14())) {
        MakeCappellettiOvercall(DF.Quality, done, strain);
        return;
    }
    if (IsConvOn("Transf_overF")) {
        const bool skip = IsSideVul() && oppsPosition && !(HCP >= 15 && EnemyRangeIs12To14()) &&
                          (AdjPts < 16 || DF.LongLen < 6) && (DF.Quality < 10 || DF.LongLen < 7);
        if (!skip && ContractOneNT()) {
            DefenceWithDoubleOrPass(MakeTransferOvercall, done, strain);
            return;
        }
    }
    if (IsConvOn("D_O_N_TF") && ContractOneNT()) {
        MakeDONTOvercall(DF.Quality, done, strain);
        return;
    }
    if (IsConvOn("D_O_N_TF") && ContractLevel() == 2 && DF.Quality >= 8 && IsChosenStrain(strain) && !OppUsedStayman()) {
        done = true;
        MakeDoubleCall();
        DONTAlert = true;
        IncSideRound();
        return;
    }
    if (IsConvOn("LandyF") && ContractOneNT()) {
        DefenceWithDoubleOrPass(MakeLandyOvercall, done, strain);
        return;
    }
    if (IsConvOn("RpstraF") && ContractOneNT()) {
        Ripstra(done, strain);
        return;
    }
    if (IsConvOn("Transf_overF") && HCP >= 13 &&
        ((IsMajorSuit(DF.LongSuit) && DF.LongLen >= 5 && DF.Quality >= 8) || RankAt(kSpades, 4) == kJack ||
         RankAt(kHearts, 4) == kJack) &&
        OppOvercaller() == ' ' && EnemyRangeIs12To14()) {
        MakeTransferOvercall(DF.Quality, done, DF.PassWanted, strain);
        return;
    }
    if (IsConvOn("CappellettiF") && DF.LTC < 17 && LhoIsPassedHand() && !RhoHasPassed() && ContractLevel() == 1 &&
        OppOvercaller() == ' ' && EnemyRangeIs12To14() && !IsOppVul()) {
        MakeCappellettiOvercall(DF.Quality, done, strain);
        return;
    }
    if (!IsConvOn("BrozelF")) {
        if (IsConvOn("AstroF") && (HCP < 15 || !EnemyRangeIs12To14())) {
            Pass(done);
            return;
        }
        if (!IsConvOn("BeckerF") && !IsConvOn("D_O_N_TF") && !IsConvOn("RpstraF") && !IsConvOn("LandyF")) {
            if (IsConvOn("CappellettiF") && (HCP < 15 || !EnemyRangeIs12To14())) {
                Pass(done);
                return;
            }
            if (!IsConvOn("Transf_overF")) {
                NaturalDefence(done, strain);
                return;
            }
        }
    }
    Pass(done);
}

} // namespace kestrix
