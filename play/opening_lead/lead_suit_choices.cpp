// Opening-lead suit finders and choices: equally long suits and the choice
// between them, two five- or six-card suits, a touching major, and the
// lead from three or four small cards.
#include "play/opening_lead/lead_suit_choices.h"

#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

struct TSuitPair {
    const char* Key;
    i32 P, Q;
};

constexpr TSuitPair kPairs[6] = {{"sh", kSpades, kHearts},  {"sc", kSpades, kClubs},    {"sd", kSpades, kDiamonds},
                                 {"hc", kHearts, kClubs},   {"hd", kHearts, kDiamonds}, {"cd", kClubs, kDiamonds}};

bool Seq(i32 s) { return OwnRank(s, 1) >= kTen && OwnRank(s, 3) != 0 && OwnRank(s, 3) == OwnRank(s, 1) - 2; }
bool TopThree(i32 s) { return OwnRank(s, 3) >= kJack && OwnRank(s, 3) == OwnRank(s, 1) - 2; }
bool Touch(i32 s) { return OwnRank(s, 1) >= kTen && OwnRank(s, 2) == OwnRank(s, 1) - 1; }

// One equal pair with the suits in the roles its rows give them.
struct TPairRoles {
    i32 Stayman;           // the answer after the opponents' Stayman; -1 skips the bid-suit rows
    i32 SeqSuit, SeqOther;  // the sequence row
    i32 Top3First, Top3Second;
    bool AceRows;          // the ace-with-jack and ace-without-king rows apply
    i32 SecondHigh[2][4];  // the two second-card rows: high suit, low suit, unbid suit, answer
    i32 Last;              // the last row's answer; 0 for the honour points
};

TPairRoles RolesOf(const char* key)
{
    const std::string k = key;
    if (k == "sh") return {0, kHearts, kSpades, kSpades, kHearts, false,
                           {{kSpades, kHearts, kSpades, kSpades}, {kHearts, kSpades, kHearts, kHearts}}, 0};
    if (k == "sd") return {kDiamonds, kDiamonds, kSpades, kSpades, kDiamonds, true,
                           {{kSpades, kDiamonds, kSpades, kSpades}, {kDiamonds, kSpades, kDiamonds, kDiamonds}}, kSpades};
    if (k == "sc") return {kClubs, kClubs, kSpades, kSpades, kClubs, true,
                           {{kSpades, kClubs, kClubs, kSpades}, {kClubs, kSpades, kSpades, kClubs}}, kSpades};
    if (k == "hc") return {kClubs, kClubs, kHearts, kClubs, kHearts, true,
                           {{kHearts, kClubs, kClubs, kHearts}, {kClubs, kHearts, kHearts, kClubs}}, kHearts};
    if (k == "hd") return {kDiamonds, kDiamonds, kHearts, kDiamonds, kHearts, true,
                           {{kHearts, kDiamonds, kDiamonds, kHearts}, {kDiamonds, kHearts, kHearts, kDiamonds}}, kHearts};
    return {-1, kClubs, kDiamonds, kClubs, kDiamonds, false,
            {{kDiamonds, kClubs, kClubs, kDiamonds}, {kClubs, kDiamonds, kClubs, kClubs}}, 0};
}

