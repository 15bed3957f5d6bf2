// The opening side's answer when an opponent has made a Michaels cue bid
// over partner's opening: over a minor (the cue bid shows both majors) and
// over a major (the other major and a minor). Each is a flat list of rules;
// the first that fires settles the call, a double is made here.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/michaels_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TOverMichaels {
    bool* Decided = nullptr;
    bool* PassWanted = nullptr;
    WideChar* Strain = nullptr;
    TCallRec Last, SideFirst, OppSecond;
    i32 Fit = 0;
    WideChar OppLast = ' ';
};
TOverMichaels M;

i32 PartnerSuit() { return LetterToSuit(M.Last.Strain); }

void Bid(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *M.Strain = strain;
    *M.Decided = true;
}
void BidStrain(WideChar strain)
{
    *M.Strain = strain;
    *M.Decided = true;
}

// A penalty double of the opponents' undoubled contract; a contract of our
// own or one already doubled is left alone, the rule then does not fire.
bool PenaltyDouble()
{
    const WideChar by = Auction.Contract.By;
    if (by == BidLetter || by == PartnerLetter() || by == 'D' || by == 'Z' || !IsSeat(LetterToSeat(by)))
        return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    *M.Decided = true;
    return true;
}

void LoadValues(bool& decided, bool& passWanted, WideChar& strain)
{
    M = TOverMichaels{};
    M.Decided = &decided;
    M.PassWanted = &passWanted;
    M.Strain = &strain;
    passWanted = false;
    SideLastCall(M.Last);
    SideFirstBid(M.SideFirst);
    OppSecondBid(M.OppSecond);
    LenInSideLastCallSuit(M.Fit);
    M.OppLast = OppLastSuit();
}

WideChar FirstShortSuit()
{
    const WideChar v = SuitOfLength(0);
    return v != 'b' ? v : SuitOfLength(1);
}

// ---- Over a minor opening ----

bool MinorSplinter()
{
    const bool fit = (M.Last.Strain == 'd' && M.Fit >= 4) || (M.Last.Strain == 'c' && M.Fit >= 5);
    const bool lastSet = M.OppLast != ' ' && M.OppLast != 'b' && M.OppLast != 0;
    const bool shortness =
        (lastSet && IsMajorStrain(FirstShortSuit())) || (!lastSet && !OppMadeTakeoutDbl() && HasShortSuit());
    if (!(IsConvOn("SplinterF") && !IsConvOn("GerberF") && fit && !*M.Decided && AdjPts >= 16 && !SideOpenedWeakTwo() &&
          ContractLevelChar() <= '3' && M.Last.Level <= '3' && M.Last.Strain < 'h' && M.Last.By != 'D' && shortness))
        return false;
    TrySplinterBid(*M.Decided, *M.Strain);
    if (*M.Decided && Auction.NewLevel == '4' && IsMajorStrain(*M.Strain) && !HasVoid()) Auction.NewLevel = '3';
    return *M.Decided;
}

bool StrongAceAsk()
{
    if (!(HCP >= 20 && BothMajorsStopped() && CountAces() >= 2 && HoldsQueen() && !AceAskUnsuitable())) return false;
    StartAceAsk(*M.Decided, *M.Strain);
    return true;
}

