#include "bidding/responses/competitive_second_call.h"
// The competitive rules of the partnership's second call: answers to
// partner's slam-level bids when the opponents are silent, the continuation
// after partner's doubled major, the answers over their four-of-a-major
// opening, the answers to partner's cue bid in their suit, the lead-directing
// double of their slam and the penalty position after their 1NT. The rules
// leave their answer in the flags and the strain; the double makers call.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/later_round_tests.h"
#include "bidding/common/response_calls.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct SecondCompetitive {
    TCallRec F, L, O1, O2;
    i32 X = 0;           // strictly longest suit, 0 when shared
    WideChar E = '0';    // higher of two equal long suits of five or more
    i32 CS = 0;          // the suit cursor as the caller left it
    bool& Done;
    bool& PassF;
    bool& MinorF;
    WideChar& Strain;

    SecondCompetitive(bool& done, bool& passF, bool& minorF, WideChar& strain)
        : Done(done), PassF(passF), MinorF(minorF), Strain(strain)
    {
    }
    bool Open() const { return !Done && !PassF; }
    void Fixed(WideChar strain)
    {
        Strain = strain;
        Done = true;
        LevelFixedF = true;
    }
};

bool IsOpponentLetter(WideChar by) { return by != ' ' && by != BidLetter && by != PartnerLetter() && by != 'D' && by != 'Z'; }
WideChar LongerMinor() { return DiamondLen > ClubLen ? 'd' : 'c'; }
WideChar XLetter(const SecondCompetitive& v) { return IsSuit(v.X) ? SuitToLetter(v.X) : ' '; }
i32 XLen(const SecondCompetitive& v) { return IsSuit(v.X) ? HandSuitLen(v.X) : 0; }

// Their minor opening counts as a real suit: clubs only when they did not
// open a weak two; diamonds only when their card plays no Acol twos or they
// did not open a weak two.
bool TheirMinorIsNatural(const TCallRec& o1)
{
    if (o1.Strain == 'c') return !OppOpenedWeakTwo();
    if (o1.Strain == 'd') return !IsEnemyConvOn("ACOLF") || !OppOpenedWeakTwo();
    return true;
}

bool PartnerJumpCuedOppMajor(const SecondCompetitive& v)
{
    return PartnerMadeSideFirstBid() && v.L.By == PartnerLetter() && v.L.Level == '3' && v.L.Strain == v.O1.Strain &&
           IsMajorStrain(v.O1.Strain) && !PartnerIsPassedHand();
}

bool PartnerIsMichaelsBidder() { return MichaelsBidder == PartnerLetter(); }

// ---- The opponents silent ----

void AnswerPartnersSlamBid(SecondCompetitive& v)
{
    if (!CallIsBlank(v.O1) || !v.Open()) return;
    const i32 level = LevelOf(v.F);
    if (level == 7) {
        v.PassF = true;
    } else if (level == 6) {
        if (IsSuit(v.CS) && HandRank(v.CS, 1) == kKing) {
            Auction.NewLevel = '1';
            SetSideAgreedSuit(v.L.Strain);
            SpecialCallF = true;
            v.Fixed(v.L.Strain);
        } else {
            v.PassF = true;
        }
    } else if (level == 5 && (IsMajorStrain(v.F.Strain) || v.F.Strain == 't')) {
        if (!IsSuit(v.CS) || HandRank(v.CS, 1) != kAce || HandRank(v.CS, 2) != kKing) {
            v.PassF = true;
            return;
        }
        Auction.NewLevel = '7';
        const i32 longest = LongestSuit();
        if (IsSuit(longest) && HandSuitLen(longest) == 7 && HandRank(longest, 1) == kQueen && CountAces() == 2 &&
            CountHonoursOfRank(kKing) == 2 && CountHonoursOfRank(kQueen) == 3) {
            v.Strain = SuitToLetter(longest);
        } else {
            v.Strain = v.L.Strain;
            SetSideAgreedSuit(v.L.Strain);
        }
        SpecialCallF = true;
        v.Done = true;
        LevelFixedF = true;
    }
}

// ---- Partner's major doubled ----

void AfterPartnersMajorDoubled(SecondCompetitive& v)
{
    if (!v.Open() || Doubler != BidLetter || DbledCall.By != PartnerLetter() || DbledCall.Level != '1' ||
        !IsMajorStrain(DbledCall.Strain) || !OppMadeTakeoutDbl())
        return;
    const i32 level = ContractLevel();
    const bool low = level < 4 || (level == 4 && Auction.Contract.Strain < v.L.Strain);
    if (low && v.L.Level == '3' && v.L.Strain == DbledCall.Strain && IsSuit(v.CS) && HandSuitLen(v.CS) >= 2) {
        Auction.NewLevel = '1';
        SetSideAgreedSuit(v.L.Strain);
        SpecialCallF = true;
        v.Fixed(v.L.Strain);
    } else {
        v.PassF = true;
    }
}

