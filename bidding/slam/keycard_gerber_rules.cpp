// The key-card decider's rules for a side that plays Gerber: after partner's
// answer to the 4C ask the seat chooses a notrump slam, the 5C king ask, a
// slam in the agreed strain or its long suit, a sign-off or a pass. The last
// rule always decides.
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/resolve_key_card_answer.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/keycard_decider_frame.h"
#include "bidding/slam/slam_hand_tests.h"

namespace kestrix::keycard {

namespace {

// The rules' values beyond the frame: the aces, read once when the rules
// start.
struct Gerber {
    KeycardFrame& f;
    i32 A = 0;
};

bool TrumpAgreed(const Gerber& g) { return g.f.T != 'b'; }
bool TrumpIsMajor(const Gerber& g) { return g.f.T == 'h' || g.f.T == 's'; }
bool TrumpIsMinor(const Gerber& g) { return g.f.T == 'c' || g.f.T == 'd'; }
i32 TrumpCard(const Gerber& g, i32 k) { return RankAt(g.f.TNum, k); }
i32 LongCard(const Gerber& g, i32 k) { return RankAt(g.f.M, k); }
WideChar LastStrain(const Gerber& g) { return g.f.L.Strain; }
bool LastSpadesOrNotrump(const Gerber& g) { return LastStrain(g) == 's' || LastStrain(g) == 't'; }
bool LastHeartsSpadesOrNotrump(const Gerber& g) { return MajorOrNotrumpStrain(LastStrain(g)); }
bool TwoAcesShownBySpadesOrNotrump(const Gerber& g) { return g.A >= 2 && LastSpadesOrNotrump(g); }
bool FourAcesOrTwoAndSpadesOrNotrump(const Gerber& g) { return g.A == 4 || TwoAcesShownBySpadesOrNotrump(g); }
// The inverted minor raise to two of the first bid's strain.
bool InvertedMinorRaise(const Gerber& g)
{
    return IsConvOn("VelInvMinorR") && g.f.F.Strain == g.f.T && g.f.S2.Level == '2' &&
           g.f.S2.Strain == g.f.F.Strain;
}
bool ThirdBidThreeNotrump() { return CallIs(SideThirdBidNow(), '3', 't'); }
bool JacobyRaiseToMajor(const Gerber& g)
{
    return IsConvOn("Jacoby2NT") && TrumpIsMajor(g) && IsTwoNotrump(g.f.S2) && AdjPts > 17;
}

// The seven test: the grand slam with four kings (or three and a void), the
// points and the trump queen; the small slam otherwise.
void SevenOrSixInTrumps(Gerber& g)
{
    const i32 k = CountKings();
    const bool grand = (k == 4 || (k == 3 && HasVoid())) && AdjPts > 18 && HasTrumpQueen();
    g.f.Call(grand ? '7' : '6', g.f.T);
    g.f.Close();
}

void SixInTrumps(Gerber& g)
{
    g.f.Call('6', g.f.T);
    g.f.Close();
}

void KingAsk(Gerber& g)
{
    g.f.Call('5', 'c');
    g.f.Continue();
}

// ---- Without an agreed strain, and the first slam rules ----

bool AllAcesAndKingsNotrumpSlam(Gerber& g)
{
    const WideChar l = LastStrain(g);
    if (!(g.f.T == 'b' && CountKings() == 4 &&
          (g.A == 4 || (g.A == 3 && l == 'h') || (g.A == 2 && l == 't') || (g.A == 2 && l == 's' && TotalPts > 17))))
        return false;
    g.f.Call(HoldsQueen() ? '7' : '6', 't');
    g.f.Continue();
    return true;
}

bool AllAcesAsksKings(Gerber& g)
{
    const WideChar l = LastStrain(g);
    if (!((g.f.T == 'b' && g.A == 4) || (g.A == 3 && l == 'h') || (g.A == 2 && l == 't') ||
          (g.A == 2 && l == 's' && TotalPts > 17 && HasStrongFiveCardSuit())))
        return false;
    KingAsk(g);
    return true;
}

bool LongSuitSignOffWithoutFit(Gerber& g)
{
    if (!(g.f.T == 'b' && g.f.M != 0 && (g.A == 3 || TwoAcesShownBySpadesOrNotrump(g)) && g.f.N > 5 &&
          LongCard(g, 2) >= kQueen))
        return false;
    g.f.Cheapest(g.f.m);
    g.f.Close();
    return true;
}

bool WeakStaymanClubsAllKeyCardsAsksQueen(Gerber& g)
{
    const i32 k = CountKings();
    if (!(SideUsedStayman() && StaymanClubsF && PartnerKeyCards() + g.f.KC == 5 &&
          (k == 4 || (!HasTrumpKing() && k == 3))))
        return false;
    g.f.QueenAsk();
    return true;
}

bool PartnerNotrumpOpeningSlamOrKingAsk(Gerber& g)
{
    const bool aces = (g.A == 2 && LastSpadesOrNotrump(g)) || (g.A == 3 && LastHeartsSpadesOrNotrump(g));
    if (!(g.f.T == 'b' && aces && g.f.F.Strain == 't' && MadeByPartner(g.f.F))) return false;
    if (TotalPts < 21) {
        g.f.Call('6', 't');
        g.f.Close();
    } else {
        KingAsk(g);
    }
    return true;
}

bool FlatHandOverPartnerNotrumpSixNotrump(Gerber& g)
{
    if (!(g.f.T == 'b' && Shape5332() && AboveByRange(TotalPts, 19, 16, 15) && g.A >= 1 && LastSpadesOrNotrump(g) &&
          g.f.F.Strain == 't' && MadeByPartner(g.f.F)))
        return false;
    g.f.Call('6', 't');
    g.f.Close();
    return true;
}

bool JacobyRaiseKingDoubletonSlam(Gerber& g)
{
    if (!(JacobyRaiseToMajor(g) && !IsConvOn("SplinterF") && TrumpCard(g, 5) != 0 && HasShortSuit() && g.A >= 1 &&
          LastSpadesOrNotrump(g) && MadeByPartner(g.f.F) && SeatAskedGerber() && KingDoubletonSuit() != '0' &&
          ThirdBidThreeNotrump()))
        return false;
    SevenOrSixInTrumps(g);
    return true;
}

// ---- Partner's last call in the agreed strain: these rules end the set ----

bool PartnerBidAgreedStrain(Gerber& g)
{
    if (!(TrumpAgreed(g) && LastStrain(g) == g.f.T)) return false;
    if (!IsGameReached()) {
        // Below game: game in the agreed strain.
        g.f.Call(TrumpIsMinor(g) ? '5' : '4', g.f.T);
        g.f.Close();
        return true;
    }
    const i32 rk = ReadKeycardAnswer();
    if (rk + g.f.KC == 5) {
        KingAsk(g);
        return true;
    }
    if (!IsConvOn("Jacoby2NT") && CallIs(g.f.S2, '3', 't') && AdjPts > 19 && g.f.KC + rk > 2 && CountKings() > 2 &&
        HasTrumpKing() && HasTrumpQueen()) {
        SixInTrumps(g);
        return true;
    }
    g.f.Pass();
    return true;
}

// ---- A fit and shortness ----

bool ForcingRaiseShortnessSlam(Gerber& g)
{
    if (!(!IsConvOn("Jacoby2NT") && TrumpAgreed(g) && CallIs(g.f.S2, '3', 't') && AdjPts > 15 && HasShortSuit() &&
          FourAcesOrTwoAndSpadesOrNotrump(g)))
        return false;
    SevenOrSixInTrumps(g);
    return true;
}

bool OpenerOppositePassedHandSlam(Gerber& g)
{
    if (!(PartnerIsPassedHand() && TrumpAgreed(g) && MadeByBidder(g.f.F) && HasTrumpKing() &&
          (g.f.N > 6 || HasTrumpQueen()) && g.A == 2 && LastHeartsSpadesOrNotrump(g) && AdjPts > 21 &&
          g.f.S2.Level >= '2' && g.f.S2.Strain == 't' && HasShortSuit()))
        return false;
    SevenOrSixInTrumps(g);
    return true;
}

bool LongSuitAfterNotrumpAnswer(Gerber& g)
{
    if (!(g.f.T == 'b' && LastStrain(g) == 't' && g.f.N > 4)) return false;
    g.f.Strain = g.f.m;
    g.f.Close();
    return true;
}

bool SixInLongSuitWithQueenThird(Gerber& g)
{
    if (!(MadeByPartner(g.f.F) && TrumpAgreed(g) && g.f.S2.Strain == g.f.T && LastHeartsSpadesOrNotrump(g) &&
          g.A >= 2 && g.f.N > 6 && LongCard(g, 3) == kQueen && HasShortSuit()))
        return false;
    g.f.Call('6', g.f.m);
    g.f.Close();
    return true;
}

bool PartnerJumpShiftAsksKings(Gerber& g)
{
    if (!(LastStrain(g) == 'd' && TrumpAgreed(g) && MadeByPartner(g.f.F) && PartnerJumpShifted() && AdjPts > 13 &&
          g.A >= 1))
        return false;
    KingAsk(g);
    return true;
}

bool InvertedMinorRaiseAsksKings(Gerber& g)
{
    const i32 k = CountKings();
    if (!(InvertedMinorRaise(g) && (k >= 2 || (k == 1 && !HasTrumpKing())) && TrumpIsMinor(g) && HasShortSuit() &&
          (HasTrumpQueen() || ContractStrain() == 't') && PartnerJumpShifted() && ThirdBidThreeNotrump()))
        return false;
    KingAsk(g);
    return true;
}

// Over the side's weak two: the king ask with the trump queen and partner's
// two-ace answer, six of the agreed strain otherwise.
void WeakTwoSlamOrKingAsk(Gerber& g)
{
    if (LastSpadesOrNotrump(g) && HasTrumpQueen()) KingAsk(g);
    else SixInTrumps(g);
}

bool WeakTwoShortnessAces(Gerber& g)
{
    if (!(TrumpAgreed(g) && ContractAtMost('5') && SideOpenedWeakTwo() && SeatAskedGerber() &&
          (HasVoid() || (HasSingleton() && CardOfStrain(FirstSingletonStrain(), 1) != kKing)) &&
          FourAcesOrTwoAndSpadesOrNotrump(g)))
        return false;
    WeakTwoSlamOrKingAsk(g);
    return true;
}

bool WeakTwoStrongHandThreeAces(Gerber& g)
{
    if (!(TrumpAgreed(g) && TotalPts > 24 && ContractBelow('6') && SideOpenedWeakTwo() && SeatAskedGerber() &&
          VoidOrSmallSingleton() && g.A > 2))
        return false;
    WeakTwoSlamOrKingAsk(g);
    return true;
}

bool ThreeAcesAndPartnerTwoBidsSix(Gerber& g)
{
    if (!(TrumpAgreed(g) && ContractBelow('6') && SeatAskedGerber() && g.A == 3 && CallIs(g.f.L, '4', 's') &&
          g.f.T != 's'))
        return false;
    SixInTrumps(g);
    return true;
}

bool VeryLongSuitWithVoidBidsSix(Gerber& g)
{
    if (!(TrumpAgreed(g) && ContractBelow('6') && SeatAskedGerber() && g.A >= 2 && LastHeartsSpadesOrNotrump(g) &&
          g.f.L.Level == '4' && AdjPts > 24 && g.f.N > 7 && LongSuitScore(g.f.N) > 11 && HasVoid() &&
          (g.A > 2 || CountKings() > 2)))
        return false;
    SixInTrumps(g);
    return true;
}

bool JacobyRaiseShortnessSlam(Gerber& g)
{
    if (!(JacobyRaiseToMajor(g) && !IsConvOn("SplinterF") && HasShortSuit() && g.A >= 2 && LastStrain(g) > 'c' &&
          ThirdBidThreeNotrump()))
        return false;
    SevenOrSixInTrumps(g);
    return true;
}

bool JacobyRaiseAcesShown(Gerber& g)
{
    if (!(ThirdBidThreeNotrump() && JacobyRaiseToMajor(g) && FourAcesOrTwoAndSpadesOrNotrump(g))) return false;
    if (HasTrumpKing() && HasTrumpQueen()) {
        // Nothing is decided here: the caller goes on with clubs written.
        g.f.Strain = 'c';
        return true;
    }
    SixInTrumps(g);
    return true;
}

bool VeryLongSuitTwoSingletonsBidsSix(Gerber& g)
{
    if (!(TrumpAgreed(g) && ContractBelow('6') && SeatAskedGerber() && g.A >= 1 && LastSpadesOrNotrump(g) &&
          g.f.L.Level == '4' && AdjPts > 22 && g.f.N > 7 && LongSuitScore(g.f.N) > 11 && TwoOrMoreSingletons() &&
          TrumpCard(g, 3) == kQueen && CountKings() > 2))
        return false;
    SixInTrumps(g);
    return true;
}

bool LongSuitVoidOverThreeAcesBidsSix(Gerber& g)
{
    if (!(TrumpAgreed(g) && ContractAt('4') && SeatAskedGerber() && g.A >= 1 && CallIs(g.f.L, '4', 't') &&
          AdjPts > 22 && g.f.N > 6 && LongSuitScore(g.f.N) > 10 && HasVoid() && TrumpCard(g, 3) == kQueen &&
          CountKings() >= 2))
        return false;
    SixInTrumps(g);
    return true;
}

bool InvertedMinorRaiseFlatHandGoesOn(Gerber& g)
{
    if (!(InvertedMinorRaise(g) && TrumpIsMinor(g) && ContractAt('4') && SeatAskedGerber() && g.A >= 2 &&
          LastSpadesOrNotrump(g) && g.f.L.Level == '4' && HCP > 15 && Shape4333() && CountKings() >= 2 &&
          !HasTrumpKing() && HasTrumpQueen()))
        return false;
    // The level stays as the last built call left it.
    g.f.Strain = g.f.T;
    g.f.Continue();
    return true;
}

bool SignOff(Gerber& g)
{
    g.f.Cheapest(TrumpAgreed(g) ? g.f.T : 't');
    g.f.Close();
    return true;
}

constexpr RuleOf<Gerber> kGerberRules[] = {
    AllAcesAndKingsNotrumpSlam,
    AllAcesAsksKings,
    LongSuitSignOffWithoutFit,
    WeakStaymanClubsAllKeyCardsAsksQueen,
    PartnerNotrumpOpeningSlamOrKingAsk,
    FlatHandOverPartnerNotrumpSixNotrump,
    JacobyRaiseKingDoubletonSlam,
    PartnerBidAgreedStrain,
    ForcingRaiseShortnessSlam,
    OpenerOppositePassedHandSlam,
    LongSuitAfterNotrumpAnswer,
    SixInLongSuitWithQueenThird,
    PartnerJumpShiftAsksKings,
    InvertedMinorRaiseAsksKings,
    WeakTwoShortnessAces,
    WeakTwoStrongHandThreeAces,
    ThreeAcesAndPartnerTwoBidsSix,
    VeryLongSuitWithVoidBidsSix,
    JacobyRaiseShortnessSlam,
    JacobyRaiseAcesShown,
    VeryLongSuitTwoSingletonsBidsSix,
    LongSuitVoidOverThreeAcesBidsSix,
    InvertedMinorRaiseFlatHandGoesOn,
    SignOff,
};

} // namespace

bool KeycardGerberRules(KeycardFrame& f)
{
    Gerber g{f, CountAces()};
    return TryUntilOneFires(g, kGerberRules);
}

} // namespace kestrix::keycard
