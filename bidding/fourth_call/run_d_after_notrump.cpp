// The weak-hand run after partner's notrump: the minor opener's notrump in
// competition, then the group that reads the side's second suit (rebids of
// it, splinters, jumps, new suits, 3NT and Gerber).
#include "bidding/fourth_call/run_d_rules.h"
#include "bidding/common/late_round_picks.h"
#include "core/alert_flags.h"

namespace kestrix::fourth_call::run_d {

namespace {

i32 SecondLen(const Frame& f) { return LenIn(f.Second.Strain); }

// A strong minor hand in competition bids notrump over partner's notrump.
bool NotrumpWithStrongMinor(Frame& f)
{
    if (!(ContractLevelChar() <= '3' && f.Last.Strain == 't' && f.OppSuit != ' ' && HCP >= 13 && f.LongLen <= 8 &&
          LongInMinor(f) && !HasVoid()))
        return false;
    if (ContractAtOneLevel() && PartnerHoldsContract()) {
        MarkSideJumpBid();
        return Choose(f, '3', 't');
    }
    return ChooseKept(f, 't');
}

bool WeakWithShortMinor(Frame& f)
{
    if (IsMinorStrain(f.Second.Strain) && SecondLen(f) < 7 && !PartnerOvercalled() && HCP < 9 && !HasVoid())
        return WishPass(f);
    return false;
}

bool NotrumpOverTwoNotrumpInCompetition(Frame& f)
{
    if (!(IsMinorStrain(f.Second.Strain) && ContractLevelChar() == '2' && f.First.Strain < 'h' &&
          f.Last.Level == '2' && HCP >= 10 && TotalPts >= 12 && NoShortSuit() && OppOvercaller() != ' ' &&
          RankAt(OppFirstBidSuit(), 3) == 0))
        return false;
    return ChooseKept(f, 't');
}

bool SplinterForAgreedMinor(Frame& f)
{
    if (!(ContractLevelChar() == '2' && IsSuitStrain(f.Second.Strain) && SecondLen(f) >= 6 &&
          IsMinorStrain(f.Agreed) && IsConvOn("SplinterF") && AdjPts >= 15))
        return false;
    const WideChar voidSuit = SuitOfLength(0), singleton = SuitOfLength(1);
    const bool byVoid = HasVoid() && (f.OppSuit == ' ' || f.OppSuit == voidSuit);
    const bool bySingleton = HasSingleton() && (f.OppSuit == ' ' || f.OppSuit == singleton);
    if (!byVoid && !bySingleton) return false;
    if (Prefs.ASplintB) SplinterAlert = true;
    const WideChar strain = byVoid ? voidSuit : singleton;
    SplinterBid.Bidder = BidLetter;
    SplinterBid.Strain = strain;
    SetSideCallFlag();
    return Choose(f, '4', strain);
}

bool RebidSixCardSecondSuit(Frame& f)
{
    if (!(IsSuitStrain(f.Second.Strain) && SecondLen(f) >= 6 && !PartnerOvercalled())) return false;
    WideChar level = '1';
    if (PartnerHoldsContract() && IsMinorStrain(f.Second.Strain) && f.OppSecond.By == ' ' && AdjPts <= 15 &&
        f.Last.Strain == 't' && OppOvercaller() != ' ' && CurSuitRank(1) >= kKing && CurSuitRank(2) >= kJack &&
        !HasVoid())
        level = '1';
    else if (f.Last.Level == '2')
        level = '4';
    else if (IsMajorStrain(f.Second.Strain) && AdjPts >= 16 && CurSuitRank(2) >= kQueen && f.OppFirst.By == ' ' &&
             HasVoid() && (TwoOrMoreVoids() || HasSingleton()))
        level = '4';
    if (level == '4' && ContractLevelChar() < '3' && f.Second.Level == '2') MarkSideJumpBid();
    return ChooseFixed(f, level, f.Second.Strain);
}

bool JumpInFiveCardMajor(Frame& f)
{
    if (!(Prefs.Advanced && f.Last.Level == '1' && f.First.Strain <= 'd' && IsMajorStrain(f.Second.Strain) &&
          SecondLen(f) >= 5 && f.OppSuit == ' ' && TotalPts >= 12 && !OtherMajorHasFour() && NewBiddableSuit() == 'b'))
        return false;
    MarkSideJumpBid();
    SetSideFlag(true);
    SetSideCallFlag();
    return Choose(f, '3', f.Second.Strain);
}

bool JumpShiftInUnbidSuit(Frame& f)
{
    if (Prefs.Basic || f.Last.Level != '1' || f.First.Strain > 'd' || IsMinorStrain(f.Second.Strain) || f.OppSuit != ' ')
        return false;
    const WideChar top = TopOfEqualLongSuits();
    if (!((HCP >= 10 && IsMajorStrain(top)) || (HCP >= 13 && IsMinorStrain(top)))) return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit == 'b') return false;
    MarkJumpShift(suit);
    SetSideCallFlag();
    return Choose(f, '3', suit);
}

bool NotrumpOverPartnersOvercallRebid(Frame& f)
{
    if (!(!Prefs.Basic && PartnerOvercalled() && HCP >= 13 && ContractLevelChar() <= '3' && f.Agreed == 'b' &&
          f.Last.Level == '2' && f.First.Strain != 't' &&
          (f.Second.Strain == 't' || (ContractLevelChar() < '3' && (f.First.Strain < 'h' || f.FirstLen < 3))) &&
          IsBalanced()))
        return false;
    return Choose(f, '1', 't');
}

bool GameInNotrumpWithStoppers(Frame& f)
{
    if (f.FirstLen < 6 && f.Last.Level == '1' && f.First.Strain <= 'd' && !IsMinorStrain(f.Second.Strain) &&
        f.OppSuit == ' ' && TotalPts >= 13 && IsBalanced() && CountStoppedSuits(true) >= 3)
        return Choose(f, '3', 't');
    return false;
}

bool NewSuitOverOneNotrump(Frame& f)
{
    if (!(f.LongLen >= 5 && f.FirstLen < 6 && IsOneNotrump(f.Last) && ContractAtOneLevel() && f.First.Strain <= 'd' &&
          IsMinorStrain(f.Second.Strain) && f.OppSuit == ' ' && IsBetween(HCP, 13, 15) && AdjPts >= 18))
        return false;
    const WideChar suit = UnbidBiddableSuit();
    if (suit == 'b') return false;
    SetSideCallFlag();
    return Choose(f, '1', suit);
}

bool ThreeNotrumpOverOneNotrump(Frame& f)
{
    if (f.FirstLen < 6 && IsOneNotrump(f.Last) && f.First.Strain <= 'd' && IsMinorStrain(f.Second.Strain) &&
        f.OppSuit == ' ' && IsBetween(HCP, 12, 15) && !HasVoid() && CountStoppedSuits(true) >= 3)
        return Choose(f, '3', 't');
    return false;
}

bool GerberWithLongFirstSuit(Frame& f)
{
    if (!(f.Agreed == 'b' && f.FirstLen >= 6 && f.Last.Level == '1' && f.First.Strain <= 'd' && f.OppSuit == ' '))
        return false;
    if (!(AdjPts >= 20 || (AdjPts >= 18 && (!HasSingletonKQJ() || HasVoid())))) return false;
    if (!(CountAces() >= 2 || (CountAces() == 1 && f.First.Strain != 'c' && KingFirstOrSecond(kDiamonds)))) return false;
    SwitchSideToGerber();
    SetSideAgreedSuit(f.First.Strain);
    return Choose(f, '4', 'c');
}

bool GerberWithShortness(Frame& f)
{
    if (!(f.Agreed == 'b' &&
          ((f.FirstLen >= 5 && f.LongSuit == kClubs) || (f.FirstLen >= 4 && f.LongLetter > 'c')) &&
          f.Last.Level == '1' && f.LongLetter == f.First.Strain && f.OppSuit == ' ' && HCP >= 13 &&
          !OtherMajorHasFour() && f.OppFirst.Strain != 't' && CountStoppedSuits(true) >= 2 && HasShortSuit() &&
          RangeIs12To14()))
        return false;
    SwitchSideToGerber();
    return Choose(f, '4', 'c');
}

} // namespace

void AfterNotrumpRules(Frame& f)
{
    if (f.Decided) return;
    NotrumpWithStrongMinor(f);
    if (f.Decided || f.Last.Strain != 't' || TotalPts < 9) return;
    // The group reads the side's second suit through the suit cursor.
    CurSuit = LetterToSuit(f.Second.Strain);
    static const Rule kGroup[] = {WeakWithShortMinor,       NotrumpOverTwoNotrumpInCompetition,
                                  SplinterForAgreedMinor,   RebidSixCardSecondSuit,
                                  JumpInFiveCardMajor,      JumpShiftInUnbidSuit,
                                  NotrumpOverPartnersOvercallRebid, GameInNotrumpWithStoppers,
                                  NewSuitOverOneNotrump,    ThreeNotrumpOverOneNotrump,
                                  GerberWithLongFirstSuit,  GerberWithShortness};
    if (!TryInOrder(f, kGroup)) CurSuit = f.LastSuit;
}

} // namespace kestrix::fourth_call::run_d