// ---- Their four of a major opening ----

bool TheirFourMajorOpening(const SecondCompetitive& v, WideChar major)
{
    return v.O1.Level == '4' && v.O1.Strain == major && OppOvercaller() == ' ';
}

bool PartnerBidFourNT() { return PartnerLastCallStrain() == 't'; }

void OverTheirFourHearts(SecondCompetitive& v)
{
    if (!v.Open() || !TheirFourMajorOpening(v, 'h')) return;
    if (SideMadeTakeoutDbl() && SpadeLen >= 4 && AdjPts >= 13) {
        const bool shortSuit = HasVoid() || HasSingleton();
        const bool aces = CountAces() == 2 || (CountAces() == 1 && (HandRank(kSpades, 1) == kKing ||
                                                                    HandRank(kSpades, 2) == kKing));
        if (SpadeLen >= 5 && (AdjPts >= 19 || (shortSuit && AdjPts >= 16)) && aces && !AceAskUnsuitable()) {
            StartAceAsk(v.Done, v.Strain);
            SetSideAgreedSuit('s');
        } else if (ContractLevel() < 5) {
            Auction.NewLevel = '4';
            v.Strain = 's';
            v.Done = true;
        } else if (PartnerHoldsContract() || Auction.Contract.By == 'Z') {
            v.PassF = true;
        } else {
            MakePenaltyDouble(v.Done);
        }
        return;
    }
    // Partner's 4NT overcalled: a minor chosen, nothing decided yet.
    if (v.L.By == PartnerLetter() && v.L.Level == '4' && v.L.Strain == 't' && IsOpponentLetter(Auction.Contract.By))
        v.Strain = DiamondLen >= 4 ? 'd' : 'c';
}

void OverTheirFourSpades(SecondCompetitive& v)
{
    if (!v.Open() || !TheirFourMajorOpening(v, 's')) return;
    if (PartnerPenaltyDoubled()) {
        if (Auction.Contract.By == 'D') v.PassF = true;
        else if (!PartnerHoldsContract()) MakePenaltyDouble(v.Done);
        return;
    }
    if (!(PartnerBidFourNT() && PartnerHoldsContract() && Auction.Contract.Strain == 't')) return;
    WideChar strain = ' ';
    if (!IsSuit(v.X)) {
        const WideChar second = SecondFiveCardSuit();
        if (v.E != '0' && v.E != 's' && second != '0' && second != 's') {
            strain = v.E < second ? v.E : second;
        } else {
            for (WideChar s : {'c', 'd', 'h'})
                if (LengthOfStrain(s) >= 4) {
                    strain = s;
                    break;
                }
        }
    } else if (v.X != kSpades) {
        strain = SuitToLetter(v.X);
    } else {
        bool found = false;
        strain = FourCardSuitToBid(false, found);
        if (!found) strain = PickThreeCardSuit(found);
        if (!found) strain = ' ';
    }
    // A hand that finds no suit at all leaves the call to the later rules.
    if (IsSuitStrain(strain)) v.Fixed(strain);
}

// ---- Partner's cue bid in their suit ----

void GrandSlamInLongSuit(SecondCompetitive& v)
{
    if (!v.Open() || AdjPts < 14 || LevelOf(v.O1) < 3 || v.O1.Strain != v.F.Strain || v.O1.Strain == 't') return;
    if (OppAgreedSuit() == 'b' || OppAgreedSuit() == ' ' || OppOvercaller() != ' ') return;
    if (Auction.Contract.Level != '6' || !PartnerHoldsContract() || XLen(v) < 5) return;
    if (HandRank(v.X, 1) != kAce || HandRank(v.X, 2) < kTen || !TheirMinorIsNatural(v.O1)) return;
    const WideChar their = OppLastSuit();
    if (!SideCallFlag() || !IsPassedHand() || !IsSuitStrain(their) || LengthOfStrain(their) != 0) return;
    Auction.NewLevel = '7';
    v.Fixed(XLetter(v));
}

bool FiveGoodCards(i32 suit) { return HandSuitLen(suit) >= 5 && HandRank(suit, 3) >= kNine; }