// The rows of one pair; `curSuitSet` tells whether CurSuit held a suit when
// the choice was asked for (the honour-point row's tie goes to the first).
i32 ChooseInPair(const TSuitPair& pair, bool curSuitSet)
{
    const TPairRoles r = RolesOf(pair.Key);
    const i32 p = pair.P, q = pair.Q;
    const bool stayman = OppUsedStayman();
    if (stayman && r.Stayman >= 0) return r.Stayman;
    if (!stayman || r.Stayman >= 0) {
        if (!SuitUnbid(p) && SuitUnbid(q)) return q;
        if (SuitUnbid(p) && !SuitUnbid(q)) return p;
    }
    if (Seq(r.SeqSuit) && OwnRank(r.SeqOther, 1) != OwnRank(r.SeqOther, 3) + 2) return r.SeqSuit;
    if (TopThree(r.Top3First) && SuitUnbid(r.Top3First)) return r.Top3First;
    if (TopThree(r.Top3Second) && SuitUnbid(r.Top3Second)) return r.Top3Second;
    if (r.AceRows && OwnRank(p, 1) == kAce && OwnRank(p, 2) >= kJack && OwnRank(q, 1) != kAce && SuitUnbid(q)) return p;
    if (r.AceRows && OwnRank(p, 1) == kAce && OwnRank(p, 2) != kKing && OwnRank(q, 1) < kJack && SuitUnbid(p)) return p;
    if (OwnRank(p, 1) == kAce && OwnRank(p, 2) != kKing && OwnRank(q, 1) != kAce && SuitUnbid(q)) return q;
    if (OwnRank(p, 1) != kAce && OwnRank(q, 1) == kAce && SuitUnbid(p) && (OwnRank(q, 2) < kTen || OwnRank(p, 1) >= kJack)) return p;
    for (const auto& row : r.SecondHigh)
        if (OwnRank(row[0], 2) >= kTen && OwnRank(row[1], 2) < kTen && SuitUnbid(row[2])) return row[3];
    if (std::string(pair.Key) == "sh") {
        if (Touch(kSpades) && !Touch(kHearts) && SuitUnbid(kSpades)) return kSpades;
        if (Touch(kHearts) && !Touch(kSpades) && SuitUnbid(kHearts)) return kHearts;
    }
    if (r.Last != 0) return r.Last;
    // The honour points: spades before hearts, diamonds before clubs.
    const i32 first = p == kClubs ? kDiamonds : p, second = p == kClubs ? kClubs : q;
    CurSuit = first;
    const i32 pf = CurSuitHCP();
    CurSuit = second;
    const i32 ps = CurSuitHCP();
    if (pf > ps) return first;
    if (ps > pf) return second;
    return curSuitSet ? first : 0;
}

} // namespace

void EqualLongSuitPair(std::string& pair)
{
    for (const TSuitPair& p : kPairs) {
        const i32 a = HeldLenRef(p.P), b = HeldLenRef(p.Q);
        if (a == b && a >= 4 && a <= 6) {
            pair = p.Key;
            return;
        }
    }
    pair = "xx";
}

bool HasTwoFiveOrSixCardSuits()
{
    i32 fives = 0, sixes = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (HeldLenRef(s) == 5) ++fives;
        if (HeldLenRef(s) == 6) ++sixes;
    }
    return fives >= 2 || sixes >= 2;
}

i32 ChooseBetweenEqualSuits()
{
    std::string key;
    EqualLongSuitPair(key);
    const i32 saved = CurSuit;
    i32 answer = 0;
    for (const TSuitPair& p : kPairs)
        if (key == p.Key) answer = ChooseInPair(p, saved > 0);
    CurSuit = saved;
    return answer;
}

bool FindMajorTouchingTop()
{
    // The suit skipped is the one chosen on entry, not the first match.
    const i32 skip = ChosenSuit;
    bool found = false;
    for (i32 s : {kSpades, kHearts}) {
        if (s == skip || OwnRank(s, 1) < kTen || OwnRank(s, 2) != OwnRank(s, 1) - 1) continue;
        ChosenSuit = s;
        CurCardIdx = 1;
        found = true;
    }
    return found;
}

bool LeadFromThreeOrFourSmall(bool anySuit, bool& Done)
{
    TCallRec first;
    OppFirstBid(first);
    const bool noMinors = first.Strain == 't' && IsMajorSuit(ChosenSuit) && DealtRankOf(ChosenSuit, 2) >= kTen;
    if (IsSuit(ChosenSuit) && HeldCount(CurSeat, ChosenSuit) == 3 && OwnRank(ChosenSuit, 1) == kTen) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!anySuit && IsAuctionSuit(s)) continue;
        if (noMinors && IsMinorSuit(s)) continue;
        const i32 n = HeldCount(CurSeat, s);
        if ((n != 3 && n != 4) || OwnRank(s, 1) > kTen) continue;
        Done = true;
        CurCardIdx = OwnRank(s, 2) == OwnRank(s, 1) - 1 ? 1 : 2;
        ChosenSuit = s;
        return true;
    }
    return false;
}

