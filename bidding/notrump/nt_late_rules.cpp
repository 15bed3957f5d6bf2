// The later rules of the responder over 1NT: invitations and the first
// answers after a completed transfer; the continuations after partner's
// three-level minor or 2NT, the pass-or-game decisions over an agreed suit
// and the long-suit calls; the game-going continuations after a transfer
// and the calls when partner's notrump was an overcall.
#include "bidding/notrump/nt_late_rules.h"

#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/notrump/nt_services.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

using namespace ntr;

// The working values of one call.
struct TLate {
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    i32 Longest = 0;
    i32 LongestLen = 0;
    WideChar LongestLetter = 't';
    WideChar OppLast = ' ';
    WideChar Agreed = 'b';
    TCallRec OppFirst;
    WideChar EqualTop = '0';
};
TLate L;

bool OppsNoBid() { return L.OppFirst.By == ' ' || L.OppFirst.By == 0; }
bool LongestIsMajor() { return IsMajorSuit(L.Longest); }
bool LongestIsMinor() { return IsMinorSuit(L.Longest); }

bool PartnersLastBid(WideChar level, WideChar strain)
{
    const TCallRec& lb = Auction.LastBid;
    return lb.By == PartnerLetter() && lb.Level == level && lb.Strain == strain;
}

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *L.Strain = strain;
    *L.Decided = true;
}
void BidStrain(WideChar strain)
{
    *L.Strain = strain;
    *L.Decided = true;
}
void PassNow()
{
    *L.Decided = true;
    *L.PassWanted = true;
}

// ---- Frame and invitations ----

bool SixCardMajorAfterTransfer()
{
    if (!TransferDoneF) return false;
    if (IsGameReached() && !(ContractLevelChar() <= '4' && !BidderHoldsContract() && !PartnerHoldsContract() && AtLeastByRange(TotalPts, 13, 10, 9)))
        return false;
    if (!((SpadeLen >= 6 || HeartLen >= 6) && AtLeastByRange(TotalPts, 11, 8, 7) && BelowForTheRange(TotalPts, 14, 11, 10)))
        return false;
    Bid('1', L.Longest == kSpades ? 's' : 'h');
    const bool sixPlus = L.LongestLen >= 6;
    if (ContractLevelChar() == '2' && sixPlus && AtLeastByRange(AdjPts, 13, 10, 9) &&
        ((*L.Strain == 's' && HeartLen >= 5) || (*L.Strain == 'h' && SpadeLen >= 5))) {
        *L.Strain = *L.Strain == 's' ? 'h' : 's';
    } else if (ContractLevelChar() == '2' && sixPlus && AtLeastByRange(AdjPts, 14, 11, 10)) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    if (L.LongestLen == 6 && RankAt(L.Longest, 2) < kTen && AtMostByRange(AdjPts, 12, 9, 8)) *L.PassWanted = true;
    if (L.LongestLen == 6 && RankAt(L.Longest, 2) < kQueen && OppsNoBid() && AtMostByRange(AdjPts, 11, 8, 7))
        *L.PassWanted = true;
    return true;
}

bool LongSuitWithoutTransfers()
{
    const bool six = SpadeLen >= 6 || HeartLen >= 6 || ClubLen >= 6 || DiamondLen >= 6;
    if (!(!IsConvOn("JTBF") && ContractLevelChar() <= '2' && six && (AtMostByRange(TotalPts, 11, 8, 7) || HasVoid() || HasSingleton())))
        return false;
    if (LongestIsMajor()) {
        const WideChar s = L.LongestLetter;
        if (L.OppLast == ' ' && AtLeastByRange(AdjPts, 13, 10, 9)) Bid('4', s);
        else Bid('2', s);
        return true;
    }
    if (NTLongMinorResponse(*L.Decided, *L.Strain)) return true;
    if (Prefs.Advanced && L.LongestLen >= 8) {
        Bid('1', L.LongestLetter);
        return true;
    }
    return false;
}

bool TwoNotrumpInvitation()
{
    if (!(OppsNoBid() && ContractLevelChar() == '1' && NoJumpTransfers() &&
          ((HCP >= 11 && HCP <= 12) || (TotalPts == 14 && L.LongestLen >= 5)) && IsBalanced()))
        return false;
    Bid('2', 't');
    return true;
}

bool FiveThreeThreeTwoInvitation()
{
    if (!(NoJumpTransfers() && ContractLevelChar() < '3' && AtLeastByRange(TotalPts, 11, 8, 7) && Shape5332())) return false;
    CurSuit = L.Longest;
    if (TransferDoneF && CurSuitTopTwoHonours() && HCP <= 10 && RangeIs12To14()) {
        PassNow();
        return true;
    }
    if (CurSuitTopTwoHonours() ||
        (Prefs.Advanced && PartnerOvercalled() && IsSideVul() && RhoHasPassed())) {
        Bid('2', 't');
        return true;
    }
    return false;
}

