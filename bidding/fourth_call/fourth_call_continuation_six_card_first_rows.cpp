// The six-card chain's first rows: after partner's two-level rebid above
// his first suit, the game in the long minor, notrump, a pass or support;
// the jump in the long suit, the fourth suit, the seven-card suit with its
// ten, the two-suiter's second suit, and the passes over their competition.
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/six_card_chain_rows.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"

namespace kestrix::fourth_call::continuation {

namespace {

// Partner's third bid at the two level in a suit above his first.
bool RebidAboveFirstAtTwo(const Frame& f) { return f.Third.Level == '2' && f.First.Strain < f.Third.Strain; }

bool GameInLongMinor(Frame& f)
{
    if (f.Second.Strain > 'd' || AdjPts < 16 || !RebidAboveFirstAtTwo(f)) return false;
    return Choose(f, '5', f.Second.Strain);
}

bool NotrumpOverPartnersNotrump(Frame& f)
{
    if (HCP < 11 || f.Last.Strain != 't' || f.LongLen != 6 || f.LongSuit < 3 || !RebidAboveFirstAtTwo(f) || HasVoid())
        return false;
    return Choose(f, '1', 't');
}

bool PassedHandPassesOverTheirFit(Frame& f)
{
    if (OppAgreedSuit() == 'b' || f.Agreed != 'b' || AdjPts >= 15 || f.LastLen >= 5 || !RebidAboveFirstAtTwo(f) ||
        SideOvercaller() != PartnerLetter() || !IsPassedHand())
        return false;
    return PassWish(f);
}

bool SupportForRebidSuitInCompetition(Frame& f)
{
    if (f.OppFirst.By == ' ' || f.Agreed != 'b' || AdjPts < 13 || f.LastLen < 4 || !RebidAboveFirstAtTwo(f))
        return false;
    const bool jump = ContractLevelChar() == '2';
    ChooseAgreed(f, jump ? '4' : 0, f.Last.Strain);
    if (jump) MarkSideJumpBid();
    return true;
}

bool NotrumpWithTheirSuitStopped(Frame& f)
{
    if (f.OppFirst.By == ' ' || f.OppFirst.By == 'D' || f.Agreed != 'b' || HCP < 11 || f.LastLen >= 4 ||
        f.FirstLen >= 3 || !RebidAboveFirstAtTwo(f) || f.LongLen >= 7 || f.LongSuit < 3 || SideOvercaller() != ' ' ||
        !StopsOppSuit(true) || HasVoid())
        return false;
    return Choose(f, 0, 't');
}

bool ClubPreferenceWithStrongHand(Frame& f)
{
    if (f.OppFirst.By != ' ' || AdjPts < 16 || ContractLevelChar() != '2' || f.Third.Level != '2' ||
        f.First.Strain != 'c' || !RebidAboveFirstAtTwo(f) || f.LastLen >= 4 || f.FirstLen < 4)
        return false;
    return ChooseAgreed(f, 0, f.First.Strain);
}

bool LongSuitAfterPartnersRebid(Frame& f)
{
    if (AdjPts < 13 || !RebidAboveFirstAtTwo(f)) return false;
    if (!PartnerHoldsContract()) return Choose(f, '1', f.Second.Strain);
    Choose(f, '4', f.Second.Strain);
    if (ContractLevelChar() == '2' && f.Second.Level == '2') MarkSideJumpBid();
    else f.SuitDone = true;
    return true;
}

bool JumpInLongSuitBelowSpades(Frame& f)
{
    if (!Prefs.Advanced || f.OppSuit != ' ' || ContractLevelChar() != '1' || TotalPts < 16 || TotalPts >= 19 ||
        FourthSuitStrain(false) != 's' || f.First.Strain != 'c' || f.LongLen < 6 || f.LongSuit < 3 || HasVoid() ||
        HasSingleton() || LongScore(f) < 9 || RankAt(kSpades, 1) >= kAce)
        return false;
    Choose(f, '3', f.Second.Strain);
    ClearJumpShift();
    MarkSideJumpBid();
    return true;
}

bool FourthSuitWithValues(Frame& f)
{
    if (!Prefs.Advanced || f.OppSuit != ' ' || TotalPts < 16 || IsClubDiamondHeartSequence() ||
        FourthSuitStrain(false) == 'b')
        return false;
    return FourthSuitForcing(f);
}

bool FourthSuitAfterTwoOverOne(Frame& f)
{
    if (!Prefs.Advanced || !f.TwoOverOne || SuitLenOfCurSuit() >= 7 || TotalPts < 13 ||
        FourthSuitStrain(false) <= f.Last.Strain || FirstUnbidStoppedSuit() == '0' || RankAt(CurSuit, 4) == 0)
        return false;
    return FourthSuitForcing(f);
}

// The fifth card exactly the ten.
bool SevenCardSuitWithItsTen(Frame& f)
{
    const WideChar level = ContractLevelChar();
    const bool room = level < '5' || (level == '5' && SuitToLetter(CurSuit) > ContractStrain());
    if (!room || f.LastLen >= 4 || RankAt(CurSuit, 5) != kTen || SuitLenOfCurSuit() < 7) return false;
    return Choose(f, 0, f.Second.Strain);
}

bool TwoLevelRebidWithNoFit(const Frame& f) { return f.LastLen == 1 && CardOfStrain(f.Last.Strain, 1) >= kJack; }

// The two-suiter's other suit: a jump shift below partner's suit, game in
// partner's major over their suit, the fourth suit at its level, or the
// suit at the cheapest level.
bool TwoSuitersSecondSuit(Frame& f)
{
    const WideChar longSuit = TwoSuiterLongSuit();
    const WideChar second = SecondFiveCardSuit();
    TCallRec theirThird = kEmptyCall;
    OppThirdBid(theirThird);
    if (longSuit == '0' || f.Agreed != 'b' || second == f.OppFirst.Strain || f.TwoOverOne ||
        theirThird.Strain == longSuit || (second != '0' && theirThird.Strain == second))
        return false;
    const bool longSuitFirst =
        TotalPts < 10 || (TotalPts == 10 && FirstIsLast(f) && f.Last.Level == '2' && f.LastLen == 0);
    // A two-suiter without a second five-card suit shows its long suit: the
    // chooser gives no strain to bid there.
    const WideChar strain = longSuitFirst || second == '0' ? longSuit : second;
    const WideChar level = ContractLevelChar();
    const bool fit = f.LastLen >= 2 || TwoLevelRebidWithNoFit(f);
    if (f.Last.Level == '1' && strain < f.Last.Strain) {
        Choose(f, ContractLevelPlus(2), strain);
        MarkJumpShift(strain);
        f.SuitDone = true;
        SetSideCallFlag();
        return true;
    }
    if (f.Second.Strain <= 'd' && AdjPts >= 16 && level < '4' && f.First.Strain == f.Third.Strain &&
        f.First.Strain >= 'h' && strain == f.OppSuit && fit)
        return ChooseAgreed(f, '4', f.Last.Strain);
    if (FourthSuitStrain(false) == strain) {
        WideChar newLevel = 0;
        if (f.LongLen >= 7 && f.LongSuit < 3 && LongScore(f) >= 10) newLevel = '4';
        else if (f.LongLen >= 7 && f.LongSuit >= 3 && LongScore(f) >= 11) newLevel = '5';
        else if (longSuit > f.Last.Strain && level == '2') {
            newLevel = '3';
            MarkSideJumpBid();
        }
        return Choose(f, newLevel, longSuit);
    }
    if (f.Second.Strain <= 'd' && AdjPts >= 16 && level == '3' && f.First.Strain == f.Third.Strain &&
        f.First.Strain >= 'h' && fit && OppOvercaller() != ' ' && RankAt(OppFirstBidSuit(), 2) == 0)
        return ChooseAgreed(f, 0, f.Last.Strain);
    return Choose(f, '1', strain);
}

bool NewSuitAfterTwoOverOne(Frame& f)
{
    const WideChar suit = NewBiddableSuit();
    if (!f.TwoOverOne || TotalPts < 13 || suit <= f.Second.Strain || ContractLevelChar() > '2') return false;
    Choose(f, '1', suit);
    SetSideCallFlag();
    return true;
}

// Partner's two-level rebid of his first suit over their overcall, South's
// two-level suit with a fair second card and a doubleton at most in
// partner's suit.
bool OwnSuitOverPartnersRebid(const Frame& f)
{
    return !f.TwoOverOne && ContractLevelChar() == '2' && PartnerHoldsContract() && !OppMadeTakeoutDbl() &&
           f.OppFirst.By != ' ' && f.Second.Level == '2' && f.Second.Strain != 't' && FirstIsLast(f) &&
           f.Last.Level == '2' && f.Agreed == 'b' && HCP >= 10 && f.LastLen <= 2 &&
           f.Last.Strain > f.Second.Strain && CardOfStrain(f.Second.Strain, 2) >= kTen && SideOvercaller() == ' ';
}

bool UnbidSuitWithStrongHand(Frame& f)
{
    const WideChar unbid = UnbidBiddableSuit();
    if (!OwnSuitOverPartnersRebid(f) || HCP < 16 || unbid == 'b') return false;
    Choose(f, '1', unbid);
    SetSideCallFlag();
    return true;
}

bool OwnSuitAgain(Frame& f)
{
    if (!OwnSuitOverPartnersRebid(f)) return false;
    return Choose(f, 0, f.Second.Strain);
}

bool PassPartnersThreeLevelRebid(Frame& f)
{
    if (f.TwoOverOne || ContractLevelChar() != '3' || f.OppFirst.Level != '2' || OppOvercaller() == ' ' ||
        !FirstIsLast(f) || f.Agreed != 'b' || AdjPts >= 12 || f.LastLen > 2 || f.Last.Strain <= f.Second.Strain ||
        f.Last.Strain >= 'h' || f.LongLen >= 7)
        return false;
    return PassWish(f);
}

bool PassPartnersMinorInCompetition(Frame& f)
{
    if (ContractLevelChar() >= '4' || f.OppFirst.Level == ' ' || OppOvercaller() == ' ' || f.First.Strain >= 'h' ||
        !FirstIsLast(f) || f.Agreed != 'b' || AdjPts >= 12 || f.LastLen > 2 || f.Last.Strain <= f.Second.Strain ||
        f.LongLen >= 9 || SideJumpBid())
        return false;
    return PassWish(f);
}

// Their Michaels cue bid of partner's major shows the other major and a minor.
bool PassOverTheirMichaels(Frame& f)
{
    if (ContractLevelChar() >= '4' || f.OppFirst.Strain != f.First.Strain || !FirstIsLast(f) ||
        f.First.Strain < 'h' || f.First.Level != '1' || f.Agreed != 'b' || AdjPts >= 13 || f.LastLen > 2 ||
        f.Last.Strain <= f.Second.Strain || f.LongLen < 6 || f.LongLen >= 8 || f.LongSuit < 3 ||
        !IsEnemyConvOn("MichaelsCueBF") || IsEnemyConvOn("Michaels2HigherF"))
        return false;
    return PassWish(f);
}

bool LongSuitVoidInPartners(Frame& f)
{
    if (ContractLevelChar() != '2' || OppOvercaller() == ' ' || !FirstIsLast(f) || f.Agreed != 'b' || AdjPts < 10 ||
        f.LastLen != 0 || f.Last.Strain <= f.Second.Strain || f.LongLen >= 8 || LongScore(f) < 9)
        return false;
    return Choose(f, 0, f.LongLetter);
}

bool AceAskWithEightCardSuit(Frame& f)
{
    const bool values = AdjPts >= 19 || (AdjPts >= 16 && (HasSingleton() || HasTwoSingletons()));
    if (f.Last.Level != '1' || ContractLevelChar() > '3' || f.LongLen < 8 || RankAt(f.LongSuit, 2) < kQueen ||
        !values || f.Last.Strain != 't')
        return false;
    SetSideAgreedSuit(f.Second.Strain);
    return AskForAces(f);
}

constexpr Rule kFirstRows[] = {
    GameInLongMinor,          NotrumpOverPartnersNotrump, PassedHandPassesOverTheirFit,
    SupportForRebidSuitInCompetition, NotrumpWithTheirSuitStopped, ClubPreferenceWithStrongHand,
    LongSuitAfterPartnersRebid, JumpInLongSuitBelowSpades, FourthSuitWithValues,
    FourthSuitAfterTwoOverOne, SevenCardSuitWithItsTen,   TwoSuitersSecondSuit,
    NewSuitAfterTwoOverOne,   UnbidSuitWithStrongHand,    OwnSuitAgain,
    PassPartnersThreeLevelRebid, PassPartnersMinorInCompetition, PassOverTheirMichaels,
    LongSuitVoidInPartners,   AceAskWithEightCardSuit,
};

} // namespace

bool SixCardFirstRows(Frame& f) { return TryInOrder(f, kFirstRows); }

} // namespace kestrix::fourth_call::continuation
