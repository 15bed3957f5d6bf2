// The opening-lead suit of a 4-4-4-1 hand: which of the three four-card
// suits to lead, by their top cards weighed against each other, the
// opponents' bid suits and Stayman reply, and failing all that the suit
// with the most high-card points. The singleton is never the answer.
#include "core/bid_evaluators.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/opening_lead_rules.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

void FourFourFourOneSuits(std::string& key)
{
    const i32 s = HeldSpadeLen, h = HeldHeartLen, d = HeldDiamondLen, c = HeldClubLen;
    if (s == 4 && h == 4 && d == 4) key = "shd";
    else if (s == 4 && h == 4 && c == 4) key = "shc";
    else if (s == 4 && d == 4 && c == 4) key = "sdc";
    else if (h == 4 && d == 4 && c == 4) key = "hdc";
    else key = "  ";
}

bool SuitHonourLeadOk(i32 suit)
{
    if (IsAuctionSuit(suit)) return false;
    const i32 r1 = RankOf(CurSeat, suit, 1), r2 = RankOf(CurSeat, suit, 2), r3 = RankOf(CurSeat, suit, 3);
    if (r1 == kAce) return r2 >= kTen && (r2 == kKing || r3 == r2 - 1);
    return r2 < kTen;
}

namespace {

// The three long suits and the singleton of the hand in their roles, with
// the points table filled on demand.
struct TFourSuits {
    i32 A = 0, B = 0, C = 0, X = 0, Y = 0;
    bool PointsFilled = false;
    i32 PA = 0, PB = 0, PC = 0;
};

bool High(i32 rank) { return rank >= kTen; }
bool Low(i32 rank) { return rank < kTen; }
bool Touches(i32 suit) { return OwnRank(suit, 2) != 0 && OwnRank(suit, 2) == OwnRank(suit, 1) - 1; }
bool TopThreeTouchFromJack(i32 suit) { return OwnRank(suit, 3) >= kJack && OwnRank(suit, 3) == OwnRank(suit, 1) - 2; }
bool Ok(i32 suit) { return SuitHonourLeadOk(suit); }

// S when its top card is high and it is fit to lead, and the other two
// suits are low or do not touch while S touches.
bool Pick(i32 s, i32 p, i32 q)
{
    if (!High(OwnRank(s, 1)) || !Ok(s)) return false;
    if (Low(OwnRank(p, 1)) && Low(OwnRank(q, 1))) return true;
    return High(OwnRank(p, 1)) && !Touches(p) && (Low(OwnRank(q, 1)) || !Touches(q)) && Touches(s);
}

bool PickTouching(i32 s, i32 p, i32 q)
{
    if (!High(OwnRank(s, 1)) || !Ok(s) || !Touches(s)) return false;
    if (Low(OwnRank(p, 1)) && Low(OwnRank(q, 1))) return true;
    return High(OwnRank(p, 1)) && !Touches(p) && (Low(OwnRank(q, 1)) || !Touches(q));
}

void FillPoints(TFourSuits& f)
{
    if (f.PointsFilled) return;
    f.PointsFilled = true;
    CurSuit = f.A;
    f.PA = CurSuitHCP();
    CurSuit = f.B;
    f.PB = CurSuitHCP();
    CurSuit = f.C;
    f.PC = CurSuitHCP();
}

bool SetRoles(const std::string& key, TFourSuits& f)
{
    if (key == "shd") f = {kSpades, kHearts, kDiamonds, kClubs, kDiamonds};
    else if (key == "shc") f = {kSpades, kHearts, kClubs, kDiamonds, kDiamonds};
    else if (key == "sdc") f = {kSpades, kDiamonds, kClubs, kHearts, kHearts};
    else if (key == "hdc") f = {kHearts, kDiamonds, kClubs, kSpades, kSpades};
    else return false;
    return true;
}

// The answer to the opponents' Stayman reply; `staymanMissed` when the
// reply leaves no suit to choose: the honour patterns are then skipped, and
// the lone-high-top choice starts at its second suit.
i32 StaymanAnswer(const std::string& key, const TFourSuits& f, bool& staymanMissed)
{
    TCallRec third;
    OppThirdBid(third);
    const WideChar reply = third.Strain;
    if (key == "shd" || key == "shc") {
        if (reply == 's' && Ok(f.B)) return f.B;
        if (reply == 'h' && Ok(f.A)) return f.A;
        return f.C;
    }
    const WideChar major = key == "sdc" ? 's' : 'h';
    if (reply == major && Ok(f.C)) return f.C;
    if (reply == major && Ok(f.B)) return f.B;
    staymanMissed = true;
    return 0;
}

// An ace in one of the first two suits, an honour on top of the other.
i32 AceBesideHonour(const TFourSuits& f, bool aceInA)
{
    const i32 withAce = aceInA ? f.A : f.B, other = aceInA ? f.B : f.A;
    const i32 top = OwnRank(other, 1);
    if (OwnRank(f.C, 2) <= kJack && OwnRank(withAce, 1) == kAce && top >= kJack && top <= kKing && Low(OwnRank(other, 3)) &&
        !IsAuctionSuit(other))
        return other;
    return 0;
}

i32 SuitByTopHonours(const std::string& key, const TFourSuits& f)
{
    const i32 A = f.A, B = f.B, C = f.C, Y = f.Y;
    if (TopThreeTouchFromJack(A) && Ok(A)) return A;
    if (TopThreeTouchFromJack(B) && Ok(B)) return B;
    if (TopThreeTouchFromJack(C) && Ok(C)) return C;
    if (key != "sdc") {
        if (OwnRank(B, 2) == kKing && OwnRank(A, 2) != kKing && OwnRank(C, 1) != kAce && Ok(B)) return B;
    } else if (OwnRank(A, 2) == kKing && OwnRank(C, 2) != kKing && OwnRank(B, 1) != kAce && Ok(A)) {
        return A;
    }
    if (OwnRank(C, 2) == kKing && OwnRank(A, 2) != kKing && OwnRank(B, 1) != kAce && Ok(C)) return C;
    if (OwnRank(A, 1) == kAce && OwnRank(A, 2) != kKing && OwnRank(B, 1) != kAce && OwnRank(Y, 1) != kAce && Ok(B)) return B;
    if (OwnRank(A, 1) != kAce && OwnRank(B, 1) == kAce && OwnRank(Y, 1) != kAce && Ok(A)) return A;
    if (OwnRank(A, 1) != kAce && OwnRank(C, 1) == kAce && OwnRank(B, 1) != kAce && Ok(C)) return C;
    if (High(OwnRank(A, 2)) && Low(OwnRank(B, 2)) && Low(OwnRank(Y, 2)) && Ok(A)) return A;
    if (High(OwnRank(B, 2)) && Low(OwnRank(A, 2)) && Low(OwnRank(Y, 2)) && Ok(B)) return B;
    if (High(OwnRank(C, 2)) && Low(OwnRank(A, 2)) && Low(OwnRank(B, 2)) && Ok(C)) return C;
    const bool hdc = key == "hdc";
    if (i32 s = AceBesideHonour(f, !hdc)) return s;
    if (i32 s = AceBesideHonour(f, hdc)) return s;
    if ((key == "shd" || key == "shc") && PickTouching(A, B, C)) return A;
    if (hdc && Pick(A, B, C)) return A;
    if ((key == "shd" || key == "shc") && OwnRank(C, 1) == kAce && OwnRank(C, 2) <= kJack) {
        if (High(OwnRank(B, 2)) && OwnRank(B, 1) != kAce && !IsAuctionSuit(B)) return B;
        if (High(OwnRank(A, 2)) && OwnRank(A, 1) != kAce && !IsAuctionSuit(A)) return A;
    }
    return 0;
}

i32 SuitWithLoneHighTop(const std::string& key, TFourSuits& f, bool staymanMissed)
{
    if (!staymanMissed && key == "sdc" && Pick(f.A, f.B, f.C)) return f.A;
    if (Pick(f.B, f.A, f.C)) return f.B;
    if (High(OwnRank(f.B, 1)) && Ok(f.B)) FillPoints(f);
    if ((!f.PointsFilled || f.PA == 0) && Pick(f.C, f.A, f.B)) return f.C;
    return 0;
}

i32 SuitWithMostPoints(TFourSuits& f)
{
    FillPoints(f);
    if (f.PA >= f.PB && f.PA >= f.PC) return f.A;
    if (f.PB > f.PA && f.PB >= f.PC) return f.B;
    return f.C;
}

} // namespace

i32 ChooseSuitFromFourFourFourOne()
{
    std::string key;
    FourFourFourOneSuits(key);
    TFourSuits f;
    if (!SetRoles(key, f)) return 0;
    const i32 saved = CurSuit;
    bool staymanMissed = false;
    i32 suit = OppUsedStayman() ? StaymanAnswer(key, f, staymanMissed) : 0;
    if (suit == 0 && !staymanMissed) suit = SuitByTopHonours(key, f);
    if (suit == 0) suit = SuitWithLoneHighTop(key, f, staymanMissed);
    if (suit == 0) suit = SuitWithMostPoints(f);
    CurSuit = saved;
    return suit;
}

} // namespace kestrix