bool TopTwoHonoursInvitation()
{
    if (!(NoJumpTransfers() && SideHasNoOvercaller() && ContractLevelChar() < '3' && !RhoHasPassed() &&
          AtLeastByRange(TotalPts, 10, 7, 6) && Shape5332() && RankAt(L.Longest, 1) >= kKing &&
          RankAt(L.Longest, 2) >= kJack))
        return false;
    Bid('2', 't');
    return true;
}

bool SolidSuitThreeNT()
{
    if (!(Prefs.Advanced && IsBalanced() && TotalPts == 9 && HasSolidLongSuit() && IsSideVul())) return false;
    Bid('3', 't');
    return true;
}

bool StaymanWithLongClubs()
{
    if (!(!Prefs.Basic && OppsNoBid() && AtLeastByRange(HCP, 10, 7, 6) && !TransferDoneF && SpadeLen < 4 && HeartLen < 4 &&
          IsBalanced() && IsConvOn("JTBF") && !IsConvOn("MajOnly")))
        return false;
    MarkStaymanUsed();
    SetSideNTAuction();
    StaymanClubsF = true;
    BidStrain('c');
    return true;
}

bool ThreeNTWithLongMinor()
{
    const bool values = (AtLeastByRange(HCP, 13, 10, 9) && !TransferDoneF) || (AtLeastByRange(HCP, 14, 11, 10) && TransferDoneF);
    if (!(!Prefs.Basic && values && LongestIsMinor() && L.LongestLen >= 5 && SpadeLen < 4 && HeartLen < 4 &&
          AtMostByRange(TotalPts, 19, 16, 15)))
        return false;
    Bid('3', 't');
    return true;
}

bool PassWithoutStopperAfterDouble()
{
    if (!(TransferDoneF && ContractLevelChar() <= '3' && L.OppFirst.By == 'D' && !StopsOppSuit(true) &&
          Auction.LastBid.Level == '2'))
        return false;
    PassNow();
    return true;
}

bool InvitationalCount() { return WithinByRange(TotalPts, 12, 13, 9, 10, 8, 9); }

bool ThreeNTOverTheirMajor()
{
    if (!(ContractLevelChar() <= '2' && !PartnerHoldsContract() && TransferDoneF && LongestIsMinor() && L.OppLast >= 'h' &&
          InvitationalCount() && RhoHasPassed() && !IsConvOn("MajOnly") && StopsOppSuit(true) && NoShortSuit()))
        return false;
    Bid('3', 't');
    return true;
}

bool CueBidOfTheirMajor()
{
    if (!(ContractLevelChar() <= '2' && !PartnerHoldsContract() && TransferDoneF && (L.OppLast == 'h' || L.OppLast == 's') &&
          InvitationalCount() && RhoHasPassed() && IsConvOn("MajOnly")))
        return false;
    Bid('1', L.OppLast);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    return true;
}

bool MinorStayman()
{
    const bool count = (RangeIs12To14() && ((HCP == 11 && IsNot4333()) || TotalPts == 12)) ||
                       (RangeIs15To17() && ((HCP == 8 && IsNot4333()) || TotalPts == 9)) ||
                       (RangeIs16To18() && ((HCP == 7 && IsNot4333()) || TotalPts == 8));
    if (!(OppsNoBid() && (ClubLen >= 4 || DiamondLen >= 4) && SpadeLen < 4 && HeartLen < 4 && ContractLevelChar() == '1' &&
          IsConvOn("JTBF") && !IsConvOn("MajOnly") && !TransferDoneF && IsBalanced() && count))
        return false;
    StaymanClubsF = true;
    MarkStaymanUsed();
    Bid('2', 'c');
    return true;
}

// Partner overcalled, the hand is balanced and stops the suits: 4 stopped,
// or 3 without theirs.
bool StoppedForGame()
{
    const i32 n = CountStoppedSuits(false);
    return n == 4 || (n == 3 && !StopsOppSuit(true));
}

bool NotrumpInvitation()
{
    if (ContractLevelChar() > '3') return false;
    const bool t = TransferDoneF;
    const bool firm = L.OppLast != ' ' && HasFirmStopper(false);
    const bool count = (RangeIs12To14() && ((HCP == 12 && !t) || HCP == 13 || (HCP == 11 && firm))) ||
                       (RangeIs15To17() && ((HCP == 9 && !t) || HCP == 10 || (HCP == 8 && firm))) ||
                       (RangeIs16To18() && ((HCP == 8 && !t) || HCP == 9));
    if (!count) return false;
    if (PartnerHoldsContract() && ContractLevelChar() == '1' && !(IsConvOn("MajOnly") && SpadeLen != 4 && HeartLen != 4)) return false;
    WideChar level = '1';
    if (IsOppVul() && Shape5332() && ExactlyForTheRange(TotalPts, 13, 10, 9)) level = '3';
    else if (PartnerOvercalled() && HCP >= 9 && IsBalanced() && StoppedForGame()) level = '3';
    else if (OppsNoBid() && HCP >= 13 && SpadeLen < 4 && HeartLen < 4 && IsBalanced() && IsConvOn("ACOLF")) level = '3';
    else if (L.OppFirst.Strain >= 'h' && L.OppFirst.Strain <= 't' && PartnerOvercalled() && HCP >= 10 &&
             SpadeLen < 4 && HeartLen < 4 && IsBalanced() && !IsConvOn("ACOLF"))
        level = '3';
    Bid(level, 't');
    return true;
}

