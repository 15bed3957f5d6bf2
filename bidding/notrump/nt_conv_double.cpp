// Responder's call when partner's 1NT was doubled by opponents whose
// double is conventional (Brozel or DONT). With transfers the responder
// escapes by transfer, uses Stayman, redoubles for clubs or bids a notrump
// game; without them he bids a long suit, notrump or Stayman, doubles for
// penalty or passes.
#include "bidding/competitive/entries.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_ranges.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/bid_evaluators.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace ntr;

struct TConvDouble {
    bool* Made = nullptr;
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    i32 Longest = 0;
    i32 LongestLen = 0;
};
TConvDouble D;

bool DoubledAtOne() { return ContractDoubled() && ContractLevelChar() == '1'; }
bool Brozel() { return IsEnemyConvOn("BrozelF"); }
bool Dont() { return IsEnemyConvOn("D_O_N_TF"); }
bool PartnerEnteredAndOvercalled()
{
    return Intervener == PartnerLetter() && OvercallerLetter == PartnerLetter();
}

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *D.Strain = strain;
    *D.Decided = true;
}
void Stayman()
{
    Bid('1', 'c');
    MarkStaymanUsed();
}
void PassWanted() { *D.PassWanted = true; }
// The seat's own double (a redouble over theirs), booked here.
void DoubleItself()
{
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    *D.Made = true;
}

bool UseTransferBranch()
{
    const WideChar eq = TopOfEqualLongSuits();
    return IsConvOn("JTBF") && (IsMajorSuit(D.Longest) || !IsConvOn("MajOnly") ||
                          ((eq == 'h' || eq == 's') && AtLeastByRange(HCP, 13, 10, 9)));
}

// ---- With transfers ----

bool StaymanWithMajors()
{
    const bool shape = (SpadeLen >= 4 && HeartLen >= 4) ||
                       (HeartLen >= 4 && SpadeLen >= 3 && HandRank(kSpades, 1) >= kKing) ||
                       (SpadeLen >= 4 && HeartLen >= 3 && HandRank(kHearts, 1) >= kKing);
    if (!(DoubledAtOne() && (Brozel() || Dont()) && shape && AtLeastByRange(HCP, 11, 8, 7) &&
          !(SpadeLen >= 5 && HeartLen <= 4) && !(HeartLen >= 5 && SpadeLen <= 4)))
        return false;
    Stayman();
    return true;
}

bool EscapeByTransfer()
{
    const WideChar eq = TopOfEqualLongSuits();
    if (!((D.LongestLen >= 5 && ContractLevelChar() < '2') || eq == 'h' || eq == 's')) return false;
    switch (D.Longest) {
    case kSpades: *D.Strain = 'h'; break;
    case kHearts: *D.Strain = 'd'; break;
    case kDiamonds: *D.Strain = 't'; break;
    case kClubs:
        DoubleItself();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        break;
    default: *D.Strain = eq == 'h' ? 'd' : 'h'; break;
    }
    *D.Decided = true;
    TransferPendingF = true;
    if (Prefs.ATranfb) TransferAlert = true;
    return true;
}

bool StaymanWithOneMajorOverBrozel()
{
    if (!(ContractDoubled() && Brozel() && D.Longest == 0 && (SpadeLen == 4 || HeartLen == 4) &&
          ((HCP >= 10 && RangeIs15To17()) || (HCP >= 9 && RangeIs16To18()))))
        return false;
    Stayman();
    return true;
}

bool GameWithMajorStoppers()
{
    const bool stops = (HasStopperOrJxxx(kSpades) && HasStopper(kHearts)) ||
                       (HasStopper(kSpades) && HasStopperOrJxxx(kHearts));
    if (!(ContractDoubled() && Brozel() && D.Longest == 0 && !IsConvOn("MajOnly") && AtLeastByRange(HCP, 13, 10, 9) && IsBalanced() &&
          CountStoppedSuits(true) >= 3 && stops))
        return false;
    Bid('3', 't');
    MarkSideJumpBid();
    return true;
}

bool GameWithAllStopped()
{
    if (!(ContractDoubled() && Brozel() && AtLeastByRange(HCP, 13, 10, 9) && IsBalanced() && CountStoppedSuits(true) == 4))
        return false;
    Bid('3', 't');
    MarkSideJumpBid();
    return true;
}

bool StaymanAfterPartnersOvercall(bool theirKey)
{
    if (!(PartnerEnteredAndOvercalled() && DoubledAtOne() && theirKey && AtLeastByRange(HCP, 11, 8, 7) &&
          (SpadeLen >= 4 || HeartLen >= 4)))
        return false;
    Stayman();
    return true;
}

bool StaymanWithBothMajors(bool theirKey)
{
    if (!(ContractDoubled() && theirKey && SpadeLen == 4 && HeartLen == 4 && AtLeastByRange(HCP, 11, 8, 7))) return false;
    Stayman();
    return true;
}

bool NotrumpGameOverDouble()
{
    if (!(DoubledAtOne() && AtLeastByRange(HCP, 13, 10, 9) && IsBalanced() && CountStoppedSuits(true) >= 2)) return false;
    if (AtLeastByRange(HCP, 18, 15, 14)) {
        Bid('4', 't');
    } else {
        Bid('3', 't');
        MarkSideJumpBid();
    }
    return true;
}