void WeakPassOverCue(SecondCompetitive& v)
{
    if (!v.Open() || v.O1.Strain != v.F.Strain || CallIsBlank(v.O2) || LevelOf(v.O1) >= LevelOf(v.F)) return;
    if (SideOvercaller() != PartnerLetter() || ContractLevel() < 4 || !IsOpponentLetter(Auction.Contract.By)) return;
    if (HCP >= 6 || !IsSideVul()) return;
    const bool michaelsFit = ContractLevel() == 4 && AdvancedLevel() && IsConvOn("MichaelsCueBF") &&
                             PartnerIsMichaelsBidder() &&
                             ((v.L.Strain == 's' && FiveGoodCards(kHearts)) ||
                              (v.L.Strain == 'h' && FiveGoodCards(kSpades)));
    if (!michaelsFit) v.PassF = true;
}

void AnswerCueAfterPassing(SecondCompetitive& v)
{
    if (!v.Open() || !AdvancedLevel() || v.O1.Strain != v.F.Strain || !TheirMinorIsNatural(v.O1) || v.O1.Strain == 't')
        return;
    if (!SideCallFlag() || !IsPassedHand()) return;
    if (v.L.Level == '2' && IsMajorStrain(v.L.Strain) && v.L.Strain == v.O1.Strain && v.O1.Level == '1' &&
        PartnerIsMichaelsBidder())
        return;
    WideChar strain = ' ';
    if (v.L.Strain == 'h') strain = SpadeLen >= 4 ? 's' : ClubLen >= 4 ? 'c' : ' ';
    else if (v.L.Strain == 's') strain = HeartLen >= 4 ? 'h' : DiamondLen >= 4 ? 'd' : ' ';
    if (strain == ' ' && ContractLevel() < 3 && StopsOppSuit(false)) strain = 't';
    if (strain == 't' && IsOpponentLetter(Auction.Contract.By) && HCP < 8) v.PassF = true;
    if (strain != ' ' && !v.PassF) {
        const bool newSuit = IsSuitStrain(v.O2.Strain) && v.O2.Strain != v.O1.Strain;
        const bool theirs = IsOpponentLetter(Auction.Contract.By);
        const bool stayLow = strain == 't' && XLen(v) == 5 && HandRank(v.X, 2) < kQueen && IsPassedHand() &&
                             StopsOppSuit(false) && OppMadeMichaels();
        if (XLen(v) >= 5 && newSuit && ContractLevel() <= 3 && theirs && !stayLow) {
            Auction.NewLevel = '4';
        } else if (strain == 't' && XLen(v) >= 5 && ContractLevel() == 2 && newSuit && IsPassedHand() &&
                   PartnerLastCallStrain() == v.O1.Strain && OppMadeMichaels() && IsBalanced()) {
            if (StopsOppSuit(false) && HCP >= 13) {
                Auction.NewLevel = '3';
                MarkJumpShift('t');
            } else {
                Auction.NewLevel = '1';
            }
        }
        v.Fixed(strain);
    } else if (strain == ' ' && OppRound() > 3) {
        v.PassF = true;
    }
}

void AnswerPartnersOvercallInTheirSuit(SecondCompetitive& v)
{
    if (!v.Open() || v.O1.Strain != v.F.Strain || !SideCallFlag()) return;
    if (!(v.O1.Level == '3' || !AdvancedLevel() || !IsConvOn("MichaelsCueBF") || !PartnerJumpCuedOppMajor(v))) return;
    if (SideOvercaller() != PartnerLetter() || !TheirMinorIsNatural(v.O1)) return;
    if (IsConvOn("MichaelsCueBF") && PartnerIsMichaelsBidder()) return;
    WideChar strain = ' ';
    if (LevelOf(v.O1) < 3 || IsMajorStrain(v.O1.Strain)) {
        if (IsSuit(v.X) && XLetter(v) != v.L.Strain) {
            strain = XLetter(v);
        } else if (v.E != '0' && v.E != v.L.Strain) {
            strain = v.E;
        } else if (v.E != '0') {
            strain = OtherFourCardSuitOrNT();
        } else {
            bool found = false;
            strain = FourCardSuitToBid(false, found);
            if (!found) strain = PickThreeCardSuit(found);
            if (!found) strain = ' ';
        }
    } else if (IsMinorStrain(v.O1.Strain)) {
        strain = LongerMajor();
    }
    if (strain != ' ') v.Fixed(strain);
}

// ---- Their slam, partner's two-level cue, notrump over the cue ----

