// Partner's rebid below the opening's strain and a hand short of ten points:
// preference between partner's two suits, a long suit of this hand, notrump
// with the unbid suits stopped, or the pass.
#include "bidding/common/rebid_tools.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/forcing_1nt_frame.h"

namespace kestrix::responder_rebid {

namespace {

using Frame = Forcing1NTFrame;

bool SpadesThenHearts(const Frame& f) { return f.First.Strain == 's' && f.Last.Strain == 'h'; }
bool ContractIsTwoClubs() { return ContractLevelChar() == '2' && ContractStrain() == 'c'; }
// A five-card (or longer) suit ranking above partner's rebid and not the
// opponents' last suit.
bool LongSuitAboveLast(const Frame& f)
{
    return f.Last.Strain < f.LongStrain && OppLastSuit() != f.LongStrain;
}

// 1S then 2H: notrump with both minors stopped and little for the majors.
bool NotrumpWithMinorsStopped(Frame& f)
{
    if (!SpadesThenHearts(f) || HCP >= 9 || f.FirstLen >= 2 || f.LastLen >= 3 || !HasStopper(kClubs) ||
        !HasStopper(kDiamonds))
        return false;
    LevelFixedF = true;
    return f.Call(0, 't');
}

bool PassWithShortSpades(Frame& f)
{
    if (!SpadesThenHearts(f) || f.FirstLen >= 2 || f.LastLen >= 4) return false;
    return f.Pass();
}

bool RaiseHearts(Frame& f)
{
    if (!SpadesThenHearts(f) || f.FirstLen >= 3 || f.LastLen < 4 || AdjPts < 10) return false;
    return f.Agree(0, 'h');
}

bool SpadesWithDoubletonAndThreeHearts(Frame& f)
{
    if (!SpadesThenHearts(f) || f.FirstLen != 2 || f.LastLen != 3) return false;
    return f.Agree(0, 's');
}

// A five-card suit and four of partner's minor: the preference to the major
// with a good doubleton, or with a strong doubleton and eight points.
bool MajorPreferenceOverFiveFour(Frame& f)
{
    if (f.LongLen != 5 || !LongSuitAboveLast(f) || f.First.Strain < 'h' || !f.LastInMinor() || f.LastLen != 4 ||
        f.LongStrain >= f.First.Strain || HCP < 8 || f.FirstLen < 2 || f.FirstCard(2) < kTen)
        return false;
    return f.Agree(0, f.First.Strain);
}

bool MajorPreferenceWithStrongDoubleton(Frame& f)
{
    if (f.LongLen != 5 || !LongSuitAboveLast(f) || !f.LastInMinor() || f.LastLen != 4 || !IsMajorSuit(f.LongSuit) ||
        f.LongStrain >= f.First.Strain || HCP != 8 || f.FirstLen < 2 || f.FirstCard(1) < kQueen ||
        f.FirstCard(3) >= kTen)
        return false;
    return f.Agree(0, f.First.Strain);
}

bool RaisePartnersMinor(Frame& f)
{
    if (f.LongLen >= 7 || OppLastSuit() != ' ' || !f.LastInMinor() || f.LastLen < 4 || HCP >= 8 || f.FirstLen >= 2 ||
        AdjPts < 10)
        return false;
    return f.Agree(0, f.Last.Strain);
}

// In their competition at the three level with their suit agreed: the pass
// chosen for the caller's later rules, which may still call.
bool LeaveTheirCompetition(Frame& f)
{
    if (f.Last.Level < '3' || OppOvercaller() == ' ' || PartnerHoldsContract() || ContractLevelChar() < '3' ||
        ReverseMade || HCP >= 10 || f.FirstLen >= 3 || f.LastLen >= 4 || OppAgreedSuit() == 'b')
        return false;
    PassChosenF = true;
    return true;
}

// The long suit, unless a five-card suit with four of partner's minor asks
// for the pass or the major preference.
bool RebidLongSuit(Frame& f)
{
    if (f.LongLen < 5 || !LongSuitAboveLast(f)) return false;
    const bool preferenceShape =
        f.LongLen == 5 && f.LastInMinor() && f.LastLen == 4 && f.First.Strain > f.LongStrain &&
        ((HCP <= 7 && f.FirstLen <= 1) || (HCP >= 8 && f.FirstLen >= 2 && f.FirstCard(2) >= kTen));
    if (preferenceShape) return false;
    return f.Call(0, f.LongStrain);
}

bool PassWithFourOfPartnersMinor(Frame& f)
{
    if (!f.LastInMinor() || f.LastLen != 4 || f.FirstLen >= 2) return false;
    return f.Pass();
}

// Partner's 2C: preference with a doubleton, notrump with the other suits
// stopped, or the pass.
bool PreferenceOverTwoClubs(Frame& f)
{
    if (!ContractIsTwoClubs() || f.FirstLen != 2 || f.LastLen >= 6 || !(AdjPts < 10 || (HCP == 9 && AdjPts < 11)))
        return false;
    LevelFixedF = true;
    return f.Agree(0, f.First.Strain);
}

bool NotrumpOverTwoClubs(Frame& f)
{
    if (!ContractIsTwoClubs() || f.FirstLen >= 3 || f.LastLen >= 6 || OppLastSuit() != ' ' || TotalPts < 9 ||
        HCP >= 13 || !OtherMajorMinorStopped() || !IsBalanced())
        return false;
    return f.Call(0, 't');
}

bool PassTwoClubs(Frame& f)
{
    if (!ContractIsTwoClubs() || f.FirstLen >= 3 || f.LastLen >= 6 || AdjPts >= 11) return false;
    return f.Pass();
}

bool RaiseWithFiveOfPartnersSuit(Frame& f)
{
    if (ContractLevelChar() != '2' || f.FirstLen >= 3 || f.LastLen < 5) return false;
    LevelFixedF = true;
    return f.Agree(0, f.Last.Strain);
}

bool PreferenceOverTwoLevelMinor(Frame& f)
{
    if (f.Last.Level != '2' || !f.LastInMinor() || f.FirstLen != 2) return false;
    return f.Agree(0, f.First.Strain);
}

bool RaiseWithFourAndValues(Frame& f)
{
    if (f.LastLen < 4 || f.FirstLen >= 3 || AdjPts < 9 || HCP < 8) return false;
    return f.Agree(0, f.Last.Strain);
}

bool RaisePartnersTwoHearts(Frame& f)
{
    if (f.FirstLen >= 3 || f.LastLen < 4 || HCP < 8 || ContractLevelChar() != '2' || ContractStrain() != 'h' ||
        !PartnerHoldsContract() || f.First.Strain != 's')
        return false;
    return f.Agree(0, f.Last.Strain);
}

bool PreferenceWithDoubleton(Frame& f)
{
    if (f.FirstLen < 2) return false;
    return f.Agree(0, f.First.Strain);
}

constexpr RuleOf<Frame> kRules[] = {
    NotrumpWithMinorsStopped,    PassWithShortSpades,        RaiseHearts,
    SpadesWithDoubletonAndThreeHearts, MajorPreferenceOverFiveFour, MajorPreferenceWithStrongDoubleton,
    RaisePartnersMinor,          LeaveTheirCompetition,      RebidLongSuit,
    PassWithFourOfPartnersMinor, PreferenceOverTwoClubs,     NotrumpOverTwoClubs,
    PassTwoClubs,                RaiseWithFiveOfPartnersSuit, PreferenceOverTwoLevelMinor,
    RaiseWithFourAndValues,      RaisePartnersTwoHearts,     PreferenceWithDoubleton,
};

} // namespace

void Forcing1NTWeakHandRules(Forcing1NTFrame& f)
{
    for (RuleOf<Forcing1NTFrame> rule : kRules)
        if (rule(f)) return;
    f.Pass();
}

} // namespace kestrix::responder_rebid
