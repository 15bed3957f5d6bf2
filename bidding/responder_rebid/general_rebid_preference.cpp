#include <array>

#include "bidding/responder_rebid/general_rebid_frame.h"
#include "bidding/common/hand_predicates.h"

namespace kestrix::responder_rebid {

namespace {

// Back to the first suit: spades over a heart rebid with no more hearts
// than spades plus one, two cards for two minors, or a better fit.
bool FirstSuitFitsAsWell(GeneralRebidFrame& f)
{
    const bool spadesOverHearts = f.FirstLen >= 1 && f.LastFit <= f.FirstFit + 1 && f.First.Strain == 's' &&
                                  f.Last.Strain == 'h' && !f.LastIsDouble() && HeartLen <= SpadeLen + 1;
    const bool twoMinors = f.FirstLen >= 2 && f.LastFit <= f.FirstFit + 1 && f.First.Strain <= 'd' &&
                           f.Last.Strain <= 'd';
    if (!(spadesOverHearts || twoMinors || f.LastFit < f.FirstFit)) return false;
    f.Strain = f.First.Strain;
    return true;
}

bool LastSuitFitsBetter(GeneralRebidFrame& f)
{
    if (f.LastIsDouble() || f.FirstFit >= f.LastFit) return false;
    f.Strain = f.Last.Strain;
    return true;
}

// A ten-high doubleton in the last suit against a small singleton in the first.
bool TenDoubletonOverSmallSingleton(GeneralRebidFrame& f)
{
    if (f.FirstLen != 1 || f.LastLen != 2 || f.LastCard(2) < kTen || f.FirstCard(1) >= kTen) return false;
    f.Strain = f.Last.Strain;
    return true;
}

bool MajorFirstOverMinorLast(GeneralRebidFrame& f)
{
    if (f.First.Strain < 'h' || f.Last.Strain >= 'h') return false;
    f.Strain = f.First.Strain;
    return true;
}

// No support for the first suit: the last suit with four cards, or three
// good enough for the system played.
bool LastSuitWithoutFirstSupport(GeneralRebidFrame& f)
{
    if (!LacksFirstBidSuitSupport()) return false;
    const bool major = f.Last.Strain == 'h' || f.Last.Strain == 's';
    const bool minor = f.Last.Strain == 'c' || f.Last.Strain == 'd';
    const bool held = f.LastLen >= 4 || (f.LastLen == 3 && major && (!IsConvOn("ACOLF") || f.LastCard(1) >= kJack)) ||
                      (f.LastLen == 3 && minor && f.LastCard(1) >= kJack && f.FirstLen <= 2);
    if (!held) return false;
    f.Strain = f.Last.Strain;
    return true;
}

bool FourCardMajorOverMinor(GeneralRebidFrame& f)
{
    if (f.First.Strain >= 'h' || f.Last.Strain < 'h' || f.LastLen < 4) return false;
    f.Strain = f.Last.Strain;
    return true;
}

// A good five-card spade suit of our own over their overcall and partner's hearts.
bool OwnSpadesOverHearts(GeneralRebidFrame& f)
{
    if (f.FirstLen > 4 || f.LastIsDouble() || !OppsOvercalled() || f.Last.Strain != 'h' || f.LastLen > 3 ||
        f.LongStrain != 's' || f.LongLen < 5 || f.LongCard(2) < kQueen || f.LongStrain <= ContractStrain() ||
        AdjPts < 11)
        return false;
    f.Strain = 's';
    return true;
}

bool ThreeCardsInFirstSuit(GeneralRebidFrame& f)
{
    if (f.FirstLen < 3) return false;
    f.Strain = f.First.Strain;
    return true;
}

constexpr std::array<GeneralRebidRule, 8> kPreferenceRows = {
    FirstSuitFitsAsWell,         LastSuitFitsBetter,     TenDoubletonOverSmallSingleton, MajorFirstOverMinorLast,
    LastSuitWithoutFirstSupport, FourCardMajorOverMinor, OwnSpadesOverHearts,            ThreeCardsInFirstSuit,
};

} // namespace

void ChoosePreferenceSuit(GeneralRebidFrame& f) { FirstRowThatApplies(kPreferenceRows, f); }

} // namespace kestrix::responder_rebid
