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

bool On(const char* key) { return IsConvOn(key); }
bool EnemyOn(const char* key) { return IsEnemyConvOn(key); }
WideChar CL() { return Auction.Contract.Level; }
WideChar CS() { return Auction.Contract.Strain; }
bool PartnersContract() { return Auction.Contract.By == PartnerLetter(); }
bool OwnContract() { return Auction.Contract.By == BidLetter; }
bool Doubled() { return Auction.Contract.By == 'D'; }
bool OppsNoBid() { return L.OppFirst.By == ' ' || L.OppFirst.By == 0; }
bool PartnerOvercalled() { return SideOvercaller() == PartnerLetter(); }
bool NoSideOvercaller() { return SideOvercaller() == ' '; }
bool NoShortSuit() { return !HasVoid() && !HasSingleton(); }
bool FiveThreeThreeTwo() { return !IsNot5332(); }
bool FourThreeThreeThree() { return !IsNot4333(); }
bool LongestIsMajor() { return IsMajorSuit(L.Longest); }
bool LongestIsMinor() { return IsMinorSuit(L.Longest); }
bool NoJacobyOrMajorsOnly() { return !On("JTBF") || On("MajOnly"); }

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
    if (IsGameReached() && !(CL() <= '4' && !OwnContract() && !PartnersContract() && AtLeast(TotalPts, 13, 10, 9)))
        return false;
    if (!((SpadeLen >= 6 || HeartLen >= 6) && AtLeast(TotalPts, 11, 8, 7) && BelowByRange(TotalPts, 14, 11, 10)))
        return false;
    Bid('1', L.Longest == kSpades ? 's' : 'h');
    const bool sixPlus = L.LongestLen >= 6;
    if (CL() == '2' && sixPlus && AtLeast(AdjPts, 13, 10, 9) &&
        ((*L.Strain == 's' && HeartLen >= 5) || (*L.Strain == 'h' && SpadeLen >= 5))) {
        *L.Strain = *L.Strain == 's' ? 'h' : 's';
    } else if (CL() == '2' && sixPlus && AtLeast(AdjPts, 14, 11, 10)) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    if (L.LongestLen == 6 && Rank(L.Longest, 2) < kTen && AtMostByRange(AdjPts, 12, 9, 8)) *L.PassWanted = true;
    if (L.LongestLen == 6 && Rank(L.Longest, 2) < kQueen && OppsNoBid() && AtMostByRange(AdjPts, 11, 8, 7))
        *L.PassWanted = true;
    return true;
}