bool SimpleMinorRaise()
{
    if (!(HCP >= 6 && HCP <= 9 && M.Fit >= 4)) return false;
    BidStrain(M.Last.Strain);
    SetSideAgreedSuit(M.Last.Strain);
    if (AdjPts >= 13 && ContractLevelChar() == '2') {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    return true;
}

bool CueBidOfMajor()
{
    if (!((HCP >= 10 && M.Fit >= 4) || ClubLen >= 6 || DiamondLen >= 6)) return false;
    SetSideCallFlag();
    *M.Decided = true;
    const bool fit = M.Fit >= 4;
    if (M.Last.Strain == 'd' || M.Last.Strain == 'c') {
        *M.Strain = fit ? (M.Last.Strain == 'd' ? 's' : 'h') : (M.Last.Strain == 'd' ? 'h' : 's');
        if (fit) {
            SetSideAgreedSuit(M.Last.Strain);
            if (Prefs.ALmtR) LimitRaiseAlert = true;
        }
    } else {
        *M.PassWanted = true;
    }
    return true;
}

bool NotrumpWithMajorsStopped()
{
    if (!((TotalPts >= 10 || (TotalPts == 9 && Shape4333())) && BothMajorsStopped() && IsBalanced() &&
          M.Last.By == PartnerLetter()))
        return false;
    Bid(TotalPts <= 11 || (TotalPts == 12 && IsNot4333()) ? '1' : '3', 't');
    return true;
}

bool DoubleWithBothMajors()
{
    return HCP >= 10 && ShortInPartnersSuit() && BothMajorsStopped() && SpadeLen >= 4 && HeartLen >= 4 &&
           RankAt(kSpades, 2) >= kTen && RankAt(kHearts, 2) >= kTen && PenaltyDouble();
}

bool DiamondGame()
{
    if (!(M.Last.Strain == 'd' && M.Fit >= 5)) return false;
    Bid(M.Fit == 5 ? '4' : '5', 'd');
    SetSideAgreedSuit('d');
    return true;
}

bool ClubGame()
{
    if (!(M.Last.Strain == 'c' && (M.Fit >= 6 || (M.Fit == 5 && IsConvOn("ACOLF"))))) return false;
    Bid(M.Fit >= 7 || (M.Fit == 6 && IsConvOn("ACOLF")) ? '5' : '4', 'c');
    SetSideAgreedSuit('c');
    return true;
}

bool TheirTwoLevelMajorOverPassedPartner()
{
    return ContractLevelChar() == '2' && IsMajorStrain(ContractStrain()) && !PartnerHoldsContract() && PartnerHasPassed() && PartnerIsPassedHand();
}

bool OtherMinorOverPassedPartner()
{
    const i32 first = SideFirstBidSuit();
    if (!(HCP >= 16 && IsMinorSuit(first) && TheirTwoLevelMajorOverPassedPartner() && DiamondLen < ClubLen &&
          DiamondLen >= 4 && !IsEnemyConvOn("Michaels2HigherF")))
        return false;
    Bid('1', first == kClubs ? 'd' : 'c');
    return true;
}

bool UnbidSuitOverPassedPartner()
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!(TotalPts >= 16 && IsMajorStrain(M.OppSecond.Strain) && TheirTwoLevelMajorOverPassedPartner() &&
          DiamondLen >= 4 && unbid != 'b' && !IsEnemyConvOn("Michaels2HigherF") && M.Last.By == PartnerLetter()))
        return false;
    Bid('1', unbid);
    return true;
}