void LeadDirectingDoubleOfSlam(SecondCompetitive& v)
{
    const WideChar splinter = SplinterBid.Bidder;
    if (!v.Open() || (splinter != 0 && splinter != ' ') || !AdvancedLevel() || ContractLevel() < 6 ||
        Auction.Contract.Strain == 't' || !HasVoid() || !PartnerWouldLead())
        return;
    if (FindVoidForLeadDirDbl()) MakeLeadDirectingDouble(v.Done);
}

void AfterPartnersTwoLevelCue(SecondCompetitive& v)
{
    if (!v.Open() || SideOvercaller() != PartnerLetter() || v.L.Level != '2' || !AdvancedLevel() ||
        IsConvOn("MichaelsCueBF") || v.O1.Strain == 't' || OppLastSuit() != v.L.Strain)
        return;
    WideChar strain = ' ';
    const WideChar x = XLetter(v);
    if (OppOvercaller() == ' ' && ContractLevel() == 3 && IsOpponentLetter(Auction.Contract.By) &&
        IsMinorStrain(v.L.Strain) && LengthOfStrain(v.L.Strain) >= 5) {
        strain = v.L.Strain;
        SetSideAgreedSuit(strain);
    } else if (v.E != '0' && v.E != v.L.Strain) {
        strain = v.E;
    } else if (v.E != '0') {
        strain = OtherFourCardSuitOrNT();
    } else if (IsMajorStrain(x) && x != v.O1.Strain) {
        strain = x;
    } else if (StopsOppSuit(false)) {
        strain = 't';
    } else if (IsMinorStrain(x) && x != v.O1.Strain) {
        strain = x;
    }
    if (strain != ' ') v.Fixed(strain);
}

void NotrumpOverPartnersCue(SecondCompetitive& v)
{
    if (!v.Open() || SideOvercaller() != PartnerLetter() || v.L.Level != '3' || v.L.Strain != v.O1.Strain) return;
    if (!(IsMajorStrain(v.O1.Strain) || v.O1.Strain == 't') || SideRound() != 1 || OppRound() != 1) return;
    if (PartnerIsMichaelsBidder() || !StopsOppSuit(false)) return;
    Auction.NewLevel = '3';
    v.Fixed('t');
}

// Partner's three-level cue in their suit; true when the rule applied, so
// that the rules after it are skipped.
bool AnswerThreeLevelCue(SecondCompetitive& v)
{
    if (!v.Open() || v.L.Level != '3' || v.L.Strain != v.O1.Strain || v.O1.Strain == 't' || !IsSuitStrain(v.O1.Strain))
        return false;
    if (SideRound() != 1 || OppRound() >= 3 || (v.O1.Strain == 'c' && OppOpenedWeakTwo()) || PartnerIsMichaelsBidder())
        return false;
    const bool theyBidOver = IsOpponentLetter(Auction.Contract.By);
    if (ContractLevel() >= 5) {
        v.PassF = true;
    } else if (StopsOppSuit(false) && !(theyBidOver && HCP < 7) &&
               !(OppAgreedSuit() != 'b' && OppAgreedSuit() != ' ' && !HasFirmStopper(false))) {
        v.Fixed('t');
        v.MinorF = true;
    } else if (PartnerHoldsContract()) {
        v.Fixed(LongerMinor());
        v.MinorF = true;
    } else if (!(Auction.Contract.By == 'D' && v.L.Level == '3' && PartnerPenaltyDoubled() && v.O1.Level == '3')) {
        v.PassF = true;
    }
    return true;
}

void FourNTAfterWeakTwo(SecondCompetitive& v)
{
    const WideChar splinter = SplinterBid.Bidder;
    if (!v.Open() || (splinter != 0 && splinter != ' ') || !AdvancedLevel() || !IsEnemyConvOn("TwoWeakBidF") ||
        v.O1.Level != '2' || v.O1.Strain == 'c' || SideOvercaller() != PartnerLetter() || v.L.Level != '4' ||
        v.L.Strain != 't')
        return;
    if (ClubLen == DiamondLen && TotalPts >= 12 && TotalPts <= 15) {
        v.PassF = true;
        return;
    }
    bool eightCard = false;
    for (i32 s = 1; s <= 4; ++s) eightCard = eightCard || HandSuitLen(s) >= 8;
    if (RhoIsPassedHand() && (ClubLen > 0 || DiamondLen > 0) && IsMajorSuit(v.X) && !eightCard) {
        Auction.NewLevel = '1';
        v.Fixed(LongerMinor());
        return;
    }
    auto longMajor = [&](WideChar m) {
        const i32 s = LetterToSuit(m);
        return (m != v.O1.Strain || v.O1.Strain == 'd') && HandSuitLen(s) >= 7 && HandRank(s, 2) >= kJack;
    };
    if (longMajor('s') || longMajor('h')) {
        Auction.NewLevel = '1';
        v.Fixed(SpadeLen >= 7 ? 's' : 'h');
    } else if (PartnerHoldsContract() || OppPenaltyDoubled()) {
        const WideChar minor = LongerMinor();
        SetSideAgreedSuit(minor);
        Auction.NewLevel = AdjPts >= 16 ? '6' : '1';
        v.Fixed(minor);
    } else {
        v.PassF = true;
    }
}

