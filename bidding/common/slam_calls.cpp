#include "bidding/common/slam_calls.h"

#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"

namespace kestrix {

void MakePenaltyDouble(bool& decided)
{
    decided = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
}

bool SolidSuitWithSideAK()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (HandRank(s, 4) != kJack) continue;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && HandRank(o, 2) == kKing) return true;
    }
    return false;
}

namespace {

// The hand's length in a strain letter.

// The reference call of the three-card picker: the opponents' first bid;
// when they have not bid, their last suit after their take-out double, else
// the side's own first bid.
TCallRec ThreeCardReference()
{
    TCallRec r;
    OppFirstBid(r);
    if (IsSuitStrain(r.Strain) || r.Strain == 't') {
        if (Intervener == PartnerLetter() && IsEnemyConvOn("JTBF") && r.Level == '1' && r.Strain == 't' &&
            TransferDoneF && Auction.Contract.By == 'D' && Auction.Contract.Level == '2')
            r.Strain = OppLastSuit();
        return r;
    }
    if (OppMadeTakeoutDbl()) {
        r = kEmptyCall;
        r.Strain = OppLastSuit();
        return r;
    }
    SideFirstBid(r);
    return r;
}

struct ThreeCardPick {
    WideChar O;  // the strain of the opponents' second bid
    WideChar Ref;
    bool Found = false;
    WideChar Result = ' ';

    bool Pick(WideChar x)
    {
        Found = true;
        Result = x;
        return true;
    }
    // The other two of the three suits beside the reference.
    void Others(WideChar x, WideChar& y, WideChar& z) const
    {
        y = z = ' ';
        for (WideChar s : {'s', 'h', 'd', 'c'}) {
            if (s == Ref || s == x) continue;
            (y == ' ' ? y : z) = s;
        }
    }
    // Exactly three in X while the other two are not both three.
    bool RuleA(WideChar x) const
    {
        WideChar y, z;
        Others(x, y, z);
        return O != x && HandSuitLen(LetterToSuit(x)) == 3 && !(HandSuitLen(LetterToSuit(y)) == 3 && HandSuitLen(LetterToSuit(z)) == 3);
    }
    // Four or more in the reference suit, three or more in X, the others
    // three or fewer.
    bool RuleB(WideChar x) const
    {
        WideChar y, z;
        Others(x, y, z);
        return O != x && HandSuitLen(LetterToSuit(Ref)) >= 4 && HandSuitLen(LetterToSuit(x)) >= 3 && HandSuitLen(LetterToSuit(y)) <= 3 && HandSuitLen(LetterToSuit(z)) <= 3;
    }
    bool AOrB(WideChar x) { return (RuleA(x) || RuleB(x)) && Pick(x); }
};

bool PickOverSuit(ThreeCardPick& p)
{
    const i32 S = HandSuitLen(LetterToSuit('s')), H = HandSuitLen(LetterToSuit('h')), D = HandSuitLen(LetterToSuit('d')), C = HandSuitLen(LetterToSuit('c'));
    switch (p.Ref) {
    case 'd':
        if (p.RuleA('s')) return p.Pick('s');
        if (p.O == 'd' && S == 3 && H == 3 && C == 3)
            return p.Pick(ContractLevel() > 3 && SideCallFlag() ? 'h' : 's');
        if (p.RuleB('s')) return p.Pick('s');
        return p.AOrB('h') || p.AOrB('c');
    case 'c':
        if (p.RuleA('s') || (p.O == 'c' && S == 3 && H == 3 && D == 3) || p.RuleB('s')) return p.Pick('s');
        return p.AOrB('h') || p.AOrB('d');
    case 'h':
        if (p.RuleA('s') || (p.O == 'h' && S == 3 && C == 3 && D == 3) || p.RuleB('s')) return p.Pick('s');
        return p.AOrB('d') || p.AOrB('c');
    case 's':
        if (p.O == 's' && H == 3 && C == 3 && D == 3) return p.Pick('h');
        if (p.RuleA('h')) return p.Pick('h');
        if (p.O != 'c' && S >= 4 && H == 3 && C == 3 && D == 3) return p.Pick('c');
        if (p.RuleB('h')) return p.Pick('h');
        return p.AOrB('d') || p.AOrB('c');
    default:
        return false;
    }
}

// Over their doubled weak notrump, with partner the doubler: the rules read
// the three other suits against pairs of their own.
bool PickOverDoubledWeakNotrump(ThreeCardPick& p)
{
    const i32 S = HandSuitLen(LetterToSuit('s')), H = HandSuitLen(LetterToSuit('h')), D = HandSuitLen(LetterToSuit('d')), C = HandSuitLen(LetterToSuit('c'));
    auto a = [&](WideChar x, WideChar y, WideChar z) {
        return p.O != x && HandSuitLen(LetterToSuit(x)) == 3 && !(HandSuitLen(LetterToSuit(y)) == 3 && HandSuitLen(LetterToSuit(z)) == 3);
    };
    if (a('c', 'h', 's')) return p.Pick('c');
    if (p.O != 'c' && D >= 4 && C >= 3 && H <= 3 && S <= 3) return p.Pick('c');
    if (a('d', 'c', 'h')) return p.Pick('d');
    if (p.O != 'd' && S >= 4 && D >= 3 && H <= 3 && C <= 3) return p.Pick('d');
    if (a('h', 'c', 's')) return p.Pick('h');
    if (p.O != 'h' && D >= 4 && H >= 3 && S <= 3 && C <= 3) return p.Pick('h');
    if (a('s', 'c', 'h')) return p.Pick('s');
    return false;
}

} // namespace

WideChar PickThreeCardSuit(bool& found)
{
    found = false;
    const TCallRec r = ThreeCardReference();
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    ThreeCardPick p;
    p.O = oppSecond.Strain;
    p.Ref = r.Strain;
    if (IsSuitStrain(r.Strain)) {
        PickOverSuit(p);
    } else if (r.Strain == 't' && r.Level == '1' && r.By == 'D' && IsConvOn("T12_14") && Doubler == PartnerLetter()) {
        PickOverDoubledWeakNotrump(p);
    }
    found = p.Found;
    return p.Result;
}

} // namespace kestrix
