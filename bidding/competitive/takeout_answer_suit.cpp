#include "bidding/competitive/takeout_answer_suit.h"

#include "core/conventions.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix {

namespace {

// The strain the opponents opened, or their last suit when they have no
// first bid or opened a weak notrump.
WideChar EnemyStrain()
{
    TCallRec first;
    OppFirstBid(first);
    if (first.Level == ' ') return OppLastSuit();
    if (first.Level == '1' && first.Strain == 't' && IsEnemyConvOn("T12_14")) return OppLastSuit();
    return first.Strain;
}

struct AnswerPick {
    bool& found;
    WideChar result = ' ';
    // The one place where a suit is chosen.
    bool Choose(WideChar strain)
    {
        result = strain;
        found = true;
        return true;
    }
};

// Over a minor: both four-card majors give spades (hearts when they bid
// spades later), then the longer major, then the other minor.
bool OverMinor(AnswerPick& p, WideChar x, WideChar otherMinor, i32 otherMinorLen)
{
    if (x != 's' && SpadeLen == 4 && HeartLen == 4) return p.Choose('s');
    if (x != 'h' && SpadeLen == 4 && HeartLen == 4) return p.Choose('h');
    if (x != 's' && SpadeLen >= 4 && HeartLen <= SpadeLen) return p.Choose('s');
    if (x != 'h' && HeartLen >= 4 && SpadeLen < HeartLen) return p.Choose('h');
    if (x != otherMinor && otherMinorLen >= 4 && HeartLen < 4 && SpadeLen < 4) return p.Choose(otherMinor);
    return false;
}

bool OverHearts(AnswerPick& p, WideChar x)
{
    if (x != 's' && SpadeLen >= 4) return p.Choose('s');
    if (x != 'd' && DiamondLen >= 4 && ClubLen <= DiamondLen) return p.Choose('d');
    if (x != 'c' && ClubLen >= 4 && DiamondLen <= ClubLen) return p.Choose('c');
    return false;
}

bool OverSpades(AnswerPick& p, WideChar x)
{
    if (x != 'h' && HeartLen >= 4) return p.Choose('h');
    if (x != 'd' && DiamondLen >= 4 && ClubLen <= DiamondLen) return p.Choose('d');
    if (x != 'c' && ClubLen >= 4) return p.Choose('c');
    return false;
}

} // namespace

WideChar TkOutAnswerSuit(bool& found)
{
    found = false;
    AnswerPick pick{found};
    TCallRec second;
    OppSecondBid(second);
    const WideChar x = second.Strain;
    switch (EnemyStrain()) {
    case 'd': OverMinor(pick, x, 'c', ClubLen); break;
    case 'c': OverMinor(pick, x, 'd', DiamondLen); break;
    case 'h': OverHearts(pick, x); break;
    case 's': OverSpades(pick, x); break;
    default: break;  // notrump or no suit: nothing to answer against
    }
    return pick.result;
}

} // namespace kestrix