bool LongSuitWithoutTransfers()
{
    const bool six = SpadeLen >= 6 || HeartLen >= 6 || ClubLen >= 6 || DiamondLen >= 6;
    if (!(!On("JTBF") && CL() <= '2' && six && (AtMostByRange(TotalPts, 11, 8, 7) || HasVoid() || HasSingleton())))
        return false;
    if (LongestIsMajor()) {
        const WideChar s = L.LongestLetter;
        if (L.OppLast == ' ' && AtLeast(AdjPts, 13, 10, 9)) Bid('4', s);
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
    if (!(OppsNoBid() && CL() == '1' && NoJacobyOrMajorsOnly() &&
          ((HCP >= 11 && HCP <= 12) || (TotalPts == 14 && L.LongestLen >= 5)) && IsBalanced()))
        return false;
    Bid('2', 't');
    return true;
}

bool FiveThreeThreeTwoInvitation()
{
    if (!(NoJacobyOrMajorsOnly() && CL() < '3' && AtLeast(TotalPts, 11, 8, 7) && FiveThreeThreeTwo())) return false;
    CurSuit = L.Longest;
    if (TransferDoneF && CurSuitTopTwoHonours() && HCP <= 10 && Range12()) {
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
    if (!(NoJacobyOrMajorsOnly() && NoSideOvercaller() && CL() < '3' && !RhoHasPassed() &&
          AtLeast(TotalPts, 10, 7, 6) && FiveThreeThreeTwo() && Rank(L.Longest, 1) >= kKing &&
          Rank(L.Longest, 2) >= kJack))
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
    if (!(!Prefs.Basic && OppsNoBid() && AtLeast(HCP, 10, 7, 6) && !TransferDoneF && SpadeLen < 4 && HeartLen < 4 &&
          IsBalanced() && On("JTBF") && !On("MajOnly")))
        return false;
    MarkStaymanUsed();
    SetSideNTAuction();
    StaymanClubsF = true;
    BidStrain('c');
    return true;
}

bool ThreeNTWithLongMinor()
{
    const bool values = (AtLeast(HCP, 13, 10, 9) && !TransferDoneF) || (AtLeast(HCP, 14, 11, 10) && TransferDoneF);
    if (!(!Prefs.Basic && values && LongestIsMinor() && L.LongestLen >= 5 && SpadeLen < 4 && HeartLen < 4 &&
          AtMostByRange(TotalPts, 19, 16, 15)))
        return false;
    Bid('3', 't');
    return true;
}

bool PassWithoutStopperAfterDouble()
{
    if (!(TransferDoneF && CL() <= '3' && L.OppFirst.By == 'D' && !StopsOppSuit(true) &&
          Auction.LastBid.Level == '2'))
        return false;
    PassNow();
    return true;
}

bool InvitationalCount() { return WithinByRange(TotalPts, 12, 13, 9, 10, 8, 9); }

bool ThreeNTOverTheirMajor()
{
    if (!(CL() <= '2' && !PartnersContract() && TransferDoneF && LongestIsMinor() && L.OppLast >= 'h' &&
          InvitationalCount() && RhoHasPassed() && !On("MajOnly") && StopsOppSuit(true) && NoShortSuit()))
        return false;
    Bid('3', 't');
    return true;
}

bool CueBidOfTheirMajor()
{
    if (!(CL() <= '2' && !PartnersContract() && TransferDoneF && (L.OppLast == 'h' || L.OppLast == 's') &&
          InvitationalCount() && RhoHasPassed() && On("MajOnly")))
        return false;
    Bid('1', L.OppLast);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideCallFlag();
    return true;
}

bool MinorStayman()
{
    const bool count = (Range12() && ((HCP == 11 && IsNot4333()) || TotalPts == 12)) ||
                       (Range15() && ((HCP == 8 && IsNot4333()) || TotalPts == 9)) ||
                       (Range16() && ((HCP == 7 && IsNot4333()) || TotalPts == 8));
    if (!(OppsNoBid() && (ClubLen >= 4 || DiamondLen >= 4) && SpadeLen < 4 && HeartLen < 4 && CL() == '1' &&
          On("JTBF") && !On("MajOnly") && !TransferDoneF && IsBalanced() && count))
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
    if (CL() > '3') return false;
    const bool t = TransferDoneF;
    const bool firm = L.OppLast != ' ' && HasFirmStopper(false);
    const bool count = (Range12() && ((HCP == 12 && !t) || HCP == 13 || (HCP == 11 && firm))) ||
                       (Range15() && ((HCP == 9 && !t) || HCP == 10 || (HCP == 8 && firm))) ||
                       (Range16() && ((HCP == 8 && !t) || HCP == 9));
    if (!count) return false;
    if (PartnersContract() && CL() == '1' && !(On("MajOnly") && SpadeLen != 4 && HeartLen != 4)) return false;
    WideChar level = '1';
    if (IsOppVul() && FiveThreeThreeTwo() && ExactlyByRange(TotalPts, 13, 10, 9)) level = '3';
    else if (PartnerOvercalled() && HCP >= 9 && IsBalanced() && StoppedForGame()) level = '3';
    else if (OppsNoBid() && HCP >= 13 && SpadeLen < 4 && HeartLen < 4 && IsBalanced() && On("ACOLF")) level = '3';
    else if (L.OppFirst.Strain >= 'h' && L.OppFirst.Strain <= 't' && PartnerOvercalled() && HCP >= 10 &&
             SpadeLen < 4 && HeartLen < 4 && IsBalanced() && !On("ACOLF"))
        level = '3';
    Bid(level, 't');
    return true;
}

bool WeakNotrumpInvitation()
{
    const bool firm = L.OppLast != ' ' && HCP >= 10 && HasFirmStopper(false);
    if (!(CL() <= '3' && Range12() && ((HCP == 11 && !TransferDoneF) || HCP >= 12 || firm))) return false;
    WideChar level = '1';
    if ((IsOppVul() && FiveThreeThreeTwo() && TotalPts >= 11) ||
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
          ((DiamondLen == 5 && AtLeast(TotalPts, 12, 9, 8)) || (DiamondLen >= 6 && AtLeast(TotalPts, 11, 8, 7)))))
        return false;
    Bid('1', 't');
    return true;
}

bool AfterThreeLevelMinor()
{
    const TCallRec& lb = Auction.LastBid;
    const bool partnersMinor = lb.By == PartnerLetter() && lb.Level == '3' && (lb.Strain == 'c' || lb.Strain == 'd');
    if (!(TransferDoneF && OppsNoBid() && !On("MajOnly") && CL() <= '3' && partnersMinor && DiamondLen < 6 &&
          ClubLen < 6 && AtMostByRange(AdjPts, 16, 13, 12)))
        return false;
    if (AtLeast(HCP, 13, 10, 9) && CountStoppedUnshownSuits() >= 3 && !HasVoid()) {
        BidStrain('t');
    } else if (AtLeast(AdjPts, 16, 13, 12)) {
        BidStrain(lb.Strain);
        SetSideAgreedSuit(lb.Strain);
    } else if (AtLeast(AdjPts, 13, 10, 9) && CS() < 'h' && (SpadeLen >= 4 || HeartLen >= 4)) {
        BidStrain(HeartLen >= 4 ? 'h' : 's');
    } else {
        PassNow();
    }
    return true;
}

bool NotrumpOverThreeDiamondsAfterBrozel()
{
    if (!(CL() <= '3' && TransferDoneF && PartnersLastBid('3', 'd') && DiamondLen >= 5 && AtLeast(TotalPts, 13, 10, 9) &&
          Rank(kDiamonds, 1) >= kJack && L.OppFirst.By == 'D' && EnemyOn("BrozelF") && NoShortSuit()))
        return false;
    Bid('1', 't');
    return true;
}

bool FiveDiamonds()
{
    if (!(OppsNoBid() && CL() <= '4' && TransferDoneF && PartnersLastBid('3', 'd') && DiamondLen >= 5 &&
          AtLeast(AdjPts, 16, 13, 12) && Rank(kDiamonds, 1) >= kJack))
        return false;
    Bid('5', 'd');
    return true;
}

bool FiveClubs()
{
    if (!(CL() <= '4' && TransferDoneF && PartnersLastBid('2', 't') && ClubLen >= 5 && AtLeast(AdjPts, 16, 13, 12) &&
          Rank(kClubs, 1) >= kJack))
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
    if (!(L.Agreed != 'b' && TransferDoneF && PartnersContract() && CL() == '3' && SideSecond().Strain == 't'))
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
    if (!(AtLeast(TotalPts, 12, 9, 8) && CL() <= '2' && !SideDblF && FourThreeThreeThree())) return false;
    Bid(AtLeast(TotalPts, 15, 12, 11) ? '3' : '2', 't');
    return true;
}

bool StaymanWithoutTransfers()
{
    const bool shape = (SpadeLen == 5 && HeartLen == 4) || (SpadeLen == 4 && HeartLen == 5) ||
                       (SpadeLen >= 4 && HeartLen >= 4 && DiamondLen >= 4) ||
                       (ClubLen >= 6 && Rank(kClubs, 3) >= kNine && (HasVoid() || HasSingleton()));
    if (!(!On("JTBF") && shape && AtMostByRange(TotalPts, 11, 8, 7))) return false;
    StaymanClubsF = true;
    MarkStaymanUsed();
    Bid('2', 'c');
    return true;
}

bool WeakLongSuitWithoutTransfers()
{
    if (!(!On("JTBF") && BelowByRange(TotalPts, 11, 8, 7) && L.LongestLen >= 5 &&
          (LongestIsMajor() || L.Longest == kDiamonds) && L.OppLast == ' '))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LongMajorOverPartnersOvercall()
{
    if (!(Prefs.Advanced && PartnerOvercalled() && L.LongestLen >= 7 && LongestIsMajor() && CL() <= '3' &&
          (AdjPts >= 12 || (!Range12() && AdjPts >= 10)) && LongSuitQuality() + L.LongestLen >= 9))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LongSuitAfterTransferOvercall()
{
    if (!(Prefs.Advanced && TransferDoneF && PartnerOvercalled() && CL() < '3' && !PartnersContract() &&
          !OwnContract() && !Doubled() && AdjPts >= 7))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LongMinorAfterTransfer()
{
    if (!(Prefs.Advanced && TransferDoneF && L.LongestLen >= 6 && LongestIsMinor() && Rank(L.Longest, 1) >= kQueen &&
          Rank(L.Longest, 2) >= kTen && L.Longest != SideAgreedSuitNum() && PartnersContract() && CL() < '3' &&
          (AdjPts >= 16 || (!Range12() && AdjPts >= 13))))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool NotrumpOverTwoSpades()
{
    if (!(Prefs.Advanced && NoShortSuit() && L.LongestLen < 6 && TransferDoneF && PartnersContract() && CL() == '2' &&
          CS() == 's' && WithinByRange(HCP, 9, 11, 6, 8, 5, 7) && L.Agreed == 's'))
        return false;
    Bid('1', 't');
    return true;
}

// ---- New suits, fits and competition ----

bool SlamInterest()
{
    const bool major = L.Agreed == 'h' || L.Agreed == 's';
    if (Range12()) return AdjPts >= 16 || (major && AdjPts >= 13);
    return AdjPts >= 13 || (major && AdjPts >= 10);
}

bool PartnersSuitContractBelowThree() { return PartnersContract() && IsSuitStrain(CS()) && CL() < '3'; }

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
    if ((L.LongestLen >= 6 && (CS() == 'h' || CS() == 's')) ||
        (PartnerOvercalled() && agreedMajor && Len(LetterToSuit(L.Agreed)) >= 3)) {
        BidStrain(L.Agreed);
        if (NoSideOvercaller()) {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        }
    } else if (SpadeLen >= 5 && HeartLen >= 4 && CS() == 's' && AtLeast(HCP, 11, 8, 7)) {
        BidStrain('h');
        SetSideCallFlag();
    } else if (L.LongestLen == 5 && CS() == 'h' && SpadeLen == 4 && AtLeast(HCP, 11, 8, 7)) {
        BidStrain('s');
        SetSideCallFlag();
    } else if (L.LongestLen < 6) {
        BidStrain('t');
        if (HCP >= 13 || (!Range12() && HCP >= 10)) {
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
    const bool longMajor = L.LongestLen >= 5 && LongestIsMajor() && Rank(L.Longest, 1) >= kJack;
    const bool equalMajor = (L.EqualTop == 'h' || L.EqualTop == 's') && L.EqualTop != L.OppLast &&
                            Rank(LetterToSuit(L.EqualTop), 1) >= kJack;
    if (!(CL() < '3' && L.LongestLetter != L.OppLast && AdjPts >= 10 && (longMajor || equalMajor) &&
          PartnerOvercalled()))
        return false;
    if (L.EqualTop == 'h' || L.EqualTop == 's') {
        BidStrain(L.EqualTop);
        return true;
    }
    BidStrain(L.LongestLetter);
    if ((HCP >= 8 && L.LongestLen >= 5) || (L.LongestLen >= 6 && Rank(L.Longest, 1) >= kQueen)) {
        PickLongSuitAtThree(*L.Strain);
        if (CL() == '2' && TransferDoneF) {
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
                        (NoSideOvercaller() && Range16() && (HCP >= 9 || (six && AdjPts >= 13))) ||
                        (Range15() && (HCP >= 10 || (six && AdjPts >= 14)));
    if (!(CL() == '2' && (spades || hearts) && values)) return false;
    BidStrain(CS());
    MarkStaymanUsed();
    SetSideFlag(true);
    return true;
}

bool PointsForLevel() { return (TotalPts >= 7 && CL() <= '2') || (TotalPts >= 10 && CL() <= '3'); }

bool FiveCardMajorOverPartnersOvercall()
{
    if (!(PartnerOvercalled() && !TransferDoneF && !Doubled() && PointsForLevel() && IsBalanced() &&
          L.OppFirst.Strain < 'h' && L.OppLast != L.LongestLetter && (SpadeLen >= 5 || HeartLen >= 5)))
        return false;
    TCallRec second;
    OppSecondBid(second);
    BidStrain(SpadeLen >= 5 && L.OppLast != 's' && second.Strain != 's' ? 's' : 'h');
    return true;
}

bool NotrumpOverPartnersOvercall()
{
    if (!(PartnerOvercalled() && !TransferDoneF && !Doubled() && PointsForLevel() && IsBalanced())) return false;
    if (PartnersContract() && CL() == '1' && !(On("MajOnly") && SpadeLen != 4 && HeartLen != 4)) return false;
    if (CL() <= '2' && L.LongestLen >= 5 && Rank(L.Longest, 2) >= kTen && !PartnersContract() &&
        CS() < L.LongestLetter) {
        BidStrain(L.LongestLetter);
        return true;
    }
    const bool mark = CL() == '1' || (CL() == '2' && IsSuitStrain(CS()));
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
    if (!(TransferDoneF && CL() == '2' && CS() == 'h' && OppsNoBid() && SpadeLen >= 4 && Rank(kSpades, 3) == kQueen &&
          ((HCP >= 10 && Range12() && !Doubled()) || (HCP >= 7 && Range15()) || (HCP >= 6 && Range16()))))
        return false;
    Bid('1', 's');
    return true;
}

// ---- Weak hands and the closing rules ----

bool WeakHandEntry()
{
    return (Range12() && HCP <= 10 && !Doubled()) || (Range15() && HCP <= 7) || (Range16() && HCP <= 6);
}

bool LongMinorAnswerOfWeakHand()
{
    if (!(OppsNoBid() && !On("ACOLF") && On("MajOnly"))) return false;
    if (!NTLongMinorResponse(*L.Decided, *L.Strain)) return false;
    // A club answer over a contract that is not partner's lets the next
    // weak-hand rules have their say; what it set stays.
    return !(*L.Strain == 'c' && !PartnersContract());
}

bool FiveOfLongMinorWithVoid()
{
    if (!(!On("MajOnly") && AdjPts >= 13 && LongestIsMinor() && L.LongestLen >= 7 && HasVoid())) return false;
    Bid('5', L.LongestLetter);
    if (CL() == '3') MarkSideJumpBid();
    return true;
}

bool ThreeNTOverPartnersOvercall()
{
    if (!(HCP >= 10 && PartnersContract() && LongestIsMinor() && L.Longest != OppFirstBidSuit() &&
          PartnerOvercalled() && NoShortSuit()))
        return false;
    Bid('3', 't');
    return true;
}

bool MajorOverTheirMinorAfterPasses()
{
    const i32 theirs = LetterToSuit(L.OppFirst.Strain);
    if (!(L.LongestLen >= 5 && (CL() == '1' || (CL() == '2' && CS() < L.LongestLetter)) && AdjPts >= 9 &&
          !PartnersContract() && LongestIsMajor() && L.Longest != OppFirstBidSuit() && PartnerOvercalled() &&
          IsMinorSuit(theirs) && HandSuitLen(theirs) < 3 && LongSuitQuality() + L.LongestLen >= 8 &&
          L.OppLast != ' ' && L.OppLast != L.LongestLetter && L.OppLast != L.OppFirst.Strain && IsPassedHand() &&
          RhoIsPassedHand()))
        return false;
    Bid('1', L.LongestLetter);
    return true;
}

bool LateMajorTransfer()
{
    if (!(On("JTBF") && AtLeast(AdjPts, 13, 10, 9) && (SpadeLen >= 6 || HeartLen >= 6) && !TransferDoneF &&
          RhoHasPassed() && (!IsPassedHand() || OppRound() <= 2) && CL() < '3'))
        return false;
    Bid('1', HeartLen >= 6 ? 'd' : 'h');
    TransferPendingF = true;
    if (Prefs.ATranfb) TransferAlert = true;
    return true;
}

bool MajorGameWithKingSecond()
{
    if (!(L.LongestLen >= 5 && LongestIsMajor() && Rank(L.Longest, 2) == kKing && TransferDoneF && CL() == '2' &&
          AtLeast(AdjPts, 13, 10, 9)))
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
    if (!(L.LongestLen >= 5 && TransferDoneF && CL() == '2' && OppsNoBid() && AtLeast(AdjPts, 16, 13, 12)))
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
    if (!(TotalPts >= 10 && PartnersContract() && CL() == '3' && (CS() == 'c' || CS() == 'd') && TransferDoneF &&
          LongestIsMinor() && L.Longest != OppFirstBidSuit() && NoShortSuit() && (!Range12() || HCP >= 12)))
        return false;
    Bid('1', 't');
    return true;
}

bool BothMajorsAfterTransfer()
{
    if (!(OppsNoBid() && CL() == '2' && TransferDoneF && SpadeLen >= 4 && Rank(kSpades, 1) >= kQueen &&
          HeartLen >= 4 && Rank(kHearts, 1) >= kQueen && PartnersContract()))
        return false;
    if (CS() == 'h') {
        Bid('3', 's');
        MarkJumpShift('s');
    } else {
        Bid('1', 'h');
    }
    return true;
}

bool PassWeakTwelveToFourteen()
{
    if (!(OppsNoBid() && TransferDoneF && L.LongestLen < 6 && Range12() && PartnersContract() && HCP < 10))
        return false;
    PassNow();
    return true;
}

bool AcolWeakDiamonds()
{
    if (!(OppsNoBid() && L.Longest == kDiamonds && Rank(kDiamonds, 1) >= kJack && HCP <= 10 && PartnersContract() &&
          On("ACOLF") && !On("JTBF")))
        return false;
    Bid('1', 'd');
    return true;
}

bool RaiseOverBrozelDouble()
{
    if (!(IsPassedHand() && L.OppFirst.By == 'D' && L.OppFirst.Level == '1' && TransferDoneF &&
          AtLeast(AdjPts, 13, 10, 9) && PartnersContract() && EnemyOn("BrozelF")))
        return false;
    Bid('1', CS());
    SetSideAgreedSuit(CS());
    return true;
}

bool LongMinorWithShortness()
{
    if (!(OppsNoBid() && !On("MajOnly") && TransferDoneF && AdjPts >= 12 && LongestIsMinor() && L.LongestLen >= 6 &&
          HasSingleton() && HasDoubleton()))
        return false;
    BidStrain(L.LongestLetter);
    return true;
}

bool TransferSuitOverTakeoutDouble()
{
    const WideChar ts = SideTransferStrain();
    if (!(TransferDoneF && !PartnersContract() && !OwnContract() && !Doubled() &&
          (CL() < '3' || (CL() == '3' && ts > CS() && Intervener == '0')) && OppMadeTakeoutDbl() &&
          LhoIsPassedHand() && RhoIsPassedHand()))
        return false;
    BidStrain(ts);
    SetSideAgreedSuit(ts);
    return true;
}

bool StaymanOverTheir2NT()
{
    const bool bid = L.OppFirst.By != ' ' && L.OppFirst.By != 0 && L.OppFirst.By != 'D';
    if (!(bid && L.OppFirst.Level == '2' && L.OppFirst.Strain == 't' && AtLeast(AdjPts, 11, 8, 7) && CL() < '3' &&
          !TransferDoneF && OppOvercaller() != ' '))
        return false;
    MarkStaymanUsed();
    Bid('3', 'c');
    return true;
}

bool LongMinorBelowTheirSuit()
{
    if (!(L.LongestLen >= 7 && LongestIsMinor() && L.OppFirst.Level == '1' && L.OppFirst.Strain > L.LongestLetter &&
          AtLeast(AdjPts, 11, 8, 7) && CL() < '3' && !TransferDoneF && PartnerOvercalled() && OppAgreedSuit() == 'b'))
        return false;
    BidStrain(L.LongestLetter);
    return true;
}

bool BothMinorsJump()
{
    if (!(ClubLen >= 5 && DiamondLen >= 5 && !TransferDoneF && AdjPts >= 12 && Rank(kClubs, 1) >= kKing &&
          Rank(kDiamonds, 1) >= kKing && RhoHasPassed() && OppRound() == 0 && SideRound() == 1 && PartnersContract() &&
          CL() == '1'))
        return false;
    WideChar strain = 'c';
    if (AtLeast(AdjPts, 16, 13, 12) && Rank(kClubs, 2) >= kJack && Rank(kDiamonds, 2) >= kJack) {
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
    if (!AtLeast(TotalPts, 14, 11, 10)) return false;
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
    if (!(CL() == '1' && !TransferDoneF && ((PartnerOvercalled() && HCP >= 7) || AtLeast(HCP, 11, 8, 7)) &&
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
    if (!(CL() < '3' && PartnerOvercalled() && second.By != ' ' && second.By != 0 && L.LongestLen >= 5 && HCP >= 7 &&
          L.LongestLetter != L.OppLast && L.LongestLetter != L.OppFirst.Strain))
        return false;
    BidStrain(L.LongestLetter);
    return true;
}

bool WeakLongSuitNatural()
{
    if (!(CL() == '1' && ((L.LongestLen >= 5 && L.Longest != kClubs) || L.EqualTop >= 'd') && OppsNoBid() &&
          !On("JTBF") && AtMostByRange(HCP, 11, 8, 7)))
        return false;
    BidStrain(L.LongestLen >= 5 ? L.LongestLetter : L.EqualTop);
    return true;
}

bool OtherMajorAfterTransfer()
{
    if (!(PartnersContract() && CL() == '2' && (CS() == 'h' || CS() == 's') && TransferDoneF && L.EqualTop >= 'h' &&
          SpadeLen == HeartLen))
        return false;
    const WideChar strain = CS() == 'h' ? 's' : 'h';
    BidStrain(strain);
    if (AtLeast(AdjPts, 10, 7, 6)) {
        Auction.NewLevel = '3';
        MarkJumpShift(strain);
    }
    return true;
}

bool GameOverPartnersOvercall()
{
    if (!(PartnersContract() && !TransferDoneF && PartnerOvercalled() && IsBalanced() && AtLeast(HCP, 13, 10, 9) &&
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