namespace {

// A suit the finders may take: not the one chosen on entry, and unbid when
// `unbidOnly`.
bool Open(i32 s, i32 skip, bool unbidOnly) { return s != skip && (!unbidOnly || SuitUnbid(s)); }

bool Take(i32 s, i32 slot)
{
    ChosenSuit = s;
    CurCardIdx = slot;
    return true;
}

} // namespace

bool FindUnbidJTx()
{
    const i32 skip = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s)
        if (Open(s, skip, true) && HeldLenRef(s) == 3 && OwnRank(s, 1) == kJack && OwnRank(s, 2) == kTen) return Take(s, 1);
    return false;
}

bool FindUnbidMajorTenSeq()
{
    if (SideUsedStayman()) return false;
    const i32 skip = ChosenSuit;
    for (i32 s : {kSpades, kHearts}) {
        if (!Open(s, skip, true) || HeldLenRef(s) != 3) continue;
        if ((OwnRank(s, 1) == kJack && OwnRank(s, 2) == kTen) || (OwnRank(s, 1) == kTen && OwnRank(s, 2) == kNine)) return Take(s, 1);
    }
    return false;
}

bool FindUnbidThreeSmall()
{
    const i32 skip = ChosenSuit;
    for (i32 s = 1; s <= 4; ++s)
        if (Open(s, skip, true) && DealtCountOf(s) == 3 && DealtRankOf(s, 1) <= kNine) return Take(s, 2);
    return false;
}

bool FindLastUnbidThreeSmall()
{
    if (OppOpenedWeakTwo() && OppsFirstBidStrongTwo()) return false;
    const i32 skip = ChosenSuit;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s)
        if (Open(s, skip, true) && HeldLenRef(s) == 3 && OwnRank(s, 1) <= kNine) found = Take(s, 2);
    return found;
}

bool FindLastTopSequence()
{
    const i32 skip = ChosenSuit;
    bool found = false;
    for (i32 s = 1; s <= 4; ++s)
        if (Open(s, skip, false) && Seq(s)) found = Take(s, 1);
    return found;
}

bool FindLowCardOtherSuit(WideChar strain)
{
    if (!IsSuit(ChosenSuit) || SuitToLetter(ChosenSuit) <= strain) return false;
    const i32 firstBid = OppFirstBidSuit(), named = SuitOfStrainLetter(strain);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == ChosenSuit || s == firstBid || s == named || HeldLenRef(s) == 0) continue;
        return Take(s, HeldLenRef(s));
    }
    return false;
}

bool OppSecondSuitBeforeNT()
{
    TCallRec a, b, d, e;
    OppFirstBid(a);
    OppSecondBid(b);
    OppFourthBid(d);
    OppFifthBid(e);
    const WideChar agreed = OppAgreedSuit();
    // A second bid that names no suit has no suit to choose.
    if (a.Strain != agreed || b.Strain == a.Strain || SuitOfStrainLetter(b.Strain) == 0) return false;
    if (e.Strain != 't' || e.Level < '1' || e.Level >= '4' || d.Strain == 't') return false;
    if (b.Strain == agreed) return false;
    ChosenSuit = SuitOfStrainLetter(b.Strain);
    return true;
}

i32 SoleUnbidFourCardSuit()
{
    i32 counted = 0, rest = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (IsAuctionSuit(s) || DealtCountOf(s) < 4) ++counted;
        else rest = s;
    }
    return counted == 3 ? rest : 0;
}

i32 SecondLongestSuit()
{
    const i32 l = LongestSuit();
    if (!IsSuit(l)) return 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == l) continue;
        bool longer = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != l && o != s && HeldLenRef(o) >= HeldLenRef(s)) longer = false;
        if (longer) return s;
    }
    return 0;
}

i32 LowThreeCardSideSuit()
{
    const i32 l = LongestSuit();
    for (i32 s : {kDiamonds, kClubs, kHearts, kSpades})
        if (s != l && HeldLenRef(s) >= 3 && OwnRank(s, 1) <= kTen) return s;
    return 0;
}

} // namespace kestrix