bool GoodMinorCue()
{
    const WideChar g = GoodMinorCueStrain();
    if (!(HCP >= 10 && !BothMajorsStopped() && g != 'b' &&
          (ContractLevelChar() < '2' || PartnerHoldsContract() || !PartnerIsPassedHand() || !(ContractStrain() > g))))
        return false;
    Bid('1', g);
    if (g == ContractStrain() && g == M.OppLast && Auction.Contract.By == M.OppSecond.By) *M.PassWanted = true;
    const i32 s = LetterToSuit(g);
    if (IsConvOn("SplinterF") && ContractLevelChar() == '2' && !PartnerHasPassed() && (IsMajorSuit(LongestSuit()) || HCP >= 13) &&
        HandSuitLen(s) <= 1) {
        Auction.NewLevel = HandSuitLen(s) == 0 ? '4' : '3';
        MarkJumpShift(g);
        SplinterBid.Bidder = BidLetter;
        SplinterBid.Strain = g;
        if (Prefs.ASplintB) SplinterAlert = true;
        SetSideFlag(true);
        SetSideAgreedSuit(g);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    return true;
}

bool FiveCardSuitOverPassedPartner()
{
    const WideChar five = OtherFiveCardSuit();
    if (!(HCP >= 16 && ContractLevelChar() > '1' && !PartnerHoldsContract() && PartnerIsPassedHand() && GoodMinorCueStrain() < ContractStrain() &&
          five != 'b'))
        return false;
    Bid('1', five);
    return true;
}

bool RaiseByShortness()
{
    const bool fit = (M.Last.Strain == 'd' && M.Fit >= 4) || (M.Last.Strain == 'c' && M.Fit >= 5);
    if (!(AdjPts >= 6 && RankAt(PartnerSuit(), 2) >= kTen && fit && ContractLevelChar() < '3')) return false;
    BidStrain(M.Last.Strain);
    SetSideAgreedSuit(M.Last.Strain);
    Auction.NewLevel = AdjPts >= 12 && HasShortSuit() ? '5' : AdjPts >= 9 && HasShortSuit() ? '4' : '1';
    return true;
}

bool OtherMinorOfModestHand()
{
    const WideChar other = M.Last.Strain == 'c' ? 'd' : M.Last.Strain == 'd' ? 'c' : 'b';
    const i32 s = LetterToSuit(other);
    if (!(IsSuit(s) && TotalPts >= 6 && TotalPts <= 10 && HandSuitLen(s) >= 5 && RankAt(s, 2) >= kTen)) return false;
    Bid('1', other);
    return true;
}

bool CheapMinorRaise()
{
    const bool diamonds = M.Last.Strain == 'd' && (M.Fit >= 5 || (M.Fit == 4 && AdjPts >= 10));
    const bool clubs = M.Last.Strain == 'c' && (M.Fit >= 6 || (M.Fit == 5 && AdjPts >= 10));
    if (!(diamonds || clubs)) return false;
    Bid('1', M.Last.Strain);
    SetSideAgreedSuit(M.Last.Strain);
    return true;
}

bool NotrumpOverPassedPartner()
{
    if (!(HCP >= 18 && IsMajorStrain(M.OppSecond.Strain) && TheirTwoLevelMajorOverPassedPartner() &&
          StopsOppSuit(true) && IsBalanced()))
        return false;
    Bid('1', 't');
    return true;
}

bool DoubleWithTrumps()
{
    const i32 s = PartnerSuit();
    return HCP >= 13 && M.Fit >= 3 &&
           ((RankAt(s, 1) == kAce && RankAt(s, 2) >= kJack) || (HasGoodHoldingInBidSuit() && HasLengthInContractStrain())) &&
           PenaltyDouble();
}

bool DoubleOnFlatHand()
{
    const bool minors = (M.Last.Strain == 'd' && ClubLen < 5) || (M.Last.Strain == 'c' && DiamondLen < 5);
    return HCP >= 10 && (SpadeLen >= 4 || HeartLen >= 4) && Shape4333() && RankAt(kSpades, 2) < kJack &&
           RankAt(kHearts, 2) < kJack && minors && PenaltyDouble();
}

bool DoubleWithLongMajor()
{
    const bool major = (SpadeLen >= 6 && RankAt(kSpades, 3) >= kJack) || (HeartLen >= 6 && RankAt(kHearts, 3) >= kJack);
    return HCP >= 13 && major && M.Fit < 4 && PenaltyDouble();
}

bool HeartsOverTopAndBottom()
{
    if (!(M.OppLast == M.Last.Strain && M.Last.Level == '1' && M.Fit < 5 && HeartLen >= 5 && ContractLevelChar() == '2' &&
          !PartnerHoldsContract() && AdjPts >= 10 && IsEnemyConvOn("Michaels2HigherF")))
        return false;
    Bid('1', 'h');
    return true;
}

// ---- Over a major opening ----

WideChar OpeningStrain() { return M.SideFirst.Strain; }
bool OpenedMajor() { return IsMajorStrain(OpeningStrain()); }
bool PartnerMajorNotDouble() { return IsMajorStrain(M.Last.Strain) && M.Last.By != 'D'; }
i32 OtherMajorLen() { return HandSuitLen(LetterToSuit(OtherMajor())); }
bool ShortInSideCallOtherMajor()
{
    const WideChar o = SideCallOtherMajor();
    return SuitOfLength(0) == o || SuitOfLength(1) == o;
}

bool MajorAceAsk()
{
    const i32 single = LetterToSuit(SuitOfLength(1));
    if (!(AdjPts >= 16 && HasSingleton() && M.Fit >= 4 && IsSuit(single) &&
          (RankAt(single, 1) == kAce || RankAt(single, 1) < kJack) && !AceAskUnsuitable()))
        return false;
    StartAceAsk(*M.Decided, *M.Strain);
    SetSideAgreedSuit(M.Last.Strain);
    return true;
}

bool RebidOwnSuit()
{
    if (!(AdjPts >= 16 && ContractLevelChar() <= '2' && PartnerHasPassed() && M.SideFirst.By == BidLetter &&
          LongestSuitLen() >= 6 && RankAt(LongestSuit(), 2) >= kTen))
        return false;
    BidStrain(OpeningStrain());
    return true;
}

bool MajorSplinter()
{
    const i32 single = LetterToSuit(SuitOfLength(1));
    const bool shortness = HasVoid() || (IsSuit(single) && RankAt(single, 1) < kKing);
    if (!(IsConvOn("SplinterF") && !IsConvOn("GerberF") && !SideOpenedWeakTwo() && PartnerMajorNotDouble() && AdjPts >= 12 &&
          HCP >= 10 && shortness))
        return false;
    if (!(M.Fit >= 4 && !(IsPassedHand() && PartnerIsPassedHand()) && OppAgreedSuit() == 'b')) return false;
    TrySplinterBid(*M.Decided, *M.Strain);
    return *M.Decided;
}

bool LimitRaiseCue()
{
    if (!(IsConvOn("LmtRF") && !SideOpenedWeakTwo() && PartnerMajorNotDouble() && HCP >= 10 && HCP <= 12 && M.Fit >= 4 &&
          !(IsPassedHand() && PartnerIsPassedHand()) && OppAgreedSuit() == 'b'))
        return false;
    BidStrain(M.Last.Strain == 's' ? 'h' : 's');
    if (Prefs.ALmtR) LimitRaiseAlert = true;
    SetSideAgreedSuit(OpeningStrain());
    SetSideCallFlag();
    return true;
}

bool StrongMajorHands()
{
    if (AdjPts >= 13 && M.Fit >= 5 && PartnerMajorNotDouble() && OtherMajorLen() < 3 && !PartnerIsPassedHand()) {
        Bid('4', M.Last.Strain);
        SetSideAgreedSuit(M.Last.Strain);
        return true;
    }
    const i32 len = LongestSuitLen();
    if (AdjPts >= 13 && M.Fit < 4 && len >= 6 && len + LongSuitQuality() >= 9 && OtherMajorLen() < 3) {
        Bid('1', SuitToLetter(LongestSuit()));
        SetSideCallFlag();
        return true;
    }
    if (AdjPts >= 13 && M.Fit >= 3 && OtherMajorLen() < 3 && PenaltyDouble()) return true;
    const i32 otherOfOpening = OpeningStrain() == 'h' ? kSpades : kHearts;
    if (M.SideFirst.By != BidLetter && HCP >= 14 && HasStopper(otherOfOpening) && !HasVoid()) {
        Bid(HCP < 19 ? '1' : '3', 't');
        return true;
    }
    return false;
}

bool HalfLosers(i32 lo, i32 hi)
{
    const i32 x = LosingTricksX2();
    return x >= lo && x <= hi;
}

bool PassWithWeakMinor()
{
    const bool weakMinor = (ClubLen >= 5 && RankAt(kClubs, 2) < kJack) || (DiamondLen >= 5 && RankAt(kDiamonds, 2) < kJack);
    if (!(!IsEnemyConvOn("Michaels2HigherF") && TotalPts >= 10 && LongestSuitLen() < 7 && OpenedMajor() && weakMinor &&
          HalfLosers(10, 12)))
        return false;
    *M.PassWanted = true;
    return true;
}

bool MinorWithValues()
{
    if (!(!IsEnemyConvOn("Michaels2HigherF") && TotalPts >= 10 && (ClubLen >= 5 || DiamondLen >= 5) && HalfLosers(10, 12)))
        return false;
    const WideChar eq = TopOfEqualLongSuits();
    WideChar s = LongestSuitLen() >= 5 ? SuitToLetter(LongestSuit()) : eq != '0' ? eq : DiamondLen >= 5 ? 'd' : 'c';
    Bid('1', s);
    SetSideCallFlag();
    return true;
}

void RaiseOfMajor(bool jump)
{
    BidStrain(M.Last.Strain);
    SetSideAgreedSuit(M.Last.Strain);
    LevelFixedF = true;
    Auction.NewLevel = jump ? '4' : '1';
}

bool ModestMajorRaise()
{
    if (!(AdjPts >= 9 && AdjPts <= 12 && M.Fit >= 3 && OpenedMajor())) return false;
    RaiseOfMajor((TotalPts < 10 && ShortInSideCallOtherMajor()) || M.Fit >= 6 || (M.Fit == 5 && !IsConvOn("ACOLF")));
    return true;
}

bool LongOtherMajorDouble(bool topAndBottom)
{
    const bool values = ShortInPartnersSuit() && HasLengthInOtherMajor() && HasGoodHoldingInOtherMajor();
    const bool spades = OpeningStrain() == 'h' && SpadeLen >= 5 && RankAt(kSpades, 1) >= kJack;
    const bool hearts = OpeningStrain() == 's' && HeartLen >= 5 && RankAt(kHearts, 1) >= kJack;
    const bool stopper = topAndBottom ? HasStopper(kDiamonds)
                                      : (spades && HasStopper(kDiamonds)) || (hearts && HasStopper(kClubs));
    const bool longMajor = M.Fit <= 1 && TotalPts >= 9 && (spades || hearts) && stopper;
    return ((TotalPts >= 10 && values) || longMajor) && PenaltyDouble();
}

bool ClosingMajorRules()
{
    if (!IsEnemyConvOn("Michaels2HigherF") && LongOtherMajorDouble(false)) return true;
    if (IsEnemyConvOn("Michaels2HigherF") && LongOtherMajorDouble(true)) return true;
    if (AdjPts >= 6 && M.Fit >= 4) {
        RaiseOfMajor(TotalPts < 10 && ShortInSideCallOtherMajor());
        return true;
    }
    if (TotalPts >= 19 && LongestSuitLen() >= 6 && PartnerHasPassed() && ContractLevelChar() < '4') {
        Bid('1', OpeningStrain());
        return true;
    }
    if (!PartnerHoldsContract() && Auction.Contract.By != 'D' && OpenedMajor() &&
        (M.Fit >= 4 || (M.Fit == 3 && !IsConvOn("ACOLF"))) && AdjPts >= 17) {
        BidStrain(OtherMajor());
        SetSideAgreedSuit(OtherMajor());
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return true;
    }
    if (AdjPts >= 13 && M.Fit >= 3 && OpenedMajor() && !IsConvOn("ACOLF")) {
        BidStrain(M.Last.Strain);
        SetSideAgreedSuit(M.Last.Strain);
        Auction.NewLevel = (TotalPts < 10 && ShortInSideCallOtherMajor()) || M.Fit >= 5 ? '4' : '1';
        return true;
    }
    const bool hcp = (HCP == 17 && IsConvOn("ACOLF")) || HCP == 18 || (HCP == 19 && !IsConvOn("ACOLF"));
    if (M.SideFirst.By == BidLetter && ContractLevelChar() == '2' && hcp && CountStoppedSuits(true) == 4) {
        Bid('1', 't');
        return true;
    }
    if (!IsEnemyConvOn("Michaels2HigherF") && IsMajorStrain(ContractStrain()) && (ClubLen >= 6 || DiamondLen >= 6)) {
        Bid('1', ClubLen >= 6 ? 'c' : 'd');
        SetSideCallFlag();
        return true;
    }
    const bool spades = OpeningStrain() == 'h' && SpadeLen >= 5 && RankAt(kSpades, 1) >= kJack;
    const bool hearts = OpeningStrain() == 's' && HeartLen >= 5 && RankAt(kHearts, 1) >= kJack;
    if (((IsEnemyConvOn("MichaelsCueBF") && HCP >= 7 && ShortInPartnersSuit() && HasLengthInOtherMajor() &&
          HasGoodHoldingInOtherMajor()) ||
         (M.Fit <= 1 && TotalPts >= 9 && (spades || hearts) && HasStopper(kDiamonds))) &&
        PenaltyDouble())
        return true;
    const i32 om = LetterToSuit(OtherMajor());
    if (HCP >= 10 && M.Fit < 3 && OtherMajorLen() < 3 &&
        (HasStopper(om) || HasStopper(kClubs) || HasStopper(kDiamonds)) && !HasVoid() && PenaltyDouble())
        return true;
    *M.PassWanted = true;
    return true;
}

} // namespace