void TransferBranch()
{
    if (StaymanWithMajors() || EscapeByTransfer() || StaymanWithOneMajorOverBrozel() || GameWithMajorStoppers() ||
        GameWithAllStopped() || StaymanAfterPartnersOvercall(Brozel()) || StaymanWithBothMajors(Brozel()) ||
        NotrumpGameOverDouble())
        return;
    PassWanted();
}

// ---- Without transfers ----

bool HasValues()
{
    return (AtLeastByRange(HCP, 10, 7, 6) && IsBalanced()) ||
           (D.LongestLen >= 6 && (AdjPts >= 7 || (AdjPts >= 6 && RangeIs16To18())));
}

void LongSuitWithValues()
{
    *D.Strain = SuitToLetter(D.Longest);
    *D.Decided = true;
    const bool slamValues = (RangeIs12To14() && AdjPts >= 19) || (RangeIs15To17() && AdjPts >= 16) || (RangeIs16To18() && AdjPts >= 15);
    const bool gameValues = AtLeastByRange(HCP, 13, 10, 9) && ContractLevelChar() < '3';
    if (ContractLevelChar() <= '4' && CountAces() >= 1 && HandRank(D.Longest, 1) >= kKing && HandRank(D.Longest, 2) >= kJack &&
        slamValues && HasVoid())
        Auction.NewLevel = '6';
    else if (AtLeastByRange(AdjPts, 13, 10, 9) && IsMajorSuit(D.Longest))
        Auction.NewLevel = '4';
    else if (AtLeastByRange(AdjPts, 16, 13, 12) && IsMinorSuit(D.Longest))
        Auction.NewLevel = '5';
    else if (gameValues &&
             (Auction.Contract.By == PartnerLetter() || (ContractDoubled() && CountStoppedSuits(true) < 4)))
        Auction.NewLevel = '3';
    else if (gameValues && ContractDoubled() && CountStoppedSuits(true) == 4)
        Bid('3', 't');
    else
        Auction.NewLevel = '1';
}

bool OneLevelOrSuitAtTwo() { return ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() != 't'); }

bool JumpInGoodMajor()
{
    if (!(!IsConvOn("JTBF") && ContractLevelChar() < '3' && AtLeastByRange(HCP, 13, 10, 9) && D.LongestLen >= 5 && IsMajorSuit(D.Longest) &&
          HandRank(D.Longest, 2) >= kJack))
        return false;
    const WideChar s = SuitToLetter(D.Longest);
    Bid('3', s);
    if (ContractLevelChar() == '1' || ContractStrain() < s) MarkJumpShift(s);
    SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

bool PassOverDontClubsWithMajor()
{
    if (!(Dont() && ContractLevelChar() == '2' && ContractStrain() == 'c' && (SpadeLen >= 4 || HeartLen >= 4) && AtLeastByRange(HCP, 13, 10, 9)))
        return false;
    PassWanted();
    return true;
}

bool BalancedGame()
{
    if (!(AtLeastByRange(HCP, 13, 10, 9) && IsBalanced())) return false;
    Bid('3', 't');
    return true;
}

bool GoodMajorAtCheapest()
{
    if (!(OneLevelOrSuitAtTwo() && D.LongestLen >= 5 && HCP >= 8 && IsMajorSuit(D.Longest) &&
          HandRank(D.Longest, 1) >= kQueen))
        return false;
    Bid('1', SuitToLetter(D.Longest));
    return true;
}

bool BalancedNotrump()
{
    if (!(OneLevelOrSuitAtTwo() && IsBalanced())) return false;
    Bid('1', 't');
    return true;
}

bool ClubsWithThreeSuiter()
{
    if (!(ContractLevelChar() == '1' && ClubLen <= 1 && BelowForTheRange(HCP, 12, 9, 8) && IsConvOn("D_O_N_TF") &&
          (!IsConvOn("JTBF") || IsConvOn("MajOnly")) && (!IsNot4441() || IsFiveFourFourVoid())))
        return false;
    Bid('1', 'c');
    return true;
}

bool PassWithoutLongSuitOverDont()
{
    if (!(Dont() && D.LongestLen < 6 && HCP < 21 && !(RangeIs15To17() && HCP >= 18) && !(RangeIs16To18() && HCP >= 17)))
        return false;
    PassWanted();
    return true;
}

void NaturalBranch()
{
    if (HasValues()) {
        if (D.LongestLen >= 6) {
            LongSuitWithValues();
            return;
        }
        if (JumpInGoodMajor() || PassOverDontClubsWithMajor() || BalancedGame() || GoodMajorAtCheapest() ||
            StaymanAfterPartnersOvercall(Dont()) || BalancedNotrump())
            return;
        *D.Decided = true;
        DoubleItself();
        return;
    }
    if (ClubsWithThreeSuiter() || StaymanWithBothMajors(Dont())) return;
    PassWithoutLongSuitOverDont();
}

} // namespace

void NTResponderOverConvDouble(bool& made, bool& decided, bool& passWanted, WideChar& strain)
{
    D = TConvDouble{&made, &decided, &passWanted, &strain, LongestSuit(), LongestSuitLen()};
    if (UseTransferBranch()) TransferBranch();
    else NaturalBranch();
}

} // namespace kestrix