bool WeakNotrumpInvitation()
{
    const bool firm = L.OppLast != ' ' && HCP >= 10 && HasFirmStopper(false);
    if (!(ContractLevelChar() <= '3' && RangeIs12To14() && ((HCP == 11 && !TransferDoneF) || HCP >= 12 || firm))) return false;
    WideChar level = '1';
    if ((IsOppVul() && Shape5332() && TotalPts >= 11) ||
        (PartnerOvercalled() && HCP >= 11 && IsBalanced() && StoppedForGame()) ||
        (HCP >= 12 && !TransferDoneF && IsBalanced()))
        level = '3';
    Bid(level, 't');
    return true;
}

// ---- Minor continuations and long suits ----

bool NotrumpOverThreeClubs()
{
    if (!(TransferDoneF && PartnersLastBid('3', 'c') &&
          ((DiamondLen == 5 && AtLeastByRange(TotalPts, 12, 9, 8)) || (DiamondLen >= 6 && AtLeastByRange(TotalPts, 11, 8, 7)))))
        return false;
    Bid('1', 't');
    return true;
}

bool AfterThreeLevelMinor()
{
    const TCallRec& lb = Auction.LastBid;
    const bool partnersMinor = lb.By == PartnerLetter() && lb.Level == '3' && (lb.Strain == 'c' || lb.Strain == 'd');
    if (!(TransferDoneF && OppsNoBid() && !IsConvOn("MajOnly") && ContractLevelChar() <= '3' && partnersMinor && DiamondLen < 6 &&
          ClubLen < 6 && AtMostByRange(AdjPts, 16, 13, 12)))
        return false;
    if (AtLeastByRange(HCP, 13, 10, 9) && CountStoppedUnshownSuits() >= 3 && !HasVoid()) {
        BidStrain('t');
    } else if (AtLeastByRange(AdjPts, 16, 13, 12)) {
        BidStrain(lb.Strain);
        SetSideAgreedSuit(lb.Strain);
    } else if (AtLeastByRange(AdjPts, 13, 10, 9) && ContractStrain() < 'h' && (SpadeLen >= 4 || HeartLen >= 4)) {
        BidStrain(HeartLen >= 4 ? 'h' : 's');
    } else {
        PassNow();
    }
    return true;
}

bool NotrumpOverThreeDiamondsAfterBrozel()
{
    if (!(ContractLevelChar() <= '3' && TransferDoneF && PartnersLastBid('3', 'd') && DiamondLen >= 5 && AtLeastByRange(TotalPts, 13, 10, 9) &&
          RankAt(kDiamonds, 1) >= kJack && L.OppFirst.By == 'D' && IsEnemyConvOn("BrozelF") && NoShortSuit()))
        return false;
    Bid('1', 't');
    return true;
}

bool FiveDiamonds()
{
    if (!(OppsNoBid() && ContractLevelChar() <= '4' && TransferDoneF && PartnersLastBid('3', 'd') && DiamondLen >= 5 &&
          AtLeastByRange(AdjPts, 16, 13, 12) && RankAt(kDiamonds, 1) >= kJack))
        return false;
    Bid('5', 'd');
    return true;
}

bool FiveClubs()
{
    if (!(ContractLevelChar() <= '4' && TransferDoneF && PartnersLastBid('2', 't') && ClubLen >= 5 && AtLeastByRange(AdjPts, 16, 13, 12) &&
          RankAt(kClubs, 1) >= kJack))
        return false;
    Bid('5', 'c');
    return true;
}

TCallRec SideSecond()
{
    TCallRec c;
    SideSecondBid(c);
    return c;
}

bool PassOverPartnersThreeLevel()
{
    if (!(L.Agreed != 'b' && TransferDoneF && PartnerHoldsContract() && ContractLevelChar() == '3' && SideSecond().Strain == 't'))
        return false;
    const bool high = L.Agreed == 'h' || L.Agreed == 's' || L.Agreed == 't';
    const bool minor = L.Agreed == 'c' || L.Agreed == 'd';
    if ((high && AtMostByRange(TotalPts, 11, 8, 7)) || (minor && AtMostByRange(TotalPts, 15, 12, 11))) {
        PassNow();
        return true;
    }
    return false;
}

bool BackToAgreedSuit()
{
    const TCallRec& lb = Auction.LastBid;
    const WideChar second = SideSecond().Strain;
    const bool partners = lb.By == PartnerLetter();
    const bool sequence = (partners && lb.Level == '2' && lb.Strain == 't' && second == 's') ||
                          (partners && lb.Level == '3' && IsSuitStrain(lb.Strain) && second == 't') ||
                          (partners && lb.Level == '3' && lb.Strain == 't' && second == 't');
    if (!(L.Agreed != 'b' && TransferDoneF && sequence && AtMostByRange(TotalPts, 11, 8, 7))) return false;
    Bid('1', L.Agreed);
    return true;
}