void AnswerOverMichaelsMinor(bool& decided, bool& passWanted, WideChar& strain)
{
    LoadValues(decided, passWanted, strain);
    bool (*const rules[])() = {
        MinorSplinter,      StrongAceAsk,         SimpleMinorRaise,      CueBidOfMajor,
        NotrumpWithMajorsStopped, DoubleWithBothMajors, DiamondGame,   ClubGame,
        OtherMinorOverPassedPartner, UnbidSuitOverPassedPartner, GoodMinorCue, FiveCardSuitOverPassedPartner,
        RaiseByShortness,   OtherMinorOfModestHand, CheapMinorRaise,     NotrumpOverPassedPartner,
        DoubleWithTrumps,   DoubleOnFlatHand,     DoubleWithLongMajor,   HeartsOverTopAndBottom,
    };
    for (auto rule : rules)
        if (rule()) return;
    *M.PassWanted = true;
}

void AnswerOverMichaelsMajor(bool& decided, bool& passWanted, WideChar& strain)
{
    LoadValues(decided, passWanted, strain);
    bool (*const first[])() = {MajorAceAsk, RebidOwnSuit, MajorSplinter, LimitRaiseCue, StrongMajorHands};
    for (auto rule : first)
        if (rule()) return;
    if (*M.Decided) return;
    bool (*const closing[])() = {PassWithWeakMinor, MinorWithValues, ModestMajorRaise, ClosingMajorRules};
    for (auto rule : closing)
        if (rule()) return;
}

} // namespace kestrix
