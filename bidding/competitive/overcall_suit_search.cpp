// The overcall decider's later rules over a suit opening: the major-suit
// block, the take-out and shape doubles of passed hands and of the seat
// that has bid, and the search over the four suits for one to overcall.
#include "bidding/common/auction_predicates.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/overcall_decider.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"

namespace kestrix::overcall {

namespace {

bool SideNotBid() { return !HasCall(V.OwnFirst); }
bool NoOppSecond() { return !HasCall(V.OppSecond); }
bool OpeningMinor() { return IsMinorSuit(V.Opening); }
bool OpeningMajor() { return IsMajorSuit(V.Opening); }
i32 OpeningLen() { return LengthOf(V.Opening); }
bool OpeningTopLowOrAce() { return RankAt(V.Opening, 1) <= kTen || RankAt(V.Opening, 1) == kAce; }
bool PartnerAndRhoPassed() { return PartnerIsPassedHand() && RhoIsPassedHand(); }
bool ISeatMadeFirstBid() { return V.OwnFirst.By == BidLetter; }
WideChar OtherMajorLetter() { return OtherMajor(); }
bool GoodOtherMajor()
{
    const i32 om = LetterToSuit(OtherMajorLetter());
    return RankAt(om, 1) >= kQueen && RankAt(om, 2) >= kTen;
}
// The contract is the opponents' bid and not doubled or redoubled.
bool ByOppFirstBidder()
{
    TCallRec first;
    OppFirstBid(first);
    return Auction.Contract.By == first.By;
}

// ---- The major-suit block ----

bool MajorBlockApplies()
{
    const bool majors = (HasFourOfOppsOtherMajor() && OtherMajorLetter() != V.OwnFirst.Strain) ||
                        (OpeningMinor() && SpadeLen >= 4 && HeartLen >= 4);
    GetBidderQuickTricks(QuickTricks);
    return OpeningLen() <= 2 && IsSuitStrain(ContractStrain()) && ContractLevelChar() < '3' && majors &&
           ((QuickTricks >= 4 && HCP >= 13) || TotalPts >= 12);
}

void MajorBlock()
{
    const bool oneLevel = SideNotBid() && ContractLevelChar() == '1';
    const WideChar second = V.OppSecond.Strain;
    if (oneLevel && OpeningMinor() && SpadeLen >= 4 && HeartLen >= 4 && second != 'h' && second != 's') {
        Bid('1', HeartLen >= SpadeLen ? 'h' : 's');
        return;
    }
    if (oneLevel && V.Length >= 5 && HCP >= 9 && RankAt(V.Long, 1) >= kQueen && RankAt(V.Long, 2) >= kTen &&
        V.LongLetter != V.OppLast && V.Long != V.Opening && V.LongLetter != second) {
        Bid('1', V.LongLetter);
        if (V.Length >= 6 && RankAt(V.Long, 2) >= kJack && HCP >= 14 && HCP <= 16) {
            SetJumpShiftLevel(V.LongLetter);
            JumpShiftAlert = false;
            if (Prefs.AIntJumpOvercall) IntmJumpOvercallAlert = true;
            RecordSideOvercaller();
        }
        return;
    }
    TCallRec first;
    OppFirstBid(first);
    const WideChar top = TopOfEqualLongSuits();
    const i32 topSuit = LetterToSuit(top);
    if (oneLevel && top != '0' && top > first.Strain && HCP >= 9 && RankAt(topSuit, 1) >= kQueen &&
        RankAt(topSuit, 2) >= kTen && top != V.OppLast && top != second) {
        Bid('1', top);
        return;
    }
    if (oneLevel && V.Length >= 5 && IsMajorSuit(V.Long) && V.LongLetter > ContractStrain() && HCP >= 10 && HCP <= 11) {
        Bid('1', V.LongLetter);
        return;
    }
    const i32 last = LetterToSuit(V.OppLast);
    const i32 secondSuit = LetterToSuit(second);
    for (CurSuit = 1; CurSuit <= 4; ++CurSuit) {
        if (CurSuit == last) continue;
        if (!NoOppSecond() && (second == 't' || CurSuit == secondSuit)) continue;
        if (IsCurSuitBiddable()) {
            MakeOvercallDouble();
            return;
        }
    }
    CurSuit = 4;
}

// ---- Doubles and bids of S27 to S49, first that fires ----

bool ShapeDoublesAndRebids()
{
    const i32 ol = OpeningLen();
    TCallRec first;
    OppFirstBid(first);
    const bool bothMajorsOverMinor = OpeningMinor() && SpadeLen >= 4 && HeartLen >= 4;
    if (ol <= 2 && (HasFourOfOppsOtherMajor() || bothMajorsOverMinor) && first.Level == '3' &&
        ShortPtsInOppSuits() + TotalPts >= 11) {
        MakeOvercallDouble();
        return true;
    }
    if (TkOutDblMade && Doubler == BidLetter && OppMadeTakeoutDbl() &&
        (V.OwnFirst.Strain == 'h' || V.OwnFirst.Strain == 's') && LengthOf(LetterToSuit(V.OwnFirst.Strain)) >= 3) {
        Bid('1', V.OwnFirst.Strain);
        SetSideAgreedSuit(V.OwnFirst.Strain);
        return true;
    }
    if (HCP >= 10 && ContractLevelChar() == '1' && bothMajorsOverMinor && ol <= 1) {
        MakeOvercallDouble();
        return true;
    }
    if (HCP >= 13 && ContractLevelChar() == '2' && ISeatMadeFirstBid() && V.Length >= 6 && V.LongLetter > ContractStrain() &&
        PartnerIsPassedHand()) {
        Bid('1', V.LongLetter);
        return true;
    }
    const WideChar nbs = NewBiddableSuit();
    if (TotalPts >= 15 && ContractLevelChar() == '2' && ISeatMadeFirstBid() && PartnerIsPassedHand() && !IsConvOn("NegDblF") &&
        nbs != 'b' && nbs != V.OppSecond.Strain) {
        Bid('1', nbs);
        return true;
    }
    if (TotalPts < 19 && ContractLevelChar() >= '2' && ContractLevelChar() <= '7' && ISeatMadeFirstBid() && PartnerIsPassedHand() &&
        !IsConvOn("NegDblF")) {
        PassHere();
        return true;
    }
    const bool shapeDouble = Shape4441() || IsFiveFourFourVoid();
    if (IsEnemyConvOn("Forcing1NTF") && BothPassedHands() && first.Strain == V.OppLast && V.OppSecond.Strain == 't' &&
        V.Long != V.Opening && !IsSideVul() && shapeDouble && OppRound() > 2) {
        MakeOvercallDouble();
        return true;
    }
    if (ol <= 2 && HasFourOfOppsOtherMajor() && HCP >= 10 && ContractLevelChar() == '1' && GoodOtherMajor() && ClubLen >= 3 &&
        DiamondLen >= 3) {
        MakeOvercallDouble();
        return true;
    }
    if (ol <= 3 && HasFourOfOppsOtherMajor() && HCP >= 16 && ContractLevelChar() == '1' && GoodOtherMajor() &&
        LosingTricksX2() <= 11) {
        MakeOvercallDouble();
        return true;
    }
    const bool fourFourThreeTwo = !IsNot4432();
    if (HCP >= 10 && ContractLevelChar() == '1' && fourFourThreeTwo && ol <= 2 && OpeningTopLowOrAce() &&
        (ContractStrain() != 't' || HCP >= 15)) {
        MakeOvercallDouble();
        return true;
    }
    if (HCP >= 10 && V.Opening != kClubs && ContractLevelChar() == '2' && fourFourThreeTwo && ol <= 2 &&
        (OpeningTopLowOrAce() || RankAt(V.Opening, 2) == kQueen) && OppOpenedWeakTwo()) {
        MakeOvercallDouble();
        return true;
    }
    TCallRec third;
    OppThirdBid(third);
    if (HCP >= 9 && BothPassedHands() && ContractLevelChar() == '2' && ByOppFirstBidder() && V.OppSecond.Level == '1' &&
        V.OppSecond.Strain == 't' && third.Strain == first.Strain && IsEnemyConvOn("Forcing1NTF") && ol <= 1 &&
        shapeDouble) {
        MakeOvercallDouble();
        return true;
    }
    if (HCP >= 16 && PartnerIsPassedHand() && ContractLevelChar() == '1' && ByOppFirstBidder() && NoOppSecond() && ol >= 4 &&
        RankAt(V.Opening, 3) >= kJack && V.Long == 0 && (HasVoid() || HasSingleton())) {
        MakeOvercallDouble();
        return true;
    }
    if (HCP >= 16 && PartnerIsPassedHand() && ContractLevelChar() == '1' && ByOppFirstBidder() && NoOppSecond() && ol <= 3 &&
        V.LongLetter != V.OppLast && V.Length >= 5 && RankAt(V.Long, 2) >= kJack) {
        MakeOvercallDouble();
        return true;
    }
    if (ISeatMadeFirstBid() && OpeningMinor() && ContractLevelChar() <= '2' && ByOppFirstBidder() &&
        ((ol >= 3 && RankAt(V.Opening, 2) >= kQueen) || ol >= 4) && NoOppSecond() && V.Length < 6 &&
        IsConvOn("NegDblF")) {
        PassHere();
        return true;
    }
    if (IsPassedHand() && OpeningMajor() && ContractLevelChar() == '2' && HCP >= 14 && ClubLen >= 4 && DiamondLen >= 4 &&
        RankAt(kClubs, 2) >= kJack && RankAt(kDiamonds, 2) >= kJack && ol < 4) {
        Bid('2', 't');
        return true;
    }
    const bool passedAround = PartnerAndRhoPassed() && !IsPassedHand();
    if (NoOppSecond() && OpeningMajor() && HasFourOfOppsOtherMajor() && ContractLevelChar() == '1' && passedAround && HCP >= 9 &&
        ol >= 1 && ol <= 2 && IsBalanced()) {
        MakeOvercallDouble();
        return true;
    }
    if (HCP >= 9 && (ContractStrain() == 'h' || ContractStrain() == 's' || ContractStrain() == 't') && ContractLevelChar() == '1' && V.Length == 5 &&
        HasFourOfOppsOtherMajor() && ol <= 1 && OpeningTopLowOrAce() && (ContractStrain() != 't' || HCP >= 15)) {
        MakeOvercallDouble();
        return true;
    }
    if (SideNotBid() && HCP >= 10 && IsSuitStrain(ContractStrain()) && ContractLevelChar() == '2' && RhoHasPassed() && !LhoHasPassed() &&
        V.Long == kSpades && V.Length >= 5 && RankAt(kSpades, 1) >= kQueen && 's' > ContractStrain() && V.OppSecond.Strain != 's' &&
        V.Opening != kSpades) {
        Bid('1', 's');
        return true;
    }
    // The right-hand opponent of the seat to bid overcalled.
    const WideChar rho = SeatToLetter(RhoOf(BidSeat));
    if (IsConvOn("NegDblF") && OpeningMinor() && ISeatMadeFirstBid() && IsMinorStrain(V.OwnFirst.Strain) &&
        V.OwnFirst.Level == '1' && OppOvercaller() == rho && IsSuitStrain(ContractStrain()) && ContractLevelChar() == '2' && RhoHasPassed() &&
        !LhoHasPassed() && !HasVoid() && V.Length < 6 && ol <= 2) {
        MakeOvercallDouble();
        return true;
    }
    if (NoOppSecond() && OpeningMajor() && HasFourOfOppsOtherMajor() && ContractLevelChar() == '1' && passedAround && HCP >= 16 &&
        ol <= 3 && IsBalanced()) {
        MakeOvercallDouble();
        return true;
    }
    if (HCP >= 9 && NoOppSecond() && OpeningMajor() && HasFourOfOppsOtherMajor() && ContractLevelChar() == '1' && passedAround &&
        ol <= 1 && ((IsFiveFour() && HasSingleton()) || Shape4441() || IsFiveFourFourVoid())) {
        MakeOvercallDouble();
        return true;
    }
    if (NoOppSecond() && OpeningMajor() && ContractLevelChar() == '1' && ByOppFirstBidder() && passedAround && HCP >= 13 &&
        ((IsFiveFour() && HasSingleton() && ol <= 1) || (Shape4441() && ol <= 1) ||
         (IsFiveFourFourVoid() && ol == 0))) {
        MakeOvercallDouble();
        return true;
    }
    return false;
}

// ---- The suit search ----

bool SuitSearchEntered()
{
    const bool twoNT = ContractLevelChar() == '2' && ContractStrain() == 't';
    return TotalPts >= 7 && ContractLevelChar() < '3' && !twoNT && !(ContractLevelChar() >= '2' && OppRound() >= 3 && BothPassedHands());
}

// An accepted suit: its level, or a double in place of the bid. Returns
// Return when the bid is given up for a pass.
Outcome AcceptedSuit(WideChar letter)
{
    LevelFixedF = PartnerMadeSideFirstBid();
    *V.Made = true;
    const bool higher = letter > ContractStrain();
    if (ContractLevelChar() == '1' && V.Length >= 6 && HCP >= 12 && HCP <= 14 && higher &&
        (RankAt(V.Long, 3) >= kJack || RankAt(V.Long, 4) >= kNine || V.Score >= 8)) {
        Auction.NewLevel = '2';
        MarkJumpShift(letter);
        return Outcome::Closing;
    }
    if (ContractLevelChar() == '1' && ((V.Length >= 7 && V.Score >= 10) || (V.Length >= 6 && HCP >= 14)) &&
        (HCP <= 16 || V.Score >= 9) && letter < ContractStrain() && !ISeatMadeFirstBid()) {
        Auction.NewLevel = '3';
        MarkJumpShift(letter);
        JumpShiftAlert = false;
        if (Prefs.AIntJumpOvercall) IntmJumpOvercallAlert = true;
        return Outcome::Closing;
    }
    if (HCP >= 8 && ContractLevelChar() == '1' && (ContractStrain() == 'c' || ContractStrain() == 'd') &&
        (IsFiveFourFourVoid() || (IsFiveFour() && HasSingleton())) && OpeningLen() <= 1 && OpeningTopLowOrAce()) {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    if (V.Long != 0 && V.LongLetter != V.OppLast && NoOppSecond() && V.Long != LetterToSuit(letter)) {
        *V.Strain = V.LongLetter;
        return Outcome::Closing;
    }
    if (Prefs.Advanced && OppRound() == 1 && NoOppSecond() && PartnerIsPassedHand() && ContractLevelChar() == '1' &&
        LosingTricksX2() >= 20) {
        LevelFixedF = false;
        *V.Strain = 'b';
        PassChosenF = true;
        Intervener = '0';
        return Outcome::Return;
    }
    Auction.NewLevel = '1';
    return Outcome::Closing;
}

void RefusedSuit(i32 suit, WideChar letter)
{
    const i32 len = LengthOf(suit);
    const bool higher = letter > ContractStrain();
    const bool notTheirs = letter != V.OppSecond.Strain && suit != V.Opening;
    const WideChar by = Auction.Contract.By;
    const bool oppHolds = by != PartnerLetter() && by != 'D' && by != BidLetter;
    if (NoOppSecond() && len >= 5 && RankAt(suit, 2) >= kTen && HCP >= 7 && ContractLevelChar() == '1' && higher) {
        Bid('1', letter);
    } else if (NoOppSecond() && HCP >= 9 && suit == V.Long && V.Length >= 7 && V.Score >= 9 && OpponentsHoldUndoubled() &&
               PartnerAndRhoPassed() && (RankAt(V.Opening, 1) < kQueen || OpeningLen() <= 2) &&
               IsEnemyConvOn("int_OvercallF")) {
        Bid('1', letter);
    } else if (HCP < 12 && ISeatMadeFirstBid() && len >= 6 && higher && NoOppSecond() && suit != V.Opening &&
               by != 'D' && by != BidLetter && RankAt(V.Long, 1) <= kTen && PartnerAndRhoPassed()) {
        // The call maker passes unless a later suit builds a call.
        PassChosenF = true;
    } else if (HCP >= 9 && len >= 5 && higher && notTheirs && oppHolds) {
        Bid('1', letter);
    } else if (ContractLevelChar() == '2' && AdjPts >= 12 && len >= 5 && higher && notTheirs && oppHolds && BothPassedHands() &&
               OpeningLen() <= 1 && OppAgreedSuit() != 'b') {
        Bid('1', letter);
    }
}

Outcome SuitSearch()
{
    const i32 secondSuit = LetterToSuit(V.OppSecond.Strain);
    for (CurSuit = 1; CurSuit <= 4 && !*V.Made; ++CurSuit) {
        const i32 s = CurSuit;
        if (s == secondSuit || s == V.Opening || !HasFourInCurSuit() || OppRound() >= 4 ||
            (ISeatMadeFirstBid() && V.Length < 6 && IsEnemyConvOn("int_OvercallF")))
            continue;
        const WideChar letter = SuitToLetter(s);
        *V.Strain = letter;
        bool accepted = (LengthOf(s) >= 5 && RankAt(s, 1) >= kQueen && (HCP >= 11 || (TotalPts >= 9 && PartnerMadeSideFirstBid()))) ||
                        (ContractLevelChar() == '1' && letter > ContractStrain() && RankAt(s, 1) >= kQueen && RankAt(s, 2) >= kTen && V.Long != 0);
        if (accepted && ContractLevelChar() == '2' && IsSideVul() && letter < V.OppLast) accepted = false;
        if (accepted) {
            const Outcome o = AcceptedSuit(letter);
            if (o == Outcome::Return) return o;
        } else {
            RefusedSuit(s, letter);
        }
        if (*V.Made) break;
    }
    if (CurSuit > 4) CurSuit = 4;
    return Outcome::Closing;
}

// S51 and S52: a void in the suit the caller left in CurSuit.
void VoidInCursorSuit()
{
    if (!(IsSuit(CurSuit) && HandSuitLen(CurSuit) == 0 && NoOppSecond() && SideNotBid() && PartnerIsPassedHand() &&
          OppsFirstBidThreePlus()))
        return;
    const bool notPartners = Auction.Contract.By != PartnerLetter();
    if (ContractLevelChar() == '4' && notPartners && V.Long != CurSuit && V.LongLetter > ContractStrain() && V.Length >= 7 && V.Score >= 10) {
        Bid('1', V.LongLetter);
        return;
    }
    if (ContractLevelChar() == '4' && (ContractStrain() == 'c' || ContractStrain() == 'd') && notPartners && V.Long != CurSuit && V.LongLetter > ContractStrain() &&
        IsFiveFourFourVoid() && HCP >= 7 && CountAces() >= 2)
        MakeOvercallDouble();
}

} // namespace

Outcome LaterSuitRules()
{
    if (MajorBlockApplies()) {
        MajorBlock();
        return Outcome::Closing;
    }
    if (ShapeDoublesAndRebids()) return Outcome::Closing;
    if (SuitSearchEntered()) return SuitSearch();
    VoidInCursorSuit();
    return Outcome::Closing;
}

} // namespace kestrix::overcall