bool FlatNotrump()
{
    if (!(AtLeastByRange(TotalPts, 12, 9, 8) && ContractLevelChar() <= '2' && !SideDblF && Shape4333())) return false;
    Bid(AtLeastByRange(TotalPts, 15, 12, 11) ? '3' : '2', 't');
    return true;
}

bool StaymanWithoutTransfers()
{
    const bool shape = (SpadeLen == 5 && HeartLen == 4) || (SpadeLen == 4 && HeartLen == 5) ||
                       (SpadeLen >= 4 && HeartLen >= 4 && DiamondLen >= 4) ||
                       (ClubLen >= 6 && RankAt(kClubs, 3) >= kNine && (HasVoid() || HasSingleton()));
    if (!(!IsConvOn("JTBF") && shape && AtMostByRange(TotalPts, 11, 8, 7))) return false;
    StaymanClubsF = true;
    MarkStaymanUsed();
    Bid('2', 'c');
    return true;
}

bool WeakLongSuitWithoutTransfers()
{
    if (!(!IsConvOn("JTBF") && BelowForTheRange(TotalPts, 11, 8, 7) && L.LongestLen >= 5 &&
          (LongestIsMajor() || L.Longest == kDiamonds) && L.OppLast == ' '))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LongMajorOverPartnersOvercall()
{
    if (!(Prefs.Advanced && PartnerOvercalled() && L.LongestLen >= 7 && LongestIsMajor() && ContractLevelChar() <= '3' &&
          (AdjPts >= 12 || (!RangeIs12To14() && AdjPts >= 10)) && LongSuitQuality() + L.LongestLen >= 9))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LongSuitAfterTransferOvercall()
{
    if (!(Prefs.Advanced && TransferDoneF && PartnerOvercalled() && ContractLevelChar() < '3' && !PartnerHoldsContract() &&
          !BidderHoldsContract() && !ContractDoubled() && AdjPts >= 7))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LongMinorAfterTransfer()
{
    if (!(Prefs.Advanced && TransferDoneF && L.LongestLen >= 6 && LongestIsMinor() && RankAt(L.Longest, 1) >= kQueen &&
          RankAt(L.Longest, 2) >= kTen && L.Longest != SideAgreedSuitNum() && PartnerHoldsContract() && ContractLevelChar() < '3' &&
          (AdjPts >= 16 || (!RangeIs12To14() && AdjPts >= 13))))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool NotrumpOverTwoSpades()
{
    if (!(Prefs.Advanced && NoShortSuit() && L.LongestLen < 6 && TransferDoneF && PartnerHoldsContract() && ContractLevelChar() == '2' &&
          ContractStrain() == 's' && WithinByRange(HCP, 9, 11, 6, 8, 5, 7) && L.Agreed == 's'))
        return false;
    Bid('1', 't');
    return true;
}

// ---- New suits, fits and competition ----

bool SlamInterest()
{
    const bool major = L.Agreed == 'h' || L.Agreed == 's';
    if (RangeIs12To14()) return AdjPts >= 16 || (major && AdjPts >= 13);
    return AdjPts >= 13 || (major && AdjPts >= 10);
}

bool PartnersSuitContractBelowThree() { return PartnerHoldsContract() && IsSuitStrain(ContractStrain()) && ContractLevelChar() < '3'; }

bool SecondSuitAfterTransfer()
{
    const WideChar another = AnotherBiddableSuit();
    if (!(TransferDoneF && PartnersSuitContractBelowThree() && SlamInterest() && L.Longest == 0 && another != 'b' &&
          another != L.OppFirst.Strain))
        return false;
    Bid('1', another);
    if ((another == 'h' || another == 's') && another < L.EqualTop) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    } else {
        SetSideCallFlag();
    }
    return true;
}

bool GameTryAfterTransfer()
{
    if (!(Prefs.Advanced && TransferDoneF && PartnersSuitContractBelowThree() && SlamInterest())) return false;
    const bool agreedMajor = L.Agreed == 'h' || L.Agreed == 's';
    if ((L.LongestLen >= 6 && (ContractStrain() == 'h' || ContractStrain() == 's')) ||
        (PartnerOvercalled() && agreedMajor && Len(LetterToSuit(L.Agreed)) >= 3)) {
        BidStrain(L.Agreed);
        if (SideHasNoOvercaller()) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
    } else if (SpadeLen >= 5 && HeartLen >= 4 && ContractStrain() == 's' && AtLeastByRange(HCP, 11, 8, 7)) {
        BidStrain('h');
        SetSideCallFlag();
    } else if (L.LongestLen == 5 && ContractStrain() == 'h' && SpadeLen == 4 && AtLeastByRange(HCP, 11, 8, 7)) {
        BidStrain('s');
        SetSideCallFlag();
    } else if (L.LongestLen < 6) {
        BidStrain('t');
        if (HCP >= 13 || (!RangeIs12To14() && HCP >= 10)) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
    } else {
        BidStrain(L.LongestLetter);
    }
    return true;
}

bool MajorOverPartnersOvercall()
{
    const bool longMajor = L.LongestLen >= 5 && LongestIsMajor() && RankAt(L.Longest, 1) >= kJack;
    const bool equalMajor = (L.EqualTop == 'h' || L.EqualTop == 's') && L.EqualTop != L.OppLast &&
                            RankAt(LetterToSuit(L.EqualTop), 1) >= kJack;
    if (!(ContractLevelChar() < '3' && L.LongestLetter != L.OppLast && AdjPts >= 10 && (longMajor || equalMajor) &&
          PartnerOvercalled()))
        return false;
    if (L.EqualTop == 'h' || L.EqualTop == 's') {
        BidStrain(L.EqualTop);
        return true;
    }
    BidStrain(L.LongestLetter);
    if ((HCP >= 8 && L.LongestLen >= 5) || (L.LongestLen >= 6 && RankAt(L.Longest, 1) >= kQueen)) {
        PickLongSuitAtThree(*L.Strain);
        if (ContractLevelChar() == '2' && TransferDoneF) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        } else {
            MarkJumpShift(*L.Strain);
        }
    }
    return true;
}

bool CueBidAsStayman()
{
    const bool spades = SpadeLen >= 4 && L.OppLast != 's' && L.OppFirst.Strain != 's';
    const bool hearts = HeartLen >= 4 && L.OppLast != 'h' && L.OppFirst.Strain != 'h';
    const bool six = L.LongestLen >= 6;
    const bool values = HCP >= 13 || (six && AdjPts >= 17) ||
                        (PartnerOvercalled() && (HCP >= 9 || (six && AdjPts >= 13))) ||
                        (SideHasNoOvercaller() && RangeIs16To18() && (HCP >= 9 || (six && AdjPts >= 13))) ||
                        (RangeIs15To17() && (HCP >= 10 || (six && AdjPts >= 14)));
    if (!(ContractLevelChar() == '2' && (spades || hearts) && values)) return false;
    BidStrain(ContractStrain());
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

bool PointsForLevel() { return (TotalPts >= 7 && ContractLevelChar() <= '2') || (TotalPts >= 10 && ContractLevelChar() <= '3'); }

bool FiveCardMajorOverPartnersOvercall()
{
    if (!(PartnerOvercalled() && !TransferDoneF && !ContractDoubled() && PointsForLevel() && IsBalanced() &&
          L.OppFirst.Strain < 'h' && L.OppLast != L.LongestLetter && (SpadeLen >= 5 || HeartLen >= 5)))
        return false;
    TCallRec second;
    OppSecondBid(second);
    BidStrain(SpadeLen >= 5 && L.OppLast != 's' && second.Strain != 's' ? 's' : 'h');
    return true;
}

bool NotrumpOverPartnersOvercall()
{
    if (!(PartnerOvercalled() && !TransferDoneF && !ContractDoubled() && PointsForLevel() && IsBalanced())) return false;
    if (PartnerHoldsContract() && ContractLevelChar() == '1' && !(IsConvOn("MajOnly") && SpadeLen != 4 && HeartLen != 4)) return false;
    if (ContractLevelChar() <= '2' && L.LongestLen >= 5 && RankAt(L.Longest, 2) >= kTen && !PartnerHoldsContract() &&
        ContractStrain() < L.LongestLetter) {
        BidStrain(L.LongestLetter);
        return true;
    }
    const bool mark = ContractLevelChar() == '1' || (ContractLevelChar() == '2' && IsSuitStrain(ContractStrain()));
    BidStrain('t');
    if (TotalPts >= 10) Auction.NewLevel = '3';
    if (mark) MarkJumpShift('t');
    return true;
}

bool SixCardMajorShortInTheirs()
{
    const WideChar of = L.OppFirst.Strain;
    if (!(!TransferDoneF && AdjPts >= 6 && PartnerOvercalled() && L.LongestLen >= 6 && LongestIsMajor() &&
          (SuitOfLength(1) == of || SuitOfLength(0) == of)))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool SpadesOverTwoHearts()
{
    if (!(TransferDoneF && ContractLevelChar() == '2' && ContractStrain() == 'h' && OppsNoBid() && SpadeLen >= 4 && RankAt(kSpades, 3) == kQueen &&
          ((HCP >= 10 && RangeIs12To14() && !ContractDoubled()) || (HCP >= 7 && RangeIs15To17()) || (HCP >= 6 && RangeIs16To18()))))
        return false;
    Bid('1', 's');
    return true;
}

// ---- Weak hands and the closing rules ----

bool WeakHandEntry()
{
    return (RangeIs12To14() && HCP <= 10 && !ContractDoubled()) || (RangeIs15To17() && HCP <= 7) || (RangeIs16To18() && HCP <= 6);
}

bool LongMinorAnswerOfWeakHand()
{
    if (!(OppsNoBid() && !IsConvOn("ACOLF") && IsConvOn("MajOnly"))) return false;
    if (!NTLongMinorResponse(*L.Decided, *L.Strain)) return false;
    // A club answer over a contract that is not partner's lets the next
    // weak-hand rules have their say; what it set stays.
    return !(*L.Strain == 'c' && !PartnerHoldsContract());
}

bool FiveOfLongMinorWithVoid()
{
    if (!(!IsConvOn("MajOnly") && AdjPts >= 13 && LongestIsMinor() && L.LongestLen >= 7 && HasVoid())) return false;
    Bid('5', L.LongestLetter);
    if (ContractLevelChar() == '3') MarkSideJumpBid();
    return true;
}

bool ThreeNTOverPartnersOvercall()
{
    if (!(HCP >= 10 && PartnerHoldsContract() && LongestIsMinor() && L.Longest != OppFirstBidSuit() &&
          PartnerOvercalled() && NoShortSuit()))
        return false;
    Bid('3', 't');
    return true;
}

bool MajorOverTheirMinorAfterPasses()
{
    const i32 theirs = LetterToSuit(L.OppFirst.Strain);
    if (!(L.LongestLen >= 5 && (ContractLevelChar() == '1' || (ContractLevelChar() == '2' && ContractStrain() < L.LongestLetter)) && AdjPts >= 9 &&
          !PartnerHoldsContract() && LongestIsMajor() && L.Longest != OppFirstBidSuit() && PartnerOvercalled() &&
          IsMinorSuit(theirs) && HandSuitLen(theirs) < 3 && LongSuitQuality() + L.LongestLen >= 8 &&
          L.OppLast != ' ' && L.OppLast != L.LongestLetter && L.OppLast != L.OppFirst.Strain && IsPassedHand() &&
          RhoIsPassedHand()))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LateMajorTransfer()
{
    if (!(IsConvOn("JTBF") && AtLeastByRange(AdjPts, 13, 10, 9) && (SpadeLen >= 6 || HeartLen >= 6) && !TransferDoneF &&
          RhoHasPassed() && (!IsPassedHand() || OppRound() <= 2) && ContractLevelChar() < '3'))
        return false;
    Bid('1', HeartLen >= 6 ? 'd' : 'h');
    TransferPendingF = true;
    if (Prefs.ATranfb) TransferAlert = true;
    return true;
}

bool MajorGameWithKingSecond()
{
    if (!(L.LongestLen >= 5 && LongestIsMajor() && RankAt(L.Longest, 2) == kKing && TransferDoneF && ContractLevelChar() == '2' &&
          AtLeastByRange(AdjPts, 13, 10, 9)))
        return false;
    Bid('4', L.LongestLetter);
    MarkSideJumpBid();
    return true;
}

// The second suit of a two-suiter. The hand test names it when it found a
// long suit with a four-card side suit; when it found a classic two-suiter
// it names none, and the longest other suit (the higher of equals) is taken.
i32 TwoSuiterSecondSuit(bool namedByTest)
{
    if (namedByTest) return ChosenSuit;
    i32 best = 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != L.Longest && (best == 0 || HandSuitLen(s) > HandSuitLen(best))) best = s;
    return best;
}

bool SecondSuitOfStrongTwoSuiter()
{
    if (*L.Decided) return false;
    if (!(L.LongestLen >= 5 && TransferDoneF && ContractLevelChar() == '2' && OppsNoBid() && AtLeastByRange(AdjPts, 16, 13, 12)))
        return false;
    const bool classic = TwoSuiterLongSuit() != '0';
    if (!HasTwoSuiter() || IsBalanced()) return false;
    const i32 second = TwoSuiterSecondSuit(!classic);
    if (!IsSuit(second) || !(SuitToLetter(second) < L.LongestLetter)) return false;
    Bid('1', SuitToLetter(second));
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool NotrumpOverPartnersThreeMinor()
{
    if (!(TotalPts >= 10 && PartnerHoldsContract() && ContractLevelChar() == '3' && (ContractStrain() == 'c' || ContractStrain() == 'd') && TransferDoneF &&
          LongestIsMinor() && L.Longest != OppFirstBidSuit() && NoShortSuit() && (!RangeIs12To14() || HCP >= 12)))
        return false;
    Bid('1', 't');
    return true;
}

bool BothMajorsAfterTransfer()
{
    if (!(OppsNoBid() && ContractLevelChar() == '2' && TransferDoneF && SpadeLen >= 4 && RankAt(kSpades, 1) >= kQueen &&
          HeartLen >= 4 && RankAt(kHearts, 1) >= kQueen && PartnerHoldsContract()))
        return false;
    if (ContractStrain() == 'h') {
        Bid('3', 's');
        MarkJumpShift('s');
    } else {
        Bid('1', 'h');
    }
    return true;
}

bool PassWeakTwelveToFourteen()
{
    if (!(OppsNoBid() && TransferDoneF && L.LongestLen < 6 && RangeIs12To14() && PartnerHoldsContract() && HCP < 10))
        return false;
    PassNow();
    return true;
}

bool AcolWeakDiamonds()
{
    if (!(OppsNoBid() && L.Longest == kDiamonds && RankAt(kDiamonds, 1) >= kJack && HCP <= 10 && PartnerHoldsContract() &&
          IsConvOn("ACOLF") && !IsConvOn("JTBF")))
        return false;
    Bid('1', 'd');
    return true;
}

bool RaiseOverBrozelDouble()
{
    if (!(IsPassedHand() && L.OppFirst.By == 'D' && L.OppFirst.Level == '1' && TransferDoneF &&
          AtLeastByRange(AdjPts, 13, 10, 9) && PartnerHoldsContract() && IsEnemyConvOn("BrozelF")))
        return false;
    Bid('1', ContractStrain());
    SetSideAgreedSuit(ContractStrain());
    return true;
}

bool LongMinorWithShortness()
{
    if (!(OppsNoBid() && !IsConvOn("MajOnly") && TransferDoneF && AdjPts >= 12 && LongestIsMinor() && L.LongestLen >= 6 &&
          HasSingleton() && HasDoubleton()))
        return false;
    BidStrain(L.LongestLetter);
    return true;
}

bool TransferSuitOverTakeoutDouble()
{
    const WideChar ts = SideTransferStrain();
    if (!(TransferDoneF && !PartnerHoldsContract() && !BidderHoldsContract() && !ContractDoubled() &&
          (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ts > ContractStrain() && Intervener == '0')) && OppMadeTakeoutDbl() &&
          LhoIsPassedHand() && RhoIsPassedHand()))
        return false;
    BidStrain(ts);
    SetSideAgreedSuit(ts);
    return true;
}

bool StaymanOverTheir2NT()
{
    const bool bid = L.OppFirst.By != ' ' && L.OppFirst.By != 0 && L.OppFirst.By != 'D';
    if (!(bid && L.OppFirst.Level == '2' && L.OppFirst.Strain == 't' && AtLeastByRange(AdjPts, 11, 8, 7) && ContractLevelChar() < '3' &&
          !TransferDoneF && OppOvercaller() != ' '))
        return false;
    MarkStaymanUsed();
    Bid('3', 'c');
    return true;
}

bool LongMinorBelowTheirSuit()
{
    if (!(L.LongestLen >= 7 && LongestIsMinor() && L.OppFirst.Level == '1' && L.OppFirst.Strain > L.LongestLetter &&
          AtLeastByRange(AdjPts, 11, 8, 7) && ContractLevelChar() < '3' && !TransferDoneF && PartnerOvercalled() && OppAgreedSuit() == 'b'))
        return false;
    BidStrain(L.LongestLetter);
    return true;
}

bool BothMinorsJump()
{
    if (!(ClubLen >= 5 && DiamondLen >= 5 && !TransferDoneF && AdjPts >= 12 && RankAt(kClubs, 1) >= kKing &&
          RankAt(kDiamonds, 1) >= kKing && RhoHasPassed() && OppRound() == 0 && SideRound() == 1 && PartnerHoldsContract() &&
          ContractLevelChar() == '1'))
        return false;
    WideChar strain = 'c';
    if (AtLeastByRange(AdjPts, 16, 13, 12) && RankAt(kClubs, 2) >= kJack && RankAt(kDiamonds, 2) >= kJack) {
        strain = 'd';
        SetSideCallFlag();
        SetSideFlag(true);
    }
    MarkJumpShift(strain);
    Bid('3', strain);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return true;
}

// A weak hand always ends here with a call or a pass.
bool WeakHandGroup()
{
    if (*L.Decided || !WeakHandEntry()) return false;
    if (LongMinorAnswerOfWeakHand()) return true;
    bool (*const rules[])() = {
        FiveOfLongMinorWithVoid, ThreeNTOverPartnersOvercall, MajorOverTheirMinorAfterPasses, LateMajorTransfer,
        MajorGameWithKingSecond, SecondSuitOfStrongTwoSuiter, NotrumpOverPartnersThreeMinor, BothMajorsAfterTransfer,
        PassWeakTwelveToFourteen, AcolWeakDiamonds, RaiseOverBrozelDouble, LongMinorWithShortness,
        TransferSuitOverTakeoutDouble, StaymanOverTheir2NT, LongMinorBelowTheirSuit, BothMinorsJump,
    };
    for (auto rule : rules)
        if (rule()) return true;
    PassNow();
    return true;
}

bool LongSuitsWithValues()
{
    L.EqualTop = TopOfEqualLongSuits();
    // Thirteen cards always hold a four-card suit, so the points decide.
    if (!AtLeastByRange(TotalPts, 14, 11, 10)) return false;
    if (L.EqualTop != '0') {
        Bid(TotalPts < 12 ? '2' : '3', L.EqualTop);
        return true;
    }
    if (L.Longest == 0) return false;
    PickLongSuitAtThree(*L.Strain);
    MarkJumpShift(*L.Strain);
    *L.Decided = true;
    return true;
}

bool StaymanOverOneLevelOvercall()
{
    if (!(ContractLevelChar() == '1' && !TransferDoneF && ((PartnerOvercalled() && HCP >= 7) || AtLeastByRange(HCP, 11, 8, 7)) &&
          ((L.OppLast == 's' && HeartLen >= 4) || (L.OppLast == 'h' && SpadeLen >= 4))))
        return false;
    MarkStaymanUsed();
    Bid('2', 'c');
    return true;
}

bool LongSuitOverTheirSecondBid()
{
    TCallRec second;
    OppSecondBid(second);
    if (!(ContractLevelChar() < '3' && PartnerOvercalled() && second.By != ' ' && second.By != 0 && L.LongestLen >= 5 && HCP >= 7 &&
          L.LongestLetter != L.OppLast && L.LongestLetter != L.OppFirst.Strain))
        return false;
    BidStrain(L.LongestLetter);
    return true;
}

bool WeakLongSuitNatural()
{
    if (!(ContractLevelChar() == '1' && ((L.LongestLen >= 5 && L.Longest != kClubs) || L.EqualTop >= 'd') && OppsNoBid() &&
          !IsConvOn("JTBF") && AtMostByRange(HCP, 11, 8, 7)))
        return false;
    BidStrain(L.LongestLen >= 5 ? L.LongestLetter : L.EqualTop);
    return true;
}

bool OtherMajorAfterTransfer()
{
    if (!(PartnerHoldsContract() && ContractLevelChar() == '2' && (ContractStrain() == 'h' || ContractStrain() == 's') && TransferDoneF && L.EqualTop >= 'h' &&
          SpadeLen == HeartLen))
        return false;
    const WideChar strain = ContractStrain() == 'h' ? 's' : 'h';
    BidStrain(strain);
    if (AtLeastByRange(AdjPts, 10, 7, 6)) {
        Auction.NewLevel = '3';
        MarkJumpShift(strain);
    }
    return true;
}

bool GameOverPartnersOvercall()
{
    if (!(PartnerHoldsContract() && !TransferDoneF && PartnerOvercalled() && IsBalanced() && AtLeastByRange(HCP, 13, 10, 9) &&
          CountAces() >= 1))
        return false;
    Bid('3', 't');
    MarkSideJumpBid();
    return true;
}

void WeakHandAndClosingRules()
{
    if (WeakHandGroup()) return;
    bool (*const rules[])() = {
        LongSuitsWithValues, StaymanOverOneLevelOvercall, LongSuitOverTheirSecondBid,
        WeakLongSuitNatural, OtherMajorAfterTransfer,   GameOverPartnersOvercall,
    };
    for (auto rule : rules)
        if (*L.Decided || rule()) return;
}

} // namespace

void NT1ResponderLateRules(bool& decided, bool& passWanted, WideChar& strain)
{
    L = TLate{};
    L.Decided = &decided;
    L.PassWanted = &passWanted;
    L.Strain = &strain;
    L.Longest = LongestSuit();
    L.LongestLen = LongestSuitLen();
    L.LongestLetter = SuitToLetter(L.Longest);
    L.OppLast = OppLastSuit();
    if (L.OppLast == 0) L.OppLast = ' ';
    L.Agreed = SideAgreedSuit();
    OppFirstBid(L.OppFirst);
    L.EqualTop = TopOfEqualLongSuits();

    bool (*const rules[])() = {
        SixCardMajorAfterTransfer, LongSuitWithoutTransfers, TwoNotrumpInvitation, FiveThreeThreeTwoInvitation,
        TopTwoHonoursInvitation, SolidSuitThreeNT, StaymanWithLongClubs, ThreeNTWithLongMinor,
        PassWithoutStopperAfterDouble, ThreeNTOverTheirMajor, CueBidOfTheirMajor, MinorStayman, NotrumpInvitation,
        WeakNotrumpInvitation, NotrumpOverThreeClubs, AfterThreeLevelMinor, NotrumpOverThreeDiamondsAfterBrozel,
        FiveDiamonds, FiveClubs, PassOverPartnersThreeLevel, BackToAgreedSuit, FlatNotrump, StaymanWithoutTransfers,
        WeakLongSuitWithoutTransfers, LongMajorOverPartnersOvercall, LongSuitAfterTransferOvercall,
        LongMinorAfterTransfer, NotrumpOverTwoSpades, SecondSuitAfterTransfer, GameTryAfterTransfer,
        MajorOverPartnersOvercall, CueBidAsStayman, FiveCardMajorOverPartnersOvercall, NotrumpOverPartnersOvercall,
        SixCardMajorShortInTheirs, SpadesOverTwoHearts,
    };
    for (auto rule : rules) {
        if (decided) return;
        rule();
    }
    if (!decided) WeakHandAndClosingRules();
}

} // namespace kestrix