bool PenaltyPositionAfter1NT(const SecondCompetitive& v)
{
    return v.O1.Level == '1' && v.O1.Strain == 't' && (v.L.Strain == 'b' || v.L.Strain == ' ') &&
           IsConvOn("Transf_overF") && HasPenaltyDoubled();
}

void PenaltyDoubleAfter1NT(SecondCompetitive& v)
{
    if (!v.Open() || !PenaltyPositionAfter1NT(v) || PartnerHoldsContract() || CallIsBlank(v.O2) || !ContractUndoubled() ||
        Auction.Contract.By == BidLetter || HCP < 19 || !RhoHasPassed() || ContractLevel() != 2 ||
        !IsEnemyConvOn("T12_14") || !HasFirmStopper(false))
        return;
    MakePenaltyDouble(v.Done);
}

void PassAfter1NTPenaltyDouble(SecondCompetitive& v)
{
    if (!v.Open() || !PenaltyPositionAfter1NT(v)) return;
    if (PartnerHoldsContract() || CallIsBlank(v.O2) || !ContractUndoubled() || Auction.Contract.By == BidLetter || HCP < 20 ||
        ContractLevel() < 2 || !IsEnemyConvOn("T12_14") || !HasFirmStopper(false))
        v.PassF = true;
}

} // namespace

void CompetitiveSecondCall(bool& done, bool& passWanted, bool& minorF, WideChar& strain)
{
    SecondCompetitive v(done, passWanted, minorF, strain);
    LevelFixedF = false;
    SideFirstBid(v.F);
    SideLastCall(v.L);
    OppFirstBid(v.O1);
    OppSecondBid(v.O2);
    v.X = LongestSuit();
    v.E = TopOfEqualLongSuits();
    v.CS = CurSuit;

    AnswerPartnersSlamBid(v);
    AfterPartnersMajorDoubled(v);
    OverTheirFourHearts(v);
    OverTheirFourSpades(v);
    // The rules below look at every auction; each still decides only while
    // nothing is decided, so the turn gets one call.
    GrandSlamInLongSuit(v);
    WeakPassOverCue(v);
    AnswerCueAfterPassing(v);
    AnswerPartnersOvercallInTheirSuit(v);
    ClearSideCallFlag();
    LeadDirectingDoubleOfSlam(v);
    AfterPartnersTwoLevelCue(v);
    NotrumpOverPartnersCue(v);
    if (AnswerThreeLevelCue(v)) return;
    FourNTAfterWeakTwo(v);
    PenaltyDoubleAfter1NT(v);
    PassAfter1NTPenaltyDouble(v);
}

namespace {

// Three or more cards in each suit that neither the opponents (their first
// suit and the contract's) nor the side (its first bid) has named.
bool CoversTheUnbidSuits(i32 theirs)
{
    TCallRec sideFirst;
    SideFirstBid(sideFirst);
    const i32 ours = SuitOfCallOrNone(sideFirst);
    const i32 theirFirst = SuitOfCallOrNone(OppFirstBidNow());
    for (i32 s = 1; s <= 4; ++s)
        if (s != theirs && s != ours && s != theirFirst && HandSuitLen(s) < 3) return false;
    return true;
}

} // namespace

// Competes over the opponents' two-level suit bid when their card plays
// two-bids (weak or strong): a take-out double with at most two cards in
// their suit, three or more in each unbid suit and opening values with
// extras (16 total points, 12 HCP). The stopper count does not enter the
// double. With any other hand nothing is decided and the later rules go on.
void EnemyTwoBidCompetition(i32, bool& done, WideChar&)
{
    if (done) return;
    if (!IsEnemyConvOn("TwoWeakBidF") && !IsEnemyConvOn("TwoStrongBidF")) return;
    if (!OpponentsHoldUndoubled() || !ContractAt('2') || !IsSuitStrain(ContractStrain())) return;
    const i32 theirs = LetterToSuit(ContractStrain());
    if (HandSuitLen(theirs) > 2 || TotalPts < 16 || HCP < 12 || !CoversTheUnbidSuits(theirs)) return;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    done = true;
}

} // namespace kestrix
